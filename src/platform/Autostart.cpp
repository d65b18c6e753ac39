/*
 * Registers a program to start at log-on, through a registry value on Windows and a desktop entry
 * file elsewhere. makeAutostart picks the one implementation the platform compiles, and it keeps
 * its own copy of the options. Nothing is cached: each call goes back to the registry or the file
 * system, and the entry is found again by the name in the options, so enabling and disabling need
 * the same name.
 */
#include "platform/Autostart.h"

#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace platform {

namespace {

QString programOrSelf(const AutostartOptions &options)
{
    return options.program.isEmpty() ? QCoreApplication::applicationFilePath() : options.program;
}

#ifdef Q_OS_WIN

// The Run key the original wrote through the shell object: a plain string value holding the quoted
// program path.
class RegistryAutostart final : public Autostart
{
public:
    explicit RegistryAutostart(AutostartOptions options) : m_options(std::move(options)) {}

    bool enable() override
    {
        QSettings run(kRunKey, QSettings::NativeFormat);
        // With the program C:/Apps/k.exe and the argument --tray this gives "C:\Apps\k.exe"
        // "--tray"; the quotes keep a path with blanks in one piece.
        QString data = u'"' + QDir::toNativeSeparators(programOrSelf(m_options)) + u'"';
        for (const QString &arg : m_options.arguments)
            data += u" \""_s + arg + u'"';
        run.setValue(m_options.name, data);
        // setValue reports nothing itself; sync() writes the value out, so that status() can show
        // a refused write, as when the user may not change the machine-wide key.
        run.sync();
        return run.status() == QSettings::NoError;
    }

    bool disable() override
    {
        QSettings run(kRunKey, QSettings::NativeFormat);
        run.remove(m_options.name);
        run.sync();
        return run.status() == QSettings::NoError;
    }

    bool isEnabled() const override
    {
        QSettings run(kRunKey, QSettings::NativeFormat);
        return run.contains(m_options.name);
    }

private:
    static inline const QString kRunKey =
        u"HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"_s;
    AutostartOptions m_options;
};

#else

// A value of a desktop entry ends at the line break.
QString oneLine(QString value)
{
    // Keeps a name or comment from adding a line, and so a key, of its own to the entry; a CR LF
    // pair becomes two blanks.
    return value.replace(u'\n', u' ').replace(u'\r', u' ');
}

class XdgAutostart final : public Autostart
{
public:
    explicit XdgAutostart(AutostartOptions options) : m_options(std::move(options))
    {
        QString home = m_options.configHome;
        if (home.isEmpty())
            home = qEnvironmentVariable("XDG_CONFIG_HOME");
        // A relative folder is ignored, whether it came from the options or the environment, since
        // it would depend on the current directory.
        if (home.isEmpty() || !QDir::isAbsolutePath(home))
            home = QDir::home().filePath(u".config"_s);
        m_path = QDir(home).filePath(u"autostart/"_s + m_options.name.toLower() + u".desktop"_s);
    }

    bool enable() override
    {
        // The atomic write does not create folders, so the autostart folder has to exist first.
        if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
            return false;
        // Exec skips oneLine because quoteExecArgument already turns line breaks into blanks.
        const QString entry = u"[Desktop Entry]\n"
                              u"Type=Application\n"
                              u"Name="_s +
                              oneLine(m_options.name) + u"\nComment="_s + oneLine(m_options.comment) +
                              u"\nIcon="_s + oneLine(m_options.icon) + u"\nExec="_s +
                              desktopExecLine(programOrSelf(m_options), m_options.arguments) +
                              u"\nTerminal=false\n"
                              u"X-GNOME-Autostart-enabled=true\n"_s;
        return writeFileAtomically(m_path, entry.toUtf8());
    }

    // An entry that is already gone counts as success.
    bool disable() override { return !QFileInfo::exists(m_path) || QFile::remove(m_path); }

    bool isEnabled() const override { return QFileInfo::exists(m_path); }

    QString path() const { return m_path; }

private:
    AutostartOptions m_options;
    QString m_path;
};

#endif

// Inside double quotes a desktop entry reserves " ` $ and \, which take a backslash; the Exec value
// is itself a string value, so every backslash is doubled once more. % starts a field code.
QString quoteExecArgument(const QString &arg)
{
    QString quoted;
    quoted.reserve(arg.size() + 2);
    quoted += u'"';
    for (const QChar c : arg) {
        // Two backslashes go into the file: a$b is stored as a\\$b, the string value reads as
        // a\$b, and unquoting gives a$b. A single backslash needs four for the same reason.
        if (c == u'"' || c == u'`' || c == u'$')
            quoted += u"\\\\"_s + c;
        else if (c == u'\\')
            quoted += u"\\\\\\\\"_s;
        else if (c == u'%')
            quoted += u"%%"_s;
        else if (c == u'\n' || c == u'\r')
            quoted += u' '; // a line break would end the entry
        else
            quoted += c;
    }
    quoted += u'"';
    return quoted;
}

} // namespace

QString desktopExecLine(const QString &program, const QStringList &arguments)
{
    // Quoting every part, even plain ones, keeps blanks inside an argument and lets an empty
    // argument survive as "".
    QStringList parts{quoteExecArgument(program)};
    for (const QString &arg : arguments)
        parts.append(quoteExecArgument(arg));
    return parts.join(u' ');
}

std::unique_ptr<Autostart> makeAutostart(const AutostartOptions &options)
{
#ifdef Q_OS_WIN
    return std::make_unique<RegistryAutostart>(options);
#else
    return std::make_unique<XdgAutostart>(options);
#endif
}

} // namespace platform
