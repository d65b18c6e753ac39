#pragma once

#include <QWidget>

class KestrunState;
class QLabel;
class XPButton;

// The About window: the version in its caption, the credit text and Close. One at a time: opening it
// while it is open brings the same window forward; closing it unloads it.
class About final : public QWidget
{
    Q_OBJECT
public:
    explicit About(KestrunState &state, QWidget *parent = nullptr);

    // Shows the one About window, building it anew when it is not open.
    static About *showWindow(KestrunState &state);

    // "Kestrun v1.0 - About"; the revision shows only when it is not 0.
    static QString caption(int major, int minor, int revision);
    static QString creditText();

private:
    QLabel *m_label;
    XPButton *m_kapat;
};
