// libFuzzer target for the INI writer, differential against the reader. Input: a section line, a key
// line, a value line, then the file. A write that succeeds reads back as written and leaves every other
// key of the file as it read before; a refused write leaves the file byte for byte.
#include "platform/Profile.h"

#include "FuzzSupport.h"

namespace {

// Names reach the reader as C strings: a NUL ends them.
QByteArray cString(const QByteArray &name)
{
    const qsizetype nul = name.indexOf('\0');
    return nul < 0 ? name : name.left(nul);
}

struct Entry
{
    QByteArray section;
    QByteArray key;
};

// Every section/key pair the file seems to hold, by a reading much simpler than the real one: the
// reader itself says what each holds, before and after.
QList<Entry> entriesIn(const QByteArray &file)
{
    QList<Entry> entries;
    QByteArray section;
    for (const QByteArray &line : file.split('\n')) {
        const QByteArray t = line.trimmed();
        if (t.startsWith('[') && t.indexOf(']') > 1)
            section = cString(t.mid(1, t.indexOf(']') - 1));
        else if (t.indexOf('=') > 0 && !section.isEmpty())
            entries.append({section, cString(t.left(t.indexOf('=')).trimmed())});
        if (entries.size() >= 32)
            break;
    }
    return entries;
}

// The reader's blanks around names and values, Ctrl+Z included as on Windows.
QByteArray trimmedAsRead(const QByteArray &text)
{
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
    };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return trimmedAsRead(a).compare(trimmedAsRead(b), Qt::CaseInsensitive) == 0;
}

constexpr int kBuffer = 1 << 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> f = fuzz::fields(fuzz::bytes(data, size), 3);
    const QByteArray &section = f[0];
    const QByteArray &key = f[1];
    const QByteArray &value = f[2];
    const QByteArray &before = f[3];
    static const QString path = fuzz::scratchFile("ini_write");
    fuzz::writeAll(path, before);

    const QList<Entry> entries = entriesIn(before);
    QList<QByteArray> was;
    for (const Entry &e : entries)
        was << platform::getProfileString(path, e.section, e.key, "\x01missing", kBuffer);

    const bool written = platform::writeProfileString(path, section, key, value);
    const QByteArray after = fuzz::readAll(path);
    if (!written) {
        FUZZ_REQUIRE(after == before);
        return 0;
    }
    // Values the reader hands back as they stand: no blanks around them, no enclosing quotes.
    const QByteArray trimmed = trimmedAsRead(value);
    const bool quoted = trimmed.size() >= 2 && (trimmed.front() == '"' || trimmed.front() == '\'') &&
                        trimmed.back() == trimmed.front();
    if (!quoted && section == trimmedAsRead(section) && key == trimmedAsRead(key))
        FUZZ_REQUIRE(platform::getProfileString(path, section, key, "\x01missing", kBuffer) == trimmed);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry &e = entries[i];
        if (sameName(e.section, section) && sameName(e.key, key))
            continue;
        FUZZ_REQUIRE(platform::getProfileString(path, e.section, e.key, "\x01missing", kBuffer) == was[i]);
    }
    return 0;
}
