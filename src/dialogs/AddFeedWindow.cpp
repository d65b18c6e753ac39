#include "dialogs/AddFeedWindow.h"

#include "core/EntryList.h"
#include "core/GameConfig.h"
#include "core/ListFile.h"
#include "dialogs/CaptionFit.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;
using widgets::WindowKit;

AddFeedWindow::AddFeedWindow(EntryList &feeds, WindowKit &kit, QWidget *parent)
    : ToolWindow(parent, Qt::Window), m_feeds(feeds)
{
    setObjectName(u"addRSSFeed"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Add RSS Feed"));
    widgets::style::apply(this);
    resizeTwips(4200, 1680);

    QLabel *nameLabel = makeLabel(u"Label2"_s, tr("Name:"));
    placeTwips(nameLabel, 120, 120, 900, 255);
    // The suggested name is what the list stores when the player keeps it: the same in every language.
    m_nameField = new QLineEdit(u"New RSS"_s, this);
    m_nameField->setObjectName(u"rssismi"_s);
    m_nameField->setFrame(false);
    placeTwips(m_nameField, 1020, 120, 3030, 255);
    m_nameField->setAccessibleName(nameLabel->text());

    QLabel *addressLabel = makeLabel(u"Label8"_s, tr("Address:"));
    placeTwips(addressLabel, 120, 420, 900, 255);
    m_addressField = new QLineEdit(u"http://"_s, this);
    m_addressField->setObjectName(u"adres"_s);
    m_addressField->setFrame(false);
    placeTwips(m_addressField, 1020, 420, 3030, 255);
    m_addressField->setAccessibleName(addressLabel->text());

    QLabel *example = makeLabel(u"Label1"_s, tr("Ex.: %1").arg(u"http://www.example.com/rss.php"_s));
    placeTwips(example, 1020, 705, 3030, 255);
    example->setAccessibleName(example->text());
    // The example is shown whole: with a wider font than the design's it widens the window.
    const int exampleWidth = example->sizeHint().width();
    if (example->width() < exampleWidth) {
        const int grow = exampleWidth - example->width();
        example->resize(exampleWidth, example->height());
        setFixedWidth(width() + grow);
    }

    // Labels of a longer language first shrink a little, then push the fields and the window wider.
    if (const int missing = dialogs::shrinkToFit({nameLabel, addressLabel}); missing > 0) {
        for (QWidget *label : {nameLabel, addressLabel})
            label->resize(label->width() + missing, label->height());
        for (QWidget *w : {static_cast<QWidget *>(m_nameField), static_cast<QWidget *>(m_addressField),
                           static_cast<QWidget *>(example)})
            w->move(w->x() + missing, w->y());
        setFixedWidth(width() + missing);
    }

    m_messageLabel = makeLabel(u"message"_s, QString());
    placeTwips(m_messageLabel, 120, 960, 3930, 225);
    m_messageLabel->setTextFormat(Qt::PlainText);
    for (QLineEdit *field : {m_nameField, m_addressField})
        connect(field, &QLineEdit::returnPressed, this, &AddFeedWindow::addClicked);

    m_okButton = makeButton(u"ekle"_s, tr("OK"));
    m_okButton->setToolTip(tr("Add RSS Feed"));
    placeTwips(m_okButton, 1020, 1200, 1200, 300);
    m_cancelButton = makeButton(u"iptal"_s, tr("Cancel"));
    placeTwips(m_cancelButton, 2850, 1200, 1200, 300);
    connect(m_okButton, &QAbstractButton::clicked, this, &AddFeedWindow::addClicked);
    connect(m_cancelButton, &QAbstractButton::clicked, this, &QWidget::close);

    kit.watch(this);
    for (QWidget *w : {static_cast<QWidget *>(example), static_cast<QWidget *>(addressLabel),
                       static_cast<QWidget *>(m_okButton), static_cast<QWidget *>(m_cancelButton)})
        kit.watch(w);
    kit.watch(m_addressField, WindowKit::MouseMove | WindowKit::KeyPress);
}

bool AddFeedWindow::addClicked()
{
    // A "|" in the address is fine (the last one separates), in the name it would split the entry.
    QString problem = core::entryNameProblem(m_nameField->text());
    // A blank address would be stored as a feed that can never load.
    if (problem.isEmpty() && m_addressField->text().trimmed().isEmpty())
        problem = tr("Enter an address");
    if (problem.isEmpty())
        problem = core::hiddenCharacterProblem(m_addressField->text(), core::EntryField::Address);
    if (!problem.isEmpty()) {
        showProblem(problem);
        return false;
    }
    m_feeds.append(m_nameField->text(), m_addressField->text());
    close();
    return true;
}

void AddFeedWindow::showProblem(const QString &problem)
{
    dialogs::showGrowingMessage(m_messageLabel, problem, {m_okButton, m_cancelButton});
}
