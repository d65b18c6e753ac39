#pragma once

#include "platform/WebBrowser.h"
#include "rss/FeedLoader.h"
#include "rss/RssParser.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class EntryList;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QWidget;
class XPButton;
namespace widgets {
class WindowKit;
}
namespace morphlistbox {
class MorphListBox;
}

// The sidebar's controls the news reader drives.
struct NewsControls
{
    XPButton *foldButton = nullptr;      // rssAcKapa: "-" open, "+" folded
    QLabel *caption = nullptr;           // Label8, "RSS Feeds:", moves with the fold button
    QLabel *loadingLabel = nullptr;      // yukleniyor
    XPButton *addButton = nullptr;       // addRss
    XPButton *deleteButton = nullptr;    // delRss
    QLabel *refreshCaption = nullptr;    // Label9
    QLineEdit *refreshMinutes = nullptr; // refreshtime
    QLabel *refreshUnit = nullptr;       // refreshUnit, the words after the box (none in some languages)
    QLabel *notesCaption = nullptr;      // Label5, shown while folded
    QPlainTextEdit *notes = nullptr;     // notlar, shown while folded
    QTimer *refreshTimer = nullptr;      // Timer1, one tick a minute
};

// The news reader in the lower part of the sidebar: cboAddress shows the names of the program state's
// feeds (their addresses stay in the state, row for row), the headlines of the last download with their
// links, the minute counter that reloads the picked feed, and folding the panel away for the notes.
// Downloads, and reading what they bring, run in the background: the sidebar keeps answering while one
// runs, and a new one replaces a running one.
class RssPanel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RssPanel)
public:
    // Builds the two lists on `host` (the sidebar) and takes over the given controls.
    // Shows `text` to the player (what a headline's link could not open).
    using Tell = std::function<void(const QString &text)>;

    RssPanel(QWidget *host, EntryList &feeds, Tell tell, widgets::WindowKit &kit,
             const NewsControls &controls);

    morphlistbox::MorphListBox *feedList() const { return m_feedList; }
    morphlistbox::MorphListBox *headlineList() const { return m_headlineList; }
    FeedLoader &loader() { return *m_loader; }
    // The headlines of the last download, row for row with the headline list.
    const QList<rss::Headline> &items() const { return m_items; }
    // The link of the last headline taken (download or double click).
    QString storedLink() const { return m_link; }
    // Minutes counted since the last timed download, as the counter keeps them (text).
    QString elapsedMinutes() const { return m_elapsedMinutes; }
    bool isOpen() const;

    void setUrlOpener(platform::UrlOpener opener) { m_opener = std::move(opener); }
    // What opens headlines unless another opener is set; its late failures are told to the player.
    platform::BrowserLauncher &browser() { return m_browser; }

    // Download the picked feed (the first one while none is picked) into the headline list; `loaded`
    // follows when it has ended. A failed download leaves one row that says why.
    void loadHeadlines();
    // On a screen taller than the design the headlines and the notes take the extra height (pixels);
    // the controls below them move down with it.
    void stretch(int extraHeight);
    // The sidebar's start: the first feed is picked and loaded.
    void loadAtStart();
    // The row a failed download of `address` leaves: "Could not load: <what>", then the loader's
    // reason in brackets when it gave one.
    static QString failureText(const QString &address, const QString &reason = {});

public slots:
    void loadPickedFeed();
    void showHeadlineTip();
    void openHeadline();
    void toggleFold();
    void openAddFeed();
    void deletePickedFeed();
    void minuteTick();

signals:
    void loaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mirrorState();
    void showHeadlines(const QList<rss::Headline> &headlines, bool ok, const QString &reason);
    // A headline as a whole (the row may show it cut short), or the row's text for a row that is none.
    QString fullHeadline(qint32 row) const;
    void tellNoBrowser(const QString &link);

    QWidget *m_host;
    EntryList &m_feeds;
    Tell m_tell;
    widgets::WindowKit &m_kit;
    NewsControls m_controls;
    morphlistbox::MorphListBox *m_feedList;
    morphlistbox::MorphListBox *m_headlineList;
    FeedLoader *m_loader;
    QList<rss::Headline> m_items;
    QString m_link;
    QString m_loadingAddress; // the address of the running (or last) download
    QString m_elapsedMinutes = QStringLiteral("0");
    bool m_open = true; // the panel as this side last left it
    int m_extraHeight = 0;
    platform::BrowserLauncher m_browser;
    platform::UrlOpener m_opener = m_browser.opener();
};
