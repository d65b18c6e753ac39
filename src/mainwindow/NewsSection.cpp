#include "mainwindow/NewsSection.h"

#include "core/GameLauncher.h"
#include "core/LaunchFields.h"
#include "dialogs/AboutWindow.h"
#include "mainwindow/RssPanel.h"
#include "morphlistbox/MorphListBox.h"
#include "platform/Screen.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>

using widgets::WindowKit;

namespace mainwindow {

NewsSection::NewsSection(QWidget *sidebar, EntryList &feeds, core::LaunchFields &fields,
                         core::GameLauncher &launcher, WindowKit &kit)
    : SidebarSection(sidebar, kTopTwips, kHeightTwips, kControls), m_kit(kit)
{
    NewsControls news;
    news.foldButton = button(u"rssAcKapa");
    news.caption = label(u"Label8");
    news.loadingLabel = label(u"yukleniyor");
    news.loadingLabel->hide();
    news.addButton = m_addFeedButton = button(u"addRss");
    news.deleteButton = button(u"delRss");
    buildRefreshCaption();
    news.refreshCaption = m_refreshLabel;
    news.refreshMinutes = m_refreshMinutesEdit;
    news.notesCaption = label(u"Label5");
    news.notesCaption->hide();

    const ControlEntry &notes = entry(u"notlar");
    m_notesEdit = widgets::style::newTextField<QPlainTextEdit>(this);
    m_notesEdit->setObjectName(notes.objectName.toString());
    m_notesEdit->setGeometry(local(notes.left, notes.top, notes.width, notes.height));
    m_notesEdit->setFrameShape(QFrame::NoFrame);
    m_notesEdit->setAccessibleName(entry(u"Label5").caption.toString());
    m_notesEdit->hide();
    news.notes = m_notesEdit;

    m_madeByLabel = label(u"madeby");
    m_madeByLabel->setAlignment(Qt::AlignCenter);
    QFont small = font();
    small.setPointSizeF(6 * platform::layoutScale());
    m_madeByLabel->setFont(small);
    m_madeByLabel->setCursor(Qt::PointingHandCursor);
    m_madeByLabel->installEventFilter(this);

    m_refreshTimer = timer(u"Timer1", 60000);
    news.refreshTimer = m_refreshTimer;
    m_newsPanel = new RssPanel(
        this, feeds, [&launcher](const QString &text) { launcher.showMessage(text); }, kit, news);

    // Idle resets: mouse moves over the captions and buttons, keys in the minutes, every change of the
    // notes.
    for (QWidget *w : std::initializer_list<QWidget *>{m_refreshLabel, m_madeByLabel, news.loadingLabel,
                                                       news.addButton, news.deleteButton})
        kit.watch(w, WindowKit::MouseMove);
    kit.watch(m_refreshMinutesEdit, WindowKit::KeyPress);
    connect(m_notesEdit, &QPlainTextEdit::textChanged, &kit, &WindowKit::noteActivity);
    mirrorField(m_refreshMinutesEdit, fields, &core::LaunchFields::setRefreshMinutes,
                &core::LaunchFields::refreshMinutesChanged);
}

void NewsSection::buildRefreshCaption()
{
    m_refreshLabel = label(u"Label9");
    m_refreshMinutesEdit = field(u"refreshtime");
    showRefreshUnit(m_refreshMinutesEdit->text());
    // Hinted at a size scaled down to fit the screen, the blanks the minutes box stands in can come out
    // narrower than the box, which then covers the next word: widen them just enough.
    QFont refreshFont = m_refreshLabel->font();
    const QStringView caption = entry(u"Label9").caption;
    const QString upToTheWord = caption.left(caption.lastIndexOf(u' ') + 1).toString();
    const int wanted = m_refreshMinutesEdit->geometry().right() + 1 - m_refreshLabel->x();
    for (int extra = 1; QFontMetrics(refreshFont).horizontalAdvance(upToTheWord) < wanted && extra <= 8;
         ++extra)
        refreshFont.setWordSpacing(extra);
    if (refreshFont.wordSpacing() > 0) {
        m_refreshLabel->setFont(refreshFont);
        m_refreshLabel->adjustSize();
    }
    connect(m_refreshMinutesEdit, &QLineEdit::textChanged, this, &NewsSection::showRefreshUnit);
}

void NewsSection::showRefreshUnit(const QString &minutes)
{
    // "minute." after 1, "minutes." after any other number.
    m_refreshLabel->setText(minutes.trimmed() == u"1" ? kRefreshOneMinute.toString()
                                                      : entry(u"Label9").caption.toString());
    m_refreshLabel->adjustSize();
}

QList<QWidget *> NewsSection::tabOrder() const
{
    QList<QWidget *> order = SidebarSection::tabOrder();
    // The lists, built by the panel, fall into their places: the feeds before Add, the headlines after Del.
    order.insert(order.indexOf(m_addFeedButton), m_newsPanel->feedList());
    order.insert(order.indexOf(m_refreshMinutesEdit), m_newsPanel->headlineList());
    order << m_notesEdit;
    return order;
}

void NewsSection::stretch(int extraHeight)
{
    // To the sidebar's foot, whatever the rounding of the band's ends.
    resize(width(), std::max(parentWidget()->height() - y(), local(0, kTopTwips, 0, kHeightTwips).height()));
    m_newsPanel->stretch(extraHeight);
    const ControlEntry &madeBy = entry(u"madeby");
    m_madeByLabel->move(m_madeByLabel->x(), local(0, madeBy.top, 0, 0).y() + extraHeight);
}

bool NewsSection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_madeByLabel && event->type() == QEvent::MouseButtonRelease) {
        m_kit.showOrRaise<AboutWindow>([this] { return new AboutWindow(m_kit); });
        return true;
    }
    return SidebarSection::eventFilter(watched, event);
}

} // namespace mainwindow
