#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace platform {

// The desktop's own secret store through QtKeychain: the Secret Service on Linux (GNOME Keyring,
// KWallet), the Credential Manager on Windows. A secret never goes to a file of ours: where no store
// answers, or the player declines to unlock it, nothing is kept and the caller learns why.
class SecretStore final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecretStore)
public:
    enum class Outcome {
        Done,
        NotFound,    // nothing stored under that key
        Denied,      // the store is there, the player declined to open it
        Unavailable, // no store answers on this desktop
    };
    struct Result
    {
        Outcome outcome = Outcome::Unavailable;
        QString secret; // read only
        QString why;    // the store's own words when the outcome is not Done
    };
    using Callback = std::function<void(const Result &)>;

    // `service` names the entries' owner in the store (the keyring shows it to the player).
    explicit SecretStore(const QString &service, QObject *parent = nullptr);

    // Each answers once, later, from the event loop; never when the store is gone first.
    void read(const QString &key, Callback done);
    void write(const QString &key, const QString &secret, Callback done);
    void forget(const QString &key, Callback done);

private:
    QString m_service;
};

} // namespace platform
