#pragma once

#include "platform/SecretStore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class EntryList;
namespace core {
class LaunchFields;
}
class QCheckBox;
class QTimer;

namespace mainwindow {

// The Remember box beside Pass. Ticked with a password typed, the password of the server in the IP and
// Port fields goes to the desktop's secret store, keyed by the address as the favourites list holds it
// ("host:port"); unticked, it is forgotten. Picking a favourite fills Pass from the store and ticks the
// box. Deleting a favourite forgets its password at once; an undo of that delete writes it back (the
// copy is held in memory only, for as long as the undo is offered). Where no store answers or the
// player keeps it locked, the box is disabled with the reason and nothing is kept anywhere.
class RememberedPasswords final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RememberedPasswords)
public:
    // How long typing in Pass rests before the password is written.
    static constexpr int kWriteDelayMs = 500;

    // `store`, `fields`, `servers` and `remember` outlive this.
    RememberedPasswords(platform::SecretStore &store, core::LaunchFields &fields, EntryList &servers,
                        QCheckBox *remember, QObject *parent = nullptr);

    // The address text of the server in the IP and Port fields, as a pick of `address` splits it.
    static QString keyOf(const QString &ip, const QString &port);

    // The password Pass should hold to join `address` without the player (auto join across the
    // favourites): its remembered one; none when nothing is remembered for it, but then a password
    // remembered for the server in the fields now is taken out (empty), as it is another server's;
    // nothing (Pass as it is) when the store cannot say.
    void passwordForJoin(const QString &address, std::function<void(const std::optional<QString> &)> answer);

public slots:
    // A favourite was picked (its address is in the IP and Port fields now).
    void serverPicked(const QString &address);

private:
    void boxClicked(bool ticked);
    void writeTyped();
    void forgetRemoved(const QString &address);
    void restoreUndone(int row);
    // False (and the box disabled with the reason) when the store is not there to use.
    bool usable(const platform::SecretStore::Result &result);
    QString currentKey() const;

    platform::SecretStore &m_store;
    core::LaunchFields &m_fields;
    EntryList &m_servers;
    QCheckBox *m_remember;
    QTimer *m_writeDelay;
    QTimer *m_undoExpiry;
    bool m_unusable = false;
    // Answers to an older pick are dropped.
    quint64 m_pick = 0;
    // The password of the last deleted favourite, while its delete may still be undone.
    QString m_deletedAddress;
    QString m_deletedSecret;
};

} // namespace mainwindow
