#pragma once

#include <QString>

#include <utility>

namespace platform {

// What a save tells its caller: done, or why not, in words the player can read after "Cannot write
// <file>: ". The caller shows it as it stands, without looking at the file again.
class SaveResult final
{
public:
    static SaveResult saved() { return SaveResult(); }
    static SaveResult failed(QString reason)
    {
        SaveResult r;
        r.m_reason = reason.isEmpty() ? QStringLiteral("the file could not be written") : std::move(reason);
        return r;
    }
    // Not written on purpose: the file is in a form this program never changes, or a value could not
    // be kept in it. Trying again will not help; the player needs to hear it.
    static SaveResult refused(QString reason)
    {
        SaveResult r = failed(std::move(reason));
        r.m_refused = true;
        return r;
    }

    bool ok() const { return m_reason.isEmpty(); }
    explicit operator bool() const { return ok(); }
    // Empty when the save went through.
    const QString &reason() const { return m_reason; }
    bool isRefusal() const { return m_refused; }

private:
    QString m_reason;
    bool m_refused = false;
};

} // namespace platform
