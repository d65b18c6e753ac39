/*
 * Carries out the dialog's requests with modal Qt dialogs and the platform layer's INI functions.
 * The pickers return nothing on cancel, so a caller can leave its state untouched. The file
 * functions hold no open file between calls: each takes the player's path, maps it through ioPath
 * and hands it on.
 */
#include "hueb/HuebServices.h"

#include "hueb/AboutDialog.h"
#include "platform/Launcher.h"
#include "platform/Profile.h"
#include "platform/WinePaths.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace hueb {

namespace {

// Converts at the moment of use, so the caller's string keeps the form the player sees.
QString ioPath(const QString &path)
{
    return platform::nativePathFromWindows(path, platform::WineSettings{});
}

} // namespace

HuebServices::~HuebServices() = default;

std::optional<ColorRef> HuebServices::pickColour(QWidget *parent, ColorRef initial)
{
    QColorDialog dialog(QColor(redOf(initial), greenOf(initial), blueOf(initial)), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Valid only after acceptance, which is why cancel returns first. Only red, green and blue are
    // carried over; a ColorRef made here takes no alpha.
    const QColor c = dialog.selectedColor();
    return rgb(c.red(), c.green(), c.blue());
}

std::optional<QString> HuebServices::browseFile(QWidget *parent, const QString &currentPath)
{
    QFileDialog dialog(
        parent, QCoreApplication::translate("hueb::HuebServices", "Locate the Varnok configuration file"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QCoreApplication::translate("hueb::HuebServices", "Configuration files (*.ini)"));
    dialog.setDefaultSuffix(u"ini"_s);
    // Start beside the file the player has now; failing that where the game normally lives.
    const QFileInfo current(ioPath(currentPath));
    // Tests the folder, not the file: a missing INI in an existing folder still opens there.
    const QString folder =
        current.absoluteDir().exists()
            ? current.absolutePath()
            : platform::dialogStartFolder(u"C:\\Program Files\\Varnok\\"_s, platform::WineSettings{});
    dialog.setDirectory(folder);
    dialog.selectFile(u"varnok.ini"_s);
    // The empty check also guards constFirst below, which needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

void HuebServices::message(QWidget *parent, QMessageBox::Icon icon, const QString &caption,
                           const QString &text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void HuebServices::showAbout(QWidget *parent)
{
    AboutDialog about(parent);
    about.exec();
}

bool HuebServices::fileExists(const QString &path)
{
    // A literal test of the name: wildcard characters in a typed path name no file.
    return !path.isEmpty() && QFileInfo::exists(ioPath(path));
}

platform::IniFileCheck HuebServices::checkFile(const QString &path)
{
    return platform::checkIniFile(ioPath(path));
}

// A missing key yields kMissingValue, so callers can't tell it from a key that holds that very
// text.
QByteArray HuebServices::readValue(const QString &path, const QByteArray &key)
{
    return platform::getProfileString(ioPath(path), kPlayerSection, key, kMissingValue, kValueBufferSize);
}

// The pairs carry no section, so each gets kPlayerSection here. Everything goes down in one call
// because AllOrNone covers a single batch; one call per key could leave new colours beside old
// ones.
bool HuebServices::writeValues(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &values)
{
    QList<platform::ProfileEntry> entries;
    entries.reserve(values.size());
    for (const auto &[key, value] : values)
        entries.append({kPlayerSection, key, value});
    return platform::writeProfileStrings(ioPath(path), entries, platform::BatchRule::AllOrNone);
}

// The slots are static in QColorDialog and outlive each picker. Call this before the first picker
// opens; a later call would wipe colours the player has stored during the run.
void HuebServices::resetCustomColours()
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor(Qt::black));
}

} // namespace hueb
