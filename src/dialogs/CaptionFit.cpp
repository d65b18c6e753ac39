/*
 * Measures how far a caption runs past the room its control gives it, then makes up the difference
 * with a smaller font or a taller label. captionOverflow is the measure shrinkToFit takes before,
 * during and after its steps; growToFit handles height for showGrowingMessage. Nothing is stored
 * between calls: sizes are read from the widgets, so a control needs its final geometry first.
 */
#include "dialogs/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dialogs {

namespace {

// The text as drawn: a mnemonic's '&' takes no room, a "&&" shows one.
QString shownText(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&Add" gives "Add" and "A&&B" gives "A&B"; an '&' that ends the caption has nothing
        // after it and is kept.
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        text += caption.at(i);
    }
    return text;
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

} // namespace

int captionOverflow(const QWidget *control)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(control)) {
        if (b->text().isEmpty())
            return 0;
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(b))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(b))
            contents = QStyle::SE_RadioButtonContents;
        const int room = b->style()->subElementRect(contents, &option, b).width();
        return std::max(0, widestLine(b->fontMetrics(), shownText(b->text())) - room);
    }
    if (auto *l = qobject_cast<const QLabel *>(control)) {
        if (l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText)
            return 0;
        // QLabel treats '&' as a mnemonic only when it has a buddy; otherwise the sign is drawn
        // and takes room.
        const QString text = l->buddy() ? shownText(l->text()) : l->text();
        return std::max(0, widestLine(l->fontMetrics(), text) - l->contentsRect().width());
    }
    return 0;
}

int shrinkToFit(const QList<QWidget *> &controls, double smallest)
{
    int left = 0;
    for (QWidget *control : controls) {
        if (captionOverflow(control) == 0)
            continue;
        QFont font = control->font();
        const double start = font.pointSizeF();
        // From 10 pt with the 0.85 limit this tries 9.5, 9 and 8.5; the 0.01 keeps rounding from
        // losing the last step. A font set in pixels reports -1 as its point size, which fails the
        // first test, so it stays as it is.
        for (double size = start * 0.95; size >= start * smallest - 0.01 && captionOverflow(control) > 0;
             size -= start * 0.05) {
            font.setPointSizeF(size);
            control->setFont(font);
        }
        left = std::max(left, captionOverflow(control));
    }
    return left;
}

int growToFit(QLabel *label)
{
    label->setWordWrap(true);
    const int needed = label->heightForWidth(label->width());
    // Negative when the text needs less: the label keeps the height it reached, so a second
    // message of equal length moves nothing.
    const int grow = needed - label->height();
    if (grow <= 0)
        return 0;
    label->resize(label->width(), needed);
    return grow;
}

void showGrowingMessage(QLabel *label, const QString &text, const QList<QWidget *> &below)
{
    label->setText(text);
    label->setAccessibleName(text);
    if (const int grow = growToFit(label); grow > 0) {
        for (QWidget *w : below)
            w->move(w->x(), w->y() + grow);
        QWidget *window = label->window();
        window->setFixedHeight(window->height() + grow);
    }
}

} // namespace dialogs
