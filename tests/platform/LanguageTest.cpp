#include "platform/Language.h"
#include "platform/Profile.h"

#include "TestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(LanguageTest, ACodeIsALanguageAndNothingElse)
{
    for (const QString &code :
         {u"de"_s, u"tr"_s, u"tr_TR"_s, u"pt-BR"_s, u"sr_Latn"_s, u"es_419"_s, u"fil"_s, u"en"_s, u"en_XA"_s})
        EXPECT_TRUE(platform::isLanguageCode(code)) << code.toStdString();
    for (const QString &code : {u""_s, u"d"_s, u"deutsch"_s, u"../de"_s, u"/tmp/x"_s, u"de/.."_s,
                                u"de_DE.UTF-8"_s, u"de DE"_s, u"de_"_s, u"de\n"_s, u"tr_TR_x"_s, u"C"_s})
        EXPECT_FALSE(platform::isLanguageCode(code)) << code.toStdString();
}

TEST(LanguageTest, TheFirstPreferredLanguageThatIsShippedWinsAndEnglishStopsTheSearch)
{
    const QStringList shipped{u"de"_s, u"pt_BR"_s, u"tr"_s};
    const struct
    {
        QStringList preferred;
        QString picked;
    } cases[] = {
        {{u"de-DE"_s, u"de"_s}, u"de"_s},
        {{u"tr-TR"_s}, u"tr"_s},
        {{u"fr-FR"_s, u"fr"_s, u"tr"_s}, u"tr"_s},   // the first one we have
        {{u"en-US"_s, u"de"_s}, QString()},          // English first: the source texts
        {{u"fr-FR"_s, u"en"_s, u"de"_s}, QString()}, // English before German
        {{u"pt-BR"_s}, u"pt_BR"_s},                  // the region's own translation
        {{u"pt-PT"_s, u"pt"_s}, QString()},          // not another region's
        {{u"C"_s}, QString()},
        {{}, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::pickLanguage(c.preferred, shipped), c.picked)
            << c.preferred.join(u',').toStdString();
}

TEST(LanguageTest, PseudoTextIsLongerAccentedAndKeepsMnemonicsAndPlaceholders)
{
    const struct
    {
        QString source;
        QStringList kept; // must still be in the result
    } cases[] = {
        {u"&Load"_s, {u"&L"_s}},
        {u"E&xit"_s, {u"&x"_s}},
        {u"Refresh every %n minute(s)."_s, {u"%n"_s}},
        {u"Web: %1\nE-mail: %L2"_s, {u"%1"_s, u"\n"_s, u"%L2"_s}},
        {u"Tom && Jerry"_s, {u"&&"_s}},
        {u"<b>Bold</b> text"_s, {u"<b>"_s, u"</b>"_s}},
        {u"Varnok configuration has been saved!\n"_s, {u"!\n"_s}},
    };
    for (const auto &c : cases) {
        const QString pseudo = platform::pseudoText(c.source);
        SCOPED_TRACE(pseudo.toStdString());
        EXPECT_TRUE(pseudo.startsWith(u'[') && pseudo.endsWith(u']'));
        EXPECT_GE(pseudo.size(), c.source.size() * 13 / 10);
        for (const QString &k : c.kept)
            EXPECT_TRUE(pseudo.contains(k)) << k.toStdString();
        // What is left of the plain ASCII letters: the mnemonic, the placeholders' and the tags' own.
        QString rest = pseudo;
        for (const QString &k : c.kept)
            rest.remove(k);
        EXPECT_FALSE(rest.contains(QRegularExpression(u"[A-Za-z]"_s))) << rest.toStdString();
    }
    EXPECT_EQ(platform::pseudoText(QString()), QString());
    EXPECT_EQ(platform::pseudoText(u"Ab"_s), u"[Åƀ]"_s);
}

// Key and section names match without regard to case the way Windows does it, for ASCII letters only:
// a Turkish desktop, where 'i' and 'I' are not each other's case, must still find "Skin_Color" in
// "SKIN_COLOR" and "Volume" in "VOLUME".
TEST(LanguageTest, IniKeysMatchTheSameWayUnderATurkishLocale)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(u"Varnok.ini"_s);
    testsupport::writeFile(file, "[PLAYER]\r\nSKIN_COLOR=42\r\n[sound]\r\nVOLUME=7\r\nmIdI=1\r\n");

    const std::string before = std::setlocale(LC_ALL, nullptr);
    // Where the system has the Turkish locale, the C library's case rules change as well.
    for (const char *name : {"tr_TR.UTF-8", "tr_TR.utf8", "tr_TR.ISO-8859-9", "tr_TR"}) {
        if (std::setlocale(LC_ALL, name))
            break;
    }
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    EXPECT_EQ(platform::getProfileString(file, "Player", "Skin_Color", "", 50), "42");
    EXPECT_EQ(platform::getProfileString(file, "Sound", "Volume", "", 50), "7");
    EXPECT_EQ(platform::getProfileString(file, "SOUND", "MIDI", "", 50), "1");
    EXPECT_TRUE(platform::writeProfileString(file, "player", "skin_color", "43"));
    EXPECT_EQ(testsupport::readFile(file), "[PLAYER]\r\nSKIN_COLOR=43\r\n[sound]\r\nVOLUME=7\r\nmIdI=1\r\n");
    EXPECT_EQ(u"Volume"_s.compare(u"VOLUME"_s, Qt::CaseInsensitive), 0);
    EXPECT_EQ(u"Skin_Color"_s.compare(u"SKIN_COLOR"_s, Qt::CaseInsensitive), 0);

    std::setlocale(LC_ALL, before.c_str());
    QLocale::setDefault(QLocale::c());
}

} // namespace
