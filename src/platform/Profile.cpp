#include "platform/Profile.h"

#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

// The rules follow what GetPrivateProfileStringA and WritePrivateProfileStringA do on Windows, since
// the game reads the same file with them. The whole file is read once and walked once, line by line;
// a write builds the new bytes from the old ones and replaces the file in one atomic rename.
using namespace Qt::Literals::StringLiterals;

namespace platform {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
}

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && isBlank(v[b]))
        ++b;
    while (e > b && isBlank(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

// Only ASCII letters fold; 'À' and 'à' are different names, as on Windows.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// The A functions take C strings: whatever follows a NUL never reaches them.
QByteArrayView cString(const QByteArray &b)
{
    const qsizetype nul = b.indexOf('\0');
    return nul < 0 ? QByteArrayView(b) : QByteArrayView(b).first(nul);
}

// Other: a line outside the wanted section, only known not to be a header.
enum class LineKind { Blank, Comment, Header, Key, Bare, Other };

struct Line
{
    qsizetype start = 0; // first byte of the line
    qsizetype end = 0;   // one past its last byte, before the line ending
    qsizetype next = 0;  // one past its line ending (CRLF, a lone CR or a lone LF)
    LineKind kind = LineKind::Blank;
    QByteArrayView name;   // section of a header; key of a key line or a bare line
    qsizetype equals = -1; // position of the first '=' of a key line
};

// Walks a file line by line. Any CR or LF ends a line, so a run of them only adds blank lines.
class LineReader
{
public:
    explicit LineReader(QByteArrayView data) : m_data(data) {}

    // Outside the wanted section only headers matter, so `keys` false skips looking for keys.
    bool next(Line &line, bool keys)
    {
        if (m_pos >= m_data.size())
            return false;
        line = Line{};
        line.start = m_pos;
        const char *d = m_data.data();
        const qsizetype n = m_data.size();
        // A line ends at its first CR or LF.
        qsizetype e = std::min(nextOf('\n', m_nextLf), nextOf('\r', m_nextCr));
        line.end = e;
        if (e < n) {
            if (d[e] == '\r' && e + 1 < n && d[e + 1] == '\n')
                e += 2;
            else
                e += 1;
        }
        line.next = e;
        m_pos = e;
        classify(line, keys);
        return true;
    }

private:
    // Where the next `c` at or after the reading position stands (the end when there is none). The
    // last one found is kept until reading passes it, so a file of lone CRs, which has no LF to
    // find, is searched for one once, not once per line.
    qsizetype nextOf(char c, qsizetype &found) const
    {
        if (found < m_pos) {
            const void *at = std::memchr(m_data.data() + m_pos, c, size_t(m_data.size() - m_pos));
            found = at ? static_cast<const char *>(at) - m_data.data() : m_data.size();
        }
        return found;
    }

    void classify(Line &line, bool keys) const
    {
        const QByteArrayView text = m_data.sliced(line.start, line.end - line.start);
        qsizetype i = 0;
        while (i < text.size() && isBlank(text[i]))
            ++i;
        if (i == text.size()) {
            line.kind = LineKind::Blank;
            return;
        }
        if (text[i] == ';') {
            line.kind = LineKind::Comment;
            return;
        }
        if (text[i] == '[') {
            const qsizetype close = text.lastIndexOf(']');
            if (close > i) {
                line.kind = LineKind::Header;
                line.name = trimmed(text.sliced(i + 1, close - i - 1));
                return;
            }
            // No ']': an ordinary line of the section before it.
        }
        if (!keys) {
            line.kind = LineKind::Other;
            return;
        }
        const qsizetype eq = text.indexOf('=', i);
        if (eq < 0) {
            line.kind = LineKind::Bare;
            line.name = trimmed(text.sliced(i));
            return;
        }
        line.kind = LineKind::Key;
        line.name = trimmed(text.sliced(i, eq - i));
        line.equals = line.start + eq;
    }

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    qsizetype m_nextLf = -1; // see nextOf
    qsizetype m_nextCr = -1;
};

enum class ReadStatus { Ok, Missing, Failed };

ReadStatus readWholeFile(const QString &path, QByteArray &bytes)
{
    if (path.isEmpty())
        return ReadStatus::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo::exists(path) ? ReadStatus::Failed : ReadStatus::Missing;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? ReadStatus::Ok : ReadStatus::Failed;
}

bool hasLineBreak(QByteArrayView v)
{
    return v.contains('\r') || v.contains('\n');
}

} // namespace

bool isUtf16Text(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

IniFileCheck checkIniFile(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return IniFileCheck::Missing;
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return IniFileCheck::Unreadable;
    if (file.size() > maxBytes)
        return IniFileCheck::TooLarge;
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return IniFileCheck::Unreadable;
    if (bytes.size() > maxBytes)
        return IniFileCheck::TooLarge;
    if (isUtf16Text(bytes))
        return IniFileCheck::Utf16;
    if (bytes.contains('\0'))
        return IniFileCheck::NotText;
    return IniFileCheck::Ok;
}

QString iniFileProblem(IniFileCheck check, qint64 maxBytes)
{
    switch (check) {
    case IniFileCheck::Ok:
    case IniFileCheck::Missing:
        return QString();
    case IniFileCheck::Unreadable:
        return QCoreApplication::translate("platform::Profile", "it cannot be opened");
    case IniFileCheck::NotText:
        return QCoreApplication::translate("platform::Profile", "it is not a text file");
    case IniFileCheck::Utf16:
        return QCoreApplication::translate("platform::Profile", "it is saved as UTF-16 text");
    case IniFileCheck::TooLarge:
        return QCoreApplication::translate("platform::Profile", "it is larger than %1 KB")
            .arg(maxBytes / 1024);
    }
    return QString();
}

namespace {

// getProfileString for each (key, default) pair on bytes already read (`data` is null when the file
// could not be read), all from one pass over the section.
QList<QByteArray> lookUpProfileStrings(const QByteArray *data, const QByteArray &section,
                                       const QList<std::pair<QByteArray, QByteArray>> &keysAndDefaults,
                                       int bufferSize)
{
    QList<QByteArray> values(keysAndDefaults.size());
    if (bufferSize <= 0)
        return values;
    const qsizetype room = bufferSize - 1;
    const QByteArrayView wantSection = trimmed(cString(section));
    QList<QByteArrayView> wantKeys;
    for (const auto &asked : keysAndDefaults)
        wantKeys.append(trimmed(cString(asked.first)));
    QList<bool> found(keysAndDefaults.size(), false);
    qsizetype missing = keysAndDefaults.size();

    if (data) {
        LineReader reader(*data);
        Line line;
        bool inSection = false;
        while (missing > 0 && reader.next(line, inSection)) {
            if (line.kind == LineKind::Header) {
                // Only the first block of a section counts: once it ends, stop.
                if (inSection)
                    break;
                inSection = sameName(line.name, wantSection);
                continue;
            }
            if (!inSection || line.kind != LineKind::Key)
                continue;
            // The first line with the key gives its value.
            for (qsizetype i = 0; i < wantKeys.size(); ++i) {
                if (found[i] || !sameName(line.name, wantKeys[i]))
                    continue;
                QByteArrayView value =
                    trimmed(QByteArrayView(*data).sliced(line.equals + 1, line.end - line.equals - 1));
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                    value.back() == value.front())
                    value = value.sliced(1, value.size() - 2);
                values[i] = value.first(std::min(value.size(), room)).toByteArray();
                found[i] = true;
                --missing;
            }
        }
    }

    for (qsizetype i = 0; i < keysAndDefaults.size(); ++i) {
        if (found[i])
            continue;
        // Windows cuts trailing spaces, and only spaces, from the default.
        QByteArrayView fallback = cString(keysAndDefaults[i].second);
        while (!fallback.isEmpty() && fallback.back() == ' ')
            fallback.chop(1);
        values[i] = fallback.first(std::min(fallback.size(), room)).toByteArray();
    }
    return values;
}

} // namespace

QByteArray getProfileString(const QString &file, const QByteArray &section, const QByteArray &key,
                            const QByteArray &defaultValue, int bufferSize)
{
    return getProfileStrings(file, section, {{key, defaultValue}}, bufferSize).constFirst();
}

QList<QByteArray> getProfileStrings(const QString &file, const QByteArray &section,
                                    const QList<std::pair<QByteArray, QByteArray>> &keysAndDefaults,
                                    int bufferSize)
{
    QByteArray data;
    const bool read = bufferSize > 0 && readWholeFile(file, data) == ReadStatus::Ok;
    return lookUpProfileStrings(read ? &data : nullptr, section, keysAndDefaults, bufferSize);
}

namespace {

enum class Edit { Refused, Unchanged, Changed };

// One write applied to the file's bytes in memory, by the rules the single write has always followed.
Edit editProfileBytes(QByteArray &data, const QByteArray &section, const QByteArray &key,
                      const QByteArray &value)
{
    if (section.contains('\0') || key.contains('\0') || value.contains('\0'))
        return Edit::Refused;
    const QByteArrayView wantSection = trimmed(section);
    const QByteArrayView wantKey = trimmed(key);
    const QByteArrayView newValue = value;

    // Windows would write a CR or LF raw and so split the line into keys nobody wrote; names could
    // likewise turn into other sections, comments or keys. Such writes are refused outright rather
    // than cut: the caller then learns that the file does not hold what it asked for.
    if (wantSection.isEmpty() || wantKey.isEmpty())
        return Edit::Refused;
    if (hasLineBreak(newValue) || hasLineBreak(wantSection) || hasLineBreak(wantKey))
        return Edit::Refused;
    if (wantSection.contains(']'))
        return Edit::Refused;
    if (wantKey.contains('=') || wantKey.front() == ';' || wantKey.front() == '[')
        return Edit::Refused;

    LineReader reader(data);
    Line line;
    bool inSection = false;
    bool sectionFound = false;
    bool keyFound = false;
    Line lastContent; // last non-blank line of the section's first block, its header included
    while (reader.next(line, inSection)) {
        if (line.kind == LineKind::Header) {
            if (inSection)
                break;
            inSection = sameName(line.name, wantSection);
            if (inSection) {
                sectionFound = true;
                lastContent = line;
            }
            continue;
        }
        if (!inSection || line.kind == LineKind::Blank)
            continue;
        lastContent = line;
        if ((line.kind == LineKind::Key || line.kind == LineKind::Bare) && sameName(line.name, wantKey)) {
            keyFound = true;
            break;
        }
    }

    QByteArray out;
    const QByteArrayView view(data);
    if (keyFound && line.kind == LineKind::Key) {
        const QByteArrayView oldValue = view.sliced(line.equals + 1, line.end - line.equals - 1);
        if (trimmed(oldValue) == trimmed(newValue))
            return Edit::Unchanged; // the file already says this; leave it untouched
        // Keep the line up to '=' and the spacing after it as it stands; only the value changes.
        qsizetype valueStart = line.equals + 1;
        while (valueStart < line.end && (data[valueStart] == ' ' || data[valueStart] == '\t'))
            ++valueStart;
        out.reserve(data.size() + newValue.size());
        out.append(view.first(valueStart)).append(newValue).append(view.sliced(line.end));
    } else if (keyFound) {
        // A bare "JustKey" line becomes "JustKey=value" where it stands.
        const qsizetype nameEnd = line.name.data() + line.name.size() - data.constData();
        out.reserve(data.size() + newValue.size() + 1);
        out.append(view.first(nameEnd)).append('=').append(newValue).append(view.sliced(line.end));
    } else if (sectionFound) {
        // A new key follows the section's last key or comment, before the blank lines that end it.
        out.reserve(data.size() + wantKey.size() + newValue.size() + 5);
        out.append(view.first(lastContent.next));
        if (lastContent.next == lastContent.end)
            out.append("\r\n"); // the file ended without a newline
        out.append(wantKey).append('=').append(newValue).append("\r\n");
        out.append(view.sliced(lastContent.next));
    } else {
        out = data;
        if (!out.isEmpty() && out.back() != '\n' && out.back() != '\r')
            out.append("\r\n");
        out.append('[').append(wantSection).append("]\r\n");
        out.append(wantKey).append('=').append(newValue).append("\r\n");
    }
    data = std::move(out);
    return Edit::Changed;
}

// The file's bytes as a write starts from them; a failure when they cannot be kept whole.
SaveResult readForWrite(const QString &file, QByteArray &bytes)
{
    if (readWholeFile(file, bytes) == ReadStatus::Failed)
        return SaveResult::failed(
            iniFileProblem(IniFileCheck::Unreadable)); // never replace what we could not keep
    if (isUtf16Text(bytes))
        return SaveResult::refused(iniFileProblem(IniFileCheck::Utf16));
    return SaveResult::saved();
}

} // namespace

bool writeProfileString(const QString &file, const QByteArray &section, const QByteArray &key,
                        const QByteArray &value, WriteFault fault)
{
    return writeProfileStrings(file, {{section, key, value}}, BatchRule::EachOnItsOwn, fault);
}

bool writeProfileStrings(const QString &file, const QList<ProfileEntry> &entries, BatchRule rule,
                         WriteFault fault)
{
    return saveProfileStrings(file, entries, rule, fault).ok();
}

SaveResult saveProfileStrings(const QString &file, const QList<ProfileEntry> &entries, BatchRule rule,
                              WriteFault fault)
{
    QByteArray bytes;
    if (SaveResult read = readForWrite(file, bytes); !read)
        return read;
    const auto refusal = [] {
        return SaveResult::refused(QCoreApplication::translate(
            "platform::Profile", "a name or value holds a line break or a character the file cannot keep"));
    };
    bool allApplied = true;
    bool changed = false;
    for (const ProfileEntry &entry : entries) {
        switch (editProfileBytes(bytes, entry.section, entry.key, entry.value)) {
        case Edit::Refused:
            if (rule == BatchRule::AllOrNone)
                return refusal();
            allApplied = false;
            break;
        case Edit::Changed:
            changed = true;
            break;
        case Edit::Unchanged:
            break;
        }
    }
    QString why;
    if (changed && !writeFileAtomically(file, bytes, &why, fault))
        return SaveResult::failed(why);
    return allApplied ? SaveResult::saved() : refusal();
}

} // namespace platform
