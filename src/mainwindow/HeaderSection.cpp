#include "mainwindow/HeaderSection.h"

#include "core/ListFile.h"
#include "kestrun_version.h"
#include "mainwindow/Notes.h"
#include "platform/Screen.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace mainwindow {

namespace {

QFont scaledFont(QFont font, qreal points, bool bold)
{
    font.setPointSizeF(points * platform::layoutScale());
    font.setBold(bold);
    return font;
}

} // namespace

HeaderSection::HeaderSection(QWidget *sidebar, widgets::WindowKit &kit)
    : SidebarSection(sidebar, kTopTwips, kHeightTwips, kControls), m_menuButton(button(u"kapat")),
      m_clockLabel(nullptr), m_dateLabel(nullptr), m_clockTimer(timer(u"zaman", 60000)), m_dateLabelCentre(0)
{
    QLabel *title = label(u"Label1");
    title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    title->setFont(scaledFont(font(), 10, true));
    fitCaption(title);

    QLabel *version = label(u"version");
    version->setFont(scaledFont(font(), 6, false));
    version->setText(core::versionText(KESTRUN_VERSION_MAJOR, KESTRUN_VERSION_MINOR, KESTRUN_VERSION_PATCH));
    version->adjustSize();
    version->setAccessibleName(version->text());

    m_clockLabel = label(u"saat");
    m_clockLabel->setAlignment(Qt::AlignCenter);
    m_clockLabel->setFont(scaledFont(font(), 11, true));
    m_dateLabel = label(u"tarih");
    m_dateLabel->setAlignment(Qt::AlignCenter);
    m_dateLabelCentre = m_dateLabel->geometry().center().x();
    m_clockLabelCentre = m_clockLabel->geometry().center().x();

    m_clockTimer->setSingleShot(true); // restarted by each update, for the next turn of the minute
    connect(m_clockTimer, &QTimer::timeout, this, &HeaderSection::updateClock);
    connect(m_menuButton, &QAbstractButton::clicked, this, &HeaderSection::menuClicked);
    // Idle resets: mouse moves over every control of the head.
    for (QWidget *w : {static_cast<QWidget *>(title), static_cast<QWidget *>(m_clockLabel),
                       static_cast<QWidget *>(m_dateLabel), static_cast<QWidget *>(version),
                       static_cast<QWidget *>(m_menuButton)})
        kit.watch(w, widgets::WindowKit::MouseMove);
}

void HeaderSection::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The language's locale (set with the translations), else the desktop's.
    const QLocale locale;
    m_clockLabel->setText(clockText(now.time(), locale));
    m_dateLabel->setText(dateText(now.date(), locale));
    // A long short-date format (some locales spell the month) or a 12-hour clock ("10:45 PM") widens
    // its label about its centre instead of being cut.
    const auto widen = [this](QLabel *label, int centre, QStringView name) {
        const int needed = std::max(label->fontMetrics().horizontalAdvance(label->text()) + 4,
                                    local(0, 0, entry(name).width, 0).width());
        label->setGeometry(centre - needed / 2, label->y(), needed, label->height());
    };
    widen(m_dateLabel, m_dateLabelCentre, u"tarih");
    widen(m_clockLabel, m_clockLabelCentre, u"saat");
    m_clockLabel->setAccessibleName(m_clockLabel->text());
    m_dateLabel->setAccessibleName(m_dateLabel->text());
    // The next update falls on the turn of the minute, not a minute after start-up.
    m_clockTimer->start(msecsToNextMinute(now.time()));
}

void HeaderSection::restClock()
{
    m_clockTimer->stop();
}

void HeaderSection::resumeClock()
{
    updateClock();
}

} // namespace mainwindow
