/*
 * Changes both columns first and emits the signal last, so a slot that reads the list back finds
 * names and values already in step; removed() carries the pair because its row is gone by then.
 */
#include "core/EntryList.h"

#include <algorithm>

void EntryList::append(const QString &name, const QString &value)
{
    m_names.append(name);
    m_values.append(value);
    emit appended(count() - 1);
}

void EntryList::insert(int row, const QString &name, const QString &value)
{
    row = std::clamp(row, 0, count());
    m_names.insert(row, name);
    m_values.insert(row, value);
    emit inserted(row);
}

void EntryList::removeAt(int row)
{
    if (row < 0 || row >= count())
        return;
    const QString name = m_names.takeAt(row);
    const QString value = m_values.takeAt(row);
    emit removed(row, name, value);
}

void EntryList::clear()
{
    m_names.clear();
    m_values.clear();
    emit cleared();
}
