#include "mainwindow/DeferredNotes.h"

#include "mainwindow/LongLineBlocks.h"
#include "mainwindow/Notes.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

DeferredNotes::DeferredNotes(QPlainTextEdit *editor, QString path, QObject *parent)
    : QObject(parent), m_editor(editor),
      m_lines(new LongLineBlocks(editor, LongLineBlocks::kPieceLength, this)), m_path(std::move(path))
{
    m_editor->installEventFilter(this);
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] { m_loaded = true; });
    // A long line pasted in: only what arrived is looked at, so typing costs nothing here.
    connect(m_editor->document(), &QTextDocument::contentsChange, this, [this](int at, int, int added) {
        if (added <= kLongRun || m_editor->wordWrapMode() == QTextOption::WrapAnywhere)
            return;
        QTextCursor arrived(m_editor->document());
        arrived.setPosition(at);
        arrived.setPosition(at + added, QTextCursor::KeepAnchor);
        if (mainwindow::hasLongUnbrokenRun(arrived.selectedText(), kLongRun))
            m_editor->setWordWrapMode(QTextOption::WrapAnywhere);
    });
}

void DeferredNotes::ensureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    {
        const QSignalBlocker quiet(m_editor);
        const QString text = mainwindow::loadNotes(m_path);
        // Before the text goes in: laid out at word boundaries first, the long line would cost the
        // very time this avoids.
        if (mainwindow::hasLongUnbrokenRun(text, kLongRun))
            m_editor->setWordWrapMode(QTextOption::WrapAnywhere);
        m_lines->setText(text);
    }
    emit loaded();
}

bool DeferredNotes::eventFilter(QObject *watched, QEvent *event)
{
    // Before the editor's first paint, so it never shows empty.
    if (watched == m_editor && event->type() == QEvent::Show)
        ensureLoaded();
    return QObject::eventFilter(watched, event);
}

QString DeferredNotes::text() const
{
    return m_lines->text();
}
