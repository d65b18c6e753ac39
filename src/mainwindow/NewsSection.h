#pragma once

#include "mainwindow/SidebarSection.h"

class EntryList;
namespace core {
class GameLauncher;
class LaunchFields;
} // namespace core
class QPlainTextEdit;
class RssPanel;
namespace widgets {
class WindowKit;
}

namespace mainwindow {

// The lower part of the sidebar: the news reader (its panel drives the feed and headline lists, the fold
// button and the refresh minutes), the notes shown while the news is folded away, and the credit line.
// On a screen taller than the design it takes the extra height.
class NewsSection final : public SidebarSection
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewsSection)
public:
    static constexpr int kTopTwips = 7410;
    // Down to the sidebar's designed foot; more on a taller screen.
    static constexpr int kHeightTwips = kSidebarHeightTwips - kTopTwips;
    // The feed list (cboAddress) stands at 105, 7755, 2235 x 570 and the headlines (lstHeadlines) at
    // 105, 8340, 2685 x 2010: the news panel builds them.
    static constexpr ControlEntry kControls[] = {
        {u"rssAcKapa", 135, 7530, 195, 195, u"-", {}, u"Fold news"},
        {u"Label8", 360, 7530, 0, 0, u"RSS Feeds:", {}, {}},
        {u"yukleniyor", 1545, 7575, 0, 0, u"Loading..", {}, {}},
        {u"addRss", 2370, 7770, 450, 270, u"Add", u"Add RSS Feed", u"Add feed"},
        {u"delRss", 2370, 8070, 450, 270, u"Del", u"Delete RSS Feed", u"Delete feed"},
        // The minutes box stands in the caption's run of blanks.
        {u"Label9", 225, 10395, 0, 0, u"Refresh every        minutes.", {}, u"Refresh every"},
        {u"refreshtime", 1470, 10395, 300, kFieldHeightTwips, u"60", u"Minute", {}},
        {u"Label5", 180, 7530, 0, 0, u"Notes:", {}, {}},
        // Screen readers name the notes by their caption, Label5.
        {u"notlar", 180, 7800, 2535, 2505, {}, {}, {}},
        {u"madeby", 765, 10650, 1365, 180, u"Kestrun by its makers", {}, {}},
    };
    // Label9 after a count of 1.
    static constexpr QStringView kRefreshOneMinute = u"Refresh every        minute.";

    NewsSection(QWidget *sidebar, EntryList &feeds, core::LaunchFields &fields, core::GameLauncher &launcher,
                widgets::WindowKit &kit);

    RssPanel *newsPanel() const { return m_newsPanel; }
    QPlainTextEdit *notesEdit() const { return m_notesEdit; }
    // Timer1: the news panel's minute.
    QTimer *refreshTimer() const { return m_refreshTimer; }
    QList<QWidget *> tabOrder() const override;
    // The sidebar is `extraHeight` pixels taller than designed.
    void stretch(int extraHeight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRefreshCaption();
    void showRefreshUnit(const QString &minutes);

    widgets::WindowKit &m_kit;
    XPButton *m_addFeedButton = nullptr;
    QLabel *m_refreshLabel = nullptr;
    QLineEdit *m_refreshMinutesEdit = nullptr;
    QPlainTextEdit *m_notesEdit = nullptr;
    QLabel *m_madeByLabel = nullptr;
    QTimer *m_refreshTimer = nullptr;
    RssPanel *m_newsPanel = nullptr;
};

} // namespace mainwindow
