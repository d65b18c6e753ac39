#pragma once

#include "rss/FeedFetcher.h"
#include "rss/RssParser.h"
#include "platform/WebBrowser.h"

#include <QList>
#include <QObject>
#include <QPointer>

class KestrunState;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QWidget;
class XPButton;
namespace morphlistbox {
class MorphListBox;
}

// The news reader in the lower part of the sidebar: the feed pair (cboAddress shows the names of the
// program state's feeds, the hidden RssAdresler their addresses), the headlines of the last download
// with their links, the minute counter that reloads the picked feed, and folding the panel away for
// the notes. Downloads run in the background: the sidebar keeps answering while one runs, and a new
// one replaces a running one.
class RssPanel final : public QObject
{
    Q_OBJECT
public:
    // Builds the three lists on `host` (the sidebar) and takes over its news reader controls, timer
    // Timer1 and hidden field gecenzaman, found by name.
    RssPanel(QWidget *host, KestrunState &state);

    morphlistbox::MorphListBox *cboAddress() const { return m_cboAddress; }
    morphlistbox::MorphListBox *RssAdresler() const { return m_rssAdresler; }
    morphlistbox::MorphListBox *lstHeadlines() const { return m_lstHeadlines; }
    FeedFetcher &fetcher() { return *m_fetcher; }
    // The headlines of the last download, row for row with lstHeadlines.
    const QList<rss::Headline> &items() const { return m_items; }
    // The link of the last headline taken (download or double click).
    QString storedLink() const { return m_link; }
    bool isOpen() const;

    void setUrlOpener(platform::UrlOpener opener) { m_opener = std::move(opener); }

    // Download the picked feed into lstHeadlines; `loaded` follows when it has ended.
    void LoadHeadlines();

public slots:
    void cboAddress_DblClick();
    void lstHeadlines_Click();
    void lstHeadlines_DblClick();
    void rssAcKapa_Click();
    void addRss_Click();
    void delRss_Click();
    void Timer1_Timer();

signals:
    void loaded();

private:
    void mirrorState();
    void showHeadlines(const QByteArray &body, bool ok);
    template <class T> T *control(const char *name) const;

    QWidget *m_host;
    KestrunState &m_state;
    morphlistbox::MorphListBox *m_cboAddress;
    morphlistbox::MorphListBox *m_rssAdresler;
    morphlistbox::MorphListBox *m_lstHeadlines;
    FeedFetcher *m_fetcher;
    QList<rss::Headline> m_items;
    QString m_link;
    bool m_open = true; // the panel as this side last left it
    platform::UrlOpener m_opener = platform::desktopUrlOpener();

    QPointer<QLabel> m_yukleniyor;
    QPointer<XPButton> m_rssAcKapa;
    QPointer<QLineEdit> m_gecenzaman;
    QPointer<QLineEdit> m_refreshtime;
};
