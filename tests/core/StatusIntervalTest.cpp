#include "core/StatusInterval.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using core::StatusInterval;

namespace {

// Only the menu's choices are kept; anything else leaves the stored choice and tells nobody, and
// choosing what is already in force is no change.
TEST(StatusInterval, KeepsOnlyTheChoicesAndTellsEachChangeOnce)
{
    QTemporaryDir dir;
    settings::Store store(dir.filePath(u"khub.txt"_s));
    StatusInterval interval(store);
    QSignalSpy changes(&interval, &StatusInterval::changed);
    EXPECT_EQ(interval.seconds(), 60);

    interval.setSeconds(300);
    for (const int refused : {45, -30, 1, 3600})
        interval.setSeconds(refused);
    interval.setSeconds(300);
    EXPECT_EQ(interval.seconds(), 300);
    EXPECT_EQ(store.number(settings::Key::StatusEvery), 300);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 300);

    interval.setSeconds(0); // Off is a choice of its own
    EXPECT_EQ(interval.seconds(), 0);
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
