#include "startup/Settings.h"

#include "platform/StaleTemporaries.h"
#include "startup/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace Qt::Literals::StringLiterals;

namespace startup {

QString AppPaths::dataFile(const QString &name) const
{
    return QDir(dataDir).filePath(name);
}

namespace {

// The files of the data folder; the lists ship as templates, khub.txt is written on the first start.
const QStringList kDataFiles{u"khub.txt"_s, u"servlist.txt"_s, u"rsslist.txt"_s, u"notes.txt"_s};
// Whose temporaries a killed save may leave behind: the files above and friends.txt. The program only
// reads the friends today, so friends.txt stays out of the check that the folder can be written.
const QStringList kAtomicallySavedFiles = kDataFiles + QStringList{u"friends.txt"_s};

QString cannotWriteMessage(const QString &path)
{
    return QCoreApplication::translate(
               "startup::Settings",
               "Kestrun cannot write to %1. Your settings, lists and notes will not be saved. "
               "Start Kestrun with --data-dir and a folder you can write to.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

QString userDataDir()
{
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        home = QDir::home().filePath(u".config"_s);
    return QDir::cleanPath(QDir(home).filePath(u"kestrun"_s));
}

bool isWritableFolder(const QString &dir)
{
    if (!QFileInfo(dir).isDir())
        return false;
    QTemporaryFile probe(QDir(dir).filePath(u".kestrun-write-XXXXXX"_s));
    return probe.open();
}

AppPaths choosePaths(const QString &dataDirOverride, const QString &programDir, const QString &userDir,
                     const QStringList &templateCandidates)
{
    AppPaths paths;
    const QString beside = QDir(programDir).filePath(u"data"_s);
    if (!dataDirOverride.isEmpty()) {
        paths.dataDir = QFileInfo(dataDirOverride).absoluteFilePath();
        paths.kind = AppPaths::Kind::Given;
    } else if (isWritableFolder(beside)) {
        paths.dataDir = beside;
        paths.kind = AppPaths::Kind::Portable;
    } else {
        paths.dataDir = userDir;
        paths.kind = AppPaths::Kind::PerUser;
        for (const QString &candidate : templateCandidates) {
            if (QFileInfo(candidate).isDir()) {
                paths.templateDir = QDir::cleanPath(candidate);
                break;
            }
        }
    }
    paths.dataDir = QDir::cleanPath(paths.dataDir);
    paths.settingsFile = paths.dataFile(u"khub.txt"_s);
    return paths;
}

AppPaths appPaths(const QString &dataDirOverride)
{
    const QString programDir = QCoreApplication::applicationDirPath();
    // Installed: the shipped lists are in share/kestrun beside bin/; otherwise a read-only data/
    // beside the program serves as the template.
    const QStringList templates{QDir(programDir).filePath(QStringLiteral(KESTRUN_SHARED_DATA_RELATIVE)),
                                QDir(programDir).filePath(u"data"_s)};
    return choosePaths(dataDirOverride, programDir, userDataDir(), templates);
}

QString prepareDataFolder(const AppPaths &paths)
{
    if (!QDir().mkpath(paths.dataDir))
        return cannotWriteMessage(paths.dataDir);
    // A save killed between writing and renaming leaves its temporary file behind.
    platform::removeStaleTemporaries(paths.dataDir, kAtomicallySavedFiles);
    if (paths.kind == AppPaths::Kind::PerUser && !paths.templateDir.isEmpty()) {
        for (const QString &name : kDataFiles) {
            const QString from = QDir(paths.templateDir).filePath(name);
            const QString to = paths.dataFile(name);
            if (QFileInfo::exists(to) || !QFileInfo(from).isFile())
                continue;
            // Installed templates are read-only; the player's copy is theirs to change.
            if (QFile::copy(from, to))
                QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner |
                                              QFileDevice::ReadOwner);
        }
    }
    if (!isWritableFolder(paths.dataDir))
        return cannotWriteMessage(paths.dataDir);
    for (const QString &name : kDataFiles) {
        const QFileInfo file(paths.dataFile(name));
        if (file.exists() && !file.isWritable())
            return cannotWriteMessage(file.absoluteFilePath());
    }
    return QString();
}

platform::WineSettings readWineSettings(const QString &settingsFile)
{
    settings::Store store(settingsFile);
    store.load();
    platform::WineSettings wine;
    wine.program = store.text(settings::Key::WineProgram);
    wine.prefix = store.text(settings::Key::WinePrefix);
    return wine;
}

} // namespace startup
