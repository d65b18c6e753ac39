/*
 * Keeps a long list in small blocks beside a table of each block's first index. Lookups turn an
 * index into a block and offset, and edits change one block, then shift the starts of the blocks
 * after it. Both tables must stay parallel, with no empty block and the first start at 0, because
 * the binary search relies on that.
 */
#include "morphlistbox/ItemStore.h"

#include <algorithm>
#include <iterator>

namespace morphlistbox {

ItemStore::Pos ItemStore::locate(qsizetype i) const
{
    Q_ASSERT_X(i >= 0 && i < m_size, "ItemStore", "index names no item");
    const size_t last = m_lastBlock;
    // The remembered block may be stale after an edit, so it is checked against the current table
    // before use.
    if (last < m_blocks.size() && i >= m_starts[last] && i - m_starts[last] < m_blocks[last].size())
        return {last, i - m_starts[last]};
    // The last block whose start is <= i. Empty blocks never stay in the table, so starts are
    // strictly increasing.
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), i);
    // With starts 0, 256, 512 and i = 300, the search stops at 512, giving block 1 and offset 44.
    const auto b = size_t(std::distance(m_starts.begin(), it) - 1);
    m_lastBlock = b;
    return {b, i - m_starts[b]};
}

const ListItem &ItemStore::at(qsizetype i) const
{
    const Pos p = locate(i);
    return m_blocks[p.block].at(p.offset);
}

ListItem &ItemStore::at(qsizetype i)
{
    const Pos p = locate(i);
    return m_blocks[p.block][p.offset];
}

void ItemStore::insert(qsizetype i, ListItem item)
{
    if (m_blocks.empty()) {
        m_blocks.emplace_back().push_back(std::move(item));
        m_starts.push_back(0);
        m_size = 1;
        return;
    }
    Pos p;
    // The end position names no item, so locate() cannot serve it.
    if (i == m_size)
        p = {m_blocks.size() - 1, qsizetype(m_blocks.back().size())};
    else
        p = locate(i);
    auto &block = m_blocks[p.block];
    block.insert(block.begin() + p.offset, std::move(item));
    for (size_t b = p.block + 1; b < m_starts.size(); ++b)
        ++m_starts[b];
    ++m_size;

    if (qsizetype(block.size()) > kMaxBlock) {
        // A block reaching 513 items splits into 256 and 257, the upper part starting 256 after
        // the lower.
        const qsizetype half = block.size() / 2;
        QList<ListItem> upper = block.sliced(half);
        block.resize(half);
        const qsizetype upperStart = m_starts[p.block] + half;
        // This may reallocate the block table, so the reference `block` must not be used
        // afterwards.
        m_blocks.insert(m_blocks.begin() + qsizetype(p.block) + 1, std::move(upper));
        m_starts.insert(m_starts.begin() + qsizetype(p.block) + 1, upperStart);
    }
}

void ItemStore::erase(qsizetype i)
{
    const Pos p = locate(i);
    auto &block = m_blocks[p.block];
    block.erase(block.begin() + p.offset);
    for (size_t b = p.block + 1; b < m_starts.size(); ++b)
        --m_starts[b];
    --m_size;

    if (block.empty()) {
        m_blocks.erase(m_blocks.begin() + qsizetype(p.block));
        m_starts.erase(m_starts.begin() + qsizetype(p.block));
        return;
    }
    // Keep blocks from dwindling after many removals, so the block table stays short.
    if (qsizetype(block.size()) < kMaxBlock / 4 && p.block + 1 < m_blocks.size() &&
        qsizetype(block.size() + m_blocks[p.block + 1].size()) <= kMaxBlock) {
        // For example, 127 items absorb a following block of up to 385. Later starts stay valid,
        // since no item changes its index.
        block.append(std::move(m_blocks[p.block + 1]));
        m_blocks.erase(m_blocks.begin() + qsizetype(p.block) + 1);
        m_starts.erase(m_starts.begin() + qsizetype(p.block) + 1);
    }
}

void ItemStore::clear()
{
    m_blocks.clear();
    m_starts.clear();
    m_size = 0;
}

std::vector<ListItem> ItemStore::takeAll()
{
    std::vector<ListItem> all;
    all.reserve(size_t(m_size));
    for (auto &block : m_blocks)
        std::move(block.begin(), block.end(), std::back_inserter(all));
    clear();
    return all;
}

void ItemStore::assign(std::vector<ListItem> items)
{
    clear();
    // Half-full blocks leave room to insert before the next split.
    constexpr qsizetype fill = kMaxBlock / 2;
    const qsizetype n = qsizetype(items.size());
    // 600 items become blocks of 256, 256 and 88, starting at 0, 256 and 512.
    for (qsizetype from = 0; from < n; from += fill) {
        const qsizetype to = std::min(n, from + fill);
        auto &block = m_blocks.emplace_back();
        std::move(items.begin() + from, items.begin() + to, std::back_inserter(block));
        m_starts.push_back(from);
    }
    m_size = n;
}

} // namespace morphlistbox
