#include "morphlistbox/MorphListBoxModel.h"

#include "RecordingView.h"
#include "TestSupport.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using morphlistbox::ListBoxError;
using morphlistbox::MorphListBoxModel;

namespace {

// Runs f and returns the ListBoxError number it threw, or 0.
template <class F> int errorOf(F &&f)
{
    try {
        f();
    } catch (const ListBoxError &e) {
        return e.number();
    }
    return 0;
}

QStringList texts(const MorphListBoxModel &m)
{
    QStringList out;
    for (qint32 i = 0; i < m.ListCount(); ++i)
        out.append(m.List(i));
    return out;
}

QList<qint32> flags(const MorphListBoxModel &m)
{
    QList<qint32> out;
    for (qint32 i = 0; i < m.ListCount(); ++i)
        out.append(m.itemSelected(i) ? 1 : 0);
    return out;
}

struct Indices
{
    qint32 list, focus, active;
    bool operator==(const Indices &) const = default;
};

Indices indices(const MorphListBoxModel &m)
{
    return {m.m_ListIndex, m.m_FocusIndex, m.m_ActiveIndex};
}

void PrintTo(const Indices &i, std::ostream *os)
{
    *os << "{list " << i.list << ", focus " << i.focus << ", active " << i.active << "}";
}

class ListModel : public ::testing::Test
{
protected:
    void SetUp() override { m.setView(&view); }

    void fill(std::initializer_list<const char16_t *> items)
    {
        for (const char16_t *t : items)
            m.AddItem(QString::fromUtf16(t));
    }
    void unsortedFill(std::initializer_list<const char16_t *> items)
    {
        m.m_Sorted = false;
        fill(items);
    }

    MorphListBoxModel m;
    RecordingView view;
};

// ---- a new control --------------------------------------------------------------------------------

TEST_F(ListModel, NewControlStartsEmptyWithItsInitialIndices)
{
    EXPECT_EQ(m.ListCount(), 0);
    EXPECT_EQ(m.ListIndex(), -1);
    EXPECT_EQ(m.NewIndex(), -1);
    EXPECT_EQ(m.SelCount(), 0);
    EXPECT_EQ(m.TopIndex(), 0);
    EXPECT_EQ(m.m_FirstVisible, -1);
    EXPECT_EQ(m.m_LastVisible, -1);
    EXPECT_EQ(m.m_FocusIndex, 0);
    EXPECT_EQ(m.m_ActiveIndex, -1);
    EXPECT_TRUE(m.m_ThumbLengthDirty);
    EXPECT_TRUE(m.Sorted());
    EXPECT_EQ(m.Text(), QString());
    EXPECT_EQ(m.List(0), QString());
}

// ---- AddItem: placement ---------------------------------------------------------------------------

struct AddCase
{
    const char *name;
    bool sorted;
    bool numeric;
    QStringList before;
    QString text;
    qint32 index;
    QStringList after;
    qint32 newIndex;
};

class AddItemPlacement : public ::testing::TestWithParam<AddCase>
{
};

TEST_P(AddItemPlacement, PutsTheItemWhereTheRulesSayAndReportsNewIndex)
{
    const AddCase &c = GetParam();
    MorphListBoxModel m;
    m.m_Sorted = false;
    for (const QString &t : c.before)
        m.AddItem(t);
    m.m_Sorted = c.sorted;
    m.m_SortAsNumeric = c.numeric;
    m.AddItem(c.text, c.index);
    EXPECT_EQ(texts(m), c.after);
    EXPECT_EQ(m.NewIndex(), c.newIndex);
    EXPECT_EQ(m.ListCount(), c.after.size());
    EXPECT_EQ(m.m_FirstVisible, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddItemPlacement,
    ::testing::Values(
        AddCase{"SortedMiddle", true, false, {u"a"_s, u"c"_s}, u"b"_s, -1, {u"a"_s, u"b"_s, u"c"_s}, 1},
        AddCase{"SortedIntoEmpty", true, false, {}, u"b"_s, -1, {u"b"_s}, 0},
        AddCase{"SortedLast", true, false, {u"a"_s, u"b"_s}, u"c"_s, -1, {u"a"_s, u"b"_s, u"c"_s}, 2},
        AddCase{"SortedIsCaseSensitiveBinary",
                true,
                false,
                {u"B"_s, u"a"_s},
                u"b"_s,
                -1,
                {u"B"_s, u"a"_s, u"b"_s},
                2},
        // Equal keys: the search stops on the equal item it meets first (mid 2 of 0..3).
        AddCase{"SortedEqualKey",
                true,
                false,
                {u"a"_s, u"b"_s, u"b"_s, u"c"_s},
                u"b"_s,
                -1,
                {u"a"_s, u"b"_s, u"b"_s, u"b"_s, u"c"_s},
                2},
        AddCase{"SortedNumeric", true, true, {u"2"_s, u"10"_s}, u"9"_s, -1, {u"2"_s, u"9"_s, u"10"_s}, 1},
        AddCase{"SortedTextOrderOfNumbers",
                true,
                false,
                {u"10"_s, u"2"_s},
                u"9"_s,
                -1,
                {u"10"_s, u"2"_s, u"9"_s},
                2},
        AddCase{"UnsortedAppends", false, false, {u"b"_s, u"a"_s}, u"c"_s, -1, {u"b"_s, u"a"_s, u"c"_s}, 2},
        AddCase{"IndexZeroGoesOnTop", false, false, {u"a"_s, u"b"_s}, u"x"_s, 0, {u"x"_s, u"a"_s, u"b"_s}, 0},
        AddCase{"IndexWinsOverSorted", true, false, {u"a"_s, u"b"_s}, u"z"_s, 1, {u"a"_s, u"z"_s, u"b"_s}, 1},
        AddCase{"IndexAtCountAppends", false, false, {u"a"_s}, u"x"_s, 1, {u"a"_s, u"x"_s}, 1},
        AddCase{
            "NegativeIndexGoesOnTopAndIsReported", false, false, {u"a"_s}, u"x"_s, -5, {u"x"_s, u"a"_s}, -5},
        AddCase{"IndexPastTheEndAppends", false, false, {u"a"_s}, u"x"_s, 7, {u"a"_s, u"x"_s}, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ListModel, AddedItemHasDefaultDataFlagAndImageOnlyWhileImagesAreShown)
{
    m.m_Sorted = false;
    m.AddItem(u"plain"_s);
    m.m_ShowItemImages = true;
    m.AddItem(u"pictured"_s);
    EXPECT_EQ(m.ItemData(0), 0);
    EXPECT_FALSE(m.Selected(0));
    EXPECT_EQ(errorOf([&] { (void)m.ImageIndex(0); }), 9);
    EXPECT_EQ(m.ImageIndex(1), -1);
    EXPECT_EQ(m.itemImage(0), -1);
}

TEST_F(ListModel, AddItemRedrawsOnlyWithRedrawFlagAndMarksTheThumbDirty)
{
    m.AddItem(u"a"_s);
    EXPECT_EQ(view.calls, QStringList{u"drawList:-1"_s});
    m.m_ThumbLengthDirty = false;
    m.m_RedrawFlag = false;
    view.reset();
    m.AddItem(u"b"_s);
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_TRUE(m.m_ThumbLengthDirty);
}

// ---- AddItem: the index shift -----------------------------------------------------------------------

struct ShiftCase
{
    const char *name;
    qint32 style, multiSelect;
    qint32 selectItem; // -1: nothing selected
    Indices forced;    // applied after selecting when list >= -1
    bool force;
    qint32 insertIndex;
    Indices expected;
};

class AddItemShift : public ::testing::TestWithParam<ShiftCase>
{
};

TEST_P(AddItemShift, ShiftsTheIndicesAtOrAfterTheInsertionPoint)
{
    const ShiftCase &c = GetParam();
    MorphListBoxModel m;
    m.m_Sorted = false;
    m.m_Style = c.style;
    m.m_MultiSelect = c.multiSelect;
    for (const char16_t *t : {u"a", u"b", u"c", u"d", u"e"})
        m.AddItem(QString::fromUtf16(t));
    if (c.selectItem >= 0) {
        m.setSelected(c.selectItem, true);
    }
    if (c.force) {
        m.m_ListIndex = c.forced.list;
        m.m_FocusIndex = c.forced.focus;
        m.m_ActiveIndex = c.forced.active;
    }
    m.AddItem(u"new"_s, c.insertIndex);
    EXPECT_EQ(indices(m), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddItemShift,
    ::testing::Values(
        ShiftCase{"AppendShiftsNothing", 0, 0, 3, {}, false, -1, {3, 3, 3}},
        ShiftCase{"InsertOnTopMovesTheSelection", 0, 0, 3, {}, false, 0, {4, 4, 4}},
        ShiftCase{"InsertAtTheSelectedItemMovesIt", 0, 0, 3, {}, false, 3, {4, 4, 4}},
        ShiftCase{"InsertAfterLeavesIt", 0, 0, 3, {}, false, 4, {3, 3, 3}},
        // A negative Index shifts everything at or above it, -1 included.
        ShiftCase{"NegativeIndexShiftsMinusOne", 0, 1, 2, {2, 0, -1}, true, -5, {3, 1, 0}},
        // Nothing selected and ListIndex 0: no shift at all.
        ShiftCase{"CaretAtZeroWithoutSelectionStays", 0, 1, -1, {0, 0, -1}, true, 0, {0, 0, -1}},
        ShiftCase{"ListIndexAboveZeroShiftsWithoutSelection", 0, 1, -1, {2, 2, 2}, true, 1, {3, 3, 3}}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- RemoveItem -------------------------------------------------------------------------------------

struct RemoveCase
{
    const char *name;
    qint32 style, multiSelect;
    Indices before;
    qint32 remove;
    Indices after;
};

class RemoveItemIndices : public ::testing::TestWithParam<RemoveCase>
{
};

TEST_P(RemoveItemIndices, AdjustsListFocusAndActive)
{
    const RemoveCase &c = GetParam();
    MorphListBoxModel m;
    m.m_Sorted = false;
    m.m_Style = c.style;
    m.m_MultiSelect = c.multiSelect;
    for (const char16_t *t : {u"a", u"b", u"c", u"d", u"e"})
        m.AddItem(QString::fromUtf16(t));
    m.m_ListIndex = c.before.list;
    m.m_FocusIndex = c.before.focus;
    m.m_ActiveIndex = c.before.active;
    m.RemoveItem(c.remove);
    EXPECT_EQ(indices(m), c.after);
    EXPECT_EQ(m.ListCount(), 4);
    EXPECT_EQ(m.NewIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RemoveItemIndices,
    ::testing::Values(RemoveCase{"SingleRemovesSelected", 0, 0, {2, 2, 2}, 2, {-1, 0, -1}},
                      RemoveCase{"CheckBoxRemovesSelected", 1, 0, {2, 2, 2}, 2, {0, 0, -1}},
                      RemoveCase{"MultiRemovesSelected", 0, 2, {2, 2, 2}, 2, {0, 0, -1}},
                      RemoveCase{"RemoveBelowShiftsDown", 0, 0, {3, 4, 2}, 1, {2, 3, 1}},
                      RemoveCase{"RemoveAboveKeeps", 0, 0, {1, 1, 1}, 3, {1, 1, 1}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ListModel, RemoveItemOutsideTheListChangesNothing)
{
    unsortedFill({u"a", u"b"});
    m.setSelected(1, true);
    view.reset();
    for (qint32 bad : {2, -1, 100}) {
        m.RemoveItem(bad);
        EXPECT_EQ(texts(m), (QStringList{u"a"_s, u"b"_s}));
        EXPECT_EQ(indices(m), (Indices{1, 1, 1}));
        EXPECT_EQ(m.NewIndex(), 1);
    }
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(ListModel, RemoveItemKeepsSelCountAndTheOtherItemsParts)
{
    m.m_MultiSelect = 1;
    unsortedFill({u"a", u"b", u"c"});
    m.setItemData(2, 77);
    m.setSelected(0, true);
    m.setSelected(2, true);
    m.RemoveItem(0);
    EXPECT_EQ(m.SelCount(), 1);
    EXPECT_EQ(texts(m), (QStringList{u"b"_s, u"c"_s}));
    EXPECT_EQ(m.ItemData(1), 77);
    EXPECT_TRUE(m.Selected(1));
    m.RemoveItem(0);
    EXPECT_EQ(m.SelCount(), 1);
}

// ---- Clear ------------------------------------------------------------------------------------------

TEST_F(ListModel, ClearEmptiesEverythingRepaintsAndSetsRedrawFlag)
{
    m.m_MultiSelect = 2;
    unsortedFill({u"a", u"b", u"c"});
    m.setSelected(1, true);
    m.m_Images.append(QImage(2, 2, QImage::Format_RGB32));
    m.m_ImageCount = 1;
    m.m_RedrawFlag = false;
    m.m_ScrollbarVisible = true;
    m.m_ThumbLengthDirty = false;
    m.m_FirstVisible = 1;
    m.m_LastVisible = 2;
    view.reset();
    m.Clear();
    EXPECT_EQ(m.ListCount(), 0);
    EXPECT_EQ(m.SelCount(), 0);
    EXPECT_EQ(indices(m), (Indices{0, 0, -1}));
    EXPECT_EQ(m.m_FirstVisible, -1);
    EXPECT_EQ(m.m_LastVisible, -1);
    EXPECT_EQ(m.NewIndex(), -1);
    EXPECT_TRUE(m.m_RedrawFlag);
    EXPECT_FALSE(m.m_ScrollbarVisible);
    EXPECT_TRUE(m.m_ThumbLengthDirty);
    EXPECT_EQ(m.m_ImageCount, 1);
    EXPECT_EQ(view.calls, QStringList{u"drawCleared"_s});
}

TEST(ListModelClear, ListIndexAfterClearFollowsTheMode)
{
    struct Mode
    {
        qint32 style, multiSelect, listIndex;
    };
    for (const Mode mode : {Mode{0, 0, -1}, Mode{1, 0, 0}, Mode{0, 1, 0}, Mode{0, 2, 0}}) {
        MorphListBoxModel m;
        m.m_Style = mode.style;
        m.m_MultiSelect = mode.multiSelect;
        m.AddItem(u"a"_s);
        m.Clear();
        EXPECT_EQ(m.ListIndex(), mode.listIndex) << "style " << mode.style << " multi " << mode.multiSelect;
    }
}

// ---- Sort and ReverseStringArray ------------------------------------------------------------------

TEST_F(ListModel, SortUsesBinaryTextOrderOrNumericValues)
{
    unsortedFill({u"b", u"a10", u"a9"});
    m.Sort(true);
    EXPECT_EQ(texts(m), (QStringList{u"a10"_s, u"a9"_s, u"b"_s}));

    m.Clear();
    unsortedFill({u"10", u"9", u"x"});
    m.m_SortAsNumeric = true;
    m.Sort(true);
    EXPECT_EQ(texts(m), (QStringList{u"x"_s, u"9"_s, u"10"_s}));
}

TEST_F(ListModel, SortMovesDataAndFlagsWithTheirText)
{
    m.m_MultiSelect = 1;
    unsortedFill({u"c", u"a", u"b"});
    m.setItemData(0, 3);
    m.setItemData(1, 1);
    m.setItemData(2, 2);
    m.setSelected(0, true);
    m.Sort(true);
    EXPECT_EQ(texts(m), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(m.ItemData(0), 1);
    EXPECT_EQ(m.ItemData(2), 3);
    EXPECT_EQ(flags(m), (QList<qint32>{0, 0, 1}));
    EXPECT_EQ(m.SelCount(), 1);
}

TEST_F(ListModel, DescendingSortReversesTheTextsOnly)
{
    unsortedFill({u"a", u"b", u"c"});
    for (qint32 i = 0; i < 3; ++i)
        m.setItemData(i, i + 1);
    m.Sort(false);
    EXPECT_EQ(texts(m), (QStringList{u"c"_s, u"b"_s, u"a"_s}));
    EXPECT_EQ(m.ItemData(0), 1);
    EXPECT_EQ(m.ItemData(1), 2);
    EXPECT_EQ(m.ItemData(2), 3);
}

TEST_F(ListModel, SortMovesImageIndicesOnlyWhileImagesAreShown)
{
    m.m_ShowItemImages = true;
    unsortedFill({u"b", u"a"});
    m.setImageIndex(0, 7);
    m.setImageIndex(1, 8);
    m.Sort(true);
    EXPECT_EQ(m.ImageIndex(0), 8);
    EXPECT_EQ(m.ImageIndex(1), 7);

    m.m_ShowItemImages = false;
    m.AddItem(u"z"_s, 0); // "z" has no image index; the indices stay by position while sorting
    m.Sort(true);
    EXPECT_EQ(texts(m), (QStringList{u"a"_s, u"b"_s, u"z"_s}));
    EXPECT_EQ(m.itemImage(0), -1);
    EXPECT_EQ(m.itemImage(1), 8);
    EXPECT_EQ(m.itemImage(2), 7);
}

TEST_F(ListModel, SortResetsThePageAndTheCaretAndRedrawsEvenWithoutRedrawFlag)
{
    struct Mode
    {
        qint32 style, multiSelect;
        Indices after;
    };
    for (const Mode mode : {Mode{0, 0, {-1, 0, -1}}, Mode{1, 0, {-1, 0, 0}}, Mode{0, 2, {0, 0, -1}}}) {
        MorphListBoxModel model;
        RecordingView v;
        model.setView(&v);
        model.m_Sorted = false;
        model.m_Style = mode.style;
        model.m_MultiSelect = mode.multiSelect;
        for (const char16_t *t : {u"c", u"b", u"a", u"d"})
            model.AddItem(QString::fromUtf16(t));
        model.m_ListIndex = model.m_FocusIndex = model.m_ActiveIndex = 2;
        model.m_VisibleRows = 3;
        model.m_RedrawFlag = false;
        v.reset();
        model.Sort(true);
        EXPECT_EQ(indices(model), mode.after);
        EXPECT_EQ(model.m_FirstVisible, 0);
        EXPECT_EQ(model.m_LastVisible, 2);
        EXPECT_EQ(v.calls, QStringList{u"drawList:-1"_s});
    }
}

TEST_F(ListModel, SortIgnoresEnabled)
{
    unsortedFill({u"b", u"a"});
    m.m_Enabled = false;
    m.Sort(true);
    EXPECT_EQ(texts(m), (QStringList{u"a"_s, u"b"_s}));
}

TEST_F(ListModel, ReverseStringArraySwapsTextsAroundTheMiddle)
{
    unsortedFill({u"1", u"2", u"3", u"4", u"5"});
    m.setSelected(0, true);
    m.ReverseStringArray();
    EXPECT_EQ(texts(m), (QStringList{u"5"_s, u"4"_s, u"3"_s, u"2"_s, u"1"_s}));
    EXPECT_EQ(flags(m), (QList<qint32>{1, 0, 0, 0, 0}));
}

// ---- FindIndex --------------------------------------------------------------------------------------

struct FindCase
{
    const char *name;
    bool sorted;
    QStringList items; // in list order
    QString query;
    bool caseSensitive;
    qint32 expected;
};

class FindIndexTable : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(FindIndexTable, FindsWholeTexts)
{
    const FindCase &c = GetParam();
    MorphListBoxModel m;
    m.m_Sorted = false;
    for (const QString &t : c.items)
        m.AddItem(t);
    m.m_Sorted = c.sorted;
    EXPECT_EQ(m.FindIndex(c.query, c.caseSensitive), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FindIndexTable,
    ::testing::Values(
        FindCase{"CaseInsensitiveFinds", false, {u"x"_s, u"abc"_s}, u"ABC"_s, false, 1},
        FindCase{"CaseSensitiveDoesNot", false, {u"x"_s, u"abc"_s}, u"ABC"_s, true, -1},
        FindCase{"NoPrefixMatch", false, {u"abcd"_s}, u"abc"_s, true, -1},
        FindCase{"FirstOfDuplicates", false, {u"b"_s, u"a"_s, u"b"_s}, u"b"_s, true, 0},
        FindCase{"EmptyList", true, {}, u"a"_s, true, -1},
        FindCase{"SortedBinary", true, {u"a"_s, u"c"_s, u"e"_s, u"g"_s, u"i"_s}, u"g"_s, true, 3},
        FindCase{"SortedMissing", true, {u"a"_s, u"c"_s, u"e"_s}, u"d"_s, true, -1},
        FindCase{"SortedCaseInsensitive", true, {u"Alpha"_s, u"beta"_s}, u"BETA"_s, false, 1},
        // Binary search over a list that is not in order misses what a linear search would find.
        FindCase{"SortedFlagTrustsTheOrder", true, {u"z"_s, u"a"_s, u"m"_s}, u"z"_s, true, -1}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- ClearOrSelect ----------------------------------------------------------------------------------

struct RangeCase
{
    const char *name;
    QList<qint32> before;
    qint32 start, end;
    bool select;
    QList<qint32> after;
    bool redraw;
};

class ClearOrSelectTable : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(ClearOrSelectTable, SetsOrClearsTheRangeAndKeepsSelCount)
{
    const RangeCase &c = GetParam();
    MorphListBoxModel m;
    RecordingView v;
    m.setView(&v);
    m.m_Sorted = false;
    m.m_MultiSelect = 1;
    for (qint32 i = 0; i < c.before.size(); ++i)
        m.AddItem(QString::number(i));
    for (qint32 i = 0; i < c.before.size(); ++i) {
        if (c.before[i])
            m.setSelected(i, true);
    }
    const Indices was = indices(m);
    v.reset();
    m.ClearOrSelect(c.start, c.end, c.select);
    EXPECT_EQ(flags(m), c.after);
    EXPECT_EQ(m.SelCount(), m.countSelected());
    EXPECT_EQ(indices(m), was);
    EXPECT_EQ(v.calls.contains(u"drawList:-1"_s), c.redraw);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClearOrSelectTable,
    ::testing::Values(RangeCase{"NoArgumentsClearsAll", {1, 0, 1, 1}, -1, -1, false, {0, 0, 0, 0}, true},
                      RangeCase{"BothMinusOneSelectsAll", {0, 1, 0, 0}, -1, -1, true, {1, 1, 1, 1}, true},
                      RangeCase{"EndClampedToTheList", {0, 0, 1, 0}, 2, 5, true, {0, 0, 1, 1}, true},
                      RangeCase{"ReversedRange", {0, 0, 0, 0}, 2, 1, true, {0, 1, 1, 0}, true},
                      RangeCase{"ClearPart", {1, 1, 1, 1}, 1, 2, false, {1, 0, 0, 1}, true},
                      RangeCase{"StartMinusOneOnly", {0, 0, 0, 0}, -1, 3, true, {0, 0, 0, 0}, false},
                      RangeCase{"EndMinusOneOnly", {0, 0, 0, 0}, 0, -1, true, {0, 0, 0, 0}, false},
                      RangeCase{"ClearingWithNothingSelected", {0, 0, 0}, 0, 2, false, {0, 0, 0}, false},
                      RangeCase{"StartPastTheEnd", {0, 0}, 5, 7, true, {0, 0}, false},
                      RangeCase{"EmptyList", {}, -1, -1, true, {}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ListModel, SetSelectedRangeSkipsMissingPositionsAndLeavesSelCount)
{
    unsortedFill({u"a", u"b", u"c"});
    m.SetSelectedRange(5, 1, true);
    EXPECT_EQ(flags(m), (QList<qint32>{0, 1, 1}));
    EXPECT_EQ(m.SelCount(), 0);
    m.SetSelectedRange(-3, 0, true);
    EXPECT_EQ(flags(m), (QList<qint32>{1, 1, 1}));
}

// ---- DisplayFrom ------------------------------------------------------------------------------------

struct DisplayCase
{
    const char *name;
    qint32 count, rows, item;
    qint32 first, last; // -9: unchanged
};

class DisplayFromTable : public ::testing::TestWithParam<DisplayCase>
{
};

TEST_P(DisplayFromTable, ScrollsTheItemToTheTopWithinTheList)
{
    const DisplayCase &c = GetParam();
    MorphListBoxModel m;
    m.m_Sorted = false;
    for (qint32 i = 0; i < c.count; ++i)
        m.AddItem(QString::number(i));
    m.m_VisibleRows = c.rows;
    m.m_FirstVisible = -9;
    m.m_LastVisible = -9;
    m.DisplayFrom(c.item);
    EXPECT_EQ(m.m_FirstVisible, c.first);
    EXPECT_EQ(m.m_LastVisible, c.last);
}

INSTANTIATE_TEST_SUITE_P(Table, DisplayFromTable,
                         ::testing::Values(DisplayCase{"Middle", 20, 5, 7, 7, 11},
                                           DisplayCase{"NearTheEndPinsTheLastPage", 20, 5, 18, 15, 19},
                                           DisplayCase{"FitsOnOnePage", 5, 5, 2, -9, -9},
                                           DisplayCase{"NegativeItem", 20, 5, -1, -9, -9},
                                           DisplayCase{"PastTheEnd", 20, 5, 20, -9, -9}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- MouseOverIndex ---------------------------------------------------------------------------------

class MouseOver : public ListModel
{
protected:
    void SetUp() override
    {
        ListModel::SetUp();
        // A 100 x 80 control, border 1, four rows of 15 pixels from y 6; items 10 ... 12 on the page.
        m.m_Sorted = false;
        for (qint32 i = 0; i < 13; ++i)
            m.AddItem(QString::number(i));
        m.m_ScaleWidth = 100;
        m.m_ScaleHeight = 80;
        m.m_VisibleRows = 4;
        m.m_RowTop[0] = 6;
        m.m_RowTop[1] = 21;
        m.m_RowTop[2] = 36;
        m.m_RowTop[3] = 51;
        m.m_FirstVisible = 10;
        m.m_LastVisible = 12;
        m.m_MouseX = 50;
    }
    qint32 at(float y)
    {
        m.m_MouseY = y;
        return m.MouseOverIndex(y);
    }
};

TEST_F(MouseOver, FindsTheRowUnderThePointer)
{
    EXPECT_EQ(at(6), 10);
    EXPECT_EQ(at(20.5f), 10);
    EXPECT_EQ(at(21), 11);
    EXPECT_EQ(at(50), 12);
    EXPECT_EQ(at(2), 10); // the padding above row 0 belongs to it
}

TEST_F(MouseOver, BelowTheLastItemOrOutsideTheItemAreaIsNone)
{
    EXPECT_EQ(at(55), -1); // row 3 would be item 13
    m.m_MouseX = 99.5f;    // on the border
    EXPECT_EQ(at(25), -1);
    m.m_MouseX = 90;
    m.m_ScrollbarWidth = 15; // over the scrollbar strip
    EXPECT_EQ(at(25), -1);
    m.m_RightToLeft = true; // the strip is on the left then
    EXPECT_EQ(at(25), 11);
}

TEST_F(MouseOver, AutoScrollingReturnsTheComputedIndexAnywhere)
{
    m.m_AutoScrolling = true;
    m.m_MouseX = -20;
    EXPECT_EQ(at(25), 11);
    EXPECT_EQ(at(200), 13);
}

TEST_F(MouseOver, DisabledOrNothingLaidOutIsNone)
{
    m.m_VisibleRows = 0;
    EXPECT_EQ(at(25), -1);
    m.m_VisibleRows = 4;
    m.m_Enabled = false;
    EXPECT_EQ(at(25), -1);
}

// ---- ListIndex, Selected, ActivateItem per mode -------------------------------------------------------

TEST_F(ListModel, ListIndexInSingleSelectionSelectsExactlyThatItem)
{
    unsortedFill({u"a", u"b", u"c"});
    m.setListIndex(1);
    EXPECT_EQ(flags(m), (QList<qint32>{0, 1, 0}));
    EXPECT_EQ(m.SelCount(), 1);
    EXPECT_EQ(indices(m), (Indices{1, 1, 1}));
    EXPECT_EQ(m.Text(), u"b"_s);
    m.setListIndex(-1);
    EXPECT_EQ(flags(m), (QList<qint32>{0, 0, 0}));
    EXPECT_EQ(m.SelCount(), 0);
    EXPECT_EQ(indices(m), (Indices{-1, 0, -1}));
    EXPECT_EQ(m.Text(), QString());
}

TEST_F(ListModel, ListIndexNamingNoItemInSingleSelectionFailsWithNineAndChangesNothing)
{
    unsortedFill({u"a", u"b"});
    m.setListIndex(0);
    view.reset();
    for (qint32 bad : {2, -2, 99}) {
        EXPECT_EQ(errorOf([&] { m.setListIndex(bad); }), 9);
        EXPECT_EQ(indices(m), (Indices{0, 0, 0}));
        EXPECT_EQ(flags(m), (QList<qint32>{1, 0}));
    }
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(ListModel, ListIndexOnAnEmptySingleListOnlyStoresMinusOne)
{
    m.setListIndex(-1);
    EXPECT_EQ(m.ListIndex(), -1);
    EXPECT_EQ(m.SelCount(), 0);
}

TEST_F(ListModel, ListIndexInMultipleModesMovesTheCaretOnly)
{
    m.m_MultiSelect = 2;
    unsortedFill({u"a", u"b", u"c"});
    m.setSelected(0, true);
    m.setListIndex(2);
    EXPECT_EQ(flags(m), (QList<qint32>{1, 0, 0}));
    EXPECT_EQ(indices(m), (Indices{2, 2, 0}));
    m.setListIndex(7); // not checked outside single selection
    EXPECT_EQ(m.ListIndex(), 7);
    EXPECT_EQ(m.Text(), QString());

    MorphListBoxModel box;
    box.m_Style = 1;
    box.AddItem(u"a"_s);
    box.AddItem(u"b"_s);
    box.setListIndex(1);
    EXPECT_EQ(indices(box), (Indices{1, 1, 1}));
    EXPECT_EQ(box.SelCount(), 0);
}

TEST_F(ListModel, SelectedInSingleSelection)
{
    unsortedFill({u"a", u"b", u"c"});
    m.setSelected(2, true);
    m.setSelected(1, true);
    EXPECT_EQ(flags(m), (QList<qint32>{0, 1, 0}));
    EXPECT_EQ(indices(m), (Indices{1, 1, 1}));
    EXPECT_EQ(m.SelCount(), 1);

    // Clearing an item that was not selected still clears the others but keeps the indices.
    m.setSelected(0, false);
    EXPECT_EQ(flags(m), (QList<qint32>{0, 0, 0}));
    EXPECT_EQ(indices(m), (Indices{1, 1, 1}));
    EXPECT_EQ(m.SelCount(), 1);

    m.setSelected(1, true);
    m.setSelected(1, false);
    EXPECT_EQ(indices(m), (Indices{-1, 0, -1}));
    EXPECT_EQ(m.SelCount(), 0);
}

TEST_F(ListModel, SelectedInMultipleModesCountsChanges)
{
    m.m_MultiSelect = 1;
    unsortedFill({u"a", u"b", u"c"});
    m.setSelected(0, true);
    m.setSelected(2, true);
    m.setSelected(2, true);
    EXPECT_EQ(m.SelCount(), 2);
    EXPECT_EQ(indices(m), (Indices{2, 2, 2}));
    m.setSelected(0, false);
    m.setSelected(1, false);
    EXPECT_EQ(m.SelCount(), 1);
    EXPECT_EQ(flags(m), (QList<qint32>{0, 0, 1}));
    EXPECT_EQ(indices(m), (Indices{1, 1, 1}));
}

TEST_F(ListModel, SelectedRedrawsOnlyWithRedrawFlag)
{
    unsortedFill({u"a"});
    view.reset();
    m.setSelected(0, true);
    EXPECT_EQ(view.calls, QStringList{u"drawList:-1"_s});
    m.m_RedrawFlag = false;
    view.reset();
    m.setSelected(0, false);
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(ListModel, ActivateItemPerMode)
{
    struct Mode
    {
        qint32 multiSelect;
        bool countIt;
        QList<qint32> flags;
        qint32 selCount;
    };
    // Item 0 is selected before; item 2 is activated.
    for (const Mode &mode : {Mode{0, true, {0, 0, 1}, 1}, Mode{1, true, {1, 0, 1}, 2},
                             Mode{2, true, {1, 0, 1}, 2}, Mode{2, false, {1, 0, 1}, 1}}) {
        MorphListBoxModel model;
        RecordingView v;
        model.setView(&v);
        model.m_Sorted = false;
        model.m_MultiSelect = mode.multiSelect;
        for (const char16_t *t : {u"a", u"b", u"c"})
            model.AddItem(QString::fromUtf16(t));
        model.setSelected(0, true);
        model.m_ActiveIndex = 2;
        v.reset();
        model.ActivateItem(mode.countIt);
        EXPECT_EQ(flags(model), mode.flags) << "multi " << mode.multiSelect;
        EXPECT_EQ(model.SelCount(), mode.selCount) << "multi " << mode.multiSelect;
        EXPECT_EQ(indices(model), (Indices{2, 2, 2}));
        EXPECT_EQ(v.calls, (QStringList{u"drawItem:2,1,1"_s, u"present"_s}));
    }
}

TEST_F(ListModel, ActivateItemOnAnItemAlreadySelectedDoesNotCountItTwice)
{
    m.m_MultiSelect = 1;
    unsortedFill({u"a", u"b"});
    m.setSelected(1, true);
    m.m_ActiveIndex = 1;
    m.ActivateItem();
    EXPECT_EQ(m.SelCount(), 1);
}

TEST_F(ListModel, ActivateItemWithoutAnItemDoesNothing)
{
    unsortedFill({u"a"});
    view.reset();
    for (qint32 a : {-1, 1}) {
        m.m_ActiveIndex = a;
        m.ActivateItem();
    }
    EXPECT_EQ(m.SelCount(), 0);
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(ListModel, RawItemAccessOutsideTheListReadsAsAnEmptyItem)
{
    // A multiple-selection caret is not checked against the list; drawing reads it all the same.
    m.m_MultiSelect = 1;
    unsortedFill({u"a"});
    m.setListIndex(5);
    EXPECT_EQ(m.itemText(m.m_FocusIndex), QString());
    EXPECT_FALSE(m.itemSelected(m.m_FocusIndex));
    EXPECT_EQ(m.itemImage(-1), -1);
    m.setItemSelected(5, true);
    m.setItemSelected(0, true);
    EXPECT_EQ(m.countSelected(), 1);
}

// ---- Enabled ------------------------------------------------------------------------------------------

TEST_F(ListModel, DisabledListIgnoresItsOperations)
{
    unsortedFill({u"a", u"b", u"c"});
    m.m_VisibleRows = 1;
    m.m_FirstVisible = 0;
    m.m_Enabled = false;
    view.reset();
    m.AddItem(u"x"_s);
    m.RemoveItem(0);
    m.Clear();
    m.DisplayFrom(2);
    m.Refresh();
    EXPECT_EQ(texts(m), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(m.FindIndex(u"a"_s), -1);
    EXPECT_EQ(m.m_FirstVisible, 0);
    EXPECT_TRUE(view.calls.isEmpty());

    m.m_Enabled = true;
    m.Refresh();
    EXPECT_EQ(view.calls, QStringList{u"present"_s});
}

// ---- errors -------------------------------------------------------------------------------------------

TEST_F(ListModel, IndexedPropertiesFailWithNineOutsideTheList)
{
    m.m_ShowItemImages = true;
    unsortedFill({u"a"});
    for (qint32 bad : {-1, 1}) {
        EXPECT_EQ(errorOf([&] { (void)m.ItemData(bad); }), 9);
        EXPECT_EQ(errorOf([&] { m.setItemData(bad, 5); }), 9);
        EXPECT_EQ(errorOf([&] { (void)m.ImageIndex(bad); }), 9);
        EXPECT_EQ(errorOf([&] { m.setImageIndex(bad, 5); }), 9);
        EXPECT_EQ(errorOf([&] { (void)m.Selected(bad); }), 9);
        EXPECT_EQ(errorOf([&] { m.setSelected(bad, true); }), 9);
    }
    EXPECT_EQ(m.ItemData(0), 0);
    EXPECT_EQ(m.ImageIndex(0), -1);
    EXPECT_EQ(m.SelCount(), 0);
    EXPECT_EQ(indices(m), (Indices{-1, 0, -1}));
}

TEST_F(ListModel, ImageIndexAssignmentRedrawsOnlyAVisibleItem)
{
    m.m_ShowItemImages = true;
    unsortedFill({u"a", u"b"});
    m.m_FirstVisible = 0;
    m.m_LastVisible = 0;
    view.reset();
    m.setImageIndex(1, 3);
    EXPECT_TRUE(view.calls.isEmpty());
    m.setImageIndex(0, 3);
    EXPECT_EQ(view.calls, QStringList{u"drawList:-1"_s});
    view.reset();
    m.setItemData(0, 9);
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(ListModel, ListIndexAndNewIndexCannotBeSetAtDesignTime)
{
    m.setUserMode(false);
    unsortedFill({u"a"});
    EXPECT_EQ(errorOf([&] { m.setListIndex(0); }), 387);
    EXPECT_EQ(errorOf([&] { m.setNewIndex(4); }), 387);
    EXPECT_EQ(m.ListIndex(), -1);
    EXPECT_EQ(m.NewIndex(), 0);
    m.setUserMode(true);
    m.setNewIndex(4);
    EXPECT_EQ(m.NewIndex(), 4);
}

// ---- AddImage ---------------------------------------------------------------------------------------

TEST_F(ListModel, AddImageAppendsReadablePicturesAndReportsTheOthers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(u"dot.png"_s);
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(good));
    const QString junk = dir.filePath(u"junk.bmp"_s);
    testsupport::writeFile(junk, "not a picture");

    m.m_Enabled = false; // AddImage does not look at Enabled
    m.AddImage(good);
    EXPECT_EQ(m.m_ImageCount, 1);
    ASSERT_EQ(m.m_Images.size(), 1);
    EXPECT_EQ(m.m_Images[0].size(), QSize(3, 2));

    EXPECT_EQ(errorOf([&] { m.AddImage(dir.filePath(u"missing.png"_s)); }), 53);
    EXPECT_EQ(errorOf([&] { m.AddImage(junk); }), 481);
    EXPECT_EQ(errorOf([&] { m.AddImage(dir.path()); }), 53);
    EXPECT_EQ(m.m_ImageCount, 1);
    EXPECT_EQ(m.m_Images.size(), 1);
}

} // namespace
