/*
 * Lays out a small translated window whose constructor does all the work, with the kit used only
 * during construction. Closing deletes the object, so it has to be created with new, and whoever
 * keeps a pointer to it needs one that notices the deletion.
 */
#include "dialogs/AboutWindow.h"

#include "core/ListFile.h"
#include "kestrun_version.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

AboutWindow::AboutWindow(widgets::WindowKit &kit, QWidget *parent) : ToolWindow(parent, Qt::Window)
{
    setObjectName(u"About"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption(KESTRUN_VERSION_MAJOR, KESTRUN_VERSION_MINOR, KESTRUN_VERSION_PATCH));
    widgets::style::apply(this);
    resizeTwips(3600, 2400);

    m_creditLabel = makeLabel(u"Label1"_s, creditText());
    m_creditLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A longer language wraps a line instead of losing its ends.
    m_creditLabel->setWordWrap(true);
    placeTwips(m_creditLabel, 120, 120, 3360, 1560);
    m_creditLabel->setAccessibleName(m_creditLabel->text());

    m_closeButton = makeButton(u"kapat"_s, tr("Close", "closes this window"));
    placeTwips(m_closeButton, 1200, 1800, 1200, 345);
    connect(m_closeButton, &QAbstractButton::clicked, this, &QWidget::close);

    kit.watch(this);
    kit.watch(m_creditLabel);
    kit.watch(m_closeButton);
}

QString AboutWindow::caption(int major, int minor, int revision)
{
    // The version is a placeholder so that a translation can move it; 1, 2, 0 gives "Kestrun v1.2
    // - About" untranslated.
    return tr("Kestrun %1 - About", "the window's title; %1 is the version")
        .arg(core::versionText(major, minor, revision));
}

QString AboutWindow::creditText()
{
    // Both values go into one arg() call, which replaces the markers in a single pass: a "%2"
    // inside the first value would stay as text.
    return tr("- Kestrun -\n\nMade by the Kestrun developers\n\nEmail : %1\nWeb : %2")
        .arg(QLatin1StringView(KESTRUN_EMAIL), QLatin1StringView(KESTRUN_HOMEPAGE));
}
