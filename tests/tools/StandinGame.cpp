#include "StandinGame.h"

#include "TestKit.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

StandinGame::StandinGame()
{
    if (!m_dir.isValid()) {
        m_error = u"no temporary folder: "_s + m_dir.errorString();
        return;
    }
    // The generator is built beside the test programs; ctest does not always pass KESTRUN_BIN_DIR on.
    QString bin = testsupport::binDir();
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath();
    QProcess make;
    make.start(bin + u"/make-standin-game"_s, {folder()});
    // waitForFinished is also false when the program could not start or the 30 seconds ran out;
    // the exit status tells a crash from a normal end.
    m_ok = make.waitForFinished(30000) && make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0;
    if (!m_ok)
        m_error =
            make.program() + u": "_s + make.errorString() + u' ' + QString::fromLocal8Bit(make.readAll());

    QDir(m_dir.path()).mkdir(u"data"_s);
    m_state = std::make_unique<KestrunState>(m_dir.filePath(u"data"_s));
    m_state->setGameLocation(exe());
    m_state->setMessageSink([this](const QString &text) { messages.append(text); });
    m_kit = testsupport::makeKit(*m_state);
}

QString StandinGame::folder() const
{
    return m_dir.filePath(u"game"_s);
}

QString StandinGame::path(const QString &relative) const
{
    return folder() + u'/' + relative;
}

QList<QStringList> StandinGame::runs() const
{
    QList<QStringList> result;
    if (!QFileInfo::exists(path(u"varnok-log.txt"_s)))
        return result;
    const QString log = QString::fromUtf8(testsupport::readFile(path(u"varnok-log.txt"_s)));
    for (const QString &run : log.split(u"--- run ---\n"_s, Qt::SkipEmptyParts)) {
        QStringList args;
        for (const QString &line : run.split(u'\n', Qt::SkipEmptyParts)) {
            // Other lines are skipped. "arg=-demo" gives "-demo", and a bare "arg=" gives an empty
            // argument that still counts.
            if (line.startsWith(u"arg="_s))
                args.append(line.mid(4));
        }
        result.append(args);
    }
    return result;
}

bool StandinGame::waitForRuns(int count) const
{
    return QTest::qWaitFor([&] { return runs().size() >= count; }, 10000);
}
