// Friends: the file keeps the player's bytes, names match as the player means them, and each
// appearance of a friend on a favourite is told once.
#include "core/Friends.h"

#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;
using core::FavouriteSeen;
using core::FriendNotice;
using core::FriendPattern;
using core::FriendsFile;

namespace {

TEST(FriendsFile, UneditedFilesComeBackByteForByte)
{
    const QByteArray files[] = {
        "",
        "Ayla\r\nBora\r\n",
        "Ayla\nBora",                           // bare LF, no ending on the last line
        "\xEF\xBB\xBF  Ayla  \r\n\r\n[ABC]*\r", // BOM, blanks, a lone CR
        QByteArray("Ay\xFFla\n\x00\n", 8),      // not UTF-8, a NUL
        "\r\n\n\r",
    };
    for (const QByteArray &bytes : files)
        EXPECT_EQ(FriendsFile::parse(bytes).bytes(), bytes) << bytes.toHex().toStdString();
    EXPECT_EQ(FriendsFile::parse("\xEF\xBB\xBF  Ayla  \r\n\r\n[ABC]*\r").names(),
              (QStringList{u"Ayla"_s, u"[ABC]*"_s}));
}

TEST(FriendsFile, AddAndDeleteTouchOnlyTheirLines)
{
    FriendsFile file = FriendsFile::parse("# mine\nAyla\n\nBora");
    EXPECT_TRUE(file.add(u"  Şule "_s));
    EXPECT_FALSE(file.add(u"AYLA"_s)) << "already there, as friends match";
    EXPECT_FALSE(file.add(u"   "_s));
    EXPECT_FALSE(file.add(u"a\nb"_s));
    EXPECT_EQ(file.bytes(), "# mine\nAyla\n\nBora\n\xC5\x9Eule\n");
    EXPECT_TRUE(file.removeAt(1)); // "Ayla": the comment line counts as a name too
    EXPECT_FALSE(file.removeAt(9));
    EXPECT_EQ(file.bytes(), "# mine\n\nBora\n\xC5\x9Eule\n");

    FriendsFile fresh = FriendsFile::parse({});
    EXPECT_TRUE(fresh.add(u"Ayla"_s));
    EXPECT_EQ(fresh.bytes(), "Ayla\r\n") << "CR LF, as the other lists";
}

TEST(FriendPattern, CaseWildcardsAndTheTurkishI)
{
    struct Case
    {
        QString pattern;
        QString player;
        bool match;
    };
    const Case cases[] = {
        {u"Ayla"_s, u"ayla"_s, true},          {u" Ayla "_s, u"  AYLA"_s, true}, // trimmed on both sides
        {u"Ayla"_s, u"Aylan"_s, false},                                          // whole names only
        {u"[ABC]*"_s, u"[abc]Bora"_s, true},   {u"[ABC]*"_s, u"[ABC]"_s, true},  // "*" may be empty
        {u"[ABC]*"_s, u"x[ABC]Bora"_s, false}, {u"*bora*"_s, u"The Bora Kid"_s, true},
        {u"a*b*c"_s, u"aXbYbZc"_s, true},      {u"a*b*c"_s, u"aXbYbZ"_s, false},
        {u"INDIGO"_s, u"indigo"_s, true},                             // I and i, whatever the locale
        {u"Straße"_s, u"STRASSE"_s, false},                           // folding is one character for one
        {u"*"_s, u"anyone"_s, true},           {u""_s, u""_s, false}, // an empty line is nobody
    };
    for (const QLocale &locale : {QLocale(QLocale::English), QLocale(QLocale::Turkish, QLocale::Turkey)}) {
        QLocale::setDefault(locale);
        for (const Case &c : cases)
            EXPECT_EQ(FriendPattern(c.pattern).matches(c.player), c.match)
                << c.pattern.toStdString() << " / " << c.player.toStdString() << " in "
                << locale.name().toStdString();
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(core::friendsAmong({FriendPattern(u"ayla"_s), FriendPattern(u"[ABC]*"_s)},
                                 {u"Bora"_s, u" Ayla"_s, u"[ABC]Cem"_s}),
              (QStringList{u"Ayla"_s, u"[ABC]Cem"_s}));
}

FavouriteSeen seen(const QString &address, const QString &server, const QStringList &friends)
{
    return {address, server, u"11"_s, u"16"_s, friends};
}

// One notice per appearance: a summary of those already there at start-up, one for a friend who
// arrives, one per favourite for several in one sweep (that favourite picked by its click), none while
// they stay, one again after they left.
TEST(FriendWatch, OneNoticePerAppearance)
{
    const QString a = u"127.0.0.1:5000"_s, b = u"127.0.0.1:5001"_s;
    core::FriendWatch watch;
    EXPECT_EQ(watch.sweepDone({seen(a, u"Clan Night"_s, {u"Ayla"_s}), seen(b, u"Duel"_s, {u"Bora"_s})}),
              (QList<FriendNotice>{
                  {u"2 friends are playing"_s,
                   u"Ayla is playing on Clan Night — 11/16\nBora is playing on Duel — 11/16"_s, QString()}}));
    EXPECT_TRUE(
        watch.sweepDone({seen(a, u"Clan Night"_s, {u"Ayla"_s}), seen(b, u"Duel"_s, {u"Bora"_s})}).isEmpty());
    EXPECT_EQ(
        watch.sweepDone({seen(a, u"Clan Night"_s, {u"Ayla"_s}), seen(b, u"Duel"_s, {u"Bora"_s, u"Cem"_s})}),
        (QList<FriendNotice>{{u"Cem is playing on Duel — 11/16"_s, QString(), b}}));
    EXPECT_EQ(watch.whereNow().value(u"Cem"_s), u"Duel"_s);
    // Ayla leaves, then comes back with Deniz; Emre, Fuat and Gül arrive on the other server at once.
    EXPECT_TRUE(
        watch.sweepDone({seen(a, u"Clan Night"_s, {}), seen(b, u"Duel"_s, {u"Bora"_s, u"Cem"_s})}).isEmpty());
    EXPECT_EQ(watch.sweepDone({seen(a, u"Clan Night"_s, {u"Ayla"_s, u"Deniz"_s}),
                               seen(b, u"Duel"_s, {u"Bora"_s, u"Cem"_s, u"Emre"_s, u"Fuat"_s, u"Gül"_s})}),
              (QList<FriendNotice>{
                  {u"Ayla and Deniz are playing on Clan Night — 11/16"_s, QString(), a},
                  {u"Emre, Fuat and 1 more are playing on Duel — 11/16"_s, u"Emre, Fuat, Gül"_s, b}}));
    // Nobody at start-up: nothing to say; one friend at start-up: that friend's own notice.
    core::FriendWatch quiet;
    EXPECT_TRUE(quiet.sweepDone({seen(a, u"Clan Night"_s, {})}).isEmpty());
    EXPECT_EQ(quiet.sweepDone({seen(a, u"Clan Night"_s, {u"Ayla"_s})}).size(), 1);
    core::FriendWatch one;
    EXPECT_EQ(one.sweepDone({seen(a, u"Clan Night"_s, {u"Ayla"_s})}),
              (QList<FriendNotice>{{u"Ayla is playing on Clan Night — 11/16"_s, QString(), a}}));
}

// The session's list: a change re-reads the file, writes it only when something changed, keeps
// every other byte, and a failed write leaves the list as the file is.
TEST(FriendsList, ChangesGoToTheFileAndOnlyThen)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"friends.txt"_s);
    int writes = 0;
    bool failNext = false;
    core::FriendsList friends(path, [&](const QString &file, const QByteArray &bytes, QString *error) {
        ++writes;
        if (std::exchange(failNext, false)) {
            *error = u"disk full"_s;
            return false;
        }
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    });
    QSignalSpy changed(&friends, &core::FriendsList::changed);
    const auto fileBytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };

    friends.reload();
    EXPECT_TRUE(friends.names().isEmpty());
    EXPECT_EQ(friends.add(u"  Ayla "_s), core::FriendsList::Change::Done);
    EXPECT_EQ(fileBytes(), "Ayla\r\n");
    EXPECT_EQ(friends.names(), QStringList{u"Ayla"_s});
    EXPECT_EQ(changed.count(), 1);

    EXPECT_EQ(friends.add(u"AYLA"_s), core::FriendsList::Change::Nothing);
    EXPECT_EQ(writes, 1) << "nothing changed, nothing written";

    // The player edited the file meanwhile: their lines stay, byte for byte.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# clan\nAyla\n[ABC]*");
    }
    EXPECT_EQ(friends.add(u"Bora"_s), core::FriendsList::Change::Done);
    EXPECT_EQ(fileBytes(), "# clan\nAyla\n[ABC]*\nBora\n");
    EXPECT_EQ(friends.names(), (QStringList{u"# clan"_s, u"Ayla"_s, u"[ABC]*"_s, u"Bora"_s}));

    EXPECT_EQ(friends.removeAt(1), core::FriendsList::Change::Done);
    EXPECT_EQ(fileBytes(), "# clan\n[ABC]*\nBora\n");
    EXPECT_EQ(friends.removeAt(7), core::FriendsList::Change::Nothing);

    failNext = true;
    QString error;
    EXPECT_EQ(friends.add(u"Cem"_s, &error), core::FriendsList::Change::Failed);
    EXPECT_EQ(error, u"disk full"_s);
    EXPECT_EQ(friends.names(), (QStringList{u"# clan"_s, u"[ABC]*"_s, u"Bora"_s}));
    EXPECT_EQ(fileBytes(), "# clan\n[ABC]*\nBora\n");

    // Where each line's friend plays, from what the sweep saw.
    friends.setSeen({seen(u"a:1"_s, u"Clan Night"_s, {u"[abc]Deniz"_s, u"Bora"_s}),
                     seen(u"b:2"_s, u"Duel"_s, {u"[ABC]Emre"_s})});
    EXPECT_EQ(friends.serversOf(0), QStringList());
    EXPECT_EQ(friends.serversOf(1), (QStringList{u"Clan Night"_s, u"Duel"_s}));
    EXPECT_EQ(friends.serversOf(2), QStringList{u"Clan Night"_s});
    EXPECT_EQ(friends.serversOf(3), QStringList());
}

} // namespace
