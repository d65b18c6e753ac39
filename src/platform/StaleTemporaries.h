#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

// Clears away what a save cut short by a kill leaves behind. A save writes "NAME.XXXXXX" (six letters
// or digits) beside NAME and renames it over NAME; killed in between, the temporary stays for good.
namespace platform {

// Removes, in `folder`, the regular files named "<one of names>.XXXXXX" last changed more than
// `minimumAge` ago (a younger one may belong to a save still running in another copy). Nothing else
// is touched: no other name, no folder, no link. Returns the names removed.
QStringList removeStaleTemporaries(const QString &folder, const QStringList &names,
                                   std::chrono::seconds minimumAge = std::chrono::seconds(60));

} // namespace platform
