#pragma once

#include "query/AsePacket.h"
#include "startup/SettingsStore.h"

#include <QObject>
#include <QString>

namespace core {

// What the player typed to start the game: the server's IP, port and password, the mod name, and
// the news refresh period beside them. The mod and the refresh period are kept in khub.txt through
// the settings store (batched there, so typing writes the file once); the address and the password
// live for the session only.
class LaunchFields final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LaunchFields)
public:
    explicit LaunchFields(settings::Store &settings, QObject *parent = nullptr);

    QString ip() const { return m_ip; }
    void setIp(const QString &ip);
    QString port() const { return m_port; }
    void setPort(const QString &port);
    QString pass() const { return m_pass; }
    void setPass(const QString &pass);
    QString modName() const { return m_modName; }
    void setModName(const QString &mod); // a change writes `mod` into [kHub]
    QString refreshMinutes() const { return m_refreshMinutes; }
    void setRefreshMinutes(const QString &minutes); // a change writes `yenile` into [kHub]

    // An empty mod name becomes "---", the game's "no mod".
    void ensureMod();
    // Why the game cannot be joined with these fields (control characters, an address the game's
    // command line cannot take); empty when it can. The mod should be ensured first.
    QString joinProblem() const;
    // Why the game cannot be run alone with this mod; empty when it can.
    QString runProblem() const;
    // The game's command line for joining the server in the fields, and for running it alone.
    QString joinArguments() const;
    QString runArguments() const;

    // The nine texts of the last ASE reply any server information window read about the server in
    // the fields; a reply that is cut short leaves the fields after the cut as they were.
    query::ServerInfo &lastServerInfo() { return m_lastServerInfo; }
    const query::ServerInfo &lastServerInfo() const { return m_lastServerInfo; }

signals:
    void ipChanged(const QString &ip);
    void portChanged(const QString &port);
    void passChanged(const QString &pass);
    void modNameChanged(const QString &mod);
    void refreshMinutesChanged(const QString &minutes);

private:
    settings::Store &m_store;
    QString m_ip;
    QString m_port;
    QString m_pass;
    QString m_modName;
    QString m_refreshMinutes;
    query::ServerInfo m_lastServerInfo;
};

} // namespace core
