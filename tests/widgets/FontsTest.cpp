#include "platform/Fonts.h"
#include "widgets/SidebarStyle.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A missing Windows font is asked for by its installed stand-in; an installed font stays itself, and
// a name without stand-ins is left to Qt.
TEST(FontStandIns, MissingWindowsFontsResolveToInstalledFamilies)
{
    const QStringList installed = QFontDatabase::families();
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_EQ(platform::installedFontFamily(installed.first()), installed.first());
    EXPECT_EQ(platform::installedFontFamily(u"No Such Font 42"_s), u"No Such Font 42"_s);
    const bool hasVerdana = installed.contains(u"Verdana"_s, Qt::CaseInsensitive);
    const bool hasDejaVu = installed.contains(u"DejaVu Sans"_s, Qt::CaseInsensitive);
    if (hasVerdana) {
        EXPECT_EQ(platform::installedFontFamily(u"Verdana"_s), u"Verdana"_s);
    } else if (hasDejaVu) {
        EXPECT_EQ(platform::installedFontFamily(u"Verdana"_s), u"DejaVu Sans"_s);
        // Asked again, the same answer.
        EXPECT_EQ(platform::installedFontFamily(u"verdana"_s), u"DejaVu Sans"_s);
    }
    // Arial (the server and feed lists) goes straight to the font the platform's own fallback shows
    // for it, so the lists look as before without the walk.
    if (!installed.contains(u"Arial"_s, Qt::CaseInsensitive) &&
        installed.contains(u"Liberation Sans"_s, Qt::CaseInsensitive)) {
        EXPECT_EQ(platform::installedFontFamily(u"Arial"_s), u"Liberation Sans"_s);
        EXPECT_EQ(QFontInfo(QFont(u"Arial"_s)).family(), platform::installedFontFamily(u"Arial"_s));
    }
    // The shared font is one Qt finds as asked: no walk to another family.
    const QFont shared = widgets::style::font();
    EXPECT_DOUBLE_EQ(shared.pointSizeF(), 8.25);
    if (hasVerdana || hasDejaVu) {
        EXPECT_EQ(QFontInfo(shared).family(), shared.family());
    }
}

} // namespace
