// Renders the list control in its looks (the eight themes, check-box glyphs, item images, right to
// left, a scrolled long list, the disabled set, rounded corners, a circular background) into PNG files,
// one per look, for the picture in docs/images. Usage: morphlistbox_gallery <output folder>
#include "morphlistbox/MorphListBox.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QResizeEvent>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using morphlistbox::MorphListBox;

namespace {

// The count of 12 is written out again in fill, so both must change together; with fewer names
// fill would read past the end.
const char *const kServers[] = {"Frag Fortress", "Lowlands CTF", "Night Owls DM", "Rocket Arena 2",
                                "Sky Bridge",    "The Old Mill", "Tundra Duel",   "Varnok Classic",
                                "Warehouse 9",   "Xenon Rails",  "Yard Brawl",    "Zero Gravity"};

// Sorting goes off first, so that item i stays at index i and the looks can select rows and give
// them images by number. Past the last name the list starts over: item 12 would be "Frag Fortress"
// again.
void fill(MorphListBox &lb, int count = 12)
{
    lb.setSorted(false);
    for (int i = 0; i < count; ++i)
        lb.AddItem(QString::fromLatin1(kServers[i % 12]));
}

// Makes one change with user mode off, as the looks with check boxes do for their style. User mode
// is on afterwards, whatever it was before.
void designTime(MorphListBox &lb, const std::function<void()> &change)
{
    lb.setUserMode(false);
    change();
    lb.setUserMode(true);
}

// What a resize does once the control is shown: caches and row layout rebuilt, the list repainted.
void relayout(MorphListBox &lb)
{
    // The control is never shown, and Qt holds back the resize event of a hidden widget, so one is
    // sent by hand. Old and new size are the same; sendEvent returns only after delivery, so the
    // event can live on the stack.
    QResizeEvent resized(lb.size(), lb.size());
    QApplication::sendEvent(&lb, &resized);
}

// The focused look, as the window system's focus notification gives it.
void focus(MorphListBox &lb)
{
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&lb, &in);
}

// The surface as the screen shows it: pixels outside the window shape are the desktop behind.
QImage shown(MorphListBox &lb)
{
    // The image has the surface's size in real pixels and no alpha, so the parts left undrawn keep
    // the backdrop colour.
    QImage out(lb.surface().size(), QImage::Format_RGB32);
    // This has to come before the painter starts, as it sets the painter's scale: at a ratio of 2,
    // a surface 352 pixels wide is drawn as 176 units.
    out.setDevicePixelRatio(lb.surface().devicePixelRatio()); // the mask is in logical pixels
    out.fill(QColor(0xF4, 0xF4, 0xF4));
    QPainter p(&out);
    // An empty mask means that no shape is set. Clipping to it would hide the whole surface, so
    // the clip is left out.
    if (!lb.mask().isEmpty())
        p.setClipRegion(lb.mask());
    p.drawImage(0, 0, lb.surface());
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    // The platform is chosen while QApplication is constructed, so the variable must be set before
    // that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after QApplication is built, because its constructor lowers argc by the options it
    // handles itself, such as -platform.
    if (argc != 2) {
        std::fprintf(stderr, "usage: morphlistbox_gallery <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself with any missing parents, and also succeeds if it already exists.
    if (!out.mkpath(u"."_qs)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Must outlive all the looks that load the icons: its destructor deletes the folder and the
    // files in it.
    QTemporaryDir icons;
    QStringList iconPaths;
    const QColor iconColours[] = {QColor(0xE0, 0x40, 0x30), QColor(0x30, 0xA0, 0x40),
                                  QColor(0x30, 0x60, 0xD0)};
    for (int i = 0; i < 3; ++i) {
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(iconColours[i]);
        p.setPen(Qt::black);
        // The circle runs from 1.5 to 14.5, so its outline, one pixel wide, stays within the 16
        // pixels.
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        // The painter has to let go of the image before it is saved.
        p.end();
        iconPaths << icons.filePath(QStringLiteral("icon%1.png").arg(i));
        icon.save(iconPaths.last());
    }

    int failures = 0;
    // Each look gets a new control, so no setting leaks into the next. The font, the size and a
    // first layout come before setup, which therefore works on a control with rows laid out. A
    // failed save is only counted, so the remaining looks are still written.
    auto render = [&](const QString &name, int w, int h, const std::function<void(MorphListBox &)> &setup) {
        MorphListBox lb;
        morphlistbox::FontDesc font;
        font.name = u"DejaVu Sans"_qs;
        font.size = 8;
        lb.setListFont(font);
        lb.resize(w, h);
        relayout(lb);
        setup(lb);
        lb.setRedrawFlag(true); // repaints
        if (!shown(lb).save(out.filePath(name + u".png"_qs)))
            ++failures;
    };

    const char *const hues[] = {"teal", "grey", "blue", "red", "green", "purple", "olive", "brown"};
    // Themes count from 1 and the hue names from 0, hence t - 1. Odd themes get 12 items and even
    // ones 6, so both a longer and a shorter list are pictured.
    for (int t = 1; t <= 8; ++t)
        render(QStringLiteral("01-theme%1-%2").arg(t).arg(QLatin1String(hues[t - 1])), 176, 170,
               [t](MorphListBox &lb) {
                   lb.setTheme(t);
                   fill(lb, t % 2 ? 12 : 6);
                   lb.setListIndex(2);
                   focus(lb);
               });
    const char *const glyphs[] = {"arrow", "tick", "cross"};
    for (int style = 0; style < 3; ++style)
        render(QStringLiteral("02-checkbox-%1").arg(QLatin1String(glyphs[style])), 176, 170,
               [style](MorphListBox &lb) {
                   // The styles 0, 1 and 2 take the themes 1, 3 and 5, so the three pictures
                   // differ in colour too.
                   lb.setTheme(1 + 2 * style);
                   designTime(lb, [&] { lb.setStyle(1); });
                   lb.setCheckStyle(style);
                   // The style changed after the first layout, so the rows are laid out again
                   // before the items go in.
                   relayout(lb);
                   fill(lb, 8);
                   lb.setSelected(1, true);
                   lb.setSelected(3, true);
                   lb.setSelected(4, true);
                   focus(lb);
               });
    render(u"03-item-images"_qs, 176, 170, [&](MorphListBox &lb) {
        lb.setTheme(5);
        lb.setShowItemImages(true);
        lb.setItemImageSize(16);
        for (const QString &p : iconPaths)
            lb.AddImage(p);
        fill(lb, 8);
        // The images are added before the rows refer to them. i % 3 runs 0, 1, 2, 0 and so on, so
        // row 7 gets number 1.
        for (int i = 0; i < 8; ++i)
            lb.setImageIndex(i, i % 3);
        lb.setListIndex(1);
    });
    render(u"04-right-to-left"_qs, 176, 170, [&](MorphListBox &lb) {
        lb.setTheme(6);
        designTime(lb, [&] { lb.setStyle(1); });
        lb.setShowItemImages(true);
        lb.setItemImageSize(16);
        lb.setRightToLeft(true);
        for (const QString &p : iconPaths)
            lb.AddImage(p);
        fill(lb, 12);
        for (int i = 0; i < 12; ++i)
            lb.setImageIndex(i, i % 3);
        lb.setSelected(2, true);
        lb.setSelected(0, true);
        focus(lb);
    });
    render(u"05-scrolled-long-list"_qs, 176, 170, [](MorphListBox &lb) {
        lb.setTheme(3);
        lb.setSorted(false);
        // The numbers are padded to four digits, from "Server 0000" to "Server 0999".
        for (int i = 0; i < 1000; ++i)
            lb.AddItem(QStringLiteral("Server %1").arg(i, 4, 10, QLatin1Char('0')));
        lb.DisplayFrom(500);
        lb.setListIndex(503);
        // Repeated so that the picture starts at 500 whatever selecting 503 did to the scroll
        // position.
        lb.DisplayFrom(500);
    });
    render(u"06-disabled"_qs, 176, 170, [](MorphListBox &lb) {
        lb.setTheme(1);
        fill(lb, 12);
        lb.setListIndex(3);
        // Disabled last, so the picture shows a list that was filled and had its selection made
        // while enabled.
        lb.setEnabled(false);
    });
    render(u"07-rounded-thin-border"_qs, 176, 170, [](MorphListBox &lb) {
        lb.setBorderColor1(0x404040);
        lb.setCurveTopLeft(14);
        lb.setCurveTopRight(14);
        lb.setCurveBottomLeft(14);
        lb.setCurveBottomRight(14);
        fill(lb, 6);
        lb.setListIndex(0);
    });
    render(u"08-circular-background"_qs, 176, 170, [](MorphListBox &lb) {
        // The server list's stored look: one green everywhere, white text, circular background.
        lb.setTheme(2);
        // These follow setTheme so that they replace the theme's own colours.
        lb.setBackColor1(0x378E3C);
        lb.setBackColor2(0xC0FFFF);
        lb.setCircularGradient(true);
        lb.setTextColor(0xFFFFFF);
        lb.setBorderWidth(1);
        lb.setEnabled(true); // fills the current colour set from the new normal colours
        fill(lb, 6);
        lb.setListIndex(4);
    });
    // One failed save is enough for exit code 1, the same as for a folder that cannot be created;
    // 2 is kept for wrong usage.
    return failures == 0 ? 0 : 1;
}
