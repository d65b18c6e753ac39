#pragma once

#include <QFrame>
#include <QString>

class EntryList;
class QLabel;
class QPushButton;
class QTimer;

// A delete of a favourite or a feed takes effect at once, without a question; this bar over the foot
// of the sidebar says what went ("Deleted "Clan Night"") and offers to put it back, for a few seconds
// or until the next delete. Ctrl+Z anywhere in the sidebar but the notes does the same.
class DeleteUndo final : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kOfferMs = 10000;

    DeleteUndo(QWidget *window, EntryList &servers, EntryList &feeds);

    // Puts the last deleted entry back where it was. False when there is nothing to undo.
    bool undo();

private:
    void offer(EntryList *list, int row, const QString &name, const QString &value);
    void withdraw();

    QLabel *m_text;
    QPushButton *m_undoButton;
    QTimer *m_expiry;
    EntryList *m_list = nullptr; // the list the entry went from; none when nothing is offered
    int m_row = -1;
    QString m_name;
    QString m_value;
};
