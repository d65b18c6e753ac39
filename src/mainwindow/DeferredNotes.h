#pragma once

#include <QObject>
#include <QString>

class LongLineBlocks;
class QPlainTextEdit;

// Gives the notes editor the notes file's text only when the editor is first shown: the editor is
// hidden behind the news at start, and a large notes file would otherwise be read and laid out before
// the sidebar's first frame. Until then the notes count as unchanged, so nothing saves over the file.
// A line with a long run without blanks makes the editor wrap anywhere, and a very long line is held as
// several paragraphs (LongLineBlocks), both in the view only: the text and the file stay as they are. Text
// put into the editor by other means first (a test, a paste into a shown editor) replaces the file's and
// counts as loaded.
class DeferredNotes final : public QObject
{
    Q_OBJECT
public:
    // Characters without a blank past which a line wraps anywhere rather than at word boundaries.
    static constexpr int kLongRun = 2000;

    DeferredNotes(QPlainTextEdit *editor, QString path, QObject *parent = nullptr);

    bool isLoaded() const { return m_loaded; }
    // Reads the file into the editor now, unless that happened already.
    void ensureLoaded();
    // The editor's text, lines joined by "\n" (a line break inside a paragraph stays a line separator).
    QString text() const;

signals:
    // The editor holds the file's text from now on (not sent when other text came first).
    void loaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_editor;
    LongLineBlocks *m_lines;
    QString m_path;
    bool m_loaded = false;
};
