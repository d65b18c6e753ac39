#include "mainwindow/ServerListPanel.h"

#include "core/KestrunState.h"
#include "dialogs/AddServerWindow.h"
#include "mainwindow/ListControls.h"
#include "morphlistbox/MorphListBox.h"
#include "query/ServerInfoWindow.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

using namespace Qt::Literals::StringLiterals;
using morphlistbox::MorphListBox;

ServerListPanel::ServerListPanel(QWidget *host, KestrunState &state, widgets::WindowKit &kit,
                                 const ServerListControls &controls)
    : QObject(host), m_host(host), m_state(state), m_kit(kit), m_controls(controls)
{
    setObjectName(u"ServerListPanel"_s);
    m_list = mainwindow::makeFormList(host, u"List1"_s, 105, 1200, 2220, 750);
    m_list->setToolTip(u"Servers"_s);
    m_list->setAccessibleName(u"Servers"_s);
    mirrorState();

    connect(m_controls.addButton, &XPButton::Click, this, &ServerListPanel::openAddServer);
    connect(m_controls.deleteButton, &XPButton::Click, this, &ServerListPanel::deletePickedServer);
    connect(m_list, &MorphListBox::Click, this, &ServerListPanel::pickServer);
    // Arrow keys, Home, End and the page keys move the pick as a click does, and the IP and Port
    // fields must follow, or Server Info and Join go to the server picked before. Queued: the list
    // moves its pick after it raised the key.
    connect(m_list, &MorphListBox::KeyDown, this, &ServerListPanel::followKeyboardPick, Qt::QueuedConnection);
    kit.watch(m_list);
}

void ServerListPanel::mirrorState()
{
    // The program state holds names and addresses; the control shows the names row for row (it is
    // never sorted, so its rows are the state's rows).
    EntryList &servers = m_state.servers();
    m_list->Clear();
    for (int i = 0; i < servers.count(); ++i)
        m_list->AddItem(servers.name(i));
    connect(&servers, &EntryList::appended, this,
            [this](int row) { m_list->AddItem(m_state.servers().name(row)); });
    connect(&servers, &EntryList::removed, this, [this](int row) { m_list->RemoveItem(row); });
    connect(&servers, &EntryList::cleared, this, [this] { m_list->Clear(); });
}

void ServerListPanel::splitAddress(const QString &address, QString *ip, QString *port)
{
    const qsizetype colon = address.indexOf(u':');
    *ip = colon < 0 ? QString() : address.left(colon);
    *port = colon < 0 ? address : address.mid(colon + 1);
}

void ServerListPanel::followKeyboardPick()
{
    if (m_list->ListIndex() >= 0 && m_list->ListIndex() != m_pickedRow)
        pickServer();
}

void ServerListPanel::pickServer()
{
    m_pickedRow = m_list->ListIndex();
    QString ip;
    QString port;
    splitAddress(m_state.servers().value(m_list->ListIndex()), &ip, &port);
    m_state.setIp(ip);
    m_state.setPort(port);
    if (m_state.queryWindowFlag() == u"1"_s)
        query::ServerInfoWindow::reopen(m_state, m_kit, m_host);
}

void ServerListPanel::deletePickedServer()
{
    // No confirmation; with nothing picked the index is -1 and nothing goes.
    m_state.servers().removeAt(m_list->ListIndex());
}

void ServerListPanel::openAddServer()
{
    m_kit.showOrRaise<AddServerWindow>([this] { return new AddServerWindow(m_state); });
}
