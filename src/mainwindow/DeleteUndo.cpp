#include "mainwindow/DeleteUndo.h"

#include "core/EntryList.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

DeleteUndo::DeleteUndo(QWidget *window, EntryList &servers, EntryList &feeds)
    : QFrame(window), m_text(new QLabel(this)),
      m_undoButton(new QPushButton(tr("Undo", "put the deleted entry back"), this)),
      m_expiry(new QTimer(this))
{
    setObjectName(u"deleteUndo"_s);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    m_text->setObjectName(u"deleteUndoText"_s);
    // Names come from shared lists: never read as rich text.
    m_text->setTextFormat(Qt::PlainText);
    m_undoButton->setObjectName(u"deleteUndoButton"_s);
    // The sidebar is narrow: the text gets a line of its own, the button the line below.
    m_text->setWordWrap(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    column->addWidget(m_text);
    column->addWidget(m_undoButton, 0, Qt::AlignRight);
    m_expiry->setSingleShot(true);
    m_expiry->setInterval(kOfferMs);
    connect(m_expiry, &QTimer::timeout, this, &DeleteUndo::withdraw);
    connect(m_undoButton, &QPushButton::clicked, this, &DeleteUndo::undo);
    // The notes editor keeps its own Ctrl+Z: a text field takes the key before a window shortcut.
    auto *shortcut = new QShortcut(QKeySequence::Undo, window);
    connect(shortcut, &QShortcut::activated, this, &DeleteUndo::undo);
    for (EntryList *list : {&servers, &feeds})
        connect(list, &EntryList::removed, this,
                [this, list](int at, const QString &name, const QString &value) {
                    offer(list, at, name, value);
                });
    // A list emptied or filled anew has no row left to put the entry back at.
    for (EntryList *list : {&servers, &feeds})
        connect(list, &EntryList::cleared, this, [this, list] {
            if (m_list == list)
                withdraw();
        });
    hide();
}

bool DeleteUndo::undo()
{
    if (!m_list)
        return false;
    EntryList *list = m_list;
    const int row = m_row;
    const QString name = m_name;
    const QString value = m_value;
    withdraw();
    list->insert(row, name, value);
    return true;
}

void DeleteUndo::offer(EntryList *list, int row, const QString &name, const QString &value)
{
    m_list = list;
    m_row = row;
    m_name = name;
    m_value = value;
    const QString text = tr("Deleted \"%1\"").arg(name);
    QWidget *window = parentWidget();
    const int width = window ? window->width() : 200;
    // A name of a hundred characters would push the button out of sight: at most two lines of it.
    m_text->setText(m_text->fontMetrics().elidedText(text, Qt::ElideMiddle, 2 * std::max(0, width - 16)));
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    setGeometry(0, (window ? window->height() : height) - height, width, height);
    m_text->setToolTip(text);
    setAccessibleName(text);
    show();
    raise();
    m_expiry->start();
}

void DeleteUndo::withdraw()
{
    m_expiry->stop();
    m_list = nullptr;
    m_row = -1;
    m_name.clear();
    m_value.clear();
    hide();
}
