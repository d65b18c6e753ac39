/*
 * Turns the command line into a file and a language, then starts Qt and runs the dialog.
 * parseArguments either fills both strings or ends the run with an exit code: 0 after help or
 * version, 2 after a usage error. An empty file name means that none was given, and runHuebrush
 * then takes the remembered one.
 */
#include "hueb/HuebServices.h"
#include "hueb/Huebrush.h"
#include "platform/Language.h"
#include "platform/RememberedPath.h"

#include "kestrun_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Written by hand, apart from the parser's own descriptions, so a new option must be added both
// here and in parseArguments.
QString helpText()
{
    return u"Usage: hueb [options] [ini]\n"
           u"Huebrush: edits the player's colours in the Varnok configuration file.\n\n"
           u"Arguments:\n"
           u"  ini                 The game's configuration file to edit (default: the last one).\n\n"
           u"Options:\n"
           u"  --ini <file>        The same, as an option.\n"
           u"  --lang <code>       Show the texts in this language (de, tr, ...) instead of the\n"
           u"                      desktop's; en for English.\n"
           u"  -h, --help          Show this help.\n"
           u"  -v, --version       Show the version.\n"_s;
}

// Parsed before the application object exists, so --help and --version work without a display.
// Returns an exit code when the program should stop here; `iniFile` is set when a file was named.
std::optional<int> parseArguments(int argc, char **argv, QString &iniFile, QString &language)
{
    // The program name stays in as the first element, since QCommandLineParser skips that one.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    const QCommandLineOption ini(u"ini"_s, u"Configuration file."_s, u"file"_s);
    const QCommandLineOption lang(u"lang"_s, u"Language."_s, u"code"_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Help."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Version."_s);
    parser.addOptions({ini, lang, help, version});
    // parse() only reports failure, where process() would print and exit by itself.
    if (!parser.parse(args)) {
        std::fprintf(stderr, "hueb: %s\n\n%s", qUtf8Printable(parser.errorText()),
                     qUtf8Printable(helpText()));
        return 2;
    }
    // Help and version come before the other checks, so "hueb --help a.ini b.ini" still prints the
    // help and returns 0.
    if (parser.isSet(help)) {
        std::fputs(qUtf8Printable(helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("hueb %s\n", KESTRUN_VERSION_STRING);
        return 0;
    }
    if (parser.isSet(lang) && !platform::isLanguageCode(parser.value(lang))) {
        std::fprintf(stderr, "hueb: --lang takes a language code such as de or tr_TR\n");
        return 2;
    }
    // Empty when --lang is absent.
    language = parser.value(lang);
    QStringList named = parser.positionalArguments();
    // The option counts as one more name: "--ini a.ini b.ini" makes two and is refused below. A
    // repeated --ini adds only its last value.
    if (parser.isSet(ini))
        named.prepend(parser.value(ini));
    if (named.size() > 1) {
        std::fprintf(stderr, "hueb: name one configuration file, not %lld\n",
                     static_cast<long long>(named.size()));
        return 2;
    }
    if (!named.isEmpty()) {
        // An empty name must stop here, or it would pass for no name at all and open the
        // remembered file.
        if (named.constFirst().isEmpty()) {
            std::fprintf(stderr, "hueb: --ini needs a file\n");
            return 2;
        }
        // Resolved against the current directory now, because runHuebrush stores the path and the
        // next start may come from another directory.
        iniFile = QFileInfo(named.constFirst()).absoluteFilePath();
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    QString iniFile;
    QString language;
    if (const std::optional<int> code = parseArguments(argc, argv, iniFile, language))
        return *code;

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Brindle"_s);
    QCoreApplication::setApplicationName(u"hueb"_s);
    const platform::Translations translations(u"hueb"_s, language);

    hueb::HuebServices services;
    const platform::RememberedPath store;
    return hueb::runHuebrush(store, services, iniFile);
}
