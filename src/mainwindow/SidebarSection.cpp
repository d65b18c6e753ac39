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
                               std::span<const ControlSpec> table)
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

const ControlSpec &SidebarSection::spec(QStringView objectName) const
{
    return specOf(m_table, objectName);
}

void SidebarSection::takeSpec(QWidget *control, const ControlSpec &spec)
{
    control->setObjectName(spec.objectName.toString());
    control->setToolTip(spec.toolTip.toString());
    if (spec.width > 0)
        control->setGeometry(local(spec.left, spec.top, spec.width, spec.height));
    else
        control->move(local(spec.left, spec.top, 0, 0).topLeft());
    if (!spec.accessibleName.isEmpty())
        control->setAccessibleName(spec.accessibleName.toString());
    m_built << control;
}

QLabel *SidebarSection::label(QStringView objectName)
{
    const ControlSpec &s = spec(objectName);
    auto *l = new QLabel(s.caption.toString(), this);
    takeSpec(l, s);
    if (s.width == 0)
        l->adjustSize();
    if (s.accessibleName.isEmpty())
        l->setAccessibleName(s.caption.trimmed().toString());
    return l;
}

QLineEdit *SidebarSection::field(QStringView objectName)
{
    const ControlSpec &s = spec(objectName);
    auto *e = widgets::style::newTextField<QLineEdit>(this);
    e->setFrame(false);
    takeSpec(e, s);
    e->setText(s.caption.toString());
    if (s.accessibleName.isEmpty())
        e->setAccessibleName(s.toolTip.isEmpty() ? e->objectName() : e->toolTip());
    return e;
}

QCheckBox *SidebarSection::box(QStringView objectName)
{
    const ControlSpec &s = spec(objectName);
    auto *c = new QCheckBox(s.caption.toString(), this);
    c->setStyle(widgets::style::checkBoxStyle());
    c->setAutoFillBackground(true);
    QPalette pal = c->palette();
    // A button paints its background and caption with the Button roles.
    pal.setColor(QPalette::Button, widgets::style::fieldBackground());
    pal.setColor(QPalette::ButtonText, Qt::white);
    c->setPalette(pal);
    takeSpec(c, s);
    if (s.accessibleName.isEmpty())
        c->setAccessibleName(c->text());
    return c;
}

XPButton *SidebarSection::button(QStringView objectName)
{
    const ControlSpec &s = spec(objectName);
    auto *b = new XPButton(s.caption.toString(), this);
    takeSpec(b, s);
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
