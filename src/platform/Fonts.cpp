/*
 * Maps a wanted font family to one that is installed and remembers the answer for the rest of the
 * run. The first lookup also takes the list of installed families, which later lookups share.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace platform {

namespace {

// Candidates in order of preference, matched without regard to case; empty for other families,
// which then keep their own name.
QStringList standIns(const QString &family)
{
    const QString name = family.toLower();
    if (name == u"verdana"_s)
        return {u"DejaVu Sans"_s, u"Bitstream Vera Sans"_s};
    if (name == u"arial"_s)
        return {u"Liberation Sans"_s, u"Arimo"_s};
    if (name == u"ms sans serif"_s)
        return {u"Microsoft Sans Serif"_s, u"Liberation Sans"_s, u"Arimo"_s, u"DejaVu Sans"_s};
    return {};
}

} // namespace

QString installedFontFamily(const QString &family)
{
    // Fonts installed while the program runs are not looked for again; the GUI thread alone asks.
    static QHash<QString, QString> chosen;
    // Keyed by the exact spelling: "Arial" and "arial" get separate entries, though both are
    // resolved alike.
    if (const auto it = chosen.constFind(family); it != chosen.cend())
        return *it;
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString &f : QFontDatabase::families())
            names.insert(f.toLower());
        return names;
    }();
    QString result = family;
    if (!installed.contains(family.toLower())) {
        for (const QString &candidate : standIns(family)) {
            if (installed.contains(candidate.toLower())) {
                result = candidate;
                break;
            }
        }
    }
    chosen.insert(family, result);
    return result;
}

} // namespace platform
