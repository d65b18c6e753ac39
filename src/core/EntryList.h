#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// One list pair of the main window (servers: List1 / List1IPport, feeds: cboAddress / RssAdresler):
// row i of the names belongs to row i of the values, and both always have the same row count. The
// main window mirrors it into its two list controls; the add dialogs append through it.
class EntryList final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    int count() const { return static_cast<int>(m_names.size()); }
    QString name(int row) const { return row >= 0 && row < count() ? m_names.at(row) : QString(); }
    QString value(int row) const { return row >= 0 && row < count() ? m_values.at(row) : QString(); }
    const QStringList &names() const { return m_names; }
    const QStringList &values() const { return m_values; }

    void append(const QString &name, const QString &value);
    // Puts a pair back at `row` (clamped to the list), as an undone delete does.
    void insert(int row, const QString &name, const QString &value);
    // A row outside the list is ignored, as the list control ignores it.
    void removeAt(int row);
    void clear();

signals:
    void appended(int row);
    void inserted(int row);
    // `name` and `value` are the pair that was at `row`.
    void removed(int row, const QString &name, const QString &value);
    void cleared();

private:
    QStringList m_names;
    QStringList m_values;
};
