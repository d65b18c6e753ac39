#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTextCursor>

class QPlainTextEdit;
class QTextBlock;

// Keeps a plain text editor fast with very long lines. The editor lays out a whole paragraph again at
// every key typed into it, so a line of a megabyte cost seconds per key. Such a line is held as several
// paragraphs of at most a few thousand characters; the breaks between them are for the view only and
// are marked in the paragraphs' format, so the text read back is the text that went in, character for
// character. Typing, Enter, Backspace and Delete at such a break, pasting, dropping and undo keep the
// text the player sees and the text read back the same. (Text with line breaks put in by the program
// through a QTextCursor inside a piece would continue that piece's line: the cursor copies the
// paragraph's format to the new ones. The editor's own input does not go that way. A selection dragged
// with the mouse still carries a line break for each view-only break in it.)
class LongLineBlocks final : public QObject
{
    Q_OBJECT
public:
    // A paragraph is cut into pieces of this many characters once it grows past twice as many.
    static constexpr int kPieceLength = 1000;

    explicit LongLineBlocks(QPlainTextEdit *editor, int pieceLength = kPieceLength,
                            QObject *parent = nullptr);

    // Replaces the editor's text (as setPlainText does: no undo, unmodified), long lines already cut.
    void setText(const QString &text);
    // The editor's text with "\n" between lines and the view-only breaks left out. A line break inside a
    // paragraph (Shift+Return) stays QChar::LineSeparator, as in the editor.
    QString text() const;

    // The selected text as text() gives it: no line break where the selection spans a view-only break.
    QString selectedText() const;

    // True when the paragraph only continues the line of the one before it.
    static bool continuesLine(const QTextBlock &block);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void noteChange(int from, int added);
    void tidy();
    static bool atBreak(const QTextCursor &cursor);
    bool breakLine(QTextCursor cursor);
    bool deleteAcrossBreak(QTextCursor cursor, bool backwards);
    // Copy and Cut with selectedText(): the editor's own would put a line break on the clipboard for
    // every view-only break, and a cut pasted back would add it to the text.
    void copy();
    void cut();
    void showContextMenu(const QPoint &at);
    // Cuts the paragraph at the cursor into pieces; false when it is short enough.
    bool cutParagraph(QTextCursor &cursor);
    // Merges a view-only break away where one side of it is empty (it would show as an empty line).
    bool dropEmptyPiece(QTextCursor &cursor);

    QPlainTextEdit *m_editor;
    int m_pieceLength;
    // Where paragraphs changed since the last tidy; cursors move along with later edits.
    QList<QTextCursor> m_changed;
    bool m_tidyQueued = false;
    bool m_editing = false;
};
