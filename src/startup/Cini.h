#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The one accessor every INI read and write of kestrun goes through. Callers make a fresh object per
// operation; nothing is cached and no file stays open.
class Cini final
{
public:
    QString FileName() const { return m_fileName; }
    void setFileName(const QString &strFile);
    QString ApplicationKey() const { return m_applicationKey; }
    void setApplicationKey(const QString &strAppKey);

    // At most 99 characters arrive; nothing arriving gives "Error"; the rest is trimmed and filtered
    // to the printable ASCII codes 32-126.
    QString GetValue(const QString &keyName, const QString &strDefault) const;
    // Several keys of the section from one read of the file: for each (key, default) pair what
    // GetValue would give.
    QStringList GetValues(const QList<std::pair<QString, QString>> &keysAndDefaults) const;
    bool SetValue(const QString &keyName, const QString &strValue) const;

private:
    QString m_fileName;
    QString m_applicationKey;
};
