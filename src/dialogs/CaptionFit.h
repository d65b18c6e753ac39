#pragma once

#include <QList>
#include <QString>

class QLabel;
class QWidget;

// Captions laid out by hand for the English texts, made to fit a longer language: the font of a caption
// that does not fit its control shrinks a little, and what is still too wide is reported so that the
// window can make room. A caption is never cut.
namespace dialogs {

// How many pixels `control`'s caption (button, check box, radio button or label without word wrap)
// needs beyond the room its control gives the text; 0 when it fits or has no caption.
int captionOverflow(const QWidget *control);

// Shrinks the font of each control in `controls` whose caption does not fit, a step at a time down to
// `smallest` times the size it had. Returns the largest overflow left afterwards.
int shrinkToFit(const QList<QWidget *> &controls, double smallest = 0.85);

// A message of any length in a label made for one line: the label wraps its words and grows down as
// far as the text needs. Returns how many pixels it grew, so that the window can move what lies below
// and grow by as much.
int growToFit(QLabel *label);

// Shows `text` in a window's message label, named for screen readers too. A message (or language) that
// needs more lines moves `below` down and makes the label's window taller by as much.
void showGrowingMessage(QLabel *label, const QString &text, const QList<QWidget *> &below);

} // namespace dialogs
