#include "platform/TerminationWatch.h"

#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace platform {

#ifndef Q_OS_WIN
namespace {

// The handler may only do async-signal-safe work: it writes one byte the event loop then reads.
int g_wakeFds[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_wakeFds[0], &byte, 1);
}

} // namespace
#endif

TerminationWatch::TerminationWatch(QObject *parent) : QObject(parent)
{
#ifndef Q_OS_WIN
    if (g_wakeFds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_wakeFds) != 0)
        return;
    ::fcntl(g_wakeFds[0], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_wakeFds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        while (::read(g_wakeFds[1], buffer, sizeof buffer) == static_cast<ssize_t>(sizeof buffer)) {
        }
        emit terminationRequested();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
#endif
}

TerminationWatch::~TerminationWatch()
{
#ifndef Q_OS_WIN
    if (!m_notifier)
        return;
    // Back to the default: a signal after this point ends the program at once, as before.
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        ::signal(sig, SIG_DFL);
    delete m_notifier;
    ::close(g_wakeFds[0]);
    ::close(g_wakeFds[1]);
    g_wakeFds[0] = g_wakeFds[1] = -1;
#endif
}

} // namespace platform
