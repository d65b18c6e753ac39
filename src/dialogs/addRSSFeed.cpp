/*
 * Shows a small fixed-size window with two text fields and, on OK, hands their text to the feed
 * list in the shared state. Callers go through showWindow, which builds the window or brings the
 * open one forward; current returns the same pointer, or null when none is open. The window has no
 * parent there and deletes itself on close, which also empties that pointer. The state is held by
 * reference, so it has to outlive the window.
 */
#include "dialogs/addRSSFeed.h"

#include "core/KestrunState.h"
#include "dialogs/DialogStyle.h"
#include "widgets/XPButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;
using dialogstyle::twipsRect;

namespace {
// A QPointer turns null by itself once the widget is destroyed, so the next showWindow builds a
// new window instead of touching a dead one.
QPointer<addRSSFeed> g_open;
}

addRSSFeed::addRSSFeed(KestrunState &state, QWidget *parent) : QWidget(parent, Qt::Window), m_state(state)
{
    setObjectName(u"addRSSFeed"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Add RSS Feed"_s);
    dialogstyle::apply(this);
    // The fields end at 1020 + 3030 = 4050 twips and Cancel at 2850 + 1200 = 4050, so the right
    // edges line up inside the 4200 width.
    setFixedSize(dialogstyle::twipsSize(4200, 1680));

    auto *nameLabel = new QLabel(u"Name:"_s, this);
    nameLabel->setObjectName(u"Label2"_s);
    nameLabel->setGeometry(twipsRect(120, 120, 900, 255));
    m_rssismi = new QLineEdit(u"New RSS"_s, this);
    m_rssismi->setObjectName(u"rssismi"_s);
    m_rssismi->setFrame(false);
    m_rssismi->setGeometry(twipsRect(1020, 120, 3030, 255));
    m_rssismi->setAccessibleName(nameLabel->text());

    auto *addressLabel = new QLabel(u"Address:"_s, this);
    addressLabel->setObjectName(u"Label8"_s);
    addressLabel->setGeometry(twipsRect(120, 420, 900, 255));
    m_adres = new QLineEdit(u"http://"_s, this);
    m_adres->setObjectName(u"adres"_s);
    m_adres->setFrame(false);
    m_adres->setGeometry(twipsRect(1020, 420, 3030, 255));
    m_adres->setAccessibleName(addressLabel->text());

    auto *example = new QLabel(u"Ex.: http://www.example.com/rss.php"_s, this);
    example->setObjectName(u"Label1"_s);
    example->setGeometry(twipsRect(1020, 705, 3030, 255));
    example->setAccessibleName(example->text());

    m_ekle = new XPButton(u"OK"_s, this);
    m_ekle->setObjectName(u"ekle"_s);
    m_ekle->setToolTip(u"Add RSS Feed"_s);
    m_ekle->setGeometry(twipsRect(1020, 1200, 1200, 300));
    m_iptal = new XPButton(u"Cancel"_s, this);
    m_iptal->setObjectName(u"iptal"_s);
    m_iptal->setGeometry(twipsRect(2850, 1200, 1200, 300));
    connect(m_ekle, &XPButton::Click, this, &addRSSFeed::ekle_Click);
    connect(m_iptal, &XPButton::Click, this, &QWidget::close);

    state.watchActivity(this);
    // The casts give the braced list one element type; labels and buttons mixed would not deduce.
    for (QWidget *w : {static_cast<QWidget *>(example), static_cast<QWidget *>(addressLabel),
                       static_cast<QWidget *>(m_ekle), static_cast<QWidget *>(m_iptal)})
        state.watchActivity(w);
    state.watchActivity(m_adres, KestrunState::MouseMove | KestrunState::KeyPress);
}

addRSSFeed *addRSSFeed::showWindow(KestrunState &state)
{
    if (!g_open)
        g_open = new addRSSFeed(state);
    g_open->show();
    g_open->raise();
    g_open->activateWindow();
    return g_open;
}

addRSSFeed *addRSSFeed::current()
{
    return g_open;
}

void addRSSFeed::ekle_Click()
{
    m_state.feeds().append(m_rssismi->text(), m_adres->text());
    close();
}
