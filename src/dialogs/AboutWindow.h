#pragma once

#include "widgets/ToolWindow.h"

class QLabel;
class XPButton;

namespace widgets {
class WindowKit;
}

// The About window: the version in its caption, the credit text and Close. One at a time (through the
// window kit): opening it while it is open brings the same window forward; closing it unloads it.
class AboutWindow final : public widgets::ToolWindow
{
    Q_OBJECT
public:
    // Needs nothing of the program state: only the kit, for the activity watch.
    explicit AboutWindow(widgets::WindowKit &kit, QWidget *parent = nullptr);

    // "Kestrun v1.0 - About"; the revision shows only when it is not 0.
    static QString caption(int major, int minor, int revision);
    static QString creditText();

private:
    QLabel *m_creditLabel;
    XPButton *m_closeButton;
};
