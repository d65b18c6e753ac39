#pragma once

#include "platform/Launcher.h"
#include "startup/Settings.h"
#include "startup/SettingsStore.h"

#include <QString>

#include <functional>
#include <optional>

namespace startup {

// The open-file dialog that locates the game, as the start-up form and the menu panel ask for it.
struct OpenFileRequest
{
    QString title;         // "Find Varnok.exe"
    QString fileName;      // preset name, "Varnok.exe"
    QString filter;        // "Varnok.exe | Varnok.exe": description | pattern
    QString initialFolder; // a Windows folder, "C:\"
};

OpenFileRequest findVarnokRequest();

// What the start-up form needs from the desktop; tests put their own answers in.
struct StartupServices
{
    std::function<bool()> previousInstanceRunning;
    // The height the layout must fit: the primary screen's work area (beside panels and docks), in
    // twips by the logical DPI.
    std::function<double()> screenHeightTwips;
    std::function<double()> devicePixelRatio; // the desktop's scaling; unset: 1
    // The primary screen's full height in the pixels it really has; unset: the height above times the
    // scaling.
    std::function<double()> deviceScreenHeight;
    std::function<void(const QString &text)> showMessage;                    // OK only, the program's title
    std::function<std::optional<QString>(const OpenFileRequest &)> openFile; // nullopt: cancelled
};

// The message box title and the messages of the start-up sequence.
inline constexpr QStringView kProgramTitle = u"Kestrun";
QString alreadyRunningMessage();
QString screenTooSmallMessage(double heightInPixels);
QString firstRunCancelledMessage();

// Why the settings file cannot be read as the program's settings ("it is not a text file", "it has no
// [kHub] section"), or empty when it can, is empty or is missing.
QString settingsFileProblem(const QString &path);
// Moves an unreadable settings file aside as "<file>.bad", or "<file>.bad2" and on when earlier copies
// are there, never over one of them; the name it now has, or empty when it could not be moved.
QString keepDamagedCopy(const QString &path);
QString unreadableSettingsMessage(const QString &path, const QString &problem, const QString &copy);
// How the sidebar, laid out for 768 pixels of height, meets a screen `deviceHeight` pixels high (what
// it really has) whose work area is `logicalHeight` pixels high after the desktop's scaling. The
// 768-pixel rule applies to the real pixels; the layout then shrinks to what the work area leaves.
struct ScreenFit
{
    bool fits = true;    // false: the screen is really too small
    double scale = 1.0;  // below 1: the layout shrinks to the logical height
    double height = 0.0; // the screen's height in device pixels, for the refusal message
};
ScreenFit fitScreen(double deviceHeight, double logicalHeight);

// The start-up sequence, before any window: refuses a second copy and a screen too small, reads the
// settings file and locates the game on the first run. The caller shows the main window when the
// outcome says so. The desktop (lock, screen, messages, file dialog) comes in through the services.
class StartupSequence final
{
public:
    enum class Outcome {
        ShowMainWindow,
        AlreadyRunning,
        ScreenTooSmall,
        FirstRunCancelled,
    };

    // `store` is the settings file's owner, loaded here once the file is known to be readable.
    StartupSequence(AppPaths paths, StartupServices services, settings::Store &store);

    Outcome run();
    // What was read from the settings file; the game location is the chosen one after a first run.
    const StartupFields &fields() const { return m_fields; }
    // The scale the windows' layout takes to fit the screen (1 on a screen tall enough).
    double layoutScale() const { return m_layoutScale; }

private:
    AppPaths m_paths;
    StartupServices m_services;
    settings::Store &m_settings;
    StartupFields m_fields;
    double m_layoutScale = 1.0;
};

// Converts "description | pattern" into the form a Qt file dialog takes: "description (pattern)".
QString qtFileFilter(const QString &filter);

// A file-name pattern that matches without regard to case on a file system that cares about it, the
// way the Windows dialog matched: "Varnok.exe" -> "[Vv][Aa][Rr][Nn][Oo][Kk].[Ee][Xx][Ee]".
QString anyCasePattern(const QString &pattern);

// The line the first-run dialog shows under its list: what it asks for, and, when the dialog could
// not start in the Wine prefix's drive C:, that it starts in `startFolder` instead.
QString firstRunHint(bool startsInWinePrefix, const QString &startFolder);

} // namespace startup
