#pragma once
// What the libFuzzer targets share: a failed check aborts, so libFuzzer records the input; inputs are
// split into fields at newlines; files live in a RAM-backed folder so that every run stays fast.
#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Says which check failed before aborting, so that a crash report reads without a debugger.
inline void require(bool condition, const char *what = "", int line = 0)
{
    if (!condition) {
        std::fprintf(stderr, "check failed at line %d: %s\n", line, what);
        std::abort();
    }
}
#define FUZZ_REQUIRE(condition) ::fuzz::require((condition), #condition, __LINE__)

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The first `count` lines of `input` as fields and the rest as one more field.
inline QList<QByteArray> fields(const QByteArray &input, int count)
{
    QList<QByteArray> out;
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype end = input.indexOf('\n', at);
        if (end < 0) {
            out << input.mid(at);
            at = input.size();
            continue;
        }
        out << input.mid(at, end - at);
        at = end + 1;
    }
    out << input.mid(at);
    return out;
}

// A file of this process in /dev/shm where there is one (no disk writes per run), else the temp folder.
inline QString scratchFile(const char *name)
{
    const QString folder =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return folder + u'/' + QString::fromLatin1(name) + u'-' +
           QString::number(QCoreApplication::applicationPid());
}

inline void writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    require(file.write(data) == data.size());
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace fuzz
