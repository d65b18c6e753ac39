/*
 * Runs the start-up checks inside a widget that serves as a holder of values and is not shown.
 * Form_Load() asks the services about a second copy and the screen height, reads the settings
 * through Cini into hidden line edits, and on a first run asks for the game and writes the answer
 * back. fields() then copies the line edits out for the caller, so it is of use only after
 * Form_Load(). desktopServices() supplies the real answers, built on the lock, the primary screen
 * and modal dialogs.
 */
#include "startup/frmGiris.h"

#include "platform/InstanceLock.h"
#include "platform/Screen.h"
#include "platform/WinePaths.h"
#include "startup/Cini.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace startup {

OpenFileRequest findVarnokRequest()
{
    return {u"Find Varnok.exe"_s, u"Varnok.exe"_s, u"Varnok.exe | Varnok.exe"_s, u"C:\\"_s};
}

QString alreadyRunningMessage()
{
    return u"Kestrun is already running..."_s;
}

// QString::number() ignores the locale, so 614.4 keeps its dot whatever the desktop's language.
QString screenTooSmallMessage(double heightInPixels)
{
    // The number in its shortest form: 720, 614.4.
    return u"This program needs minimum 768 screen height. Your screen height is "_s +
           QString::number(heightInPixels, 'g', QLocale::FloatingPointShortest) +
           u". So program will terminate now."_s;
}

QString firstRunCancelledMessage()
{
    return u"This is first run. You need to find varnok.exe. Program will terminate now."_s;
}

// A filter with no bar is passed through; otherwise only the first bar separates, and any later
// one stays in the pattern.
QString qtFileFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    const QString description = filter.left(bar).trimmed();
    const QString pattern = filter.mid(bar + 1).trimmed();
    return description + u" ("_s + pattern + u')';
}

frmGiris::frmGiris(AppPaths paths, StartupServices services, QWidget *parent)
    : QWidget(parent), m_paths(std::move(paths)), m_services(std::move(services))
{
    setObjectName(u"frmGiris"_s);
    setWindowTitle(kProgramTitle.toString());
    m_label = new QLabel(u"Please Wait..."_s, this);
    m_label->setObjectName(u"Label1"_s);
    // The fields are children of the form, which deletes them. Hiding each one explicitly keeps it
    // hidden even if the form itself were shown.
    auto hiddenField = [this](const QString &name) {
        auto *field = new QLineEdit(this);
        field->setObjectName(name);
        field->setVisible(false);
        return field;
    };
    m_ilkacilis = hiddenField(u"ilkacilis"_s);
    m_konum = hiddenField(u"konum"_s);
    m_refreshtime = hiddenField(u"refreshtime"_s);
    m_modadi = hiddenField(u"modadi"_s);
    m_gizledeger = hiddenField(u"gizledeger"_s);
}

// Each refusal shows its message before returning, and both machine checks come before the
// settings file is opened.
frmGiris::Outcome frmGiris::Form_Load()
{
    if (m_services.previousInstanceRunning && m_services.previousInstanceRunning()) {
        m_services.showMessage(alreadyRunningMessage());
        return Outcome::AlreadyRunning;
    }

    // At 15 twips to the pixel, 11520 twips give exactly 768 and pass; 10800 give 720 and are
    // refused.
    const double height = m_services.screenHeightTwips() / 15.0;
    if (height < 768) {
        m_services.showMessage(screenTooSmallMessage(height));
        return Outcome::ScreenTooSmall;
    }

    {
        Cini ini;
        ini.setFileName(m_paths.settingsFile);
        ini.setApplicationKey(kSection.toString());
        m_ilkacilis->setText(ini.GetValue(key::ilk.toString(), u"1"_s));
        m_konum->setText(ini.GetValue(key::konum.toString(), u"0"_s));
        m_refreshtime->setText(ini.GetValue(key::yenile.toString(), u"60"_s));
        m_modadi->setText(ini.GetValue(key::mod.toString(), u"---"_s));
        // Any value but "1" is stored as "0", so the field holds one of two texts.
        m_gizledeger->setText(ini.GetValue(key::gizle.toString(), u"1"_s) == u"1"_s ? u"1"_s : u"0"_s);
    }

    if (m_ilkacilis->text() == u"1"_s) {
        const std::optional<QString> chosen = m_services.openFile(findVarnokRequest());
        if (!chosen || chosen->isEmpty()) {
            m_services.showMessage(firstRunCancelledMessage());
            return Outcome::FirstRunCancelled;
        }
        // The field is updated along with the file, so fields() returns the chosen path without a
        // second read. The first-run field keeps the "1" it was loaded with.
        m_konum->setText(*chosen);
        Cini ini;
        // The Cini used for reading ended with its block, so this one has to be given the file and
        // section again.
        ini.setFileName(m_paths.settingsFile);
        ini.setApplicationKey(kSection.toString());
        ini.SetValue(key::ilk.toString(), u"0"_s);
        ini.SetValue(key::konum.toString(), *chosen);
    }
    return Outcome::ShowMainWindow;
}

// The values are matched to StartupFields by position, so their order here must follow that type.
StartupFields frmGiris::fields() const
{
    return {m_ilkacilis->text(), m_konum->text(), m_refreshtime->text(), m_modadi->text(),
            m_gizledeger->text()};
}

// The lock is captured by reference and must live as long as the returned services; the Wine
// settings are copied into the dialog's function. A QApplication must exist before the screen,
// message or dialog functions are called.
StartupServices desktopServices(platform::InstanceLock &lock, const platform::WineSettings &wine)
{
    StartupServices s;
    // The answer comes from trying to take the lock, so a failure for whatever reason counts as
    // another copy running.
    s.previousInstanceRunning = [&lock] { return !lock.tryLock(); };
    s.screenHeightTwips = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // With no screen the height is 0, which Form_Load() refuses as too small.
        return screen ? platform::pixelsToTwipsY(screen->geometry().height(), screen) : 0.0;
    };
    s.showMessage = [](const QString &text) {
        // Also on stderr, so a refusal is visible when the program was started from a script.
        std::fprintf(stderr, "kestrun: %s\n", qUtf8Printable(text));
        QMessageBox box(QMessageBox::NoIcon, kProgramTitle.toString(), text, QMessageBox::Ok);
        // exec() blocks until the box is closed, so the start-up step does not return before the
        // player has read the refusal.
        box.exec();
    };
    s.openFile = [wine](const OpenFileRequest &request) -> std::optional<QString> {
        QFileDialog dialog(nullptr, request.title, platform::dialogStartFolder(request.initialFolder, wine),
                           qtFileFilter(request.filter));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.selectFile(request.fileName);
        // Cancelling and accepting without a file give the same result, which Form_Load() treats
        // as a cancelled first run.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    };
    return s;
}

} // namespace startup
