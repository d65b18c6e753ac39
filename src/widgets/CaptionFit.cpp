/*
 * Shrinks the font of a label or check box until its caption fits the room it has. Both fitters
 * start from the size the control had before any fitting, hand fittingFont a test for one
 * candidate font, and set the font that comes back. The full size is kept as a property on the
 * control itself, so repeated fitting never starts from an already shrunk font.
 */
#include "widgets/CaptionFit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

namespace widgets {

namespace {

// The size a label was given before any fitting, so that a shorter text later gets it back.
constexpr char kFullSizeProperty[] = "kestrunFullFontSize";
constexpr int kSteps = 12;

QFont scaled(const QFont &full, double scale)
{
    QFont f = full;
    // pointSizeF() is -1 for a font sized in pixels; such a font is scaled by its pixel size
    // instead, held at 1 or more because Qt rejects 0.
    if (full.pointSizeF() > 0)
        f.setPointSizeF(full.pointSizeF() * scale);
    else
        f.setPixelSize(std::max(1, int(full.pixelSize() * scale)));
    return f;
}

} // namespace

QFont fittingFont(const QFont &full, const std::function<bool(const QFont &)> &fits)
{
    QFont f = full;
    for (int step = 0; step <= kSteps; ++step) {
        // The scale falls evenly from 1.0 to 0.7: step 6 of 12 gives 1 - 0.3 * 6 / 12 = 0.85.
        f = scaled(full, 1.0 - (1.0 - kSmallestCaptionScale) * step / kSteps);
        if (fits(f))
            return f;
    }
    return f;
}

// The font `control` was given before any fitting.
QFont fullFont(QWidget *control)
{
    const QVariant kept = control->property(kFullSizeProperty);
    QFont full = control->font();
    if (kept.isValid()) {
        const double size = kept.toDouble();
        if (full.pointSizeF() > 0)
            full.setPointSizeF(size);
        else
            full.setPixelSize(int(size));
    } else {
        // The first call finds the font still unshrunk and records its size, in points or pixels,
        // whichever the font uses.
        control->setProperty(kFullSizeProperty, full.pointSizeF() > 0 ? full.pointSizeF() : full.pixelSize());
    }
    return full;
}

void fitLabel(QLabel *label)
{
    const QFont full = fullFont(label);
    const QString text = label->text();
    const QRect room = label->contentsRect();
    const bool wrapped = label->wordWrap();
    const QFont f = fittingFont(full, [&](const QFont &candidate) {
        if (wrapped) {
            // Where lines break is the label's own business: ask it, in the font being tried.
            label->setFont(candidate);
            return label->heightForWidth(room.width()) <= room.height();
        }
        const QFontMetrics fm(candidate);
        int widest = 0;
        for (const QString &line : text.split(u'\n'))
            widest = std::max(widest, fm.horizontalAdvance(line));
        return widest <= room.width();
    });
    label->setFont(f);
}

void fitCheckBox(QCheckBox *box)
{
    const QFont full = fullFont(box);
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const int room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    // An & marks the shortcut letter and is not drawn, so it must not count towards the width.
    const QString shown = QString(box->text()).remove(u'&');
    box->setFont(
        fittingFont(full, [&](const QFont &f) { return QFontMetrics(f).horizontalAdvance(shown) <= room; }));
}

} // namespace widgets
