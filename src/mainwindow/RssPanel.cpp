#include "mainwindow/RssPanel.h"

#include "core/KestrunState.h"
#include "dialogs/AddFeedWindow.h"
#include "mainwindow/ListControls.h"
#include "morphlistbox/MorphListBox.h"
#include "rss/RefreshCounter.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using morphlistbox::MorphListBox;

namespace {
// Tops of the fold button and the "RSS Feeds:" caption, in twips.
constexpr int kOpenTop = 7515;
constexpr int kFoldedTop = 10335;
} // namespace

RssPanel::RssPanel(QWidget *host, KestrunState &state, widgets::WindowKit &kit, const NewsControls &controls)
    : QObject(host), m_host(host), m_state(state), m_kit(kit), m_controls(controls),
      m_loader(new FeedLoader(this))
{
    setObjectName(u"RssPanel"_s);
    m_feedList = mainwindow::makeFormList(host, u"cboAddress"_s, 105, 7755, 2235, 570);
    m_headlineList = mainwindow::makeFormList(host, u"lstHeadlines"_s, 105, 8340, 2685, 2010);
    m_feedList->setToolTip(u"RSS Feeds"_s);
    mirrorState();

    connect(m_loader, &FeedLoader::finished, this, &RssPanel::showHeadlines);
    connect(m_controls.foldButton, &XPButton::Click, this, &RssPanel::toggleFold);
    connect(m_controls.addButton, &XPButton::Click, this, &RssPanel::openAddFeed);
    connect(m_controls.deleteButton, &XPButton::Click, this, &RssPanel::deletePickedFeed);
    connect(m_controls.refreshTimer, &QTimer::timeout, this, &RssPanel::minuteTick);
    connect(m_feedList, &MorphListBox::DblClick, this, &RssPanel::loadPickedFeed);
    connect(m_headlineList, &MorphListBox::Click, this, &RssPanel::showHeadlineTip);
    connect(m_headlineList, &MorphListBox::DblClick, this, &RssPanel::openHeadline);
    kit.watch(m_feedList);
    kit.watch(m_headlineList);
}

void RssPanel::mirrorState()
{
    // The control is never sorted, so its rows are the state's rows.
    EntryList &feeds = m_state.feeds();
    mainwindow::showNames(m_feedList, feeds);
    connect(&feeds, &EntryList::appended, this,
            [this](int row) { m_feedList->AddItem(m_state.feeds().name(row)); });
    connect(&feeds, &EntryList::removed, this, [this](int row) { m_feedList->RemoveItem(row); });
    connect(&feeds, &EntryList::cleared, this, [this] { m_feedList->Clear(); });
}

bool RssPanel::isOpen() const
{
    return m_controls.foldButton->Caption() == u"-"_s;
}

void RssPanel::loadHeadlines()
{
    m_headlineList->Clear();
    m_items.clear();
    m_link.clear();
    // The download runs while the window goes on; "Loading.." stays up until it ends.
    m_loader->start(m_state.feeds().value(m_feedList->ListIndex()));
}

void RssPanel::showHeadlines(const QList<rss::Headline> &headlines, bool ok)
{
    m_items = ok ? headlines : QList<rss::Headline>();
    // The list is replaced as a whole, with one redraw instead of one per row (Clear turns redrawing
    // back on, so it goes first).
    m_headlineList->Clear();
    m_headlineList->setRedrawFlag(false);
    for (const rss::Headline &h : std::as_const(m_items)) {
        m_headlineList->AddItem(h.title);
        m_link = h.link;
    }
    m_headlineList->setRedrawFlag(true);
    m_headlineList->Refresh();
    m_controls.loadingLabel->hide();
    emit loaded();
}

void RssPanel::loadPickedFeed()
{
    m_controls.loadingLabel->show();
    loadHeadlines();
}

void RssPanel::showHeadlineTip()
{
    m_headlineList->setToolTip(m_headlineList->Text() + u" (Double Click)"_s);
}

void RssPanel::openHeadline()
{
    // No row picked, or a headline without a link: there is nothing to open.
    const qint32 row = m_headlineList->ListIndex();
    if (row < 0 || row >= m_items.size())
        return;
    m_link = m_items.at(row).link;
    if (!m_link.isEmpty())
        platform::OpenBrowser(m_link, m_opener);
}

void RssPanel::toggleFold()
{
    XPButton *foldButton = m_controls.foldButton;
    // The sidebar may fold its own controls on the same click before this runs: then only the lists
    // follow the caption it left, so that one click never folds twice.
    const QString expected = m_open ? u"-"_s : u"+"_s;
    if (foldButton->Caption() != expected) {
        m_open = foldButton->Caption() == u"-"_s;
        m_feedList->setVisible(m_open);
        m_headlineList->setVisible(m_open);
        return;
    }
    const bool fold = m_open;
    m_open = !fold;
    const int top = widgets::style::twipsRect(0, fold ? kFoldedTop : kOpenTop, 0, 0).top();
    m_controls.caption->move(m_controls.caption->x(), top);
    foldButton->move(foldButton->x(), top);
    if (fold)
        m_controls.loadingLabel->hide();
    for (QWidget *w :
         {static_cast<QWidget *>(m_feedList), static_cast<QWidget *>(m_headlineList),
          static_cast<QWidget *>(m_controls.addButton), static_cast<QWidget *>(m_controls.deleteButton),
          static_cast<QWidget *>(m_controls.refreshCaption),
          static_cast<QWidget *>(m_controls.refreshMinutes)})
        w->setVisible(!fold);
    foldButton->setCaption(fold ? u"+"_s : u"-"_s);
    m_controls.notesCaption->setVisible(fold);
    m_controls.notes->setVisible(fold);
}

void RssPanel::openAddFeed()
{
    m_kit.showOrRaise<AddFeedWindow>([this] { return new AddFeedWindow(m_state, m_kit); });
}

void RssPanel::deletePickedFeed()
{
    m_state.feeds().removeAt(m_feedList->ListIndex());
}

void RssPanel::minuteTick()
{
    const rss::RefreshStep step = rss::refreshTick(m_elapsedMinutes, m_controls.refreshMinutes->text());
    if (step.download) {
        if (isOpen())
            m_controls.loadingLabel->show();
        loadHeadlines();
    }
    m_elapsedMinutes = step.elapsed;
}
