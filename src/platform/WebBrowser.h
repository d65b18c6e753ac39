#pragma once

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

} // namespace platform
