#include "core/GameLauncher.h"
#include "core/GameSetup.h"
#include "core/LaunchFields.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The launcher over its own fields and game, as the session wires them.
struct Launch
{
    QTemporaryDir dir;
    int writes = 0;
    settings::Store store{dir.filePath(u"khub.txt"_s),
                          [this](const QString &, const QList<platform::ProfileEntry> &) {
                              ++writes;
                              return platform::SaveResult();
                          }};
    core::LaunchFields fields{store};
    core::GameSetup game{store, {}};
    core::GameLauncher launcher{fields, game, store, dir.path()};
    QStringList started;
    QStringList messages;

    Launch()
    {
        store.setDelay(60 * 60 * 1000);
        launcher.setMessageSink([this](const QString &text) { messages << text; });
        launcher.setProcessStarter(
            [this](const QString &program, const QString &args, platform::WindowStyle) {
                started << program + args;
                return true;
            });
    }
};

TEST(GameLauncher, JoinClosesTheQueryWindowSavesTheFieldsAndStartsTheGame)
{
    Launch l;
    l.game.setGameLocation(l.dir.filePath(u"Varnok.exe"_s));
    l.fields.setIp(u"127.0.0.1"_s);
    l.fields.setPort(u"22003"_s);
    l.launcher.setQueryWindowFlag(u"1"_s);
    QSignalSpy closeRequests(&l.launcher, &core::GameLauncher::closeQueryWindowRequested);

    EXPECT_TRUE(l.launcher.joinServer());
    EXPECT_EQ(closeRequests.count(), 1);
    EXPECT_EQ(l.launcher.queryWindowFlag(), u"0"_s);
    EXPECT_EQ(l.started, QStringList{l.dir.filePath(u"Varnok.exe"_s) + u" -mod --- -join 127.0.0.1 22003"_s});
    // The mod became "---" and khub.txt was written at once, not after the pause.
    EXPECT_EQ(l.writes, 1);

    // A closed query window is not asked again.
    EXPECT_TRUE(l.launcher.runGame());
    EXPECT_EQ(closeRequests.count(), 1);
    EXPECT_EQ(l.started.last(), l.dir.filePath(u"Varnok.exe"_s) + u" -mod ---"_s);
}

// Fields the game's command line cannot take are refused before anything is written or started; with no
// game located, the player reads that the game is missing.
TEST(GameLauncher, RefusalsWriteNothingAndMissingProgramsAreNamed)
{
    Launch l;
    l.game.setGameLocation(l.dir.filePath(u"Varnok.exe"_s));
    l.fields.setModName(u"ctf"_s);
    l.fields.setIp(u"127.0.0.1 -evil"_s);
    l.fields.setPort(u"22003"_s);
    EXPECT_FALSE(l.launcher.joinSequence());
    EXPECT_TRUE(l.started.isEmpty());
    EXPECT_EQ(l.writes, 0);
    ASSERT_EQ(l.messages.size(), 1);

    l.game.setGameLocation(QString());
    l.messages.clear();
    EXPECT_FALSE(l.launcher.runGame());
    EXPECT_FALSE(l.launcher.startSetupTool());
    // With no game located the setup tool has no place either: the game is what is missing.
    EXPECT_EQ(l.messages, (QStringList{u"Cannot find Varnok.exe"_s, u"Cannot find Varnok.exe"_s}));
    EXPECT_TRUE(l.started.isEmpty());
}

} // namespace
