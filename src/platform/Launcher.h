#pragma once

#include <QString>
#include <QStringList>

// Starting outside programs: the game, its setup tool, hueb. No shell is involved anywhere: the
// argument text is split by the Windows command-line rules, so user text never becomes code.
namespace platform {

class EarlyExitWatch;

enum class WindowStyle { Normal, MinimizedFocus };

struct WineSettings
{
    QString program; // empty: "wine" from the PATH
    QString prefix;  // empty: $WINEPREFIX, else ~/.wine
};

// CommandLineToArgvW's rules for the arguments after the program name.
QStringList splitWindowsArguments(const QString &argumentText);

// The inverse: one argument quoted so that the rules above give it back whole, as it is ("two words"
// stays one argument, a quote or a backslash before a quote stays literal).
QString quoteWindowsArgument(const QString &argument);
// Each argument quoted and preceded by a blank: " -mod ctf -join 1.2.3.4 23073".
QString joinWindowsArguments(const QStringList &arguments);

// Why a program would not start.
enum class StartProblem {
    None,
    NotFound,  // no such file, or not a program
    NeedsWine, // a Windows program, and the wine program cannot be found
};

class Launcher final
{
public:
    explicit Launcher(WineSettings wine = {});

    // What stands in the way of start(`program`), found the same way start() finds it.
    StartProblem problem(const QString &program) const;

    // Starts `program` with `argumentText` (for example " -mod --- -join 1.2.3.4 23073 pw") and
    // does not wait. A bare name such as "hueb.exe" is looked up beside the running program first.
    // On Linux a Windows executable (PE file) starts through Wine. False when nothing started.
    bool start(const QString &program, const QString &argumentText, WindowStyle style) const;

    const WineSettings &wine() const { return m_wine; }

    // Started programs are watched by `watch` (which outlives them) for an early end with an error.
    void setWatch(EarlyExitWatch *watch) { m_watch = watch; }

private:
    WineSettings m_wine;
    EarlyExitWatch *m_watch = nullptr;
};

} // namespace platform
