/*
 * Keeps a control's stored properties as texts under case-insensitive keys, converts them to typed
 * values and back, and reads and writes a sectioned text that holds one such set per control.
 * Typed reads fall back to the caller's default when the entry is missing or its text does not fit
 * the type. Typed writes drop an entry that equals its default, so a read must be given the same
 * default as the write. Both containers number their entries on insertion, which lets the text
 * come out in the order it was built. Loading a list's properties parses a whole file and copies
 * out one control's set.
 */
#include "morphlistbox/PropertyBag.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace morphlistbox {

namespace {

// The folded text serves only for lookup, for property keys and control names alike; the entry
// itself holds the spelling given first.
QString foldKey(QStringView key)
{
    return key.toString().toLower();
}

// Empty text, stray characters and values beyond 64 bits all give nullopt. The wide result lets
// callers test their own range before narrowing, so nothing wraps.
std::optional<qint64> parseInteger(QStringView text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

QString shortestFloat(double v)
{
    // Shortest text that reads back to the same value, always with '.' whatever the locale.
    char buf[64];
    // The shortest form of a double takes at most 24 characters, so the buffer suffices and the
    // error code needs no test.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, r.ptr - buf);
}

std::optional<double> parseFloat(QStringView text)
{
    const QByteArray latin = text.trimmed().toLatin1();
    double v = 0;
    const auto r = std::from_chars(latin.constData(), latin.constData() + latin.size(), v);
    // The whole text must be used up, so "1.5x" is refused. The finite test is needed because
    // from_chars also accepts "inf" and "nan".
    if (r.ec != std::errc() || r.ptr != latin.constData() + latin.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

// ---- raw access -----------------------------------------------------------------------------------

bool PropertyBag::contains(QStringView key) const
{
    return m_values.count(foldKey(key)) != 0;
}

// A missing key gives a null string, which readFont tests for.
QString PropertyBag::value(QStringView key) const
{
    const auto it = m_values.find(foldKey(key));
    return it == m_values.end() ? QString() : it->second.text;
}

void PropertyBag::setValue(const QString &key, const QString &text)
{
    // For a known key try_emplace changes nothing, so the entry keeps its first spelling and its
    // place and only the text is replaced. The counter moves on only after a real insertion.
    auto [it, inserted] = m_values.try_emplace(foldKey(key), Entry{key, text, m_nextOrder});
    if (inserted)
        ++m_nextOrder;
    else
        it->second.text = text;
}

void PropertyBag::remove(QStringView key)
{
    // Removing an absent key does nothing. A key that is set again later gets a new number and so
    // moves to the end.
    m_values.erase(foldKey(key));
}

QStringList PropertyBag::keys() const
{
    std::vector<const Entry *> entries;
    for (const auto &kv : m_values)
        entries.push_back(&kv.second);
    // The map is ordered by folded key, not by insertion, hence the sort. The numbers are
    // distinct, so the result is fully determined.
    std::sort(entries.begin(), entries.end(),
              [](const Entry *a, const Entry *b) { return a->order < b->order; });
    QStringList out;
    for (const Entry *e : entries)
        out.append(e->key);
    return out;
}

// ---- typed reads ----------------------------------------------------------------------------------

qint32 PropertyBag::readLong(QStringView key, qint32 def) const
{
    const auto v = parseInteger(value(key));
    // A value outside 32 bits gives the default rather than a wrapped number: 2147483648 is
    // refused.
    if (!v || *v < std::numeric_limits<qint32>::min() || *v > std::numeric_limits<qint32>::max())
        return def;
    return qint32(*v);
}

qint16 PropertyBag::readInteger(QStringView key, qint16 def) const
{
    const auto v = parseInteger(value(key));
    // Same rule for 16 bits: 32767 is accepted, 32768 gives the default.
    if (!v || *v < std::numeric_limits<qint16>::min() || *v > std::numeric_limits<qint16>::max())
        return def;
    return qint16(*v);
}

quint32 PropertyBag::readColour(QStringView key, quint32 def) const
{
    QStringView t = QStringView(value(key)).trimmed();
    if (t.isEmpty())
        return def;
    bool ok = false;
    if (t.startsWith(u"&H", Qt::CaseInsensitive)) {
        t = t.mid(2);
        if (t.endsWith(u'&'))
            t.chop(1);
        const quint64 v = t.toULongLong(&ok, 16);
        return ok && v <= 0xFFFFFFFFu ? quint32(v) : def;
    }
    // A plain decimal, as a signed Long (system colours are negative) or unsigned.
    const qint64 v = t.toLongLong(&ok, 10);
    // Both ranges end up as the same 32 bits: -2147483633 converts modulo 2^32 to 0x8000000F, as
    // does 2147483663.
    if (!ok || v < std::numeric_limits<qint32>::min() || v > qint64(0xFFFFFFFFu))
        return def;
    return quint32(v);
}

float PropertyBag::readSingle(QStringView key, float def) const
{
    const auto v = parseFloat(value(key));
    // Tested while still a double, because converting a value beyond float's range is undefined.
    // 1e39 gives the default.
    if (!v || std::abs(*v) > std::numeric_limits<float>::max())
        return def;
    return float(*v);
}

bool PropertyBag::readBool(QStringView key, bool def) const
{
    const QString t = value(key).trimmed();
    if (t.compare(u"true"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false"_s, Qt::CaseInsensitive) == 0)
        return false;
    // Numbers are the form writeBool stores; any non-zero integer counts as true, and other text
    // gives the default.
    const auto v = parseInteger(t);
    if (!v)
        return def;
    return *v != 0;
}

QString PropertyBag::readString(QStringView key, const QString &def) const
{
    // Looks in the map itself so that a stored empty text is returned as it is; only a missing key
    // gives the default.
    const auto it = m_values.find(foldKey(key));
    return it == m_values.end() ? def : it->second.text;
}

FontDesc PropertyBag::readFont(QStringView key, const FontDesc &def) const
{
    const QString t = value(key);
    if (t.isNull())
        return def;
    return parseFont(t).value_or(def);
}

QImage PropertyBag::readPicture(QStringView key, const QImage &def) const
{
    const QString t = value(key).trimmed();
    if (t.isEmpty())
        return def;
    // Decoding skips characters that are not Base64 instead of failing, so damaged data shows up
    // only when the image load below fails.
    const QByteArray png = QByteArray::fromBase64(t.toLatin1());
    QImage image;
    if (!image.loadFromData(png))
        return def;
    return image;
}

// ---- typed writes ---------------------------------------------------------------------------------

void PropertyBag::writeLong(const QString &key, qint32 v, qint32 def)
{
    // Removing, not just skipping the write, matters: with 5 stored and a default of 0, writing 0
    // must delete the 5 or the next read would still return it. The other typed writes follow the
    // same pattern.
    if (v == def)
        remove(key);
    else
        setValue(key, QString::number(v));
}

void PropertyBag::writeInteger(const QString &key, qint16 v, qint16 def)
{
    if (v == def)
        remove(key);
    else
        setValue(key, QString::number(v));
}

void PropertyBag::writeColour(const QString &key, quint32 v, quint32 def)
{
    if (v == def)
        remove(key);
    else
        setValue(key, colourText(v));
}

// The float is widened first, so 0.1f is stored as 0.10000000149011612; narrowing that on reading
// gives the same float back.
void PropertyBag::writeSingle(const QString &key, float v, float def)
{
    if (v == def)
        remove(key);
    else
        setValue(key, shortestFloat(double(v)));
}

// True is stored as -1, which readBool takes as non-zero.
void PropertyBag::writeBool(const QString &key, bool v, bool def)
{
    if (v == def)
        remove(key);
    else
        setValue(key, v ? u"-1"_s : u"0"_s);
}

void PropertyBag::writeString(const QString &key, const QString &v, const QString &def)
{
    if (v == def)
        remove(key);
    else
        setValue(key, v);
}

void PropertyBag::writeFont(const QString &key, const FontDesc &v, const FontDesc &def)
{
    if (v == def)
        remove(key);
    else
        setValue(key, fontText(v));
}

void PropertyBag::writePicture(const QString &key, const QImage &v, const QImage &def)
{
    // A null picture has no PNG form, so it is treated like the default and leaves no entry.
    if (v == def || v.isNull()) {
        remove(key);
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    v.save(&buffer, "PNG");
    // Base64 turns the bytes into plain text without line breaks, so the picture fits the one-line
    // entries of the form text.
    setValue(key, QString::fromLatin1(png.toBase64()));
}

// ---- text forms -----------------------------------------------------------------------------------

QString PropertyBag::colourText(quint32 v)
{
    // Padding to eight digits gives a fixed width: 255 becomes &H000000FF&.
    return u"&H"_s + QString::number(v, 16).toUpper().rightJustified(8, u'0') + u'&';
}

QString PropertyBag::fontText(const FontDesc &f)
{
    // Size to 4 decimals, as the form's currency value holds it.
    const double size = std::round(f.size * 10000.0) / 10000.0;
    // The field order must match parseFont, which reads by position: name, size, charset, weight,
    // underline, italic, strikethrough. A plain font gives "Sans,8.25,0,400,0,0,0".
    return f.name + u',' + shortestFloat(size) + u',' + QString::number(f.charset) + u',' +
           QString::number(f.weight) + u',' + QString::number(f.underline ? 1 : 0) + u',' +
           QString::number(f.italic ? 1 : 0) + u',' + QString::number(f.strikethrough ? 1 : 0);
}

std::optional<FontDesc> PropertyBag::parseFont(QStringView text)
{
    // The name may itself hold commas: the six numbers are the last six fields.
    QList<QStringView> parts = text.split(u',');
    if (parts.size() < 7)
        return std::nullopt;
    // "A, B,9,0,400,0,0,0" splits into 8 parts, so the first 2 are joined again with their comma
    // as the name "A, B" and the size is part 2.
    const qsizetype numbers = parts.size() - 6;
    QString name;
    for (qsizetype i = 0; i < numbers; ++i) {
        if (i > 0)
            name += u',';
        name += parts[i];
    }
    const auto size = parseFloat(parts[numbers]);
    const auto charset = parseInteger(parts[numbers + 1]);
    const auto weight = parseInteger(parts[numbers + 2]);
    const auto underline = parseInteger(parts[numbers + 3]);
    const auto italic = parseInteger(parts[numbers + 4]);
    const auto strike = parseInteger(parts[numbers + 5]);
    // One bad field refuses the whole font, so readFont returns its default complete and never a
    // mixture. A size of zero or less counts as bad.
    if (!size || !charset || !weight || !underline || !italic || !strike || *size <= 0)
        return std::nullopt;
    FontDesc f;
    f.name = name.trimmed();
    f.size = *size;
    f.charset = int(*charset);
    f.weight = int(*weight);
    f.underline = *underline != 0;
    f.italic = *italic != 0;
    f.strikethrough = *strike != 0;
    return f;
}

// ---- form data ------------------------------------------------------------------------------------

namespace {

// Asks whether parse would change the plain text: it trims outer blanks, splits at line breaks and
// takes a leading quote as the start of a quoted value. Backslashes inside a plain value need no
// quoting, since only quoted text is unescaped.
bool needsQuotes(const QString &v)
{
    // Must come first, because front() and back() need a character.
    if (v.isEmpty())
        return false;
    if (v.front().isSpace() || v.back().isSpace() || v.front() == u'"')
        return true;
    return v.contains(u'\n') || v.contains(u'\r');
}

// Escapes line breaks so the value stays on one line, and quotes and backslashes so that unquote
// can tell them from the closing quote and from escapes.
QString quote(const QString &v)
{
    QString out = u"\""_s;
    for (QChar c : v) {
        switch (c.unicode()) {
        case u'"':
            out += u"\\\""_s;
            break;
        case u'\\':
            out += u"\\\\"_s;
            break;
        case u'\n':
            out += u"\\n"_s;
            break;
        case u'\r':
            out += u"\\r"_s;
            break;
        case u'\t':
            out += u"\\t"_s;
            break;
        default:
            out += c;
        }
    }
    return out + u'"';
}

// The text inside a quoted value; an unterminated quote keeps what it has.
QString unquote(QStringView v)
{
    QString out;
    // Starts after the opening quote, which the caller has already checked.
    for (qsizetype i = 1; i < v.size(); ++i) {
        const QChar c = v[i];
        // The first unescaped quote ends the value; text after it is ignored.
        if (c == u'"')
            break;
        // A backslash as the very last character has nothing to escape and is kept as it is.
        if (c == u'\\' && i + 1 < v.size()) {
            const QChar e = v[++i];
            switch (e.unicode()) {
            case u'n':
                out += u'\n';
                break;
            case u'r':
                out += u'\r';
                break;
            case u't':
                out += u'\t';
                break;
            default:
                // Covers the escaped quote and backslash; for an unknown escape only the backslash
                // is dropped.
                out += e;
            }
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

FormData FormData::parse(const QByteArray &text)
{
    FormData form;
    PropertyBag *current = nullptr;
    const QString all = QString::fromUtf8(text);
    for (QStringView line : QStringView(all).split(u'\n')) {
        // Trimming also removes the carriage return left by CRLF line ends.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // There must be something between the brackets. After a malformed header current is
            // null, so the entries below it are dropped instead of landing in the previous
            // control. A repeated name continues the same bag, where later values replace earlier
            // ones.
            if (close > 1)
                current = &form.control(line.mid(1, close - 1).trimmed().toString());
            else
                current = nullptr;
            continue;
        }
        // Only the first equals sign separates, so "Caption = a=b" stores "a=b". Lines without a
        // key or before the first header are passed over.
        const qsizetype eq = line.indexOf(u'=');
        if (!current || eq <= 0)
            continue;
        const QStringView key = line.left(eq).trimmed();
        const QStringView val = line.mid(eq + 1).trimmed();
        current->setValue(key.toString(), val.startsWith(u'"') ? unquote(val) : val.toString());
    }
    return form;
}

QByteArray FormData::serialize() const
{
    QString out;
    for (const QString &name : controlNames()) {
        // The name comes from controlNames, so the lookup cannot return null here. In this const
        // method the call picks the overload that does not create.
        const PropertyBag &bag = *control(name);
        out += u'[' + name + u"]\n"_s;
        for (const QString &key : bag.keys()) {
            const QString v = bag.value(key);
            out += key + u" = "_s + (needsQuotes(v) ? quote(v) : v) + u'\n';
        }
        // The blank line only separates the sections for a reader; parse skips it.
        out += u'\n';
    }
    return out.toUtf8();
}

// Looks up without creating: an unknown name gives null.
const PropertyBag *FormData::control(QStringView name) const
{
    const auto it = m_controls.find(foldKey(name));
    return it == m_controls.end() ? nullptr : &it->second.bag;
}

PropertyBag &FormData::control(const QString &name)
{
    // Creates an empty bag for an unknown name. For a known one the first spelling and position
    // stay, as in PropertyBag::setValue.
    auto [it, inserted] = m_controls.try_emplace(foldKey(name), Entry{name, PropertyBag(), m_nextOrder});
    if (inserted)
        ++m_nextOrder;
    return it->second.bag;
}

QStringList FormData::controlNames() const
{
    std::vector<const Entry *> entries;
    for (const auto &kv : m_controls)
        entries.push_back(&kv.second);
    std::sort(entries.begin(), entries.end(),
              [](const Entry *a, const Entry *b) { return a->order < b->order; });
    QStringList out;
    for (const Entry *e : entries)
        out.append(e->name);
    return out;
}

// A file that cannot be opened and a file without this control both give nullopt; a control with
// no entries gives an empty bag.
std::optional<PropertyBag> loadFormListProperties(QStringView listName, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const FormData form = FormData::parse(file.readAll());
    const PropertyBag *bag = form.control(listName);
    if (!bag)
        return std::nullopt;
    // Returned as a copy, because the bag belongs to the local form and ends with it.
    return *bag;
}

} // namespace morphlistbox
