#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace platform {

namespace {

const QString kResourceFolder = u":/i18n"_s;

// Each ASCII letter and an accented letter of about the same width that still reads as the original.
QChar accented(QChar c)
{
    static const QString upper = u"ÅƁÇĐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"_s;
    static const QString lower = u"åƀçðéƒĝĥîĵķļṁñöþǫŕšţûṽŵẋýž"_s;
    if (c >= u'A' && c <= u'Z')
        return upper.at(c.unicode() - u'A');
    if (c >= u'a' && c <= u'z')
        return lower.at(c.unicode() - u'a');
    return c;
}

// Where Qt's own translations may be: beside the program (a portable folder), then Qt's folder.
QStringList qtTranslationFolders()
{
    return {QCoreApplication::applicationDirPath() + u"/translations"_s,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

std::unique_ptr<QTranslator> loadQtTranslation(const QString &language)
{
    // "pt_BR" falls back to "pt": Qt's file may be named either way.
    QStringList names{language};
    if (const qsizetype cut = language.indexOf(u'_'); cut > 0)
        names.append(language.left(cut));
    for (const QString &name : names) {
        for (const QString &folder : qtTranslationFolders()) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(u"qtbase_"_s + name, folder))
                return translator;
        }
    }
    return nullptr;
}

} // namespace

bool isLanguageCode(const QString &code)
{
    // Anchored as a whole: '$' alone would let a trailing line break through.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(u"[A-Za-z]{2,3}(?:[_-](?:[A-Za-z]{2}|[A-Za-z]{4}|[0-9]{3}))?"_s));
    return pattern.match(code).hasMatch();
}

QString pickLanguage(const QStringList &preferred, const QStringList &shipped)
{
    for (QString name : preferred) {
        name.replace(u'-', u'_');
        const QString language = name.section(u'_', 0, 0).toLower();
        // English is what the source texts are in: a desktop that puts it first gets them.
        if (language == u"en"_s)
            return QString();
        for (const QString &candidate : {name, language}) {
            for (const QString &s : shipped) {
                if (s.compare(candidate, Qt::CaseInsensitive) == 0)
                    return s;
            }
        }
    }
    return QString();
}

QStringList shippedLanguages(const QString &program)
{
    const QString prefix = program + u'_';
    QStringList languages;
    const QStringList files = QDir(kResourceFolder).entryList({prefix + u"*.qm"_s}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(file.mid(prefix.size()).chopped(3));
    return languages;
}

QString pseudoText(const QString &source)
{
    if (source.isEmpty())
        return source;
    QString out;
    qsizetype visible = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        const QChar next = i + 1 < source.size() ? source.at(i + 1) : QChar();
        if (c == u'&' && !next.isNull()) {
            // The mnemonic letter stays a key the player can type.
            out += c;
            out += next;
            ++i;
            ++visible;
        } else if (c == u'%' && (next.isDigit() || next == u'n' || next == u'L')) {
            qsizetype end = i + 1;
            if (source.at(end) == u'L')
                ++end;
            if (end < source.size() && source.at(end) == u'n')
                ++end;
            while (end < source.size() && source.at(end).isDigit())
                ++end;
            out += source.mid(i, end - i);
            i = end - 1;
        } else if (c == u'<' && source.indexOf(u'>', i) > i) {
            const qsizetype end = source.indexOf(u'>', i);
            out += source.mid(i, end - i + 1);
            i = end;
        } else {
            out += accented(c);
            if (c != u'\n')
                ++visible;
        }
    }
    // About 40 % longer in all, the brackets included.
    const qsizetype padding = std::max<qsizetype>(0, (visible * 4 + 9) / 10 - 2);
    return u'[' + out + (padding ? u' ' + QString(padding - 1, u'~') : QString()) + u']';
}

QString PseudoTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    return sourceText ? pseudoText(QString::fromUtf8(sourceText)) : QString();
}

Translations::Translations(const QString &program, const QString &code)
{
    if (code == kPseudoLanguage) {
        m_language = code;
        m_program = std::make_unique<PseudoTranslator>();
        QCoreApplication::installTranslator(m_program.get());
        return;
    }
    if (!code.isEmpty()) {
        // Numbers and dates follow the language asked for, not only the words.
        QLocale::setDefault(QLocale(code));
    }
    const QStringList preferred = code.isEmpty() ? QLocale::system().uiLanguages() : QStringList{code};
    const QString language = pickLanguage(preferred, shippedLanguages(program));
    if (language.isEmpty())
        return;
    m_language = language;
    // A program whose texts are not translated yet still gets Qt's in the same language.
    if (auto own = std::make_unique<QTranslator>(); own->load(program + u'_' + language, kResourceFolder)) {
        m_program = std::move(own);
        QCoreApplication::installTranslator(m_program.get());
    }
    m_qt = loadQtTranslation(language);
    if (m_qt)
        QCoreApplication::installTranslator(m_qt.get());
}

Translations::~Translations()
{
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
}

} // namespace platform
