#pragma once

#include <QFont>

#include <functional>

class QCheckBox;
class QLabel;

namespace widgets {

// A caption longer than its control was laid out for (a longer language, a smaller layout) is drawn in
// a smaller font rather than cut, down to this share of the font's size.
inline constexpr double kSmallestCaptionScale = 0.7;

// The largest of `full` and its smaller sizes (down to kSmallestCaptionScale) for which `fits` holds;
// the smallest when none does.
QFont fittingFont(const QFont &full, const std::function<bool(const QFont &)> &fits);

// Gives `label` the largest font, from the size it was given (kept across calls) down, in which its text
// fits: within its width, or for a word-wrapped label within its height.
void fitLabel(QLabel *label);
// The same for a check box's caption beside its box.
void fitCheckBox(QCheckBox *box);

} // namespace widgets
