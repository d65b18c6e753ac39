/*
 * Builds a fixed-size window from literal texts and the version macros, and reports it and its two
 * children to the program state's activity watch. showWindow() is the way in that keeps to one
 * window; calling the constructor directly goes round that. Closing deletes the object, so a
 * pointer returned earlier must not be kept past that.
 */
#include "dialogs/About.h"

#include "core/KestrunState.h"
#include "core/ListFile.h"
#include "dialogs/DialogStyle.h"
#include "kestrun_version.h"
#include "widgets/XPButton.h"

#include <QLabel>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

About::About(KestrunState &state, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"About"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption(KESTRUN_VERSION_MAJOR, KESTRUN_VERSION_MINOR, KESTRUN_VERSION_PATCH));
    dialogstyle::apply(this);
    setFixedSize(dialogstyle::twipsSize(3600, 2400));

    m_label = new QLabel(creditText(), this);
    m_label->setObjectName(u"Label1"_s);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label->setGeometry(dialogstyle::twipsRect(120, 120, 3360, 1560));
    // A copy of the text as it is now: a later setText() would not change it.
    m_label->setAccessibleName(m_label->text());

    m_kapat = new XPButton(u"Close"_s, this);
    m_kapat->setObjectName(u"kapat"_s);
    m_kapat->setGeometry(dialogstyle::twipsRect(1200, 1800, 1200, 345));
    connect(m_kapat, &XPButton::Click, this, &QWidget::close);

    state.watchActivity(this);
    state.watchActivity(m_label);
    state.watchActivity(m_kapat);
}

About *About::showWindow(KestrunState &state)
{
    // The pointer turns null when the closed window is deleted, so the next call builds a new one.
    static QPointer<About> open;
    if (!open)
        open = new About(state);
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

QString About::caption(int major, int minor, int revision)
{
    return u"Kestrun "_s + core::versionText(major, minor, revision) + u" - About"_s;
}

QString About::creditText()
{
    return u"- Kestrun -\n\nMade by the Kestrun developers\n\nEmail : kestrun@example.org\n"
           u"Web : https://example.org/kestrun"_s;
}
