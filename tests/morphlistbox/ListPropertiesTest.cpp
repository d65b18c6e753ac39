/*
 * Checks the property side of a list box model: what an assignment stores, which drawing work it
 * asks of the view, and what survives a save and a load. A RecordingView attached to the model
 * logs its calls and the last effect flags, while ModelProbe reads and writes stored state without
 * the logic of the public setters. The model keeps a normal and a disabled colour set plus a
 * current set, and many tests hinge on when the current set is refilled. A new model starts in run
 * mode, so tests that assign design-time properties call setUserMode(false) first. Properties
 * travel through a PropertyBag, and through FormData when the text form matters too.
 */
#include "morphlistbox/ModelProbe.h"
#include "morphlistbox/MorphListBoxModel.h"
#include "morphlistbox/PropertyBag.h"

#include "RecordingView.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;
using morphlistbox::Ambient;
using morphlistbox::FontDesc;
using morphlistbox::FormData;
using morphlistbox::ListBoxError;
using morphlistbox::ModelProbe;
using morphlistbox::MorphListBoxModel;
using morphlistbox::MorphListBoxView;
using morphlistbox::PropertyBag;
using Effect = MorphListBoxView::Effect;
using Effects = MorphListBoxView::Effects;

namespace {

// Turns a raised ListBoxError into its number so that a test can compare it with EXPECT_EQ. Zero
// means that nothing was thrown. Any other exception type passes through and fails the test in
// GoogleTest.
template <class F> int errorOf(F &&f)
{
    try {
        f();
    } catch (const ListBoxError &e) {
        return e.number();
    }
    return 0;
}

// Ambient values of a running form. The font matters beyond setup: a load with an unreadable font
// entry falls back to it, and a save leaves out a list font equal to it.
Ambient runAmbient()
{
    Ambient a;
    a.font = FontDesc{u"MS Sans Serif"_s, 8.25, 0, 400, false, false, false};
    a.userMode = true;
    return a;
}

// ---- what each assignment asks of the drawing side ----------------------------------------------------

constexpr Effects kRepaint = Effects(Effect::Repaint) | Effect::Present;

// One row of the effects table. The name is used twice, as the property name the view must be told
// and as the suffix of the generated test name, so it must stay a valid identifier.
struct EffectCase
{
    const char *name;
    std::function<void(MorphListBoxModel &)> assign;
    Effects expected;
};

class AssignmentEffects : public ::testing::TestWithParam<EffectCase>
{
};

TEST_P(AssignmentEffects, AskForTheirWorkAndReportTheChange)
{
    const EffectCase &c = GetParam();
    MorphListBoxModel m;
    m.setUserMode(false); // design time: every property may be assigned
    RecordingView v;
    m.setView(&v);
    c.assign(m);
    EXPECT_EQ(v.lastEffects, c.expected);
    EXPECT_EQ(v.lastChanged, QString::fromLatin1(c.name));
    // An empty flag set would also match a view that was called with no work to do. This check
    // rules that out: stored-only properties must report the change without an effects call.
    if (c.expected == Effects()) {
        EXPECT_FALSE(v.calls.contains(u"effects"_s));
    }
}

// Each row makes one assignment on a fresh design-time model and lists the complete set of flags,
// so an extra flag fails as much as a missing one. Colours of the scrollbar parts redraw just the
// scrollbar or track and then present, with no full repaint. BorderWidth rebuilds the border and
// both track gradients and the row layout, but not the background gradient. ShowItemImages and
// ItemImageSize ask for Repaint without Present, so kRepaint cannot be used for them. The last
// argument names each test after its property.
INSTANTIATE_TEST_SUITE_P(
    Table, AssignmentEffects,
    ::testing::Values(
        EffectCase{"BackColor1", [](auto &m) { m.setBackColor1(1); },
                   Effects(Effect::BackgroundGradient) | kRepaint},
        EffectCase{"BackAngle", [](auto &m) { m.setBackAngle(10); },
                   Effects(Effect::BackgroundGradient) | kRepaint},
        EffectCase{"CircularGradient", [](auto &m) { m.setCircularGradient(true); },
                   Effects(Effect::BackgroundGradient) | kRepaint},
        EffectCase{"BorderColor2", [](auto &m) { m.setBorderColor2(1); },
                   Effects(Effect::BorderGradients) | kRepaint},
        EffectCase{"FocusBorderColor1", [](auto &m) { m.setFocusBorderColor1(1); },
                   Effects(Effect::BorderGradients) | kRepaint},
        EffectCase{"SelColor2", [](auto &m) { m.setSelColor2(1); },
                   Effects(Effect::SelectionBarGradient) | kRepaint},
        EffectCase{"ButtonColor1", [](auto &m) { m.setButtonColor1(1); },
                   Effects(Effect::ButtonGradient) | kRepaint},
        EffectCase{"ThumbColor2", [](auto &m) { m.setThumbColor2(1); },
                   Effects(Effect::ThumbGradient) | Effect::DrawScrollbar | Effect::Present},
        EffectCase{"TrackBarColor1", [](auto &m) { m.setTrackBarColor1(1); },
                   Effects(Effect::TrackGradient) | Effect::DrawScrollbar | Effect::Present},
        EffectCase{"TrackClickColor2", [](auto &m) { m.setTrackClickColor2(1); },
                   Effects(Effect::TrackClickGradient) | Effect::DrawTrack | Effect::Present},
        EffectCase{"TextColor", [](auto &m) { m.setTextColor(1); }, kRepaint},
        EffectCase{"CheckStyle", [](auto &m) { m.setCheckStyle(2); }, kRepaint},
        EffectCase{"CurveTopLeft", [](auto &m) { m.setCurveTopLeft(4); }, kRepaint},
        EffectCase{"PictureMode", [](auto &m) { m.setPictureMode(2); }, kRepaint},
        EffectCase{"DisPicture", [](auto &m) { m.setDisPicture(QImage(2, 2, QImage::Format_RGB32)); },
                   kRepaint},
        EffectCase{"BorderWidth", [](auto &m) { m.setBorderWidth(4); },
                   Effects(Effect::BorderGradients) | Effect::TrackGradient | Effect::TrackClickGradient |
                       Effect::ComputeRowLayout | kRepaint},
        EffectCase{"ShowItemImages", [](auto &m) { m.setShowItemImages(true); },
                   Effects(Effect::RebuildAll) | Effect::Repaint},
        EffectCase{"ItemImageSize", [](auto &m) { m.setItemImageSize(16); },
                   Effects(Effect::RebuildAll) | Effect::Repaint},
        EffectCase{"ListFont", [](auto &m) { m.setListFont(FontDesc{u"Arial"_s, 10, 0, 700}); },
                   Effects(Effect::ApplyFont) | Effect::ComputeRowLayout | kRepaint},
        EffectCase{"Enabled", [](auto &m) { m.setEnabled(false); }, Effects(Effect::RebuildAll) | kRepaint},
        EffectCase{"AutoRedraw", [](auto &m) { m.setAutoRedraw(false); }, Effects(Effect::SurfaceSettings)},
        EffectCase{"ScaleMode", [](auto &m) { m.setScaleMode(1); }, Effects(Effect::SurfaceSettings)},
        // Stored only: they show at the next full rebuild.
        EffectCase{"BorderMiddleOut", [](auto &m) { m.setBorderMiddleOut(false); }, Effects()},
        EffectCase{"DisBackColor1", [](auto &m) { m.setDisBackColor1(1); }, Effects()},
        EffectCase{"DisPictureMode", [](auto &m) { m.setDisPictureMode(1); }, Effects()},
        EffectCase{"DragEnabled", [](auto &m) { m.setDragEnabled(true); }, Effects()},
        EffectCase{"SortAsNumeric", [](auto &m) { m.setSortAsNumeric(true); }, Effects()},
        EffectCase{"MultiSelect", [](auto &m) { m.setMultiSelect(2); }, Effects()},
        EffectCase{"Style", [](auto &m) { m.setStyle(1); }, Effects()},
        EffectCase{"DblClickBehavior", [](auto &m) { m.setDblClickBehavior(0); }, Effects()}),
    [](const auto &info) { return std::string(info.param.name); });

// Kept out of the table because the table runs at design time, where setRedrawFlag fails with 387.
TEST(ListProperties, RunTimeRedrawFlagRepaints)
{
    MorphListBoxModel m;
    RecordingView v;
    m.setView(&v);
    m.setRedrawFlag(false);
    EXPECT_EQ(v.lastEffects, kRepaint);
    EXPECT_FALSE(ModelProbe(m).redrawFlag());
}

// Setting and loading share the range 0 to 360 but differ on NaN. A NaN passed to the setter
// becomes 0, while the text "nan" in a bag counts as unreadable and gives the default of 45. A
// huge negative number such as -1E+30 is still readable, so it is clamped to 0.
TEST(ListProperties, BackAngleIsClampedToAFullTurnWhetherSetOrLoaded)
{
    MorphListBoxModel m;
    for (const auto &[in, out] : {std::pair(400.f, 360.f), std::pair(-10.f, 0.f), std::pair(90.5f, 90.5f),
                                  std::pair(std::numeric_limits<float>::quiet_NaN(), 0.f)}) {
        m.setBackAngle(in);
        EXPECT_EQ(m.BackAngle(), out);
    }
    for (const auto &[text, out] :
         {std::pair(u"400"_s, 360.f), std::pair(u"-1E+30"_s, 0.f), std::pair(u"nan"_s, 45.f),
          std::pair(u"-nan"_s, 45.f), std::pair(u"90.5"_s, 90.5f)}) {
        // A new bag and model per value keep one loaded angle from hiding a failure of the next.
        PropertyBag bag;
        bag.setValue(u"BackAngle"_s, text);
        MorphListBoxModel loaded;
        loaded.ReadProperties(bag, runAmbient());
        EXPECT_EQ(loaded.BackAngle(), out) << text.toStdString();
    }
}

// ---- the current colour set -----------------------------------------------------------------------------

TEST(ListProperties, NormalColoursReachTheCurrentSetOnlyAtTheNextFill)
{
    MorphListBoxModel m;
    m.setBackColor1(0x123456);
    // The current set still holds the default 0x606060, although the normal colour is already
    // 0x123456.
    EXPECT_EQ(ModelProbe(m).currentBackColor1(), 0x606060u);
    m.setBorderColor1(0x0000FF); // the border pair goes straight through
    EXPECT_EQ(ModelProbe(m).currentBorderColor1(), 0x0000FFu);
    // Disabling fills the current set from the disabled colours, here their defaults. Enabling
    // again copies the normal set, which is when the 0x123456 assigned earlier shows up.
    m.setEnabled(false);
    EXPECT_EQ(ModelProbe(m).currentBackColor1(), 0x808080u);
    EXPECT_EQ(ModelProbe(m).currentTextColor(), 0x404040u);
    m.setEnabled(true);
    EXPECT_EQ(ModelProbe(m).currentBackColor1(), 0x123456u);
}

// Unlike the normal colours, the picture and its mode skip the wait for a refill. Setting the
// picture also marks the background for recapture.
TEST(ListProperties, PictureGoesToTheCurrentSetEvenWhileDisabled)
{
    MorphListBoxModel m;
    m.setEnabled(false);
    const QImage pic(4, 4, QImage::Format_RGB32);
    m.setPicture(pic);
    EXPECT_EQ(ModelProbe(m).currentPicture(), pic);
    EXPECT_TRUE(ModelProbe(m).recaptureBackground());
    // setPictureMode fails with 382 at run time, so the mode changes here and not earlier.
    m.setUserMode(false);
    m.setPictureMode(1);
    EXPECT_EQ(ModelProbe(m).currentPictureMode(), 1);
}

// ---- themes -------------------------------------------------------------------------------------------

TEST(ListTheme, ThemeThreeInstallsItsSchemeWithoutSorting)
{
    MorphListBoxModel m;
    RecordingView v;
    m.setView(&v);
    // The probe changes the flag without sorting. The items go in as b, a while it is false, and
    // setting it to true afterwards leaves a list that claims to be sorted but is not. That makes
    // an unwanted sort by the theme visible.
    ModelProbe::setSorted(m, false);
    for (const char16_t *t : {u"b", u"a"})
        m.AddItem(QString::fromUtf16(t));
    ModelProbe::setSorted(m, true);
    ModelProbe::setMultiSelect(m, 2);
    ModelProbe::setPicture(m, QImage(2, 2, QImage::Format_RGB32));
    // Drops the calls recorded while filling the list, so the exact call list checked below comes
    // from setTheme alone.
    v.reset();
    m.setTheme(3);
    EXPECT_EQ(m.Theme(), 3);
    EXPECT_EQ(m.BackColor1(), 0xC00000u);
    EXPECT_EQ(m.TrackClickColor2(), 0xFF8080u);
    EXPECT_EQ(m.ThumbColor2(), 0xFF8080u);
    EXPECT_EQ(m.BorderWidth(), 16);
    // The theme resets Sorted and MultiSelect itself. It does so in run mode, where the public
    // setMultiSelect would fail with 382.
    EXPECT_FALSE(m.Sorted());
    EXPECT_EQ(m.MultiSelect(), 0);
    EXPECT_TRUE(m.Picture().isNull());
    EXPECT_EQ(m.DisBackColor1(), 0x808080u);
    // With b still in front, no sort ran at any point, although Sorted was true when the theme was
    // set.
    EXPECT_EQ(m.List(0), u"b"_s);
    EXPECT_EQ(ModelProbe(m).currentBackColor1(), 0xC00000u); // applied to the current set at once
    // The order counts: the change is reported first, then one single effects call covers the
    // whole scheme instead of one per property.
    EXPECT_EQ(v.calls, (QStringList{u"changed:Theme"_s, u"effects"_s}));
    EXPECT_EQ(v.lastEffects, Effects(Effect::RebuildAll) | kRepaint);
}

// Theme 3 has its own test above. The colours differ per theme, while the curve, text colour and
// angle are shared by the themes listed here.
TEST(ListTheme, EveryBuiltInThemeSetsTheSharedValues)
{
    struct Probe
    {
        int theme;
        quint32 backColor1, arrowUp, focusBorder2;
    };
    for (const Probe p : {Probe{1, 0x808000, 0xFFFF00, 0xC0C000}, Probe{2, 0x606060, 0xE0E0E0, 0x808080},
                          Probe{4, 0x000080, 0xC0C0FF, 0x0000FF}, Probe{5, 0x008000, 0xC0FFC0, 0x00C000},
                          Probe{6, 0x800080, 0xFF00FF, 0xC000C0}, Probe{7, 0x008080, 0x00FFFF, 0x00C0C0},
                          Probe{8, 0x004080, 0xC0E0FF, 0x0080FF}}) {
        MorphListBoxModel m;
        // These three start away from the values the theme must set. Without that, the angle check
        // could pass on the default of 45 even if the theme left it alone.
        ModelProbe::setCurveTopLeft(m, 9);
        ModelProbe::setTextColor(m, 0xFFFFFF);
        ModelProbe::setBackAngle(m, 3);
        m.setTheme(p.theme);
        EXPECT_EQ(m.BackColor1(), p.backColor1) << p.theme;
        EXPECT_EQ(m.ArrowUpColor(), p.arrowUp) << p.theme;
        EXPECT_EQ(m.FocusBorderColor2(), p.focusBorder2) << p.theme;
        EXPECT_EQ(m.CurveTopLeft(), 0);
        EXPECT_EQ(m.TextColor(), 0u);
        EXPECT_EQ(m.BackAngle(), 45.f);
    }
}

// Covers both edges of the range, 0 and 9, and a negative number. The number is kept as given, not
// clamped, and the colours and border width stay as they were, yet the view is still asked for a
// full rebuild.
TEST(ListTheme, ValuesOutsideOneToEightOnlyStoreTheNumberAndRedraw)
{
    for (int t : {0, 9, -1}) {
        MorphListBoxModel m;
        RecordingView v;
        m.setView(&v);
        ModelProbe::setBackColor1(m, 0x111111);
        ModelProbe::setBorderWidth(m, 3);
        m.setTheme(t);
        EXPECT_EQ(m.Theme(), t);
        EXPECT_EQ(m.BackColor1(), 0x111111u);
        EXPECT_EQ(m.BorderWidth(), 3);
        EXPECT_EQ(ModelProbe(m).currentBackColor1(), 0x111111u); // the current set is still refilled
        EXPECT_EQ(v.lastEffects, Effects(Effect::RebuildAll) | kRepaint);
    }
}

// Setting a theme fills the current set from the normal colours without looking at Enabled. The
// result is theme 4's 0x000080 and not the disabled 0x808080.
TEST(ListTheme, ThemeAppliesTheNormalSetEvenWhileDisabled)
{
    MorphListBoxModel m;
    m.setEnabled(false);
    m.setTheme(4);
    EXPECT_EQ(ModelProbe(m).currentBackColor1(), 0x000080u);
}

// ---- Sorted and m_SortedAtLoad ------------------------------------------------------------------------

class SortedAssignment : public ::testing::Test
{
protected:
    // Leaves the items in the order c, a, b whatever the flag says. ReadProperties must run first
    // because it records the loaded value. The flag is then forced to false for filling and put
    // back through the probe, which does not sort. For true, the value equals the default passed
    // to writeBool, so no key is stored and the load relies on its own default.
    void load(bool sorted)
    {
        PropertyBag bag;
        bag.writeBool(u"Sorted"_s, sorted, true);
        m.ReadProperties(bag, runAmbient());
        ModelProbe::setSorted(m, false); // fill in this order whatever was loaded
        for (const char16_t *t : {u"c", u"a", u"b"})
            m.AddItem(QString::fromUtf16(t));
        ModelProbe::setSorted(m, sorted);
    }
    QString first() const { return m.List(0); }
    MorphListBoxModel m;
};

// The first true after a sorted load leaves c in front. After a false and another true the list is
// sorted, a comes first, and the record of the sorted load is gone.
TEST_F(SortedAssignment, LoadedSortedDoesNotResortWhenSetTrueAgain)
{
    load(true);
    m.setSorted(true);
    EXPECT_EQ(first(), u"c"_s);
    m.setSorted(false);
    m.setSorted(true);
    EXPECT_EQ(first(), u"a"_s);
    EXPECT_FALSE(ModelProbe(m).sortedAtLoad());
}

// Without a sorted load there is nothing to skip, so the first true already sorts.
TEST_F(SortedAssignment, LoadedUnsortedSortsAtEveryTrue)
{
    load(false);
    m.setSorted(true);
    EXPECT_EQ(first(), u"a"_s);
    ModelProbe::setSorted(m, false);
    // The new item must not start out in front, or the last check would pass without a second
    // sort.
    m.AddItem(u"0"_s, 2);
    m.setSorted(true);
    EXPECT_EQ(first(), u"0"_s);
}

// ---- restricted properties ----------------------------------------------------------------------------

TEST(ListRestrictions, RunTimeSettersOfDesignOnlyPropertiesFailWith382AndStoreNothing)
{
    MorphListBoxModel m;
    RecordingView v;
    m.setView(&v);
    EXPECT_EQ(errorOf([&] { m.setStyle(1); }), 382);
    EXPECT_EQ(errorOf([&] { m.setMultiSelect(2); }), 382);
    EXPECT_EQ(errorOf([&] { m.setDblClickBehavior(0); }), 382);
    EXPECT_EQ(errorOf([&] { m.setPictureMode(2); }), 382);
    EXPECT_EQ(m.Style(), 0);
    EXPECT_EQ(m.MultiSelect(), 0);
    EXPECT_EQ(m.DblClickBehavior(), 1);
    EXPECT_EQ(ModelProbe(m).pictureMode(), 0);
    EXPECT_TRUE(v.calls.isEmpty());
}

// Reading is refused with 393 in run mode and allowed at design time. For RedrawFlag, assignment
// works the other way round: it is accepted at run time and fails with 387 at design time, leaving
// the flag true.
TEST(ListRestrictions, RedrawFlagAndPictureModeCannotBeReadAtRunTime)
{
    MorphListBoxModel m;
    EXPECT_EQ(errorOf([&] { (void)m.RedrawFlag(); }), 393);
    EXPECT_EQ(errorOf([&] { (void)m.PictureMode(); }), 393);
    m.setUserMode(false);
    EXPECT_TRUE(m.RedrawFlag());
    EXPECT_EQ(m.PictureMode(), 0);
    EXPECT_EQ(errorOf([&] { m.setRedrawFlag(false); }), 387);
    EXPECT_TRUE(ModelProbe(m).redrawFlag());
}

// ---- initialise, load and save ----------------------------------------------------------------------

TEST(ListPersistence, SavingAllDefaultsStoresNoKeys)
{
    MorphListBoxModel m;
    m.InitProperties(runAmbient());
    PropertyBag bag;
    bag.setValue(u"_ExtentX"_s, u"3916"_s); // the container's own
    m.WriteProperties(bag, runAmbient());
    EXPECT_EQ(bag.keys(), QStringList{u"_ExtentX"_s});
}

TEST(ListPersistence, InitialiseTakesTheAmbientFontAndDefaults)
{
    MorphListBoxModel m;
    // Values that differ from the defaults, so the checks below show that InitProperties resets a
    // used model and does not merely find a new one.
    ModelProbe::setBackColor1(m, 5);
    ModelProbe::setTheme(m, 7);
    ModelProbe::setPicture(m, QImage(2, 2, QImage::Format_RGB32));
    Ambient a = runAmbient();
    a.autoRedraw = false;
    a.scaleMode = 1;
    m.InitProperties(a);
    EXPECT_EQ(m.ListFont(), a.font);
    EXPECT_EQ(m.BackColor1(), 0x606060u);
    // Initialising also refills the current set, so no later Enabled change is needed for the
    // defaults to show.
    EXPECT_EQ(ModelProbe(m).currentBackColor1(), 0x606060u);
    EXPECT_EQ(m.Theme(), 2);
    EXPECT_EQ(m.BorderWidth(), 1); // theme 2 is stored, not applied
    EXPECT_TRUE(m.Picture().isNull());
    EXPECT_FALSE(m.AutoRedraw());
    EXPECT_EQ(m.ScaleMode(), 1);
}

// Takes the values through the whole chain: model, bag, form text, parsed form and a second model.
// Nearly every value differs from its default, so a dropped key shows up as a failed check.
TEST(ListPersistence, NonDefaultValuesSurviveSaveSerializeAndLoad)
{
    MorphListBoxModel a;
    a.setUserMode(false);
    // Model and ambient both say design time, because setStyle and setMultiSelect below fail with
    // 382 in run mode.
    a.InitProperties([] {
        Ambient d = runAmbient();
        d.userMode = false;
        return d;
    }());
    QImage pic(3, 3, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled to give the comparison after loading
    // a known content.
    pic.fill(0xFF00FF00);
    a.setBackColor1(0x80000005); // a system colour
    a.setDisTrackbarColor2(0x010203);
    a.setBackAngle(12.5f);
    a.setBorderWidth(-4); // stored unchanged
    a.setCircularGradient(true);
    a.setSorted(false);
    a.setStyle(1);
    a.setMultiSelect(2);
    a.setDragEnabled(true);
    a.setEnabled(false);
    // The number must lie outside 1 to 8. A built-in theme would overwrite the colours, border
    // width, Sorted and MultiSelect assigned above, whereas 11 is just stored.
    a.setTheme(11);
    a.setPicture(pic);
    // The comma in the name is deliberate: the font is stored as comma-separated text, and the
    // name must not be split there.
    a.setListFont(FontDesc{u"Verdana, Bold"_s, 6.75, 162, 700, true, false, true});
    // Outer spaces, quotes and a line break would be lost or would break the line in plain form
    // text, so this depends on quoting and escaping.
    ModelProbe::setStoredText(a, u"  spaced \"text\"\nline "_s);

    PropertyBag bag;
    a.WriteProperties(bag, runAmbient());
    FormData form;
    form.control(u"List1"_s) = bag;
    const FormData reread = FormData::parse(form.serialize());
    // Control names are found without regard to case. The const lookup returns a pointer that is
    // null for an unknown name, so the test must stop here before it is dereferenced.
    ASSERT_NE(reread.control(u"list1"), nullptr);

    MorphListBoxModel b;
    RecordingView v;
    b.setView(&v);
    b.ReadProperties(*reread.control(u"LIST1"), runAmbient());
    EXPECT_EQ(b.BackColor1(), 0x80000005u);
    EXPECT_EQ(b.DisTrackbarColor2(), 0x010203u);
    EXPECT_EQ(b.BackAngle(), 12.5f);
    EXPECT_EQ(b.BorderWidth(), -4);
    EXPECT_TRUE(b.CircularGradient());
    EXPECT_FALSE(b.Sorted());
    EXPECT_EQ(b.Style(), 1);
    EXPECT_EQ(b.MultiSelect(), 2);
    EXPECT_TRUE(ModelProbe(b).dragEnabledAtLoad());
    EXPECT_FALSE(b.Enabled());
    EXPECT_EQ(b.Theme(), 11);
    // QImage equality also compares the pixel format, and the loaded picture may come back in
    // another one, so it is converted first.
    EXPECT_EQ(b.Picture().convertToFormat(QImage::Format_RGB32), pic);
    EXPECT_EQ(b.ListFont(), a.ListFont());
    EXPECT_EQ(ModelProbe(b).storedText(), ModelProbe(a).storedText());
    // Loading: no assignment logic, the disabled set current, ListIndex from the mode.
    EXPECT_EQ(ModelProbe(b).currentBackColor1(), 0x808080u);
    // The start value depends on the selection mode: 0 here with MultiSelect 2, but -1 in the
    // tests that load mode 0.
    EXPECT_EQ(b.ListIndex(), 0);
    EXPECT_EQ(b.firstVisible(), -1);
    EXPECT_FALSE(ModelProbe(b).sortedAtLoad());
    // No "changed" entry may appear, since loading does not count as assigning. The "loaded" call
    // comes last, after both rounds of effects.
    EXPECT_EQ(v.calls, (QStringList{u"effects"_s, u"effects"_s, u"loaded"_s}));
    EXPECT_EQ(v.lastEffects, Effects(Effect::RebuildAll));
}

// One damaged entry must not spoil the load: each falls back to its own default while the readable
// keys around it still count.
TEST(ListPersistence, LoadReadsKeysWithoutRegardToCaseAndFallsBackOnDamage)
{
    PropertyBag bag;
    bag.setValue(u"backcolor1"_s, u"&H00378E3C&"_s);
    // 99999 is above 32767, the largest 16-bit value. It is neither clamped nor wrapped; the
    // border width becomes the default of 1.
    bag.setValue(u"BORDERWIDTH"_s, u"99999"_s);      // too big for an Integer
    bag.setValue(u"BackAngle"_s, u"nonsense"_s);     // unreadable
    bag.setValue(u"listfont"_s, u"Arial,big,0,0"_s); // unreadable
    bag.setValue(u"sorted"_s, u"-1"_s);
    // With multiselect 0 the index starts at -1, so a 3 after loading would mean that this key had
    // been used.
    bag.setValue(u"ListIndex"_s, u"3"_s); // saved but never read back
    bag.setValue(u"multiselect"_s, u"0"_s);
    MorphListBoxModel m;
    m.ReadProperties(bag, runAmbient());
    EXPECT_EQ(m.BackColor1(), 0x378E3Cu);
    EXPECT_EQ(m.BorderWidth(), 1);
    EXPECT_EQ(m.BackAngle(), 45.f);
    EXPECT_EQ(m.ListFont(), runAmbient().font);
    EXPECT_TRUE(ModelProbe(m).sortedAtLoad());
    EXPECT_EQ(m.ListIndex(), -1);
}

// Each write call takes the key, the value and the default. Written and read keys differ in case
// in places, to check that lookup ignores it.
TEST(ListPersistence, TypedValuesRoundTripThroughTheBag)
{
    PropertyBag bag;
    bag.writeColour(u"C"_s, 0xFFFFFFFFu, 0);
    // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit an int
    // before the minus is applied.
    bag.writeLong(u"L"_s, -2147483647 - 1, 0);
    bag.writeSingle(u"S"_s, 0.1f, 0);
    bag.writeBool(u"B"_s, true, false);
    bag.writeString(u"T"_s, u"x"_s, QString());
    EXPECT_EQ(bag.value(u"c"), u"&HFFFFFFFF&"_s);
    EXPECT_EQ(bag.value(u"b"), u"-1"_s);
    EXPECT_EQ(bag.readColour(u"C", 0), 0xFFFFFFFFu);
    EXPECT_EQ(bag.readLong(u"L", 0), -2147483647 - 1);
    // Exact equality is intended: the stored text must carry enough digits to give back the same
    // float, though 0.1 has no exact binary form.
    EXPECT_EQ(bag.readSingle(u"S", 0), 0.1f);
    EXPECT_TRUE(bag.readBool(u"B", false));
    EXPECT_EQ(bag.readString(u"t", QString()), u"x"_s);
    // Writing the default again removes the stored value.
    bag.writeLong(u"l"_s, 0, 0);
    EXPECT_FALSE(bag.contains(u"L"));
    // Other spellings the form may hold.
    bag.setValue(u"n"_s, u"-2147483643"_s);
    // A colour may be stored as a signed decimal. Taken as unsigned 32 bits, -2147483643 is
    // 4294967296 - 2147483643 = 2147483653, which is 0x80000005.
    EXPECT_EQ(bag.readColour(u"n", 0), 0x80000005u);
    bag.setValue(u"t2"_s, u"True"_s);
    EXPECT_TRUE(bag.readBool(u"t2", false));
}

// ---- the main window's stored lists ---------------------------------------------------------------------

TEST(MainFormLists, EachListLoadsItsStoredValues)
{
    const QString path = morphlistbox::kMainFormListsResource.toString();
    // Expected values of one stored list. The green flag chooses between the two colour schemes
    // checked at the end of the loop.
    struct Want
    {
        const char16_t *name;
        int extentX, extentY;
        const char16_t *font;
        double size;
        bool green;
    };
    for (const Want w : {Want{u"List1", 3916, 1323, u"Arial", 6.75, true},
                         Want{u"cboAddress", 3942, 1005, u"Arial", 6.75, true},
                         Want{u"lstHeadlines", 4736, 3545, u"Verdana", 6.75, true},
                         Want{u"List1IPport", 2752, 1085, u"Verdana", 8.25, false},
                         Want{u"RssAdresler", 2752, 1085, u"Verdana", 8.25, false}}) {
        const QString name = QString::fromUtf16(w.name);
        const auto bag = morphlistbox::loadFormListProperties(name);
        // ASSERT leaves the whole test, so a missing list also skips the lists after it. The bag
        // must exist before it is dereferenced below.
        ASSERT_TRUE(bag.has_value()) << name.toStdString();
        EXPECT_EQ(bag->readLong(u"_ExtentX", 0), w.extentX);
        EXPECT_EQ(bag->readLong(u"_ExtentY", 0), w.extentY);

        MorphListBoxModel m;
        m.ReadProperties(*bag, runAmbient());
        EXPECT_FALSE(m.Sorted()) << name.toStdString();
        EXPECT_EQ(m.ListFont().name, QString::fromUtf16(w.font));
        // Exact comparison of doubles works here because 6.75 and 8.25 are both exact in binary.
        EXPECT_EQ(m.ListFont().size, w.size);
        EXPECT_EQ(m.ListFont().charset, 162);
        EXPECT_EQ(m.ListFont().weight, 400);
        EXPECT_EQ(m.MultiSelect(), 0);
        EXPECT_EQ(m.Style(), 0);
        EXPECT_TRUE(m.Picture().isNull());
        EXPECT_FALSE(m.ShowItemImages());
        EXPECT_EQ(m.ListIndex(), -1);
        if (w.green) {
            EXPECT_EQ(m.BackColor1(), 0x378E3Cu);
            EXPECT_EQ(m.TrackClickColor2(), 0x378E3Cu);
            EXPECT_EQ(m.DisArrowUpColor(), 0x378E3Cu);
            EXPECT_EQ(m.ArrowDownColor(), 0xFFFFFFu);
            EXPECT_EQ(m.TextColor(), 0xFFFFFFu);
            EXPECT_TRUE(m.CircularGradient());
            EXPECT_EQ(m.DblClickBehavior(), 0);
            EXPECT_EQ(m.DisBackColor1(), 0x808080u); // not stored: default
        } else {
            EXPECT_EQ(m.BackColor1(), 0x606060u);
            EXPECT_EQ(m.DblClickBehavior(), 1);
        }

        // Saving what was loaded gives back the same keys.
        PropertyBag saved;
        m.WriteProperties(saved, runAmbient());
        QStringList want = bag->keys();
        // Keys starting with an underscore, such as the extents, belong to the container. The
        // model does not write them into a new bag, so they are left out of the comparison.
        want.removeIf([](const QString &k) { return k.startsWith(u'_'); });
        QStringList got = saved.keys();
        // Lookup ignores case and key order has no meaning, so both lists are lowered and sorted
        // first. The comparison covers key names, not their values.
        for (QStringList *list : {&want, &got}) {
            for (QString &k : *list)
                k = k.toLower();
            list->sort();
        }
        EXPECT_EQ(got, want) << name.toStdString();
    }
    // An unknown list and an unreadable path both give an empty optional instead of an empty bag,
    // so callers can tell a failure from a list with nothing stored.
    EXPECT_FALSE(morphlistbox::loadFormListProperties(u"NoSuchList", path).has_value());
    EXPECT_FALSE(morphlistbox::loadFormListProperties(u"List1", path + u".missing"_s).has_value());
}

TEST(FormDataText, QuotedValuesCommentsAndSections)
{
    // After C++ unescaping, the quoted line still holds backslash sequences for the parser to
    // resolve. A key before the first section, comments and a line without an equals sign are
    // skipped. Spaces around section names and plain values are trimmed, while those inside quotes
    // are kept.
    const QByteArray text = "; comment\r\n"
                            "stray = before any section\r\n"
                            "[ A ]\r\n"
                            "Key = plain value \r\n"
                            "quoted = \"  a \\\"b\\\" \\\\ c\\n\"\r\n"
                            "# another comment\r\n"
                            "broken line\r\n"
                            "[a]\r\n"
                            "KEY = again\r\n";
    const FormData form = FormData::parse(text);
    // "[a]" reopens the section "[ A ]" instead of adding a second one, and the first spelling is
    // kept. Its KEY replaces the earlier Key, which leaves two entries in the bag.
    EXPECT_EQ(form.controlNames(), QStringList{u"A"_s});
    const PropertyBag *bag = form.control(u"a");
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->value(u"key"), u"again"_s);
    EXPECT_EQ(bag->value(u"QUOTED"), u"  a \"b\" \\ c\n"_s);
    EXPECT_EQ(bag->size(), 2);
    EXPECT_EQ(FormData::parse(form.serialize()).control(u"A")->value(u"quoted"), bag->value(u"quoted"));
}

} // namespace
