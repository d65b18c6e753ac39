#include "core/KestrunState.h"
#include "mainwindow/SidebarServices.h"
#include "mainwindow/SidebarWindow.h"
#include "morphlistbox/MorphListBox.h"
#include "platform/Language.h"
#include "platform/Profile.h"
#include "platform/Screen.h"
#include "widgets/XPButton.h"

#include "CaptionCheck.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The sidebar in one language at one layout scale; English, the C locale and scale 1 come back after.
class SidebarLanguage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath(u"data"_s);
        QDir(m_dir.path()).mkpath(u"game"_s);
    }
    void TearDown() override
    {
        m_windows.clear();
        m_states.clear();
        m_stores.clear();
        m_translations.reset();
        QLocale::setDefault(QLocale::c());
        platform::setLayoutScale(1.0);
    }

    SidebarWindow *open(const QString &code, double scale = 1.0)
    {
        m_windows.clear();
        m_translations.reset();
        m_translations = std::make_unique<platform::Translations>(u"kestrun"_s, code);
        platform::setLayoutScale(scale);
        startup::StartupContext c;
        c.paths.dataDir = m_dir.filePath(u"data"_s);
        c.paths.settingsFile = m_dir.filePath(u"data/khub.txt"_s);
        c.fields = {u"0"_s, m_dir.filePath(u"game/Varnok.exe"_s), u"60"_s, u"---"_s, u"1"_s};
        auto &store = *m_stores.emplace_back(std::make_unique<settings::Store>(c.paths.settingsFile));
        store.load();
        m_states.clear(); // after the windows they served
        auto &session =
            *m_states.emplace_back(std::make_unique<KestrunState>(store, c.paths.dataDir, c.wine));
        auto &w = m_windows.emplace_back(std::make_unique<SidebarWindow>(c, mainwindow::servicesOf(session)));
        session.setMessageSink([this](const QString &text) { m_messages << text; });
        session.setProcessStarter(
            [](const QString &, const QString &, platform::WindowStyle) { return true; });
        platform::setLayoutScale(1.0);
        return w.get();
    }

    template <typename T> static T *child(QWidget *w, const char *name)
    {
        T *c = w->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<platform::Translations> m_translations;
    std::vector<std::unique_ptr<settings::Store>> m_stores;
    std::vector<std::unique_ptr<KestrunState>> m_states;
    std::vector<std::unique_ptr<SidebarWindow>> m_windows;
    QStringList m_messages;
};

std::string lines(const QStringList &problems)
{
    return problems.join(u'\n').toStdString();
}

// The cut captions of the sidebar. The title's box starts above the sidebar's top by design, its text
// standing at the bottom of it below an empty line: that is no cut.
QStringList captionsCutOff(const QWidget *sidebar)
{
    QStringList cut = testsupport::captionsCutOff(sidebar);
    cut.removeIf([](const QString &problem) {
        return problem.startsWith(u"Label1 "_s) && problem.endsWith(u"reaches out of its parent"_s);
    });
    return cut;
}

// What the sidebar fills in from data rather than from its texts.
const QStringList kDataLabels = {u"version"_s, u"saat"_s, u"tarih"_s};

// Every caption fits its control, in each shipped language and the pseudo-language, at full size and
// scaled down for a short screen; the two halves of the refresh sentence and its box share one row.
TEST_F(SidebarLanguage, NoCaptionIsCutInAnyLanguageAtAnyScale)
{
    for (const QString &code : {platform::kPseudoLanguage.toString(), u"de"_s, u"tr"_s}) {
        for (const double scale : {1.0, 0.7}) {
            SCOPED_TRACE(QString(code + u" at "_s + QString::number(scale)).toStdString());
            SidebarWindow *w = open(code, scale);
            ASSERT_EQ(m_translations->language(), code);
            const QStringList cut = captionsCutOff(w);
            EXPECT_TRUE(cut.isEmpty()) << lines(cut);
            // A caption sized to its text ends before the field it names.
            for (const auto &[caption, field] :
                 {std::pair{"Label2", "ip"}, std::pair{"Label3", "port"}, std::pair{"Label4", "pass"},
                  std::pair{"Label10", "nick"}, std::pair{"Label6", "modadi"}}) {
                const auto *l = child<QLabel>(w, caption);
                EXPECT_LE(l->x() + l->fontMetrics().horizontalAdvance(l->text()),
                          child<QWidget>(w, field)->x())
                    << caption << " \"" << l->text().toStdString() << "\"";
            }
            for (const char *minutes : {"1", "2", "5", "60"}) {
                child<QLineEdit>(w, "refreshtime")->setText(QString::fromLatin1(minutes));
                const QStringList cutAfter = captionsCutOff(w);
                EXPECT_TRUE(cutAfter.isEmpty()) << minutes << "\n" << lines(cutAfter);
                const auto *before = child<QLabel>(w, "Label9");
                const auto *after = child<QLabel>(w, "refreshUnit");
                const QRect box = child<QLineEdit>(w, "refreshtime")->geometry();
                if (!before->text().isEmpty()) {
                    EXPECT_LE(before->geometry().right(), box.left());
                }
                EXPECT_GT(after->x(), box.right());
            }
        }
    }
}

// The pseudo-language brackets every text a person reads: what is left plain was never translated.
TEST_F(SidebarLanguage, EveryTextShownGoesThroughTheTranslation)
{
    SidebarWindow *w = open(platform::kPseudoLanguage.toString());
    QStringList left = testsupport::captionsNotPseudoTranslated(w);
    // One sentence split at the minutes box: its opening bracket is before the box, its closing one after.
    left.removeIf([](const QString &problem) {
        return kDataLabels.contains(problem.section(u' ', 0, 0)) || problem.startsWith(u"refreshUnit "_s);
    });
    EXPECT_TRUE(left.isEmpty()) << lines(left);
    EXPECT_TRUE(child<QLabel>(w, "Label9")->text().startsWith(u'['));
    EXPECT_TRUE(child<QLabel>(w, "refreshUnit")->text().endsWith(u']'));

    // Tool tips and the names screen readers read, hidden controls included.
    const auto hasLetter = [](const QString &text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    };
    for (const QWidget *c : w->findChildren<QWidget *>()) {
        if (kDataLabels.contains(c->objectName()) || c->objectName() == u"refreshUnit"_s)
            continue;
        for (const QString &text : {c->toolTip(), c->accessibleName()}) {
            if (hasLetter(text)) {
                EXPECT_TRUE(text.startsWith(u'['))
                    << c->objectName().toStdString() << ": " << text.toStdString();
            }
        }
    }

    // A message: Join Server with no server picked.
    child<XPButton>(w, "joinserver")->click();
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages.constFirst().startsWith(u'[')) << m_messages.constFirst().toStdString();
}

TEST_F(SidebarLanguage, GermanAndTurkishSpeakOnTheSidebar)
{
    const struct
    {
        QString code;
        QString join;
        QString spectator;
        QString unitAfterOne;
        QString servers;
    } cases[] = {
        {u"de"_s, u"Beitreten"_s, u"Zuschauer"_s, u"Minute aktualisieren."_s, u"Server"_s},
        {u"tr"_s, u"Katıl"_s, u"İzleyici"_s, u"dakikada bir yenile."_s, u"Sunucular"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        SidebarWindow *w = open(c.code);
        EXPECT_EQ(child<XPButton>(w, "joinserver")->Caption(), c.join);
        EXPECT_EQ(child<QCheckBox>(w, "spec")->text(), c.spectator);
        child<QLineEdit>(w, "refreshtime")->setText(u"1"_s);
        EXPECT_EQ(child<QLabel>(w, "refreshUnit")->text(), c.unitAfterOne);
        EXPECT_EQ(child<QWidget>(w, "List1")->accessibleName(), c.servers);
    }
}

// An English desktop (the tests run under LANG=C) and an empty or English --lang show today's texts.
TEST_F(SidebarLanguage, EnglishShowsTodaysTextsExactly)
{
    ASSERT_EQ(QLocale::system().language(), QLocale::C) << "run through ctest, which sets LANG=C";
    for (const QString &code : {QString(), u"en"_s, u"en_US"_s}) {
        SCOPED_TRACE(code.toStdString());
        SidebarWindow *w = open(code);
        EXPECT_EQ(m_translations->language(), QString());
        EXPECT_EQ(w->windowTitle(), u"Kestrun"_s);
        const struct
        {
            const char *name;
            QString caption;
        } captions[] = {
            {"kapat", u"^"_s},
            {"ekle", u"Add"_s},
            {"sil", u"Del"_s},
            {"queryserv", u"Server Info"_s},
            {"joinserver", u"Join Server"_s},
            {"runvarnok", u"Run Varnok"_s},
            {"XPButton1", u"Save Settings"_s},
            {"setupvarnok", u"Varnok Setup"_s},
        };
        for (const auto &b : captions)
            EXPECT_EQ(child<XPButton>(w, b.name)->Caption(), b.caption) << b.name;
        EXPECT_EQ(child<QCheckBox>(w, "otoss")->text(), u"Auto. ScreenShot"_s);
        EXPECT_EQ(child<QLabel>(w, "Label6")->text(), u"Modification:"_s);
        EXPECT_EQ(child<QLabel>(w, "Label8")->text(), u"RSS Feeds:"_s);
        EXPECT_EQ(child<QWidget>(w, "otodemo")->toolTip(),
                  u"record demo at any moment (../varnok/demos/autodemo*.vrd)"_s);
        EXPECT_EQ(child<QWidget>(w, "ekle")->accessibleName(), u"Add server"_s);
        EXPECT_EQ(child<QWidget>(w, "refreshtime")->accessibleName(), u"Minute"_s);
        EXPECT_EQ(child<QLineEdit>(w, "nick")->text(), u"Major"_s) << "a value, never translated";
        EXPECT_EQ(child<QLabel>(w, "Label9")->text(), u"Refresh every"_s);
        EXPECT_EQ(child<QLabel>(w, "refreshUnit")->text(), u"minutes."_s);
        // Where the one-line caption with blanks for the box showed its last word, within a pixel or two.
        const QLabel *before = child<QLabel>(w, "Label9");
        const int blanksEnd =
            before->x() + before->fontMetrics().horizontalAdvance(u"Refresh every        "_s);
        EXPECT_NEAR(child<QLabel>(w, "refreshUnit")->x(), blanksEnd, 2);
    }
}

// Join Server with nothing picked says what to do, and starts nothing.
TEST_F(SidebarLanguage, JoinWithNoServerPickedSaysWhatToDo)
{
    SidebarWindow *w = open(QString());
    bool started = false;
    m_states.back()->setProcessStarter([&started](const QString &, const QString &, platform::WindowStyle) {
        started = true;
        return true;
    });
    for (const QString &ip : {QString(), u"   "_s}) {
        m_messages.clear();
        child<QLineEdit>(w, "ip")->setText(ip);
        child<QLineEdit>(w, "port")->setText(u"23073"_s);
        child<XPButton>(w, "joinserver")->click();
        EXPECT_EQ(m_messages, QStringList{u"Pick a server from the list or type its IP first."_s});
    }
    EXPECT_FALSE(started);
    // With an address it joins as before.
    m_messages.clear();
    child<QLineEdit>(w, "ip")->setText(u"127.0.0.1"_s);
    child<XPButton>(w, "joinserver")->click();
    EXPECT_TRUE(started);
    EXPECT_EQ(m_messages, QStringList());
}

} // namespace
