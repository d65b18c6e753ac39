/*
 * Keeps the list's items together with the selection count, the list, focus and active indices and
 * the visible range, which must all stay in step when items are added, removed, sorted or
 * selected. An operation typically checks its arguments, changes this state and then asks the
 * view, if there is one, to redraw. Insertion with m_Sorted on and FindIndex use binary search, so
 * they rely on the items already being in ascending order. Hit-testing reads the row table, sizes
 * and pointer position, which the control must have set beforehand.
 */
#include "morphlistbox/MorphListBoxModel.h"

#include "morphlistbox/NumericValue.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace morphlistbox {

namespace {

// (a + b) / 2 rounded to the nearest integer, ties to the even one: the midpoint the list's searches
// and the sort use, so that equal keys are met in the same order everywhere.
qint64 midpoint(qint64 a, qint64 b)
{
    const qint64 s = a + b;
    // Integer division truncates toward zero, so negative sums need their own branch: -3 gives -2,
    // not -1. A sum of -1 does occur, when a search starts with lo 0 and hi -1.
    qint64 q = s >= 0 ? s / 2 : -((-s + 1) / 2); // floor(s / 2)
    // An odd sum is an exact half, and an odd floor is then raised to the even neighbour. Bounds 0
    // and 3 give 2, while 0 and 5 also give 2.
    if ((s & 1) != 0 && (q & 1) != 0)
        ++q;
    return q;
}

// Binary order of UTF-16 code units, case-sensitive, a prefix first.
int compareText(const QString &a, const QString &b)
{
    // Only the sign of the result counts. Code unit order puts "Z" before "a", and "ab" before
    // "abc".
    const std::u16string_view x(QStringView(a).utf16(), size_t(a.size()));
    const std::u16string_view y(QStringView(b).utf16(), size_t(b.size()));
    return x.compare(y);
}

int compareNumbers(double a, double b)
{
    // If either key is not a number, both comparisons fail and the keys count as equal.
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The list's two-phase sort on a permutation: a median-of-three quick-sort that leaves ranges of at
// most five to a final insertion pass. cmp(x, y) compares the keys of items x and y. Pending ranges
// are kept on a stack, smaller one on top, so deep recursion cannot overflow on hostile input; the
// ranges are disjoint, so the order in which they are processed does not change the result.
template <class Cmp> void twoPhaseSort(std::vector<qint32> &p, Cmp cmp)
{
    const qint64 n = qint64(p.size());
    if (n < 2)
        return;
    auto gt = [&](qint64 x, qint64 y) { return cmp(p[size_t(x)], p[size_t(y)]) > 0; };
    auto swapAt = [&](qint64 x, qint64 y) { std::swap(p[size_t(x)], p[size_t(y)]); };

    std::vector<std::pair<qint64, qint64>> pending{{0, n - 1}};
    while (!pending.empty()) {
        const auto [lo, hi] = pending.back();
        pending.pop_back();
        // Ranges of up to five entries wait for the insertion pass. The ones that go on have six
        // or more, so lo, mid and hi - 1 are distinct positions.
        if (hi - lo <= 4)
            continue;
        const qint64 mid = midpoint(lo, hi);
        if (gt(lo, mid))
            swapAt(lo, mid);
        if (gt(lo, hi))
            swapAt(lo, hi);
        if (gt(mid, hi))
            swapAt(mid, hi);
        // The three swaps above left p[lo] no greater and p[hi] no smaller than the median.
        // Parking the median at hi - 1 gives both scans a stop: i halts there at the latest and j
        // at lo, which is why neither loop tests its bounds.
        swapAt(mid, hi - 1);
        const qint32 pivot = p[size_t(hi - 1)]; // stays at hi - 1 until the final swap
        qint64 i = lo;
        qint64 j = hi - 1;
        for (;;) {
            // Both scans also stop on keys equal to the pivot. Runs of duplicates are therefore
            // split evenly instead of falling to one side, but equal items can change their
            // relative order.
            do
                ++i;
            while (cmp(p[size_t(i)], pivot) < 0);
            do
                --j;
            while (cmp(p[size_t(j)], pivot) > 0);
            if (j < i)
                break;
            swapAt(i, j);
        }
        // Puts the pivot into its final place, so position i belongs to neither remaining range.
        swapAt(i, hi - 1);
        std::pair<qint64, qint64> left{lo, j}, right{i + 1, hi};
        if (left.second - left.first > right.second - right.first)
            std::swap(left, right);
        // The smaller range is pushed last and so handled first. It holds at most half of the
        // entries, which bounds the pending ranges to about log2(n), some 20 for a million items.
        pending.push_back(right);
        pending.push_back(left);
    }

    // The ranges are already in order relative to each other, so an entry moves at most four
    // places here. The strict comparison leaves equal neighbours as they are.
    for (qint64 i = 1; i < n; ++i) {
        const qint32 taken = p[size_t(i)];
        qint64 k = i - 1;
        while (k >= 0 && cmp(p[size_t(k)], taken) > 0) {
            p[size_t(k + 1)] = p[size_t(k)];
            --k;
        }
        p[size_t(k + 1)] = taken;
    }
}

} // namespace

MorphListBoxModel::MorphListBoxModel()
{
    // The current colour set starts as zeros; this fills it from the property defaults so that a
    // new model can be drawn at once.
    ApplyNormalColours();
}

void MorphListBoxModel::effects(MorphListBoxView::Effects e)
{
    if (m_view && e)
        m_view->propertyEffects(e);
}

void MorphListBoxModel::changed(QStringView name)
{
    if (m_view)
        m_view->propertyChanged(name);
}

void MorphListBoxModel::requireRunTime() const
{
    if (!m_UserMode)
        throw ListBoxError(ListBoxError::SetNotPermitted);
}

void MorphListBoxModel::requireDesignTime() const
{
    if (m_UserMode)
        throw ListBoxError(ListBoxError::SetNotSupportedAtRuntime);
}

// Hands the index back so that a lookup can wrap it, and the error is thrown before the item is
// touched.
qint32 MorphListBoxModel::requireItem(qint32 Index) const
{
    if (Index < 0 || Index >= ListCount())
        throw ListBoxError(ListBoxError::SubscriptOutOfRange);
    return Index;
}

// ---- list operations ------------------------------------------------------------------------------

qint32 MorphListBoxModel::sortedPosition(const QString &text) const
{
    // Binary search for the place where text keeps the list ascending. With a, c, e and the new
    // text d, the search passes c, then e, and ends with lo at 2, between them. An equal item ends
    // the search at once, and the new one goes in front of it.
    const qint64 n = ListCount();
    if (n == 0)
        return 0;
    const double number = m_SortAsNumeric ? numericValue(text) : 0.0;
    auto cmpItem = [&](qint64 i) {
        const QString &t = m_Items.at(i).text;
        return m_SortAsNumeric ? compareNumbers(numericValue(t), number) : compareText(t, text);
    };
    qint64 lo = 0;
    qint64 hi = n - 1;
    for (;;) {
        const qint64 mid = midpoint(lo, hi);
        // Once the bounds have crossed, mid can lie past the end: with two items and a text after
        // both, lo is 2, hi is 1 and midpoint gives 2. The item may not be read then.
        const bool exists = mid >= 0 && mid < n;
        const int c = exists ? cmpItem(mid) : 0;
        if (exists && c == 0)
            return qint32(mid);
        if (lo > hi)
            return qint32(lo);
        if (c >= 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
}

void MorphListBoxModel::AddItem(const QString &ItemToAdd, qint32 Index)
{
    if (!m_Enabled)
        return;
    m_ThumbLengthDirty = true;
    const qint32 count = ListCount();
    qint32 p;
    qint32 shiftFrom;
    // An explicit index is used even when m_Sorted is on. The caller must then keep the ascending
    // order that later searches depend on.
    if (Index != -1) {
        p = std::max(Index, 0);
        m_NewIndex = Index;
        shiftFrom = Index;
        if (p > count) {
            // Past the end is outside the host's contract; appending loses nothing.
            p = count;
            m_NewIndex = p;
            shiftFrom = p;
        }
    } else {
        p = m_Sorted ? sortedPosition(ItemToAdd) : count;
        m_NewIndex = p;
        shiftFrom = p;
    }
    ListItem item;
    item.text = ItemToAdd;
    // Whether an item has an image slot is fixed when it is added; ImageIndex throws for an item
    // without one.
    item.hasImage = m_ShowItemImages;
    m_Items.insert(p, std::move(item));

    if (m_ListIndex > 0 || m_SelCount != 0) {
        for (qint32 *index : {&m_ListIndex, &m_FocusIndex, &m_ActiveIndex}) {
            // Indices at or behind the insertion point move along with their items: a list index
            // of 2 becomes 3 after an insertion at 1.
            if (*index >= shiftFrom)
                ++*index;
        }
    }
    if (m_FirstVisible == -1)
        m_FirstVisible = 0;
    // A host that switches m_RedrawFlag off can add many items without a redraw for each one.
    if (m_RedrawFlag && m_view)
        m_view->drawList(-1);
}

void MorphListBoxModel::RemoveItem(qint32 Index)
{
    if (!m_Enabled || Index < 0 || Index >= ListCount())
        return;
    m_ThumbLengthDirty = true;
    // The flag has to be read before the item is erased, or the selection count would keep a
    // removed item.
    if (m_Items.at(Index).selected)
        --m_SelCount;
    m_Items.erase(Index);

    // Indices behind the removed item move down by one, so 5 becomes 4 when item 2 goes. If the
    // item itself was the current one, single selection falls back to -1, meaning none, and the
    // other modes to 0.
    if (m_ListIndex == Index)
        m_ListIndex = isSingleSelection() ? -1 : 0;
    else if (m_ListIndex > Index)
        --m_ListIndex;
    if (m_ActiveIndex == Index)
        m_ActiveIndex = -1;
    else if (m_ActiveIndex > Index)
        --m_ActiveIndex;
    if (m_FocusIndex == Index)
        m_FocusIndex = 0;
    else if (m_FocusIndex > Index)
        --m_FocusIndex;
    m_NewIndex = -1;
    if (m_RedrawFlag && m_view)
        m_view->drawList(-1);
}

void MorphListBoxModel::Clear()
{
    if (!m_Enabled)
        return;
    m_Items.clear();
    m_SelCount = 0;
    m_ActiveIndex = -1;
    m_FocusIndex = 0;
    m_FirstVisible = -1;
    m_LastVisible = -1;
    // Clearing turns drawing back on, so a host that wants to refill the list without redraws must
    // switch the flag off after this call.
    m_RedrawFlag = true;
    m_ScrollbarVisible = false;
    m_ThumbLengthDirty = true;
    m_NewIndex = -1;
    m_ListIndex = (m_Style == 1 || m_MultiSelect != 0) ? 0 : -1;
    if (m_view)
        m_view->drawCleared();
}

void MorphListBoxModel::ClearOrSelect(qint32 StartIdx, qint32 EndIdx, bool SelectFlag)
{
    // Rejects a pair with one negative and one positive index. The product is formed in 64 bits
    // because two large 32-bit indices would overflow.
    if (qint64(StartIdx) * qint64(EndIdx) < 0)
        return;
    if (StartIdx >= 0 && EndIdx >= 0 && StartIdx > EndIdx)
        std::swap(StartIdx, EndIdx);
    // The end is cut to the last item: with ten items, 7 to 20 becomes 7 to 9.
    const qint32 count = ListCount();
    if (EndIdx > count - 1)
        EndIdx = count - 1;
    // The default arguments mean the whole list. For an empty list this gives 0 to -1, which the
    // next test turns away.
    if (StartIdx == -1 && EndIdx == -1) {
        StartIdx = 0;
        EndIdx = count - 1;
    }
    if (count == 0 || EndIdx < StartIdx || (!SelectFlag && m_SelCount < 1))
        return;
    if (qint64(EndIdx) - StartIdx + 1 >= count) {
        SetSelectedRange(StartIdx, EndIdx, SelectFlag);
        m_SelCount = SelectFlag ? count : 0;
    } else {
        // The flags that will really flip must be counted before they are overwritten. Selecting
        // items 2 to 5 when 3 and 4 are already selected raises the count by 2, not 4.
        qint32 changing = 0;
        m_Items.forRange(StartIdx, EndIdx, [&](qsizetype, const ListItem &it) {
            if (it.selected != SelectFlag)
                ++changing;
        });
        SetSelectedRange(StartIdx, EndIdx, SelectFlag);
        m_SelCount += SelectFlag ? changing : -changing;
    }
    if (m_view)
        m_view->drawList(-1);
}

void MorphListBoxModel::Sort(bool SortAscending)
{
    const qint32 n = ListCount();
    if (n > 1) {
        std::vector<ListItem> items = m_Items.takeAll();
        // Only these index numbers are moved during the sort; each item is then moved once,
        // straight to its final place.
        std::vector<qint32> order(static_cast<size_t>(n));
        for (qint32 i = 0; i < n; ++i)
            order[size_t(i)] = i;
        if (m_SortAsNumeric) {
            // The numeric keys are computed once per item, since a sort compares each item many
            // times.
            std::vector<double> keys(static_cast<size_t>(n));
            for (qint32 i = 0; i < n; ++i)
                keys[size_t(i)] = numericValue(items[size_t(i)].text);
            twoPhaseSort(
                order, [&](qint32 a, qint32 b) { return compareNumbers(keys[size_t(a)], keys[size_t(b)]); });
        } else {
            twoPhaseSort(order, [&](qint32 a, qint32 b) {
                return compareText(items[size_t(a)].text, items[size_t(b)].text);
            });
        }
        std::vector<ListItem> sorted(static_cast<size_t>(n));
        for (qint32 k = 0; k < n; ++k) {
            ListItem &dst = sorted[size_t(k)];
            ListItem &src = items[size_t(order[size_t(k)])];
            dst.text = std::move(src.text);
            dst.data = src.data;
            dst.selected = src.selected;
            if (m_ShowItemImages) {
                dst.image = src.image;
                dst.hasImage = src.hasImage;
            }
        }
        if (!m_ShowItemImages) {
            // The image indices are not kept in step while images are off: they stay where they are.
            for (qint32 k = 0; k < n; ++k) {
                sorted[size_t(k)].image = items[size_t(k)].image;
                sorted[size_t(k)].hasImage = items[size_t(k)].hasImage;
            }
        }
        m_Items.assign(std::move(sorted));
    }
    if (!SortAscending)
        ReverseStringArray();
    // The old indices would now name different items, so the page returns to the top and the
    // indices to their start values. With three items and eight rows the last visible index is 2.
    m_FirstVisible = 0;
    m_LastVisible = std::min(n, m_VisibleRows) - 1;
    m_ActiveIndex = m_Style == 1 ? 0 : -1;
    m_ListIndex = m_MultiSelect == 0 ? -1 : 0;
    m_FocusIndex = 0;
    if (m_view)
        m_view->drawList(-1);
}

void MorphListBoxModel::ReverseStringArray()
{
    const qint32 n = ListCount();
    // Stops before the middle, so no pair is swapped back: of five items, 0 and 4 and then 1 and 3
    // change places, and 2 stays.
    for (qint32 k = 0; k < n - 1 - k; ++k)
        std::swap(m_Items.at(k).text, m_Items.at(n - 1 - k).text);
}

qint32 MorphListBoxModel::FindIndex(const QString &sStringToMatch, bool CaseSensitive) const
{
    if (!m_Enabled)
        return -1;
    const QString wanted = CaseSensitive ? sStringToMatch : sStringToMatch.toLower();
    auto textAt = [&](qint32 i) {
        const QString &t = m_Items.at(i).text;
        return CaseSensitive ? t : t.toLower();
    };
    const qint32 n = ListCount();
    if (m_Sorted) {
        qint32 lo = 0;
        qint32 hi = n - 1;
        while (lo <= hi) {
            // Written this way the sum of two large indices cannot overflow. Among duplicates the
            // search returns the one it meets first, not the lowest: three equal texts give 1.
            const qint32 mid = lo + (hi - lo) / 2;
            const int c = compareText(textAt(mid), wanted);
            if (c == 0)
                return mid;
            if (c < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return -1;
    }
    qint32 found = -1;
    m_Items.forEach([&](qsizetype i, const ListItem &it) {
        // The walk cannot be stopped early, so the test on found keeps the first match and skips
        // the text comparison for the remaining items.
        if (found == -1 && (CaseSensitive ? it.text == wanted : it.text.toLower() == wanted))
            found = qint32(i);
    });
    return found;
}

void MorphListBoxModel::DisplayFrom(qint32 ItemIndex)
{
    const qint32 n = ListCount();
    // When all items fit on the page there is nothing to scroll.
    if (!m_Enabled || n <= m_VisibleRows || ItemIndex < 0 || ItemIndex > n - 1)
        return;
    m_LastVisible = ItemIndex + m_VisibleRows - 1;
    // The page stays full at the end of the list. With 20 items and 8 rows, a start at 5 shows 5
    // to 12, but a start at 15 shows 12 to 19.
    if (m_LastVisible > n - 1) {
        m_LastVisible = n - 1;
        m_FirstVisible = n - m_VisibleRows;
    } else {
        m_FirstVisible = ItemIndex;
    }
    if (m_view)
        m_view->drawList(-1);
}

qint32 MorphListBoxModel::RowFromY(float Y) const
{
    // The table has kRowTableSize entries; a page is never laid out with more rows.
    auto entry = [&](qint64 r) {
        // The search looks at the entry after mid as well, so the clamp keeps reads at either end
        // inside the table.
        return double(m_RowTop[size_t(std::clamp<qint64>(r, 0, kRowTableSize - 1))]);
    };
    qint64 lo = 0;
    // A row is recognised by its own top and the next one's, so the search covers all rows but the
    // last. The last row comes out as lo when the bounds cross: with tops 1, 17 and 33, Y = 20
    // gives row 1 and Y = 40 gives row 2. A Y above the first row gives 0.
    qint64 hi = std::min<qint64>(m_VisibleRows, kRowTableSize) - 2;
    for (;;) {
        const qint64 mid = midpoint(lo, hi);
        if (entry(mid) <= Y && Y < entry(mid + 1))
            return qint32(mid);
        if (lo > hi)
            return qint32(lo);
        if (Y <= entry(mid))
            hi = mid - 1;
        else
            lo = mid + 1;
    }
}

bool MorphListBoxModel::IsInListArea(float X, float Y) const
{
    const double bw = m_BorderWidth;
    if (Y < bw || Y > double(m_ScaleHeight) - bw - 1)
        return false;
    // Both ends are inclusive. With width 200, border 1 and a 15 pixel scrollbar, X runs from 16
    // to 198 here and from 1 to 183 in left-to-right mode.
    if (m_RightToLeft)
        return X >= bw + m_ScrollbarWidth && X <= double(m_ScaleWidth) - bw - 1;
    return X >= bw && X <= double(m_ScaleWidth) - bw - m_ScrollbarWidth - 1;
}

qint32 MorphListBoxModel::MouseOverIndex(float YPos) const
{
    if (!m_Enabled || m_VisibleRows < 1)
        return -1;
    const qint32 index = m_FirstVisible + RowFromY(YPos);
    // While auto-scrolling, the pointer may be outside the list, so the area test is skipped. The
    // result can then lie past the last item, and the caller has to check it.
    if (m_AutoScrolling)
        return index;
    if (!IsInListArea(m_MouseX, m_MouseY) || index > ListCount() - 1)
        return -1;
    return index;
}

void MorphListBoxModel::Refresh()
{
    if (m_Enabled && m_view)
        m_view->present();
}

void MorphListBoxModel::AddImage(const QString &ImagePath)
{
    // A path that names a directory also counts as a missing file.
    if (!QFileInfo(ImagePath).isFile())
        throw ListBoxError(ListBoxError::FileNotFound);
    QImageReader reader(ImagePath);
    QImage image = reader.read();
    if (image.isNull())
        throw ListBoxError(ListBoxError::InvalidPicture);
    m_Images.append(std::move(image));
    m_ImageCount += 1;
}

// ---- index-based properties -----------------------------------------------------------------------

QString MorphListBoxModel::List(qint32 Index) const
{
    // Unlike ItemData and Selected, a bad index is no error here. Text() depends on this, since
    // the list index is -1 when nothing is chosen.
    if (Index < 0 || Index >= ListCount())
        return QString();
    return m_Items.at(Index).text;
}

const QString &MorphListBoxModel::itemText(qint32 i) const
{
    // The function returns a reference, so the empty text needs storage that outlives the call.
    static const QString none;
    return hasItem(i) ? m_Items.at(i).text : none;
}

QString MorphListBoxModel::Text() const
{
    return List(m_ListIndex);
}

qint32 MorphListBoxModel::ItemData(qint32 Index) const
{
    return m_Items.at(requireItem(Index)).data;
}

void MorphListBoxModel::setItemData(qint32 Index, qint32 value)
{
    m_Items.at(requireItem(Index)).data = value;
}

qint32 MorphListBoxModel::ImageIndex(qint32 Index) const
{
    const ListItem &it = m_Items.at(requireItem(Index));
    // An item without an image slot throws here, whereas itemImage() answers -1 for the drawing
    // code.
    if (!it.hasImage)
        throw ListBoxError(ListBoxError::SubscriptOutOfRange);
    return it.image;
}

void MorphListBoxModel::setImageIndex(qint32 Index, qint32 value)
{
    ListItem &it = m_Items.at(requireItem(Index));
    if (!it.hasImage)
        throw ListBoxError(ListBoxError::SubscriptOutOfRange);
    it.image = value;
    // A change to an item off the page needs no redraw.
    if (IsItemVisible(Index) && m_RedrawFlag && m_view)
        m_view->drawList(-1);
}

bool MorphListBoxModel::Selected(qint32 Index) const
{
    return m_Items.at(requireItem(Index)).selected;
}

void MorphListBoxModel::setSelected(qint32 Index, bool value)
{
    ListItem &it = m_Items.at(requireItem(Index));
    // Read before the single-selection branch clears all flags, or the old state would be lost.
    const bool was = it.selected;
    if (isSingleSelection()) {
        SetSelectedRange(0, ListCount() - 1, false);
        m_Items.at(Index).selected = value;
        if (value) {
            m_ListIndex = m_ActiveIndex = m_FocusIndex = Index;
            m_SelCount = 1;
        } else if (was) {
            m_SelCount = 0;
            m_ListIndex = -1;
            m_ActiveIndex = -1;
            m_FocusIndex = 0;
        }
    } else {
        it.selected = value;
        // In the multiple modes the indices move to the item even when it is being deselected. The
        // count changes only if the flag really flips, so selecting an item twice counts it once.
        m_ListIndex = m_FocusIndex = m_ActiveIndex = Index;
        if (was && !value)
            --m_SelCount;
        else if (!was && value)
            ++m_SelCount;
    }
    if (m_RedrawFlag && m_view)
        m_view->drawList(-1);
}

void MorphListBoxModel::setListIndex(qint32 value)
{
    requireRunTime();
    const bool single = isSingleSelection();
    // In single selection -1 means no item and is allowed; other values must name an item, and
    // this is checked before any state changes. The multiple modes store the value unchecked, so
    // readers must cope with an index that names nothing.
    if (single && value != -1)
        requireItem(value);
    m_ListIndex = value;
    if (single) {
        SetSelectedRange(0, ListCount() - 1, false);
        m_ActiveIndex = value;
        if (value == -1) {
            m_SelCount = 0;
            m_FocusIndex = 0;
        } else {
            m_SelCount = 1;
            m_Items.at(value).selected = true;
            m_FocusIndex = value;
        }
    } else {
        // In the multiple modes setting the list index only moves the focus, and in the check-box
        // style the active item; the selection flags and the count stay as they are.
        m_FocusIndex = value;
        if (m_Style == 1)
            m_ActiveIndex = value;
    }
    if (m_view)
        m_view->drawList(-1);
    changed(u"ListIndex");
}

void MorphListBoxModel::setNewIndex(qint32 value)
{
    requireRunTime();
    m_NewIndex = value;
    changed(u"NewIndex");
}

// ---- selection primitives -------------------------------------------------------------------------

void MorphListBoxModel::SetSelectedRange(qint32 From, qint32 To, bool Flag)
{
    if (From > To)
        std::swap(From, To);
    m_Items.forRange(From, To, [Flag](qsizetype, ListItem &it) { it.selected = Flag; });
}

qint32 MorphListBoxModel::countSelected() const
{
    // Counts from the flags themselves, independent of m_SelCount, which other methods maintain
    // step by step.
    qint32 n = 0;
    m_Items.forEach([&](qsizetype, const ListItem &it) { n += it.selected ? 1 : 0; });
    return n;
}

void MorphListBoxModel::ActivateItem(bool CountIt)
{
    const qint32 a = m_ActiveIndex;
    // The active index can be -1, as after Clear or when its item was removed.
    if (a < 0 || a >= ListCount())
        return;
    ListItem &it = m_Items.at(a);
    // SelCount counts set flags, so activating an item that is already selected adds nothing.
    const bool was = it.selected;
    if (m_MultiSelect == 0) {
        SetSelectedRange(0, ListCount() - 1, false);
        m_ListIndex = a;
        m_Items.at(a).selected = true;
        m_FocusIndex = a;
        m_SelCount = 1;
    } else if (m_MultiSelect == 1) {
        it.selected = true;
        m_FocusIndex = a;
        m_ListIndex = a;
        if (!was)
            m_SelCount += 1;
    } else {
        m_FocusIndex = a;
        m_ListIndex = a;
        it.selected = true;
        // With CountIt false the flag is set but not counted, so the caller must bring m_SelCount
        // into line afterwards.
        if (CountIt && !was)
            m_SelCount += 1;
    }
    if (m_view) {
        // Only the activated row is drawn here, and present() follows so that it gets shown; other
        // rows whose flags were cleared above are not redrawn by this call.
        m_view->drawItem(a, true, true);
        m_view->present();
    }
}

} // namespace morphlistbox
