#include "dialogs/Menu.h"
#include "mainwindow/GameSettingsSection.h"
#include "mainwindow/HeaderSection.h"
#include "mainwindow/LaunchSection.h"
#include "mainwindow/NewsSection.h"
#include "mainwindow/Notes.h"
#include "mainwindow/RssPanel.h"
#include "mainwindow/ServerListPanel.h"
#include "mainwindow/SidebarWindow.h"
#include "mainwindow/ToolsSection.h"
#include "morphlistbox/ListProbe.h"
#include "morphlistbox/MorphListBox.h"
#include "platform/Profile.h"
#include "platform/Screen.h"
#include "query/ServerHistory.h"
#include "query/ServerInfoWindow.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include "LoopbackAseServer.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <map>
#include <span>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

QRect twips(int l, int t, int w, int h)
{
    return QRect(platform::twipsToPixelsX(l), platform::twipsToPixelsY(t), platform::twipsToPixelsX(w),
                 platform::twipsToPixelsY(h));
}

// Where a control stands on the sidebar, whichever section holds it.
QRect onSidebar(const QWidget *sidebar, const QWidget *control)
{
    return QRect(control->mapTo(sidebar, QPoint()), control->size());
}

// A data folder and a game folder, and the sidebar loaded from them.
class Sidebar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath(u"data"_s);
        QDir(m_dir.path()).mkpath(u"game"_s);
    }

    std::unique_ptr<SidebarWindow> load(const QString &gizle = u"1"_s, settings::Store::Writer writer = {})
    {
        startup::StartupContext c;
        c.paths.dataDir = m_dir.filePath(u"data"_s);
        c.paths.settingsFile = m_dir.filePath(u"data/khub.txt"_s);
        c.fields = {u"0"_s, game(u"Varnok.exe"_s), u"60"_s, u"---"_s, gizle};
        // Each window keeps its store to the end of the test; the windows go first.
        auto &store = *m_stores.emplace_back(
            std::make_unique<settings::Store>(c.paths.settingsFile, std::move(writer)));
        store.load();
        auto &session =
            *m_states.emplace_back(std::make_unique<KestrunState>(store, c.paths.dataDir, c.wine));
        auto w = std::make_unique<SidebarWindow>(c, mainwindow::servicesOf(session));
        m_stateOf[w.get()] = &session;
        session.setMessageSink([this](const QString &text) { m_messages << text; });
        session.setProcessStarter([this](const QString &program, const QString &args, platform::WindowStyle) {
            m_started << program + args;
            return true;
        });
        return w;
    }

    // The session services the window shows.
    KestrunState &state(const std::unique_ptr<SidebarWindow> &w) { return *m_stateOf.at(w.get()); }

    QString data(const QString &name) const { return m_dir.filePath(u"data/"_s + name); }
    QString game(const QString &name) const { return m_dir.filePath(u"game/"_s + name); }

    template <typename T> static T *child(QWidget *w, const char *name)
    {
        T *c = w->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<settings::Store>> m_stores;
    std::vector<std::unique_ptr<KestrunState>> m_states;
    std::map<const SidebarWindow *, KestrunState *> m_stateOf;
    QStringList m_messages;
    QStringList m_started;
};

TEST_F(Sidebar, ControlsStandAtTheirPlacesWithTheirTexts)
{
    auto w = load();
    // Every control of every section's table, on the sidebar where its twips say, with its texts.
    using mainwindow::ControlEntry;
    const std::span<const ControlEntry> tables[] = {
        mainwindow::HeaderSection::kControls, mainwindow::LaunchSection::kControls,
        mainwindow::GameSettingsSection::kControls, mainwindow::ToolsSection::kControls,
        mainwindow::NewsSection::kControls};
    // Filled in at load: the version, the clock and the date (which widen to their texts), and the
    // words around the minutes box (placed by the sentence they come from).
    const QStringList loaded = {u"version"_s, u"saat"_s, u"tarih"_s, u"Label9"_s, u"refreshUnit"_s};
    for (const auto &table : tables) {
        for (const ControlEntry &c : table) {
            const QString name = c.objectName.toString();
            SCOPED_TRACE(name.toStdString());
            QWidget *control = w->findChild<QWidget *>(name);
            ASSERT_NE(control, nullptr);
            const QRect expected = twips(c.left, c.top, c.width, c.height);
            if (loaded.contains(name)) {
                EXPECT_EQ(onSidebar(w.get(), control).top(), expected.top());

            } else if (c.width > 0) {
                EXPECT_EQ(onSidebar(w.get(), control), expected);
            } else {
                EXPECT_EQ(onSidebar(w.get(), control).topLeft(), expected.topLeft());
            }
            // Whatever of it the window shows lies within its band, not cut off by the band's edge.
            const QRect band = onSidebar(w.get(), control->parentWidget());
            EXPECT_TRUE(band.contains(onSidebar(w.get(), control) & w->rect()));
            QString shown = c.caption.english();
            if (auto *b = qobject_cast<XPButton *>(control))
                shown = b->Caption();
            else if (auto *l = qobject_cast<QLabel *>(control); l && !loaded.contains(name))
                shown = l->text();
            else if (auto *x = qobject_cast<QCheckBox *>(control))
                shown = x->text();
            EXPECT_EQ(shown, c.caption.english());
            EXPECT_EQ(control->toolTip(), c.toolTip.english());
            if (!c.accessibleName.isEmpty()) {
                EXPECT_EQ(control->accessibleName(), c.accessibleName.english());
            } else if (qobject_cast<QLabel *>(control) && !loaded.contains(name)) {
                EXPECT_EQ(control->accessibleName(), c.caption.english().trimmed());
            }
        }
    }
    EXPECT_EQ(child<QWidget>(w.get(), "notlar")->accessibleName(), u"Notes:"_s);
    EXPECT_EQ(child<QLabel>(w.get(), "version")->text(), u"v1.0"_s);
    EXPECT_EQ(child<QLabel>(w.get(), "Label1")->text(), u"\nKestrun"_s);
    EXPECT_FALSE(child<QWidget>(w.get(), "notlar")->isVisibleTo(w.get()));
    EXPECT_FALSE(child<QWidget>(w.get(), "yukleniyor")->isVisibleTo(w.get()));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnBottomHint);
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
}

// The sections lie over the window without painting: the lines the window draws between them show.
TEST_F(Sidebar, TheSeparatorLinesShowBetweenTheSections)
{
    auto w = load();
    const QImage shot = w->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const int x = twips(1440, 0, 0, 0).x();
    for (const int top : {mainwindow::LaunchSection::kTopTwips, mainwindow::GameSettingsSection::kTopTwips,
                          mainwindow::ToolsSection::kTopTwips, mainwindow::NewsSection::kTopTwips}) {
        const int y = twips(0, top, 0, 0).y();
        EXPECT_EQ(shot.pixelColor(int(x * ratio), int(y * ratio)), widgets::style::frameLine()) << top;
        EXPECT_NE(shot.pixelColor(int(x * ratio), int((y + 3) * ratio)), widgets::style::frameLine()) << top;
    }
}

TEST_F(Sidebar, DocksAtTheRightEdgeOverTheFullHeight)
{
    auto w = load();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w->geometry(), QRect(area.right() + 1 - platform::twipsToPixelsX(2880), area.top(),
                                   platform::twipsToPixelsX(2880), area.height()));
    // Fixed in size, so that window managers that tile leave it as it is.
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), w->size());
    EXPECT_TRUE(w->testAttribute(Qt::WA_X11NetWmWindowTypeUtility));
}

TEST_F(Sidebar, LoadStepFillsTheFieldsFromTheStartupValuesAndTheGameIni)
{
    writeFile(game(u"Varnok.ini"_s),
              "[PLAYER]\r\nName=Zed\r\n[GAME]\r\nFullScreen=0\r\nLogging=1\r\n[SOUND]\r\n"
              "Volume=0\r\nMusic_Volume=0\r\n");
    writeFile(data(u"notes.txt"_s), "\r\n\r\nfirst\r\n\r\nthird\r\n");
    auto w = load(u"0"_s);
    EXPECT_EQ(child<QLineEdit>(w.get(), "nick")->text(), u"Zed"_s);
    EXPECT_FALSE(child<QCheckBox>(w.get(), "tamekran")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(w.get(), "filelogging")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(w.get(), "sesler")->isChecked());
    EXPECT_EQ(child<QLineEdit>(w.get(), "modadi")->text(), u"---"_s);
    EXPECT_EQ(child<QLineEdit>(w.get(), "refreshtime")->text(), u"60"_s);
    EXPECT_EQ(state(w).gameLocation(), game(u"Varnok.exe"_s));
    EXPECT_EQ(state(w).menuOpen(), u"0"_s);
    EXPECT_EQ(state(w).queryWindowFlag(), u"0"_s);
    EXPECT_EQ(w->notesText(), u"first\n\nthird"_s);
    EXPECT_FALSE(child<QTimer>(w.get(), "Timer3")->isActive());
    EXPECT_TRUE(child<QTimer>(w.get(), "zaman")->isActive());
    EXPECT_FALSE(child<QTimer>(w.get(), "Timer4")->isActive());
    EXPECT_FALSE(w->menu()->isVisible());

    auto hiding = load(u"1"_s);
    EXPECT_TRUE(child<QTimer>(hiding.get(), "Timer3")->isActive());
}

TEST_F(Sidebar, TypingIntoModAndRefreshReplacesTheSettingsFileOnce)
{
    int replacements = 0;
    auto w = load(u"1"_s, [&](const QString &file, const QList<platform::ProfileEntry> &entries) {
        ++replacements;
        return platform::writeProfileStrings(file, entries) ? platform::SaveResult::saved()
                                                            : platform::SaveResult::failed({});
    });
    m_stores.back()->save(); // what loading the sidebar set
    replacements = 0;
    m_stores.back()->setDelay(300);
    auto *mod = child<QLineEdit>(w.get(), "modadi");
    mod->clear();
    QTest::keyClicks(mod, u"ctfplus"_s);
    auto *refresh = child<QLineEdit>(w.get(), "refreshtime");
    refresh->selectAll();
    QTest::keyClicks(refresh, u"15"_s);
    QTRY_COMPARE_WITH_TIMEOUT(replacements, 1, 20000);
    QTest::qWait(600);
    EXPECT_EQ(replacements, 1);
    const QByteArray khub = readFile(data(u"khub.txt"_s));
    EXPECT_TRUE(khub.contains("mod=ctfplus\r\n")) << khub.constData();
    EXPECT_TRUE(khub.contains("yenile=15\r\n")) << khub.constData();
}

TEST_F(Sidebar, ButtonsSaveAndLaunchWithWhatTheFieldsShow)
{
    auto w = load();
    child<QLineEdit>(w.get(), "ip")->setText(u"12.34.56.78"_s);
    child<QLineEdit>(w.get(), "port")->setText(u"23073"_s);
    child<QLineEdit>(w.get(), "modadi")->setText(QString());
    child<QLineEdit>(w.get(), "nick")->setText(u" "_s);
    child<QCheckBox>(w.get(), "sesler")->setChecked(true);

    child<XPButton>(w.get(), "joinserver")->click();
    ASSERT_EQ(m_started.size(), 1);
    EXPECT_EQ(m_started[0], game(u"Varnok.exe"_s) + u" -mod --- -join 12.34.56.78 23073"_s);
    EXPECT_EQ(child<QLineEdit>(w.get(), "modadi")->text(), u"---"_s);
    EXPECT_EQ(child<QLineEdit>(w.get(), "nick")->text(), u"Kestrun"_s);
    const QByteArray ini = readFile(game(u"Varnok.ini"_s));
    EXPECT_TRUE(ini.contains("[SOUND]\r\nVolume=0\r\nMusic_Volume=0\r\n")) << ini.constData();
    EXPECT_TRUE(ini.contains("[PLAYER]\r\nName=Kestrun\r\n")) << ini.constData();
    EXPECT_TRUE(readFile(data(u"khub.txt"_s)).contains("mod=---\r\n"));

    child<QLineEdit>(w.get(), "modadi")->setText(u"ctf"_s);
    child<XPButton>(w.get(), "runvarnok")->click();
    child<XPButton>(w.get(), "setupvarnok")->click();
    ASSERT_EQ(m_started.size(), 3);
    EXPECT_EQ(m_started[1], game(u"Varnok.exe"_s) + u" -mod ctf"_s);
    EXPECT_EQ(m_started[2], game(u"Config.exe"_s));
    EXPECT_TRUE(readFile(data(u"khub.txt"_s)).contains("mod=ctf\r\n"));
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(Sidebar, WindowButtonsOpenTheirWindowsOnTheSharedState)
{
    auto w = load();
    auto *queryserv = child<XPButton>(w.get(), "queryserv");
    queryserv->click();
    EXPECT_EQ(m_messages, QStringList{u"Enter an IP and Port"_s});
    EXPECT_EQ(state(w).queryWindowFlag(), u"0"_s);

    child<QLineEdit>(w.get(), "ip")->setText(u"127.0.0.1"_s);
    child<QLineEdit>(w.get(), "port")->setText(u"1"_s);
    queryserv->click();
    EXPECT_EQ(state(w).queryWindowFlag(), u"1"_s);
    // Join Server closes it first.
    child<XPButton>(w.get(), "joinserver")->click();
    EXPECT_EQ(state(w).queryWindowFlag(), u"0"_s);

    for (const char *name : {"taedit", "demopla"}) {
        const int before = static_cast<int>(QApplication::topLevelWidgets().size());
        child<XPButton>(w.get(), name)->click();
        EXPECT_GT(static_cast<int>(QApplication::topLevelWidgets().size()), before) << name;
    }
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != w.get() && top != w->menu())
            top->close();
}

// The server information window never touches the main window's controls: it says what the Server Info
// button should read, and the main window listens, whichever way the window opened.
TEST_F(Sidebar, TheServerInfoButtonFollowsTheQueryWindow)
{
    auto w = load();
    auto *queryserv = child<XPButton>(w.get(), "queryserv");
    child<QLineEdit>(w.get(), "ip")->setText(u"127.0.0.1"_s);
    child<QLineEdit>(w.get(), "port")->setText(u"1"_s);

    // Every caption the button takes, in order, from a stale one onwards.
    QStringList captions;
    QObject::connect(&w->kit(), &widgets::WindowKit::opened, w.get(), [&](QWidget *window) {
        if (auto *info = qobject_cast<query::ServerInfoWindow *>(window))
            QObject::connect(info, &query::ServerInfoWindow::queryButtonCaptionChanged, w.get(),
                             [&](const QString &) { captions << queryserv->Caption(); });
    });
    queryserv->setCaption(u"stale"_s);
    queryserv->click();
    auto *info = w->kit().find<query::ServerInfoWindow>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(captions, (QStringList{u"Loading.."_s, u"Server Info"_s}));
    EXPECT_EQ(queryserv->Caption(), u"Server Info"_s);

    // Refresh in the window, then a pick in the server list reopening it: the button follows both.
    queryserv->setCaption(u"stale"_s);
    child<XPButton>(info, "yenile")->click();
    EXPECT_EQ(queryserv->Caption(), u"Server Info"_s);

    state(w).servers().append(u"Other"_s, u"127.0.0.1:2"_s);
    auto *list = child<morphlistbox::MorphListBox>(w.get(), "List1");
    list->setListIndex(list->ListCount() - 1);
    queryserv->setCaption(u"stale"_s);
    emit list->Click();
    auto *reopened = w->kit().find<query::ServerInfoWindow>();
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(reopened, info);
    EXPECT_EQ(queryserv->Caption(), u"Server Info"_s);
    reopened->close();
}

TEST_F(Sidebar, FoldingTheFeedsShowsTheNotes)
{
    auto w = load();
    auto *fold = child<XPButton>(w.get(), "rssAcKapa");
    const auto shown = [&](const char *name) { return child<QWidget>(w.get(), name)->isVisibleTo(w.get()); };
    fold->click();
    EXPECT_EQ(fold->Caption(), u"+"_s);
    EXPECT_TRUE(shown("notlar"));
    EXPECT_TRUE(shown("Label5"));
    EXPECT_FALSE(shown("addRss"));
    EXPECT_FALSE(shown("refreshtime"));
    EXPECT_EQ(onSidebar(w.get(), child<QWidget>(w.get(), "Label8")).y(), platform::twipsToPixelsY(10335));
    EXPECT_EQ(onSidebar(w.get(), fold).y(), platform::twipsToPixelsY(10335));
    fold->click();
    EXPECT_EQ(fold->Caption(), u"-"_s);
    EXPECT_FALSE(shown("notlar"));
    EXPECT_TRUE(shown("delRss"));
    EXPECT_TRUE(shown("Label9"));
    EXPECT_FALSE(shown("yukleniyor"));
    EXPECT_EQ(onSidebar(w.get(), fold).y(), platform::twipsToPixelsY(7515));
}

TEST_F(Sidebar, UnloadWritesListsAndNotesBack)
{
    writeFile(data(u"servlist.txt"_s), "127.0.0.1:23073|My|Server\r\n127.0.0.1:1|Alpha, Beta\r\n");
    auto w = load();
    EXPECT_EQ(state(w).servers().count(), 2);
    EXPECT_EQ(state(w).servers().name(0), u"Server"_s);
    child<QPlainTextEdit>(w.get(), "notlar")->setPlainText(u"Hello, world\n\nbye\n"_s);
    EXPECT_TRUE(w->unloadStep());
    EXPECT_EQ(readFile(data(u"servlist.txt"_s)),
              QByteArray("127.0.0.1:23073|My|Server\r\n127.0.0.1:1|Alpha, Beta\r\n"));
    EXPECT_FALSE(QFile::exists(data(u"rsslist.txt"_s))) << "an empty list nobody changed is not written";
    EXPECT_EQ(readFile(data(u"notes.txt"_s)), QByteArray("Hello, world\r\n\r\nbye\r\n\r\n"));

    // The notes come back as they were, the final empty line included.
    auto again = load();
    EXPECT_EQ(again->notesText(), u"Hello, world\n\nbye\n"_s);
}

TEST_F(Sidebar, FilesNobodyChangedKeepEveryByteAndEditsKeepEveryCharacter)
{
    // What an editor or another program may have left: LF endings, a line without "|", a no-break
    // space (ANSI A0), a first entry whose ANSI text starts with the bytes of a byte-order mark,
    // invalid UTF-8 behind a mark, a second U+FEFF behind the mark, empty lines before the notes.
    const QByteArray servers = "\xEF\xBB\xBF"
                               "abc|x\xff\xfe\n10.0.0.5\n\n1.2.3.4:5|A\xA0"
                               "B\n";
    const QByteArray feeds = "\xEF\xBB\xBF\xEF\xBB\xBFhttp://127.0.0.1:9/|Feed\r\n";
    const QByteArray notes = "\r\n\r\nfirst\xA0line\r\nsecond";
    writeFile(data(u"servlist.txt"_s), servers);
    writeFile(data(u"rsslist.txt"_s), feeds);
    writeFile(data(u"notes.txt"_s), notes);
    {
        auto w = load();
        EXPECT_EQ(state(w).servers().name(0), u"x\u00ff\u00fe"_s) << "invalid UTF-8 reads as ANSI";
        EXPECT_EQ(state(w).feeds().value(0), u"\ufeffhttp://127.0.0.1:9/"_s);
        EXPECT_TRUE(w->unloadStep());
    }
    EXPECT_EQ(readFile(data(u"servlist.txt"_s)), servers);
    EXPECT_EQ(readFile(data(u"rsslist.txt"_s)), feeds);
    EXPECT_EQ(readFile(data(u"notes.txt"_s)), notes);

    // Edited, the files are rewritten, and every character comes back at the next load.
    QString serverName;
    QString feedValue;
    {
        auto w = load();
        serverName = state(w).servers().name(0);
        feedValue = state(w).feeds().value(0);
        state(w).servers().append(u"New"_s, u"9.9.9.9:9"_s);
        state(w).feeds().append(u"Other"_s, u"http://127.0.0.1:9/b"_s);
        QPlainTextEdit *edit = child<QPlainTextEdit>(w.get(), "notlar");
        ASSERT_EQ(w->notesText(), u"first\u00a0line\nsecond"_s);
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText(u"!"_s);
        EXPECT_TRUE(w->unloadStep());
    }
    EXPECT_TRUE(readFile(data(u"notes.txt"_s)).contains("first\xA0line")) << "no-break space kept";
    auto again = load();
    EXPECT_EQ(state(again).servers().name(0), serverName);
    EXPECT_EQ(state(again).servers().names().last(), u"New"_s);
    EXPECT_EQ(state(again).feeds().value(0), feedValue);
    EXPECT_EQ(again->notesText(), u"first\u00a0line\nsecond!"_s);
}

// The notes editor is hidden behind the news at start: it gets the file's text when it first shows,
// not before the sidebar's first frame, and nothing is saved over the file before then.
TEST_F(Sidebar, NotesReachTheEditorWhenItFirstShows)
{
    writeFile(data(u"notes.txt"_s), "kept\r\n");
    auto w = load();
    auto *edit = child<QPlainTextEdit>(w.get(), "notlar");
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_TRUE(edit->document()->isEmpty()) << "laid out before it was needed";
    EXPECT_TRUE(w->saveChangedFiles(true));
    EXPECT_EQ(readFile(data(u"notes.txt"_s)), QByteArray("kept\r\n"));

    edit->show(); // the news folded away
    EXPECT_EQ(edit->toPlainText(), u"kept"_s);
    QTest::keyClicks(edit, u"!"_s);
    EXPECT_TRUE(w->saveChangedFiles(true));
    EXPECT_EQ(readFile(data(u"notes.txt"_s)), QByteArray("!kept\r\n"));
}

// A line of a megabyte without a blank is wrapped anywhere in the view: at word boundaries its layout
// takes time that grows with the square of its length. The file keeps its bytes.
TEST_F(Sidebar, AVeryLongLineIsWrappedAnywhereAndKeepsItsBytes)
{
    const QByteArray longLine = QByteArray(1024 * 1024, 'x') + "\r\nshort line\r\n";
    writeFile(data(u"notes.txt"_s), longLine);
    auto w = load();
    auto *edit = child<QPlainTextEdit>(w.get(), "notlar");
    const QTextOption::WrapMode usual = edit->wordWrapMode();
    EXPECT_NE(usual, QTextOption::WrapAnywhere);
    ASSERT_EQ(w->notesText().size(), 1024 * 1024 + 11);
    EXPECT_EQ(edit->wordWrapMode(), QTextOption::WrapAnywhere);
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(u"!"_s);
    EXPECT_TRUE(w->saveChangedFiles(true));
    // Compared as a whole: a megabyte in a failure message helps nobody.
    EXPECT_TRUE(readFile(data(u"notes.txt"_s)) == QByteArray(1024 * 1024, 'x') + "\r\nshort line!\r\n");

    // Ordinary notes keep word wrapping; a long line pasted in later switches.
    writeFile(data(u"notes.txt"_s), "a few words\r\n");
    auto again = load();
    auto *other = child<QPlainTextEdit>(again.get(), "notlar");
    ASSERT_EQ(again->notesText(), u"a few words"_s);
    EXPECT_EQ(other->wordWrapMode(), usual);
    other->insertPlainText(u"a few more words "_s.repeated(200));
    EXPECT_EQ(other->wordWrapMode(), usual);
    other->insertPlainText(QString(5000, u'y'));
    EXPECT_EQ(other->wordWrapMode(), QTextOption::WrapAnywhere);
}

// A notes file of one line of a megabyte, without a line end: held as many paragraphs so a key costs
// little, and edits where one paragraph meets the next save exactly the characters the player changed.
TEST_F(Sidebar, AMegabyteLineIsHeldInPiecesAndEditsAtTheirBreaksKeepEveryByte)
{
    QByteArray line;
    while (line.size() < 1024 * 1024)
        line += "word" + QByteArray::number(line.size() % 97) + ' ';
    writeFile(data(u"notes.txt"_s), line);
    auto w = load();
    auto *edit = child<QPlainTextEdit>(w.get(), "notlar");
    ASSERT_TRUE(w->notesText() == QString::fromLatin1(line));
    QTextDocument *document = edit->document();
    ASSERT_GT(document->blockCount(), 500) << "held as one paragraph";
    // Logical offsets of the first two breaks: each paragraph before one adds a separator.
    const int first = document->findBlockByNumber(1).position();
    const int second = document->findBlockByNumber(2).position();
    const auto at = [&](int position) {
        QTextCursor cursor(document);
        cursor.setPosition(position);
        edit->setTextCursor(cursor);
    };
    at(second);
    QTest::keyClick(edit, Qt::Key_Backspace);
    at(first);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(w->saveChangedFiles(true));
    const qsizetype breakOne = first - 1;
    const qsizetype breakTwo = second - 2;
    const QByteArray expected = line.first(breakOne) + "\r\n" +
                                line.sliced(breakOne, breakTwo - 1 - breakOne) + line.sliced(breakTwo) +
                                "\r\n";
    // Compared as a whole: a megabyte in a failure message helps nobody.
    EXPECT_TRUE(readFile(data(u"notes.txt"_s)) == expected);
}

TEST_F(Sidebar, ListsSaveOnEachChangeAndNotesSoonAfterTyping)
{
    auto w = load();
    state(w).servers().append(u"Clan"_s, u"10.0.0.5:23073"_s);
    EXPECT_EQ(readFile(data(u"servlist.txt"_s)), QByteArray("10.0.0.5:23073|Clan\r\n"));
    state(w).feeds().append(u"News"_s, u"http://127.0.0.1:9/"_s);
    EXPECT_EQ(readFile(data(u"rsslist.txt"_s)), QByteArray("http://127.0.0.1:9/|News\r\n"));
    state(w).servers().removeAt(0);
    EXPECT_EQ(readFile(data(u"servlist.txt"_s)), QByteArray());

    auto *notes = child<QPlainTextEdit>(w.get(), "notlar");
    QTest::keyClicks(notes, u"typed"_s);
    QTest::keyClick(notes, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(notes, u"on"_s);
    EXPECT_TRUE(child<QTimer>(w.get(), "notesSaveTimer")->isActive());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return QFile::exists(data(u"notes.txt"_s)) && readFile(data(u"notes.txt"_s)) == "typed\r\non\r\n";
        },
        5000))
        << (QFile::exists(data(u"notes.txt"_s)) ? readFile(data(u"notes.txt"_s)).toHex().toStdString() : "");
}

TEST_F(Sidebar, NoSaveWhenNothingChangedAndAFailedSaveNamesTheFile)
{
    auto w = load();
    // Nothing changed: nothing is written, so nothing can fail.
    EXPECT_TRUE(w->saveChangedFiles(true));
    EXPECT_FALSE(QFile::exists(data(u"notes.txt"_s)));
    EXPECT_FALSE(QFile::exists(data(u"servlist.txt"_s)));
    QDir(m_dir.filePath(u"data"_s)).removeRecursively();
    child<QPlainTextEdit>(w.get(), "notlar")->setPlainText(u"x"_s);
    EXPECT_FALSE(w->saveChangedFiles(true));
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(u"notes.txt"_s));
}

// Saves at typing pauses that fail: no box in the way of the next key, a notice in the sidebar once per
// file, told again only after a save of that file succeeded in between.
TEST_F(Sidebar, FailingSavesWhileTypingTellOncePerFileWithoutABox)
{
    auto w = load();
    w->show();
    auto *notes = child<QPlainTextEdit>(w.get(), "notlar");
    auto *notice = child<QLabel>(w.get(), "saveFailureNotice");
    auto *timer = child<QTimer>(w.get(), "notesSaveTimer");
    EXPECT_FALSE(notice->isVisible());
    // The favourites' history opens its file on its own thread after the first frame; it must have done
    // so before the folder goes, or it may recreate files in the folder while the test removes it.
    auto *history = w->findChild<query::ServerHistory *>();
    ASSERT_NE(history, nullptr);
    QSignalSpy opened(history, &query::ServerHistory::opened);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 30000));
    const QString dataDir = m_dir.filePath(u"data"_s);
    ASSERT_TRUE(QDir(dataDir).removeRecursively());
    // A plain file where the folder was: every save into it fails.
    writeFile(dataDir, "not a folder");

    // The typing pause, without waiting its seconds.
    timer->setInterval(0);
    const auto pause = [&] {
        timer->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 10000));
    };
    QTest::keyClicks(notes, u"first"_s);
    pause();
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(u'|').toStdString();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(u"notes.txt"_s)) << notice->text().toStdString();
    EXPECT_TRUE(w->rect().contains(notice->geometry()));
    notice->hide(); // the player clicked it away
    QTest::keyClicks(notes, u" second"_s);
    pause();
    state(w).servers().append(u"Clan"_s, u"10.0.0.5:23073"_s); // the list saves at once, and fails
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(notes->toPlainText(), u"first second"_s); // no key went to a box
    EXPECT_TRUE(notice->isVisible()) << "the server list is a new file to tell about";
    EXPECT_TRUE(notice->text().contains(u"servlist.txt"_s)) << notice->text().toStdString();
    notice->hide();
    QTest::keyClicks(notes, u" third"_s);
    pause();
    EXPECT_FALSE(notice->isVisible()) << "told once per file";

    // The folder is back: the saves succeed and the notice goes; a later failure is told again.
    ASSERT_TRUE(QFile::remove(dataDir));
    ASSERT_TRUE(QDir().mkpath(dataDir));
    pause();
    EXPECT_EQ(readFile(data(u"notes.txt"_s)), QByteArray("first second third\r\n"));
    EXPECT_EQ(readFile(data(u"servlist.txt"_s)), QByteArray("10.0.0.5:23073|Clan\r\n"));
    EXPECT_FALSE(notice->isVisible()) << notice->text().toStdString();
    ASSERT_TRUE(QDir(dataDir).removeRecursively());
    writeFile(dataDir, "not a folder");
    QTest::keyClicks(notes, u"!"_s);
    pause();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(u'|').toStdString();
}

// SIGTERM or SIGHUP: a failing save is said on stderr, and closing the window afterwards opens no box
// that would keep the program from ending.
TEST_F(Sidebar, AnEndedSessionNeverOpensABox)
{
    auto w = load();
    w->show();
    QDir(m_dir.filePath(u"data"_s)).removeRecursively();
    child<QPlainTextEdit>(w.get(), "notlar")->setPlainText(u"x"_s);
    w->endSessionQuietly();
    w->close();
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(u'|').toStdString();
    EXPECT_TRUE(w->unloadStep());
}

TEST_F(Sidebar, AUtf16GameIniIsToldAtStartWithWhatToDo)
{
    writeFile(game(u"Varnok.ini"_s), QByteArray("\xFF\xFE[\0P\0L\0A\0Y\0E\0R\0]\0\r\0\n\0", 20));
    auto w = load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_messages.isEmpty(); }, 5000));
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(u"UTF-16"_s)) << m_messages[0].toStdString();
    EXPECT_TRUE(m_messages[0].contains(QDir::toNativeSeparators(game(u"Varnok.ini"_s))));
    EXPECT_TRUE(m_messages[0].contains(u"Save the file as ANSI text"_s));

    // An ordinary INI, or none, says nothing.
    m_messages.clear();
    writeFile(game(u"Varnok.ini"_s), "[PLAYER]\r\nName=Zed\r\n");
    auto plain = load();
    QTest::qWait(100);
    EXPECT_TRUE(m_messages.isEmpty());
}

// Delete takes effect at once; for a few seconds the sidebar offers to put the entry back where it was.
TEST_F(Sidebar, ADeletedFavouriteOrFeedComesBackWithUndo)
{
    writeFile(data(u"servlist.txt"_s), "1.1.1.1:1|Alpha\r\n2.2.2.2:2|Clan Night\r\n3.3.3.3:3|Gamma\r\n");
    writeFile(data(u"rsslist.txt"_s), "http://127.0.0.1:9/a|News\r\n");
    auto w = load();
    w->show();
    auto *bar = child<QWidget>(w.get(), "deleteUndo");
    auto *undo = child<QAbstractButton>(w.get(), "deleteUndoButton");
    EXPECT_FALSE(bar->isVisible());

    w->serverPanel()->list()->setListIndex(1);
    child<QAbstractButton>(w.get(), "sil")->click();
    EXPECT_EQ(state(w).servers().names(), (QStringList{u"Alpha"_s, u"Gamma"_s}));
    EXPECT_EQ(readFile(data(u"servlist.txt"_s)), QByteArray("1.1.1.1:1|Alpha\r\n3.3.3.3:3|Gamma\r\n"));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(child<QLabel>(w.get(), "deleteUndoText")->text(), u"Deleted \"Clan Night\""_s);
    undo->click();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(state(w).servers().names(), (QStringList{u"Alpha"_s, u"Clan Night"_s, u"Gamma"_s}));
    EXPECT_EQ(state(w).servers().value(1), u"2.2.2.2:2"_s);
    ASSERT_EQ(w->serverPanel()->list()->ListCount(), 3);
    EXPECT_EQ(w->serverPanel()->list()->List(1), u"Clan Night"_s);
    EXPECT_EQ(readFile(data(u"servlist.txt"_s)),
              QByteArray("1.1.1.1:1|Alpha\r\n2.2.2.2:2|Clan Night\r\n3.3.3.3:3|Gamma\r\n"));

    // A feed, undone with Ctrl+Z; nothing is left to undo after that.
    w->activateWindow(); // a window's shortcuts work while it is the active one
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->newsPanel()->feedList()->setListIndex(0);
    child<QAbstractButton>(w.get(), "delRss")->click();
    EXPECT_EQ(state(w).feeds().count(), 0);
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state(w).feeds().names(), QStringList{u"News"_s});
    EXPECT_EQ(state(w).feeds().values(), QStringList{u"http://127.0.0.1:9/a"_s});
    EXPECT_EQ(readFile(data(u"rsslist.txt"_s)), QByteArray("http://127.0.0.1:9/a|News\r\n"));
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state(w).feeds().count(), 1);

    // The offer ends after a few seconds.
    w->serverPanel()->list()->setListIndex(0);
    child<QAbstractButton>(w.get(), "sil")->click();
    ASSERT_TRUE(bar->isVisible());
    auto *expiry = bar->findChild<QTimer *>();
    ASSERT_NE(expiry, nullptr);
    EXPECT_GE(expiry->interval(), 5000);
    expiry->setInterval(0); // restarts it, to run out at once
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->isVisible(); }, 10000));
    undo->click();
    EXPECT_EQ(state(w).servers().names(), (QStringList{u"Clan Night"_s, u"Gamma"_s}));
}

TEST_F(Sidebar, PointerOnItOrTypingKeepsItDocked)
{
    auto w = load(u"1"_s);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QTimer *idleTimer = child<QTimer>(w.get(), "Timer3");
    ASSERT_TRUE(idleTimer->isActive());
    IdleMachine &idle = state(w).idle();

    // The pointer resting on the sidebar: the idle ticks never count up.
    QCursor::setPos(w->mapToGlobal(QPoint(w->width() / 2, w->height() - 5)));
    for (int i = 0; i < 8; ++i)
        QMetaObject::invokeMethod(idleTimer, "timeout");
    EXPECT_EQ(idle.idleCounter(), 0);
    EXPECT_FALSE(idle.slidingAway());

    // Outside, typing in Nick (a field no watch listed) counts too.
    QCursor::setPos(w->geometry().left() - 50, 5);
    for (int i = 0; i < 4; ++i)
        QMetaObject::invokeMethod(idleTimer, "timeout");
    EXPECT_EQ(idle.idleCounter(), 4);
    QTest::keyClick(child<QLineEdit>(w.get(), "nick"), Qt::Key_A);
    EXPECT_EQ(idle.idleCounter(), 0);
    for (int i = 0; i < 6; ++i)
        QMetaObject::invokeMethod(idleTimer, "timeout");
    EXPECT_TRUE(idle.slidingAway()) << "six idle seconds with the pointer away";
}

TEST_F(Sidebar, RefreshCaptionCountsAndControlsHaveDistinctNames)
{
    auto w = load();
    // The sentence around the minutes box: the words before it, the box, the words after it.
    auto *caption = child<QLabel>(w.get(), "Label9");
    auto *unit = child<QLabel>(w.get(), "refreshUnit");
    EXPECT_EQ(caption->text(), u"Refresh every"_s);
    const struct
    {
        QString minutes;
        QString unit;
    } counts[] = {
        {u"1"_s, u"minute."_s}, {u"15"_s, u"minutes."_s}, {u"0"_s, u"minutes."_s}, {u""_s, u"minutes."_s}};
    for (const auto &c : counts) {
        child<QLineEdit>(w.get(), "refreshtime")->setText(c.minutes);
        EXPECT_EQ(unit->text(), c.unit) << c.minutes.toStdString();
        EXPECT_EQ(unit->accessibleName(), c.unit);
    }

    const struct
    {
        const char *name;
        QString accessible;
    } names[] = {{"ekle", u"Add server"_s},    {"sil", u"Delete server"_s}, {"addRss", u"Add feed"_s},
                 {"delRss", u"Delete feed"_s}, {"kapat", u"Menu"_s},        {"rssAcKapa", u"Fold news"_s},
                 {"List1", u"Servers"_s},      {"cboAddress", u"Feeds"_s},  {"lstHeadlines", u"Headlines"_s}};
    for (const auto &n : names)
        EXPECT_EQ(child<QWidget>(w.get(), n.name)->accessibleName(), n.accessible) << n.name;
    EXPECT_EQ(child<XPButton>(w.get(), "ekle")->Caption(), u"Add"_s);
    // The clock says the time it shows.
    EXPECT_EQ(child<QLabel>(w.get(), "saat")->accessibleName(), child<QLabel>(w.get(), "saat")->text());
    EXPECT_NE(child<QLabel>(w.get(), "saat")->text(), u"00:00"_s);
}

TEST_F(Sidebar, TabGoesDownTheSidebarThroughEveryControl)
{
    auto w = load();
    const QStringList expected = {u"kapat"_s,        u"List1"_s,       u"ekle"_s,        u"sil"_s,
                                  u"ip"_s,           u"port"_s,        u"pass"_s,        u"spec"_s,
                                  u"rememberPass"_s, u"queryserv"_s,   u"joinserver"_s,  u"runvarnok"_s,
                                  u"nick"_s,         u"modadi"_s,      u"sesler"_s,      u"tamekran"_s,
                                  u"otoss"_s,        u"otodemo"_s,     u"filelogging"_s, u"XPButton1"_s,
                                  u"taedit"_s,       u"demopla"_s,     u"skinedit"_s,    u"setupvarnok"_s,
                                  u"rssAcKapa"_s,    u"cboAddress"_s,  u"addRss"_s,      u"delRss"_s,
                                  u"lstHeadlines"_s, u"refreshtime"_s, u"notlar"_s};
    QStringList order;
    QWidget *at = child<QWidget>(w.get(), "kapat");
    for (int i = 0; i < expected.size() && at; ++i) {
        order << at->objectName();
        at = at->nextInFocusChain();
        while (at && at != w.get() && at->focusPolicy() == Qt::NoFocus)
            at = at->nextInFocusChain();
    }
    EXPECT_EQ(order, expected);
}

// What a screen reader lists on the menu panel is what the player sees there: no hidden widget.
TEST_F(Sidebar, TheMenuListsOnlyWhatThePlayerSees)
{
    auto w = load();
    Menu *menu = w->menu();
    menu->toggle();
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(panel, nullptr);
    QStringList children;
    for (int i = 0; i < panel->childCount(); ++i) {
        const auto *widget = qobject_cast<const QWidget *>(panel->child(i)->object());
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
        children << widget->objectName();
    }
    EXPECT_TRUE(children.contains(u"cikis"_s)) << children.join(u' ').toStdString();
}

// The text fields are built under a loan of the sidebar's font to the application (so Qt's first
// layout of their empty text loads no other font): the loan ends with the build, and each field ends
// up in its window's font.
TEST_F(Sidebar, TextFieldsKeepTheirWindowsFontAndTheApplicationKeepsItsOwn)
{
    const QFont applicationFont = QApplication::font();
    auto w = load();
    EXPECT_EQ(QApplication::font(), applicationFont) << "message boxes and other windows keep theirs";
    EXPECT_NE(w->font().family(), applicationFont.family()) << "the check needs the two fonts to differ";
    for (const char *name : {"ip", "port", "pass", "nick", "modadi", "refreshtime"})
        EXPECT_EQ(child<QLineEdit>(w.get(), name)->font(), w->font()) << name;
    EXPECT_EQ(child<QPlainTextEdit>(w.get(), "notlar")->font(), w->font());
}

// Nothing a status sweep learns can show before the first frame: the first request goes out once the
// sidebar has been painted.
TEST_F(Sidebar, TheFirstStatusSweepWaitsForTheFirstFrame)
{
    testsupport::LoopbackAseServer server;
    writeFile(data(u"servlist.txt"_s), "127.0.0.1:" + server.gamePort().toLatin1() + "|Server\r\n");
    auto w = load();
    EXPECT_FALSE(QTest::qWaitFor([&] { return server.requests > 0; }, 300)) << "asked before any frame";
    w->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.requests == 1; }));

    // Never painted (covered at start), it asks all the same, a little later.
    testsupport::LoopbackAseServer unseen;
    writeFile(data(u"servlist.txt"_s), "127.0.0.1:" + unseen.gamePort().toLatin1() + "|Server\r\n");
    auto covered = load();
    EXPECT_TRUE(QTest::qWaitFor([&] { return unseen.requests == 1; },
                                SidebarWindow::kStatusMarksLatestStartMs + 2000));
}

TEST_F(Sidebar, ATallScreenGoesToTheHeadlinesAndNotes)
{
    auto w = load();
    const int designed = twips(0, 0, 0, SidebarWindow::kHeightTwips).height();
    w->show();
    w->setFixedSize(w->width(), designed + 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->height() == designed + 300; }, 2000));
    auto *headlines = child<QWidget>(w.get(), "lstHeadlines");
    EXPECT_EQ(headlines->height(), twips(0, 0, 0, 2010).height() + 300);
    EXPECT_EQ(child<QWidget>(w.get(), "notlar")->height(), twips(0, 0, 0, 2505).height() + 300);
    const auto top = [&w](const char *name) {
        return onSidebar(w.get(), child<QWidget>(w.get(), name)).top();
    };
    EXPECT_EQ(top("Label9"), twips(0, 10395, 0, 0).y() + 300);
    EXPECT_LE(onSidebar(w.get(), headlines).bottom(), top("Label9"));
    EXPECT_LE(onSidebar(w.get(), child<QWidget>(w.get(), "madeby")).bottom(), w->height());
    // What moved down is still there to click, not cut off below the part of the sidebar it belongs to.
    const auto reachable = [&w](const char *name) {
        QWidget *c = child<QWidget>(w.get(), name);
        return w->childAt(onSidebar(w.get(), c).center()) == c;
    };
    EXPECT_TRUE(reachable("madeby"));
    EXPECT_TRUE(reachable("refreshtime"));
    // Folded, the fold button sits at the new bottom.
    child<XPButton>(w.get(), "rssAcKapa")->click();
    EXPECT_EQ(top("rssAcKapa"), twips(0, 10335, 0, 0).y() + 300);
    EXPECT_TRUE(reachable("rssAcKapa"));
}

TEST_F(Sidebar, ScaledDownToFitAShortScreenEveryCaptionStillFits)
{
    // On a screen shorter than the layout the whole sidebar shrinks: the text with it, or captions run
    // out of their buttons and lists lose rows.
    std::map<QString, int> rowsAtFullSize;
    for (double scale : {1.0, 0.9375, 0.7}) {
        SCOPED_TRACE(scale);
        platform::setLayoutScale(scale);
        auto w = load();
        platform::setLayoutScale(1.0);
        for (const XPButton *b : w->findChildren<XPButton *>()) {
            if (b->Caption().isEmpty())
                continue;
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->Caption()), b->width() - 2)
                << b->objectName().toStdString();
        }
        // The minutes box stands between the words before and after it, on their row, overlapping
        // neither, and the sentence ends inside the sidebar.
        const auto *refresh = child<QLabel>(w.get(), "Label9");
        const auto *unit = child<QLabel>(w.get(), "refreshUnit");
        const QRect box = child<QWidget>(w.get(), "refreshtime")->geometry();
        EXPECT_LE(refresh->x() + QFontMetrics(refresh->font()).horizontalAdvance(refresh->text()),
                  box.left());
        EXPECT_GT(unit->x(), box.right());
        EXPECT_EQ(unit->y(), box.y());
        EXPECT_LE(unit->x() + QFontMetrics(unit->font()).horizontalAdvance(unit->text()),
                  unit->parentWidget()->width());
        for (const auto *list : w->findChildren<morphlistbox::MorphListBox *>()) {
            const int rows = morphlistbox::ListProbe(*list).visibleRows();
            if (scale == 1.0)
                rowsAtFullSize[list->objectName()] = rows;
            else
                EXPECT_GE(rows, rowsAtFullSize[list->objectName()]) << list->objectName().toStdString();
        }
        // Each check box keeps its whole box inside its height, outline and all (after the lists: a grab
        // polishes the window, which the lists must not see at another scale): the box's top and
        // bottom rows are drawn, not cut off, and stand out from the green behind them.
        for (QCheckBox *c : w->findChildren<QCheckBox *>()) {
            SCOPED_TRACE(c->objectName().toStdString());
            QStyleOptionButton option;
            option.initFrom(c);
            const QRect box = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, c);
            ASSERT_TRUE(c->rect().contains(box)) << box.y() << "+" << box.height() << " in " << c->height();
            const QImage shot = c->grab().toImage();
            const qreal ratio = shot.devicePixelRatio();
            const QColor green = shot.pixelColor(int((c->width() - 2) * ratio), int(c->height() / 2 * ratio));
            for (const int y : {box.top(), box.bottom()})
                EXPECT_NE(shot.pixelColor(int(box.center().x() * ratio), int(y * ratio)), green) << y;
        }
    }
}

TEST_F(Sidebar, SaveSettingsSaysItSavedOrWhichFileFailed)
{
    auto w = load();
    child<XPButton>(w.get(), "XPButton1")->click();
    EXPECT_EQ(child<QLabel>(w.get(), "savedNotice")->text(), u"Saved."_s);
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return child<QLabel>(w.get(), "savedNotice")->text().isEmpty(); }, 6000));

    QDir(m_dir.filePath(u"game"_s)).removeRecursively();
    child<XPButton>(w.get(), "XPButton1")->click();
    EXPECT_TRUE(child<QLabel>(w.get(), "savedNotice")->text().isEmpty());
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(u"Varnok.ini"_s)) << m_messages[0].toStdString();
}

TEST_F(Sidebar, MenuButtonAndExit)
{
    auto w = load();
    w->show();
    auto *kapat = child<XPButton>(w.get(), "kapat");
    kapat->click();
    EXPECT_TRUE(w->menu()->isVisible());
    EXPECT_EQ(state(w).menuOpen(), u"1"_s);
    kapat->click();
    EXPECT_FALSE(w->menu()->isVisible());
    EXPECT_EQ(state(w).menuOpen(), u"0"_s);

    child<QPlainTextEdit>(w.get(), "notlar")->setPlainText(u"keep me"_s);
    emit w->menu()->exitRequested();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(readFile(data(u"notes.txt"_s)), QByteArray("keep me\r\n"));
}

TEST_F(Sidebar, UnloadThatCannotWriteTellsThePlayer)
{
    auto w = load();
    QDir(m_dir.filePath(u"data"_s)).removeRecursively();
    child<QPlainTextEdit>(w.get(), "notlar")->setPlainText(u"x"_s);
    EXPECT_FALSE(w->unloadStep());
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(u"notes.txt"_s));
}

TEST_F(Sidebar, IdleResetsComeFromTheListedControlsAndTheBackground)
{
    auto w = load();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    IdleMachine &idle = state(w).idle();

    const auto countAfterMoveOver = [&](const char *name) {
        idle.idleTick();
        idle.idleTick();
        QWidget *c = child<QWidget>(w.get(), name);
        QTest::mouseMove(c, QPoint(2, 2));
        QCoreApplication::processEvents();
        return idle.idleCounter();
    };
    EXPECT_EQ(countAfterMoveOver("Label2"), 0);
    EXPECT_EQ(countAfterMoveOver("joinserver"), 0);
    EXPECT_EQ(countAfterMoveOver("ip"), 0);
    idle.resetIdle();
    // Label3 counts only a press, Label8 nothing.
    EXPECT_EQ(countAfterMoveOver("Label3"), 2);
    idle.resetIdle();
    EXPECT_EQ(countAfterMoveOver("Label8"), 2);
    idle.resetIdle();

    idle.idleTick();
    QTest::keyClick(child<QWidget>(w.get(), "modadi"), Qt::Key_A);
    EXPECT_EQ(idle.idleCounter(), 0);
    idle.idleTick();
    child<QPlainTextEdit>(w.get(), "notlar")->setPlainText(u"x"_s);
    EXPECT_EQ(idle.idleCounter(), 0);
}

TEST_F(Sidebar, SlidesAwayAndComesBackOnTheBackground)
{
    auto w = load();
    state(w).setHidingEnabled(true);
    ASSERT_TRUE(child<QTimer>(w.get(), "Timer3")->isActive());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const int docked = w->x();
    IdleMachine &idle = state(w).idle();
    for (int i = 0; i < 6; ++i)
        idle.idleTick();
    ASSERT_TRUE(idle.slidingAway());
    // A move over the background while sliding away resets the counter and lets the window's own
    // Timer4 carry the slide to its end.
    QTest::mouseMove(w.get(), QPoint(w->width() - 3, w->height() - 3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return idle.sidebarShown() == 0; }, 5000));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(screen.right() + 1 - w->x(), platform::twipsToPixelsX(230));
    EXPECT_FALSE(child<QTimer>(w.get(), "Timer4")->isActive());
    // Out of sight nothing counts: the idle and clock timers rest.
    EXPECT_FALSE(child<QTimer>(w.get(), "Timer3")->isActive());
    EXPECT_FALSE(child<QTimer>(w.get(), "zaman")->isActive());
    auto *clock = child<QLabel>(w.get(), "saat");
    clock->setText(u"stale"_s);

    // Pushed to the edge the pointer lands on whatever the strip shows there: a control brings the
    // sidebar back as well as the background.
    const QString before = mainwindow::clockText(QTime::currentTime());
    QTest::mouseMove(child<QWidget>(w.get(), "lstHeadlines"), QPoint(3, 30));
    const QString after = mainwindow::clockText(QTime::currentTime());
    EXPECT_TRUE(idle.slidingBack());
    // The clock is right the moment the sidebar starts coming back, and runs on.
    EXPECT_TRUE(clock->text() == before || clock->text() == after) << clock->text().toStdString();
    EXPECT_TRUE(child<QTimer>(w.get(), "zaman")->isActive());
    EXPECT_TRUE(child<QTimer>(w.get(), "Timer3")->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return idle.sidebarShown() == 1 && !idle.slidingBack(); }, 5000));
    EXPECT_EQ(w->x(), docked);
}

TEST(Notes, FileRulesAndClock)
{
    const struct
    {
        QByteArray file;
        QString text;
    } loads[] = {
        {"Hello, world\r\n", u"Hello, world"_s},
        {"\r\n\r\nfirst\r\n", u"first"_s},
        {"a\r\n\r\nb\r\n", u"a\n\nb"_s},
        {"a\r\n\r\n", u"a\n"_s},
        {"a\nb\rc", u"a\nb\nc"_s},
        {"", QString()},
        {"caf\xe9\r\n", u"café"_s},
        {"\n\n", QString()},
        {"\r\r\ra\r", u"a"_s},
        {"a\r\n\r\n\r\n", u"a\n\n"_s},
    };
    for (const auto &c : loads)
        EXPECT_EQ(mainwindow::notesFromFile(c.file), c.text) << c.file.toStdString();

    EXPECT_EQ(mainwindow::notesFileBytes(u"a\nb"_s), QByteArray("a\r\nb\r\n"));
    EXPECT_EQ(mainwindow::notesFileBytes(QString()), QByteArray("\r\n"));
    EXPECT_EQ(mainwindow::notesFileBytes(u"café"_s), QByteArray("caf\xe9\r\n"));
    // Text the code page cannot hold is kept, not turned into '?'.
    const QString wide = u"\u4f60\u597d"_s;
    EXPECT_EQ(mainwindow::notesFromFile(mainwindow::notesFileBytes(wide)), wide);

    const struct
    {
        QString text;
        bool long_;
    } runs[] = {{QString(10, u'x'), false},
                {QString(2000, u'x'), false},
                {QString(2001, u'x'), true},
                {QString(1500, u'x') + u' ' + QString(1500, u'x'), false},
                {QString(1500, u'x') + u'\u2029' + QString(1500, u'x'), false},
                {u"a b\n"_s + QString(3000, u'x'), true}};
    for (const auto &c : runs)
        EXPECT_EQ(mainwindow::hasLongUnbrokenRun(c.text), c.long_) << c.text.size();

    EXPECT_EQ(mainwindow::clockText(QTime(9, 5)), u"9:05"_s);
    EXPECT_EQ(mainwindow::clockText(QTime(15, 0)), u"15:00"_s);
    EXPECT_EQ(mainwindow::clockText(QTime(14, 30)), u"14:30"_s);
    EXPECT_EQ(mainwindow::clockText(QTime(0, 0)), u"0:00"_s);
    // Any other locale: its own short format, 24 or 12 hours, the minute in two digits.
    const struct
    {
        QLocale locale;
        QTime time;
        QString shown;
    } clocks[] = {
        {QLocale(QLocale::German, QLocale::Germany), QTime(9, 5), u"09:05"_s},
        {QLocale(QLocale::Turkish, QLocale::Turkey), QTime(21, 5), u"21:05"_s},
    };
    for (const auto &c : clocks)
        EXPECT_EQ(mainwindow::clockText(c.time, c.locale), c.shown) << c.locale.name().toStdString();
    const QString evening =
        mainwindow::clockText(QTime(21, 5), QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(evening.startsWith(u"9:05"_s) && evening.endsWith(u"PM"_s)) << evening.toStdString();
    // The update waits for the turn of the minute, never longer.
    EXPECT_EQ(mainwindow::msecsToNextMinute(QTime(15, 0, 59, 900)), 100);
    EXPECT_EQ(mainwindow::msecsToNextMinute(QTime(15, 0, 0, 0)), 60000);
    EXPECT_EQ(mainwindow::msecsToNextMinute(QTime(15, 0, 30, 0)), 30000);
    EXPECT_EQ(mainwindow::dateText(QDate(2026, 3, 4), QLocale(QLocale::German)), u"04.03.26"_s);
}

} // namespace
