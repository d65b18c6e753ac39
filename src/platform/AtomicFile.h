#pragma once

#include <QByteArray>
#include <QString>

// The one way this program saves a file: the bytes go to a temporary file in the same folder, which
// then replaces the target in one rename. A crash, a full disk or a failed write leaves the old file
// whole; a folder that does not exist fails and creates nothing.
namespace platform {

bool writeFileAtomically(const QString &path, const QByteArray &bytes);
// Same, and tells what failed (empty on success).
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *errorString);

namespace testing {
// Makes the next atomic write stop with an error after `byteCount` bytes have gone to the temporary
// file, as a full disk would. One-shot: the write after that behaves normally again. A negative
// count disarms a failure that no write has used.
void failNextWriteAfter(qint64 byteCount);
} // namespace testing

} // namespace platform
