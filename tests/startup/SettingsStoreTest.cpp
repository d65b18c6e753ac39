// The settings store: one table of keys, typed values, and changes batched into one replacement of
// khub.txt that leaves the bytes single writes would leave.
#include "startup/SettingsStore.h"

#include "platform/AnsiCodec.h"
#include "platform/Profile.h"

#include "TestSupport.h"

#include <QDir>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using settings::Key;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Exercises settings::Store against a real file in a temporary folder: what load() reads or fills
// in, how numbers are bounded, and when changed values reach the disk. Tests that care how often
// the file is written give the store countingWriter(), which records each call in the fixture and
// then either fails on request or passes the batch to the real profile write. The other tests use
// the store's default writer. GoogleTest builds a new fixture for each test, so the folder and the
// counters start fresh.
class SettingsStore : public ::testing::Test
{
protected:
    // The profile engine's batch write, counted.
    settings::Store::Writer countingWriter()
    {
        // The lambda holds the fixture's this pointer, so a store must be gone before the fixture
        // is. That includes the write a store makes while it is being destroyed.
        return [this](const QString &file, const QList<platform::ProfileEntry> &entries) {
            // Counted before the failure check, so a refused write counts as an attempt too.
            ++m_writes;
            m_lastBatch = entries.size();
            if (m_failWrites)
                return platform::SaveResult::failed(u"the disk is full"_s);
            return platform::writeProfileStrings(file, entries) ? platform::SaveResult::saved()
                                                                : platform::SaveResult::failed({});
        };
    }

    QTemporaryDir m_dir;
    // Built from m_dir, which therefore has to stay declared above it. Only the path is made here;
    // a test that writes nothing first starts without a file.
    QString m_file = m_dir.filePath(u"khub.txt"_s);
    int m_writes = 0;
    qsizetype m_lastBatch = 0;
    bool m_failWrites = false;
};

TEST_F(SettingsStore, TableHoldsEachKeyOnceInItsOwnPlace)
{
    QSet<QString> names;
    for (std::size_t i = 0; i < settings::kKeys.size(); ++i) {
        const settings::KeyInfo &k = settings::kKeys[i];
        // The enum value doubles as the index into the table, so a key added to one must take the
        // same place in the other.
        EXPECT_EQ(static_cast<std::size_t>(k.key), i) << "info() looks keys up by their place";
        names.insert(k.name.toString());
        if (k.type == settings::Type::Number) {
            EXPECT_LE(k.minimum, k.maximum);
        }
    }
    // The set drops repeats, so two keys sharing a name would leave it smaller than the table.
    EXPECT_EQ(names.size(), qsizetype(settings::kKeys.size()));
}

TEST_F(SettingsStore, LoadReadsTheFileAndDefaultsForMissingKeys)
{
    // The blanks around ctf must be trimmed, and \xe9 is é as a single byte, not UTF-8. The keys
    // yenile and gizle are left out to bring up their defaults.
    writeFile(m_file, "[kHub]\r\nilk=0\r\nkonum=C:\\Games\\Varnok\\Varnok.exe\r\nmod= ctf \r\n"
                      "wine=/opt/w\xe9ine/bin/wine\r\n");
    settings::Store store(m_file);
    store.load();
    EXPECT_FALSE(store.flag(Key::FirstRun));
    EXPECT_EQ(store.text(Key::GameLocation), u"C:\\Games\\Varnok\\Varnok.exe"_s);
    EXPECT_EQ(store.text(Key::ModName), u"ctf"_s);
    EXPECT_EQ(store.text(Key::RefreshMinutes), u"60"_s);
    EXPECT_TRUE(store.flag(Key::HideWhenIdle));
    // A path keeps the letters a settings text would drop.
    EXPECT_EQ(store.text(Key::WineProgram), u"/opt/wéine/bin/wine"_s);
    EXPECT_EQ(store.text(Key::WinePrefix), QString());
    EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST_F(SettingsStore, NumbersKeepToTheirRangeAndFallBackOnText)
{
    settings::Store store(m_file);
    const struct
    {
        QString text;
        int number;
    } cases[] = {{u"15"_s, 15},       {u" 7 "_s, 7},  {u"0"_s, 1}, {u"-3"_s, 1},
                 {u"99999"_s, 10080}, {u"abc"_s, 60}, {u""_s, 60}, {u"1.5"_s, 60}};
    // One store serves all cases, so "abc" following 99999 must give the default 60, not the
    // earlier 10080. Numbers out of range move to the nearest limit: -3 becomes 1.
    for (const auto &c : cases) {
        store.setText(Key::RefreshMinutes, c.text);
        EXPECT_EQ(store.number(Key::RefreshMinutes), c.number) << qPrintable(c.text);
    }
}

TEST_F(SettingsStore, StatusPeriodRoundTripsThroughTheFile)
{
    {
        settings::Store store(m_file);
        store.load();
        EXPECT_EQ(store.number(Key::StatusEvery), 60) << "missing: today's minute";
    }
    // 0 must survive as a real value, and the closing 60 must be written out although it equals
    // the default.
    for (const int seconds : {30, 300, 0, 60}) {
        {
            settings::Store store(m_file);
            store.setNumber(Key::StatusEvery, seconds);
            ASSERT_TRUE(store.save());
        }
        // The line end is part of the match; without it, statusEvery=30 would also be found in
        // statusEvery=300.
        EXPECT_TRUE(
            readFile(m_file).contains(QByteArray("statusEvery=" + QByteArray::number(seconds) + "\r\n")));
        settings::Store again(m_file);
        again.load();
        EXPECT_EQ(again.number(Key::StatusEvery), seconds);
    }
}

TEST_F(SettingsStore, ChangesLandInOneReplacementWithTheBytesSingleWritesLeave)
{
    // yenile and gizle are missing here, so they have to be added inside [kHub], with the comment
    // and [other] left intact.
    const QByteArray before = "; kept\r\n[kHub]\r\nilk=0\r\nmod=---\r\n[other]\r\nx=1\r\n";
    writeFile(m_file, before);
    const QString single = m_dir.filePath(u"single.txt"_s);
    writeFile(single, before);
    for (const auto &[key, value] : {std::pair{"mod", "c"}, {"yenile", "5"}, {"mod", "ctf"}, {"gizle", "0"}})
        ASSERT_TRUE(platform::writeProfileString(single, "kHub", key, value));

    {
        settings::Store store(m_file, countingWriter());
        store.load();
        store.setText(Key::ModName, u"c"_s);
        store.setNumber(Key::RefreshMinutes, 5);
        store.setText(Key::ModName, u"ctf"_s);
        store.setFlag(Key::HideWhenIdle, false);
        EXPECT_EQ(readFile(m_file), before) << "nothing is written before the delay";
        ASSERT_TRUE(store.save());
        EXPECT_EQ(m_writes, 1);
        // Four changes but three keys: both values for mod merge into one entry holding the last,
        // ctf.
        EXPECT_EQ(m_lastBatch, 3);
        EXPECT_FALSE(store.hasUnsavedChanges());
        EXPECT_TRUE(store.save());
        EXPECT_EQ(m_writes, 1) << "nothing left to write";
    }
    EXPECT_EQ(readFile(m_file), readFile(single));
}

TEST_F(SettingsStore, TypingSavesOnceAfterTheDelayAndTheRestAtTheEnd)
{
    auto store = std::make_unique<settings::Store>(m_file, countingWriter());
    store->setDelay(50);
    // No event loop runs during these calls, so the timer cannot fire between them.
    for (const QString &typed : {u"c"_s, u"ct"_s, u"ctf"_s, u"ctf2"_s, u"ctf2x"_s, u"ctf2xy"_s, u"ctf2xyz"_s})
        store->setText(Key::ModName, typed);
    QTRY_COMPARE_WITH_TIMEOUT(m_writes, 1, 10000);
    // Four times the delay, long enough for an unwanted second write to show up.
    QTest::qWait(200);
    EXPECT_EQ(m_writes, 1);
    EXPECT_TRUE(readFile(m_file).contains("mod=ctf2xyz\r\n"));

    // A change the timer has not reached yet is saved when the store goes.
    store->setDelay(60000);
    store->setText(Key::RefreshMinutes, u"30"_s);
    // With the delay now at a minute, only the destructor can account for the second write.
    store.reset();
    EXPECT_EQ(m_writes, 2);
    EXPECT_TRUE(readFile(m_file).contains("yenile=30\r\n"));
}

TEST_F(SettingsStore, AFailedSaveSaysWhyAndKeepsTheChangesForTheNextOne)
{
    settings::Store store(m_file, countingWriter());
    store.setDelay(10);
    QSignalSpy failed(&store, &settings::Store::saveFailed);
    m_failWrites = true;
    store.setText(Key::GameLocation, u"C:\\Varnok.exe"_s);
    // The save is started by the timer and has no caller to return a result to, so the reason
    // arrives through the signal.
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
    EXPECT_EQ(failed.at(0).at(0).toString(), u"the disk is full"_s);
    EXPECT_TRUE(store.hasUnsavedChanges());

    m_failWrites = false;
    // Only the mod is set again; the konum line expected below must come from the change kept
    // after the failure.
    store.setText(Key::ModName, u"ctf"_s);
    ASSERT_TRUE(store.save());
    EXPECT_FALSE(store.hasUnsavedChanges());
    const QByteArray bytes = readFile(m_file);
    EXPECT_TRUE(bytes.contains("konum=C:\\Varnok.exe\r\n")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("mod=ctf\r\n"));
}

TEST_F(SettingsStore, LoadKeepsChangesNotYetSaved)
{
    writeFile(m_file, "[kHub]\r\nmod=old\r\nyenile=15\r\n");
    settings::Store store(m_file);
    store.setText(Key::ModName, u"new"_s);
    // The pending mod must win over the file's old value, while yenile, which has no pending
    // change, is still read as 15.
    store.load();
    EXPECT_EQ(store.text(Key::ModName), u"new"_s);
    EXPECT_EQ(store.number(Key::RefreshMinutes), 15);
}

} // namespace
