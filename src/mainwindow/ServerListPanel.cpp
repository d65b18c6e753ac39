#include "mainwindow/ServerListPanel.h"

#include "core/KestrunState.h"
#include "dialogs/addServer.h"
#include "mainwindow/ListControls.h"
#include "morphlistbox/MorphListBox.h"
#include "query/QueryServer.h"
#include "widgets/XPButton.h"

using namespace Qt::Literals::StringLiterals;
using morphlistbox::MorphListBox;

ServerListPanel::ServerListPanel(QWidget *host, KestrunState &state)
    : QObject(host), m_host(host), m_state(state)
{
    setObjectName(u"ServerListPanel"_s);
    m_list1 = mainwindow::makeFormList(host, u"List1"_s, 105, 1200, 2220, 750);
    m_list1IPport = mainwindow::makeFormList(host, u"List1IPport"_s, 105, 1200, 1560, 615, false);
    m_list1->setToolTip(u"Servers"_s);
    m_queryserv = host->findChild<XPButton *>(u"queryserv"_s);
    mirrorState();

    if (auto *ekle = host->findChild<XPButton *>(u"ekle"_s))
        connect(ekle, &XPButton::Click, this, &ServerListPanel::ekle_Click);
    if (auto *sil = host->findChild<XPButton *>(u"sil"_s))
        connect(sil, &XPButton::Click, this, &ServerListPanel::sil_Click);
    connect(m_list1, &MorphListBox::Click, this, &ServerListPanel::List1_Click);
    state.watchActivity(m_list1);
}

void ServerListPanel::mirrorState()
{
    // The program state holds the pair; the two controls show it row for row.
    EntryList &servers = m_state.servers();
    m_list1->Clear();
    m_list1IPport->Clear();
    for (int i = 0; i < servers.count(); ++i) {
        m_list1->AddItem(servers.name(i));
        m_list1IPport->AddItem(servers.value(i));
    }
    connect(&servers, &EntryList::appended, this, [this](int row) {
        m_list1->AddItem(m_state.servers().name(row));
        m_list1IPport->AddItem(m_state.servers().value(row));
    });
    connect(&servers, &EntryList::removed, this, [this](int row) {
        m_list1IPport->RemoveItem(row);
        m_list1->RemoveItem(row);
    });
    connect(&servers, &EntryList::cleared, this, [this] {
        m_list1->Clear();
        m_list1IPport->Clear();
    });
}

void ServerListPanel::splitAddress(const QString &address, QString *ip, QString *port)
{
    const qsizetype colon = address.indexOf(u':');
    *ip = colon < 0 ? QString() : address.left(colon);
    *port = colon < 0 ? address : address.mid(colon + 1);
}

void ServerListPanel::List1_Click()
{
    QString ip;
    QString port;
    splitAddress(m_list1IPport->List(m_list1->ListIndex()), &ip, &port);
    m_state.setIp(ip);
    m_state.setPort(port);
    if (m_state.queryWindowFlag() == u"1"_s)
        QueryServer::reopen(m_state, m_host, m_queryserv);
}

void ServerListPanel::sil_Click()
{
    // No confirmation; with nothing picked the index is -1 and nothing goes.
    m_state.servers().removeAt(m_list1->ListIndex());
}

void ServerListPanel::ekle_Click()
{
    addServer::showWindow(m_state);
}
