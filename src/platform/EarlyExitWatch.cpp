/*
 * Spawns a program with its output going to a log file and emits a signal when it ends with an
 * error within the watch time. On Unix, start keeps a Child for each process and learns of its end
 * through a process descriptor or a timer; both lead from the event loop to childEnded. That reaps
 * the process, moves its Child from m_children to m_ended and quotes the log through lastLinesOf.
 * The free functions at the end build the text for the player. On other systems the program runs
 * detached and unwatched.
 */
#include "platform/EarlyExitWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace platform {

struct EarlyExitWatch::Child
{
    QString name;
    QString outputFile;
    QElapsedTimer running;
#ifdef Q_OS_UNIX
    pid_t pid = 0;
    // Owned, closed by the destructor; -1 when the kernel gave none, and then poll is set instead
    // of notifier.
    int pidfd = -1;
#endif
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> poll;

    ~Child()
    {
#ifdef Q_OS_UNIX
        if (pidfd >= 0)
            ::close(pidfd);
#endif
    }
};

EarlyExitWatch::EarlyExitWatch(QObject *parent) : QObject(parent) {}

QString EarlyExitWatch::outputFile(const QString &name) const
{
    if (m_outputFolder.isEmpty() || name.isEmpty())
        return {};
    // Only the last path component is used, so a name such as "a/b/Game.exe" gives "Game.exe.log"
    // directly in the output folder.
    return QDir(m_outputFolder).filePath(QFileInfo(name).fileName() + u".log"_s);
}

// Children still running are left to run: they belong to the player now, not to the sidebar.
EarlyExitWatch::~EarlyExitWatch() = default;

#ifdef Q_OS_UNIX

namespace {

// Opened here and handed to the child, so that no one can swap the file between a check and the
// child's own open.
int openOutputFile(const QString &path)
{
    if (path.isEmpty())
        return -1;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // O_CLOEXEC keeps this descriptor itself out of the child, which gets only the copies made by
    // dup2. O_NOFOLLOW makes the open fail when the path ends in a symbolic link, and 0600 lets
    // only the user read a newly created log.
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                  0600);
}

} // namespace

bool EarlyExitWatch::start(const QString &program, const QStringList &arguments,
                           const QString &workingDirectory, const QProcessEnvironment &environment,
                           const QString &name)
{
    std::vector<QByteArray> argStore{QFile::encodeName(program)};
    for (const QString &a : arguments)
        argStore.push_back(a.toLocal8Bit());
    // argv and envp hold bare pointers into argStore and envStore, so both stores must stay alive
    // and unchanged until posix_spawn has returned.
    std::vector<char *> argv;
    for (QByteArray &a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envStore;
    for (const QString &e : environment.toStringList())
        envStore.push_back(e.toLocal8Bit());
    std::vector<char *> envp;
    for (QByteArray &e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const QString outputPath = outputFile(name);
    const int output = openOutputFile(outputPath);
    // Without a file the child inherits this program's output, and the empty Child::outputFile
    // later means that nothing is quoted. Both streams share one open file and so one write
    // position, which keeps them from overwriting each other.
    if (output >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    }
    const QByteArray folder = QFile::encodeName(workingDirectory);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session, as a program started from the desktop: a signal to the sidebar's terminal or
    // process group does not reach it. Signals back to their defaults, none blocked.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, so these two are reset by name for the new
    // program.
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The mask and the default set above take effect only with their flags given here.
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // posix_spawn does not search PATH, so the program must come as a path. It returns the error
    // number instead of setting errno, and 0 means success.
    const int failed = posix_spawn(&pid, argStore.front().constData(), &actions, &attributes, argv.data(),
                                   environment.isEmpty() ? environ : envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (output >= 0)
        ::close(output);
    if (failed != 0)
        return false;

    auto child = std::make_unique<Child>();
    child->name = name;
    child->outputFile = output >= 0 ? outputPath : QString();
    child->pid = pid;
    child->running.start();
    // The handlers keep this raw pointer. It stays valid when m_children grows or the entry moves
    // to m_ended, since only the unique_ptr moves and not the Child.
    Child *c = child.get();
    // Told the moment it ends where the kernel offers a process descriptor; asked four times a second
    // otherwise.
    child->pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (child->pidfd >= 0) {
        child->notifier = std::make_unique<QSocketNotifier>(child->pidfd, QSocketNotifier::Read);
        connect(child->notifier.get(), &QSocketNotifier::activated, this, [this, c] { childEnded(c); });
    } else {
        child->poll = std::make_unique<QTimer>();
        child->poll->setInterval(250);
        connect(child->poll.get(), &QTimer::timeout, this, [this, c] { childEnded(c); });
        child->poll->start();
    }
    m_children.push_back(std::move(child));
    return true;
}

void EarlyExitWatch::childEnded(Child *child)
{
    // Zeroed because waitid with WNOHANG also returns 0 when the child is still running; a si_pid
    // left at 0 is what tells that case apart.
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(child->pid), &info, WEXITED | WNOHANG) != 0) {
        // Interrupted before it learned anything: the descriptor stays readable and the timer
        // keeps running, so childEnded is called again.
        if (errno == EINTR)
            return;
        info.si_pid = child->pid; // reaped by someone else: nothing more to learn
        info.si_code = CLD_EXITED;
        info.si_status = 0;
    }
    if (info.si_pid == 0)
        return; // still running (a poll)
    // Stays empty after exit code 0, and an empty text suppresses the signal below: a program that
    // closes normally at once is not reported.
    QString how;
    if (info.si_code == CLD_EXITED && info.si_status != 0)
        how = QCoreApplication::translate("platform::EarlyExitWatch", "exit code %1").arg(info.si_status);
    else if (info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED)
        how = QCoreApplication::translate("platform::EarlyExitWatch", "signal %1").arg(info.si_status);
    // Measured when the end is noticed, so polling can add about 250 ms. With the default of 8000,
    // an end seen at 8000 ms still counts as early and one at 8001 does not.
    const bool early = child->running.elapsed() <= m_watchMs;
    // Copied because a slot of endedEarly that runs its own event loop lets the timer below delete
    // the Child while the signal is still being delivered.
    const QString name = child->name;
    const QString outputPath = child->outputFile;
    // Reaped: forget it. Its notifier or poll is what called here, so it goes once we are back.
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->get() == child) {
            // The descriptor of an ended process stays readable, so an enabled notifier would keep
            // firing.
            if (child->notifier)
                child->notifier->setEnabled(false);
            if (child->poll)
                child->poll->stop();
            m_ended.push_back(std::move(*it));
            m_children.erase(it);
            break;
        }
    }
    // Deleting the Child here would destroy the notifier or timer whose signal is still being
    // handled. With this object as context, the call is dropped if the watch is destroyed first.
    QTimer::singleShot(0, this, [this] { m_ended.clear(); });
    if (early && !how.isEmpty())
        emit endedEarly(name, how, outputPath.isEmpty() ? QString() : lastLinesOf(outputPath), outputPath);
}

#else

bool EarlyExitWatch::start(const QString &program, const QStringList &arguments,
                           const QString &workingDirectory, const QProcessEnvironment &environment,
                           const QString &)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingDirectory);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    return process.startDetached();
}

// Only completes the class: start creates no Child in this branch.
void EarlyExitWatch::childEnded(Child *) {}

#endif

QString lastLinesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    // A file of 20000 bytes is read from offset 3616; one of exactly 16384 bytes is read whole and
    // keeps its first line.
    const bool cut = size > EarlyExitWatch::kTailBytes;
    if (cut)
        file.seek(size - EarlyExitWatch::kTailBytes);
    QList<QByteArray> lines = file.read(EarlyExitWatch::kTailBytes).split('\n');
    // When the whole tail is a single line without a break, this leaves nothing and the result is
    // empty.
    if (cut && !lines.isEmpty())
        lines.removeFirst(); // begins mid-line
    QStringList kept;
    // Walks from the end and prepends, so the lines keep their order in the file; blank ones are
    // skipped and do not count towards the limit.
    for (auto it = lines.crbegin(); it != lines.crend() && kept.size() < EarlyExitWatch::kTailLines; ++it) {
        QString line = QString::fromLocal8Bit(it->trimmed());
        if (line.isEmpty())
            continue;
        for (QChar &ch : line) {
            // Format characters include those that change text direction, which could otherwise
            // rearrange the message. A tab inside a line becomes '?' too.
            if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format)
                ch = u'?';
        }
        // A line of 250 characters keeps its first 197 and gets three dots, 200 in all.
        if (line.size() > EarlyExitWatch::kTailLineLength)
            line = line.left(EarlyExitWatch::kTailLineLength - 3) + u"..."_s;
        kept.prepend(line);
    }
    return kept.join(u'\n');
}

QString wineFailureHint(const QString &output)
{
    // The needles must be written in lower case to match. The first match wins, so the broad test
    // for kernel32.dll comes last and does not hide a more specific cause.
    const QString text = output.toLower();
    if (text.contains(u"wine32 is missing"_s) || text.contains(u"bad exe format"_s) ||
        text.contains(u"wow64"_s) || text.contains(u"could not exec the wine loader"_s))
        return QCoreApplication::translate(
            "platform::EarlyExitWatch",
            "The game is a 32-bit Windows program and this Wine cannot run 32-bit programs. On "
            "Debian: sudo dpkg --add-architecture i386 && sudo apt update && sudo apt "
            "install wine32:i386");
    if (text.contains(u"version mismatch"_s))
        return QCoreApplication::translate(
            "platform::EarlyExitWatch",
            "Another version of Wine is still running: end it with \"wineserver -k\" and "
            "try again.");
    if (text.contains(u"is not owned by you"_s) || text.contains(u"could not load kernel32.dll"_s) ||
        text.contains(u"kernel32.dll"_s))
        return QCoreApplication::translate(
            "platform::EarlyExitWatch",
            "The Wine prefix cannot be used (damaged, made by another Wine or owned by "
            "another user). Try \"wineboot -u\", or choose a new, empty prefix with the "
            "wineprefix key in khub.txt.");
    return {};
}

QString earlyExitMessage(const QString &name, const QString &how, const QString &lastLines,
                         const QString &outputFile)
{
    // The two-argument arg fills both places in one pass, so a "%2" inside the name is left as it
    // is.
    QString text =
        QCoreApplication::translate("platform::EarlyExitWatch", "%1 ended right after it started (%2).")
            .arg(name, how);
    if (!lastLines.isEmpty())
        text += u"\n\n"_s + QCoreApplication::translate("platform::EarlyExitWatch", "It printed last:") +
                u'\n' + lastLines;
    // The hint sees only the quoted lines, so a Wine message printed earlier in the log has no
    // effect here.
    if (const QString hint = wineFailureHint(lastLines); !hint.isEmpty())
        text += u"\n\n"_s + hint;
    if (!outputFile.isEmpty())
        text += u"\n\n"_s +
                QCoreApplication::translate("platform::EarlyExitWatch", "Everything it printed is in %1")
                    .arg(QDir::toNativeSeparators(outputFile));
    return text;
}

} // namespace platform
