#include "mainwindow/LongLineBlocks.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Set on a paragraph whose break before it is for the view only.
constexpr int kContinuesProperty = QTextFormat::UserProperty + 0x4c4c;

QTextBlockFormat withContinues(QTextBlockFormat format, bool continues)
{
    if (continues)
        format.setProperty(kContinuesProperty, true);
    else
        format.clearProperty(kContinuesProperty);
    return format;
}

// What the editor turns into a paragraph break when text is put in (frame marks included).
bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) ||
           c == QChar(0xfdd1);
}

// Whether a piece may end before text[at]: never inside a surrogate pair, and never beside a line
// separator (a piece ending or starting with one would show an empty line that is not in the text).
bool canCut(QStringView text, qsizetype at)
{
    return !text[at - 1].isHighSurrogate() && text[at - 1] != QChar::LineSeparator &&
           text[at] != QChar::LineSeparator;
}

// Where to cut `line` into pieces of about `length` characters: behind a blank near the end of a piece
// where there is one, so word wrapping still looks like word wrapping.
QList<qsizetype> cutPoints(QStringView line, qsizetype length)
{
    QList<qsizetype> cuts;
    qsizetype start = 0;
    while (line.size() - start > length) {
        qsizetype cut = start + length;
        for (qsizetype at = cut; at > start + length * 7 / 8; --at) {
            if (line[at - 1].isSpace() && canCut(line, at)) {
                cut = at;
                break;
            }
        }
        while (cut > start + 1 && !canCut(line, cut))
            --cut;
        if (cut <= start + 1) // nowhere to cut near here (a run of line separators): leave it whole
            break;
        cuts.append(cut);
        start = cut;
    }
    return cuts;
}

} // namespace

LongLineBlocks::LongLineBlocks(QPlainTextEdit *editor, int pieceLength, QObject *parent)
    : QObject(parent), m_editor(editor), m_pieceLength(pieceLength)
{
    m_editor->installEventFilter(this);
    m_editor->viewport()->installEventFilter(this);
    connect(m_editor->document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { noteChange(from, added); });
}

bool LongLineBlocks::continuesLine(const QTextBlock &block)
{
    return block.isValid() && block.blockFormat().boolProperty(kContinuesProperty);
}

void LongLineBlocks::setText(const QString &text)
{
    QTextDocument *document = m_editor->document();
    m_editing = true;
    m_editor->setPlainText(QString());
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    const QTextBlockFormat line = withContinues(cursor.blockFormat(), false);
    const QTextBlockFormat piece = withContinues(line, true);
    // One edit: the editor lays the pieces out once, at the end.
    cursor.beginEditBlock();
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineBreak(text[end]))
            ++end;
        const QStringView whole = QStringView(text).sliced(start, end - start);
        if (start > 0)
            cursor.insertBlock(line);
        qsizetype from = 0;
        for (const qsizetype cut : cutPoints(whole, m_pieceLength)) {
            cursor.insertText(whole.sliced(from, cut - from).toString());
            cursor.insertBlock(piece);
            from = cut;
        }
        cursor.insertText(whole.sliced(from).toString());
        start = end + 1;
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    document->setModified(false);
    m_editor->moveCursor(QTextCursor::Start);
    m_changed.clear();
    m_editing = false;
}

QString LongLineBlocks::text() const
{
    const QTextDocument *document = m_editor->document();
    QString text;
    text.reserve(document->characterCount());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin() && !continuesLine(block))
            text += u'\n';
        text += block.text();
    }
    return text;
}

QString LongLineBlocks::selectedText() const
{
    const QTextCursor cursor = m_editor->textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QString text;
    for (QTextBlock block = m_editor->document()->findBlock(start);
         block.isValid() && block.position() <= end; block = block.next()) {
        if (block.position() > start && !continuesLine(block))
            text += u'\n';
        const int from = std::max(start, block.position()) - block.position();
        const int to = std::min(end, block.position() + block.length() - 1) - block.position();
        text += block.text().mid(from, to - from);
    }
    return text;
}

void LongLineBlocks::copy()
{
    if (!m_editor->textCursor().hasSelection())
        return;
    QString text = selectedText();
    text.replace(QChar::LineSeparator, u'\n');
    QGuiApplication::clipboard()->setText(text);
}

void LongLineBlocks::cut()
{
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection() || m_editor->isReadOnly())
        return;
    copy();
    cursor.removeSelectedText();
    m_editor->setTextCursor(cursor);
}

void LongLineBlocks::showContextMenu(const QPoint &at)
{
    QMenu *menu = m_editor->createStandardContextMenu(at);
    for (QAction *action : menu->actions()) {
        const QString name = action->objectName();
        if (name != u"edit-copy" && name != u"edit-cut")
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        if (name == u"edit-copy")
            connect(action, &QAction::triggered, this, &LongLineBlocks::copy);
        else
            connect(action, &QAction::triggered, this, &LongLineBlocks::cut);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_editor->viewport()->mapToGlobal(at));
}

void LongLineBlocks::noteChange(int from, int added)
{
    if (m_editing)
        return;
    QTextCursor changed(m_editor->document());
    changed.setPosition(from);
    changed.setPosition(std::min(from + added, m_editor->document()->characterCount() - 1),
                        QTextCursor::KeepAnchor);
    m_changed.append(changed);
    if (m_tidyQueued)
        return;
    m_tidyQueued = true;
    // After the edit has finished: the document is not to be changed while it tells of a change.
    QMetaObject::invokeMethod(this, &LongLineBlocks::tidy, Qt::QueuedConnection);
}

void LongLineBlocks::tidy()
{
    m_tidyQueued = false;
    const QList<QTextCursor> changed = std::exchange(m_changed, {});
    // Between undo and redo: a step of our own would throw away what redo can bring back. The text
    // is right either way; only the pieces may be uneven until the next edit.
    if (m_editor->document()->isRedoAvailable())
        return;
    QTextCursor edit(m_editor->document());
    bool open = false;
    const auto begin = [&] {
        if (open)
            return;
        open = true;
        m_editing = true;
        // Part of the edit that made it necessary where that edit was a group of its own (a paste, a
        // line break), so one undo takes back both; a step of its own after a single key.
        if (m_editor->document()->isUndoAvailable())
            edit.joinPreviousEditBlock();
        else
            edit.beginEditBlock();
    };
    for (const QTextCursor &range : changed) {
        QTextBlock block = m_editor->document()->findBlock(range.selectionStart());
        if (block.previous().isValid())
            block = block.previous();
        // The range's own cursor moves along as pieces are cut and merged.
        while (block.isValid() && block.position() <= range.selectionEnd() + 1) {
            QTextCursor at(block);
            if (block.length() - 1 > 2 * m_pieceLength ||
                (continuesLine(block.next()) && (block.length() == 1 || block.next().length() == 1))) {
                begin();
                if (cutParagraph(at) || dropEmptyPiece(at)) {
                    block = at.block();
                    continue;
                }
            }
            block = block.next();
        }
    }
    if (open) {
        edit.endEditBlock();
        m_editing = false;
    }
}

bool LongLineBlocks::cutParagraph(QTextCursor &cursor)
{
    const QTextBlock block = cursor.block();
    if (block.length() - 1 <= 2 * m_pieceLength)
        return false;
    const QList<qsizetype> cuts = cutPoints(block.text(), m_pieceLength);
    if (cuts.isEmpty())
        return false;
    const QTextBlockFormat piece = withContinues(block.blockFormat(), true);
    const int start = block.position();
    // From the end, so the earlier positions still hold.
    for (auto cut = cuts.crbegin(); cut != cuts.crend(); ++cut) {
        cursor.setPosition(start + int(*cut));
        cursor.insertBlock(piece);
    }
    cursor.setPosition(start);
    return true;
}

bool LongLineBlocks::dropEmptyPiece(QTextCursor &cursor)
{
    const QTextBlock block = cursor.block();
    const QTextBlock next = block.next();
    if (!continuesLine(next) || (block.length() > 1 && next.length() > 1))
        return false;
    // The paragraph that stays keeps the first one's format: a view-only break only joins, so the
    // line the first one belongs to is unchanged.
    cursor.setPosition(next.position());
    cursor.deletePreviousChar();
    return true;
}

bool LongLineBlocks::atBreak(const QTextCursor &cursor)
{
    return !cursor.hasSelection() && ((cursor.atBlockStart() && continuesLine(cursor.block())) ||
                                      (cursor.atBlockEnd() && continuesLine(cursor.block().next())));
}

bool LongLineBlocks::breakLine(QTextCursor cursor)
{
    const QTextBlock first = m_editor->document()->findBlock(cursor.selectionStart());
    const QTextBlock last = m_editor->document()->findBlock(cursor.selectionEnd());
    if (!continuesLine(first) && !continuesLine(last) && !continuesLine(last.next()))
        return false;
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QTextBlock block = cursor.block();
    if (cursor.atBlockStart() && continuesLine(block) && block.previous().length() > 1) {
        // At a view-only break: it becomes the line break.
        cursor.setBlockFormat(withContinues(block.blockFormat(), false));
    } else if (cursor.atBlockEnd() && continuesLine(block.next()) && block.length() > 1) {
        cursor.setPosition(block.next().position());
        cursor.setBlockFormat(withContinues(cursor.blockFormat(), false));
    } else {
        // The new paragraph starts a line of its own, whatever the one it came from continues.
        cursor.insertBlock(withContinues(block.blockFormat(), false));
    }
    cursor.endEditBlock();
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
    return true;
}

bool LongLineBlocks::deleteAcrossBreak(QTextCursor cursor, bool backwards)
{
    if (cursor.hasSelection())
        return false;
    const QTextBlock block = cursor.block();
    if (backwards ? !(cursor.atBlockStart() && continuesLine(block))
                  : !(cursor.atBlockEnd() && continuesLine(block.next())))
        return false;
    // The key takes the character the player sees beside the cursor, not the break nobody sees.
    cursor.movePosition(backwards ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter);
    if (backwards ? cursor.atBlockStart() : cursor.atBlockEnd())
        return false; // an empty piece: the key removes the break, which changes no character
    if (backwards)
        cursor.deletePreviousChar();
    else
        cursor.deleteChar();
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
    return true;
}

bool LongLineBlocks::eventFilter(QObject *watched, QEvent *event)
{
    // The mouse's menu comes to the viewport, the keyboard's to the editor.
    if (event->type() == QEvent::ContextMenu && (watched == m_editor || watched == m_editor->viewport())) {
        const QPoint at = static_cast<QContextMenuEvent *>(event)->pos();
        showContextMenu(watched == m_editor ? m_editor->viewport()->mapFrom(m_editor, at) : at);
        return true;
    }
    if (watched != m_editor || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    if (key->matches(QKeySequence::Cut) && !m_editor->isReadOnly()) {
        cut();
        return true;
    }
    if (m_editor->isReadOnly())
        return QObject::eventFilter(watched, event);
    const QTextCursor cursor = m_editor->textCursor();
    bool handled = false;
    if (key->matches(QKeySequence::InsertParagraphSeparator))
        handled = breakLine(cursor);
    else if (key->matches(QKeySequence::InsertLineSeparator) && atBreak(cursor))
        // A line separator beside a view-only break would show as an empty line that is not in the
        // text: the break becomes a line break instead.
        handled = breakLine(cursor);
    else if (key->key() == Qt::Key_Backspace && !(key->modifiers() & ~Qt::ShiftModifier))
        handled = deleteAcrossBreak(cursor, true);
    else if (key->matches(QKeySequence::Delete))
        handled = deleteAcrossBreak(cursor, false);
    if (handled)
        event->accept();
    return handled || QObject::eventFilter(watched, event);
}
