// The start-up sequence with the desktop's answers injected: screen height, previous copy, the
// first-run dialog and the message boxes.
#include "startup/StartupSequence.h"
#include "dialogs/StartupDialogs.h"
#include "platform/InstanceLock.h"
#include "startup/Settings.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using Outcome = startup::StartupSequence::Outcome;

namespace {

constexpr double kTwips1024x768 = 768 * 15.0;

// A desktop whose answers the test chooses, recording what the sequence asked of it.
struct FakeDesktop
{
    bool otherCopy = false;
    double heightTwips = kTwips1024x768;
    std::optional<QString> dialogAnswer; // nullopt: the player cancels
    QStringList messages;
    QList<startup::OpenFileRequest> dialogs;
    int screenQueries = 0;

    startup::StartupServices services()
    {
        startup::StartupServices s;
        s.previousInstanceRunning = [this] { return otherCopy; };
        s.screenHeightTwips = [this] {
            ++screenQueries;
            return heightTwips;
        };
        s.showMessage = [this](const QString &text) { messages.append(text); };
        s.openFile = [this](const startup::OpenFileRequest &r) {
            dialogs.append(r);
            return dialogAnswer;
        };
        return s;
    }
};

class StartupSequence : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    startup::AppPaths paths = startup::appPaths(dir.path());
    settings::Store store{paths.settingsFile};
    FakeDesktop desktop;

    Outcome run(startup::StartupFields *fields = nullptr)
    {
        settings::Store settingsStore(paths.settingsFile); // tests may point `paths` elsewhere
        startup::StartupSequence form(paths, desktop.services(), settingsStore);
        const Outcome outcome = form.run();
        if (fields)
            *fields = form.fields();
        return outcome;
    }
    void writeSettings(const QByteArray &bytes) { testsupport::writeFile(paths.settingsFile, bytes); }
};

} // namespace

TEST_F(StartupSequence, ScreenHeightCheck)
{
    struct Case
    {
        double twips;
        Outcome outcome;
        const char *shownHeight; // nullptr: no message
    };
    const Case cases[] = {
        {768 * 15.0, Outcome::ShowMainWindow, nullptr},  // 1024x768 at 96 dpi: exactly 768 passes
        {1080 * 15.0, Outcome::ShowMainWindow, nullptr}, //
        {720 * 15.0, Outcome::ScreenTooSmall, "720"},    // 1280x720 at 96 dpi
        {768 * 12.0, Outcome::ScreenTooSmall, "614.4"},  // 1024x768 at 120 dpi
        {11519.0, Outcome::ScreenTooSmall, "767.9333333333333"},
        {0.0, Outcome::ScreenTooSmall, "0"},
    };
    writeSettings("[kHub]\r\nilk=0\r\nkonum=C:\\Games\\Varnok\\Varnok.exe\r\n");
    for (const Case &c : cases) {
        desktop = FakeDesktop{};
        desktop.heightTwips = c.twips;
        EXPECT_EQ(run(), c.outcome) << c.twips;
        if (c.shownHeight) {
            EXPECT_EQ(desktop.messages,
                      QStringList{u"This program needs minimum 768 screen height. Your screen height is "_s +
                                  QString::fromLatin1(c.shownHeight) + u". So program will terminate now."_s})
                << c.twips;
        } else {
            EXPECT_TRUE(desktop.messages.isEmpty()) << c.twips;
        }
        EXPECT_TRUE(desktop.dialogs.isEmpty());
    }
}

TEST_F(StartupSequence, SecondCopyIsRefusedBeforeAnythingElse)
{
    desktop.otherCopy = true;
    desktop.heightTwips = 600 * 15.0; // would be refused too, but the copy check comes first
    EXPECT_EQ(run(), Outcome::AlreadyRunning);
    EXPECT_EQ(desktop.messages, QStringList{u"Kestrun is already running..."_s});
    EXPECT_EQ(desktop.screenQueries, 0);
    EXPECT_TRUE(desktop.dialogs.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(paths.settingsFile));
}

TEST_F(StartupSequence, FirstRunLocatesTheGameAndWritesIlkThenKonum)
{
    desktop.dialogAnswer = u"C:\\Games\\Varnok\\Varnok.exe"_s;
    startup::StartupSequence form(paths, desktop.services(), store);
    ASSERT_EQ(form.run(), Outcome::ShowMainWindow);

    ASSERT_EQ(desktop.dialogs.size(), 1);
    const startup::OpenFileRequest &r = desktop.dialogs.constFirst();
    EXPECT_EQ(r.title, u"Find Varnok.exe"_s);
    EXPECT_EQ(r.fileName, u"Varnok.exe"_s);
    EXPECT_EQ(r.filter, u"Varnok.exe | Varnok.exe"_s);
    EXPECT_EQ(r.initialFolder, u"C:\\"_s);
    EXPECT_TRUE(desktop.messages.isEmpty());

    EXPECT_EQ(testsupport::readFile(paths.settingsFile),
              QByteArray("[kHub]\r\nilk=0\r\nkonum=C:\\Games\\Varnok\\Varnok.exe\r\n"));

    // What the main window copies: the first-run flag as read, the location as chosen.
    EXPECT_EQ(form.fields().firstRun, u"1"_s);
    EXPECT_EQ(form.fields().refreshMinutes, u"60"_s);
    EXPECT_EQ(form.fields().modName, u"---"_s);
    const startup::StartupFields f = form.fields();
    EXPECT_EQ(f.gameLocation, u"C:\\Games\\Varnok\\Varnok.exe"_s);
    EXPECT_EQ(f.hideWhenIdle, u"1"_s);

    // The next start goes straight through.
    desktop = FakeDesktop{};
    startup::StartupFields next;
    EXPECT_EQ(run(&next), Outcome::ShowMainWindow);
    EXPECT_TRUE(desktop.dialogs.isEmpty());
    EXPECT_EQ(next.firstRun, u"0"_s);
    EXPECT_EQ(next.gameLocation, u"C:\\Games\\Varnok\\Varnok.exe"_s);
}

TEST_F(StartupSequence, CancellingTheFirstRunDialogWritesNothingAndAsksAgainNextTime)
{
    EXPECT_EQ(run(), Outcome::FirstRunCancelled);
    EXPECT_EQ(desktop.messages,
              QStringList{u"This is first run. You need to find varnok.exe. Program will terminate now."_s});
    EXPECT_FALSE(QFileInfo::exists(paths.settingsFile));

    desktop = FakeDesktop{};
    EXPECT_EQ(run(), Outcome::FirstRunCancelled);
    EXPECT_EQ(desktop.dialogs.size(), 1);
}

TEST_F(StartupSequence, SettingsReachTheFieldsAsRead)
{
    struct Case
    {
        const char *what;
        QByteArray file;
        startup::StartupFields expected;
        int dialogs;
    };
    const Case cases[] = {
        {"all keys",
         "[kHub]\r\nilk=0\r\nkonum=/games/Varnok.exe\r\nyenile=15\r\nmod=ctf\r\ngizle=1\r\n",
         {u"0"_s, u"/games/Varnok.exe"_s, u"15"_s, u"ctf"_s, u"1"_s},
         0},
        {"gizle=0 turns hiding off",
         "[kHub]\r\nilk=0\r\ngizle=0\r\n",
         {u"0"_s, u"0"_s, u"60"_s, u"---"_s, u"0"_s},
         0},
        {"any other gizle too",
         "[kHub]\r\nilk=0\r\ngizle=yes\r\n",
         {u"0"_s, u"0"_s, u"60"_s, u"---"_s, u"0"_s},
         0},
        // Present but empty keys read as "Error" and are used as such.
        {"empty keys",
         "[kHub]\r\nilk=\r\nkonum=\r\nyenile=\r\nmod=\r\ngizle=\r\n",
         {u"Error"_s, u"Error"_s, u"Error"_s, u"Error"_s, u"0"_s},
         0},
        {"section name in other case",
         "[KHUB]\r\nilk=0\r\nmod=ctf\r\n",
         {u"0"_s, u"0"_s, u"60"_s, u"ctf"_s, u"1"_s},
         0},
        {"ilk=1 runs the first-run flow again",
         "[kHub]\r\nilk=1\r\nkonum=old\r\n",
         {u"1"_s, u"/chosen/Varnok.exe"_s, u"60"_s, u"---"_s, u"1"_s},
         1},
    };
    for (const Case &c : cases) {
        desktop = FakeDesktop{};
        desktop.dialogAnswer = u"/chosen/Varnok.exe"_s;
        writeSettings(c.file);
        startup::StartupFields f;
        EXPECT_EQ(run(&f), Outcome::ShowMainWindow) << c.what;
        EXPECT_EQ(f.firstRun, c.expected.firstRun) << c.what;
        EXPECT_EQ(f.gameLocation, c.expected.gameLocation) << c.what;
        EXPECT_EQ(f.refreshMinutes, c.expected.refreshMinutes) << c.what;
        EXPECT_EQ(f.modName, c.expected.modName) << c.what;
        EXPECT_EQ(f.hideWhenIdle, c.expected.hideWhenIdle) << c.what;
        EXPECT_EQ(desktop.dialogs.size(), c.dialogs) << c.what;
    }
}

TEST_F(StartupSequence, FirstRunAcceptsAnyPathAndKeepsTheOtherKeys)
{
    writeSettings("; mine\r\n[kHub]\r\nyenile=5\r\nmod=ctf\r\n");
    desktop.dialogAnswer = u"/home/p/.wine/drive_c/Games/Varnok/Varnok.exe"_s;
    EXPECT_EQ(run(), Outcome::ShowMainWindow);
    EXPECT_EQ(testsupport::readFile(paths.settingsFile),
              QByteArray("; mine\r\n[kHub]\r\nyenile=5\r\nmod=ctf\r\nilk=0\r\n"
                         "konum=/home/p/.wine/drive_c/Games/Varnok/Varnok.exe\r\n"));
}

// A settings file the program cannot read is named to the player and kept aside, byte for byte, before
// the first run writes a new one; a later damaged file never replaces an earlier copy.
TEST_F(StartupSequence, UnreadableSettingsFileIsNamedAndKeptBeforeANewOne)
{
    const struct
    {
        const char *what;
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {"binary",
         QByteArray("\x7f"
                    "ELF\0\x01[kHub]\r\nilk=0\r\n",
                    16),
         u"not a text file"_s},
        {"UTF-16", QByteArray("\xff\xfe[\0k\0H\0u\0b\0]\0", 14), u"UTF-16"_s},
        {"no section", "ilk=0\r\nkonum=C:\\Varnok.exe\r\n", u"no [kHub] section"_s},
        {"too large", "[kHub]\r\n" + QByteArray(2 * 1024 * 1024, ';'), u"larger"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(QFileInfo(paths.settingsFile).path());
        writeSettings(c.bytes);
        desktop = FakeDesktop{};
        desktop.dialogAnswer = u"C:\\Games\\Varnok.exe"_s;
        EXPECT_EQ(run(), Outcome::ShowMainWindow);
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_TRUE(desktop.messages[0].contains(paths.settingsFile)) << desktop.messages[0].toStdString();
        EXPECT_TRUE(desktop.messages[0].contains(c.problem)) << desktop.messages[0].toStdString();
        EXPECT_TRUE(desktop.messages[0].contains(paths.settingsFile + u".bad"_s));
        EXPECT_EQ(desktop.dialogs.size(), 1);
        EXPECT_EQ(testsupport::readFile(paths.settingsFile + u".bad"_s), c.bytes);
        EXPECT_EQ(testsupport::readFile(paths.settingsFile),
                  QByteArray("[kHub]\r\nilk=0\r\nkonum=C:\\Games\\Varnok.exe\r\n"));
    }

    // Damaged again: the first copy stays as it was.
    const QByteArray first = testsupport::readFile(paths.settingsFile + u".bad"_s);
    writeSettings(QByteArray("\0\0\0", 3));
    desktop = FakeDesktop{};
    desktop.dialogAnswer = u"C:\\Varnok.exe"_s;
    EXPECT_EQ(run(), Outcome::ShowMainWindow);
    EXPECT_EQ(testsupport::readFile(paths.settingsFile + u".bad"_s), first);
    EXPECT_EQ(testsupport::readFile(paths.settingsFile + u".bad2"_s), QByteArray("\0\0\0", 3));

    // Readable files say nothing: a section in other letter case, an empty file.
    for (const QByteArray &fine : {QByteArray("  [ KHUB ]\nilk=0\nkonum=C:\\V.exe\n"), QByteArray("\r\n")}) {
        writeSettings(fine);
        desktop = FakeDesktop{};
        desktop.dialogAnswer = u"C:\\Varnok.exe"_s;
        EXPECT_EQ(run(), Outcome::ShowMainWindow);
        EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.value(0).toStdString();
    }
}

TEST(StartupSettings, PathsAndWineKeys)
{
    QTemporaryDir dir;
    const startup::AppPaths given = startup::appPaths(dir.path() + u"/sub/../data/"_s);
    EXPECT_EQ(given.dataDir, dir.path() + u"/data"_s);
    EXPECT_EQ(given.settingsFile, dir.path() + u"/data/khub.txt"_s);
    EXPECT_EQ(given.dataFile(u"servlist.txt"_s), dir.path() + u"/data/servlist.txt"_s);

    const QString ini = dir.filePath(u"khub.txt"_s);
    EXPECT_EQ(startup::readWineSettings(ini).program, QString()); // no file: the defaults
    EXPECT_EQ(startup::readWineSettings(ini).prefix, QString());
    // Paths longer than the 99 characters of an ordinary settings read, with non-ASCII letters.
    const QByteArray longPrefix = "/home/j\xFCrgen/" + QByteArray(120, 'p');
    testsupport::writeFile(ini, "[kHub]\r\nwine=/opt/wine/bin/wine64\r\nwineprefix=" + longPrefix + "\r\n");
    const platform::WineSettings wine = startup::readWineSettings(ini);
    EXPECT_EQ(wine.program, u"/opt/wine/bin/wine64"_s);
    EXPECT_EQ(wine.prefix, u"/home/j\u00FCrgen/"_s + QString(120, u'p'));
}

TEST(StartupSettings, FileFilterBecomesQtSyntax)
{
    EXPECT_EQ(startup::qtFileFilter(u"Varnok.exe | Varnok.exe"_s), u"Varnok.exe (Varnok.exe)"_s);
    EXPECT_EQ(startup::qtFileFilter(u"Programs|*.exe"_s), u"Programs (*.exe)"_s);
}

// The real dialogs, driven from inside their modal loops.
TEST(StartupDesktop, MessageBoxHasTheProgramTitleAndOkOnly)
{
    platform::InstanceLock lock(u"kestrun-test"_s, QDir::tempPath());
    const startup::StartupServices s = startup::desktopServices(lock, {});
    QString title, text;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    s.showMessage(u"Kestrun is already running..."_s);
    EXPECT_EQ(title, u"Kestrun"_s);
    EXPECT_EQ(text, u"Kestrun is already running..."_s);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

TEST(StartupDesktop, FileDialogStartsInThePrefixDriveWithThePresetName)
{
    QTemporaryDir prefix;
    QDir(prefix.path()).mkpath(u"drive_c"_s);
    const QString game = prefix.filePath(u"drive_c/Varnok.exe"_s);
    testsupport::writeFile(game, "MZ");
    platform::InstanceLock lock(u"kestrun-test"_s, QDir::tempPath());
    const startup::StartupServices s = startup::desktopServices(lock, {{}, prefix.path()});

    QString title;
    QStringList filters;
    QString folder;
    QString hint;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        folder = dialog->directory().absolutePath();
        if (auto *label = dialog->findChild<QLabel *>(u"firstRunHint"_s))
            hint = label->text();
        static_cast<QDialog *>(dialog)->accept(); // the preset name, as the player pressing Open
    });
    const std::optional<QString> chosen = s.openFile(startup::findVarnokRequest());
    EXPECT_EQ(title, u"Find Varnok.exe"_s);
#ifndef Q_OS_WIN
    EXPECT_EQ(filters, QStringList{u"Varnok.exe ([Vv][Aa][Rr][Nn][Oo][Kk].[Ee][Xx][Ee])"_s});
#endif
    EXPECT_EQ(folder, prefix.path() + u"/drive_c"_s);
    EXPECT_EQ(chosen, std::optional<QString>(game));
    EXPECT_EQ(hint, startup::firstRunHint(true, folder));
    EXPECT_FALSE(hint.contains(u"Wine prefix"_s));

    // The pattern finds the game whatever the letter case of its name.
    testsupport::writeFile(prefix.filePath(u"drive_c/VARNOK.EXE"_s), "MZ");
    testsupport::writeFile(prefix.filePath(u"drive_c/Varnok.exe.bak"_s), "MZ");
    EXPECT_EQ(QDir(prefix.filePath(u"drive_c"_s))
                  .entryList({startup::anyCasePattern(u"Varnok.exe"_s)}, QDir::Files),
              QStringList({u"VARNOK.EXE"_s, u"Varnok.exe"_s}));

    QTimer::singleShot(0, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            qobject_cast<QDialog *>(w)->reject();
    });
    EXPECT_EQ(s.openFile(startup::findVarnokRequest()), std::nullopt);
}

// Without a Wine prefix the dialog starts in the home folder and its line says so.
TEST(StartupDesktop, FileDialogWithoutAPrefixSaysItStartsAtHome)
{
    QTemporaryDir dir;
    platform::InstanceLock lock(u"kestrun-test"_s, QDir::tempPath());
    const startup::StartupServices s = startup::desktopServices(lock, {{}, dir.filePath(u"no-prefix"_s)});
    QString folder;
    QString hint;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        folder = dialog->directory().absolutePath();
        if (auto *label = dialog->findChild<QLabel *>(u"firstRunHint"_s))
            hint = label->text();
        dialog->reject();
    });
    EXPECT_EQ(s.openFile(startup::findVarnokRequest()), std::nullopt);
    EXPECT_EQ(folder, QDir::homePath());
    EXPECT_TRUE(hint.startsWith(u"Choose the game's Varnok.exe"_s)) << hint.toStdString();
    EXPECT_TRUE(hint.endsWith(u"No Wine prefix was found; starting in "_s + QDir::homePath() + u'.'))
        << hint.toStdString();
}

// Which folder holds the settings: --data-dir, a writable data/ beside the program, or the per-user
// folder (filled from the shipped lists on its first start).
TEST(StartupDataFolder, ChoiceBetweenGivenPortableAndPerUser)
{
    QTemporaryDir root;
    const QString program = root.filePath(u"bin"_s);
    const QString user = root.filePath(u"home/.config/kestrun"_s);
    const QString shipped = root.filePath(u"share/kestrun"_s);
    QDir().mkpath(program);
    QDir().mkpath(shipped);
    const QStringList templates{root.filePath(u"missing"_s), shipped};

    // No data/ beside the program (installed): the per-user folder, templates from share/.
    startup::AppPaths p = startup::choosePaths(QString(), program, user, templates);
    EXPECT_EQ(p.kind, startup::AppPaths::Kind::PerUser);
    EXPECT_EQ(p.dataDir, user);
    EXPECT_EQ(p.settingsFile, user + u"/khub.txt"_s);
    EXPECT_EQ(p.templateDir, shipped);

    // A writable data/ beside the program keeps the portable behaviour.
    QDir().mkpath(program + u"/data"_s);
    p = startup::choosePaths(QString(), program, user, templates);
    EXPECT_EQ(p.kind, startup::AppPaths::Kind::Portable);
    EXPECT_EQ(p.dataDir, program + u"/data"_s);

    // --data-dir wins over both.
    p = startup::choosePaths(root.filePath(u"mine/../given"_s), program, user, templates);
    EXPECT_EQ(p.kind, startup::AppPaths::Kind::Given);
    EXPECT_EQ(p.dataDir, root.filePath(u"given"_s));

    // A data/ that cannot be written (here a file stands where the folder should be) is not used.
    QDir(program + u"/data"_s).removeRecursively();
    testsupport::writeFile(program + u"/data"_s, "not a folder");
    EXPECT_EQ(startup::choosePaths(QString(), program, user, templates).kind,
              startup::AppPaths::Kind::PerUser);
}

TEST(StartupDataFolder, PerUserFolderStartsFromTheShippedListsAndKeepsThePlayersOwn)
{
    QTemporaryDir root;
    const QString shipped = root.filePath(u"share/kestrun"_s);
    QDir().mkpath(shipped);
    testsupport::writeFile(shipped + u"/servlist.txt"_s, "Shipped\r\n1.2.3.4:23073\r\n");
    testsupport::writeFile(shipped + u"/rsslist.txt"_s, "News\r\nhttp://127.0.0.1/feed\r\n");
    QFile::setPermissions(shipped + u"/servlist.txt"_s, QFileDevice::ReadOwner | QFileDevice::ReadOther);

    const startup::AppPaths p =
        startup::choosePaths(QString(), root.filePath(u"bin"_s), root.filePath(u"cfg/kestrun"_s), {shipped});
    QDir().mkpath(root.filePath(u"cfg/kestrun"_s));
    testsupport::writeFile(root.filePath(u"cfg/kestrun/rsslist.txt"_s), "Mine\r\nhttp://127.0.0.1/mine\r\n");
    // What a save killed before its rename left behind an hour ago goes, whichever data file it was
    // for; the player's own files stay.
    QStringList leftOvers;
    for (const QString &name :
         {u"rsslist.txt"_s, u"servlist.txt"_s, u"notes.txt"_s, u"khub.txt"_s, u"friends.txt"_s}) {
        leftOvers << root.filePath(u"cfg/kestrun/"_s + name + u".q1W2e3"_s);
        testsupport::writeFile(leftOvers.last(), "half a file");
        QFile f(leftOvers.last());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    // The friends are only read: a read-only friends.txt is no reason to refuse the folder.
    testsupport::writeFile(root.filePath(u"cfg/kestrun/friends.txt"_s), "Major\r\n");
    QFile::setPermissions(root.filePath(u"cfg/kestrun/friends.txt"_s), QFileDevice::ReadOwner);

    EXPECT_EQ(startup::prepareDataFolder(p), QString());
    for (const QString &leftOver : std::as_const(leftOvers))
        EXPECT_FALSE(QFileInfo::exists(leftOver)) << leftOver.toStdString();
    EXPECT_EQ(testsupport::readFile(root.filePath(u"cfg/kestrun/friends.txt"_s)), QByteArray("Major\r\n"));
    EXPECT_EQ(testsupport::readFile(p.dataFile(u"servlist.txt"_s)),
              QByteArray("Shipped\r\n1.2.3.4:23073\r\n"));
    EXPECT_TRUE(QFileInfo(p.dataFile(u"servlist.txt"_s)).permissions() & QFileDevice::WriteOwner);
    EXPECT_EQ(testsupport::readFile(p.dataFile(u"rsslist.txt"_s)),
              QByteArray("Mine\r\nhttp://127.0.0.1/mine\r\n"));
    EXPECT_FALSE(QFileInfo::exists(p.dataFile(u"notes.txt"_s))); // nothing shipped, nothing made up
}

// A folder that cannot be written is reported at start with its path, before the first-run dialog,
// and the sequence still runs.
TEST_F(StartupSequence, UnwritableDataFolderIsReportedBeforeTheFirstRun)
{
    testsupport::writeFile(dir.filePath(u"blocker"_s), "a file, not a folder");
    paths = startup::appPaths(dir.filePath(u"blocker/data"_s));
    desktop.dialogAnswer = u"/games/Varnok.exe"_s;
    EXPECT_EQ(run(), Outcome::ShowMainWindow);
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(
        desktop.messages[0].startsWith(u"Kestrun cannot write to "_s + dir.filePath(u"blocker/data"_s)))
        << desktop.messages[0].toStdString();
    ASSERT_EQ(desktop.dialogs.size(), 1);

    // A writable folder says nothing.
    desktop.messages.clear();
    paths = startup::appPaths(dir.filePath(u"fine"_s));
    EXPECT_EQ(run(), Outcome::ShowMainWindow);
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo(paths.settingsFile).isFile());
}

// Desktop scaling, as players have it: the 768-pixel rule holds for the pixels the screen really has,
// and the layout shrinks to the logical height of the work area. Qt rounds the logical height
// (768 / 1.25 = 614.4 gives 614), so multiplying it back (767.5) must not stand for the real height.
TEST_F(StartupSequence, ScaledLaptopsAndMonitorsStartOrAreRefusedWithTheirRealHeight)
{
    struct Case
    {
        int device;   // the screen's real height in pixels
        double ratio; // the desktop's scaling
        int panel;    // logical pixels the panels take off the work area
        bool starts;
    };
    const Case cases[] = {
        {768, 1.0, 0, true},  {768, 1.1, 0, true},   {768, 1.25, 0, true}, {768, 1.5, 0, true},
        {720, 1.0, 0, false}, {720, 1.5, 0, false},  {1080, 1.0, 0, true}, {1080, 1.25, 0, true},
        {1080, 1.5, 0, true}, {1080, 1.75, 0, true}, {1080, 2.0, 0, true}, {1440, 1.75, 0, true},
        {2160, 2.0, 0, true}, {2160, 3.0, 0, true},  {768, 1.0, 32, true}, {1024, 1.0, 28, true},
        {767, 1.0, 0, false}, {768, 1.25, 27, true},
    };
    writeSettings("[kHub]\r\nilk=0\r\nkonum=C:\\Games\\Varnok\\Varnok.exe\r\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << " px at " << c.ratio * 100 << " %, panel " << c.panel);
        desktop = FakeDesktop{};
        // What Qt reports: the device height divided by the scaling, rounded to whole logical pixels.
        const int logical = qRound(c.device / c.ratio) - c.panel;
        desktop.heightTwips = logical * 15.0;
        startup::StartupSequence form(
            paths,
            [&] {
                startup::StartupServices s = desktop.services();
                s.devicePixelRatio = [&] { return c.ratio; };
                s.deviceScreenHeight = [&] { return double(c.device); };
                return s;
            }(),
            store);
        EXPECT_EQ(form.run(), c.starts ? Outcome::ShowMainWindow : Outcome::ScreenTooSmall);
        if (c.starts) {
            EXPECT_TRUE(desktop.messages.isEmpty());
            // The whole layout fits the work area, and is never blown up past its design size.
            EXPECT_DOUBLE_EQ(form.layoutScale(), std::min(1.0, logical / 768.0));
        } else {
            EXPECT_EQ(desktop.messages, QStringList{startup::screenTooSmallMessage(c.device)});
        }
    }
}

TEST_F(StartupSequence, ScaledScreenStartsWithASmallerLayout)
{
    desktop.heightTwips = 720 * 15.0;
    writeSettings("[kHub]\r\nilk=0\r\n");
    double ratio = 1.5;
    startup::StartupSequence form(
        paths,
        [&] {
            startup::StartupServices s = desktop.services();
            s.devicePixelRatio = [&] { return ratio; };
            return s;
        }(),
        store);
    EXPECT_EQ(form.run(), Outcome::ShowMainWindow);
    EXPECT_DOUBLE_EQ(form.layoutScale(), 720.0 / 768);
    EXPECT_TRUE(desktop.messages.isEmpty());

    ratio = 1.0;
    EXPECT_EQ(form.run(), Outcome::ScreenTooSmall);
    EXPECT_EQ(desktop.messages.value(0), startup::screenTooSmallMessage(720));
}
