#include "platform/DisplayPlatform.h"

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace platform {

namespace {

bool isPlatformArgument(const char *arg)
{
    // Qt reads "-platform name" and "--platform name".
    return std::strcmp(arg, "-platform") == 0 || std::strcmp(arg, "--platform") == 0;
}

} // namespace

QString chooseDisplayPlatform(const SessionEnvironment &session)
{
    if (!session.qpaPlatform.isEmpty() || session.platformArgument)
        return {};
    const bool wayland = !session.waylandDisplay.isEmpty() || session.sessionType == u"wayland"_s;
    if (!wayland)
        return {};
    if (!session.x11Display.isEmpty())
        return u"xcb"_s;
    // No XWayland: Qt's native Wayland platform, which Qt itself picks only when the session type says
    // so. The sidebar then runs as an ordinary window and says why.
    return session.waylandDisplay.isEmpty() ? QString() : u"wayland"_s;
}

DisplayPlatformArguments::DisplayPlatformArguments(int argc, char **argv) : m_argc(argc)
{
    SessionEnvironment session;
    session.qpaPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    session.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    session.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    session.x11Display = qEnvironmentVariable("DISPLAY");
    for (int i = 1; i < argc; ++i)
        session.platformArgument = session.platformArgument || isPlatformArgument(argv[i]);
    m_chosen = chooseDisplayPlatform(session);

    m_argv.assign(argv, argv + argc);
    if (!m_chosen.isEmpty()) {
        // Given on the command line rather than through the environment, so that the programs the
        // sidebar starts (hueb, the game's tools) still choose for themselves.
        m_platform = m_chosen.toLatin1();
        m_argv.push_back(const_cast<char *>("-platform"));
        m_argv.push_back(m_platform.data());
        m_argc += 2;
    }
    m_argv.push_back(nullptr);
}

} // namespace platform
