/*
 * Checks that an editor showing long lines as several short paragraphs still behaves as if each
 * line were one paragraph. The fixture ties a QPlainTextEdit to a LongLineBlocks; text goes in
 * through setText, pasting, key presses or setPlainText, and is read back with text(), which must
 * show no trace of the view-only breaks. Tests that edit first let the event loop run and then
 * compare the text and the paragraph sizes. They also follow undo, redo and the clipboard, since a
 * view-only break could leak into the text through these.
 */
#include "mainwindow/LongLineBlocks.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPiece = 10;

// Pieces of ten characters, so a break sits at every tenth character of a long line.
class LongLines : public ::testing::Test
{
protected:
    // Runs what is queued in the event loop, so work that an edit has put off is done before the
    // text is compared. Call it after each edit, undo or redo and before expectTidy().
    void settle() { QCoreApplication::processEvents(); }

    // Every paragraph short enough, and none empty beside a view-only break (it would show as an empty
    // line that is not in the text).
    void expectTidy()
    {
        for (QTextBlock b = m_edit.document()->begin(); b.isValid(); b = b.next()) {
            // length() counts the paragraph separator too, hence the minus one. A paragraph may
            // grow to 20 characters, twice a piece, before it has to be cut again.
            EXPECT_LE(b.length() - 1, 2 * kPiece) << b.text().toStdString();
            if (LongLineBlocks::continuesLine(b)) {
                // A length of 1 is the separator alone, an empty paragraph. Real empty lines are
                // allowed; only the two sides of a view-only break must hold text.
                EXPECT_GT(b.length(), 1) << "empty piece at " << b.position();
                EXPECT_GT(b.previous().length(), 1) << "empty piece before " << b.position();
            }
        }
    }

    QPlainTextEdit m_edit;
    // Declared after m_edit because it takes its address: members are built in this order and
    // destroyed in reverse, so the editor outlives this object.
    LongLineBlocks m_lines{&m_edit, kPiece};
};

TEST_F(LongLines, TextComesBackAsItWentIn)
{
    const QString pair = u"\U0001F600"_s; // a surrogate pair: never cut in half
    const struct
    {
        QString text;
        // Counts real lines and pieces together. "\n\nfirst\n", 25 times y and "\n\n" give five
        // short or empty lines plus pieces of 10, 10 and 5, so 8. Nine a, the pair and 20 b are 31
        // characters: the first cut falls back to 9 to spare the pair, leaving 9, 10, 10 and 2, so
        // 4.
        int blocks;
    } cases[] = {
        {QString(), 1},
        {u"short"_s, 1},
        {u"0123456789"_s, 1},
        {u"0123456789x"_s, 2},
        {QString(35, u'x'), 4},
        {u"\n\nfirst\n"_s + QString(25, u'y') + u"\n\n"_s, 8},
        {QString(9, u'a') + pair + QString(20, u'b'), 4},
        {QString(10, u'a') + QChar::LineSeparator + QString(20, u'b'), 4},
        {u"words and more words and still more words"_s, 5},
    };
    for (const auto &c : cases) {
        m_lines.setText(c.text);
        EXPECT_EQ(m_lines.text(), c.text);
        EXPECT_EQ(m_edit.document()->blockCount(), c.blocks) << c.text.toStdString();
        // Loading is not an edit: were it left on the undo stack, undoing would go past the loaded
        // text, and the undo loops of the next test would not stop at it.
        EXPECT_FALSE(m_edit.document()->isUndoAvailable());
        EXPECT_FALSE(m_edit.document()->isModified());
        for (QTextBlock b = m_edit.document()->begin(); b.isValid(); b = b.next()) {
            const QString piece = b.text();
            // A real empty line has no first or last character to look at.
            if (piece.isEmpty())
                continue;
            EXPECT_FALSE(piece.back().isHighSurrogate());
            if (LongLineBlocks::continuesLine(b)) {
                EXPECT_NE(piece.front(), QChar::LineSeparator);
            }
            // At the last paragraph b.next() is an invalid block, so continuesLine() has to accept
            // one.
            if (LongLineBlocks::continuesLine(b.next())) {
                EXPECT_NE(piece.back(), QChar::LineSeparator);
            }
        }
        expectTidy();
    }
    // Cut behind a blank where one is near.
    m_lines.setText(u"words and more words and still more words"_s);
    EXPECT_EQ(m_edit.document()->firstBlock().text(), u"words and "_s);
}

// Every edit at or beside a view-only break changes the text as the same edit would in one paragraph;
// undo takes it all back, redo brings it again.
TEST_F(LongLines, EditsAtAndBesideABreakKeepEveryCharacter)
{
    // Paragraphs: "aaaaaaaaaa" 0-9, break at 10, "bbbbbbbbbb" 11-20, break at 21, "cccccccccc" 22-31,
    // then a line of its own.
    const QString start = QString(10, u'a') + QString(10, u'b') + QString(10, u'c') + u"\nline"_s;
    // Returns the key press as a function to run later, once the text is loaded and the cursor
    // set. Shift+Enter, for which Qt's own handling inserts a line separator, is expected to give
    // the same "\n" as Enter.
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [=, this] { QTest::keyClick(&m_edit, k, m); };
    };
    // The inner lambda copies s, since the string passed in is a temporary that may be gone when
    // the edit runs.
    const auto type = [this](const QString &s) { return [=, this] { QTest::keyClicks(&m_edit, s); }; };
    const auto paste = [this](const QString &s) {
        return [=, this] {
            QApplication::clipboard()->setText(s);
            m_edit.paste();
        };
    };
    const QString a = QString(10, u'a');
    const QString b = QString(10, u'b');
    // Carries the line after the break as well, so that a + b + c is the whole starting text.
    const QString c = QString(10, u'c') + u"\nline"_s;
    const struct
    {
        const char *what;
        int anchor;
        // Positions 10 and 11 lie on either side of the first break but are the same place in the
        // text, so the same key expects the same result at both. Backspace at 11 must remove the
        // last a, not merely join two paragraphs.
        int position;
        std::function<void()> edit;
        QString expected;
    } cases[] = {
        {"type at a piece's end", 10, 10, type(u"X"_s), a + u"X"_s + b + c},
        {"type at a piece's start", 11, 11, type(u"X"_s), a + u"X"_s + b + c},
        {"Enter at a piece's end", 10, 10, key(Qt::Key_Return), a + u"\n"_s + b + c},
        {"Enter at a piece's start", 11, 11, key(Qt::Key_Return), a + u"\n"_s + b + c},
        {"Shift+Enter at a piece's start", 11, 11, key(Qt::Key_Return, Qt::ShiftModifier),
         a + u"\n"_s + b + c},
        {"Enter inside a piece", 13, 13, key(Qt::Key_Return), a + u"bb\n"_s + b.sliced(2) + c},
        {"Enter at a line's start", 0, 0, key(Qt::Key_Return), u"\n"_s + a + b + c},
        {"Backspace at a piece's start", 11, 11, key(Qt::Key_Backspace), a.sliced(1) + b + c},
        {"Backspace at a piece's end", 10, 10, key(Qt::Key_Backspace), a.sliced(1) + b + c},
        {"Delete at a piece's end", 10, 10, key(Qt::Key_Delete), a + b.sliced(1) + c},
        {"Delete at a piece's start", 11, 11, key(Qt::Key_Delete), a + b.sliced(1) + c},
        {"Backspace through a whole piece", 21, 21,
         [&] {
             // Ten presses from 21 remove every b and would leave the middle paragraph empty;
             // expectTidy() demands that it be gone.
             for (int i = 0; i < 10; ++i)
                 QTest::keyClick(&m_edit, Qt::Key_Backspace);
         },
         a + c},
        {"Delete through a whole piece", 10, 10,
         [&] {
             // The same piece emptied from the other side: the cursor stays at the end of the a's
             // while the b's ahead of it go.
             for (int i = 0; i < 10; ++i)
                 QTest::keyClick(&m_edit, Qt::Key_Delete);
         },
         a + c},
        {"a selection over a break typed over", 8, 13, type(u"X"_s),
         a.sliced(0, 8) + u"X"_s + b.sliced(2) + c},
        {"a selection over a break broken", 8, 13, key(Qt::Key_Return),
         a.sliced(0, 8) + u"\n"_s + b.sliced(2) + c},
        {"a selection of a whole piece deleted", 11, 21, key(Qt::Key_Delete), a + c},
        {"a selection into the next line deleted", 25, 35, key(Qt::Key_Delete), a + b + u"ccc"_s + u"ne"_s},
        {"paste of lines inside a piece", 13, 13, paste(u"p\nq"_s), a + u"bbp\nq"_s + b.sliced(2) + c},
        {"paste of lines at a break", 11, 11, paste(u"p\nq"_s), a + u"p\nq"_s + b + c},
        {"paste of a long line", 11, 11, paste(QString(45, u'z')), a + QString(45, u'z') + b + c},
        {"a selection over a break cut and pasted back", 8, 13,
         [&] {
             // From 8 to 13 is "aa", the break and "bb". If the clipboard held a newline for the
             // break, pasting would turn it into a real line end and the text would differ from
             // the start.
             QTest::keyClick(&m_edit, Qt::Key_X, Qt::ControlModifier);
             QTest::keyClick(&m_edit, Qt::Key_V, Qt::ControlModifier);
         },
         start},
        {"a selection over two breaks copied and pasted at the end", 8, 24,
         [&] {
             // From 8 to 24 spans both breaks: two a, ten b and two c, which must arrive at the
             // end as one unbroken run.
             QTest::keyClick(&m_edit, Qt::Key_C, Qt::ControlModifier);
             m_edit.moveCursor(QTextCursor::End);
             QTest::keyClick(&m_edit, Qt::Key_V, Qt::ControlModifier);
         },
         start + u"aabbbbbbbbbbcc"_s},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.what);
        m_lines.setText(start);
        ASSERT_EQ(m_edit.document()->blockCount(), 4);
        QTextCursor cursor(m_edit.document());
        cursor.setPosition(t.anchor);
        // With equal anchor and position this leaves a plain cursor; otherwise it selects, in
        // either case counting each break as one position.
        cursor.setPosition(t.position, QTextCursor::KeepAnchor);
        m_edit.setTextCursor(cursor);
        t.edit();
        settle();
        EXPECT_EQ(m_lines.text(), t.expected);
        expectTidy();

        // Bounded: a tidy that added a step of its own at each undo would never let the loop end.
        for (int i = 0; i < 20 && m_edit.document()->isUndoAvailable(); ++i) {
            m_edit.undo();
            settle();
        }
        EXPECT_FALSE(m_edit.document()->isUndoAvailable());
        EXPECT_EQ(m_lines.text(), start);
        // A new edit clears Qt's redo stack, so tidying that changed the document during undo
        // would also leave nothing here to bring the expected text back.
        for (int i = 0; i < 20 && m_edit.document()->isRedoAvailable(); ++i) {
            m_edit.redo();
            settle();
        }
        EXPECT_FALSE(m_edit.document()->isRedoAvailable());
        EXPECT_EQ(m_lines.text(), t.expected);
    }
}

// Copy from the editor's own menu takes the text without the view-only breaks too.
TEST_F(LongLines, TheMenusCopyLeavesOutTheBreaks)
{
    m_lines.setText(QString(10, u'a') + QString(10, u'b') + u"\nc"_s);
    m_edit.show();
    QTextCursor cursor(m_edit.document());
    cursor.setPosition(8);
    // characterCount() includes the final paragraph separator, so one less is the last valid
    // cursor position. Here that is 23, behind the c.
    cursor.setPosition(m_edit.document()->characterCount() - 1, QTextCursor::KeepAnchor);
    m_edit.setTextCursor(cursor);
    EXPECT_EQ(m_lines.selectedText(), u"aabbbbbbbbbb\nc"_s);
    // Emptied first, so that the text found at the end can only come from the menu's action.
    QApplication::clipboard()->clear();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                m_edit.viewport()->mapToGlobal(QPoint(5, 5)));
    // sendEvent() returns only after the event is handled, so the menu has to open without
    // blocking; a menu run with exec() would hold the test here.
    QCoreApplication::sendEvent(m_edit.viewport(), &menuEvent);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // Qt gives the copy action of its standard edit menu this object name, which, unlike the
    // label, does not change with the language.
    QAction *copy = menu->findChild<QAction *>(u"edit-copy"_s);
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), u"aabbbbbbbbbb\nc"_s);
}

// A paragraph that grows past twice a piece, typed or pasted, is cut again; one undo takes back the
// edit and the cut.
TEST_F(LongLines, AGrowingParagraphIsCutAgain)
{
    m_lines.setText(QString(20, u'a'));
    ASSERT_EQ(m_edit.document()->blockCount(), 2);
    m_edit.moveCursor(QTextCursor::End);
    // The last piece holds ten a, so it reaches 25 characters, over the limit of 20, and must be
    // cut.
    QTest::keyClicks(&m_edit, QString(15, u'b'));
    settle();
    EXPECT_EQ(m_lines.text(), QString(20, u'a') + QString(15, u'b'));
    EXPECT_GE(m_edit.document()->blockCount(), 3);
    expectTidy();
    // Typed without moving the cursor: it lands at the end only if the cut left the cursor behind
    // the last b.
    QTest::keyClicks(&m_edit, u"c"_s);
    settle();
    EXPECT_EQ(m_lines.text(), QString(20, u'a') + QString(15, u'b') + u"c"_s);

    // Text put in with setPlainText, bypassing the cut at loading, is cut after.
    m_edit.setPlainText(QString(100, u'x') + u"\nend"_s);
    settle();
    EXPECT_EQ(m_lines.text(), QString(100, u'x') + u"\nend"_s);
    // 100 characters at no more than 20 each need at least five paragraphs, and "end" is the
    // sixth. The exact number depends on where the cuts fall.
    EXPECT_GE(m_edit.document()->blockCount(), 6);
    expectTidy();
}

} // namespace
