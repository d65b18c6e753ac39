/*
 * Checks which texts the hueb dialogs show in German, Turkish, English and a pseudo language. Most
 * tests work inside the test process: the fixture installs a translation, a dialog is opened after
 * it, and controls are found by object name so that their captions can be compared. Tests that go
 * through several languages drop the dialog and then the translation before the next round.
 * Desktop settings and command line options are tested by starting separate programs and reading
 * their output or exit code.
 */
#include "hueb/AboutDialog.h"
#include "hueb/HuebDialog.h"
#include "hueb/HuebServices.h"
#include "platform/Language.h"

#include "CaptionCheck.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace hueb;

namespace {

// Records the messages instead of showing them.
class QuietServices final : public HuebServices
{
public:
    void message(QWidget *, QMessageBox::Icon, const QString &caption, const QString &text) override
    {
        // Each entry holds exactly two strings, the caption and then the text; the parent and the
        // icon are dropped. No box waits for an answer, so a click that ends in a message returns
        // to the test.
        messages.append({caption, text});
    }
    QList<QStringList> messages;
};

// One language installed for the length of a test; the tests' own C locale comes back afterwards.
class HuebLanguageTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The translation goes first and the locale is set last, so the C locale is what the next
        // test finds. This also runs after a failed ASSERT has left the test body early.
        m_translations.reset();
        QLocale::setDefault(QLocale::c());
    }
    void use(const QString &code)
    {
        // The new object is built before the assignment destroys the old one. Loops therefore
        // reset m_translations themselves, or two languages would overlap for a moment.
        m_translations = std::make_unique<platform::Translations>(u"hueb"_s, code);
    }
    std::unique_ptr<HuebDialog> openDialog()
    {
        // The path names no existing file, which the pseudo language test relies on when it clicks
        // Apply. The state and services are fixture members, so they outlive a dialog held in a
        // test body.
        m_state.path = u"/nonexistent/varnok.ini"_s;
        return std::make_unique<HuebDialog>(m_state, m_services);
    }
    static QString caption(const QWidget *dialog, const char *name)
    {
        // A missing child gives null, which each qobject_cast passes on as null. A missing control
        // or one of another type thus ends in a text such as "<no control btnExit>", and the
        // comparison fails with the name in it.
        const QObject *o = dialog->findChild<QObject *>(QLatin1String(name));
        if (auto *b = qobject_cast<const QPushButton *>(o))
            return b->text();
        if (auto *g = qobject_cast<const QGroupBox *>(o))
            return g->title();
        if (auto *l = qobject_cast<const QLabel *>(o))
            return l->text();
        return u"<no control %1>"_s.arg(QLatin1String(name));
    }

    std::unique_ptr<platform::Translations> m_translations;
    HuebState m_state;
    QuietServices m_services;
};

// The first entry is an empty code, so its trace line shows no language.
const QString kLanguages[] = {QString(), u"de"_s, u"tr"_s, platform::kPseudoLanguage.toString()};

TEST_F(HuebLanguageTest, EachShippedLanguageBringsItsOwnAndQtsTexts)
{
    const struct
    {
        // The code asked for may carry a region, with an underscore or a hyphen, while the
        // language reported must be the bare one: "de_AT" gives "de" and "tr-TR" gives "tr".
        QString code;
        QString language;
        QString exit;
        QString colours;
        QString qtCancel;
    } cases[] = {
        {u"de"_s, u"de"_s, u"B&eenden"_s, u"&Spielerfarben"_s, u"Abbrechen"_s},
        {u"de_AT"_s, u"de"_s, u"B&eenden"_s, u"&Spielerfarben"_s, u"Abbrechen"_s},
        {u"tr"_s, u"tr"_s, u"&Çıkış"_s, u"&Oyuncu renkleri"_s, u"İptal"_s},
        {u"tr-TR"_s, u"tr"_s, u"&Çıkış"_s, u"&Oyuncu renkleri"_s, u"İptal"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        use(c.code);
        EXPECT_EQ(m_translations->language(), c.language);
        EXPECT_TRUE(m_translations->hasQtTranslation());
        auto dialog = openDialog();
        EXPECT_EQ(caption(dialog.get(), "btnExit"), c.exit);
        EXPECT_EQ(caption(dialog.get(), "grpPlayerColors"), c.colours);
        // This text belongs to Qt and not to the dialog, so it shows that Qt's own translation is
        // active beside the program's.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.qtCancel);
        dialog.reset();
        m_translations.reset();
    }
}

TEST_F(HuebLanguageTest, EnglishAndLanguagesWithoutATranslationShowTheSourceTexts)
{
    for (const QString &code : {u"en"_s, u"en_US"_s, u"fr"_s}) {
        SCOPED_TRACE(code.toStdString());
        use(code);
        // French stands for a language without a translation: it must report an empty language,
        // just as English does.
        EXPECT_EQ(m_translations->language(), QString());
        auto dialog = openDialog();
        EXPECT_EQ(caption(dialog.get(), "btnExit"), u"E&xit"_s);
        EXPECT_EQ(caption(dialog.get(), "lblPants"), u"Pants"_s);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
        dialog.reset();
        m_translations.reset();
    }
}

// German and Turkish words are longer than the English ones the layout was made for.
TEST_F(HuebLanguageTest, NoCaptionIsCutAndNoMnemonicRepeatsInAnyLanguage)
{
    for (const QString &code : kLanguages) {
        SCOPED_TRACE(code.toStdString());
        use(code);
        auto dialog = openDialog();
        EXPECT_EQ(testsupport::captionsCutOff(dialog.get()), QStringList());
        // The English captions give "&Varnok configuration file" and "Skin &visibility" the same key;
        // the translations do better.
        if (code == u"de"_s || code == u"tr"_s) {
            EXPECT_EQ(testsupport::repeatedMnemonics(dialog.get()), QStringList());
        }
        // Built after use(), so that its captions come from the language of this round.
        AboutDialog about;
        EXPECT_EQ(testsupport::captionsCutOff(&about), QStringList());
        dialog.reset();
        m_translations.reset();
    }
}

// The check above finds what a cut looks like, for each kind of control.
TEST(CaptionCheckTest, FindsCaptionsTooWideForTheirControls)
{
    QWidget window;
    window.resize(200, 100);
    // Setting the parent hands the control to the window, which deletes it at the end of the test.
    // The rectangle is x, y, width and height, and no layout changes it afterwards.
    const auto add = [&window](QWidget *w, const char *name, QRect r) {
        w->setParent(&window);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(r);
    };
    add(new QPushButton(u"&Übernehmen und schließen"_s), "cutButton", {0, 0, 60, 24});
    add(new QPushButton(u"&OK"_s), "fineButton", {0, 30, 60, 24});
    add(new QLabel(u"Unsichtbar"_s), "cutLabel", {70, 0, 20, 13});
    add(new QLabel(u"Haut"_s), "fineLabel", {70, 20, 60, 13});
    // The same word at the same size passes as fineLabel. Here it runs from x = 180 to 240 in a
    // window 200 wide, so only its position makes it a finding.
    add(new QLabel(u"Haut"_s), "outsideLabel", {180, 20, 60, 13});
    add(new QGroupBox(u"&Sichtbarkeit der Haut"_s), "cutGroup", {0, 60, 40, 30});
    auto *wrapped = new QLabel(u"Eine lange Zeile\nund noch eine\nund noch eine"_s);
    wrapped->setWordWrap(true);
    // The two line breaks make at least three lines, too many for a height of 14: a wrapped label
    // is cut at the bottom, not at the side.
    add(wrapped, "shortWrapped", {100, 60, 90, 14});

    QStringList names;
    // A problem starts with the object name and a space, so the first section is the name alone.
    for (const QString &problem : testsupport::captionsCutOff(&window))
        names.append(problem.section(u' ', 0, 0));
    // Sorting makes the order of the findings irrelevant. It stays a list, so a control reported
    // twice or one of the "fine" ones would still fail the comparison.
    names.sort();
    EXPECT_EQ(names, (QStringList{u"cutButton"_s, u"cutGroup"_s, u"cutLabel"_s, u"outsideLabel"_s,
                                  u"shortWrapped"_s}));
}

TEST_F(HuebLanguageTest, ThePseudoTranslationReachesEveryTextShown)
{
    use(platform::kPseudoLanguage.toString());
    auto dialog = openDialog();
    EXPECT_EQ(testsupport::captionsNotPseudoTranslated(dialog.get()), QStringList());
    AboutDialog about;
    EXPECT_EQ(testsupport::captionsNotPseudoTranslated(&about), QStringList());

    // The messages too: an Apply to a file that is not there.
    dialog->findChild<QPushButton *>(u"btnApply"_s)->click();
    // click() has run the handler by the time it returns. This must be an ASSERT, because
    // constFirst() below needs an entry to exist.
    ASSERT_EQ(m_services.messages.size(), 1);
    // Goes through both the caption and the text of the one message; the opening bracket is the
    // sign of a pseudo translated string.
    for (const QString &text : m_services.messages.constFirst())
        EXPECT_TRUE(text.startsWith(u'[')) << text.toStdString();
}

// The five "..." buttons look alike; a screen reader tells them apart by what they do.
TEST_F(HuebLanguageTest, TheDotButtonsAreNamedForWhatTheyDo)
{
    for (const QString &code : kLanguages) {
        SCOPED_TRACE(code.toStdString());
        use(code);
        auto dialog = openDialog();
        QSet<QString> names;
        for (const char *name :
             {"btnBrowse", "btnSkinColor", "btnMainColor", "btnPantsColor", "btnHairColor"}) {
            QWidget *w = dialog->findChild<QWidget *>(QLatin1String(name));
            ASSERT_NE(w, nullptr) << name;
            const QString accessible = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
            // Asks for three word characters in a row, which a plain "..." cannot give. The
            // Unicode option lets \w match letters such as "ş" and "ı" as well.
            EXPECT_TRUE(accessible.contains(
                QRegularExpression(u"\\w{3}"_s, QRegularExpression::UseUnicodePropertiesOption)))
                << name << accessible.toStdString();
            names.insert(accessible);
        }
        // The set drops duplicates, so two buttons sharing a name would leave only four.
        EXPECT_EQ(names.size(), 5);
        dialog.reset();
        m_translations.reset();
    }
}

// A run of the dialog under a desktop's language settings, as "objectName=caption" lines.
QStringList captionsUnder(const QMap<QString, QString> &environment, const QStringList &arguments = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The language settings of whoever runs the tests must go before the case's own are added, or
    // a stray LC_ALL could outweigh the LANG under test.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // Inserted last, so a case's value replaces one already set under the same name.
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        env.insert(it.key(), it.value());
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(testsupport::binDir() + u"/hueb-captions"_s, arguments);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
    // a list.
    EXPECT_TRUE(run.waitForFinished(60000)) << run.errorString().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return QString::fromUtf8(run.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(HuebDesktopLanguageTest, FollowsTheDesktopAndEnglishStaysExactlyAsItWas)
{
    // The baseline for the cases below. contains() compares whole lines, so a caption with
    // anything extra in it does not match.
    const QStringList english = captionsUnder({{u"LANG"_s, u"C"_s}});
    // Today's English texts, byte for byte.
    for (const QString &line :
         {u"language="_s, u"title=Huebrush v2.5"_s, u"btnApply=&Apply"_s, u"btnAbout=A&bout"_s,
          u"btnExit=E&xit"_s, u"btnLoad=&Load"_s, u"grpConfigFile=&Varnok configuration file"_s,
          u"grpPlayerColors=&Player colors"_s, u"grpVisibility=Skin &visibility"_s, u"lblSkin=Skin"_s,
          u"lblMain=Main"_s, u"lblPants=Pants"_s, u"lblHair=Hair"_s, u"lblVisible=Visible"_s,
          u"lblInvisible=Invisible"_s, u"Qt:Cancel=Cancel"_s})
        EXPECT_TRUE(english.contains(line)) << line.toStdString() << "\n"
                                            << english.join(u'\n').toStdString();

    const struct
    {
        // The cases fix the order of precedence: LC_ALL beats LANG, LANGUAGE beats LANG, and an
        // argument beats the environment. In "en_GB:de" English comes first, so German is not
        // used.
        QMap<QString, QString> environment;
        QStringList arguments;
        QString language; // empty: exactly the English run
        QString exit;
        QString cancel;
    } cases[] = {
        {{}, {}, {}, {}, {}},
        {{{u"LANG"_s, u"en_US.UTF-8"_s}}, {}, {}, {}, {}},
        {{{u"LANG"_s, u"fr_FR.UTF-8"_s}}, {}, {}, {}, {}},
        {{{u"LANG"_s, u"en_GB.UTF-8"_s}, {u"LANGUAGE"_s, u"en_GB:de"_s}}, {}, {}, {}, {}},
        {{{u"LANG"_s, u"de_DE.UTF-8"_s}}, {}, u"de"_s, u"B&eenden"_s, u"Abbrechen"_s},
        {{{u"LANG"_s, u"tr_TR.UTF-8"_s}}, {}, u"tr"_s, u"&Çıkış"_s, u"İptal"_s},
        {{{u"LANG"_s, u"de_DE.UTF-8"_s}, {u"LC_ALL"_s, u"tr_TR.UTF-8"_s}},
         {},
         u"tr"_s,
         u"&Çıkış"_s,
         u"İptal"_s},
        {{{u"LANG"_s, u"en_US.UTF-8"_s}, {u"LANGUAGE"_s, u"de"_s}},
         {},
         u"de"_s,
         u"B&eenden"_s,
         u"Abbrechen"_s},
        {{{u"LANG"_s, u"de_DE.UTF-8"_s}}, {u"tr"_s}, u"tr"_s, u"&Çıkış"_s, u"İptal"_s},
        {{{u"LANG"_s, u"de_DE.UTF-8"_s}}, {u"en"_s}, {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((QStringList(c.environment.values()) + c.arguments).join(u' ').toStdString());
        const QStringList shown = captionsUnder(c.environment, c.arguments);
        if (c.language.isEmpty()) {
            // Compares every line and their order, so a single differing caption fails, not just
            // the ones listed above.
            EXPECT_EQ(shown, english);
            continue;
        }
        EXPECT_TRUE(shown.contains(u"language="_s + c.language)) << shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.contains(u"btnExit="_s + c.exit));
        EXPECT_TRUE(shown.contains(u"Qt:Cancel="_s + c.cancel));
    }
}

} // namespace

namespace {

// --lang takes a language code: anything that could name a file is refused before a window opens.
TEST(HuebDesktopLanguageTest, TheLanguageOptionTakesACodeOnly)
{
    const struct
    {
        // The accepted case adds --version so that the program ends by itself; an open dialog
        // would keep it running until the wait below gives up. "de_DE.UTF-8", fine as a LANG value
        // above, is refused as an option.
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{u"--lang"_s, u"de"_s, u"--version"_s}, 0},
        {{u"--lang"_s, u"../../etc/passwd"_s}, 2},
        {{u"--lang"_s, u"de_DE.UTF-8"_s}, 2},
        {{u"--lang"_s, u""_s}, 2},
    };
    for (const auto &c : cases) {
        QProcess run;
        run.start(testsupport::binDir() + u"/hueb"_s, c.arguments);
        // The exit code means something only once the program has ended, so a timeout stops the
        // test here.
        ASSERT_TRUE(run.waitForFinished(60000));
        EXPECT_EQ(run.exitCode(), c.exitCode) << c.arguments.join(u' ').toStdString();
    }
}

} // namespace
