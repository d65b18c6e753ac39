#include "mainwindow/SidebarSection.h"

#include "widgets/SidebarStyle.h"
#include "widgets/XPButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>

using widgets::style::twipsRect;

namespace mainwindow {

namespace {

// The font size a control had before fitCaption shrank it; none while it has its full size.
constexpr char kFullPointSize[] = "kestrunFullPointSize";
// A label sized to its text, which may grow with it.
constexpr char kSizedToText[] = "kestrunSizedToText";
// The size fitCaption gave it, to tell whether its font was set anew since.
constexpr char kShrunkPointSize[] = "kestrunShrunkPointSize";
// For a label sized to its text: where the control it names begins, which its text must not reach.
constexpr char kRightLimit[] = "kestrunRightLimit";
// A centred label's width as designed: it widens for a longer caption, never narrows below it.
constexpr char kDesignedWidth[] = "kestrunDesignedWidth";

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The caption's room in `control` as its style lays it out.
int captionRoom(const QWidget *control)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QStyle::SubElement contents =
            qobject_cast<const QCheckBox *>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents;
        return b->style()->subElementRect(contents, &option, b).width();
    }
    return control->contentsRect().width();
}

} // namespace

SidebarSection::SidebarSection(QWidget *sidebar, int topTwips, int heightTwips,
                               std::span<const ControlEntry> table)
    : QWidget(sidebar), m_table(table)
{
    setGeometry(twipsRect(0, topTwips, kSidebarWidthTwips, heightTwips));
}

QRect SidebarSection::local(int left, int top, int width, int height) const
{
    // Both ends are rounded from the sidebar's origin, so a control lands on the very pixel it would
    // have on the sidebar itself.
    return twipsRect(left, top, width, height).translated(-pos());
}

const ControlEntry &SidebarSection::entry(QStringView objectName) const
{
    return entryOf(m_table, objectName);
}

QString SidebarSection::translated(const ControlText &text) const
{
    // The context is the section's own class, the one whose table holds the text.
    return text.translated(metaObject()->className());
}

void SidebarSection::takeEntry(QWidget *control, const ControlEntry &entry)
{
    control->setObjectName(entry.objectName.toString());
    control->setToolTip(translated(entry.toolTip));
    if (entry.width > 0)
        control->setGeometry(local(entry.left, entry.top, entry.width, entry.height));
    else
        control->move(local(entry.left, entry.top, 0, 0).topLeft());
    if (!entry.accessibleName.isEmpty())
        control->setAccessibleName(translated(entry.accessibleName));
    m_built << control;
}

QLabel *SidebarSection::label(QStringView objectName)
{
    const ControlEntry &s = entry(objectName);
    auto *l = new QLabel(translated(s.caption), this);
    takeEntry(l, s);
    if (s.width == 0) {
        l->adjustSize();
        l->setProperty(kSizedToText, true);
    }
    fitCaption(l);
    if (s.accessibleName.isEmpty())
        l->setAccessibleName(l->text().trimmed());
    return l;
}

QLineEdit *SidebarSection::field(QStringView objectName)
{
    const ControlEntry &s = entry(objectName);
    auto *e = widgets::style::newTextField<QLineEdit>(this);
    e->setFrame(false);
    takeEntry(e, s);
    // A value, not a text to read: it may end up in the game's files as it stands.
    e->setText(s.caption.english());
    // The caption naming the field, on its left in the same row, ends before it.
    for (QLabel *l : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QVariant limit = l->property(kRightLimit);
        if (l->property(kSizedToText).toBool() && l->x() < e->x() &&
            std::abs(l->y() - e->y()) < e->height() / 2 && (!limit.isValid() || e->x() - 1 < limit.toInt())) {
            l->setProperty(kRightLimit, e->x() - 1);
            fitCaption(l);
        }
    }
    if (s.accessibleName.isEmpty())
        e->setAccessibleName(s.toolTip.isEmpty() ? e->objectName() : e->toolTip());
    return e;
}

QCheckBox *SidebarSection::box(QStringView objectName)
{
    const ControlEntry &s = entry(objectName);
    auto *c = new QCheckBox(translated(s.caption), this);
    c->setStyle(widgets::style::checkBoxStyle());
    c->setAutoFillBackground(true);
    QPalette pal = c->palette();
    // A button paints its background and caption with the Button roles.
    pal.setColor(QPalette::Button, widgets::style::fieldBackground());
    pal.setColor(QPalette::ButtonText, Qt::white);
    c->setPalette(pal);
    takeEntry(c, s);
    fitCaption(c);
    if (s.accessibleName.isEmpty())
        c->setAccessibleName(c->text());
    return c;
}

XPButton *SidebarSection::button(QStringView objectName)
{
    const ControlEntry &s = entry(objectName);
    auto *b = new XPButton(translated(s.caption), this);
    takeEntry(b, s);
    fitCaption(b);
    return b;
}

QTimer *SidebarSection::timer(QStringView objectName, int intervalMs)
{
    auto *t = new QTimer(this);
    t->setObjectName(objectName.toString());
    t->setInterval(intervalMs);
    return t;
}

QList<QWidget *> SidebarSection::tabOrder() const
{
    QList<QWidget *> order;
    for (QWidget *w : m_built) {
        if (w->focusPolicy() != Qt::NoFocus)
            order << w;
    }
    return order;
}

bool isBackground(const QWidget *widget)
{
    return !widget || qobject_cast<const SidebarSection *>(widget);
}

void fitCaption(QWidget *control)
{
    auto *label = qobject_cast<QLabel *>(control);
    auto *button = qobject_cast<QAbstractButton *>(control);
    const QString text = label ? label->text() : button ? button->text() : QString();
    QWidget *parent = control->parentWidget();
    // The size it had before this shrank it, unless its font was set anew since.
    const QVariant shrunkFrom = control->property(kFullPointSize);
    const bool stillShrunk =
        shrunkFrom.isValid() && control->property(kShrunkPointSize).toReal() == control->font().pointSizeF();
    const qreal fullSize = stillShrunk ? shrunkFrom.toReal() : control->font().pointSizeF();
    const bool sizedToText = control->property(kSizedToText).toBool();
    if (label && label->alignment() & Qt::AlignHCenter && parent && !sizedToText) {
        // Widened about its centre, never narrower than designed (remembered as the first width).
        if (!control->property(kDesignedWidth).isValid())
            control->setProperty(kDesignedWidth, control->width());
        const int designed = control->property(kDesignedWidth).toInt();
        const int centre = control->geometry().center().x();
        const int margins = control->width() - captionRoom(control);
        const int halfRoom = std::min(centre, parent->width() - 1 - centre);
        QFont full = control->font();
        full.setPointSizeF(fullSize);
        const int wanted = std::clamp(widestLine(QFontMetrics(full), text) + margins, designed, 2 * halfRoom);
        if (wanted != control->width())
            control->setGeometry(centre - wanted / 2, control->y(), wanted, control->height());
    }
    QFont font = control->font();
    for (int step = 0; step <= 6; ++step) {
        font.setPointSizeF(fullSize * (1.0 - step / 16.0));
        const QFontMetrics metrics(font);
        int room = captionRoom(control);
        if (sizedToText && parent) {
            const QVariant limit = control->property(kRightLimit);
            room = (limit.isValid() ? limit.toInt() : parent->width()) - control->x() -
                   (control->width() - room);
        }
        if (widestLine(metrics, text) <= room)
            break;
    }
    if (font.pointSizeF() != control->font().pointSizeF())
        control->setFont(font);
    const bool shrunk = font.pointSizeF() < fullSize;
    control->setProperty(kFullPointSize, shrunk ? QVariant(fullSize) : QVariant());
    control->setProperty(kShrunkPointSize, shrunk ? QVariant(font.pointSizeF()) : QVariant());
    if (sizedToText)
        label->adjustSize();
}

} // namespace mainwindow
