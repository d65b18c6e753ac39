#include "dialogs/AddServerWindow.h"

#include "core/EntryList.h"
#include "core/GameConfig.h"
#include "core/LaunchFields.h"
#include "core/ListFile.h"
#include "dialogs/CaptionFit.h"
#include "widgets/SidebarStyle.h"
#include "widgets/XPButton.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

AddServerWindow::AddServerWindow(const core::LaunchFields &fields, EntryList &servers, QWidget *parent)
    : ToolWindow(parent, Qt::Window), m_servers(servers)
{
    setObjectName(u"addServer"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Add Server"));
    widgets::style::apply(this);
    // A row for the message that tells why an entry is refused, between the fields and the buttons.
    resizeTwips(3330, 1800);

    const auto row = [this](const QString &labelName, const QString &caption, const QString &fieldName,
                            const QString &text, int top) {
        QLabel *label = makeLabel(labelName, caption);
        placeTwips(label, 120, top, 720, 255);
        dialogs::shrinkToFit({label});
        auto *field = new QLineEdit(text, this);
        field->setObjectName(fieldName);
        field->setFrame(false);
        placeTwips(field, 840, top, 2340, 255);
        field->setAccessibleName(caption);
        // Return in any field is OK.
        connect(field, &QLineEdit::returnPressed, this, &AddServerWindow::addClicked);
        return field;
    };
    // The suggested name is what the list stores when the player keeps it: the same in every language.
    m_nameField = row(u"Label1"_s, tr("Name:"), u"yeniisim"_s, u"New Server"_s, 120);
    m_ipField = row(u"Label2"_s, tr("IP:", "the server's address"), u"yeniip"_s, fields.ip(), 420);
    m_portField =
        row(u"Label3"_s, tr("Port:", "the server's port number"), u"yeniport"_s, fields.port(), 720);

    m_messageLabel = makeLabel(u"message"_s, QString());
    placeTwips(m_messageLabel, 120, 1020, 3090, 255);
    m_messageLabel->setTextFormat(Qt::PlainText);

    m_okButton = makeButton(u"ekle"_s, tr("OK"));
    placeTwips(m_okButton, 840, 1380, 1050, 300);
    m_cancelButton = makeButton(u"iptal"_s, tr("Cancel"));
    placeTwips(m_cancelButton, 2010, 1380, 1050, 300);
    connect(m_okButton, &QAbstractButton::clicked, this, &AddServerWindow::addClicked);
    connect(m_cancelButton, &QAbstractButton::clicked, this, &QWidget::close);
}

bool AddServerWindow::addClicked()
{
    // The list file holds "address|name" a line, and the entry is only worth keeping when the game
    // can join it: refuse here, where the player can still mend it, not at the next load or join.
    const QString name = m_nameField->text();
    const QString ip = m_ipField->text().trimmed();
    const QString port = m_portField->text().trimmed();
    QString problem = core::entryNameProblem(name);
    if (problem.isEmpty())
        problem = core::serverAddressProblem(ip, port);
    if (!problem.isEmpty()) {
        showProblem(problem);
        return false;
    }
    m_servers.append(name, ip + u':' + port);
    close();
    return true;
}

void AddServerWindow::showProblem(const QString &problem)
{
    dialogs::showGrowingMessage(m_messageLabel, problem, {m_okButton, m_cancelButton});
}
