#include "platform/InstanceLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace platform {

InstanceLock::InstanceLock(const QString &name, const QString &folder)
{
    QString dir = folder;
#ifdef Q_OS_WIN
    // The runtime location is the profile folder itself on Windows; the per-user temp folder is
    // the tidier place for a lock.
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#else
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    if (dir.isEmpty())
        dir = QDir::tempPath();
    m_path = QDir(dir).filePath(name + u".lock"_s);
    m_lock = std::make_unique<QLockFile>(m_path);
    // Staleness by age alone would hand the lock of a copy that has simply been running for a while
    // to a second copy; only a lock whose process is gone counts as stale.
    m_lock->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::tryLock()
{
    if (m_held)
        return true;
    // The data folder of a first start does not exist yet; making it here is what start-up does next
    // anyway.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (m_lock->tryLock(0)) {
        m_held = true;
        return true;
    }
    switch (m_lock->error()) {
    case QLockFile::LockFailedError:
        return false;
    case QLockFile::PermissionError:
    case QLockFile::UnknownError:
    case QLockFile::NoError:
        break;
    }
    // Without a place for the lock, refusing would lock the player out of the program for good.
    return true;
}

bool InstanceLock::isLocked() const
{
    return m_held;
}

} // namespace platform
