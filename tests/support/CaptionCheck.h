#pragma once

#include <QStringList>

class QWidget;

// Checks of the texts a window shows, for every language: the sidebar's windows and hueb's dialogs.
namespace testsupport {

// Every caption (push button, check box, label, group box title) under `root` that does not fit its
// control as the style draws it, or whose control reaches out of its parent, as "objectName: why".
QStringList captionsCutOff(const QWidget *root);

// Every caption with a letter under `root` (the window title included) that the pseudo-translation did
// not reach: a text left in English.
QStringList captionsNotPseudoTranslated(const QWidget *root);

// The mnemonic letters ("&Load" -> 'l') of the captions under `root` that another caption uses too.
QStringList repeatedMnemonics(const QWidget *root);

} // namespace testsupport
