#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace morphlistbox {

// One list item: the four parallel values of an item kept side by side.
struct ListItem
{
    QString text;
    qint32 data = 0;
    qint32 image = -1;
    bool selected = false;
    // False for an item added while item images were off: it has no image index (reading or writing
    // it is error 9), as the image-index array held no element for it.
    bool hasImage = false;
};

} // namespace morphlistbox

// Items move by memmove inside a block: QString and the plain members may be relocated bytewise.
Q_DECLARE_TYPEINFO(morphlistbox::ListItem, Q_RELOCATABLE_TYPE);

namespace morphlistbox {

// The items in list order, in blocks of at most kMaxBlock items with a table of block starts, so that
// insertion and removal at any position move at most one block plus the table (O(sqrt n) for the
// list sizes the control meets) and access by index is a binary search over the block starts.
class ItemStore final
{
public:
    static constexpr qsizetype kMaxBlock = 512;

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    // i must name an item.
    const ListItem &at(qsizetype i) const;
    ListItem &at(qsizetype i);

    // 0 <= i <= size().
    void insert(qsizetype i, ListItem item);
    // i must name an item.
    void erase(qsizetype i);
    void clear();

    // The items in order, leaving the store empty; assign() takes them back.
    std::vector<ListItem> takeAll();
    void assign(std::vector<ListItem> items);

    // Calls f(index, item) for every item from `from` to `to` inclusive (clamped to the list).
    template <class F> void forRange(qsizetype from, qsizetype to, F &&f)
    {
        if (from < 0)
            from = 0;
        if (to >= m_size)
            to = m_size - 1;
        if (from > to)
            return;
        auto [b, off] = locate(from);
        for (qsizetype i = from; i <= to; ++b, off = 0) {
            ListItem *data = m_blocks[b].data();
            const qsizetype n = m_blocks[b].size();
            for (; off < n && i <= to; ++off, ++i)
                f(i, data[off]);
        }
    }
    template <class F> void forEach(F &&f) { forRange(0, m_size - 1, f); }
    template <class F> void forEach(F &&f) const
    {
        const_cast<ItemStore *>(this)->forRange(0, m_size - 1,
                                                [&f](qsizetype i, const ListItem &it) { f(i, it); });
    }
    template <class F> void forRange(qsizetype from, qsizetype to, F &&f) const
    {
        const_cast<ItemStore *>(this)->forRange(from, to,
                                                [&f](qsizetype i, const ListItem &it) { f(i, it); });
    }

private:
    struct Pos
    {
        size_t block;
        qsizetype offset;
    };
    Pos locate(qsizetype i) const;

    std::vector<QList<ListItem>> m_blocks;
    mutable size_t m_lastBlock = 0;  // where the previous lookup landed: searches and pages stay near it
    std::vector<qsizetype> m_starts; // index of each block's first item
    qsizetype m_size = 0;
};

} // namespace morphlistbox
