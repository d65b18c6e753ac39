// The Friends window over a friends list in a folder of its own: what it lists, Add and Delete, and
// where each friend plays.
#include "dialogs/FriendsWindow.h"
#include "core/Friends.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

class FriendsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath(u"friends.txt"_s);
        writeFile(m_path, "Ayla\n# not a player\n[ABC]*\n");
        m_friends = std::make_unique<core::FriendsList>(m_path);
        m_window = new FriendsWindow(*m_friends, m_kit);
        m_window->show();
    }
    void TearDown() override { delete m_window.data(); }

    template <typename T> T *child(const char *name) const
    {
        T *c = m_window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QStringList rows() const
    {
        QStringList out;
        auto *list = child<QTreeWidget>("friendList");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0) + u" | "_s + list->topLevelItem(i)->text(1);
        return out;
    }

    QTemporaryDir m_dir;
    QString m_path;
    widgets::WindowKit m_kit{[] {}};
    std::unique_ptr<core::FriendsList> m_friends;
    QPointer<FriendsWindow> m_window;
};

TEST_F(FriendsWindowTest, ListsTheFriendsWithWhereTheyPlay)
{
    EXPECT_EQ(m_window->objectName(), u"frmFriends"_s);
    EXPECT_EQ(rows(), (QStringList{u"Ayla | —"_s, u"# not a player | —"_s, u"[ABC]* | —"_s}));

    // A sweep saw Ayla on one favourite and two of the clan on two.
    m_friends->setSeen({{u"127.0.0.1:1"_s, u"Clan Night"_s, u"5"_s, u"16"_s, {u"ayla"_s, u"[abc]Bora"_s}},
                        {u"127.0.0.1:2"_s, u"Duel"_s, u"2"_s, u"8"_s, {u"[ABC]Cem"_s}}});
    EXPECT_EQ(rows(),
              (QStringList{u"Ayla | Clan Night"_s, u"# not a player | —"_s, u"[ABC]* | Clan Night, Duel"_s}));
}

TEST_F(FriendsWindowTest, AddAndDeleteChangeTheFileAndTheList)
{
    auto *name = child<QLineEdit>("friendName");
    auto *add = child<XPButton>("addFriend");
    auto *del = child<XPButton>("deleteFriend");
    EXPECT_FALSE(add->isEnabled()) << "nothing typed";
    EXPECT_FALSE(del->isEnabled()) << "nothing picked";

    name->insert(u"  Şule "_s); // typed (the test keyboard knows ASCII only)
    ASSERT_TRUE(add->isEnabled());
    add->click();
    EXPECT_EQ(readFile(m_path), "Ayla\n# not a player\n[ABC]*\n\xC5\x9Eule\n");
    EXPECT_EQ(name->text(), QString());
    EXPECT_EQ(rows().last(), u"Şule | —"_s);

    // Return adds as well; a friend already there is said so and nothing is written.
    QTest::keyClicks(name, u"AYLA"_s);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(readFile(m_path), "Ayla\n# not a player\n[ABC]*\n\xC5\x9Eule\n");
    EXPECT_TRUE(child<QLabel>("friendsNotice")->text().contains(u"AYLA"_s));

    auto *list = child<QTreeWidget>("friendList");
    list->topLevelItem(1)->setSelected(true);
    ASSERT_TRUE(del->isEnabled());
    del->click();
    EXPECT_EQ(readFile(m_path), "Ayla\n[ABC]*\n\xC5\x9Eule\n");
    EXPECT_EQ(rows(), (QStringList{u"Ayla | —"_s, u"[ABC]* | —"_s, u"Şule | —"_s}));
}

// A file the window cannot write: the list stays as the file is, and the window says why.
TEST_F(FriendsWindowTest, AFailedWriteSaysSoAndChangesNothing)
{
    delete m_window.data();
    core::FriendsList failing(m_path, [](const QString &, const QByteArray &, QString *error) {
        *error = u"No space left on device"_s;
        return false;
    });
    m_window = new FriendsWindow(failing, m_kit);
    m_window->show();
    QTest::keyClicks(child<QLineEdit>("friendName"), u"Bora"_s);
    child<XPButton>("addFriend")->click();
    EXPECT_EQ(readFile(m_path), "Ayla\n# not a player\n[ABC]*\n");
    EXPECT_EQ(rows().size(), 3);
    EXPECT_TRUE(child<QLabel>("friendsNotice")->text().contains(u"No space left on device"_s));
    EXPECT_EQ(child<QLineEdit>("friendName")->text(), u"Bora"_s) << "what was typed is kept";
    delete m_window.data();
}

} // namespace
