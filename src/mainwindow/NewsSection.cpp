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

using namespace Qt::Literals::StringLiterals;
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
    news.refreshUnit = m_refreshUnitLabel;
    news.notesCaption = label(u"Label5");
    news.notesCaption->hide();

    const ControlEntry &notes = entry(u"notlar");
    m_notesEdit = widgets::style::newTextField<QPlainTextEdit>(this);
    m_notesEdit->setObjectName(notes.objectName.toString());
    m_notesEdit->setGeometry(local(notes.left, notes.top, notes.width, notes.height));
    m_notesEdit->setFrameShape(QFrame::NoFrame);
    m_notesEdit->setAccessibleName(translated(entry(u"Label5").caption));
    m_notesEdit->hide();
    news.notes = m_notesEdit;

    m_madeByLabel = label(u"madeby");
    m_madeByLabel->setAlignment(Qt::AlignCenter);
    QFont small = font();
    small.setPointSizeF(6 * platform::layoutScale());
    m_madeByLabel->setFont(small);
    fitCaption(m_madeByLabel);
    m_madeByLabel->setCursor(Qt::PointingHandCursor);
    m_madeByLabel->installEventFilter(this);

    m_refreshTimer = timer(u"Timer1", 60000);
    news.refreshTimer = m_refreshTimer;
    m_newsPanel = new RssPanel(
        this, feeds, [&launcher](const QString &text) { launcher.showMessage(text); }, kit, news);

    // Idle resets: mouse moves over the captions and buttons, keys in the minutes, every change of the
    // notes.
    for (QWidget *w : std::initializer_list<QWidget *>{m_refreshLabel, m_refreshUnitLabel, m_madeByLabel,
                                                       news.loadingLabel, news.addButton, news.deleteButton})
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
    m_refreshUnitLabel = label(u"refreshUnit");
    // Where the table puts them, at the scale the sidebar was built with.
    m_refreshLeft = m_refreshLabel->x();
    m_refreshBoxLeft = m_refreshMinutesEdit->x();
    layOutRefreshSentence(m_refreshMinutesEdit->text());
    connect(m_refreshMinutesEdit, &QLineEdit::textChanged, this, &NewsSection::layOutRefreshSentence);
}

QString NewsSection::refreshSentence(int minutes)
{
    const QString sentence = tr("Refresh every %1 minute(s).", "%1 is where the minutes box stands", minutes);
    if (sentence != u"Refresh every %1 minute(s)."_s)
        return sentence;
    // No translation answered: the English source needs its own two forms, which Qt only gives through
    // a translation file.
    return minutes == 1 ? u"Refresh every %1 minute."_s : u"Refresh every %1 minutes."_s;
}

void NewsSection::layOutRefreshSentence(const QString &minutes)
{
    bool isNumber = false;
    const int count = minutes.trimmed().toInt(&isNumber);
    const QString sentence = refreshSentence(isNumber ? count : 0);
    const qsizetype at = sentence.indexOf(u"%1");
    const QString before = (at < 0 ? sentence : sentence.left(at)).trimmed();
    const QString after = at < 0 ? QString() : sentence.mid(at + 2).trimmed();

    const int left = m_refreshLeft;
    const int right = width() - left / 2;
    const int boxWidth = m_refreshMinutesEdit->width();
    QFont captionFont = font();
    const qreal fullSize = captionFont.pointSizeF();
    int boxLeft = left;
    int afterLeft = left;
    // A longer language shrinks the words a step at a time, to no less than 60 %, until the whole
    // sentence fits the row; the box keeps its size.
    for (int step = 0; step <= 6; ++step) {
        captionFont.setPointSizeF(fullSize * (1.0 - step / 16.0));
        const QFontMetrics metrics(captionFont);
        const int gap = metrics.horizontalAdvance(u' ');
        boxLeft = before.isEmpty()
                      ? left
                      : std::max(left + metrics.horizontalAdvance(before) + gap, m_refreshBoxLeft);
        afterLeft = boxLeft + boxWidth + gap;
        if (afterLeft + metrics.horizontalAdvance(after) <= right)
            break;
    }
    m_refreshMinutesEdit->move(boxLeft, m_refreshMinutesEdit->y());
    m_refreshUnitLabel->move(afterLeft, m_refreshUnitLabel->y());
    for (QLabel *l : {m_refreshLabel, m_refreshUnitLabel}) {
        l->setFont(captionFont);
        l->setText(l == m_refreshLabel ? before : after);
        l->setWordWrap(false);
        l->adjustSize();
    }
    // Still too long at the smallest size: the words after the box wrap in the room they have, down
    // into the gap above the credit line.
    if (m_refreshUnitLabel->geometry().right() >= right) {
        m_refreshUnitLabel->setWordWrap(true);
        const int room = right - afterLeft;
        m_refreshUnitLabel->resize(room, m_refreshUnitLabel->heightForWidth(room));
    }
    m_refreshUnitLabel->setAccessibleName(after);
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
