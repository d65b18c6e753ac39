#pragma once

#include <QString>
#include <QStringView>

// The news reader's minute counter (the "Timer1" tick): the elapsed minutes and the refresh period are texts,
// read through the list control's numeric value of a text.
namespace rss {

struct RefreshStep
{
    QString elapsed;       // the new text of the elapsed-minutes field
    bool download = false; // the picked feed is loaded now
};

// One minute tick. The elapsed count goes up by one; when it equals the period the feed is loaded and
// the count starts again at "0"; a count beyond the period (the period was lowered, or it is 0, empty,
// negative or has a fraction) also starts again at "0" without loading.
RefreshStep refreshTick(QStringView elapsed, QStringView period);

} // namespace rss
