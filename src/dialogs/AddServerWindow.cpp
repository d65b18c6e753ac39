#include "dialogs/AddServerWindow.h"

#include "core/KestrunState.h"
#include "widgets/SidebarStyle.h"
#include "widgets/XPButton.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

AddServerWindow::AddServerWindow(KestrunState &state, QWidget *parent)
    : ToolWindow(parent, Qt::Window), m_state(state)
{
    setObjectName(u"addServer"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Add Server"_s);
    widgets::style::apply(this);
    resizeTwips(3330, 1500);

    const auto row = [this](const QString &labelName, const QString &caption, const QString &fieldName,
                            const QString &text, int top) {
        QLabel *label = makeLabel(labelName, caption);
        placeTwips(label, 120, top, 720, 255);
        auto *field = new QLineEdit(text, this);
        field->setObjectName(fieldName);
        field->setFrame(false);
        placeTwips(field, 840, top, 2340, 255);
        field->setAccessibleName(caption);
        return field;
    };
    m_nameField = row(u"Label1"_s, u"Name:"_s, u"yeniisim"_s, u"New Server"_s, 120);
    m_ipField = row(u"Label2"_s, u"IP:"_s, u"yeniip"_s, state.ip(), 420);
    m_portField = row(u"Label3"_s, u"Port:"_s, u"yeniport"_s, state.port(), 720);

    m_okButton = makeButton(u"ekle"_s, u"OK"_s);
    placeTwips(m_okButton, 840, 1080, 1050, 300);
    m_cancelButton = makeButton(u"iptal"_s, u"Cancel"_s);
    placeTwips(m_cancelButton, 2010, 1080, 1050, 300);
    connect(m_okButton, &XPButton::Click, this, &AddServerWindow::addClicked);
    connect(m_cancelButton, &XPButton::Click, this, &QWidget::close);
}

void AddServerWindow::addClicked()
{
    // Nothing is checked: the player's entry goes in as typed, a missing port as a bare colon.
    m_state.servers().append(m_nameField->text(), m_ipField->text() + u':' + m_portField->text());
    close();
}
