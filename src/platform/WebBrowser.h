#pragma once

#include "platform/EarlyExitWatch.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// Opening a web address in the player's default browser.
namespace platform {

// Hands a URL to the desktop; true when the desktop took it.
using UrlOpener = std::function<bool(const QUrl &url)>;

// The address a headline link opens, or an invalid QUrl when it must not be opened. A link that does
// not begin with "http" (in any letter case) gets "http://" in front; what then opens is only an http
// or https address naming a host. A link that names another scheme ("file://", "ftp://"), a local or
// network path, or anything that would start a program is refused rather than handed to the desktop,
// which would open or run whatever is registered for it.
QUrl browsableUrl(const QString &link);

// The desktop's opener (QDesktopServices::openUrl).
UrlOpener desktopUrlOpener();

// Opens `link` through `opener` when browsableUrl() allows it. False when refused or not opened.
bool OpenBrowser(const QString &link, const UrlOpener &opener = desktopUrlOpener());

// Opens addresses through the desktop's helper program (xdg-open) and watches it: the helper takes
// any address and fails only later, when it finds no browser, and that failure would otherwise reach
// nobody. The browser it starts runs on when the sidebar ends. Without the helper (or off Unix) the
// desktop's own opener is used, which says at once whether it took the address.
class BrowserLauncher final : public QObject
{
    Q_OBJECT
public:
    explicit BrowserLauncher(QObject *parent = nullptr);

    // The helper program, by name (looked up in PATH) or path.
    void setHelper(const QString &program) { m_helper = program; }
    // True when the address was handed on; `failed` follows when the helper ends with an error soon.
    bool open(const QUrl &url);
    // open() as an opener for OpenBrowser().
    UrlOpener opener();

signals:
    void failed(const QUrl &url);

private:
    EarlyExitWatch m_watch;
    QString m_helper = QStringLiteral("xdg-open");
};

} // namespace platform
