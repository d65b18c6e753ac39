#pragma once

#include "mainwindow/SidebarSection.h"

namespace widgets {
class WindowKit;
}

namespace mainwindow {

// The head of the sidebar: the menu button, the title, the version, the clock and the date.
class HeaderSection final : public SidebarSection
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HeaderSection)
public:
    static constexpr int kTopTwips = 0;
    static constexpr int kHeightTwips = 1095;
    static constexpr ControlEntry kControls[] = {
        {u"kapat",
         75,
         75,
         300,
         300,
         QT_TRANSLATE_NOOP3("mainwindow::HeaderSection", "^", "the menu button"),
         {QT_TRANSLATE_NOOP("mainwindow::HeaderSection", "Menu")},
         {QT_TRANSLATE_NOOP("mainwindow::HeaderSection", "Menu")}},
        {u"Label1",
         450,
         -150,
         2430,
         585,
         QT_TRANSLATE_NOOP3("mainwindow::HeaderSection", "\nKestrun", "the program's name"),
         {},
         {}},
        {u"version", 2145, 255, 0, 0, verbatim("v?.?"), {}, {}},
        {u"saat", 1110, 510, 735, 270, verbatim("00:00"), {}, {}},
        {u"tarih", 1035, 765, 885, 195, verbatim("dd.mm.yy"), {}, {}},
    };

    HeaderSection(QWidget *sidebar, widgets::WindowKit &kit);

    XPButton *menuButton() const { return m_menuButton; }
    // Shows the time and date now and sets the clock to update at the turn of the minute.
    void updateClock();
    // Out of sight the clock rests; back in sight it catches up at once.
    void restClock();
    void resumeClock();

signals:
    void menuClicked();

private:
    XPButton *m_menuButton;
    QLabel *m_clockLabel;
    QLabel *m_dateLabel;
    QTimer *m_clockTimer;
    int m_dateLabelCentre;
    int m_clockLabelCentre = 0;
};

} // namespace mainwindow
