#pragma once

#include <QString>

#include <vector>

// Which of Qt's display platforms the sidebar runs on. A Wayland client cannot place its own window,
// keep it below the others or slide it, so in a Wayland session that offers XWayland the sidebar asks
// for Qt's X11 platform, where it docks as on any X11 desktop. The player's own choice
// (QT_QPA_PLATFORM or -platform) always wins.
namespace platform {

struct SessionEnvironment
{
    QString qpaPlatform;           // QT_QPA_PLATFORM
    QString waylandDisplay;        // WAYLAND_DISPLAY
    QString sessionType;           // XDG_SESSION_TYPE
    QString x11Display;            // DISPLAY: XWayland, or an X11 session
    bool platformArgument = false; // -platform on the command line
};

// The platform to ask Qt for, or empty to leave Qt its own choice.
QString chooseDisplayPlatform(const SessionEnvironment &session);

// The command line handed to the application object: the program's own, with "-platform <name>"
// added when a platform was chosen for the session. Lives as long as the application object.
class DisplayPlatformArguments final
{
public:
    DisplayPlatformArguments(int argc, char **argv);
    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }
    // What was chosen; empty when Qt chooses.
    const QString &chosen() const { return m_chosen; }

private:
    QString m_chosen;
    QByteArray m_platform;
    std::vector<char *> m_argv;
    int m_argc = 0;
};

} // namespace platform
