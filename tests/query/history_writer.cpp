// Writes sweeps into a history file without end, each of them changing every favourite's count, so
// each sweep is exactly <rows> rows: the test kills it mid-write and counts what survived.
//   history-writer <file> <rows>
#include "query/HistoryDatabase.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    query::HistoryDatabase db(args[1]);
    QString message;
    if (!db.open(&message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    const int rows = args[2].toInt();
    for (qint64 minute = 29'000'000;; ++minute) {
        QList<query::HistorySample> sweep;
        for (int i = 0; i < rows; ++i)
            sweep.append({u"127.0.0.1:%1"_s.arg(10000 + i), minute, int(minute % 2), 16, 30});
        if (db.record(sweep) != rows) {
            std::fprintf(stderr, "write failed\n");
            return 1;
        }
    }
}
