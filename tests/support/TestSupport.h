#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <ostream>

// Readable QString / QByteArray in GoogleTest failure messages.
QT_BEGIN_NAMESPACE
void PrintTo(const QString &s, std::ostream *os);
void PrintTo(const QByteArray &b, std::ostream *os);
QT_END_NAMESPACE

namespace testsupport {

// Whole-file helpers for byte-exact fixture comparisons.
QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

// Folder of the built programs (kestrun, hueb, stand-ins), passed in by ctest.
QString binDir();
// Root of the source tree, for fixtures.
QString sourceDir();

} // namespace testsupport
