// Friends: the file keeps the player's bytes, names match as the player means them, and each
// appearance of a friend on a favourite is told once.
#include "core/Friends.h"

#include <QLocale>

#include <gtest/gtest.h>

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
// arrives, one grouped for several in one sweep, none while they stay, one again after they left.
TEST(FriendWatch, OneNoticePerAppearance)
{
    const QString a = u"127.0.0.1:5000"_s, b = u"127.0.0.1:5001"_s;
    core::FriendWatch watch;
    EXPECT_EQ(
        watch.sweepDone({seen(a, u"Clan Night"_s, {u"Ayla"_s, u"Bora"_s}), seen(b, u"Duel"_s, {})}),
        (QList<FriendNotice>{
            {u"2 friends are playing"_s,
             u"Ayla is playing on Clan Night — 11/16\nBora is playing on Clan Night — 11/16"_s, QString()}}));
    EXPECT_TRUE(watch.sweepDone({seen(a, u"Clan Night"_s, {u"Ayla"_s, u"Bora"_s})}).isEmpty());
    EXPECT_EQ(
        watch.sweepDone({seen(a, u"Clan Night"_s, {u"Ayla"_s, u"Bora"_s}), seen(b, u"Duel"_s, {u"Cem"_s})}),
        (QList<FriendNotice>{{u"Cem is playing on Duel — 11/16"_s, QString(), b}}));
    EXPECT_EQ(watch.whereNow().value(u"Cem"_s), u"Duel"_s);
    // Ayla leaves, then comes back with Deniz: both in one notice.
    EXPECT_TRUE(
        watch.sweepDone({seen(a, u"Clan Night"_s, {u"Bora"_s}), seen(b, u"Duel"_s, {u"Cem"_s})}).isEmpty());
    const QList<FriendNotice> back = watch.sweepDone(
        {seen(a, u"Clan Night"_s, {u"Bora"_s, u"Ayla"_s, u"Deniz"_s}), seen(b, u"Duel"_s, {u"Cem"_s})});
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].summary, u"2 friends started playing"_s);
    EXPECT_EQ(back[0].body,
              u"Ayla is playing on Clan Night — 11/16\nDeniz is playing on Clan Night — 11/16"_s);
    // Nobody at start-up: nothing to say.
    core::FriendWatch quiet;
    EXPECT_TRUE(quiet.sweepDone({seen(a, u"Clan Night"_s, {})}).isEmpty());
    EXPECT_EQ(quiet.sweepDone({seen(a, u"Clan Night"_s, {u"Ayla"_s})}).size(), 1);
}

} // namespace
