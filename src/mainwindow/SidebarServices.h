#pragma once

#include "core/KestrunState.h"
#include "query/AutoJoin.h"

namespace settings {
class Store;
}
namespace core {
class DataFiles;
class GameLauncher;
class GameSetup;
class LaunchFields;
class SidebarPresence;
class StatusInterval;
} // namespace core

namespace mainwindow {

// The session's services the sidebar shows and hands on, each to the section or window that uses it.
// Each outlives the sidebar.
struct SidebarServices
{
    settings::Store &settings;
    core::LaunchFields &fields;
    core::GameSetup &game;
    core::GameLauncher &launcher;
    query::AutoJoin &autoJoin;
    core::DataFiles &files;
    core::SidebarPresence &presence;
    core::StatusInterval &statusInterval;
    core::FriendsList &friends;
    // How the session tells the player something while they are away from the sidebar; the clickable
    // form calls back when the player clicks the notice.
    query::AutoJoin::Notify notify;
    KestrunState::ClickableNotify notifyClickable;
};

// The services of a whole session held in one object.
inline SidebarServices servicesOf(KestrunState &session)
{
    return {session.settings(),
            session.launchFields(),
            session.game(),
            session.launcher(),
            session.autoJoin(),
            session.files(),
            session.presence(),
            session.statusInterval(),
            session.friends(),
            [s = &session](const QString &title, const QString &body) { s->notify(title, body); },
            [s = &session](const QString &title, const QString &body, std::function<void()> onClick) {
                s->notify(title, body, std::move(onClick));
            }};
}

} // namespace mainwindow
