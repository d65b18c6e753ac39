#pragma once

#include "hueb/ColourFormats.h"
#include "platform/Profile.h"

#include <QByteArray>
#include <QMessageBox>
#include <QString>

#include <optional>

class QWidget;

// What the colour changer asks of the world outside its dialog: the game's INI file, the colour and
// file pickers, message boxes and the About box. The defaults are the real ones; tests replace the
// modal pieces so the dialog can be driven without a person at the keyboard.
namespace hueb {

class HuebServices
{
public:
    virtual ~HuebServices();

    // The colour picker over `parent` with `initial` preselected and the process-wide custom
    // colours; nothing when cancelled.
    virtual std::optional<ColorRef> pickColour(QWidget *parent, ColorRef initial);
    // The open-file dialog for the configuration file; nothing when cancelled.
    virtual std::optional<QString> browseFile(QWidget *parent, const QString &currentPath);
    virtual void message(QWidget *parent, QMessageBox::Icon icon, const QString &caption,
                         const QString &text);
    virtual void showAbout(QWidget *parent);

    // The configuration file, by the path the player sees (a Windows path is looked up in the Wine
    // prefix). Reads behave as the game's reader: at most 49 characters, "00" when missing.
    virtual bool fileExists(const QString &path);
    // Whether the file is one the profile functions can edit (an ANSI text file of sensible size).
    virtual platform::IniFileCheck checkFile(const QString &path);
    virtual QByteArray readValue(const QString &path, const QByteArray &key);
    // The keys of [Player] in one replacement of the file, all or none.
    virtual bool writeValues(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &values);

    // Sets the sixteen custom colour slots every colour picker shares back to black.
    static void resetCustomColours();
};

} // namespace hueb
