/*
 * Prints Qt strings readably in test failures, reads and writes whole files, and locates the build
 * and source folders. File errors throw, so a missing fixture is not mistaken for an empty one.
 */
#include "TestSupport.h"

#include <QFile>

#include <stdexcept>

QT_BEGIN_NAMESPACE
void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

void PrintTo(const QByteArray &b, std::ostream *os)
{
    *os << '"';
    for (char c : b) {
        // As unsigned char a byte from 0x80 up stays positive for the table lookup: 0xE9 prints as
        // \xE9. The backslash is escaped too, which keeps the output unambiguous.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127 && c != '\\')
            *os << c;
        else {
            static const char hex[] = "0123456789ABCDEF";
            *os << "\\x" << hex[u >> 4] << hex[u & 15];
        }
    }
    *os << '"';
}
QT_END_NAMESPACE

namespace testsupport {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString binDir()
{
    return qEnvironmentVariable("KESTRUN_BIN_DIR", QStringLiteral(KESTRUN_TEST_BIN_DIR));
}

QString sourceDir()
{
    return qEnvironmentVariable("KESTRUN_SOURCE_DIR", QStringLiteral(KESTRUN_TEST_SOURCE_DIR));
}

} // namespace testsupport
