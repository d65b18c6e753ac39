#include "mainwindow/SidebarSection.h"

#include "widgets/SidebarStyle.h"
#include "widgets/XPButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using widgets::style::twipsRect;

namespace mainwindow {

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

void SidebarSection::takeEntry(QWidget *control, const ControlEntry &entry)
{
    control->setObjectName(entry.objectName.toString());
    control->setToolTip(entry.toolTip.toString());
    if (entry.width > 0)
        control->setGeometry(local(entry.left, entry.top, entry.width, entry.height));
    else
        control->move(local(entry.left, entry.top, 0, 0).topLeft());
    if (!entry.accessibleName.isEmpty())
        control->setAccessibleName(entry.accessibleName.toString());
    m_built << control;
}

QLabel *SidebarSection::label(QStringView objectName)
{
    const ControlEntry &s = entry(objectName);
    auto *l = new QLabel(s.caption.toString(), this);
    takeEntry(l, s);
    if (s.width == 0)
        l->adjustSize();
    if (s.accessibleName.isEmpty())
        l->setAccessibleName(s.caption.trimmed().toString());
    return l;
}

QLineEdit *SidebarSection::field(QStringView objectName)
{
    const ControlEntry &s = entry(objectName);
    auto *e = widgets::style::newTextField<QLineEdit>(this);
    e->setFrame(false);
    takeEntry(e, s);
    e->setText(s.caption.toString());
    if (s.accessibleName.isEmpty())
        e->setAccessibleName(s.toolTip.isEmpty() ? e->objectName() : e->toolTip());
    return e;
}

QCheckBox *SidebarSection::box(QStringView objectName)
{
    const ControlEntry &s = entry(objectName);
    auto *c = new QCheckBox(s.caption.toString(), this);
    c->setStyle(widgets::style::checkBoxStyle());
    c->setAutoFillBackground(true);
    QPalette pal = c->palette();
    // A button paints its background and caption with the Button roles.
    pal.setColor(QPalette::Button, widgets::style::fieldBackground());
    pal.setColor(QPalette::ButtonText, Qt::white);
    c->setPalette(pal);
    takeEntry(c, s);
    if (s.accessibleName.isEmpty())
        c->setAccessibleName(c->text());
    return c;
}

XPButton *SidebarSection::button(QStringView objectName)
{
    const ControlEntry &s = entry(objectName);
    auto *b = new XPButton(s.caption.toString(), this);
    takeEntry(b, s);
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

} // namespace mainwindow
