/*
 * Draws a gradient push button and refits its caption when the text, the button's size or the
 * given font changes. m_fullFont keeps the unshrunk font that each fitting starts from, and
 * m_fitting lets changeEvent() tell the fitting's own font changes from those made outside. Qt's
 * clicked signal and mouse moves are passed on as Click and MouseMove, the latter with buttons and
 * modifiers packed into bits.
 */
#include "widgets/XPButton.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"
#include "widgets/CaptionFit.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The windows were laid out for Verdana; DejaVu Sans shares its wide metrics on Linux. Captions shrink
// with a layout scaled down to fit the screen, or they would run out of their buttons.
QFont captionFont()
{
    QFont f(platform::installedFontFamily(u"Verdana"_s));
    f.setPointSizeF(8 * platform::layoutScale());
    return f;
}

// Button and shift bits as the windows' MouseMove handlers expect them.
int buttonBits(Qt::MouseButtons buttons)
{
    // Buttons held together add up: left and middle give 1 + 4 = 5. Other buttons are left out.
    int bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= 1;
    if (buttons & Qt::RightButton)
        bits |= 2;
    if (buttons & Qt::MiddleButton)
        bits |= 4;
    return bits;
}

int shiftBits(Qt::KeyboardModifiers modifiers)
{
    // Shift with Alt gives 1 + 4 = 5.
    int bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= 1;
    if (modifiers & Qt::ControlModifier)
        bits |= 2;
    if (modifiers & Qt::AltModifier)
        bits |= 4;
    return bits;
}

} // namespace

XPButton::XPButton(QWidget *parent)
    : QAbstractButton(parent), m_colorBegin(255, 255, 255), m_colorEnd(198, 211, 239), m_foreColor(Qt::black)
{
    setFont(captionFont());
    // Set directly as well, so that the fitting has its full size even if setFont() brought no
    // FontChange event.
    m_fullFont = font();
    setFocusPolicy(Qt::StrongFocus);
    // MouseMove fires on hover too, not only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // clicked also comes from the keyboard and from click(), so Click covers those too.
    connect(this, &QAbstractButton::clicked, this, [this] { emit Click(); });
}

XPButton::XPButton(const QString &caption, QWidget *parent) : XPButton(parent)
{
    setCaption(caption);
}

QString XPButton::Caption() const
{
    return text();
}

void XPButton::setCaption(const QString &caption)
{
    setText(caption);
    // Screen readers and UI automation find the button by what it shows.
    setAccessibleName(caption);
    // Must follow setText(), because the fitting measures text(). The size hint depends on both
    // the text and the fitted font, so the layout is told last.
    fitCaption();
    updateGeometry();
    update();
}

void XPButton::setColorBegin(const QColor &c)
{
    m_colorBegin = c;
    update();
}

void XPButton::setColorEnd(const QColor &c)
{
    m_colorEnd = c;
    update();
}

void XPButton::setForeColor(const QColor &c)
{
    m_foreColor = c;
    update();
}

QSize XPButton::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + 16, fm.height() + 10};
}

void XPButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    if (r.isEmpty())
        return;

    QColor top = m_colorBegin;
    QColor bottom = m_colorEnd;
    // The order of the tests sets the priority: a disabled button shows neither press nor hover,
    // and a pressed one does not lighten.
    if (!isEnabled()) {
        top = QColor(236, 236, 236);
        bottom = QColor(212, 212, 212);
    } else if (isDown()) {
        // Swapping the ends turns the gradient upside down, which makes the button look pushed in.
        std::swap(top, bottom);
    } else if (m_hover) {
        top = top.lighter(106);
        bottom = bottom.lighter(106);
    }

    QLinearGradient g(0, 0, 0, r.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);

    p.setPen(isEnabled() ? QColor(0, 60, 116) : QColor(160, 160, 160));
    // A one pixel outline reaches one pixel beyond the rectangle's width and height, hence the -1:
    // on a button 80 wide the sides fall on columns 0 and 79. The focus outline below runs from
    // column 2 to 77 in the same way.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (hasFocus() && isEnabled()) {
        p.setPen(QPen(QColor(120, 150, 200), 1, Qt::DotLine));
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }

    p.setFont(font());
    p.setPen(isEnabled() ? m_foreColor : QColor(150, 150, 150));
    // The caption moves one pixel right and down with the press.
    const QRect textRect = isDown() ? r.translated(1, 1) : r;
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

void XPButton::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    emit MouseMove(buttonBits(event->buttons()), shiftBits(event->modifiers()), pos.x(), pos.y());
    QAbstractButton::mouseMoveEvent(event);
}

void XPButton::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void XPButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void XPButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    // The room for the caption has changed. A button that grew gets a larger caption back, as the
    // fitting starts from m_fullFont.
    fitCaption();
}

void XPButton::changeEvent(QEvent *event)
{
    // A font given from outside is the new full size; the fitting's own changes are not.
    if (event->type() == QEvent::FontChange && !m_fitting) {
        m_fullFont = font();
        fitCaption();
    }
    QAbstractButton::changeEvent(event);
}

void XPButton::fitCaption()
{
    if (m_fitting)
        return;
    // setFont() below sends a FontChange straight back into changeEvent(). Without the flag the
    // shrunk font would be taken for the full one and could never grow again. The rollback
    // restores the flag however the function ends.
    const QScopedValueRollback<bool> guard(m_fitting, true);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    // The style says how much width a push button leaves for its contents, although paintEvent()
    // draws the button itself.
    const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    // The & of a shortcut is not drawn as a character, so it is not measured.
    const QString shown = QString(text()).remove(u'&');
    setFont(widgets::fittingFont(
        m_fullFont, [&](const QFont &f) { return QFontMetrics(f).horizontalAdvance(shown) <= room; }));
}
