/*
 * Runs the start-up sequence and, if it lets the program go on, builds the service state, then the
 * window on top of it, then the hooks that save when the session ends from outside. A termination
 * request and the save at exit both go through endQuietly(), while a session manager's request
 * goes through commitData(), which leaves the window open. Both write the window's data first and
 * the settings store after it.
 */
#include "app/Session.h"

#include "dialogs/StartupDialogs.h"
#include "mainwindow/SidebarWindow.h"
#include "platform/SaveAtExit.h"
#include "platform/Screen.h"
#include "platform/SecretStore.h"
#include "platform/TerminationWatch.h"
#include "startup/StartupSequence.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>

using namespace Qt::Literals::StringLiterals;

namespace app {

Session::Session(const startup::StartupContext &context, const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_context(context), m_store(context.paths.settingsFile), m_notifier(bus),
      m_secrets(std::make_unique<platform::SecretStore>(u"Kestrun"_s))
{
}

// Defaulted here because the unique_ptr members need the complete types, which the header only
// forward-declares.
Session::~Session() = default;

std::optional<int> Session::start(platform::InstanceLock &lock)
{
    startup::StartupSequence sequence(m_context.paths, startup::desktopServices(lock, m_context.wine),
                                      m_store);
    // A cancelled first run counts as a normal end (0), a second copy or too small a screen as a
    // failure (1); main() returns either without entering the event loop.
    switch (sequence.run()) {
    case startup::StartupSequence::Outcome::ShowMainWindow:
        break;
    case startup::StartupSequence::Outcome::FirstRunCancelled:
        return 0;
    case startup::StartupSequence::Outcome::AlreadyRunning:
    case startup::StartupSequence::Outcome::ScreenTooSmall:
        return 1;
    }
    // Set before open(), which constructs the window.
    platform::setLayoutScale(sequence.layoutScale());
    open(sequence.fields());
    return std::nullopt;
}

SidebarWindow &Session::open(const startup::StartupFields &fields)
{
    m_context.fields = fields;
    m_state = std::make_unique<KestrunState>(m_store, m_context.paths.dataDir, m_context.wine);
    // Capturing this is sound at teardown: m_notifier is declared before m_state and so outlives
    // it.
    m_state->setNotifier(
        [this](const QString &title, const QString &body) { m_notifier.notify(title, body); });
    m_state->setClickableNotifier(
        [this](const QString &title, const QString &body, std::function<void()> onClick) {
            m_notifier.notify(title, body, tr("Pick this server"), std::move(onClick));
        });
    m_window = std::make_unique<SidebarWindow>(m_context, mainwindow::servicesOf(*m_state));
    m_window->rememberPasswordsIn(*m_secrets);

    m_termination = std::make_unique<platform::TerminationWatch>();
    connect(m_termination.get(), &platform::TerminationWatch::terminationRequested, this, [this] {
        endQuietly();
        QCoreApplication::quit();
    });
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { commitData(); });
    // Qt ends the program with exit() when the X server goes away: the notes typed since the last
    // pause are saved on that path too.
    m_lastSave = std::make_unique<platform::SaveAtExit>([this] { endQuietly(); });
    return *m_window;
}

void Session::endQuietly()
{
    // There is no window until open() has run; the store is saved regardless.
    if (m_window)
        m_window->endSessionQuietly();
    m_store.save();
}

void Session::commitData()
{
    if (m_window)
        m_window->saveChangedFiles(false);
    m_store.save();
}

} // namespace app
