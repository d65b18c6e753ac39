/*
 * Runs the Cini settings object against real files in a temporary directory. File name and section
 * are set first, and reads and writes then apply to that pair. The expected values pin the order
 * in which a value is treated: it is cut to 99 characters and trimmed before unprintable and
 * non-ASCII characters are dropped. Each test gets a new directory, while the steps within a test
 * build on the file left by earlier ones.
 */
#include "startup/Cini.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

class CiniTest : public ::testing::Test
{
protected:
    // Builds a new object for each call, so nothing an earlier one may hold can hide a change to
    // the file.
    Cini open(const QString &section) const
    {
        Cini ini;
        ini.setFileName(m_path);
        ini.setApplicationKey(section);
        return ini;
    }
    QTemporaryDir m_dir;
    // Initialised from m_dir, which must therefore stay declared before it. The file itself does
    // not exist until a test writes it.
    QString m_path = m_dir.filePath(u"Varnok.ini"_s);
};

TEST_F(CiniTest, SettersTrimSpacesOnly)
{
    Cini ini;
    EXPECT_EQ(ini.FileName(), QString());
    EXPECT_EQ(ini.ApplicationKey(), QString());
    ini.setFileName(u"  /games/Varnok.ini  "_s);
    ini.setApplicationKey(u"  PLAYER  "_s);
    EXPECT_EQ(ini.FileName(), u"/games/Varnok.ini"_s);
    EXPECT_EQ(ini.ApplicationKey(), u"PLAYER"_s);
    ini.setApplicationKey(u"\tPLAYER "_s);
    EXPECT_EQ(ini.ApplicationKey(), u"\tPLAYER"_s) << "a tab is no space";
}

TEST_F(CiniTest, GetValue)
{
    struct Case
    {
        const char *what;
        QByteArray file; // the [S] section's body
        QString key;
        QString fallback;
        QString expected;
    };
    const QByteArray long150 = QByteArray(150, 'x');
    // The cut row has 98 letters, a tab and two more letters. Cutting to 99 keeps the tab, which
    // the filter then drops, leaving 98; filtering first would have let the b in. Error stands for
    // a value that is empty before the filter, so one made only of accented letters comes back
    // empty instead. Some literals are split after an escape because a hex escape would swallow a
    // following a, b or e.
    const Case cases[] = {
        {"key present", "Name=Bob\r\n", u"Name"_s, u"Major"_s, u"Bob"_s},
        {"empty value gives Error, not the default", "Name=\r\n", u"Name"_s, u"Major"_s, u"Error"_s},
        {"missing key, empty default", "Name=Bob\r\n", u"mod"_s, QString(), u"Error"_s},
        {"missing key, default", "Name=Bob\r\n", u"mod"_s, u"0"_s, u"0"_s},
        {"150 characters arrive as 99", "k=" + long150 + "\r\n", u"k"_s, QString(), QString(99, u'x')},
        {"default is cut to 99 too", "", u"k"_s, QString(150, u'y'), QString(99, u'y')},
        {"the cut comes before the filter", "k=" + QByteArray(98, 'a') + "\tbc\r\n", u"k"_s, QString(),
         QString(98, u'a')},
        {"tab dropped", "k=a\tb\r\n", u"k"_s, QString(), u"ab"_s},
        {"accented letter dropped",
         "k=\xC7"
         "elik\r\n",
         u"k"_s, QString(), u"elik"_s},
        {"space behind a dropped letter survives", "k=\xC7 va\r\n", u"k"_s, QString(), u" va"_s},
        {"only the accented letter goes",
         "k=\xC7"
         "a va\r\n",
         u"k"_s, QString(), u"a va"_s},
        {"nothing printable left is not Error", "k=\xC7\xE9\r\n", u"k"_s, u"d"_s, QString()},
        {"control bytes dropped",
         "k=a\x01\x7F\x81"
         "b\r\n",
         u"k"_s, QString(), u"ab"_s},
        {"default of spaces only arrives empty", "", u"k"_s, u"   "_s, u"Error"_s},
        {"default trimmed and filtered", "", u"k"_s, u"  x\ty  "_s, u"xy"_s},
        {"quotes removed", "k=\" spaced \"\r\n", u"k"_s, QString(), u"spaced"_s},
        {"literal Error", "k=Error\r\n", u"k"_s, u"d"_s, u"Error"_s},
    };
    for (const Case &c : cases) {
        writeFile(m_path, "[S]\r\n" + c.file);
        EXPECT_EQ(open(u"S"_s).GetValue(c.key, c.fallback), c.expected) << c.what;
        // Read with another key from one read of the file, each gives what GetValue gives.
        EXPECT_EQ(open(u"S"_s).GetValues({{c.key, c.fallback}, {u"absent"_s, u"d"_s}}),
                  QStringList({c.expected, u"d"_s}))
            << c.what;
    }
}

TEST_F(CiniTest, MissingFileGivesDefault)
{
    // Nothing has been written in this test, so the path names no file. That counts as a missing
    // key: the default comes back, or Error if the default is empty.
    EXPECT_EQ(open(u"kHub"_s).GetValue(u"ilk"_s, u"1"_s), u"1"_s);
    EXPECT_EQ(open(u"kHub"_s).GetValue(u"ilk"_s, QString()), u"Error"_s);
    Cini unset;
    EXPECT_EQ(unset.GetValue(u"ilk"_s, u"1"_s), u"1"_s);
    EXPECT_EQ(open(u"kHub"_s).GetValues({{u"ilk"_s, u"1"_s}, {u"gizle"_s, QString()}}),
              QStringList({u"1"_s, u"Error"_s}));
}

TEST_F(CiniTest, SetValueWritesAnsiAndReadsBack)
{
    Cini ini = open(u"PLAYER"_s);
    // The file does not exist yet; the first write creates it together with the section.
    EXPECT_TRUE(ini.SetValue(u"Name"_s, u"Major"_s));
    ini.setApplicationKey(u"GAME"_s);
    EXPECT_TRUE(ini.SetValue(u"FullScreen"_s, u"1"_s));
    EXPECT_TRUE(ini.SetValue(u"Motto"_s, u"Çelik €"_s));
    // Each of the four letters is stored as a question mark, and the call still reports success.
    EXPECT_TRUE(ini.SetValue(u"Alias"_s, u"Жора"_s)); // outside the code page
    EXPECT_EQ(readFile(m_path), QByteArray("[PLAYER]\r\nName=Major\r\n[GAME]\r\nFullScreen=1\r\nMotto=\xC7"
                                           "elik \x80\r\nAlias=????\r\n"));

    // A caller may switch sections on the same object.
    ini.setApplicationKey(u"PLAYER"_s);
    EXPECT_EQ(ini.GetValue(u"Name"_s, u"x"_s), u"Major"_s);
    // The blanks are trimmed and the section is matched without regard to case, as is the key on
    // the next line.
    ini.setApplicationKey(u" game "_s);
    EXPECT_EQ(ini.GetValue(u"fullscreen"_s, u"x"_s), u"1"_s);
    EXPECT_EQ(ini.GetValue(u"Motto"_s, u"x"_s), u"elik "_s) << "trimmed before the euro sign is filtered";
}

TEST_F(CiniTest, SetValueFailures)
{
    const QString missing = m_dir.filePath(u"no/such/folder/khub.txt"_s);
    Cini ini;
    ini.setFileName(u"  "_s + missing + u"  "_s);
    ini.setApplicationKey(u"kHub"_s);
    EXPECT_FALSE(ini.SetValue(u"ilk"_s, u"0"_s));
    // A failed write must not create the folders on the way. This check has to come before the
    // file below is written, since it expects an empty directory.
    EXPECT_TRUE(
        QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

    writeFile(m_path, "[PLAYER]\r\nName=Major\r\n");
    // Written as it stands, this value would end its line and add a GAME section with a key of its
    // own. It is refused, and the file keeps its bytes.
    EXPECT_FALSE(open(u"PLAYER"_s).SetValue(u"Name"_s, u"Bob\r\n[GAME]\r\nFullScreen=0"_s));
    EXPECT_EQ(readFile(m_path), QByteArray("[PLAYER]\r\nName=Major\r\n"));

    // Without a file name a read falls back to its default, but a write has to report failure.
    Cini unset;
    EXPECT_FALSE(unset.SetValue(u"k"_s, u"v"_s));
}

} // namespace
