/*
 * Checks a link taken from outside and hands it to the desktop as a web address. OpenBrowser()
 * passes the link through browsableUrl() and gives the result to an opener: either the plain
 * desktop one or that of a BrowserLauncher, which prefers a watched helper process.
 */
#include "platform/WebBrowser.h"

#include <QDesktopServices>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace platform {

QUrl browsableUrl(const QString &link)
{
    // Blanks and control characters have no place in an address; the desktop would split or reinterpret
    // them.
    for (const QChar c : link) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return {};
    }
    // "file://", "ftp://", "smb://"... written by the feed stay what they are, even behind "http://".
    if (!link.startsWith(u"http"_s, Qt::CaseInsensitive) && link.contains(u"://"_s))
        return {};
    const QString text = link.startsWith(u"http"_s, Qt::CaseInsensitive) ? link : u"http://"_s + link;
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return {};
    return url;
}

UrlOpener desktopUrlOpener()
{
    return [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

bool OpenBrowser(const QString &link, const UrlOpener &opener)
{
    const QUrl url = browsableUrl(link);
    if (!url.isValid() || !opener)
        return false;
    return opener(url);
}

BrowserLauncher::BrowserLauncher(QObject *parent) : QObject(parent)
{
    // open() gives the watch the address as the name of the process, so the name that comes back
    // here is turned into the URL again.
    connect(&m_watch, &EarlyExitWatch::endedEarly, this,
            [this](const QString &name) { emit failed(QUrl(name)); });
}

bool BrowserLauncher::open(const QUrl &url)
{
#ifdef Q_OS_UNIX
    const QString helper = QStandardPaths::findExecutable(m_helper);
    if (!helper.isEmpty())
        return m_watch.start(helper, {url.toString(QUrl::FullyEncoded)}, QString(), QProcessEnvironment(),
                             url.toString());
#endif
    return QDesktopServices::openUrl(url);
}

UrlOpener BrowserLauncher::opener()
{
    // Holds a bare pointer to the launcher, so the opener must not be called after the launcher is
    // gone.
    return [this](const QUrl &url) { return open(url); };
}

} // namespace platform
