#include "mainwindow/RssPanel.h"

#include "core/KestrunState.h"
#include "dialogs/DialogStyle.h"
#include "dialogs/addRSSFeed.h"
#include "mainwindow/ListControls.h"
#include "rss/RefreshCounter.h"
#include "morphlistbox/MorphListBox.h"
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

template <class T> T *RssPanel::control(const char *name) const
{
    return m_host->findChild<T *>(QString::fromLatin1(name));
}

RssPanel::RssPanel(QWidget *host, KestrunState &state)
    : QObject(host), m_host(host), m_state(state), m_fetcher(new FeedFetcher(this))
{
    setObjectName(u"RssPanel"_s);
    m_cboAddress = mainwindow::makeFormList(host, u"cboAddress"_s, 105, 7755, 2235, 570);
    m_lstHeadlines = mainwindow::makeFormList(host, u"lstHeadlines"_s, 105, 8340, 2685, 2010);
    m_rssAdresler = mainwindow::makeFormList(host, u"RssAdresler"_s, 105, 7755, 1560, 615, false);
    m_cboAddress->setToolTip(u"RSS Feeds"_s);

    m_yukleniyor = control<QLabel>("yukleniyor");
    m_rssAcKapa = control<XPButton>("rssAcKapa");
    m_gecenzaman = control<QLineEdit>("gecenzaman");
    m_refreshtime = control<QLineEdit>("refreshtime");
    mirrorState();

    connect(m_fetcher, &FeedFetcher::finished, this, &RssPanel::showHeadlines);
    if (m_rssAcKapa)
        connect(m_rssAcKapa, &XPButton::Click, this, &RssPanel::rssAcKapa_Click);
    if (auto *addRss = control<XPButton>("addRss"))
        connect(addRss, &XPButton::Click, this, &RssPanel::addRss_Click);
    if (auto *delRss = control<XPButton>("delRss"))
        connect(delRss, &XPButton::Click, this, &RssPanel::delRss_Click);
    if (auto *timer1 = control<QTimer>("Timer1"))
        connect(timer1, &QTimer::timeout, this, &RssPanel::Timer1_Timer);
    connect(m_cboAddress, &MorphListBox::DblClick, this, &RssPanel::cboAddress_DblClick);
    connect(m_lstHeadlines, &MorphListBox::Click, this, &RssPanel::lstHeadlines_Click);
    connect(m_lstHeadlines, &MorphListBox::DblClick, this, &RssPanel::lstHeadlines_DblClick);
    state.watchActivity(m_cboAddress);
    state.watchActivity(m_lstHeadlines);
}

void RssPanel::mirrorState()
{
    EntryList &feeds = m_state.feeds();
    m_cboAddress->Clear();
    m_rssAdresler->Clear();
    for (int i = 0; i < feeds.count(); ++i) {
        m_cboAddress->AddItem(feeds.name(i));
        m_rssAdresler->AddItem(feeds.value(i));
    }
    connect(&feeds, &EntryList::appended, this, [this](int row) {
        m_rssAdresler->AddItem(m_state.feeds().value(row));
        m_cboAddress->AddItem(m_state.feeds().name(row));
    });
    connect(&feeds, &EntryList::removed, this, [this](int row) {
        m_rssAdresler->RemoveItem(row);
        m_cboAddress->RemoveItem(row);
    });
    connect(&feeds, &EntryList::cleared, this, [this] {
        m_cboAddress->Clear();
        m_rssAdresler->Clear();
    });
}

bool RssPanel::isOpen() const
{
    return m_rssAcKapa ? m_rssAcKapa->Caption() == u"-"_s : m_open;
}

void RssPanel::LoadHeadlines()
{
    m_lstHeadlines->Clear();
    m_items.clear();
    m_link.clear();
    // The download runs while the window goes on; "Loading.." stays up until it ends.
    m_fetcher->start(m_rssAdresler->List(m_cboAddress->ListIndex()));
}

void RssPanel::showHeadlines(const QByteArray &body, bool ok)
{
    m_items = ok ? rss::parseHeadlines(body) : QList<rss::Headline>();
    // The list is replaced as a whole, with one redraw instead of one per row (Clear turns redrawing
    // back on, so it goes first).
    m_lstHeadlines->Clear();
    m_lstHeadlines->setRedrawFlag(false);
    for (const rss::Headline &h : std::as_const(m_items)) {
        m_lstHeadlines->AddItem(h.title);
        m_link = h.link;
    }
    m_lstHeadlines->setRedrawFlag(true);
    m_lstHeadlines->Refresh();
    if (m_yukleniyor)
        m_yukleniyor->hide();
    emit loaded();
}

void RssPanel::cboAddress_DblClick()
{
    if (m_yukleniyor)
        m_yukleniyor->show();
    LoadHeadlines();
}

void RssPanel::lstHeadlines_Click()
{
    m_lstHeadlines->setToolTip(m_lstHeadlines->Text() + u" (Double Click)"_s);
}

void RssPanel::lstHeadlines_DblClick()
{
    // No row picked, or a headline without a link: there is nothing to open.
    const qint32 row = m_lstHeadlines->ListIndex();
    if (row < 0 || row >= m_items.size())
        return;
    m_link = m_items.at(row).link;
    if (!m_link.isEmpty())
        platform::OpenBrowser(m_link, m_opener);
}

void RssPanel::rssAcKapa_Click()
{
    // The sidebar may fold its own controls on the same click before this runs: then only the lists
    // follow the caption it left, so that one click never folds twice.
    const QString expected = m_open ? u"-"_s : u"+"_s;
    if (m_rssAcKapa && m_rssAcKapa->Caption() != expected) {
        m_open = m_rssAcKapa->Caption() == u"-"_s;
        m_cboAddress->setVisible(m_open);
        m_lstHeadlines->setVisible(m_open);
        return;
    }
    const bool fold = m_open;
    m_open = !fold;
    const int top = dialogstyle::twipsRect(0, fold ? kFoldedTop : kOpenTop, 0, 0).top();
    if (auto *label8 = control<QLabel>("Label8"))
        label8->move(label8->x(), top);
    if (m_rssAcKapa)
        m_rssAcKapa->move(m_rssAcKapa->x(), top);
    if (fold && m_yukleniyor)
        m_yukleniyor->hide();
    for (QWidget *w :
         {static_cast<QWidget *>(m_cboAddress), static_cast<QWidget *>(m_lstHeadlines),
          static_cast<QWidget *>(control<XPButton>("addRss")),
          static_cast<QWidget *>(control<XPButton>("delRss")),
          static_cast<QWidget *>(control<QLabel>("Label9")), static_cast<QWidget *>(m_refreshtime.data())}) {
        if (w)
            w->setVisible(!fold);
    }
    if (m_rssAcKapa)
        m_rssAcKapa->setCaption(fold ? u"+"_s : u"-"_s);
    if (auto *label5 = control<QLabel>("Label5"))
        label5->setVisible(fold);
    if (auto *notlar = control<QPlainTextEdit>("notlar"))
        notlar->setVisible(fold);
}

void RssPanel::addRss_Click()
{
    addRSSFeed::showWindow(m_state);
}

void RssPanel::delRss_Click()
{
    m_state.feeds().removeAt(m_cboAddress->ListIndex());
}

void RssPanel::Timer1_Timer()
{
    if (!m_gecenzaman)
        return;
    const rss::RefreshStep step =
        rss::refreshTick(m_gecenzaman->text(), m_refreshtime ? m_refreshtime->text() : QString());
    if (step.download) {
        if (isOpen() && m_yukleniyor)
            m_yukleniyor->show();
        LoadHeadlines();
    }
    m_gecenzaman->setText(step.elapsed);
}
