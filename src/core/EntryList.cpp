#include "core/EntryList.h"

void EntryList::append(const QString &name, const QString &value)
{
    m_names.append(name);
    m_values.append(value);
    emit appended(count() - 1);
}

void EntryList::removeAt(int row)
{
    if (row < 0 || row >= count())
        return;
    m_names.removeAt(row);
    m_values.removeAt(row);
    emit removed(row);
}

void EntryList::clear()
{
    m_names.clear();
    m_values.clear();
    emit cleared();
}
