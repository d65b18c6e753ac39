#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The one way this program saves a file: the bytes go to a temporary file in the same folder, which
// then replaces the target in one rename. A crash, a full disk or a failed write leaves the old file
// whole; a folder that does not exist fails and creates nothing.
namespace platform {

// A failure made on purpose, as a full disk would make it: the write stops with an error once
// `afterBytes` bytes have gone to the temporary file. Tests pass one; the default fails nothing.
struct WriteFault
{
    qint64 afterBytes = -1;
};

// `errorString` (when given) tells what failed, and is emptied on success.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *errorString = nullptr,
                         WriteFault fault = {});

// A way to save a whole file, for the windows that save one: writeFileAtomically, or in tests one that
// fails when told to.
using FileSaver = std::function<bool(const QString &path, const QByteArray &bytes, QString *errorString)>;

} // namespace platform
