#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QWidget>

class QLabel;
class XPButton;

namespace widgets {

// What the sidebar's own windows share: the sidebar's colours and font, a size and control places in
// twips, optional frame lines drawn one pixel wide, and optionally dragging by the bare background.
// By default a frameless tool window; the small dialogs pass Qt::Window and keep the system frame.
class ToolWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Frame {
        None,
        // Along the top and left edges, and 10 twips inside the design width and height.
        Edge,
        // 8 twips inside the top and left edges, 20 twips inside the right and bottom edges.
        Inset,
    };

    explicit ToolWindow(QWidget *parent = nullptr,
                        Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint);

    // Left, top, width and height in twips, converted by the screen's logical DPI.
    static void placeTwips(QWidget *widget, int left, int top, int width, int height);
    // The window's fixed size in twips; the edge frame is laid out from it.
    void resizeTwips(int width, int height);

protected:
    void setFrame(Frame frame, const QColor &colour);
    // The left button held on the bare background moves the window; a press on a control does not.
    void setDraggable(bool on) { m_draggable = on; }

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Escape closes the window, from wherever in it the key was pressed (a control that has no use for
    // the key passes it on).
    void keyPressEvent(QKeyEvent *event) override;

    QLabel *makeLabel(const QString &objectName, const QString &text);
    XPButton *makeButton(const QString &objectName, const QString &caption);
    XPButton *makeCloseButton(); // "kapat": "X", tool tip and accessible name "Close"

private:
    Frame m_frame = Frame::None;
    QColor m_frameColour;
    QSize m_twipsSize;
    QPoint m_dragStart;
    bool m_draggable = false;
    bool m_dragArmed = false;
};

} // namespace widgets
