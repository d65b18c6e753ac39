// Randomized differential tests: the block store, sorted insertion and Sort against plain references.
#include "morphlistbox/ItemStore.h"
#include "morphlistbox/ModelProbe.h"
#include "morphlistbox/MorphListBoxModel.h"
#include "morphlistbox/NumericValue.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

using morphlistbox::ItemStore;
using morphlistbox::ListItem;
using morphlistbox::ModelProbe;
using morphlistbox::MorphListBoxModel;
using morphlistbox::numericValue;

namespace {

// Copies the text as raw UTF-16 units, so std::u16string compares it by unit value, without regard
// to case or locale.
std::u16string units(const QString &s)
{
    return std::u16string(QStringView(s).utf16(), size_t(s.size()));
}

// Texts that stress the order: duplicates, prefixes, case, units above the surrogates, surrogate
// pairs, and numbers in many spellings.
QString randomText(std::mt19937 &rng)
{
    // The empty piece at the end means a text can come out empty even when pieces were drawn.
    // Pieces are joined without a separator, so "10" followed by "9" gives "109".
    static const std::vector<QString> pieces = {
        QStringLiteral("a"),    QStringLiteral("A"),          QStringLiteral("ab"),  QStringLiteral("b"),
        QStringLiteral("10"),   QStringLiteral("9"),          QStringLiteral("-3"),  QStringLiteral(" 2.5"),
        QStringLiteral("1e2"),  QStringLiteral("&H1F"),       QStringLiteral("x"),   QString(QChar(0xFF61)),
        QString(QChar(0x00E9)), QStringLiteral("\U0001F600"), QStringLiteral("\t7"), QString()};
    std::uniform_int_distribution<int> len(0, 3);
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    QString s;
    for (int n = len(rng); n > 0; --n)
        s += pieces[pick(rng)];
    return s;
}

// Inserts and erases are applied to both the store and a plain vector of the items' data. A data
// value is not reused during the run, so a misplaced item cannot pass for another.
TEST(ItemStoreRandom, MatchesAPlainVectorUnderInsertEraseAndReassign)
{
    std::mt19937 rng(1234);
    ItemStore store;
    std::vector<qint32> ref; // the item data as identity
    qint32 next = 0;
    for (int op = 0; op < 40000; ++op) {
        const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
        // Grow to a few thousand items (many block splits), then shrink again (merges).
        const bool growing = (op / 10000) % 2 == 0;
        // Inserts take 65 of 100 draws against 34 erases while growing, and 35 against 64 while
        // shrinking; the draw left over reassigns. An empty list forces an insert, because the
        // erase branch would ask for a position between 0 and -1.
        if (kind < (growing ? 65 : 35) || ref.empty()) {
            const auto pos = std::uniform_int_distribution<qsizetype>(0, qsizetype(ref.size()))(rng);
            ListItem it;
            it.data = next;
            it.text = QString::number(next);
            store.insert(pos, std::move(it));
            ref.insert(ref.begin() + pos, next++);
        } else if (kind < 99) {
            const auto pos = std::uniform_int_distribution<qsizetype>(0, qsizetype(ref.size()) - 1)(rng);
            store.erase(pos);
            ref.erase(ref.begin() + pos);
        } else {
            // The round trip must keep contents and order, so ref is not touched.
            store.assign(store.takeAll());
        }
        ASSERT_EQ(store.size(), qsizetype(ref.size()));
        if (!ref.empty()) {
            const auto pos = std::uniform_int_distribution<qsizetype>(0, qsizetype(ref.size()) - 1)(rng);
            ASSERT_EQ(store.at(pos).data, ref[size_t(pos)]) << "op " << op;
        }
        // One random position is checked after each operation; the full walk costs far more and
        // runs on every 997th only, starting with op 0.
        if (op % 997 == 0) {
            std::vector<qint32> seen;
            store.forEach([&](qsizetype i, const ListItem &it) {
                ASSERT_EQ(qsizetype(seen.size()), i);
                seen.push_back(it.data);
            });
            ASSERT_EQ(seen, ref);
        }
    }
}

// Data equals position here, so one value checks both. Bounds from -10 to 2010 around positions 0
// to 1999 give ranges that stick out at either end and ranges whose start lies after their end.
TEST(ItemStoreRandom, ForRangeVisitsExactlyTheClampedRange)
{
    ItemStore store;
    for (int i = 0; i < 2000; ++i) {
        ListItem it;
        it.data = i;
        store.insert(i, std::move(it));
    }
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        const auto from = std::uniform_int_distribution<qsizetype>(-10, 2010)(rng);
        const auto to = std::uniform_int_distribution<qsizetype>(-10, 2010)(rng);
        std::vector<qint32> seen;
        store.forRange(from, to, [&](qsizetype i, const ListItem &it) {
            EXPECT_EQ(i, it.data);
            seen.push_back(it.data);
        });
        // From -4 to 3 is clamped to 0 and 3, which makes four items. From 1500 to 20 the length
        // comes out negative, and the outer max turns it into 0.
        const qsizetype lo = std::max<qsizetype>(from, 0), hi = std::min<qsizetype>(to, 1999);
        ASSERT_EQ(qsizetype(seen.size()), std::max<qsizetype>(0, hi - lo + 1));
        if (!seen.empty()) {
            EXPECT_EQ(seen.front(), lo);
        }
    }
}

struct Order
{
    const char *name;
    bool numeric;
};

class SortedDifferential : public ::testing::TestWithParam<Order>
{
};

std::vector<std::pair<QString, qint32>> contents(const MorphListBoxModel &m)
{
    std::vector<std::pair<QString, qint32>> out;
    for (qint32 i = 0; i < m.ListCount(); ++i)
        out.emplace_back(m.List(i), m.ItemData(i));
    return out;
}

// The list must be non-decreasing by the order's key.
void expectOrdered(const MorphListBoxModel &m, bool numeric)
{
    // A failed ASSERT leaves only this function; the calling test goes on. Lists of zero or one
    // item have no neighbours to compare and pass.
    for (qint32 i = 1; i < m.ListCount(); ++i) {
        if (numeric) {
            ASSERT_LE(numericValue(m.List(i - 1)), numericValue(m.List(i))) << "at " << i;
        } else {
            ASSERT_LE(units(m.List(i - 1)), units(m.List(i))) << "at " << i;
        }
    }
}

// Takes both lists by value because it sorts them. The data breaks ties, so that duplicates of one
// text line up in both copies.
void expectSameMultiset(std::vector<std::pair<QString, qint32>> a, std::vector<std::pair<QString, qint32>> b)
{
    auto less = [](const auto &x, const auto &y) {
        return std::pair(units(x.first), x.second) < std::pair(units(y.first), y.second);
    };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    ASSERT_EQ(a, b);
}

// A new model is sorted, so AddItem picks the position and NewIndex tells where the item went. Its
// data is set at once, before the next AddItem changes NewIndex, and must stay with its text as
// later items push it along.
TEST_P(SortedDifferential, SortedInsertionKeepsTheOrderAndEveryItem)
{
    std::mt19937 rng(42);
    for (const int size : {1, 2, 7, 300, 3000}) {
        MorphListBoxModel m;
        ModelProbe::setSortAsNumeric(m, GetParam().numeric);
        std::vector<std::pair<QString, qint32>> added;
        for (qint32 i = 0; i < size; ++i) {
            const QString t = randomText(rng);
            m.AddItem(t);
            ASSERT_EQ(m.List(m.NewIndex()), t);
            m.setItemData(m.NewIndex(), i);
            added.emplace_back(t, i);
        }
        expectOrdered(m, GetParam().numeric);
        expectSameMultiset(contents(m), added);
    }
}

TEST_P(SortedDifferential, SortOrdersAnyListAndMovesItemsWhole)
{
    std::mt19937 rng(99);
    for (const int size : {0, 1, 2, 5, 6, 7, 8, 31, 500, 5000}) {
        MorphListBoxModel m;
        // With Sorted off AddItem appends, which lets the loop address the new item as i.
        // MultiSelect 1 allows many flags at once, where single selection would keep just one.
        ModelProbe::setSorted(m, false);
        ModelProbe::setMultiSelect(m, 1);
        ModelProbe::setSortAsNumeric(m, GetParam().numeric);
        std::vector<std::pair<QString, qint32>> added;
        const bool fewKeys = size % 2 == 0; // some lists made of a handful of repeated keys
        for (qint32 i = 0; i < size; ++i) {
            const QString t = fewKeys ? QString::number(i % 3) : randomText(rng);
            m.AddItem(t);
            m.setItemData(i, i);
            if (i % 3 == 0)
                m.setSelected(i, true);
            added.emplace_back(t, i);
        }
        m.Sort(true);
        expectOrdered(m, GetParam().numeric);
        expectSameMultiset(contents(m), added);
        // The data is the item's number at insertion, and multiples of 3 were selected, so the
        // expected flag can be worked out wherever the item has landed.
        for (qint32 i = 0; i < m.ListCount(); ++i)
            ASSERT_EQ(m.Selected(i), m.ItemData(i) % 3 == 0) << "flag left its item at " << i;

        // Descending: an ascending sort with the texts reversed afterwards (equal keys may trade places,
        // the sort is not stable).
        QStringList before;
        for (qint32 i = 0; i < m.ListCount(); ++i)
            before.append(m.List(i));
        m.Sort(false);
        QStringList after;
        for (qint32 i = 0; i < m.ListCount(); ++i) {
            after.prepend(m.List(i));
            if (i > 0 && GetParam().numeric) {
                ASSERT_GE(numericValue(m.List(i - 1)), numericValue(m.List(i)));
            } else if (i > 0) {
                ASSERT_GE(units(m.List(i - 1)), units(m.List(i)));
            }
        }
        before.sort();
        after.sort();
        ASSERT_EQ(after, before);
    }
}

TEST_P(SortedDifferential, SortAgreesWithAPlainReferenceOnTheKeys)
{
    std::mt19937 rng(5);
    MorphListBoxModel m;
    ModelProbe::setSorted(m, false);
    ModelProbe::setSortAsNumeric(m, GetParam().numeric);
    std::vector<QString> ref;
    for (int i = 0; i < 2000; ++i) {
        ref.push_back(randomText(rng));
        m.AddItem(ref.back());
    }
    m.Sort(true);
    // Numeric order is compared by value, since different texts of equal value may land in either
    // order. In text order equal keys are identical strings, so the lists can be compared position
    // by position.
    if (GetParam().numeric) {
        std::vector<double> want, got;
        for (const QString &t : ref)
            want.push_back(numericValue(t));
        std::sort(want.begin(), want.end());
        for (qint32 i = 0; i < m.ListCount(); ++i)
            got.push_back(numericValue(m.List(i)));
        EXPECT_EQ(got, want);
    } else {
        std::sort(ref.begin(), ref.end(),
                  [](const QString &a, const QString &b) { return units(a) < units(b); });
        for (qint32 i = 0; i < m.ListCount(); ++i)
            ASSERT_EQ(m.List(i), ref[size_t(i)]);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, SortedDifferential,
                         ::testing::Values(Order{"Text", false}, Order{"Numeric", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A new model is sorted, so the second AddItem has to place its text before the first. Code point
// order would give the reverse, as U+1F600 is above U+FF61.
TEST(SortedInsertion, SurrogatePairsSortByCodeUnitsNotCodePoints)
{
    MorphListBoxModel m;
    m.AddItem(QString(QChar(0xFF61)));
    m.AddItem(QStringLiteral("\U0001F600")); // D83D DE00: below U+FF61 unit by unit
    EXPECT_EQ(m.List(0), QStringLiteral("\U0001F600"));
}

} // namespace
