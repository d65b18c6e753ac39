/*
 * Checks LaunchFields on both its sides: what typing leaves in the settings store, and which
 * command-line text or refusal the fields give. The first test swaps the store's file writer for a
 * recorder and shortens the delay, so it can count the writes. The second changes the fields step
 * by step, and later checks build on values set earlier.
 */
#include "core/LaunchFields.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using core::LaunchFields;

namespace {

// Typing into Mod and Refresh replaces khub.txt once after the pause, with both keys; the address and
// the password never reach the file.
TEST(LaunchFields, TypingWritesTheSettingsFileOnceAfterThePause)
{
    QTemporaryDir dir;
    QList<QList<platform::ProfileEntry>> writes;
    settings::Store store(dir.filePath(u"khub.txt"_s),
                          [&](const QString &, const QList<platform::ProfileEntry> &entries) {
                              writes.append(entries);
                              return platform::SaveResult();
                          });
    store.setDelay(50);
    LaunchFields fields(store);
    QSignalSpy modChanges(&fields, &LaunchFields::modNameChanged);

    const QString typed = u"ctf_pro"_s; // 7 characters, one change each
    // Sets "c", "ct", "ctf" and so on, as a text box would while the player types.
    for (qsizetype n = 1; n <= typed.size(); ++n)
        fields.setModName(typed.left(n));
    fields.setRefreshMinutes(u"15"_s);
    fields.setIp(u"10.0.0.1"_s);
    fields.setPass(u"secret"_s);
    EXPECT_EQ(modChanges.count(), 7);
    fields.setModName(u"ctf_pro"_s); // the same text again is no change
    EXPECT_EQ(modChanges.count(), 7);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !writes.isEmpty(); }));
    // Three times the delay, so that a second write would have time to show up.
    QTest::qWait(150);
    ASSERT_EQ(writes.size(), 1);
    QStringList written;
    for (const platform::ProfileEntry &e : writes[0])
        written << QString::fromLatin1(e.section + '/' + e.key + '=' + e.value);
    // Sorted because the order of the two keys is not what is tested; the exact match also proves
    // that no address or password was written.
    written.sort();
    EXPECT_EQ(written, (QStringList{u"kHub/mod=ctf_pro"_s, u"kHub/yenile=15"_s}));
}

TEST(LaunchFields, WhatTheGameIsStartedWithAndWhatIsRefused)
{
    QTemporaryDir dir;
    settings::Store store(dir.filePath(u"khub.txt"_s));
    LaunchFields fields(store);
    fields.ensureMod();
    EXPECT_EQ(fields.modName(), u"---"_s);
    fields.setModName(u"ctf"_s);
    fields.ensureMod(); // a mod typed stays
    EXPECT_EQ(fields.modName(), u"ctf"_s);

    fields.setIp(u"127.0.0.1"_s);
    fields.setPort(u"22003"_s);
    EXPECT_TRUE(fields.joinProblem().isEmpty());
    // As the game has always read them: a leading space, then Windows command-line quoting.
    EXPECT_EQ(fields.joinArguments(), u" -mod ctf -join 127.0.0.1 22003"_s);
    fields.setPass(u"two words"_s);
    EXPECT_EQ(fields.joinArguments(), u" -mod ctf -join 127.0.0.1 22003 \"two words\""_s);

    struct Case
    {
        QString ip, port, mod;
    };
    for (const Case &c :
         {Case{u"127.0.0.1 -x"_s, u"22003"_s, u"ctf"_s}, Case{u"127.0.0.1"_s, u"0"_s, u"ctf"_s},
          Case{u"127.0.0.1"_s, u"22003"_s, u"c\ntf"_s}}) {
        fields.setIp(c.ip);
        fields.setPort(c.port);
        fields.setModName(c.mod);
        EXPECT_FALSE(fields.joinProblem().isEmpty()) << c.ip.toStdString() << ' ' << c.port.toStdString();
    }
    // The mod from the last case, with its line break, is still set.
    EXPECT_EQ(fields.runProblem(), u"The modification name holds control characters."_s);
    fields.setModName(u"ctf"_s);
    EXPECT_TRUE(fields.runProblem().isEmpty());
    // The address and the password "two words" are still set, yet neither is part of a plain run.
    EXPECT_EQ(fields.runArguments(), u" -mod ctf"_s);
}

} // namespace
