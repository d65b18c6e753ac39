#include "platform/AtomicFile.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace platform {

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *errorString, WriteFault fault)
{
    const qint64 failAfter = fault.afterBytes;
    auto fail = [errorString](const QString &why) {
        if (errorString)
            *errorString = why;
        return false;
    };

    QSaveFile file(path);
    // Writing straight into the target would let a failure truncate the player's file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());

    if (failAfter >= 0) {
        const QByteArray head = bytes.left(failAfter);
        // The partial bytes really reach the temporary file before the failure, as on a full disk.
        const bool wrote = file.write(head) == head.size() && file.flush();
        file.cancelWriting();
        if (!wrote)
            return fail(file.errorString());
        return fail(u"simulated write failure after %1 bytes"_s.arg(failAfter));
    }

    // A small write stays in the file's buffer, so a full disk shows only when the buffer goes out;
    // commit() would then put the empty temporary file in place of the player's and still succeed.
    // Flush first, and replace nothing unless every byte reached the temporary file.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    if (errorString)
        errorString->clear();
    return true;
}

} // namespace platform
