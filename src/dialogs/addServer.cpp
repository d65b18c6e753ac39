/*
 * Offers a name, an IP and a port for a new server, with the last two prefilled from the shared
 * state, and appends them to the server list on OK. A file-wide guarded pointer links showWindow
 * and current to the one open window, and it clears itself when closing destroys that window. The
 * state is kept by reference and must outlive the window.
 */
#include "dialogs/addServer.h"

#include "core/KestrunState.h"
#include "dialogs/DialogStyle.h"
#include "widgets/XPButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;
using dialogstyle::twipsRect;

namespace {
QPointer<addServer> g_open;
}

addServer::addServer(KestrunState &state, QWidget *parent) : QWidget(parent, Qt::Window), m_state(state)
{
    setObjectName(u"addServer"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Add Server"_s);
    dialogstyle::apply(this);
    setFixedSize(dialogstyle::twipsSize(3330, 1500));

    // Builds one label and field pair at the given height and returns the field, so the members
    // keep only what is read later. The calls step by 300 twips: 120, 420, 720.
    const auto row = [this](const QString &labelName, const QString &caption, const QString &fieldName,
                            const QString &text, int top) {
        auto *label = new QLabel(caption, this);
        label->setObjectName(labelName);
        label->setGeometry(twipsRect(120, top, 720, 255));
        auto *field = new QLineEdit(text, this);
        field->setObjectName(fieldName);
        field->setFrame(false);
        field->setGeometry(twipsRect(840, top, 2340, 255));
        field->setAccessibleName(caption);
        return field;
    };
    m_yeniisim = row(u"Label1"_s, u"Name:"_s, u"yeniisim"_s, u"New Server"_s, 120);
    // The IP and port are taken once, at construction; showing an already open window does not
    // refresh them.
    m_yeniip = row(u"Label2"_s, u"IP:"_s, u"yeniip"_s, state.ip(), 420);
    m_yeniport = row(u"Label3"_s, u"Port:"_s, u"yeniport"_s, state.port(), 720);

    m_ekle = new XPButton(u"OK"_s, this);
    m_ekle->setObjectName(u"ekle"_s);
    m_ekle->setGeometry(twipsRect(840, 1080, 1050, 300));
    m_iptal = new XPButton(u"Cancel"_s, this);
    m_iptal->setObjectName(u"iptal"_s);
    m_iptal->setGeometry(twipsRect(2010, 1080, 1050, 300));
    connect(m_ekle, &XPButton::Click, this, &addServer::ekle_Click);
    connect(m_iptal, &XPButton::Click, this, &QWidget::close);
}

addServer *addServer::showWindow(KestrunState &state)
{
    // Null on the first call and after the earlier window was destroyed; otherwise the typed text
    // survives.
    if (!g_open)
        g_open = new addServer(state);
    g_open->show();
    g_open->raise();
    g_open->activateWindow();
    return g_open;
}

addServer *addServer::current()
{
    return g_open;
}

void addServer::ekle_Click()
{
    // Nothing is checked: the player's entry goes in as typed, a missing port as a bare colon.
    m_state.servers().append(m_yeniisim->text(), m_yeniip->text() + u':' + m_yeniport->text());
    // Closing comes last because WA_DeleteOnClose gives up the window and its fields.
    close();
}
