#include "startup/SettingsStore.h"

#include "platform/AnsiCodec.h"
#include "startup/Cini.h"

using namespace Qt::Literals::StringLiterals;

namespace settings {

namespace {

std::size_t indexOf(Key key)
{
    return static_cast<std::size_t>(key);
}

// Paths are longer than the 99 characters a settings read passes and may hold letters outside ASCII.
constexpr int kPathBufferSize = 4096;

} // namespace

Store::Store(const QString &file, Writer writer, QObject *parent)
    : QObject(parent), m_file(file), m_writer(std::move(writer))
{
    if (!m_writer) {
        m_writer = [](const QString &path, const QList<platform::ProfileEntry> &entries) {
            return platform::saveProfileStrings(path, entries);
        };
    }
    for (const KeyInfo &k : kKeys)
        m_values[indexOf(k.key)] = k.fallback.toString();
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDefaultDelayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (const platform::SaveResult result = save(); !result)
            emit saveFailed(result.reason());
    });
}

Store::~Store()
{
    // The last changes of a session that ends without a word (window closed, program quit) still land.
    if (hasUnsavedChanges())
        save();
}

void Store::load()
{
    QList<std::pair<QString, QString>> asked;
    QList<Key> textKeys;
    for (const KeyInfo &k : kKeys) {
        if (k.type == Type::Path)
            continue;
        asked.append({k.name.toString(), k.fallback.toString()});
        textKeys.append(k.key);
    }
    Cini ini;
    ini.setFileName(m_file);
    ini.setApplicationKey(kSection.toString());
    const QStringList values = ini.GetValues(asked);
    for (qsizetype i = 0; i < textKeys.size(); ++i) {
        if (!m_pending.contains(textKeys[i]))
            m_values[indexOf(textKeys[i])] = values.at(i);
    }
    for (const KeyInfo &k : kKeys) {
        if (k.type != Type::Path || m_pending.contains(k.key))
            continue;
        const QByteArray bytes = platform::getProfileString(
            m_file, platform::toAnsi(kSection), platform::toAnsi(k.name), QByteArray(), kPathBufferSize);
        m_values[indexOf(k.key)] = platform::fromAnsi(bytes).trimmed();
    }
}

QString Store::text(Key key) const
{
    return m_values[indexOf(key)];
}

bool Store::flag(Key key) const
{
    return text(key) == u"1"_s;
}

int Store::number(Key key) const
{
    const KeyInfo &k = info(key);
    bool ok = false;
    const int value = text(key).trimmed().toInt(&ok);
    if (!ok)
        return k.fallback.toInt();
    return std::clamp(value, k.minimum, k.maximum);
}

void Store::setText(Key key, const QString &value)
{
    m_values[indexOf(key)] = value;
    // Each change is written even when the value looks the same: the file may not hold the key yet,
    // and the batch write leaves a file alone when nothing in it changes.
    if (!m_pending.contains(key))
        m_pending.append(key);
    m_timer.start();
}

void Store::setFlag(Key key, bool on)
{
    setText(key, on ? u"1"_s : u"0"_s);
}

void Store::setNumber(Key key, int value)
{
    setText(key, QString::number(value));
}

platform::SaveResult Store::save()
{
    m_timer.stop();
    if (m_pending.isEmpty())
        return platform::SaveResult::saved();
    QList<platform::ProfileEntry> entries;
    entries.reserve(m_pending.size());
    const QByteArray section = platform::toAnsi(kSection);
    for (const Key key : std::as_const(m_pending))
        entries.append({section, platform::toAnsi(info(key).name), platform::toAnsi(text(key))});
    const platform::SaveResult result = m_writer(m_file, entries);
    if (result)
        m_pending.clear();
    return result;
}

} // namespace settings
