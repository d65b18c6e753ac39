#include "mainwindow/RssPanel.h"

#include "core/EntryList.h"
#include "dialogs/AddFeedWindow.h"
#include "mainwindow/ListControls.h"
#include "morphlistbox/MorphListBox.h"
#include "rss/RefreshCounter.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;
using morphlistbox::MorphListBox;

namespace {
// Tops of the fold button and the "RSS Feeds:" caption, in twips.
constexpr int kOpenTop = 7515;
constexpr int kFoldedTop = 10335;
} // namespace

RssPanel::RssPanel(QWidget *host, EntryList &feeds, Tell tell, widgets::WindowKit &kit,
                   const NewsControls &controls)
    : QObject(host), m_host(host), m_feeds(feeds), m_tell(std::move(tell)), m_kit(kit), m_controls(controls),
      m_loader(new FeedLoader(this))
{
    setObjectName(u"RssPanel"_s);
    m_feedList = mainwindow::makeFormList(host, u"cboAddress"_s, 105, 7755, 2235, 570);
    m_headlineList = mainwindow::makeFormList(host, u"lstHeadlines"_s, 105, 8340, 2685, 2010);
    m_feedList->setToolTip(tr("RSS Feeds"));
    m_feedList->setAccessibleName(tr("Feeds"));
    m_headlineList->setAccessibleName(tr("Headlines"));
    m_headlineList->setItemDescriber([panel = QPointer<RssPanel>(this)](qint32 row) {
        return panel ? panel->fullHeadline(row) : QString();
    });
    m_headlineList->installEventFilter(this);
    mirrorState();

    connect(m_loader, &FeedLoader::finished, this, &RssPanel::showHeadlines);
    connect(m_controls.foldButton, &QAbstractButton::clicked, this, &RssPanel::toggleFold);
    connect(m_controls.addButton, &QAbstractButton::clicked, this, &RssPanel::openAddFeed);
    connect(m_controls.deleteButton, &QAbstractButton::clicked, this, &RssPanel::deletePickedFeed);
    connect(m_controls.refreshTimer, &QTimer::timeout, this, &RssPanel::minuteTick);
    connect(m_feedList, &MorphListBox::DblClick, this, &RssPanel::loadPickedFeed);
    connect(m_headlineList, &MorphListBox::Click, this, &RssPanel::showHeadlineTip);
    connect(m_headlineList, &MorphListBox::DblClick, this, &RssPanel::openHeadline);
    connect(&m_browser, &platform::BrowserLauncher::failed, this,
            [this](const QUrl &url) { tellNoBrowser(url.toString()); });
    kit.watch(m_feedList);
    kit.watch(m_headlineList);
}

void RssPanel::mirrorState()
{
    // The control is never sorted, so its rows are the state's rows.
    EntryList &feeds = m_feeds;
    mainwindow::showNames(m_feedList, feeds);
    connect(&feeds, &EntryList::appended, this, [this](int row) { m_feedList->AddItem(m_feeds.name(row)); });
    connect(&feeds, &EntryList::inserted, this,
            [this](int row) { m_feedList->AddItem(m_feeds.name(row), row); });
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
    // Until the player picks a feed, the first one is the one shown and refreshed.
    if (m_feedList->ListIndex() < 0 && m_feedList->ListCount() > 0)
        m_feedList->setListIndex(0);
    m_loadingAddress = m_feeds.value(m_feedList->ListIndex());
    // The download runs while the window goes on; "Loading.." stays up until it ends.
    m_loader->start(m_loadingAddress);
}

void RssPanel::loadAtStart()
{
    if (m_feeds.count() == 0)
        return;
    loadPickedFeed();
}

QString RssPanel::failureText(const QString &address, const QString &reason)
{
    const QUrl url = FeedFetcher::feedUrl(address);
    if (!url.isValid())
        return tr("Could not load: not a web address");
    QString text = url.isLocalFile() ? tr("Could not load: cannot read %1").arg(url.toLocalFile())
                                     : tr("Could not load: no feed from %1").arg(url.host());
    // What went wrong, as the loader says it, so a player can tell a dead server from a moved feed.
    QString why = reason.trimmed();
    while (why.endsWith(u'.'))
        why.chop(1);
    if (!why.isEmpty())
        text = tr("%1 (%2)", "a failure and the reason the loader gave").arg(text, why);
    return text;
}

void RssPanel::showHeadlines(const QList<rss::Headline> &headlines, bool ok, const QString &reason)
{
    // A failed load brings the feed's last good headlines, if any: they stay, with the failure below.
    m_items = headlines;
    // The list is replaced as a whole, with one redraw instead of one per row (Clear turns redrawing
    // back on, so it goes first).
    m_headlineList->Clear();
    m_headlineList->setRedrawFlag(false);
    // A title wider than the list ends in "…" instead of being cut mid-letter; the tool tip shows it
    // whole. The scroll bar's width stays free.
    const QFontMetrics metrics(m_headlineList->font());
    const int room =
        m_headlineList->width() - 2 * m_headlineList->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (const rss::Headline &h : std::as_const(m_items)) {
        m_headlineList->AddItem(metrics.elidedText(h.title, Qt::ElideRight, room));
        m_link = h.link;
    }
    // A failed download says so below whatever headlines are left; the row is no headline and opens
    // nothing.
    if (!ok)
        m_headlineList->AddItem(failureText(m_loadingAddress, reason));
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

QString RssPanel::fullHeadline(qint32 row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row).title : m_headlineList->List(row);
}

void RssPanel::showHeadlineTip()
{
    const qint32 row = m_headlineList->ListIndex();
    const QString title = row >= 0 && row < m_items.size() ? m_items.at(row).title : m_headlineList->Text();
    m_headlineList->setToolTip(tr("%1 (Double Click)", "a headline's tool tip").arg(title));
}

// The row under the pointer shows its headline whole; between rows, the list's own tip.
bool RssPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_headlineList && event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const qint32 row = m_headlineList->MouseOverIndex(float(help->pos().y()));
        if (row >= 0 && row < m_items.size()) {
            QToolTip::showText(help->globalPos(),
                               tr("%1 (Double Click)", "a headline's tool tip").arg(m_items.at(row).title),
                               m_headlineList);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void RssPanel::openHeadline()
{
    // No row picked, or a headline without a link: there is nothing to open.
    const qint32 row = m_headlineList->ListIndex();
    if (row < 0 || row >= m_items.size())
        return;
    m_link = m_items.at(row).link;
    if (m_link.isEmpty())
        return;
    if (!platform::browsableUrl(m_link).isValid())
        m_tell(tr("This headline's link is not a web address: %1").arg(m_link));
    else if (!platform::OpenBrowser(m_link, m_opener))
        tellNoBrowser(m_link);
}

void RssPanel::tellNoBrowser(const QString &link)
{
    m_tell(tr("No web browser could open %1").arg(link));
}

void RssPanel::toggleFold()
{
    XPButton *foldButton = m_controls.foldButton;
    const bool fold = m_open;
    m_open = !fold;
    const int top = mainwindow::hostRect(m_host, 0, fold ? kFoldedTop : kOpenTop, 0, 0).top() +
                    (fold ? m_extraHeight : 0);
    m_controls.caption->move(m_controls.caption->x(), top);
    foldButton->move(foldButton->x(), top);
    if (fold)
        m_controls.loadingLabel->hide();
    for (QWidget *w :
         {static_cast<QWidget *>(m_feedList), static_cast<QWidget *>(m_headlineList),
          static_cast<QWidget *>(m_controls.addButton), static_cast<QWidget *>(m_controls.deleteButton),
          static_cast<QWidget *>(m_controls.refreshCaption),
          static_cast<QWidget *>(m_controls.refreshMinutes), static_cast<QWidget *>(m_controls.refreshUnit)})
        if (w)
            w->setVisible(!fold);
    foldButton->setCaption(fold ? u"+"_s : u"-"_s);
    m_controls.notesCaption->setVisible(fold);
    m_controls.notes->setVisible(fold);
}

void RssPanel::stretch(int extraHeight)
{
    const auto grow = [this, extraHeight](QWidget *w, int top, int height) {
        const QRect designed = mainwindow::hostRect(m_host, 0, top, 0, height);
        w->setGeometry(w->x(), designed.y(), w->width(), designed.height() + extraHeight);
    };
    const auto lower = [this, extraHeight](QWidget *w, int top) {
        w->move(w->x(), mainwindow::hostRect(m_host, 0, top, 0, 0).y() + extraHeight);
    };
    const int shift = extraHeight - m_extraHeight;
    m_extraHeight = extraHeight;
    grow(m_headlineList, 8340, 2010);
    grow(m_controls.notes, 7800, 2505);
    lower(m_controls.refreshCaption, 10395);
    lower(m_controls.refreshMinutes, 10395);
    if (m_controls.refreshUnit)
        lower(m_controls.refreshUnit, 10395);
    // Folded, the fold button and its caption sit at the bottom and move with it.
    if (!m_open) {
        for (QWidget *w :
             {static_cast<QWidget *>(m_controls.foldButton), static_cast<QWidget *>(m_controls.caption)})
            w->move(w->x(), w->y() + shift);
    }
}

void RssPanel::openAddFeed()
{
    m_kit.showOrRaise<AddFeedWindow>([this] { return new AddFeedWindow(m_feeds, m_kit); });
}

void RssPanel::deletePickedFeed()
{
    m_feeds.removeAt(m_feedList->ListIndex());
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
