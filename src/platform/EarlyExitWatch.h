#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Starts a program that is meant to keep running (the game under Wine) and watches its first seconds.
// Under Wine a game can fail after it has started (no 32-bit Wine, a broken prefix), and the reason
// goes to a terminal nobody sees: here its output goes to a file instead, and when the program ends
// early with an error the watch says so, with the last lines it printed. The program is not tied to
// this one: it runs on when the sidebar ends.
namespace platform {

class EarlyExitWatch final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultWatchMs = 8000;
    // What is quoted of the output, at most.
    static constexpr int kTailLines = 12;
    static constexpr int kTailLineLength = 200;
    static constexpr qint64 kTailBytes = 16384;

    explicit EarlyExitWatch(QObject *parent = nullptr);
    ~EarlyExitWatch() override;

    // The folder of the programs' output, a file for each program by its name ("Varnok.exe.log"),
    // replaced at each start; empty: output inherited, and nothing quoted.
    void setOutputFolder(const QString &path) { m_outputFolder = path; }
    QString outputFile(const QString &name) const;
    void setWatchTime(int ms) { m_watchMs = ms; }

    // Starts `program` with `arguments` in `workingDirectory` (`environment` empty: this one's), and
    // names it `name` to the player; false when nothing started. Without the means to watch (not
    // Unix), it starts the program detached and unwatched.
    bool start(const QString &program, const QStringList &arguments, const QString &workingDirectory,
               const QProcessEnvironment &environment, const QString &name);

signals:
    // `name` ended within the watch time with an error: `how` says how ("exit code 1", "signal 11"),
    // `lastLines` what it printed last; all it printed is in `outputFile`.
    void endedEarly(const QString &name, const QString &how, const QString &lastLines,
                    const QString &outputFile);

private:
    struct Child;
    void childEnded(Child *child);

    QString m_outputFolder;
    int m_watchMs = kDefaultWatchMs;
    std::vector<std::unique_ptr<Child>> m_children;
    std::vector<std::unique_ptr<Child>> m_ended; // reaped, deleted once control is back in the loop
};

// The last `kTailLines` lines of `path` (read from its last kTailBytes only), each cut to
// kTailLineLength characters, control characters shown as '?'.
QString lastLinesOf(const QString &path);

// A hint for Wine's known failures in `output`, or empty.
QString wineFailureHint(const QString &output);

// What the player is told: the program, how it ended, what it printed last, and a hint when known.
QString earlyExitMessage(const QString &name, const QString &how, const QString &lastLines,
                         const QString &outputFile);

} // namespace platform
