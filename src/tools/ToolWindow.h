#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;
class XPButton;

namespace tools {

// The look and handling both game tool windows share: a modeless frameless tool window in the
// sidebar's colours, four frame lines, dragging by the background, and placement in twips. The window
// deletes itself when it closes, so each opening builds it anew.
class ToolWindow : public QWidget
{
    Q_OBJECT
public:
    // Sidebar colours: background and the text fields' green.
    static const QColor kBackground;
    static const QColor kFieldBackground;

    explicit ToolWindow(QWidget *parent = nullptr);

    // Left, top, width and height in twips, converted by the screen's logical DPI.
    static void placeTwips(QWidget *widget, int left, int top, int width, int height);
    // Each tool opens once: a new window is centred on the screen, an open one is brought forward.
    static void bringForward(QWidget *window, bool isNew);
    void resizeTwips(int width, int height);

protected:
    // Lays the four frame lines: top at y = 8, bottom at height - 20, left at x = 8, right at
    // width - 20 (twips).
    void layFrameLines();

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    QLabel *makeLabel(const QString &objectName, const QString &text);
    XPButton *makeButton(const QString &objectName, const QString &caption);
    XPButton *makeCloseButton(); // "X", tool tip "Close"

private:
    QLine m_lines[4];
    QPoint m_dragStart;
    bool m_dragArmed = false;
};

} // namespace tools
