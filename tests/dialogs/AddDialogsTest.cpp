/*
 * Drives the two small windows that append a named server or a named feed, with real widgets over
 * a state kept in a temporary folder. The fixture seeds one entry in each list, so a count of 1
 * means nothing was added. A test opens a window through the window kit, fills in fields found by
 * object name, presses OK, Return, Cancel or Escape, and then reads the lists back. settle() has
 * to run between closing a window and asking the kit whether it is gone. A refused entry leaves
 * its window open with the reason in the label "message".
 */
#include "core/KestrunState.h"
#include "dialogs/AddFeedWindow.h"
#include "dialogs/AddServerWindow.h"
#include "widgets/XPButton.h"

#include "TestKit.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class AddDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The data folder has to exist before the state is built on it, and the state before the
        // kit made from it.
        QDir(m_dir.path()).mkpath(u"data"_s);
        m_state = std::make_unique<KestrunState>(m_dir.filePath(u"data"_s));
        m_state->servers().append(u"Old"_s, u"1.1.1.1:1"_s);
        m_state->feeds().append(u"Old feed"_s, u"http://127.0.0.1/old"_s);
        m_kit = testsupport::makeKit(*m_state);
    }
    void TearDown() override
    {
        // Removes windows a test left open while the state and the kit they were given are still
        // alive; the members are destroyed only after TearDown. The loop runs over a list returned
        // by value, so deleting a window does not disturb the iteration.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<AddServerWindow *>(w) || qobject_cast<AddFeedWindow *>(w))
                delete w;
    }

    // The sidebar's Add buttons.
    AddServerWindow *showAddServer()
    {
        // The lambda runs only when no window of this type is open; otherwise the open one comes
        // back as it stands. Tests rely on this to get the same pointer twice.
        return m_kit->showOrRaise<AddServerWindow>(
            [this] { return new AddServerWindow(m_state->launchFields(), m_state->servers()); });
    }
    AddFeedWindow *showAddFeed()
    {
        return m_kit->showOrRaise<AddFeedWindow>(
            [this] { return new AddFeedWindow(m_state->feeds(), *m_kit); });
    }

    template <class T> static T *child(QWidget *w, const char *name)
    {
        // A missing child is reported by name and null is returned. EXPECT is used because gtest's
        // ASSERT macros work only in functions returning void.
        T *c = w->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Closing unloads: the window is gone once deferred deletes ran.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Members are destroyed in reverse order: the kit, then the state, then the folder the state's
    // files live in.
    QTemporaryDir m_dir;
    std::unique_ptr<KestrunState> m_state;
    std::unique_ptr<widgets::WindowKit> m_kit;
};

TEST_F(AddDialogs, AddServerTakesTheMainWindowAddressAndAppends)
{
    // Set before the window opens, because the window takes its address and port when it is built.
    m_state->setIp(u"10.0.0.5"_s);
    m_state->setPort(u"23073"_s);
    AddServerWindow *w = showAddServer();
    EXPECT_EQ(child<QLineEdit>(w, "yeniisim")->text(), u"New Server"_s);
    EXPECT_EQ(child<QLineEdit>(w, "yeniip")->text(), u"10.0.0.5"_s);
    EXPECT_EQ(child<QLineEdit>(w, "yeniport")->text(), u"23073"_s);
    EXPECT_EQ(child<XPButton>(w, "ekle")->Caption(), u"OK"_s);
    EXPECT_EQ(child<XPButton>(w, "iptal")->Caption(), u"Cancel"_s);

    child<XPButton>(w, "ekle")->click();
    settle();
    EXPECT_EQ(m_kit->find<AddServerWindow>(), nullptr);
    EXPECT_EQ(m_state->servers().names(), (QStringList{u"Old"_s, u"New Server"_s}));
    EXPECT_EQ(m_state->servers().values(), (QStringList{u"1.1.1.1:1"_s, u"10.0.0.5:23073"_s}));
}

TEST_F(AddDialogs, AddServerRefusesWhatTheFileCannotHoldOrTheGameCannotJoin)
{
    const struct
    {
        const char *why;
        QString name, ip, port, message;
    } refused[] = {
        {"separator in name", u"My|Clan"_s, u"10.0.0.5"_s, u"23073"_s, u"The name cannot hold \"|\"."_s},
        {"blank name", u"  "_s, u"10.0.0.5"_s, u"23073"_s, u"Enter a name"_s},
        {"line break in name", u"A\nB"_s, u"10.0.0.5"_s, u"23073"_s, u"The name holds control characters."_s},
        {"blank address", u"A"_s, u""_s, u"23073"_s, u"Enter an IP and Port"_s},
        {"no port", u"A"_s, u"10.0.0.5"_s, u""_s, u"Enter an IP and Port"_s},
        {"port not a number", u"A"_s, u"10.0.0.5"_s, u"abc"_s, u"Not a port number: abc"_s},
        {"port too large", u"A"_s, u"10.0.0.5"_s, u"70000"_s, u"Not a port number: 70000"_s},
        {"address with a space", u"A"_s, u"10.0.0.5 -x"_s, u"1"_s, u"Not a server address: 10.0.0.5 -x"_s},
        {"next line (C1) in name", u"A\u0085B"_s, u"10.0.0.5"_s, u"1"_s,
         u"The name holds control characters."_s},
        {"line separator in name", u"A\u2028B"_s, u"10.0.0.5"_s, u"1"_s,
         u"The name holds control characters."_s},
        {"right-to-left override in name", u"Clan \u202Enuf"_s, u"10.0.0.5"_s, u"1"_s,
         u"The name holds invisible formatting characters."_s},
        {"zero-width space in name", u"Cl\u200Ban"_s, u"10.0.0.5"_s, u"1"_s,
         u"The name holds invisible formatting characters."_s},
        {"100,000-character name", QString(100000, u'n'), u"10.0.0.5"_s, u"1"_s,
         u"The name is longer than 100 characters."_s},
        {"IPv4 number past 255", u"A"_s, u"300.1.1.1"_s, u"1"_s, u"Not a server address: 300.1.1.1"_s},
        {"five numbers", u"A"_s, u"1.2.3.4.5"_s, u"1"_s, u"Not a server address: 1.2.3.4.5"_s},
        {"three numbers", u"A"_s, u"1.2.3"_s, u"1"_s, u"Not a server address: 1.2.3"_s},
        {"numbers after a letter", u"A"_s, u"1a.2.3.4"_s, u"1"_s, u"Not a server address: 1a.2.3.4"_s},
    };
    // A refused window stays open, so every row works on the same one. All three fields are
    // therefore written each time, or a bad value from the row before would decide the result.
    for (const auto &c : refused) {
        AddServerWindow *w = showAddServer();
        child<QLineEdit>(w, "yeniisim")->setText(c.name);
        child<QLineEdit>(w, "yeniip")->setText(c.ip);
        child<QLineEdit>(w, "yeniport")->setText(c.port);
        // Called directly instead of through the button, because the return value tells whether
        // the entry was taken.
        EXPECT_FALSE(w->addClicked()) << c.why;
        EXPECT_EQ(child<QLabel>(w, "message")->text(), c.message) << c.why;
        EXPECT_TRUE(w->isVisible()) << c.why;
        EXPECT_EQ(m_state->servers().count(), 1) << c.why;
    }

    // Host names, even with digits in them, and letters outside ASCII in names are fine; Return in a
    // field is OK.
    const struct
    {
        QString name, ip;
    } accepted[] = {{u"Caf\u00e9 \u0416 100 chars: "_s + QString(79, u'x'), u"255.255.0.1"_s},
                    {u"Digits"_s, u"300.example.org"_s},
                    {u"Digits"_s, u"2fast.example.org"_s}};
    // The first row reuses the window left open by the refusals above; later rows get a new one,
    // since each accepted entry closes its window. The address is compared and not the name,
    // because two rows share the name "Digits".
    for (const auto &c : accepted) {
        AddServerWindow *w = showAddServer();
        child<QLineEdit>(w, "yeniisim")->setText(c.name);
        child<QLineEdit>(w, "yeniip")->setText(c.ip);
        child<QLineEdit>(w, "yeniport")->setText(u"1"_s);
        child<XPButton>(w, "ekle")->click();
        settle();
        EXPECT_EQ(m_state->servers().values().last(), c.ip + u":1"_s) << c.name.toStdString();
    }
    AddServerWindow *w = showAddServer();
    child<QLineEdit>(w, "yeniisim")->setText(u"Clan server"_s);
    child<QLineEdit>(w, "yeniip")->setText(u"play.example.org"_s);
    child<QLineEdit>(w, "yeniport")->setText(u"23073"_s);
    QTest::keyClick(child<QLineEdit>(w, "yeniport"), Qt::Key_Return);
    settle();
    EXPECT_EQ(m_kit->find<AddServerWindow>(), nullptr);
    EXPECT_EQ(m_state->servers().names().last(), u"Clan server"_s);
    EXPECT_EQ(m_state->servers().values().last(), u"play.example.org:23073"_s);
}

TEST_F(AddDialogs, AddFeedRefusesASeparatorInTheNameAndTakesReturn)
{
    AddFeedWindow *w = showAddFeed();
    child<QLineEdit>(w, "rssismi")->setText(u"News|Daily"_s);
    // The address still holds its default here, so the name is the only reason to refuse.
    EXPECT_FALSE(w->addClicked());
    EXPECT_EQ(child<QLabel>(w, "message")->text(), u"The name cannot hold \"|\"."_s);
    EXPECT_EQ(m_state->feeds().count(), 1);
    // The example is shown whole, inside the window.
    const QLabel *example = child<QLabel>(w, "Label1");
    EXPECT_GE(example->width(), example->sizeHint().width());
    EXPECT_LE(example->geometry().right(), w->width());

    child<QLineEdit>(w, "rssismi")->setText(u"Daily"_s);
    // The separator is refused in the name only: an address holding "|" is accepted and comes back
    // whole from values().
    child<QLineEdit>(w, "adres")->setText(u"http://127.0.0.1/a?x=1|2"_s);
    QTest::keyClick(child<QLineEdit>(w, "adres"), Qt::Key_Return);
    settle();
    EXPECT_EQ(m_kit->find<AddFeedWindow>(), nullptr);
    EXPECT_EQ(m_state->feeds().names().last(), u"Daily"_s);
    EXPECT_EQ(m_state->feeds().values().last(), u"http://127.0.0.1/a?x=1|2"_s);
}

TEST_F(AddDialogs, AddFeedRefusesABlankOrHiddenAddress)
{
    const struct
    {
        QString address, message;
    } refused[] = {
        {u""_s, u"Enter an address"_s},
        {u"   "_s, u"Enter an address"_s},
        {u"http://127.0.0.1/\u2028x"_s, u"The address holds control characters."_s},
        {u"http://127.0.0.1/\u202Ex"_s, u"The address holds invisible formatting characters."_s},
    };
    // The name is valid in every row, which leaves the address as the only cause of a refusal.
    // This goes through the button and settle(), so a window that closed by mistake would really
    // be deleted.
    for (const auto &c : refused) {
        AddFeedWindow *w = showAddFeed();
        child<QLineEdit>(w, "rssismi")->setText(u"Daily"_s);
        child<QLineEdit>(w, "adres")->setText(c.address);
        child<XPButton>(w, "ekle")->click();
        settle();
        // Fatal on purpose: if the window had closed, the next line would read from a deleted
        // widget.
        ASSERT_EQ(m_kit->find<AddFeedWindow>(), w) << c.address.toStdString();
        EXPECT_EQ(child<QLabel>(w, "message")->text(), c.message);
        EXPECT_EQ(m_state->feeds().count(), 1);
    }
}

TEST_F(AddDialogs, AddFeedDefaultsAppend)
{
    AddFeedWindow *w = showAddFeed();
    EXPECT_EQ(child<QLineEdit>(w, "rssismi")->text(), u"New RSS"_s);
    EXPECT_EQ(child<QLineEdit>(w, "adres")->text(), u"http://"_s);
    EXPECT_TRUE(child<QLabel>(w, "Label1")->text().startsWith(u"Ex.: http://"_s));
    EXPECT_TRUE(child<QLabel>(w, "Label1")->text().endsWith(u"/rss.php"_s));
    EXPECT_EQ(child<QLabel>(w, "Label8")->text(), u"Address:"_s);
    EXPECT_EQ(child<XPButton>(w, "ekle")->toolTip(), u"Add RSS Feed"_s);
    child<XPButton>(w, "ekle")->click();
    settle();
    EXPECT_EQ(m_kit->find<AddFeedWindow>(), nullptr);
    EXPECT_EQ(m_state->feeds().names(), (QStringList{u"Old feed"_s, u"New RSS"_s}));
    EXPECT_EQ(m_state->feeds().values(), (QStringList{u"http://127.0.0.1/old"_s, u"http://"_s}));
}

TEST_F(AddDialogs, CancelAddsNothing)
{
    // The braces build both windows before the loop starts, so each Cancel is pressed while both
    // exist. The casts give the list one common element type.
    for (QWidget *w : {static_cast<QWidget *>(showAddServer()), static_cast<QWidget *>(showAddFeed())}) {
        child<XPButton>(w, "iptal")->click();
    }
    settle();
    EXPECT_EQ(m_kit->find<AddServerWindow>(), nullptr);
    EXPECT_EQ(m_kit->find<AddFeedWindow>(), nullptr);
    EXPECT_EQ(m_state->servers().count(), 1);
    EXPECT_EQ(m_state->feeds().count(), 1);
}

// Escape is Cancel wherever the focus is in the window; a modified Escape is not.
TEST_F(AddDialogs, EscapeCancelsFromTheFieldsAndTheWindow)
{
    for (const char *focus : {"yeniisim", "yeniport", ""}) {
        SCOPED_TRACE(focus);
        AddServerWindow *w = showAddServer();
        // An empty name stands for the window itself, so the key is sent to it and not to a field.
        QWidget *target = *focus ? child<QLineEdit>(w, focus) : static_cast<QWidget *>(w);
        QTest::keyClick(target, Qt::Key_Escape, Qt::ShiftModifier);
        settle();
        ASSERT_EQ(m_kit->find<AddServerWindow>(), w) << "only a plain Escape cancels";
        // A changed field must neither hold up the Escape nor get the half-made entry added; the
        // count at the end checks the latter.
        child<QLineEdit>(w, "yeniip")->setText(u"10.0.0.9"_s);
        QTest::keyClick(target, Qt::Key_Escape);
        settle();
        EXPECT_EQ(m_kit->find<AddServerWindow>(), nullptr);
    }
    for (const char *focus : {"rssismi", "adres", ""}) {
        SCOPED_TRACE(focus);
        AddFeedWindow *w = showAddFeed();
        QWidget *target = *focus ? child<QLineEdit>(w, focus) : static_cast<QWidget *>(w);
        QTest::keyClick(target, Qt::Key_Escape);
        settle();
        EXPECT_EQ(m_kit->find<AddFeedWindow>(), nullptr);
    }
    EXPECT_EQ(m_state->servers().count(), 1);
    EXPECT_EQ(m_state->feeds().count(), 1);
}

TEST_F(AddDialogs, OpeningAgainBringsTheSameWindowWithWhatWasTyped)
{
    AddServerWindow *server = showAddServer();
    child<QLineEdit>(server, "yeniisim")->setText(u"Half typed"_s);
    // Changes the state behind an open window. The address field keeps the empty text it was built
    // with, and the new value shows only in the window opened after closing this one.
    m_state->setIp(u"changed"_s);
    EXPECT_EQ(showAddServer(), server);
    EXPECT_EQ(child<QLineEdit>(server, "yeniisim")->text(), u"Half typed"_s);
    EXPECT_EQ(child<QLineEdit>(server, "yeniip")->text(), QString());

    AddFeedWindow *feed = showAddFeed();
    EXPECT_EQ(showAddFeed(), feed);

    // After closing, a fresh one.
    server->close();
    settle();
    AddServerWindow *fresh = showAddServer();
    EXPECT_EQ(child<QLineEdit>(fresh, "yeniisim")->text(), u"New Server"_s);
    EXPECT_EQ(child<QLineEdit>(fresh, "yeniip")->text(), u"changed"_s);
}

TEST_F(AddDialogs, AddFeedResetsTheIdleCounter)
{
    AddFeedWindow *w = showAddFeed();
    for (int i = 0; i < 3; ++i)
        m_state->idle().idleTick();
    // Proves the ticks raised the counter, so the zero below can only come from the key press.
    ASSERT_GT(m_state->idleCounter(), 0);
    QTest::keyClick(child<QLineEdit>(w, "adres"), Qt::Key_A);
    EXPECT_EQ(m_state->idleCounter(), 0);
}

} // namespace
