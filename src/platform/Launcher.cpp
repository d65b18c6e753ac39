#include "platform/Launcher.h"

#include "platform/EarlyExitWatch.h"
#include "platform/WinePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace platform {

// The rules of CommandLineToArgvW for everything after the program name:
// - blanks and tabs outside quotes separate arguments; runs of them count once;
// - 2n backslashes before a quote give n backslashes, and the quote opens or closes a quoted part;
// - 2n+1 backslashes before a quote give n backslashes and a literal quote;
// - backslashes not followed by a quote are literal;
// - inside a quoted part, "" gives a literal quote and closes the quoted part.
QStringList splitWindowsArguments(const QString &argumentText)
{
    QStringList args;
    QString current;
    bool inArgument = false;
    int quoteCount = 0; // odd while inside a quoted part
    int backslashes = 0;

    const qsizetype n = argumentText.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = argumentText.at(i);
        if ((c == u' ' || c == u'\t') && quoteCount == 0) {
            if (inArgument) {
                args.append(current);
                current.clear();
                inArgument = false;
            }
            backslashes = 0;
            ++i;
            continue;
        }
        inArgument = true;
        if (c == u'\\') {
            current.append(c);
            ++backslashes;
            ++i;
        } else if (c == u'"') {
            if (backslashes % 2 == 0) {
                current.chop(backslashes / 2);
                ++quoteCount;
            } else {
                current.chop(backslashes / 2 + 1);
                current.append(u'"');
            }
            backslashes = 0;
            ++i;
            // A run of quotes: every third one is a literal quote.
            while (i < n && argumentText.at(i) == u'"') {
                if (++quoteCount == 3) {
                    current.append(u'"');
                    quoteCount = 0;
                }
                ++i;
            }
            if (quoteCount == 2)
                quoteCount = 0;
        } else {
            current.append(c);
            backslashes = 0;
            ++i;
        }
    }
    if (inArgument)
        args.append(current);
    return args;
}

QString quoteWindowsArgument(const QString &argument)
{
    const bool plain = !argument.isEmpty() && std::none_of(argument.begin(), argument.end(), [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'"';
    });
    if (plain)
        return argument;
    QString quoted = u"\""_s;
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: there each must be doubled, and the quote escaped.
        quoted += QString(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        quoted += c;
        backslashes = 0;
    }
    // Before the closing quote too.
    quoted += QString(backslashes * 2, u'\\');
    quoted += u'"';
    return quoted;
}

QString joinWindowsArguments(const QStringList &arguments)
{
    QString text;
    for (const QString &argument : arguments)
        text += u' ' + quoteWindowsArgument(argument);
    return text;
}

Launcher::Launcher(WineSettings wine) : m_wine(std::move(wine)) {}

namespace {

bool isBareName(const QString &program)
{
    return !program.contains(u'/') && !program.contains(u'\\');
}

#ifdef Q_OS_WIN

QString resolveProgram(const QString &program)
{
    if (!isBareName(program))
        return program;
    // CreateProcess looks beside the running program first; say so explicitly so that the
    // current folder is never searched before it.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(program);
    if (QFileInfo(beside).isFile())
        return QDir::toNativeSeparators(beside);
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? program : QDir::toNativeSeparators(found);
}

#else

bool isRegularFile(const QString &path)
{
    const QFileInfo fi(path);
    return fi.exists() && fi.isFile();
}

// Windows file names are compared without regard to case; on Linux "hueb.exe" is simply "hueb".
QString withoutExeSuffix(const QString &name)
{
    return name.endsWith(u".exe"_s, Qt::CaseInsensitive) ? name.chopped(4) : QString();
}

QString resolveProgram(const QString &program, const WineSettings &wine)
{
    if (!isBareName(program)) {
        const QString native = nativePathFromWindows(program, wine);
        return isRegularFile(native) ? native : QString();
    }
    QStringList names{program};
    if (const QString stem = withoutExeSuffix(program); !stem.isEmpty())
        names.append(stem);
    const QDir appDir(QCoreApplication::applicationDirPath());
    for (const QString &name : names) {
        const QString beside = appDir.filePath(name);
        if (isRegularFile(beside))
            return beside;
    }
    for (const QString &name : names) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// A Windows executable is known by its "MZ" header, not by its name.
bool isWindowsExecutable(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(2) == "MZ";
}

// The wine program of the settings (a bare name is looked up on PATH); empty when there is none.
QString findWine(const WineSettings &wine)
{
    const QString name = wine.program.isEmpty() ? u"wine"_s : wine.program;
    const QString found =
        isBareName(name) ? QStandardPaths::findExecutable(name) : QFileInfo(name).absoluteFilePath();
    return !found.isEmpty() && QFileInfo(found).isExecutable() ? found : QString();
}

#endif

} // namespace

StartProblem Launcher::problem(const QString &program) const
{
    if (program.isEmpty())
        return StartProblem::NotFound;
#ifdef Q_OS_WIN
    return QFileInfo(resolveProgram(program)).isFile() ? StartProblem::None : StartProblem::NotFound;
#else
    const QString path = resolveProgram(program, m_wine);
    if (path.isEmpty())
        return StartProblem::NotFound;
    if (isWindowsExecutable(path))
        return findWine(m_wine).isEmpty() ? StartProblem::NeedsWine : StartProblem::None;
    return QFileInfo(path).isExecutable() ? StartProblem::None : StartProblem::NotFound;
#endif
}

// The game and its tools look for their data beside themselves, and a program started at login would
// otherwise inherit the home folder: each program starts in its own folder.
bool Launcher::start(const QString &program, const QString &argumentText, WindowStyle style) const
{
    if (program.isEmpty())
        return false;

    QProcess process;
#ifdef Q_OS_WIN
    // The game parses its own command line, so it gets the text exactly as it was built.
    process.setProgram(resolveProgram(program));
    process.setWorkingDirectory(QFileInfo(process.program()).absolutePath());
    process.setNativeArguments(argumentText);
    process.setCreateProcessArgumentsModifier([style](QProcess::CreateProcessArguments *args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow =
            style == WindowStyle::MinimizedFocus ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    });
#else
    // Window managers decide how a new window shows; there is no portable "start minimized".
    Q_UNUSED(style);
    const QString path = resolveProgram(program, m_wine);
    if (path.isEmpty())
        return false;
    QStringList arguments = splitWindowsArguments(argumentText);
    if (isWindowsExecutable(path)) {
        const QString wineProgram = findWine(m_wine);
        if (wineProgram.isEmpty())
            return false;
        arguments.prepend(QFileInfo(path).absoluteFilePath());
        if (!m_wine.prefix.isEmpty()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"WINEPREFIX"_s, m_wine.prefix);
            process.setProcessEnvironment(env);
        }
        process.setProgram(wineProgram);
    } else {
        if (!QFileInfo(path).isExecutable())
            return false;
        process.setProgram(QFileInfo(path).absoluteFilePath());
    }
    process.setArguments(arguments);
    // Under Wine too: the folder of the game, not of wine.
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    if (m_watch)
        return m_watch->start(process.program(), arguments, process.workingDirectory(),
                              process.processEnvironment(), QFileInfo(path).fileName());
#endif
    return process.startDetached();
}

} // namespace platform
