/*
 * Adds one to the elapsed value, then compares it with the period to count on, load or restart.
 */
#include "rss/RefreshCounter.h"

#include "morphlistbox/NumericValue.h"

using namespace Qt::Literals::StringLiterals;

namespace rss {

RefreshStep refreshTick(QStringView elapsedText, QStringView periodText)
{
    const double elapsed = morphlistbox::numericValue(elapsedText) + 1;
    const double period = morphlistbox::numericValue(periodText);
    RefreshStep step;
    step.elapsed = QString::number(elapsed, 'g', 15);
    if (period == elapsed) {
        step.download = true;
        step.elapsed = u"0"_s;
    }
    // With period 5, elapsed 7 becomes 8 and restarts without loading.
    if (period < elapsed)
        step.elapsed = u"0"_s;
    return step;
}

} // namespace rss
