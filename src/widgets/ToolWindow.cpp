/*
 * Gives a window its colours, a layout in twips, frame lines, dragging and closing by Escape.
 * setFrame() chooses the lines paintEvent() draws; the Edge frame also needs the design size that
 * resizeTwips() stores. A drag passes through three mouse handlers: the press arms it and notes
 * the grip, moves shift the window, and the release disarms it. The make functions create named
 * controls as children of the window, which deletes them with itself.
 */
#include "widgets/ToolWindow.h"

#include "platform/Screen.h"
#include "widgets/SidebarStyle.h"
#include "widgets/XPButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace widgets {

ToolWindow::ToolWindow(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    style::applyColours(this);
}

void ToolWindow::placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(style::twipsRect(left, top, width, height));
}

void ToolWindow::resizeTwips(int width, int height)
{
    // Kept in twips because paintEvent() takes 10 twips off before it converts to pixels.
    m_twipsSize = QSize(width, height);
    setFixedSize(style::twipsSize(width, height));
}

void ToolWindow::setFrame(Frame frame, const QColor &colour)
{
    m_frame = frame;
    m_frameColour = colour;
    update();
}

void ToolWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_frame == Frame::None)
        return;
    QPainter p(this);
    p.setPen(QPen(m_frameColour, 1));
    // The last column and row of pixels are at width - 1 and height - 1; a line drawn at width()
    // would fall outside the window.
    const int w = width() - 1;
    const int h = height() - 1;
    if (m_frame == Frame::Edge) {
        // For a design width of 3000 the right line stands at the pixel for 2990 twips.
        const int right = platform::twipsToPixelsX(m_twipsSize.width() - 10);
        const int bottom = platform::twipsToPixelsY(m_twipsSize.height() - 10);
        p.drawLine(0, 0, w, 0);
        p.drawLine(right, 0, right, h);
        p.drawLine(0, bottom, w, bottom);
        p.drawLine(0, 0, 0, h);
    } else {
        const int near = platform::twipsToPixelsX(8);
        const int top = platform::twipsToPixelsY(8);
        // The far lines are measured back from the window's size in pixels, so this frame does not
        // depend on m_twipsSize.
        const int farX = width() - platform::twipsToPixelsX(20);
        const int farY = height() - platform::twipsToPixelsY(20);
        p.drawLine(0, top, w, top);
        p.drawLine(0, farY, w, farY);
        p.drawLine(near, 0, near, h);
        p.drawLine(farX, 0, farX, h);
    }
}

void ToolWindow::mousePressEvent(QMouseEvent *event)
{
    // Only the bare background drags; a press that a label passed on does not.
    m_dragArmed = m_draggable && childAt(event->position().toPoint()) == nullptr;
    if (m_dragArmed)
        m_dragStart = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void ToolWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Positions are relative to the window, which moves along, so the distance from the grip is
    // just the step still to make: gripped at (10, 10) and now at (14, 10), the window goes 4
    // pixels right. The grip itself stays unchanged. Holding a second button pauses the drag.
    if (m_dragArmed && event->buttons() == Qt::LeftButton)
        move(pos() + (event->position().toPoint() - m_dragStart));
    QWidget::mouseMoveEvent(event);
}

void ToolWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go of one of two held buttons keeps the drag armed; it ends when none is held.
    if (event->buttons() == Qt::NoButton)
        m_dragArmed = false;
    QWidget::mouseReleaseEvent(event);
}

void ToolWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier goes on to QWidget like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QLabel *ToolWindow::makeLabel(const QString &objectName, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(objectName);
    return label;
}

XPButton *ToolWindow::makeButton(const QString &objectName, const QString &caption)
{
    auto *button = new XPButton(caption, this);
    button->setObjectName(objectName);
    return button;
}

XPButton *ToolWindow::makeCloseButton()
{
    XPButton *button = makeButton(u"kapat"_s, u"X"_s);
    // The caption is a sign; a screen reader says what the button does.
    button->setToolTip(tr("Close", "closes this window"));
    button->setAccessibleName(tr("Close", "closes this window"));
    // The button and the Escape key both end in close(), so a window that overrides closeEvent()
    // sees either way of closing.
    connect(button, &QAbstractButton::clicked, this, &QWidget::close);
    return button;
}

} // namespace widgets
