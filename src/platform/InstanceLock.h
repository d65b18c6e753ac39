#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Tells a second running copy of a program from the first. The lock lives in the folder it guards
// (the data folder, so two sessions or two users on one folder meet it too) and is held for as long
// as this object lives. A lock left behind by a copy that crashed is recognised (its process is gone)
// and taken over.
namespace platform {

class InstanceLock final
{
public:
    // `name` names the lock ("kestrun"); `folder` empty: the per-user runtime folder. A folder that
    // does not exist yet is created when the lock is taken.
    explicit InstanceLock(const QString &name, const QString &folder = QString());
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // True when this copy now holds the lock, false when another live copy holds it. A lock that
    // cannot be created at all (no writable folder) does not stop the program: true.
    bool tryLock();
    bool isLocked() const;
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};

} // namespace platform
