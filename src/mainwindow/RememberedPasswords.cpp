#include "mainwindow/RememberedPasswords.h"

#include "core/EntryList.h"
#include "core/LaunchFields.h"
#include "mainwindow/DeleteUndo.h"

#include <QCheckBox>
#include <QPointer>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using platform::SecretStore;

namespace mainwindow {

namespace {

// A little longer than the undo bar stays, so an undo in its last moment still finds the copy.
constexpr int kUndoMarginMs = 1000;

} // namespace

RememberedPasswords::RememberedPasswords(SecretStore &store, core::LaunchFields &fields, EntryList &servers,
                                         QCheckBox *remember, QObject *parent)
    : QObject(parent), m_store(store), m_fields(fields), m_servers(servers), m_remember(remember),
      m_writeDelay(new QTimer(this)), m_undoExpiry(new QTimer(this))
{
    m_writeDelay->setSingleShot(true);
    m_writeDelay->setInterval(kWriteDelayMs);
    connect(m_writeDelay, &QTimer::timeout, this, &RememberedPasswords::writeTyped);
    m_undoExpiry->setSingleShot(true);
    m_undoExpiry->setInterval(DeleteUndo::kOfferMs + kUndoMarginMs);
    connect(m_undoExpiry, &QTimer::timeout, this, [this] {
        m_deletedAddress.clear();
        m_deletedSecret.clear();
    });

    // Only what the player does with the box and the field counts: a pick sets both itself.
    connect(m_remember, &QCheckBox::clicked, this, &RememberedPasswords::boxClicked);
    connect(&m_fields, &core::LaunchFields::passChanged, this, [this] {
        if (m_remember->isChecked() && !m_unusable)
            m_writeDelay->start();
    });
    connect(&m_servers, &EntryList::removed, this,
            [this](int, const QString &, const QString &address) { forgetRemoved(address); });
    connect(&m_servers, &EntryList::inserted, this, &RememberedPasswords::restoreUndone);

    // Until the store has answered once, the box waits. The first read also brings up the store's
    // own unlock prompt where it is locked, before the player types a password.
    m_remember->setEnabled(false);
    const QPointer<RememberedPasswords> self(this);
    const QString key = currentKey();
    m_store.read(key.isEmpty() ? u"-"_s : key, [self](const SecretStore::Result &r) {
        if (self && self->usable(r))
            self->m_remember->setEnabled(true);
    });
}

QString RememberedPasswords::keyOf(const QString &ip, const QString &port)
{
    // The pick splits an address at its first ":", and an address without one is all port.
    return ip.isEmpty() ? port : ip + u':' + port;
}

QString RememberedPasswords::currentKey() const
{
    return keyOf(m_fields.ip(), m_fields.port());
}

bool RememberedPasswords::usable(const SecretStore::Result &result)
{
    if (result.outcome == SecretStore::Outcome::Done || result.outcome == SecretStore::Outcome::NotFound)
        return true;
    m_unusable = true;
    m_writeDelay->stop();
    m_remember->setChecked(false);
    m_remember->setEnabled(false);
    const QString reason = result.outcome == SecretStore::Outcome::Denied
                               ? tr("The desktop's password store stays locked: no password is remembered.")
                               : tr("No password store on this desktop: no password is remembered.");
    const QString why = result.why.isEmpty() ? reason : u"%1\n(%2)"_s.arg(reason, result.why);
    m_remember->setToolTip(why);
    m_remember->setAccessibleDescription(why);
    return false;
}

void RememberedPasswords::boxClicked(bool ticked)
{
    if (m_unusable)
        return;
    if (ticked) {
        writeTyped();
        return;
    }
    m_writeDelay->stop();
    const QString key = currentKey();
    if (key.isEmpty())
        return;
    const QPointer<RememberedPasswords> self(this);
    m_store.forget(key, [self](const SecretStore::Result &r) {
        if (self)
            self->usable(r);
    });
}

void RememberedPasswords::writeTyped()
{
    m_writeDelay->stop();
    const QString key = currentKey();
    if (m_unusable || !m_remember->isChecked() || key.isEmpty())
        return;
    const QPointer<RememberedPasswords> self(this);
    const auto answered = [self](const SecretStore::Result &r) {
        if (self)
            self->usable(r);
    };
    // An emptied Pass keeps nothing for the server.
    if (m_fields.pass().isEmpty())
        m_store.forget(key, answered);
    else
        m_store.write(key, m_fields.pass(), answered);
}

void RememberedPasswords::passwordForJoin(const QString &address,
                                          std::function<void(const std::optional<QString> &)> answer)
{
    if (m_unusable) {
        answer(std::nullopt);
        return;
    }
    const QPointer<RememberedPasswords> self(this);
    m_store.read(address, [self, address, answer](const SecretStore::Result &r) {
        if (!self) {
            answer(std::nullopt);
            return;
        }
        if (r.outcome == SecretStore::Outcome::Done) {
            self->m_remember->setChecked(true);
            answer(r.secret);
            // Filling Pass is no edit of the player's: nothing to write back.
            self->m_writeDelay->stop();
            return;
        }
        // Pass holds the remembered password of the server in the fields: never send it to another.
        const bool othersRemembered = self->m_remember->isChecked() && self->currentKey() != address;
        if (r.outcome == SecretStore::Outcome::NotFound && othersRemembered) {
            self->m_remember->setChecked(false);
            answer(QString());
            return;
        }
        answer(std::nullopt);
    });
}

void RememberedPasswords::serverPicked(const QString &address)
{
    if (m_unusable)
        return;
    // A password typed for the previous server must not be written under this one.
    m_writeDelay->stop();
    m_remember->setChecked(false);
    const quint64 pick = ++m_pick;
    const QPointer<RememberedPasswords> self(this);
    m_store.read(address, [self, pick, address](const SecretStore::Result &r) {
        if (!self || !self->usable(r) || pick != self->m_pick || r.outcome != SecretStore::Outcome::Done)
            return;
        if (self->currentKey() != address)
            return; // the player typed another server meanwhile
        self->m_fields.setPass(r.secret);
        self->m_remember->setChecked(true);
        // Filling Pass is no edit of the player's: nothing to write back.
        self->m_writeDelay->stop();
    });
}

void RememberedPasswords::forgetRemoved(const QString &address)
{
    if (m_unusable || address.isEmpty())
        return;
    m_deletedAddress.clear();
    m_deletedSecret.clear();
    const QPointer<RememberedPasswords> self(this);
    m_store.read(address, [self, address](const SecretStore::Result &r) {
        if (!self || !self->usable(r) || r.outcome != SecretStore::Outcome::Done)
            return;
        self->m_deletedAddress = address;
        self->m_deletedSecret = r.secret;
        self->m_undoExpiry->start();
        self->m_store.forget(address, [self](const SecretStore::Result &f) {
            if (self)
                self->usable(f);
        });
    });
}

void RememberedPasswords::restoreUndone(int row)
{
    if (m_unusable || m_deletedAddress.isEmpty() || m_servers.value(row) != m_deletedAddress)
        return;
    const QString secret = m_deletedSecret;
    m_store.write(m_deletedAddress, secret, [self = QPointer<RememberedPasswords>(this)](const auto &r) {
        if (self)
            self->usable(r);
    });
    m_undoExpiry->stop();
    m_deletedAddress.clear();
    m_deletedSecret.clear();
}

} // namespace mainwindow
