// The server information window and the game tools in every shipped language and in the pseudo
// language (every text longer, accented and bracketed), at full size and at the layout scale of a short
// screen: no caption is cut and, in the pseudo language, none is left in English.
#include "core/KestrunState.h"
#include "platform/Language.h"
#include "platform/Screen.h"
#include "query/AutoJoin.h"
#include "query/ServerInfoWindow.h"
#include "tools/DemoPlayer.h"
#include "tools/TauntEditor.h"
#include "widgets/XPButton.h"

#include "CaptionCheck.h"
#include "LoopbackAseServer.h"
#include "StandinGame.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// English (the source texts) too: the layouts were made for it, and the longer languages moved them.
const QString kLanguages[] = {u"en"_s, platform::kPseudoLanguage.toString(), u"de"_s, u"tr"_s};
// Full size, and a 768-pixel layout on a screen of about 540 logical pixels.
const double kScales[] = {1.0, 0.7};

class ToolWindowLanguage : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(game.ok()) << game.error().toStdString(); }
    void TearDown() override
    {
        platform::setLayoutScale(1.0);
        m_translations.reset();
        QLocale::setDefault(QLocale::c());
    }
    void use(const QString &code, double scale)
    {
        m_translations.reset();
        m_translations = std::make_unique<platform::Translations>(u"kestrun"_s, code);
        platform::setLayoutScale(scale);
    }
    bool pseudo() const { return m_translations->language() == platform::kPseudoLanguage; }
    // What is wrong with the texts `window` shows now.
    std::string problems(const QWidget *window) const
    {
        QStringList found = testsupport::captionsCutOff(window);
        if (pseudo()) {
            // The close button shows a sign, "X", in every language; its name says "Close" (translated).
            for (const QString &left : testsupport::captionsNotPseudoTranslated(window)) {
                if (!left.startsWith(u"kapat \"X\""_s))
                    found.append(left);
            }
        }
        return found.join(u"\n"_s).toStdString();
    }

    StandinGame game;
    std::unique_ptr<platform::Translations> m_translations;
};

TEST_F(ToolWindowLanguage, EachLanguageIsShippedAndReachesTheWindows)
{
    const struct
    {
        QString code;
        QString autoJoin;
        QString play;
    } cases[] = {
        {u"de"_s, u"Automatisch beitreten"_s, u"Demo abspielen"_s},
        {u"tr"_s, u"Otomatik katıl"_s, u"Demoyu oynat"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        use(c.code, 1.0);
        ASSERT_EQ(m_translations->language(), c.code);
        QPointer<tools::DemoPlayer> player = game.openTool<tools::DemoPlayer>();
        EXPECT_EQ(player->findChild<XPButton *>(u"Label2"_s)->Caption(), c.play);
        player->close();
        EXPECT_EQ(QCoreApplication::translate("query::ServerInfoWindow", "Auto Join"), c.autoJoin);
    }
}

TEST_F(ToolWindowLanguage, TheServerInformationWindowFitsEveryLanguage)
{
    testsupport::LoopbackAseServer server;
    server.state.players = 16;
    server.state.maxPlayers = 16;             // full: Auto Join is offered
    server.state.serverName = u"#1 - 2026"_s; // a name is data, not a text to translate
    server.state.rules = {{u"ASE_Register"_s, u"1"_s}, {u"timelimit"_s, u"20"_s}};
    game.state().setIp(u"127.0.0.1"_s);
    game.state().setPort(server.gamePort());
    QWidget main;
    main.move(900, 0);
    for (const QString &code : kLanguages) {
        for (const double scale : kScales) {
            SCOPED_TRACE(QString(code + u" at "_s + QString::number(scale)).toStdString());
            use(code, scale);
            QPointer<query::ServerInfoWindow> window = query::ServerInfoWindow::openFromMainWindow(
                game.state().launchFields(), game.state().launcher(), game.state().autoJoin(), game.kit(),
                &main);
            ASSERT_TRUE(window);
            auto *autoJoin = window->findChild<XPButton *>(u"auto"_s);
            ASSERT_TRUE(QTest::qWaitFor([&] { return autoJoin->isVisible(); }, 5000));
            EXPECT_EQ(problems(window), "") << "as it opens";

            // Everything the window can show at once: players, rules, the plot and the Auto Join wait.
            window->findChild<XPButton *>(u"showPlayers"_s)->click();
            window->findChild<XPButton *>(u"showRules"_s)->click();
            autoJoin->click();
            ASSERT_TRUE(window->findChild<QLabel *>(u"autoJoinWait"_s)->isVisible());
            ASSERT_TRUE(window->findChild<QLabel *>(u"playerHeadings"_s)->isVisible());
            EXPECT_EQ(problems(window), "") << "with everything shown";
            window->toggleHistoryRange();
            EXPECT_EQ(problems(window), "") << "over a week";
            window->close();
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 2000));
        }
    }
}

TEST_F(ToolWindowLanguage, TheGameToolsFitEveryLanguage)
{
    for (const QString &code : kLanguages) {
        for (const double scale : kScales) {
            SCOPED_TRACE(QString(code + u" at "_s + QString::number(scale)).toStdString());
            use(code, scale);
            QPointer<tools::TauntEditor> editor = game.openTool<tools::TauntEditor>();
            EXPECT_EQ(problems(editor), "");
            // The longest notice it has.
            QTest::mouseClick(editor->findChild<XPButton *>(u"kaydet"_s), Qt::LeftButton);
            EXPECT_EQ(problems(editor), "") << "after Save";
            editor->close();

            QPointer<tools::DemoPlayer> player = game.openTool<tools::DemoPlayer>();
            EXPECT_EQ(problems(player), "");
            player->playClicked(); // nothing picked: the notice
            EXPECT_EQ(problems(player), "") << "with the notice";
            player->close();
            ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isNull() && player.isNull(); }, 2000));
        }
    }
}

// The notices Auto Join leaves on the desktop while the player is away speak the language too.
TEST_F(ToolWindowLanguage, AutoJoinNoticesAreTranslated)
{
    use(platform::kPseudoLanguage.toString(), 1.0);
    QStringList said;
    query::AutoJoin autoJoin([&said](const QString &title, const QString &body) { said << title << body; });
    query::ServerInfo reply;
    reply.serverName = u"#1"_s;
    reply.gameType = u"Capture"_s;
    reply.players = u"3"_s;
    reply.maxPlayers = u"16"_s;
    const query::AutoJoin::Target target{u"127.0.0.1"_s, u"23073"_s};
    autoJoin.startOne(target, [](const query::AutoJoin::Target &) { return false; }); // the game fails
    autoJoin.offer(target, reply);
    ASSERT_EQ(said.size(), 4); // joining, then "cannot start"
    for (const QString &text : said)
        EXPECT_TRUE(text.startsWith(u'[')) << text.toStdString();
    EXPECT_TRUE(said[1].contains(u"127.0.0.1:23073"_s)) << said[1].toStdString();
}

} // namespace
