// kestrun: the sidebar. Starts through the start-up sequence, then shows the main window.
#include "app/Session.h"
#include "platform/DisplayPlatform.h"
#include "platform/InstanceLock.h"
#include "platform/Language.h"
#include "startup/Settings.h"

#include "kestrun_version.h"
#include "mainwindow/SidebarWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDir>
#include <QEvent>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Ends the program once the window's first frame has been painted (start-up timing, smoke tests).
class QuitAfterFirstFrame final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued: the frame is finished and flushed before the loop gets back to the quit.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

struct Options
{
    QString dataDir;
    bool exitAfterFirstFrame = false;
    QString language;
};

QString helpText()
{
    return u"Usage: kestrun [options]\n"
           u"The Varnok companion sidebar.\n\n"
           u"Options:\n"
           u"  --data-dir <dir>          Keep the settings and lists in <dir> instead of data/ beside\n"
           u"                            the program.\n"
           u"  --exit-after-first-frame  Quit as soon as the window has been painted once.\n"
           u"  --lang <code>             Show the texts in this language (de, tr, ...) instead of the\n"
           u"                            desktop's; en for English.\n"
           u"  -platform <name>          Qt's display platform (xcb, wayland); by default X11 through\n"
           u"                            XWayland in a Wayland session, where the sidebar can dock.\n"
           u"  -h, --help                Show this help.\n"
           u"  -v, --version             Show the version.\n"_s;
}

// Parsed before the application object exists, so --help and --version work without a display.
// Returns an exit code when the program should stop here.
std::optional<int> parseArguments(int argc, char **argv, Options &options)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    const QCommandLineOption dataDir(u"data-dir"_s, u"Data folder."_s, u"dir"_s);
    const QCommandLineOption exitAfterFirstFrame(u"exit-after-first-frame"_s, u"Quit after one frame."_s);
    const QCommandLineOption lang(u"lang"_s, u"Language."_s, u"code"_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Help."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Version."_s);
    // Qt's own, read by the application object: accepted here so that it reaches it.
    const QCommandLineOption platformName(u"platform"_s, u"Display platform."_s, u"name"_s);
    parser.addOptions({dataDir, exitAfterFirstFrame, lang, help, version, platformName});
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(args)) {
        std::fprintf(stderr, "kestrun: %s\n\n%s", qUtf8Printable(parser.errorText()),
                     qUtf8Printable(helpText()));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qUtf8Printable(helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("kestrun %s\n", KESTRUN_VERSION_STRING);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "kestrun: unexpected argument '%s'\n",
                     qUtf8Printable(parser.positionalArguments().constFirst()));
        return 2;
    }
    if (parser.isSet(dataDir) && parser.value(dataDir).isEmpty()) {
        std::fprintf(stderr, "kestrun: --data-dir needs a folder\n");
        return 2;
    }
    if (parser.isSet(lang) && !platform::isLanguageCode(parser.value(lang))) {
        std::fprintf(stderr, "kestrun: --lang takes a language code such as de or tr_TR\n");
        return 2;
    }
    options.language = parser.value(lang);
    options.dataDir = parser.value(dataDir);
    options.exitAfterFirstFrame = parser.isSet(exitAfterFirstFrame);
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (const std::optional<int> code = parseArguments(argc, argv, options))
        return *code;

    platform::DisplayPlatformArguments display(argc, argv);
    QApplication app(display.argc(), display.argv());
    QApplication::setApplicationName(u"Kestrun"_s);
    QApplication::setApplicationVersion(QString::fromLatin1(KESTRUN_VERSION_STRING));
    const platform::Translations translations(u"kestrun"_s, options.language);

    startup::StartupContext context;
    context.paths = startup::appPaths(options.dataDir);
    context.wine = startup::readWineSettings(context.paths.settingsFile);

    // Locked in the data folder itself: copies in other sessions, or of other users, that share the
    // folder would otherwise each save over the other's changes.
    platform::InstanceLock lock(u"kestrun"_s, context.paths.dataDir);
    app::Session session(context, QDBusConnection::sessionBus());
    if (const std::optional<int> code = session.start(lock))
        return *code;
    SidebarWindow &mainWindow = *session.mainWindow();

    QuitAfterFirstFrame quitter;
    if (options.exitAfterFirstFrame)
        mainWindow.installEventFilter(&quitter);
    mainWindow.show();
    return app.exec();
}
