#pragma once

#include "core/KestrunState.h"
#include "query/DesktopNotifier.h"
#include "startup/Settings.h"
#include "startup/SettingsStore.h"

#include <QObject>

#include <memory>
#include <optional>

class SidebarWindow;

namespace platform {
class InstanceLock;
class SaveAtExit;
class SecretStore;
class TerminationWatch;
} // namespace platform

namespace app {

// One run of the sidebar, from start-up to the last save: owns the settings store, the session's
// services (launch fields, game, launcher, auto join, data files, the sidebar's presence, the status
// interval; held together in one KestrunState, which no window sees: the sidebar is handed each
// service it uses), the desktop notifier handed to whoever announces, the secret store of remembered
// passwords, and the main window; and it saves what the player typed when the session ends without Exit
// (logout, `kill`, the X server going away).
class Session final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Session)
public:
    // `context.paths` and `context.wine` are set; the start-up fields come from start() or open().
    // Notifications go to the desktop's notification service on `bus`.
    Session(const startup::StartupContext &context, const QDBusConnection &bus, QObject *parent = nullptr);
    ~Session() override;

    // The start-up sequence (first run, the previous copy, the screen), then open(). The exit code
    // when the program ends here instead.
    std::optional<int> start(platform::InstanceLock &lock);
    // Builds the main window from the start-up fields and wires the saves at the session's end.
    SidebarWindow &open(const startup::StartupFields &fields);

    settings::Store &settings() { return m_store; }
    // Every service of the session, for tests.
    KestrunState &state() { return *m_state; }
    query::DesktopNotifier &notifier() { return m_notifier; }
    platform::SecretStore &secrets() { return *m_secrets; }
    SidebarWindow *mainWindow() const { return m_window.get(); }

    // A logout or `kill`: what the player typed is saved first, quietly, since nobody is left to
    // answer a message.
    void endQuietly();
    // The session manager asks for the data before the desktop session ends.
    void commitData();

private:
    startup::StartupContext m_context;
    // Declared before the state and the window, so it is destroyed after them and saves what they
    // set last.
    settings::Store m_store;
    query::DesktopNotifier m_notifier;
    // Remembered server passwords, handed to the window; outlives it.
    std::unique_ptr<platform::SecretStore> m_secrets;
    std::unique_ptr<KestrunState> m_state;
    std::unique_ptr<SidebarWindow> m_window;
    // Made with the window: until then a `kill` ends the start-up (its dialogs) the ordinary way.
    std::unique_ptr<platform::TerminationWatch> m_termination;
    std::unique_ptr<platform::SaveAtExit> m_lastSave;
};

} // namespace app
