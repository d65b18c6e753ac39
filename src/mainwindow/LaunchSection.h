#pragma once

#include "mainwindow/SidebarSection.h"

namespace core {
class GameLauncher;
class LaunchFields;
} // namespace core
namespace query {
class AutoJoin;
}
namespace widgets {
class WindowKit;
}

namespace mainwindow {

// Where a game is started from: the server list's Add and Del (the list itself is the server list
// panel's, built on this section), the address and password fields, the spectator box, and the Server
// Info, Join Server and Run Varnok buttons.
class LaunchSection final : public SidebarSection
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LaunchSection)
public:
    static constexpr int kTopTwips = 1095;
    static constexpr int kHeightTwips = 3795 - kTopTwips;
    // The server list (List1) stands at 105, 1200, 2220 x 750, left of Add and Del.
    static constexpr ControlEntry kControls[] = {
        {u"ekle",
         2370,
         1305,
         450,
         270,
         QT_TRANSLATE_NOOP3("mainwindow::LaunchSection", "Add", "add a server"),
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Add Server")},
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Add server")}},
        {u"sil",
         2370,
         1590,
         450,
         270,
         QT_TRANSLATE_NOOP3("mainwindow::LaunchSection", "Del", "delete the picked server"),
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Delete Server")},
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Delete server")}},
        {u"Label2", 210, 2055, 0, 0, {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "IP:")}, {}, {}},
        {u"ip",
         465,
         2055,
         1860,
         kFieldHeightTwips,
         {},
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Server IP")},
         {}},
        {u"Label3", 210, 2310, 0, 0, {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Port:")}, {}, {}},
        {u"port",
         645,
         2310,
         600,
         kFieldHeightTwips,
         {},
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Default: 23073")},
         {}},
        {u"Label4", 1320, 2325, 0, 0, {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Pass:")}, {}, {}},
        {u"pass",
         1785,
         2325,
         900,
         kFieldHeightTwips,
         {},
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Game Password")},
         {}},
        {u"spec",
         795,
         2625,
         1300,
         240,
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Spectator")},
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection",
                            "Check this if you don't want to play just watch the game")},
         {}},
        // Right of Spectator, under Pass: the only free place of the band at the sidebar's width, too
        // narrow for "Remember"; the short caption is spelled out in the tool tip and the accessible name.
        {u"rememberPass",
         2100,
         2625,
         765,
         240,
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Keep")},
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection",
                            "Remember this server's password in the desktop's password store")},
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Remember password")}},
        {u"queryserv",
         165,
         2985,
         1260,
         345,
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Server Info")},
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Query Server")},
         {}},
        {u"joinserver",
         1500,
         2985,
         1245,
         345,
         QT_TRANSLATE_NOOP3("mainwindow::LaunchSection", "Join Server", "button"),
         QT_TRANSLATE_NOOP3("mainwindow::LaunchSection", "Join Server", "tool tip"),
         {}},
        {u"runvarnok",
         825,
         3360,
         1245,
         345,
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Run Varnok")},
         {QT_TRANSLATE_NOOP("mainwindow::LaunchSection", "Run Varnok Only")},
         {}},
    };

    // `sidebar` is also where the server information window opens beside.
    LaunchSection(QWidget *sidebar, core::LaunchFields &fields, core::GameLauncher &launcher,
                  query::AutoJoin &autoJoin, widgets::WindowKit &kit);

    XPButton *addServerButton() const { return m_addServerButton; }
    XPButton *deleteServerButton() const { return m_deleteServerButton; }
    // Part of the game settings, shown here beside Join.
    QCheckBox *spectatorBox() const { return m_spectatorBox; }
    // Whether Pass is kept for the server in the desktop's password store.
    QCheckBox *rememberBox() const { return m_rememberBox; }

private:
    XPButton *m_addServerButton;
    XPButton *m_deleteServerButton;
    QCheckBox *m_spectatorBox = nullptr;
    QCheckBox *m_rememberBox = nullptr;
};

} // namespace mainwindow
