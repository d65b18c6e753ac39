/*
 * Pins down the visible behaviour of MorphListBoxModel: where items land, how the selection and
 * the tracked indices follow, what gets drawn and which error numbers come back. A test brings the
 * model into an exact state through ModelProbe, runs an operation, and compares texts, flags and
 * Indices. Drawing is checked through the call log of a RecordingView, which also collects the
 * calls made during setup, so tests reset it just before the step they examine. Setup order
 * matters: Sorted goes off before filling to keep items in the written order, and indices are
 * forced after filling because AddItem can shift them.
 */
#include "morphlistbox/ModelProbe.h"
#include "morphlistbox/MorphListBoxModel.h"

#include "RecordingView.h"
#include "TestSupport.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using morphlistbox::ListBoxError;
using morphlistbox::ModelProbe;
using morphlistbox::MorphListBoxModel;

namespace {

// Runs f and returns the ListBoxError number it threw, or 0.
template <class F> int errorOf(F &&f)
{
    // Catches ListBoxError alone; an exception of another type escapes and fails the test.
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

// Reads the raw flags as 1 or 0, so expected rows can be written as {0, 1, 0}. They are kept apart
// from SelCount, which SetSelectedRange for one does not update.
QList<qint32> flags(const MorphListBoxModel &m)
{
    QList<qint32> out;
    for (qint32 i = 0; i < m.ListCount(); ++i)
        out.append(m.itemSelected(i) ? 1 : 0);
    return out;
}

// Three positions the model tracks side by side. They are compared together because an operation
// may move some and leave others: setListIndex with MultiSelect 2 moves list and focus but not
// active.
struct Indices
{
    qint32 list, focus, active;
    bool operator==(const Indices &) const = default;
};

Indices indices(const MorphListBoxModel &m)
{
    return {m.ListIndex(), m.focusIndex(), m.activeIndex()};
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it has to
// stay in the namespace of Indices.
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
    // A new model is sorted and fill alone could reorder the items. Sorted stays off afterwards,
    // so later AddItem calls in the same test append too unless given an index.
    void unsortedFill(std::initializer_list<const char16_t *> items)
    {
        ModelProbe::setSorted(m, false);
        fill(items);
    }

    MorphListBoxModel m;
    RecordingView view;
};

// ---- a new control --------------------------------------------------------------------------------

TEST_F(ListModel, NewControlStartsEmptyWithItsInitialIndices)
{
    // Focus starts at 0 although no item exists, while ListIndex and the active index start at -1,
    // so a focus of 0 does not prove that there is an item. List(0) gives an empty string here,
    // not an error.
    EXPECT_EQ(m.ListCount(), 0);
    EXPECT_EQ(m.ListIndex(), -1);
    EXPECT_EQ(m.NewIndex(), -1);
    EXPECT_EQ(m.SelCount(), 0);
    EXPECT_EQ(m.TopIndex(), 0);
    EXPECT_EQ(m.firstVisible(), -1);
    EXPECT_EQ(m.lastVisible(), -1);
    EXPECT_EQ(m.focusIndex(), 0);
    EXPECT_EQ(m.activeIndex(), -1);
    EXPECT_TRUE(ModelProbe(m).thumbLengthDirty());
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
    // -1 asks for placement by the rules: the sorted position when Sorted is on, the end
    // otherwise. Another value is an explicit position and overrides Sorted.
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
    ModelProbe::setSorted(m, false);
    // Sorted is off during this loop so that the starting list is taken over as written; the
    // settings under test follow it.
    for (const QString &t : c.before)
        m.AddItem(t);
    ModelProbe::setSorted(m, c.sorted);
    ModelProbe::setSortAsNumeric(m, c.numeric);
    m.AddItem(c.text, c.index);
    EXPECT_EQ(texts(m), c.after);
    EXPECT_EQ(m.NewIndex(), c.newIndex);
    EXPECT_EQ(m.ListCount(), c.after.size());
    EXPECT_EQ(m.firstVisible(), 0);
}

// As text "10", "2", "9" are in order because the first unit decides; by value 9 falls between 2
// and 10. "B" (0x42) comes before "a" (0x61). An Index of 7 with one item is cut back to 1 and
// reported as 1, whereas -5 inserts at the top but is reported as -5.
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
    ModelProbe::setSorted(m, false);
    m.AddItem(u"plain"_s);
    ModelProbe::setShowItemImages(m, true);
    m.AddItem(u"pictured"_s);
    EXPECT_EQ(m.ItemData(0), 0);
    EXPECT_FALSE(m.Selected(0));
    // Item 0 exists but was added while images were off and has no image index, so the property
    // fails with 9 while the raw itemImage gives -1. Item 1 does have an index, which starts at
    // -1.
    EXPECT_EQ(errorOf([&] { (void)m.ImageIndex(0); }), 9);
    EXPECT_EQ(m.ImageIndex(1), -1);
    EXPECT_EQ(m.itemImage(0), -1);
}

TEST_F(ListModel, AddItemRedrawsOnlyWithRedrawFlagAndMarksTheThumbDirty)
{
    m.AddItem(u"a"_s);
    EXPECT_EQ(view.calls, QStringList{u"drawList:-1"_s});
    // Cleared by hand, so finding the flag set again at the end shows that AddItem marks the thumb
    // dirty even when it does not redraw.
    ModelProbe::setThumbLengthDirty(m, false);
    ModelProbe::setRedrawFlag(m, false);
    view.reset();
    m.AddItem(u"b"_s);
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_TRUE(ModelProbe(m).thumbLengthDirty());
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
    ModelProbe::setSorted(m, false);
    ModelProbe::setStyle(m, c.style);
    ModelProbe::setMultiSelect(m, c.multiSelect);
    for (const char16_t *t : {u"a", u"b", u"c", u"d", u"e"})
        m.AddItem(QString::fromUtf16(t));
    // Selecting moves all three indices to the item, so forced values have to be written
    // afterwards or they would be lost.
    if (c.selectItem >= 0) {
        m.setSelected(c.selectItem, true);
    }
    if (c.force) {
        ModelProbe::setListIndex(m, c.forced.list);
        ModelProbe::setFocusIndex(m, c.forced.focus);
        ModelProbe::setActiveIndex(m, c.forced.active);
    }
    m.AddItem(u"new"_s, c.insertIndex);
    EXPECT_EQ(indices(m), c.expected);
}

// An index moves up by one when it is at or after the insertion point: 3 becomes 4 for an insert
// at 3 and stays 3 for one at 4. In NegativeIndexShiftsMinusOne 2, 0 and -1 are all above -5 and
// become 3, 1 and 0. Without a selection, the shift needs a ListIndex above 0.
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
    ModelProbe::setSorted(m, false);
    ModelProbe::setStyle(m, c.style);
    ModelProbe::setMultiSelect(m, c.multiSelect);
    for (const char16_t *t : {u"a", u"b", u"c", u"d", u"e"})
        m.AddItem(QString::fromUtf16(t));
    ModelProbe::setListIndex(m, c.before.list);
    ModelProbe::setFocusIndex(m, c.before.focus);
    ModelProbe::setActiveIndex(m, c.before.active);
    m.RemoveItem(c.remove);
    EXPECT_EQ(indices(m), c.after);
    EXPECT_EQ(m.ListCount(), 4);
    EXPECT_EQ(m.NewIndex(), -1);
}

// Removing the item an index points at resets that index: focus to 0, active to -1, ListIndex to
// -1 in single selection but to 0 with style 1 or MultiSelect. Indices above the removed position
// drop by one, so {3, 4, 2} becomes {2, 3, 1} when item 1 goes; lower ones stay.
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
        // Still names "b", the last item added; a removal that took place would have set it to -1.
        EXPECT_EQ(m.NewIndex(), 1);
    }
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(ListModel, RemoveItemKeepsSelCountAndTheOtherItemsParts)
{
    ModelProbe::setMultiSelect(m, 1);
    unsortedFill({u"a", u"b", u"c"});
    m.setItemData(2, 77);
    m.setSelected(0, true);
    m.setSelected(2, true);
    // Removing the selected "a" takes SelCount from 2 to 1, and "c" moves to position 1 with its
    // data and flag. The second removal takes the unselected "b", so the count must stay.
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
    ModelProbe::setMultiSelect(m, 2);
    unsortedFill({u"a", u"b", u"c"});
    m.setSelected(1, true);
    ModelProbe::appendImage(m, QImage(2, 2, QImage::Format_RGB32));
    ModelProbe::setImageCount(m, 1);
    // The state is moved away from its initial values first, so the resets checked below have to
    // come from Clear. The redraw flag is off, yet Clear must still repaint. The image is the
    // exception: it has to survive.
    ModelProbe::setRedrawFlag(m, false);
    ModelProbe::setScrollbarVisible(m, true);
    ModelProbe::setThumbLengthDirty(m, false);
    ModelProbe::setFirstVisible(m, 1);
    ModelProbe::setLastVisible(m, 2);
    view.reset();
    m.Clear();
    EXPECT_EQ(m.ListCount(), 0);
    EXPECT_EQ(m.SelCount(), 0);
    EXPECT_EQ(indices(m), (Indices{0, 0, -1}));
    EXPECT_EQ(m.firstVisible(), -1);
    EXPECT_EQ(m.lastVisible(), -1);
    EXPECT_EQ(m.NewIndex(), -1);
    EXPECT_TRUE(ModelProbe(m).redrawFlag());
    EXPECT_FALSE(m.scrollbarVisible());
    EXPECT_TRUE(ModelProbe(m).thumbLengthDirty());
    EXPECT_EQ(ModelProbe(m).imageCount(), 1);
    EXPECT_EQ(view.calls, QStringList{u"drawCleared"_s});
}

// ListIndex goes to -1 only in plain single selection, where it names the selected item. In the
// other modes it serves as a caret and goes back to 0.
TEST(ListModelClear, ListIndexAfterClearFollowsTheMode)
{
    struct Mode
    {
        qint32 style, multiSelect, listIndex;
    };
    for (const Mode mode : {Mode{0, 0, -1}, Mode{1, 0, 0}, Mode{0, 1, 0}, Mode{0, 2, 0}}) {
        MorphListBoxModel m;
        ModelProbe::setStyle(m, mode.style);
        ModelProbe::setMultiSelect(m, mode.multiSelect);
        m.AddItem(u"a"_s);
        m.Clear();
        EXPECT_EQ(m.ListIndex(), mode.listIndex) << "style " << mode.style << " multi " << mode.multiSelect;
    }
}

// ---- Sort and ReverseStringArray ------------------------------------------------------------------

TEST_F(ListModel, SortUsesBinaryTextOrderOrNumericValues)
{
    // "a10" precedes "a9" because units are compared one by one and "1" is below "9". In the
    // numeric half "x" comes first, so its numeric value is below 9.
    unsortedFill({u"b", u"a10", u"a9"});
    m.Sort(true);
    EXPECT_EQ(texts(m), (QStringList{u"a10"_s, u"a9"_s, u"b"_s}));

    m.Clear();
    unsortedFill({u"10", u"9", u"x"});
    ModelProbe::setSortAsNumeric(m, true);
    m.Sort(true);
    EXPECT_EQ(texts(m), (QStringList{u"x"_s, u"9"_s, u"10"_s}));
}

TEST_F(ListModel, SortMovesDataAndFlagsWithTheirText)
{
    ModelProbe::setMultiSelect(m, 1);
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

// Descending order comes from an ascending sort of whole items followed by a reversal of the texts
// alone. Data 1, 2, 3 is in place after the first step and stays there, so "c" ends up beside the
// 1 that was given to "a".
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
    ModelProbe::setShowItemImages(m, true);
    unsortedFill({u"b", u"a"});
    m.setImageIndex(0, 7);
    m.setImageIndex(1, 8);
    m.Sort(true);
    EXPECT_EQ(m.ImageIndex(0), 8);
    EXPECT_EQ(m.ImageIndex(1), 7);

    // The list now holds "a" with 8 and "b" with 7. Adding "z" on top gives none, 8, 7 by
    // position; with images off the sort rearranges the texts and leaves these three where they
    // are.
    ModelProbe::setShowItemImages(m, false);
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
    // All three indices start at 2. Style 1 differs from plain single selection in ending with an
    // active index of 0, and MultiSelect 2 in ending with ListIndex 0.
    for (const Mode mode : {Mode{0, 0, {-1, 0, -1}}, Mode{1, 0, {-1, 0, 0}}, Mode{0, 2, {0, 0, -1}}}) {
        MorphListBoxModel model;
        RecordingView v;
        model.setView(&v);
        ModelProbe::setSorted(model, false);
        ModelProbe::setStyle(model, mode.style);
        ModelProbe::setMultiSelect(model, mode.multiSelect);
        for (const char16_t *t : {u"c", u"b", u"a", u"d"})
            model.AddItem(QString::fromUtf16(t));
        ModelProbe::setListIndex(model, 2);
        ModelProbe::setFocusIndex(model, 2);
        ModelProbe::setActiveIndex(model, 2);
        // Sort lays the page out again from the top: three rows over four items give 0 to 2.
        ModelProbe::setVisibleRows(model, 3);
        ModelProbe::setRedrawFlag(model, false);
        v.reset();
        model.Sort(true);
        EXPECT_EQ(indices(model), mode.after);
        EXPECT_EQ(model.firstVisible(), 0);
        EXPECT_EQ(model.lastVisible(), 2);
        EXPECT_EQ(v.calls, QStringList{u"drawList:-1"_s});
    }
}

// Sort works on a disabled list, unlike AddItem, RemoveItem and Clear, which do nothing there.
TEST_F(ListModel, SortIgnoresEnabled)
{
    unsortedFill({u"b", u"a"});
    ModelProbe::setEnabled(m, false);
    m.Sort(true);
    EXPECT_EQ(texts(m), (QStringList{u"a"_s, u"b"_s}));
}

TEST_F(ListModel, ReverseStringArraySwapsTextsAroundTheMiddle)
{
    // With five items "3" is the middle and keeps its place. The flag stays at position 0, where
    // the text is now "5", because the swap touches texts only.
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
    ModelProbe::setSorted(m, false);
    for (const QString &t : c.items)
        m.AddItem(t);
    // Turned on only after filling, so that a row can hold a list which is out of order.
    ModelProbe::setSorted(m, c.sorted);
    EXPECT_EQ(m.FindIndex(c.query, c.caseSensitive), c.expected);
}

// With Sorted on the search halves the list. In SortedFlagTrustsTheOrder it starts at the middle
// item "a", goes right because "z" is greater, meets "m", goes right again and runs out, so
// position 0 is not looked at.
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
    ModelProbe::setSorted(m, false);
    ModelProbe::setMultiSelect(m, 1);
    for (qint32 i = 0; i < c.before.size(); ++i)
        m.AddItem(QString::number(i));
    for (qint32 i = 0; i < c.before.size(); ++i) {
        if (c.before[i])
            m.setSelected(i, true);
    }
    // Taken after the flags are set, because setSelected moves the indices and ClearOrSelect must
    // not.
    const Indices was = indices(m);
    v.reset();
    m.ClearOrSelect(c.start, c.end, c.select);
    EXPECT_EQ(flags(m), c.after);
    // SelCount is a running total, countSelected counts the flags afresh. They agree only if items
    // already in the wanted state were not counted again.
    EXPECT_EQ(m.SelCount(), m.countSelected());
    EXPECT_EQ(indices(m), was);
    EXPECT_EQ(v.calls.contains(u"drawList:-1"_s), c.redraw);
}

// -1 at both ends means the whole list; -1 at just one end makes the call do nothing. The ends may
// come in either order, so 2 and 1 cover items 1 and 2, and an end of 5 in a list of four is cut
// back to 3. No redraw is expected in the rows where no flag changes.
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
    // 5 to 1 is read as 1 to 5, and the missing positions 3 to 5 are passed over. Unlike
    // ClearOrSelect this leaves SelCount alone, so it reads 0 with two flags set; a caller that
    // needs the total has to update it.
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
    ModelProbe::setSorted(m, false);
    for (qint32 i = 0; i < c.count; ++i)
        m.AddItem(QString::number(i));
    ModelProbe::setVisibleRows(m, c.rows);
    // Written after the fill, because AddItem sets firstVisible itself. If DisplayFrom does not
    // scroll, the marker is still there.
    ModelProbe::setFirstVisible(m, -9);
    ModelProbe::setLastVisible(m, -9);
    m.DisplayFrom(c.item);
    EXPECT_EQ(m.firstVisible(), c.first);
    EXPECT_EQ(m.lastVisible(), c.last);
}

// With 20 items and 5 rows, item 7 gives the page 7 to 11. Item 18 would give 18 to 22, past the
// last item 19, so the first row stops at 20 - 5 = 15. Five items in five rows need no scrolling,
// and an item outside the list is ignored.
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
        ModelProbe::setSorted(m, false);
        // Thirteen items end at index 12, so a page that starts at 10 fills three of the four rows
        // and leaves row 3 without an item.
        for (qint32 i = 0; i < 13; ++i)
            m.AddItem(QString::number(i));
        ModelProbe::setScaleSize(m, 100, 80);
        ModelProbe::setVisibleRows(m, 4);
        ModelProbe::setRowTop(m, 0, 6);
        ModelProbe::setRowTop(m, 1, 21);
        ModelProbe::setRowTop(m, 2, 36);
        ModelProbe::setRowTop(m, 3, 51);
        ModelProbe::setFirstVisible(m, 10);
        ModelProbe::setLastVisible(m, 12);
        ModelProbe::setMouseX(m, 50);
    }
    // The horizontal position is not a parameter of MouseOverIndex: the model uses the mouse x
    // stored through the probe. Here y is stored as well, so the stored point and the argument
    // agree.
    qint32 at(float y)
    {
        ModelProbe::setMouseY(m, y);
        return m.MouseOverIndex(y);
    }
};

TEST_F(MouseOver, FindsTheRowUnderThePointer)
{
    // The result is firstVisible plus the row. y 20.5 is still above the top of row 1 at 21, so it
    // gives 10 + 0; y 50 lies in row 2, which starts at 36, and gives 12.
    EXPECT_EQ(at(6), 10);
    EXPECT_EQ(at(20.5f), 10);
    EXPECT_EQ(at(21), 11);
    EXPECT_EQ(at(50), 12);
    EXPECT_EQ(at(2), 10); // the padding above row 0 belongs to it
}

TEST_F(MouseOver, BelowTheLastItemOrOutsideTheItemAreaIsNone)
{
    EXPECT_EQ(at(55), -1);           // row 3 would be item 13
    ModelProbe::setMouseX(m, 99.5f); // on the border
    EXPECT_EQ(at(25), -1);
    ModelProbe::setMouseX(m, 90);
    // Fifteen pixels at the right edge of a control 100 wide cover x 90, so no item is hit. With
    // the strip on the left, the same point is over row 1 and gives item 11.
    ModelProbe::setScrollbarWidth(m, 15); // over the scrollbar strip
    EXPECT_EQ(at(25), -1);
    ModelProbe::setRightToLeft(m, true); // the strip is on the left then
    EXPECT_EQ(at(25), 11);
}

TEST_F(MouseOver, AutoScrollingReturnsTheComputedIndexAnywhere)
{
    // While auto-scrolling, neither the item area nor the end of the list limits the result. y 200
    // counts as the last row and gives 10 + 3 = 13, one past the last item, so a caller has to
    // check the range before using it.
    ModelProbe::setAutoScrolling(m, true);
    ModelProbe::setMouseX(m, -20);
    EXPECT_EQ(at(25), 11);
    EXPECT_EQ(at(200), 13);
}

TEST_F(MouseOver, DisabledOrNothingLaidOutIsNone)
{
    ModelProbe::setVisibleRows(m, 0);
    EXPECT_EQ(at(25), -1);
    // Restored before disabling, so that the second -1 is due to Enabled alone.
    ModelProbe::setVisibleRows(m, 4);
    ModelProbe::setEnabled(m, false);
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
    // -1 is the accepted way to deselect. Focus falls back to 0 and not to -1, which is also how a
    // new control starts.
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
    // -1 is left out because it is valid and means no selection; 2 is the first position past the
    // end. The index is checked before anything changes, so indices, flags and view stay as they
    // were.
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
    ModelProbe::setMultiSelect(m, 2);
    unsortedFill({u"a", u"b", u"c"});
    m.setSelected(0, true);
    // In this mode only ListIndex and focus move. The flag and the active index both stay on item
    // 0, where setSelected put them.
    m.setListIndex(2);
    EXPECT_EQ(flags(m), (QList<qint32>{1, 0, 0}));
    EXPECT_EQ(indices(m), (Indices{2, 2, 0}));
    m.setListIndex(7); // not checked outside single selection
    EXPECT_EQ(m.ListIndex(), 7);
    EXPECT_EQ(m.Text(), QString());

    // With style 1 the active index moves along as well, but nothing becomes selected and SelCount
    // stays 0.
    MorphListBoxModel box;
    ModelProbe::setStyle(box, 1);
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

    // Selected again first, because clearing resets the indices only for an item that was selected
    // at the time.
    m.setSelected(1, true);
    m.setSelected(1, false);
    EXPECT_EQ(indices(m), (Indices{-1, 0, -1}));
    EXPECT_EQ(m.SelCount(), 0);
}

TEST_F(ListModel, SelectedInMultipleModesCountsChanges)
{
    ModelProbe::setMultiSelect(m, 1);
    unsortedFill({u"a", u"b", u"c"});
    m.setSelected(0, true);
    m.setSelected(2, true);
    m.setSelected(2, true);
    EXPECT_EQ(m.SelCount(), 2);
    EXPECT_EQ(indices(m), (Indices{2, 2, 2}));
    m.setSelected(0, false);
    // Item 1 was not selected, so SelCount does not change, yet all three indices still move to
    // it.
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
    ModelProbe::setRedrawFlag(m, false);
    view.reset();
    m.setSelected(0, false);
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(ListModel, ActivateItemPerMode)
{
    struct Mode
    {
        qint32 multiSelect;
        // False sets the flag without touching SelCount, as in the last row: two flags, count 1.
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
        ModelProbe::setSorted(model, false);
        ModelProbe::setMultiSelect(model, mode.multiSelect);
        for (const char16_t *t : {u"a", u"b", u"c"})
            model.AddItem(QString::fromUtf16(t));
        model.setSelected(0, true);
        // ActivateItem takes its target from the active index. It is forced here because
        // setSelected has just moved it to 0.
        ModelProbe::setActiveIndex(model, 2);
        v.reset();
        model.ActivateItem(mode.countIt);
        EXPECT_EQ(flags(model), mode.flags) << "multi " << mode.multiSelect;
        EXPECT_EQ(model.SelCount(), mode.selCount) << "multi " << mode.multiSelect;
        EXPECT_EQ(indices(model), (Indices{2, 2, 2}));
        // Only the activated item is painted and then presented, not the whole list.
        EXPECT_EQ(v.calls, (QStringList{u"drawItem:2,1,1"_s, u"present"_s}));
    }
}

TEST_F(ListModel, ActivateItemOnAnItemAlreadySelectedDoesNotCountItTwice)
{
    ModelProbe::setMultiSelect(m, 1);
    unsortedFill({u"a", u"b"});
    m.setSelected(1, true);
    ModelProbe::setActiveIndex(m, 1);
    m.ActivateItem();
    EXPECT_EQ(m.SelCount(), 1);
}

TEST_F(ListModel, ActivateItemWithoutAnItemDoesNothing)
{
    unsortedFill({u"a"});
    view.reset();
    // -1 is the state without an active item, and 1 is the first position past the end of a list
    // of one.
    for (qint32 a : {-1, 1}) {
        ModelProbe::setActiveIndex(m, a);
        m.ActivateItem();
    }
    EXPECT_EQ(m.SelCount(), 0);
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(ListModel, RawItemAccessOutsideTheListReadsAsAnEmptyItem)
{
    // A multiple-selection caret is not checked against the list; drawing reads it all the same.
    ModelProbe::setMultiSelect(m, 1);
    unsortedFill({u"a"});
    m.setListIndex(5);
    EXPECT_EQ(m.itemText(m.focusIndex()), QString());
    EXPECT_FALSE(m.itemSelected(m.focusIndex()));
    EXPECT_EQ(m.itemImage(-1), -1);
    // The write to position 5 is dropped, so the count of 1 comes from item 0 alone. The raw
    // accessors raise no error here, whereas Selected and setSelected fail with 9 outside the
    // list.
    m.setItemSelected(5, true);
    m.setItemSelected(0, true);
    EXPECT_EQ(m.countSelected(), 1);
}

// ---- Enabled ------------------------------------------------------------------------------------------

TEST_F(ListModel, DisabledListIgnoresItsOperations)
{
    unsortedFill({u"a", u"b", u"c"});
    // One row over three items makes scrolling possible, so firstVisible staying 0 shows that
    // DisplayFrom(2) was ignored.
    ModelProbe::setVisibleRows(m, 1);
    ModelProbe::setFirstVisible(m, 0);
    ModelProbe::setEnabled(m, false);
    view.reset();
    m.AddItem(u"x"_s);
    m.RemoveItem(0);
    m.Clear();
    m.DisplayFrom(2);
    m.Refresh();
    EXPECT_EQ(texts(m), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(m.FindIndex(u"a"_s), -1);
    EXPECT_EQ(m.firstVisible(), 0);
    EXPECT_TRUE(view.calls.isEmpty());

    // Refresh reaches the view again once the list is enabled, so the empty log above was due to
    // Enabled.
    ModelProbe::setEnabled(m, true);
    m.Refresh();
    EXPECT_EQ(view.calls, QStringList{u"present"_s});
}

// ---- errors -------------------------------------------------------------------------------------------

TEST_F(ListModel, IndexedPropertiesFailWithNineOutsideTheList)
{
    // Images are on before the fill, so item 0 has an image index and the errors from ImageIndex
    // are due to the position alone.
    ModelProbe::setShowItemImages(m, true);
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
    ModelProbe::setShowItemImages(m, true);
    unsortedFill({u"a", u"b"});
    // Only item 0 is on the page, so a new image index for item 1 draws nothing and one for item 0
    // draws the list. Setting item data draws nothing even for a visible item.
    ModelProbe::setFirstVisible(m, 0);
    ModelProbe::setLastVisible(m, 0);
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
    // AddItem still works at design time and leaves NewIndex at 0; it is assigning the two
    // properties that fails with 387.
    m.setUserMode(false);
    unsortedFill({u"a"});
    EXPECT_EQ(errorOf([&] { m.setListIndex(0); }), 387);
    EXPECT_EQ(errorOf([&] { m.setNewIndex(4); }), 387);
    EXPECT_EQ(m.ListIndex(), -1);
    EXPECT_EQ(m.NewIndex(), 0);
    m.setUserMode(true);
    // With user mode on the value is stored as given, without a check against the list of one
    // item.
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
    // This file exists but cannot be decoded, which gives 481. A missing path and a directory both
    // give 53.
    const QString junk = dir.filePath(u"junk.bmp"_s);
    testsupport::writeFile(junk, "not a picture");

    ModelProbe::setEnabled(m, false); // AddImage does not look at Enabled
    m.AddImage(good);
    EXPECT_EQ(ModelProbe(m).imageCount(), 1);
    ASSERT_EQ(ModelProbe(m).images().size(), 1);
    EXPECT_EQ(ModelProbe(m).images()[0].size(), QSize(3, 2));

    EXPECT_EQ(errorOf([&] { m.AddImage(dir.filePath(u"missing.png"_s)); }), 53);
    EXPECT_EQ(errorOf([&] { m.AddImage(junk); }), 481);
    EXPECT_EQ(errorOf([&] { m.AddImage(dir.path()); }), 53);
    // The failed calls must leave both the count and the stored pictures as they were.
    EXPECT_EQ(ModelProbe(m).imageCount(), 1);
    EXPECT_EQ(ModelProbe(m).images().size(), 1);
}

} // namespace
