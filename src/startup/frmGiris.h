#pragma once

#include "platform/Launcher.h"
#include "startup/Settings.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace platform {
class InstanceLock;
}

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
    std::function<double()> screenHeightTwips;
    std::function<void(const QString &text)> showMessage;                    // OK only, the program's title
    std::function<std::optional<QString>(const OpenFileRequest &)> openFile; // nullopt: cancelled
};

// The real desktop: the per-user lock, the primary screen, message boxes and a file dialog that
// starts where the Windows folder lives for Wine.
StartupServices desktopServices(platform::InstanceLock &lock, const platform::WineSettings &wine);

// The message box title and the messages of the start-up sequence.
inline constexpr QStringView kProgramTitle = u"Kestrun";
QString alreadyRunningMessage();
QString screenTooSmallMessage(double heightInPixels);
QString firstRunCancelledMessage();

// The start-up form. It is never shown: its load step checks the machine, reads the settings file
// into five hidden fields and locates the game on the first run. The caller shows the main window
// when the load step says so.
class frmGiris final : public QWidget
{
    Q_OBJECT
public:
    enum class Outcome {
        ShowMainWindow,
        AlreadyRunning,
        ScreenTooSmall,
        FirstRunCancelled,
    };

    frmGiris(AppPaths paths, StartupServices services, QWidget *parent = nullptr);

    Outcome Form_Load();
    StartupFields fields() const;

private:
    AppPaths m_paths;
    StartupServices m_services;
    QLabel *m_label;
    QLineEdit *m_ilkacilis;
    QLineEdit *m_konum;
    QLineEdit *m_refreshtime;
    QLineEdit *m_modadi;
    QLineEdit *m_gizledeger;
};

// Converts "description | pattern" into the form a Qt file dialog takes: "description (pattern)".
QString qtFileFilter(const QString &filter);

} // namespace startup
