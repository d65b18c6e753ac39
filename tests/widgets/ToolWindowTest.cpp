#include "widgets/ToolWindow.h"
#include "widgets/XPButton.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class WindowWithClose final : public widgets::ToolWindow
{
public:
    WindowWithClose() { close = makeCloseButton(); }
    XPButton *close = nullptr;
};

// Answers the close button's text as a translation would.
class CloseInGerman final : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        return QByteArrayView(context) == "widgets::ToolWindow" && QByteArrayView(source) == "Close" &&
                       QByteArrayView(disambiguation) == "closes this window"
                   ? u"Schließen"_s
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

QString accessibleName(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// The close button shows "X"; what a screen reader says is what it does, in the player's language.
TEST(ToolWindowTest, TheCloseButtonIsNamedForWhatItDoes)
{
    {
        WindowWithClose window;
        EXPECT_EQ(window.close->objectName(), u"kapat"_s);
        EXPECT_EQ(window.close->Caption(), u"X"_s);
        EXPECT_EQ(window.close->toolTip(), u"Close"_s);
        EXPECT_EQ(accessibleName(window.close), u"Close"_s);
        window.show();
        window.close->click();
        EXPECT_FALSE(window.isVisible());
    }
    CloseInGerman german;
    QCoreApplication::installTranslator(&german);
    WindowWithClose window;
    EXPECT_EQ(window.close->Caption(), u"X"_s);
    EXPECT_EQ(window.close->toolTip(), u"Schließen"_s);
    EXPECT_EQ(accessibleName(window.close), u"Schließen"_s);
    QCoreApplication::removeTranslator(&german);
}

} // namespace
