// libFuzzer target for the INI reader: the input is a whole INI file. Any file reads without a fault,
// and what a read returns is the default or text that stands in the file, one line at most, cut to the
// caller's buffer.
#include "platform/Profile.h"

#include "FuzzSupport.h"

namespace {

// Names to look up: fixed ones the programs use, and the first section and key the file itself names.
QList<QByteArray> namesIn(const QByteArray &file, char open, char close)
{
    QList<QByteArray> names;
    for (const QByteArray &line : file.split('\n')) {
        const QByteArray t = line.trimmed();
        if (open && t.startsWith(open) && t.indexOf(close) > 1)
            names << t.mid(1, t.indexOf(close) - 1);
        else if (!open && t.indexOf(close) > 0)
            names << t.left(t.indexOf(close)).trimmed();
        if (names.size() >= 2)
            break;
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file = fuzz::bytes(data, size);
    static const QString path = fuzz::scratchFile("ini_read");
    fuzz::writeAll(path, file);

    QList<QByteArray> sections = namesIn(file, '[', ']');
    sections << "PLAYER"
             << "kHub";
    QList<QByteArray> keys = namesIn(file, 0, '=');
    keys << "Name"
         << "ilk";
    const QByteArray def = "default";
    for (const QByteArray &section : std::as_const(sections)) {
        for (const QByteArray &key : std::as_const(keys)) {
            for (const int buffer : {1, 50, 4096}) {
                const QByteArray got = platform::getProfileString(path, section, key, def, buffer);
                FUZZ_REQUIRE(got.size() <= buffer - 1);
                // One line at most; a NUL inside it is handed on as the caller's buffer would hold it.
                FUZZ_REQUIRE(!got.contains('\n'));
                FUZZ_REQUIRE(def.startsWith(got) || file.contains(got));
            }
        }
    }
    (void)platform::checkIniFile(path);
    (void)platform::isUtf16Text(file);
    return 0;
}
