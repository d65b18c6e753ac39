#include "platform/SaveAtExit.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// A library that ends the program with exit() (Qt, when the X server goes away) still gets the save;
// a normal end, with the guard gone, does not save again. (Forked children: they see the folder made
// here.)
TEST(SaveAtExitDeathTest, AnExitFromInsideALibraryRunsTheSaveOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"saved"_s);
    EXPECT_EXIT(
        {
            platform::SaveAtExit guard([file] {
                QFile f(file);
                if (f.open(QIODevice::Append))
                    f.write("saved\n");
            });
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(testsupport::readFile(file), QByteArray("saved\n"));

    const QString none = dir.filePath(u"none"_s);
    EXPECT_EXIT(
        {
            {
                platform::SaveAtExit guard([none] { testsupport::writeFile(none, "too late"); });
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(QFile::exists(none));
}
