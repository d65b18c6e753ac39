#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Starting the program when the user logs on ("Start with Windows"). Windows: the machine-wide Run
// value "Kestrun"; Linux: an XDG autostart entry in the user's config folder.
namespace platform {

class Autostart
{
public:
    virtual ~Autostart() = default;
    // True when the entry now exists (enable) or no longer exists (disable).
    virtual bool enable() = 0;
    virtual bool disable() = 0;
    virtual bool isEnabled() const = 0;
};

struct AutostartOptions
{
    QString name = QStringLiteral("Kestrun"); // the Run value name / the entry's name
    QString program;                          // empty: the running program
    QStringList arguments;                    // passed to the program at log-on (for example --data-dir DIR)
    QString icon = QStringLiteral("kestrun"); // Linux: the icon name the session shows
    QString comment = QStringLiteral("Varnok companion sidebar");
    QString configHome; // Linux only; empty: $XDG_CONFIG_HOME, else ~/.config
};

std::unique_ptr<Autostart> makeAutostart(const AutostartOptions &options = {});

// The Exec= value of a desktop entry for `program` and `arguments`, quoted and escaped so that
// the launcher reads back exactly these arguments (Desktop Entry rules).
QString desktopExecLine(const QString &program, const QStringList &arguments);

} // namespace platform
