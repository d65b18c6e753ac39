#include "tools/TauntEditor.h"
#include "core/KestrunState.h"
#include "platform/AtomicFile.h"
#include "platform/Screen.h"
#include "tools/DemoPlayer.h"
#include "widgets/XPButton.h"

#include "StandinGame.h"
#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;
using tools::DemoPlayer;

namespace {

class TauntEditor : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(game.ok()) << game.error().toStdString(); }

    // A fresh editor on the current game location; closed (and so deleted) with the fixture.
    tools::TauntEditor *openEditor(platform::FileSaver save = nullptr)
    {
        // Without a saver the editor gets an empty function and still has to write the file
        // itself, as the tests that save this way expect.
        auto *w = new tools::TauntEditor(game.state().game(), game.kit(), nullptr, std::move(save));
        m_windows.append(w);
        return w;
    }
    void TearDown() override
    {
        // Null entries are windows that have already deleted themselves. The rest are deleted
        // here, before the game member and its state go.
        for (const QPointer<tools::TauntEditor> &w : m_windows)
            delete w.data();
    }

    // The label is named "saved" but also carries warnings about the file and failed saves.
    static QString notice(tools::TauntEditor *w) { return w->findChild<QLabel *>(u"saved"_s)->text(); }
    // Clicks the real button, so nothing happens while it is disabled.
    static void save(tools::TauntEditor *w)
    {
        QTest::mouseClick(w->findChild<XPButton *>(u"kaydet"_s), Qt::LeftButton);
    }

    StandinGame game;
    QList<QPointer<tools::TauntEditor>> m_windows;
};

// Numbers the lines from 1 and ends each with CR LF, the last included: a count of 2 gives "Taunt
// 1\r\nTaunt 2\r\n". Fields count from 0, so "Taunt 9" belongs to field 8.
QByteArray crlfLines(int count, const char *prefix = "Taunt ")
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += QByteArray(prefix + QByteArray::number(i) + "\r\n");
    return bytes;
}

} // namespace

TEST_F(TauntEditor, ShowsEachLineBesideItsKey)
{
    tools::TauntEditor *w = openEditor();
    EXPECT_EQ(w->filePath(), game.path(u"taunts.txt"_s));
    EXPECT_EQ(w->tauntField(0)->text(), u"Hello!"_s);
    EXPECT_EQ(w->tauntField(2)->text(), u"Caf\u00e9 break, back in five"_s);
    EXPECT_EQ(w->tauntField(4)->text(), u"That cost me 5 \u20ac"_s);
    EXPECT_EQ(w->tauntField(10)->text(), u"Taunt 11"_s);
    EXPECT_EQ(w->tauntField(35)->text(), u"Taunt 36"_s);
    // A complete file gives no warning, so the notice starts empty.
    EXPECT_EQ(notice(w), QString());

    // The field of line 11 sits beside "Alt + A =", the one of line 36 beside "Alt + Z =".
    for (int i : {10, 35}) {
        auto *label = w->findChild<QLabel *>(u"TauntLabel_"_s + QString::number(i));
        ASSERT_NE(label, nullptr);
        // The buddy link ties the label to its field; the geometry checks then make sure that they
        // also stand side by side.
        EXPECT_EQ(label->buddy(), w->tauntField(i));
        EXPECT_EQ(label->geometry().top(), w->tauntField(i)->geometry().top());
        EXPECT_LT(label->geometry().right(), w->tauntField(i)->geometry().left());
    }
    EXPECT_EQ(w->findChild<QLabel *>(u"TauntLabel_10"_s)->text(), u"Alt + A ="_s);
    EXPECT_EQ(w->findChild<QLabel *>(u"TauntLabel_35"_s)->text(), u"Alt + Z ="_s);

    // Two columns of 18 (Alt+0..H, Alt+I..Z), 270 twips apart.
    EXPECT_EQ(w->tauntField(18)->y(), w->tauntField(0)->y());
    // Field 17 is the last of the first column and field 18 the first of the second, so the step
    // to the right comes between them.
    EXPECT_GT(w->tauntField(18)->x(), w->tauntField(17)->x());
    EXPECT_EQ(w->tauntField(17)->x(), w->tauntField(0)->x());
    // The distance is given in twips and converted for the screen, so the test does not fix a
    // number of pixels.
    EXPECT_EQ(w->tauntField(1)->y() - w->tauntField(0)->y(), platform::twipsToPixelsY(270));
}

TEST_F(TauntEditor, SavingAfterEditingAltZKeepsEveryOtherByte)
{
    const QByteArray before = readFile(game.path(u"taunts.txt"_s));
    // Makes sure the file has a byte outside ASCII. Read or written as UTF-8, this line would
    // change and the comparison below would fail.
    ASSERT_TRUE(before.contains("Caf\xE9"));

    tools::TauntEditor *w = openEditor();
    w->tauntField(35)->setText(u"gg wp"_s);
    save(w);

    QByteArray expected = before;
    // The expected file is the old one with a single line exchanged, so a changed byte in the
    // other 35 lines fails the test too.
    expected.replace("Taunt 36\r\n", "gg wp\r\n");
    EXPECT_EQ(readFile(game.path(u"taunts.txt"_s)), expected);
    EXPECT_EQ(notice(w), u"Saved."_s);

    // The notice clears by itself.
    auto *timer = w->findChild<QTimer *>(u"Timer1"_s);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), tools::TauntEditor::kNoticeMs);
    // Shortens the wait only; the notice is still cleared by the timer's own timeout.
    timer->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice(w).isEmpty(); }, 2000));
}

TEST_F(TauntEditor, CrOnlyFileReadsAndComesBackWithCrLf)
{
    // The text "Taunt 7" occurs once, because the numbers stop at 36. Byte C4 is the capital A
    // with two dots that the field shows below.
    writeFile(game.path(u"taunts.txt"_s),
              QByteArray(crlfLines(36)).replace("\r\n", "\r").replace("Taunt 7", "\xC4rger"));
    tools::TauntEditor *w = openEditor();
    EXPECT_EQ(w->tauntField(6)->text(), u"\u00c4rger"_s);
    EXPECT_EQ(w->tauntField(35)->text(), u"Taunt 36"_s);
    EXPECT_EQ(notice(w), QString());

    w->tauntField(0)->setText(QString()); // an emptied field is an empty line
    save(w);
    QByteArray expected = QByteArray(crlfLines(36)).replace("Taunt 7", "\xC4rger");
    expected.replace("Taunt 1\r\n", "\r\n");
    EXPECT_EQ(readFile(game.path(u"taunts.txt"_s)), expected);
}

TEST_F(TauntEditor, LineWithAStrayLineFeedGoesBackAsItWasUnlessEdited)
{
    // A lone LF does not end a line; the field cannot show it faithfully, but an untouched line
    // must still reach the file byte for byte.
    const QByteArray file = QByteArray(crlfLines(36)).replace("Taunt 9\r\n", "half\nhalf\r\n");
    writeFile(game.path(u"taunts.txt"_s), file);
    tools::TauntEditor *w = openEditor();
    // If the LF ended a line, the second "half" would land here and push the later lines down by
    // one field.
    EXPECT_EQ(w->tauntField(9)->text(), u"Taunt 10"_s);
    w->tauntField(20)->setText(u"edited"_s);
    save(w);
    EXPECT_EQ(readFile(game.path(u"taunts.txt"_s)), QByteArray(file).replace("Taunt 21\r\n", "edited\r\n"));
}

TEST_F(TauntEditor, MissingOrShortFileShowsWhatThereIsAndSaysSo)
{
    // The last line has no line end and still counts, which makes three lines.
    writeFile(game.path(u"taunts.txt"_s), "one\r\ntwo\r\nthree");
    tools::TauntEditor *shortFile = openEditor();
    EXPECT_EQ(shortFile->tauntField(2)->text(), u"three"_s);
    EXPECT_EQ(shortFile->tauntField(3)->text(), QString());
    EXPECT_EQ(notice(shortFile), u"taunts.txt has 3 of 36 lines; the other fields start empty."_s);
    save(shortFile);
    // A save writes the full 36 lines: the three from the file, the third now with its line end,
    // and 33 empty ones.
    EXPECT_EQ(readFile(game.path(u"taunts.txt"_s)),
              QByteArray("one\r\ntwo\r\nthree\r\n" + QByteArray("\r\n").repeated(33)));

    QFile::remove(game.path(u"taunts.txt"_s));
    tools::TauntEditor *missing = openEditor();
    EXPECT_EQ(missing->tauntField(0)->text(), QString());
    EXPECT_TRUE(notice(missing).contains(u"not found"_s)) << notice(missing).toStdString();
    missing->tauntField(10)->setText(u"Alt A text"_s);
    save(missing);
    const QByteArray created = readFile(game.path(u"taunts.txt"_s));
    EXPECT_EQ(created.count("\r\n"), 36);
    EXPECT_TRUE(created.startsWith(QByteArray(QByteArray("\r\n").repeated(10) + "Alt A text\r\n")));
}

TEST_F(TauntEditor, FailedWriteLeavesTheOldFileWholeAndSaysSo)
{
    const QByteArray before = readFile(game.path(u"taunts.txt"_s));
    // The first save stops part-way, as a full disk would; the next goes through.
    int saves = 0;
    // The counter is raised before it is compared, so the first call passes 20 and later ones pass
    // -1, which lets the write through. The write is the program's own atomic one, so the test
    // covers what it leaves on disk.
    tools::TauntEditor *w =
        openEditor([&saves](const QString &path, const QByteArray &bytes, QString *error) {
            return platform::writeFileAtomically(path, bytes, error,
                                                 platform::WriteFault{++saves == 1 ? 20 : -1});
        });
    w->tauntField(3)->setText(u"changed"_s);

    save(w);
    EXPECT_EQ(readFile(game.path(u"taunts.txt"_s)), before);
    EXPECT_TRUE(notice(w).startsWith(u"Not saved: "_s)) << notice(w).toStdString();
    EXPECT_FALSE(w->findChild<QTimer *>(u"Timer1"_s)->isActive()); // the failure stays in view
    EXPECT_EQ(w->tauntField(3)->text(), u"changed"_s);             // nothing typed is lost

    save(w); // and the next attempt goes through
    EXPECT_EQ(notice(w), u"Saved."_s);
    // The line ends on both sides show that the text went in as a whole line of its own.
    EXPECT_TRUE(readFile(game.path(u"taunts.txt"_s)).contains("\r\nchanged\r\n"));
}

TEST_F(TauntEditor, TouchesNoFileButTauntsTxtBesideTheGame)
{
    const QByteArray config = readFile(game.path(u"Config.exe"_s));
    // This file exists in the game folder but is not the game program, so the editor has to refuse
    // it by name and end up with no file path.
    game.state().setGameLocation(game.path(u"Config.exe"_s));
    tools::TauntEditor *w = openEditor();
    EXPECT_EQ(w->filePath(), QString());
    EXPECT_EQ(w->tauntField(0)->text(), QString());
    EXPECT_FALSE(w->findChild<XPButton *>(u"kaydet"_s)->isEnabled());
    EXPECT_TRUE(notice(w).contains(u"Varnok.exe"_s));
    w->tauntField(0)->setText(u"x"_s);
    // Called directly because the disabled button ignores clicks; the slot itself must not write
    // without a file path.
    w->saveClicked();
    EXPECT_EQ(readFile(game.path(u"Config.exe"_s)), config);

    // Another letter case names the same program on Windows: its folder's taunts.txt is used.
    game.state().setGameLocation(game.path(u"VARNOK.EXE"_s));
    tools::TauntEditor *upper = openEditor();
    EXPECT_EQ(upper->filePath(), game.path(u"taunts.txt"_s));
    EXPECT_EQ(upper->tauntField(0)->text(), u"Hello!"_s);
}

TEST_F(TauntEditor, TypedCharactersOutsideTheCodePageAreShownAsStored)
{
    tools::TauntEditor *w = openEditor();
    // The first letter, U+011F, has no byte in the file's code page and is stored as a question
    // mark; the plain "g" after it is kept.
    w->tauntField(1)->setText(u"\u011fg"_s);
    save(w);
    EXPECT_TRUE(readFile(game.path(u"taunts.txt"_s)).contains("\r\n?g\r\n"));
    // The field takes over the stored text, so the player sees the loss at once and not at the
    // next opening.
    EXPECT_EQ(w->tauntField(1)->text(), u"?g"_s);
    // The space after the full stop matters: more text follows here, unlike the plain "Saved." of
    // a save without loss.
    EXPECT_TRUE(notice(w).startsWith(u"Saved. "_s));
}

TEST_F(TauntEditor, ActivityResetsTheIdleCounter)
{
    tools::TauntEditor *w = openEditor();
    w->show();
    IdleMachine &idle = game.state().idle();
    // Resets before ticking, so the counter equals the number of ticks whatever happened earlier
    // in the test.
    const auto idleFor = [&](int ticks) {
        idle.resetIdle();
        for (int i = 0; i < ticks; ++i)
            idle.idleTick();
    };

    idleFor(3);
    ASSERT_EQ(game.state().idleCounter(), 3);
    QTest::mouseMove(w->tauntField(20));
    EXPECT_EQ(game.state().idleCounter(), 0);

    idleFor(3);
    QTest::keyClick(w->tauntField(5), Qt::Key_A);
    EXPECT_EQ(game.state().idleCounter(), 0);
    // The key counts as activity and still reaches the field, where the "a" is added to "Good
    // game".
    EXPECT_EQ(w->tauntField(5)->text(), u"Good gamea"_s);

    for (const char *name : {"kaydet", "kapat", "Label1"}) {
        idleFor(3);
        auto *control = w->findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        QTest::mouseMove(control);
        EXPECT_EQ(game.state().idleCounter(), 0) << name;
    }
}

TEST_F(TauntEditor, DragsByTheBackgroundWithTheLeftButtonOnly)
{
    tools::TauntEditor *w = openEditor();
    w->move(100, 100);
    w->show();
    const QPoint background(w->width() / 2, w->height() - 5);
    // The point near the bottom edge must be bare window; a control there would make the drags
    // below test something else.
    ASSERT_EQ(w->childAt(background), nullptr);

    // Sends press, move and release straight to the window, with the pressed button and the
    // buttons held during the move given separately. That allows a left press followed by a move
    // with both buttons held. The pointer travels 30 right and 20 down.
    const auto drag = [&](QPoint from, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent press(QEvent::MouseButtonPress, from, w->mapToGlobal(from), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        const QPoint to = from + QPoint(30, 20);
        QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, w->mapToGlobal(to), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    };

    drag(background, Qt::LeftButton, Qt::LeftButton);
    // 100 + 30 and 100 + 20: the window follows the pointer by the same distance.
    EXPECT_EQ(w->pos(), QPoint(130, 120));
    drag(background, Qt::RightButton, Qt::RightButton);
    // Starts like a drag, but the right button is held as well during the move, so the window
    // stays where it was.
    drag(background, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(w->pos(), QPoint(130, 120));
    // A press on a label is no press on the background.
    const QPoint onLabel = w->findChild<QLabel *>(u"TauntLabel_3"_s)->geometry().center();
    // The events go to the window and not to the label, so the window itself has to find out what
    // lies under the pointer.
    drag(onLabel, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(w->pos(), QPoint(130, 120));
}

TEST_F(TauntEditor, OpenShowsTheOneEditorAndCloseDropsEdits)
{
    QPointer<tools::TauntEditor> first = game.openTool<tools::TauntEditor>();
    EXPECT_EQ(game.openTool<tools::TauntEditor>(), first.data());
    EXPECT_TRUE(first->isVisible());
    // Masked first, so other flags that the window has do not matter.
    EXPECT_EQ(first->windowFlags() & (Qt::Tool | Qt::FramelessWindowHint),
              Qt::Tool | Qt::FramelessWindowHint);

    const QByteArray before = readFile(game.path(u"taunts.txt"_s));
    first->tauntField(0)->setText(u"unsaved"_s);
    QTest::mouseClick(first->findChild<XPButton *>(u"kapat"_s), Qt::LeftButton);
    // The window is deleted only once the event loop runs, so the test waits for the pointer to
    // become null.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000));
    EXPECT_EQ(readFile(game.path(u"taunts.txt"_s)), before);

    tools::TauntEditor *second = game.openTool<tools::TauntEditor>();
    m_windows.append(second);
    // The new editor shows the line from the file, so the unsaved text did not live on in the kit
    // or the state.
    EXPECT_EQ(second->tauntField(0)->text(), u"Hello!"_s);
}

TEST_F(TauntEditor, ToolWindowsCloseWhenTheProgramStateGoes)
{
    QPointer<tools::TauntEditor> editor = game.openTool<tools::TauntEditor>();
    QPointer<DemoPlayer> player = game.openTool<DemoPlayer>();
    // Only the state goes here; the kit lives on in the fixture, and the windows are deleted while
    // the event loop runs.
    game.dropState();
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.isNull() && player.isNull(); }, 2000));
}

// Escape closes each tool window from wherever in it the key is pressed, as its X does; other keys in
// a field stay the field's.
TEST_F(TauntEditor, EscapeClosesEachToolWindow)
{
    // An empty control name sends the keys to the window itself, as when no control has the focus.
    const struct
    {
        const char *window;
        const char *control;
    } cases[] = {
        {"taeditor", "Taunt_0"}, {"taeditor", "kaydet"},  {"taeditor", ""},
        {"demoplayer", "List1"}, {"demoplayer", "Text1"}, {"demoplayer", "freecam"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control);
        QPointer<QWidget> window;
        if (QByteArrayView(c.window) == "taeditor")
            window = game.openTool<tools::TauntEditor>();
        else
            window = game.openTool<DemoPlayer>();
        ASSERT_TRUE(window);
        // Confirms that the table's window name matches the window opened, since any name but
        // "taeditor" leads to the demo player.
        ASSERT_EQ(window->objectName(), QLatin1String(c.window));
        QWidget *receiver =
            *c.control ? window->findChild<QWidget *>(QLatin1String(c.control)) : window.data();
        ASSERT_TRUE(receiver);
        // An ordinary key goes first to show that the window closes on Escape and not on just any
        // key press.
        QTest::keyClick(receiver, Qt::Key_A);
        ASSERT_TRUE(window && window->isVisible());
        QTest::keyClick(receiver, Qt::Key_Escape);
        // Waiting for the deletion also matters to the next case: while the old window is still
        // there, openTool would bring it forward instead of making a new one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 2000));
    }
}
