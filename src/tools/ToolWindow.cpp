/*
 * Gives the tool windows their common look and behaviour. The constructor sets font, colours and a
 * style sheet that child controls created later take on, and the make helpers create children
 * owned by the window. A derived window sets its size first and then lays the frame lines, which
 * painting draws from the stored coordinates. Dragging runs across the three mouse handlers
 * through the armed flag and the start point.
 */
#include "tools/ToolWindow.h"

#include "platform/Screen.h"
#include "widgets/XPButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace tools {

const QColor ToolWindow::kBackground(49, 60, 74);
const QColor ToolWindow::kFieldBackground(60, 142, 55);

ToolWindow::ToolWindow(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);

    // Verdana 8.25 pt as the windows were designed; DejaVu Sans has its metrics where Verdana is missing.
    QFont font(u"Verdana"_s);
    font.setFamilies({u"Verdana"_s, u"DejaVu Sans"_s});
    font.setPointSizeF(8.25);
    setFont(font);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // The green here repeats kFieldBackground as text, so the two have to be changed together.
    setStyleSheet(u"QLineEdit { background: rgb(60,142,55); color: white; border: 1px solid rgb(30,90,30); }"
                  "QCheckBox { background: rgb(60,142,55); color: white; }"
                  "QLabel { color: white; }"_s);
}

void ToolWindow::bringForward(QWidget *window, bool isNew)
{
    if (isNew) {
        // Puts the window's middle on the middle of the usable screen area, which relies on its
        // size being set already. A window that was open keeps its place.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void ToolWindow::placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(platform::twipsToPixelsX(left), platform::twipsToPixelsY(top),
                        platform::twipsToPixelsX(width), platform::twipsToPixelsY(height));
}

void ToolWindow::resizeTwips(int width, int height)
{
    setFixedSize(platform::twipsToPixelsX(width), platform::twipsToPixelsY(height));
}

// Works from the current size, so it must run after resizeTwips, and again if the size changes.
void ToolWindow::layFrameLines()
{
    const int w = width() - 1;
    const int h = height() - 1;
    const int near = platform::twipsToPixelsX(8);
    const int farX = width() - platform::twipsToPixelsX(20);
    const int farY = height() - platform::twipsToPixelsY(20);
    m_lines[0] = QLine(0, platform::twipsToPixelsY(8), w, platform::twipsToPixelsY(8));
    m_lines[1] = QLine(0, farY, w, farY);
    m_lines[2] = QLine(near, 0, near, h);
    m_lines[3] = QLine(farX, 0, farX, h);
    update();
}

void ToolWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QColor(200, 210, 225));
    p.drawLines(m_lines, 4);
}

void ToolWindow::mousePressEvent(QMouseEvent *event)
{
    // Only the bare background drags; a press that a label passed on does not.
    m_dragArmed = childAt(event->position().toPoint()) == nullptr;
    if (m_dragArmed)
        m_dragStart = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void ToolWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Positions are relative to the window: pressed at (50, 20) and now at (60, 25), the window
    // moves by (10, 5) and the pointer is back at (50, 20) within it, so m_dragStart stays valid.
    // With a second button held, the window does not move.
    if (m_dragArmed && event->buttons() == Qt::LeftButton)
        move(pos() + (event->position().toPoint() - m_dragStart));
    QWidget::mouseMoveEvent(event);
}

void ToolWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // On a release, buttons() holds those still down, so the drag is disarmed only with the last
    // one.
    if (event->buttons() == Qt::NoButton)
        m_dragArmed = false;
    QWidget::mouseReleaseEvent(event);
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
    button->setToolTip(u"Close"_s);
    // Closing also deletes the window, because of WA_DeleteOnClose, so a plain pointer kept to it
    // would dangle.
    connect(button, &XPButton::Click, this, &QWidget::close);
    return button;
}

} // namespace tools
