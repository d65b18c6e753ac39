/*
 * Decides, before any window exists, whether the program may go on, and gathers the settings the
 * main window starts from. run() goes from the cheapest refusal to the dearest step: second copy,
 * screen height, data folder, settings file, then the first-run file dialog. Only the second copy,
 * a low screen and a cancelled dialog end it early; a bad folder or damaged settings file is
 * reported and the start goes on. The free functions build the texts and do the checks without
 * touching the object's state, while run() alone fills m_fields and m_layoutScale.
 */
#include "startup/StartupSequence.h"

#include "platform/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace startup {

// Only the title is translated. The file name and the pattern have to match the file on disk in
// every language, and the bar in the filter is what qtFileFilter() splits on.
OpenFileRequest findVarnokRequest()
{
    return {QCoreApplication::translate("startup::StartupSequence", "Find Varnok.exe"), u"Varnok.exe"_s,
            u"Varnok.exe | Varnok.exe"_s, u"C:\\"_s};
}

QString alreadyRunningMessage()
{
    return QCoreApplication::translate("startup::StartupSequence", "Kestrun is already running...");
}

// The number follows the default locale, so 614.4 reads "614,4" in German.
QString screenTooSmallMessage(double heightInPixels)
{
    // The number in its shortest form: 720, 614.4.
    return QCoreApplication::translate(
               "startup::StartupSequence",
               "This program needs minimum 768 screen height. Your screen height is %1. "
               "So program will terminate now.")
        .arg(QLocale().toString(heightInPixels, 'g', QLocale::FloatingPointShortest));
}

QString firstRunCancelledMessage()
{
    return QCoreApplication::translate(
        "startup::StartupSequence",
        "This is first run. You need to find varnok.exe. Program will terminate now.");
}

QString qtFileFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    const QString description = filter.left(bar).trimmed();
    const QString pattern = filter.mid(bar + 1).trimmed();
    return description + u" ("_s + pattern + u')';
}

QString settingsFileProblem(const QString &path)
{
    if (const platform::IniFileCheck check = platform::checkIniFile(path);
        check != platform::IniFileCheck::Ok)
        return platform::iniFileProblem(check);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return platform::iniFileProblem(platform::IniFileCheck::Unreadable);
    const QByteArray bytes = file.readAll();
    // An empty file is one nobody has written to yet.
    if (bytes.trimmed().isEmpty())
        return QString();
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray text = line.trimmed();
        // The header may carry spaces inside the brackets, any letter case and text after the "]".
        // Trimming the line also drops the "\r" of Windows line ends, and the first match ends the
        // search.
        const qsizetype close = text.indexOf(']');
        if (text.startsWith('[') && close > 0 &&
            text.mid(1, close - 1).trimmed().compare(settings::kSection.toLatin1(), Qt::CaseInsensitive) == 0)
            return QString();
    }
    return QCoreApplication::translate("startup::StartupSequence", "it has no [%1] section")
        .arg(settings::kSection);
}

// Tries ".bad", then ".bad2" up to ".bad999". The first free name decides: if the rename to it
// fails, the result is empty and no further number is tried.
QString keepDamagedCopy(const QString &path)
{
    // Never over an earlier copy: that one may be the only trace of older settings.
    for (int n = 1; n < 1000; ++n) {
        const QString copy = path + (n == 1 ? u".bad"_s : u".bad"_s + QString::number(n));
        if (QFile::exists(copy))
            continue;
        return QFile::rename(path, copy) ? copy : QString();
    }
    return QString();
}

QString unreadableSettingsMessage(const QString &path, const QString &problem, const QString &copy)
{
    const QString kept =
        copy.isEmpty()
            ? QCoreApplication::translate("startup::StartupSequence",
                                          "It could not be moved aside, so new settings may not be saved.")
            : QCoreApplication::translate("startup::StartupSequence",
                                          "It was kept as %1 and new settings are made.")
                  .arg(copy);
    // The three values go in through one arg() call, which replaces them in a single pass. With
    // chained calls, a "%2" inside the path would be taken for a place marker.
    return QCoreApplication::translate("startup::StartupSequence",
                                       "The settings file %1 could not be read: %2. %3")
        .arg(path, problem, kept);
}

// Device pixels decide whether the screen is refused, logical pixels only how far the layout
// shrinks. A 1080-pixel screen with 720 logical pixels fits at scale 720 / 768 = 0.9375; a
// 720-pixel screen is refused and its scale stays 1. A logical height of zero or less leaves the
// scale alone.
ScreenFit fitScreen(double deviceHeight, double logicalHeight)
{
    constexpr double kLayoutHeight = 768;
    ScreenFit fit;
    fit.height = deviceHeight;
    fit.fits = deviceHeight >= kLayoutHeight;
    // A screen tall enough in device pixels but scaled up by the desktop, or one whose panels take
    // part of its height, gets a smaller layout.
    if (fit.fits && logicalHeight > 0 && logicalHeight < kLayoutHeight)
        fit.scale = logicalHeight / kLayoutHeight;
    return fit;
}

// Characters whose upper and lower case are the same, such as digits and the dot, are copied as
// they are: "a1.x" gives "[Aa]1.[Xx]".
QString anyCasePattern(const QString &pattern)
{
    QString any;
    for (const QChar c : pattern) {
        if (c.toLower() != c.toUpper())
            any += u'[' + c.toUpper() + c.toLower() + u']';
        else
            any += c;
    }
    return any;
}

QString firstRunHint(bool startsInWinePrefix, const QString &startFolder)
{
    if (startsInWinePrefix)
        return QCoreApplication::translate(
            "startup::StartupSequence",
            "Choose the game's Varnok.exe, so that Kestrun can start it and edit its settings.");
    return QCoreApplication::translate(
               "startup::StartupSequence",
               "Choose the game's Varnok.exe, so that Kestrun can start it and edit its settings. No "
               "Wine prefix was found; starting in %1.")
        .arg(QDir::toNativeSeparators(startFolder));
}

// The store is held by reference and must outlive this object; paths and services are moved in.
StartupSequence::StartupSequence(AppPaths paths, StartupServices services, settings::Store &store)
    : m_paths(std::move(paths)), m_services(std::move(services)), m_settings(store)
{
}

// screenHeightTwips and showMessage must be set, and openFile too for a first run, because calling
// an empty std::function throws. The other three services may be left unset.
StartupSequence::Outcome StartupSequence::run()
{
    // Comes first so that a second copy leaves before it can move or write the settings file the
    // first one is using.
    if (m_services.previousInstanceRunning && m_services.previousInstanceRunning()) {
        m_services.showMessage(alreadyRunningMessage());
        return Outcome::AlreadyRunning;
    }

    // A twip is 1/1440 inch, so at 96 DPI one pixel is 15 twips: 11520 twips are 768 pixels.
    const double logical = m_services.screenHeightTwips() / 15.0;
    double device = m_services.deviceScreenHeight ? m_services.deviceScreenHeight() : 0.0;
    // An unset service and an unknown height both end up here. With 720 logical pixels and a ratio
    // of 1.5 the device height is taken as 1080; a ratio of zero or less counts as 1.
    if (device <= 0) {
        const double ratio = m_services.devicePixelRatio ? m_services.devicePixelRatio() : 1.0;
        device = logical * (ratio > 0 ? ratio : 1.0);
    }
    const ScreenFit fit = fitScreen(device, logical);
    if (!fit.fits) {
        m_services.showMessage(screenTooSmallMessage(fit.height));
        return Outcome::ScreenTooSmall;
    }
    m_layoutScale = fit.scale;

    // Said before the player does any work: a folder that cannot be written loses every change.
    if (const QString problem = prepareDataFolder(m_paths); !problem.isEmpty())
        m_services.showMessage(problem);

    // A settings file the program cannot read would send the player to the first run without a word,
    // and the first run's writes would then fail on it or bury what it held: it is set aside first.
    if (const QString problem = settingsFileProblem(m_paths.settingsFile); !problem.isEmpty()) {
        // The move has to come before load(), and the message after it, since its wording depends
        // on whether a copy was made.
        const QString copy = keepDamagedCopy(m_paths.settingsFile);
        m_services.showMessage(unreadableSettingsMessage(m_paths.settingsFile, problem, copy));
    }

    using settings::Key;
    m_settings.load();
    m_fields.firstRun = m_settings.text(Key::FirstRun);
    m_fields.gameLocation = m_settings.text(Key::GameLocation);
    m_fields.refreshMinutes = m_settings.text(Key::RefreshMinutes);
    m_fields.modName = m_settings.text(Key::ModName);
    // Reduced to "1" or "0", so readers of the field meet no other spelling.
    m_fields.hideWhenIdle = m_settings.flag(Key::HideWhenIdle) ? u"1"_s : u"0"_s;

    if (m_fields.firstRun == u"1"_s) {
        const std::optional<QString> chosen = m_services.openFile(findVarnokRequest());
        if (!chosen || chosen->isEmpty()) {
            m_services.showMessage(firstRunCancelledMessage());
            return Outcome::FirstRunCancelled;
        }
        // fields() now gives the chosen path, while firstRun keeps the "1" that was read.
        m_fields.gameLocation = *chosen;
        m_settings.setFlag(Key::FirstRun, false);
        m_settings.setText(Key::GameLocation, *chosen);
        // The located game is worth keeping at once: a crash before the first timed save would ask
        // the player again.
        m_settings.save();
    }
    return Outcome::ShowMainWindow;
}

} // namespace startup
