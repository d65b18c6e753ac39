#include "widgets/ToolWindow.h"
#include "widgets/CaptionFit.h"
#include "widgets/XPButton.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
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

namespace {

// A label's text too long for it gets a smaller font (a wrapped one: until its lines fit the height);
// a shorter text later gets the size the label was given.
TEST(CaptionFitTest, LabelsShrinkToFitAndGrowBack)
{
    QWidget window;
    window.resize(400, 200);
    auto *line = new QLabel(&window);
    line->setGeometry(0, 0, 120, 20);
    auto *wrapped = new QLabel(&window);
    wrapped->setWordWrap(true);
    wrapped->setGeometry(0, 40, 120, 34);
    window.show();
    const double full = line->font().pointSizeF();
    const QString text = u"Warte auf einen freien Platz"_s;
    ASSERT_GT(line->fontMetrics().horizontalAdvance(text), 120);
    ASSERT_LT(line->fontMetrics().horizontalAdvance(text), 120 / widgets::kSmallestCaptionScale);

    line->setText(text);
    widgets::fitLabel(line);
    EXPECT_LT(line->font().pointSizeF(), full);
    EXPECT_LE(line->fontMetrics().horizontalAdvance(text), line->contentsRect().width());

    wrapped->setText(text + u" (vor 12 s gefragt), schon lange"_s);
    widgets::fitLabel(wrapped);
    EXPECT_LE(wrapped->heightForWidth(wrapped->width()), wrapped->height());

    line->setText(u"Warte"_s);
    widgets::fitLabel(line);
    EXPECT_EQ(line->font().pointSizeF(), full);
}

} // namespace
