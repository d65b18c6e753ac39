// The menu, the small windows and the start-up dialogs in every shipped language and the
// pseudo-translation: nothing cut, nothing left in English, Qt's own buttons in the same language.
#include "core/KestrunState.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/AddFeedWindow.h"
#include "dialogs/AddServerWindow.h"
#include "dialogs/Menu.h"
#include "dialogs/StartupDialogs.h"
#include "platform/InstanceLock.h"
#include "platform/Language.h"
#include "platform/Screen.h"
#include "platform/WinePaths.h"
#include "startup/StartupSequence.h"
#include "widgets/XPButton.h"

#include "CaptionCheck.h"
#include "TestKit.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every text in this language starts with "[", so a shown text without it was not translated.
const QString kPseudo = platform::kPseudoLanguage.toString();
// The languages are named, not taken from the desktop, so the tests see the same on any machine.

// One language and one layout scale for the length of a test; the tests' C locale and full scale
// come back afterwards.
class DialogLanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath(u"data"_s);
        m_state = std::make_unique<KestrunState>(m_dir.filePath(u"data"_s));
        m_kit = testsupport::makeKit(*m_state);
    }
    void TearDown() override
    {
        // Windows go first, while the state, kit and translations they were built with still
        // exist. This also covers tests that do not close their windows themselves.
        closeAll();
        m_translations.reset();
        QLocale::setDefault(QLocale::c());
        platform::setLayoutScale(1.0);
    }
    void use(const QString &code)
    {
        // Drops the old translations before the new ones are made. With the assignment alone, the
        // new object would be constructed while the old one was still alive, and the old
        // destructor would run last.
        m_translations.reset();
        m_translations = std::make_unique<platform::Translations>(u"kestrun"_s, code);
    }
    // Each window as the player opens it, built at the layout scale in force.
    QList<QWidget *> openAll()
    {
        // Built directly and not through the kit's showOrRaise, so each call gives new windows in
        // the language now in use. The caller closes them before switching to another language.
        auto *menu = new Menu(m_state->game(), m_state->presence(), m_state->statusInterval(),
                              m_state->settings(), m_state->dataDir(), *m_kit);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        m_state->setMenuOpen(u"0"_s); // the menu of the language before went without hiding
        menu->toggle();
        // The order matters to the tests, which pick windows by position: 0 is the menu, 2 is Add
        // Server and 3 is Add Feed.
        QList<QWidget *> windows{menu, new AboutWindow(*m_kit),
                                 new AddServerWindow(m_state->launchFields(), m_state->servers()),
                                 new AddFeedWindow(m_state->feeds(), *m_kit)};
        for (QWidget *w : windows)
            w->show();
        return windows;
    }
    // Deleting one window may take another with it: each is looked at again before it goes.
    static void closeAll()
    {
        // A QPointer turns null when its widget is destroyed, so a window already gone by its turn
        // leaves a delete of null, which does nothing.
        QList<QPointer<QWidget>> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Menu *>(w) || qobject_cast<AboutWindow *>(w) ||
                qobject_cast<AddServerWindow *>(w) || qobject_cast<AddFeedWindow *>(w))
                open.append(w);
        for (const QPointer<QWidget> &w : open)
            delete w.data();
    }
    template <typename T> static T *child(const QList<QWidget *> &windows, const char *name)
    {
        // The first match in list order wins. Both Add windows have a label "message", so to read
        // the feed's one a test passes a list holding only that window.
        for (QWidget *w : windows)
            if (T *c = w->findChild<T *>(QLatin1String(name)))
                return c;
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    static QString caption(const QList<QWidget *> &windows, const char *name)
    {
        // A missing button has already been recorded as a failure by child(); the empty text lets
        // the test go on without touching null.
        if (auto *b = child<XPButton>(windows, name))
            return b->Caption();
        return {};
    }

    QTemporaryDir m_dir;
    std::unique_ptr<KestrunState> m_state;
    std::unique_ptr<widgets::WindowKit> m_kit;
    std::unique_ptr<platform::Translations> m_translations;
};

TEST_F(DialogLanguageTest, EachShippedLanguageShowsItsOwnTexts)
{
    // en_US expects the same texts as en, so a code with a region has to find the texts of its
    // plain language.
    const struct
    {
        QString code;
        QString exit;
        QString addServerTitle;
        QString everyThirty;
        QString everyFive;
        QString off;
    } cases[] = {
        {u"en"_s, u"Exit"_s, u"Add Server"_s, u"30 s"_s, u"5 min"_s, u"Off"_s},
        {u"en_US"_s, u"Exit"_s, u"Add Server"_s, u"30 s"_s, u"5 min"_s, u"Off"_s},
        {u"de"_s, u"Beenden"_s, u"Server hinzufügen"_s, u"30 s"_s, u"5 min"_s, u"Aus"_s},
        {u"tr"_s, u"Çıkış"_s, u"Sunucu ekle"_s, u"30 sn"_s, u"5 dk"_s, u"Kapalı"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        use(c.code);
        const QList<QWidget *> windows = openAll();
        EXPECT_EQ(caption(windows, "cikis"), c.exit);
        EXPECT_EQ(windows.at(2)->windowTitle(), c.addServerTitle);
        EXPECT_EQ(child<QRadioButton>(windows, "statusEvery30")->text(), c.everyThirty);
        EXPECT_EQ(child<QRadioButton>(windows, "statusEvery300")->text(), c.everyFive);
        EXPECT_EQ(child<QRadioButton>(windows, "statusEveryOff")->text(), c.off);
        // What the list stores stays the same in every language.
        EXPECT_EQ(child<QLineEdit>(windows, "yeniisim")->text(), u"New Server"_s);
        closeAll();
    }
}

// German and Turkish are longer than the English the windows were laid out for, and a short screen
// scales the whole layout and its font down.
TEST_F(DialogLanguageTest, NoCaptionIsCutInAnyLanguageAtFullOrShortScreenScale)
{
    m_state->idle().setGeometry(19200, 2880);
    m_state->idle().reset();
    // The scale is set before the windows are built, because they take their layout from the scale
    // in force at that moment.
    for (const double scale : {1.0, 0.7}) {
        // Kept per scale, since the menu's position may differ between scales. English has to stay
        // first in the list: its pass sets the edge that the German, Turkish and pseudo menus are
        // then compared with.
        int englishRightEdge = 0;
        for (const QString &code : {u"en"_s, u"de"_s, u"tr"_s, kPseudo}) {
            SCOPED_TRACE(code.toStdString() + " at " + std::to_string(scale));
            platform::setLayoutScale(scale);
            use(code);
            const QList<QWidget *> windows = openAll();
            for (QWidget *w : windows)
                EXPECT_EQ(testsupport::captionsCutOff(w).join(u'\n'), QString())
                    << w->objectName().toStdString();
            // A menu widened for its captions grows away from the sidebar, never over it.
            const int rightEdge = windows.constFirst()->geometry().right();
            if (code == u"en"_s)
                englishRightEdge = rightEdge;
            EXPECT_EQ(rightEdge, englishRightEdge);
            closeAll();
        }
    }
}

TEST_F(DialogLanguageTest, ThePseudoTranslationReachesEveryTextShown)
{
    use(kPseudo);
    const QList<QWidget *> windows = openAll();
    for (QWidget *w : windows) {
        SCOPED_TRACE(w->objectName().toStdString());
        // Comparing the joined list with an empty string makes a failure print the captions at
        // fault, not just how many there are.
        EXPECT_EQ(testsupport::captionsNotPseudoTranslated(w).join(u'\n'), QString());
        for (const QWidget *c : w->findChildren<QWidget *>()) {
            if (!c->toolTip().isEmpty()) {
                EXPECT_TRUE(c->toolTip().startsWith(u'[')) << c->toolTip().toStdString();
            }
            // The name a screen reader would speak is checked apart from the visible text, as it
            // may be set on its own. The cast is needed because Qt's query takes a non-const
            // object.
            const QString name =
                QAccessible::queryAccessibleInterface(const_cast<QWidget *>(c))->text(QAccessible::Name);
            // Widgets without an accessible name have nothing to translate and are passed over.
            if (!name.isEmpty()) {
                EXPECT_TRUE(name.startsWith(u'['))
                    << c->objectName().toStdString() << " " << name.toStdString();
            }
        }
    }

    // The reasons an entry is refused, from the dialogs and from the rules behind them.
    auto *addServer = qobject_cast<AddServerWindow *>(windows.at(2));
    child<QLineEdit>(windows, "yeniisim")->clear();
    EXPECT_FALSE(addServer->addClicked());
    child<QLineEdit>(windows, "yeniisim")->setText(u"Mine"_s);
    // The typed address has to appear unchanged inside the translated message, so the test looks
    // for both the leading "[" and the text as entered.
    child<QLineEdit>(windows, "yeniip")->setText(u"not an address!"_s);
    child<QLineEdit>(windows, "yeniport")->setText(u"1"_s);
    EXPECT_FALSE(addServer->addClicked());
    const QString serverMessage = child<QLabel>({addServer}, "message")->text();
    EXPECT_TRUE(serverMessage.startsWith(u'[') && serverMessage.contains(u"not an address!"_s))
        << serverMessage.toStdString();

    auto *addFeed = qobject_cast<AddFeedWindow *>(windows.at(3));
    // The name keeps its valid default, so the hidden formatting character in the address is what
    // gets refused.
    child<QLineEdit>(windows, "adres")->setText(u"http://a\u202Eb"_s);
    EXPECT_FALSE(addFeed->addClicked());
    EXPECT_TRUE(child<QLabel>({addFeed}, "message")->text().startsWith(u'['));
}

// Why an entry is refused is shown whole, in every language and at a short screen's scale too.
TEST_F(DialogLanguageTest, RefusalsAreShownWhole)
{
    // Each row spoils one field. The name of 101 characters is one past the limit of 100, and
    // 123456 lies above 65535, the highest port number.
    const struct
    {
        const char *field;
        QString text;
    } serverCases[] = {
        {"yeniisim", QString()},     {"yeniisim", u"a|b"_s}, {"yeniisim", QString(101, u'n')},
        {"yeniisim", u"a\u202Eb"_s}, {"yeniip", QString()},  {"yeniip", u"no such host!"_s},
        {"yeniport", u"123456"_s},
    };
    const struct
    {
        const char *field;
        QString text;
    } feedCases[] = {
        {"rssismi", u"a|b"_s}, {"rssismi", u"a\tb"_s}, {"adres", u" "_s}, {"adres", u"http://a\u202Eb"_s}};
    // Two scales, four languages and eleven refusals, seven for servers and four for feeds, make
    // 88 messages that have to fit.
    for (const double scale : {1.0, 0.7}) {
        for (const QString &code : {u"en"_s, u"de"_s, u"tr"_s, kPseudo}) {
            SCOPED_TRACE(code.toStdString() + " at " + std::to_string(scale));
            platform::setLayoutScale(scale);
            use(code);
            const QList<QWidget *> windows = openAll();
            auto *addServer = qobject_cast<AddServerWindow *>(windows.at(2));
            for (const auto &c : serverCases) {
                // The window is reused for all rows, so every field is first put back to a valid
                // value and then the one under test is overwritten. Otherwise an earlier bad field
                // could be refused in its place and its message measured again.
                child<QLineEdit>(windows, "yeniisim")->setText(u"Mine"_s);
                child<QLineEdit>(windows, "yeniip")->setText(u"127.0.0.1"_s);
                child<QLineEdit>(windows, "yeniport")->setText(u"23073"_s);
                child<QLineEdit>(windows, c.field)->setText(c.text);
                EXPECT_FALSE(addServer->addClicked()) << c.field;
                // Checked after the refusal, when the message is on show; the check covers the
                // whole window, so a message that squeezes another caption fails too.
                EXPECT_EQ(testsupport::captionsCutOff(addServer).join(u'\n'), QString());
            }
            auto *addFeed = qobject_cast<AddFeedWindow *>(windows.at(3));
            for (const auto &c : feedCases) {
                child<QLineEdit>(windows, "rssismi")->setText(u"Mine"_s);
                child<QLineEdit>(windows, "adres")->setText(u"http://127.0.0.1/"_s);
                child<QLineEdit>(windows, c.field)->setText(c.text);
                EXPECT_FALSE(addFeed->addClicked()) << c.field;
                EXPECT_EQ(testsupport::captionsCutOff(addFeed).join(u'\n'), QString());
            }
            closeAll();
        }
    }
}

// Runs `look` on the dialog that `open` shows modally, then closes it.
void whileShown(const std::function<void()> &open, const std::function<void(QWidget *)> &look)
{
    bool looked = false;
    // Has to be queued before open(), which blocks until the dialog closes. The timer fires inside
    // the dialog's own event loop, and the captured references stay valid because this function is
    // still waiting in open().
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return;
        // An ASSERT that fails inside look returns from look only, so the dialog is still closed
        // below and the test cannot hang on it.
        look(dialog);
        looked = true;
        // A message box is a QDialog as well, so it is tried first: it ends with OK, while the
        // file dialog is rejected as if cancelled.
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            box->done(QMessageBox::Ok);
        else if (auto *d = qobject_cast<QDialog *>(dialog))
            d->reject();
    });
    open();
    EXPECT_TRUE(looked);
}

TEST_F(DialogLanguageTest, StartUpDialogsSpeakTheLanguageWithQtsOwnButtons)
{
    platform::InstanceLock lock(u"kestrun-test"_s, m_dir.path());
    const startup::StartupServices services = startup::desktopServices(lock, platform::WineSettings{});
    const struct
    {
        QString code;
        QString screenTooSmall; // the start of the message
        QString ok;             // the message box's button
        QString cancel;         // the file dialog's
    } cases[] = {
        {u"en"_s, u"This program needs minimum 768 screen height. Your screen height is 614.4."_s, u"OK"_s,
         u"Cancel"_s},
        {u"de"_s,
         u"Dieses Programm braucht eine Bildschirmhöhe von mindestens 768. Ihr Bildschirm ist 614,4"_s,
         u"OK"_s, u"Abbrechen"_s},
        {u"tr"_s, u"Bu program en az 768 ekran yüksekliği gerektirir. Ekranınızın yüksekliği 614,4."_s,
         u"Tamam"_s, u"İptal"_s},
        {kPseudo, u"["_s, QString(), QString()},
    };
    // The messages are built inside the loop, after use(), because each function returns its text
    // in the language of that moment. The height shows this too: 614.4 in English, 614,4 in German
    // and Turkish.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        use(c.code);
        for (const QString &message :
             {startup::screenTooSmallMessage(614.4), startup::alreadyRunningMessage(),
              startup::firstRunCancelledMessage(),
              startup::unreadableSettingsMessage(u"/x/khub.txt"_s, u"?"_s, u"/x/khub.txt.bad"_s)}) {
            whileShown([&] { services.showMessage(message); },
                       [&](QWidget *dialog) {
                           auto *box = qobject_cast<QMessageBox *>(dialog);
                           ASSERT_NE(box, nullptr);
                           EXPECT_EQ(box->text(), message);
                           if (c.code == kPseudo) {
                               EXPECT_TRUE(message.startsWith(u'[')) << message.toStdString();
                               // Qt supplies the button's text itself, so this shows that Qt's own
                               // strings are switched along with the program's.
                               EXPECT_TRUE(box->buttons().constFirst()->text().startsWith(u'['));
                           } else {
                               // The "&" that marks a keyboard shortcut is removed, as it may be
                               // placed differently or be absent.
                               EXPECT_EQ(box->buttons().constFirst()->text().remove(u'&'), c.ok);
                           }
                       });
        }
        EXPECT_TRUE(startup::screenTooSmallMessage(614.4).startsWith(c.screenTooSmall))
            << startup::screenTooSmallMessage(614.4).toStdString();

        whileShown([&] { services.openFile(startup::findVarnokRequest()); },
                   [&](QWidget *dialog) {
                       auto *hint = dialog->findChild<QLabel *>(u"firstRunHint"_s);
                       ASSERT_NE(hint, nullptr);
                       // Only the hint is judged: the filter drops reports about the file dialog's
                       // other captions.
                       EXPECT_EQ(testsupport::captionsCutOff(dialog).filter(u"firstRunHint"_s),
                                 QStringList());
                       // The dialog has several buttons, so all their texts are collected and the
                       // test asks whether Cancel is among them, without relying on their order.
                       QStringList buttons;
                       for (const QPushButton *b : dialog->findChildren<QPushButton *>())
                           buttons.append(b->text().remove(u'&'));
                       if (c.code == kPseudo) {
                           EXPECT_TRUE(dialog->windowTitle().startsWith(u'['));
                           EXPECT_TRUE(hint->text().startsWith(u'['));
                       } else {
                           EXPECT_TRUE(buttons.contains(c.cancel)) << buttons.join(u',').toStdString();
                       }
                   });
    }
}

} // namespace
