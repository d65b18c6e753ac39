// The Remember box beside Pass against a real secret store (GNOME Keyring on a private session bus,
// started by with-keyring.sh), and a desktop without one.
#include "mainwindow/RememberedPasswords.h"
#include "core/KestrunState.h"
#include "mainwindow/ServerListPanel.h"
#include "mainwindow/SidebarWindow.h"
#include "morphlistbox/MorphListBox.h"
#include "platform/SecretStore.h"
#include "query/ServerInfoWindow.h"
#include "startup/SettingsStore.h"
#include "widgets/XPButton.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "LoopbackAseServer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using mainwindow::RememberedPasswords;
using platform::SecretStore;

namespace {

// Plain ASCII, so the typed text, the QString made with fromLatin1 and the raw bytes that
// filesHolding looks for are the same characters.
constexpr auto kPassword = "kestrun-remembered-7Qx";

bool keyringRunning()
{
    // Tests the variable's presence only: a set but empty value counts, and whether the store
    // answers is found out later, by waiting for the box.
    return qEnvironmentVariableIsSet("KESTRUN_TEST_KEYRING_HOME");
}

// What the store holds for `key`, waited for.
SecretStore::Result storedFor(SecretStore &store, const QString &key)
{
    // Empty means no answer yet, which an answer of NotFound must not be mistaken for.
    std::optional<SecretStore::Result> result;
    store.read(key, [&result](const SecretStore::Result &r) { result = r; });
    // qWaitFor runs the event loop while it waits, so the callback can arrive. A timeout fails the
    // test without ending it, and the caller gets a default Result.
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000)) << "the store never answered";
    return result.value_or(SecretStore::Result{});
}

// The files under `folder` that hold `needle`.
QStringList filesHolding(const QString &folder, const QByteArray &needle)
{
    QStringList out;
    // Hidden and system files are left out by QDirIterator unless asked for, and a leaked password
    // could sit in a dotfile.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle))
            out << f.fileName();
    }
    return out;
}

// A data folder with one favourite, and sidebars loaded from it that remember through one store.
class RememberPass : public ::testing::Test
{
protected:
    void SetUp() override { QDir(m_dir.path()).mkpath(u"data"_s); }

    // The caller owns the window, while its settings store and KestrunState stay with the fixture
    // until the test ends, because the window works on references to them. `store` must outlive
    // the window too.
    std::unique_ptr<SidebarWindow> open(SecretStore &store)
    {
        startup::StartupContext c;
        c.paths.dataDir = m_dir.filePath(u"data"_s);
        c.paths.settingsFile = m_dir.filePath(u"data/khub.txt"_s);
        // The second value is the game's path, the third the refresh minutes and the fourth the
        // mod, which comes back as "arg=---" in the game's log.
        c.fields = {u"0"_s, m_dir.filePath(u"Varnok.exe"_s), u"60"_s, u"---"_s, u"1"_s};
        auto &settings = *m_settings.emplace_back(std::make_unique<settings::Store>(c.paths.settingsFile));
        settings.load();
        auto &session = *m_states.emplace_back(std::make_unique<KestrunState>(settings, c.paths.dataDir));
        auto w = std::make_unique<SidebarWindow>(c, mainwindow::servicesOf(session));
        // Keyed by address: if a later window is created where a destroyed one stood, this
        // assignment replaces the old entry.
        m_stateOf[w.get()] = &session;
        w->rememberPasswordsIn(store);
        w->show();
        // A second open() in the same test loads the favourite the first one saved, so appending
        // again would make two rows. Either way m_address is row 0.
        if (state(w).servers().count() == 0)
            state(w).servers().append(u"Clan Night"_s, m_address);
        return w;
    }

    // Works only for windows made by open(); at() throws for another one.
    KestrunState &state(const std::unique_ptr<SidebarWindow> &w) { return *m_stateOf.at(w.get()); }
    static QCheckBox *remember(SidebarWindow &w) { return w.findChild<QCheckBox *>(u"rememberPass"_s); }
    static QLineEdit *pass(SidebarWindow &w) { return w.findChild<QLineEdit *>(u"pass"_s); }
    // Selecting the row and picking it are two steps here, so picking the row that is already
    // selected still runs the pick again.
    static void pick(SidebarWindow &w, int row)
    {
        w.serverPanel()->list()->setListIndex(row);
        w.serverPanel()->pickServer();
    }

    // Members are destroyed in reverse order: the states go before the settings stores they refer
    // to, and the folder is removed last.
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<settings::Store>> m_settings;
    std::vector<std::unique_ptr<KestrunState>> m_states;
    std::map<const SidebarWindow *, KestrunState *> m_stateOf;
    const QString m_address = u"127.0.0.1:23073"_s;
};

} // namespace

TEST(RememberedPasswordKey, IsTheAddressAPickSplit)
{
    for (const QString &address : {u"10.0.0.5:23073"_s, u"10.0.0.5:"_s, u"10.0.0.5"_s, u"host:1:2"_s}) {
        QString ip, port;
        ServerListPanel::splitAddress(address, &ip, &port);
        EXPECT_EQ(RememberedPasswords::keyOf(ip, port), address);
    }
}

TEST_F(RememberPass, TypedPasswordIsKeptFilledOnPickAndForgottenWithTheFavourite)
{
    if (!keyringRunning())
        GTEST_SKIP() << "no private GNOME Keyring (run through with-keyring.sh with gnome-keyring installed)";
    SecretStore store(u"Kestrun"_s);
    {
        // This scope destroys the first window, so the one opened below can get the password from
        // the store alone.
        auto w = open(store);
        QCheckBox *box = remember(*w);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->isEnabled(); }, 30000)) << box->toolTip().toStdString();
        pick(*w, 0);
        // A fixed wait, because a lookup that finds nothing changes nothing one could wait for; a
        // wrong tick would have time to show.
        QTest::qWait(200);
        EXPECT_FALSE(box->isChecked()) << "nothing stored for the server yet";
        QTest::keyClicks(pass(*w), QString::fromLatin1(kPassword));
        EXPECT_EQ(storedFor(store, m_address).outcome, SecretStore::Outcome::NotFound)
            << "unticked, nothing is stored";
        box->click();
        ASSERT_TRUE(box->isChecked());
        // Polled, since the write follows the tick after a delay. Each try asks the store anew and
        // waits for its answer.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return storedFor(store, m_address).secret == QString::fromLatin1(kPassword); }, 10000));
        // Writes the changed files now, so that the search below sees what a session leaves on
        // disk.
        w->saveChangedFiles(false);
    }
    EXPECT_EQ(filesHolding(m_dir.path(), kPassword), QStringList());

    auto w = open(store);
    QCheckBox *box = remember(*w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->isEnabled(); }, 30000));
    EXPECT_EQ(pass(*w)->text(), QString());
    pick(*w, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pass(*w)->text() == QString::fromLatin1(kPassword); }, 10000));
    EXPECT_TRUE(box->isChecked());

    // Deleting the favourite forgets its password at once; its undo puts both back.
    pick(*w, 0);
    w->findChild<XPButton *>(u"sil"_s)->click();
    ASSERT_EQ(state(w).servers().count(), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return storedFor(store, m_address).outcome == SecretStore::Outcome::NotFound; }, 10000));
    // The store has just answered NotFound, so the undo cannot read the password back from there
    // and has to bring it along itself.
    w->findChild<QPushButton *>(u"deleteUndoButton"_s)->click();
    ASSERT_EQ(state(w).servers().values(), QStringList{m_address});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return storedFor(store, m_address).secret == QString::fromLatin1(kPassword); }, 10000));

    pick(*w, 0);
    // An entry restored by undo must be forgotten like the first time. This also leaves no
    // password under m_address in the keyring.
    w->findChild<XPButton *>(u"sil"_s)->click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return storedFor(store, m_address).outcome == SecretStore::Outcome::NotFound; }, 10000));
}

// Auto Join without the player: the favourite joined gets its own remembered password, never the one
// in Pass for another server; the server information window's Auto Join uses the one its pick filled.
TEST_F(RememberPass, AutoJoinStartsTheGameWithTheFavouritesRememberedPassword)
{
    if (!keyringRunning())
        GTEST_SKIP() << "no private GNOME Keyring (run through with-keyring.sh with gnome-keyring installed)";
    // The stand-in game records its command line in varnok-log.txt beside itself.
    ASSERT_TRUE(QFile::copy(testsupport::binDir() + u"/varnok-standin"_s, m_dir.filePath(u"Varnok.exe"_s)));
    testsupport::writeFile(m_dir.filePath(u"Varnok.ini"_s), "[PLAYER]\r\nName=Major\r\n");
    const QString log = m_dir.filePath(u"varnok-log.txt"_s);
    const auto logText = [&] { return QFile::exists(log) ? testsupport::readFile(log) : QByteArray(); };
    // Returns everything from the last "-mod" to the end of the log, so comparing it with a whole
    // command line also catches an extra argument. Empty if no game has started.
    const auto lastJoin = [&]() -> QByteArray {
        const QByteArray all = logText();
        const qsizetype at = all.lastIndexOf("arg=-mod");
        return at < 0 ? QByteArray() : all.mid(at);
    };
    // The log grows over the whole test, so `joins` is the running total: 1, 2, then 3.
    const auto waitForJoins = [&](int joins) {
        return QTest::qWaitFor([&] { return logText().count("arg=-join") >= joins; }, 20000);
    };

    SecretStore store(u"Kestrun"_s);
    testsupport::LoopbackAseServer night;
    const QString nightAddress = u"127.0.0.1:"_s + night.gamePort();
    const QString otherSecret = u"other-server-secret"_s;
    auto w = open(store);
    // Becomes row 1; open() has already put m_address at row 0.
    state(w).servers().append(u"Night"_s, nightAddress);
    QCheckBox *box = remember(*w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->isEnabled(); }, 30000)) << box->toolTip().toStdString();
    const auto write = [&](const QString &key, const QString &secret) {
        std::optional<SecretStore::Result> done;
        store.write(key, secret, [&](const SecretStore::Result &r) { done = r; });
        return QTest::qWaitFor([&] { return done.has_value(); }, 30000) &&
               done->outcome == SecretStore::Outcome::Done;
    };
    ASSERT_TRUE(write(nightAddress, QString::fromLatin1(kPassword)));
    // The two servers get different secrets, so a mix-up shows in the logged command line.
    ASSERT_TRUE(write(m_address, otherSecret));

    // Pass holds the first favourite's password (picked); the second is the one free.
    pick(*w, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pass(*w)->text() == otherSecret; }, 10000));
    w->serverPanel()->startFavouritesAutoJoin();
    ASSERT_TRUE(waitForJoins(1));
    EXPECT_EQ(lastJoin(), "arg=-mod\narg=---\narg=-join\narg=127.0.0.1\narg=" + night.gamePort().toLatin1() +
                              "\narg=" + kPassword + "\n");

    // Nothing remembered for the free one: the other server's password does not go with it.
    pick(*w, 0);
    // Pass has to hold the other server's secret at this moment, or its absence from the command
    // line below would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pass(*w)->text() == otherSecret; }, 10000));
    // Shows that the earlier join left the password stored, so the forget that follows removes
    // something real.
    ASSERT_EQ(storedFor(store, nightAddress).outcome, SecretStore::Outcome::Done);
    std::optional<SecretStore::Result> forgotten;
    store.forget(nightAddress, [&](const SecretStore::Result &r) { forgotten = r; });
    // The join must not start before the store has confirmed, or it might still read the old
    // password.
    ASSERT_TRUE(QTest::qWaitFor([&] { return forgotten.has_value(); }, 30000));
    w->serverPanel()->startFavouritesAutoJoin();
    ASSERT_TRUE(waitForJoins(2));
    // The text ends right after the port: without a password there is no further argument, not
    // even an empty one.
    EXPECT_EQ(lastJoin(),
              "arg=-mod\narg=---\narg=-join\narg=127.0.0.1\narg=" + night.gamePort().toLatin1() + "\n");
    EXPECT_EQ(storedFor(store, m_address).secret, otherSecret) << "the other server keeps its own";

    // One server: its pick fills Pass, and the window's Auto Join joins with it once a slot frees.
    ASSERT_TRUE(write(nightAddress, QString::fromLatin1(kPassword)));
    // Set before the pick and the window's first query, so Auto Join finds the server full and has
    // to wait.
    night.state.players = 16;
    pick(*w, 1);
    // The window is opened only after Pass is filled, since its Auto Join takes the password from
    // there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pass(*w)->text() == QString::fromLatin1(kPassword); }, 10000));
    auto *window = query::ServerInfoWindow::openFromMainWindow(state(w).launchFields(), state(w).launcher(),
                                                               state(w).autoJoin(), w->kit(), w.get());
    ASSERT_NE(window, nullptr);
    auto *autoJoin = window->findChild<XPButton *>(u"auto"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return autoJoin->isVisible(); }, 10000));
    autoJoin->click();
    // No events run between the click and this line, so Auto Join is already on when the next
    // query sees 3 players.
    night.state.players = 3;
    window->queryCycle();
    ASSERT_TRUE(waitForJoins(3));
    EXPECT_EQ(lastJoin(), "arg=-mod\narg=---\narg=-join\narg=127.0.0.1\narg=" + night.gamePort().toLatin1() +
                              "\narg=" + kPassword + "\n");
}

TEST_F(RememberPass, WithoutAStoreTheBoxIsDisabledAndThePasswordIsNowhere)
{
    // A session bus nobody listens on: no secret service on this desktop.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    // Created after the bus address was replaced, so that it meets the missing bus from the start.
    SecretStore store(u"Kestrun"_s);
    auto w = open(store);
    QCheckBox *box = remember(*w);
    ASSERT_NE(box, nullptr);
    // The tool tip is awaited first because a disabled box alone could also mean that the store
    // has not answered yet.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->toolTip().contains(u"No password store"_s); }, 30000))
        << box->toolTip().toStdString();
    EXPECT_FALSE(box->isEnabled());

    pick(*w, 0);
    QTest::keyClicks(pass(*w), QString::fromLatin1(kPassword));
    // QAbstractButton::click() does nothing on a disabled button, so the box must stay unticked.
    box->click();
    EXPECT_FALSE(box->isChecked());
    // Waits 200 ms beyond the write delay, so a write wrongly scheduled by the typing would have
    // happened by now.
    QTest::qWait(RememberedPasswords::kWriteDelayMs + 200);
    w->saveChangedFiles(false);
    state(w).settings().save();
    // Destroyed last, as state(w) needs the window, and before the search, so that anything
    // written while closing is searched too.
    w.reset();

    EXPECT_EQ(filesHolding(m_dir.path(), kPassword), QStringList()) << "data folder and settings";
    // This reads each file below the home folder, hidden ones included, and is therefore kept to
    // runs with the keyring variable set.
    if (keyringRunning()) {
        EXPECT_EQ(filesHolding(QDir::homePath(), kPassword), QStringList()) << "home";
    }
}
