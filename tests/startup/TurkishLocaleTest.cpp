// Section and key names in the game's INI and in khub.txt match without regard to letter case, in
// ASCII. Under a Turkish locale "I" and "i" are not two cases of one letter (I/ı, İ/i): a comparison
// that asked the locale would stop finding "LOGGING" as "Logging" or "[KHUB]" as "[kHub]".
#include "core/GameConfig.h"
#include "startup/Cini.h"
#include "startup/SettingsStore.h"

#include "TestSupport.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>

using namespace Qt::Literals::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// The C library's locale as LANG=tr_TR.UTF-8 sets it, and Qt's default locale Turkish, for one test.
// Where the system has no Turkish locale one is built for the test with localedef.
class TurkishLocale final
{
public:
    TurkishLocale()
    {
        m_previous = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "tr_TR.UTF-8") && m_folder.isValid()) {
            const QString localedef = QStandardPaths::findExecutable(u"localedef"_s);
            if (!localedef.isEmpty() &&
                QProcess::execute(localedef, {u"-i"_s, u"tr_TR"_s, u"-f"_s, u"UTF-8"_s,
                                              m_folder.filePath(u"tr_TR.UTF-8"_s)}) == 0) {
                qputenv("LOCPATH", QFile::encodeName(m_folder.path()));
                std::setlocale(LC_ALL, "tr_TR.UTF-8");
            }
        }
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    ~TurkishLocale()
    {
        std::setlocale(LC_ALL, m_previous.c_str());
        qunsetenv("LOCPATH");
        QLocale::setDefault(QLocale::c());
    }
    TurkishLocale(const TurkishLocale &) = delete;
    TurkishLocale &operator=(const TurkishLocale &) = delete;

    // The C library's case mapping is the Turkish one: the test below means something.
    static bool inForce() { return std::towupper(L'i') == L'\u0130'; }

private:
    std::string m_previous;
    QTemporaryDir m_folder;
};

class TurkishLocaleTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
};

TEST_F(TurkishLocaleTest, GameIniNamesMatchInAnyLetterCase)
{
    const QString ini = m_dir.filePath(u"Varnok.ini"_s);
    writeFile(ini, "[player]\r\nNAME=Ilkin\r\n[game]\r\nLOGGING=1\r\nfullscreen=0\r\nAUTO_RECORD=1\r\n"
                   "[Network]\r\nSPECTATOR=1\r\n[sound]\r\nVOLUME=0\r\nMUSIC_VOLUME=0\r\n");
    const core::GameSettings underC = core::readGameSettings(ini);
    const core::GameSettings expected{u"Ilkin"_s, 1, 0, 0, 1, 1, 1};
    EXPECT_EQ(underC, expected);

    const TurkishLocale turkish;
    ASSERT_TRUE(TurkishLocale::inForce()) << "no Turkish locale could be set up";
    EXPECT_EQ(core::readGameSettings(ini), expected);
    Cini cini;
    cini.setFileName(ini);
    cini.setApplicationKey(u"SOUND"_s);
    EXPECT_EQ(cini.GetValue(u"Volume"_s, u"100"_s), u"0"_s);
    EXPECT_EQ(cini.GetValue(u"music_volume"_s, u"100"_s), u"0"_s);
    cini.setApplicationKey(u"GAME"_s);
    EXPECT_EQ(cini.GetValue(u"Logging"_s, u"7"_s), u"1"_s);

    // A write finds the key that is there instead of adding a second one.
    ASSERT_TRUE(cini.SetValue(u"logging"_s, u"0"_s));
    const QByteArray after = readFile(ini);
    EXPECT_EQ(after.count("LOGGING="), 1) << after.toStdString();
    EXPECT_EQ(after.count("ogging="), 0) << after.toStdString();
    EXPECT_TRUE(after.contains("LOGGING=0\r\n")) << after.toStdString();
}

TEST_F(TurkishLocaleTest, SettingsFileNamesMatchInAnyLetterCase)
{
    const QString file = m_dir.filePath(u"khub.txt"_s);
    writeFile(file, "[KHUB]\r\nILK=0\r\nKONUM=C:\\Games\\Varnok.exe\r\nGIZLE=0\r\nWINEPREFIX=/p\r\n");

    const TurkishLocale turkish;
    ASSERT_TRUE(TurkishLocale::inForce()) << "no Turkish locale could be set up";
    settings::Store store(file);
    store.load();
    EXPECT_EQ(store.text(settings::Key::FirstRun), u"0"_s);
    EXPECT_EQ(store.text(settings::Key::GameLocation), u"C:\\Games\\Varnok.exe"_s);
    EXPECT_FALSE(store.flag(settings::Key::HideWhenIdle));
    EXPECT_EQ(store.text(settings::Key::WinePrefix), u"/p"_s);

    store.setFlag(settings::Key::HideWhenIdle, true);
    store.save();
    const QByteArray after = readFile(file);
    EXPECT_EQ(after.count("[KHUB]"), 1) << after.toStdString();
    EXPECT_EQ(after.toLower().count("gizle="), 1) << after.toStdString();
    EXPECT_TRUE(after.contains("GIZLE=1\r\n")) << after.toStdString();
}

} // namespace
