#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTranslator>

#include <memory>

// The language a program speaks: its own translation and Qt's (standard buttons, the line edit's menu),
// chosen from the desktop's languages or from a --lang code given for one run. English is the source
// language of every text, so an English desktop (or LANG=C) loads no translation at all.
namespace platform {

// The --lang code that shows every text through the pseudo-translation (see pseudoText).
inline constexpr QStringView kPseudoLanguage = u"en_XA";

// A language code such as "de", "tr_TR", "pt-BR" or "sr_Latn": letters, at most a region or script.
// Anything else (a path, blanks, a file name) is refused, since the code becomes part of a file name.
bool isLanguageCode(const QString &code);

// The first of `preferred` (in the form QLocale::uiLanguages gives, "de-DE") that `shipped` has ("de",
// "pt_BR"), by full name and then by language alone; empty when English comes first or nothing matches.
QString pickLanguage(const QStringList &preferred, const QStringList &shipped);

// The languages `program` ships a translation for, from the embedded ":/i18n/<program>_<code>.qm" files.
QStringList shippedLanguages(const QString &program);

// `source` as a test of the layout: every letter accented, the text about 40 % longer and in brackets,
// so a caption that would be cut in a longer language is cut here too and an untranslated one shows.
// Mnemonics ("&L"), placeholders ("%1", "%n", "%L2") and markup tags stay usable.
QString pseudoText(const QString &source);

// Answers every lookup with pseudoText of the source text.
class PseudoTranslator final : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

// Installs the translations for one run of `program` into the application and removes them again when
// it goes. `code` is a --lang value (already checked with isLanguageCode); empty: the desktop's languages
// (QLocale::system(), i.e. LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
class Translations final
{
public:
    explicit Translations(const QString &program, const QString &code = QString());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The translation in use ("de", "tr", kPseudoLanguage); empty for the English source texts.
    QString language() const { return m_language; }
    // Qt's own translation for that language was found and installed.
    bool hasQtTranslation() const { return m_qt != nullptr; }

private:
    QString m_language;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace platform
