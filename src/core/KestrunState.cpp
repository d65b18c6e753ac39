/*
 * Builds a session's services around one settings store and republishes their signals as its own,
 * so a listener needs to connect only here. Notices take the opposite path: services call
 * notify(), which hands them to whichever callback is set at that moment.
 */
#include "core/KestrunState.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;
using namespace core;

// The delegated constructor takes a reference and owns nothing, so the new store is handed to
// m_ownStore once it returns. Loading comes last, when the services and their connections already
// exist.
KestrunState::KestrunState(const QString &dataDir, const platform::WineSettings &wine, QObject *parent)
    : KestrunState(*new settings::Store(QDir(dataDir).filePath(u"khub.txt"_s)), dataDir, wine, parent)
{
    m_ownStore.reset(m_store);
    m_store->load();
}

// Members are initialised in the order the class declares them: the launcher dereferences m_fields
// and m_game, so both must stay declared before it. The auto join callback captures `this` and
// reads m_notify, which is declared later, so it must not be called during construction.
KestrunState::KestrunState(settings::Store &settings, const QString &dataDir,
                           const platform::WineSettings &wine, QObject *parent)
    : QObject(parent), m_store(&settings), m_dataDir(dataDir), m_fields(new LaunchFields(settings, this)),
      m_game(new GameSetup(settings, wine, this)),
      m_launcher(new GameLauncher(*m_fields, *m_game, settings, dataDir, this)),
      m_autoJoin(new query::AutoJoin(
          [this](const QString &title, const QString &body) { notify(title, body); }, this)),
      m_friends(new FriendsList(QDir(dataDir).filePath(u"friends.txt"_s), {}, this)),
      m_files(new DataFiles(dataDir, this)), m_presence(new SidebarPresence(this)),
      m_statusInterval(new StatusInterval(settings, this))
{
    connect(m_fields, &LaunchFields::ipChanged, this, &KestrunState::ipChanged);
    connect(m_fields, &LaunchFields::portChanged, this, &KestrunState::portChanged);
    connect(m_fields, &LaunchFields::passChanged, this, &KestrunState::passChanged);
    connect(m_fields, &LaunchFields::modNameChanged, this, &KestrunState::modNameChanged);
    connect(m_fields, &LaunchFields::refreshMinutesChanged, this, &KestrunState::refreshMinutesChanged);
    connect(m_game, &GameSetup::gameLocationChanged, this, &KestrunState::gameLocationChanged);
    connect(m_game, &GameSetup::gameSettingsChanged, this, &KestrunState::gameSettingsChanged);
    connect(m_launcher, &GameLauncher::queryWindowFlagChanged, this, &KestrunState::queryWindowFlagChanged);
    connect(m_launcher, &GameLauncher::closeQueryWindowRequested, this,
            &KestrunState::closeQueryWindowRequested);
    connect(m_presence, &SidebarPresence::menuOpenChanged, this, &KestrunState::menuOpenChanged);
    connect(m_presence, &SidebarPresence::hidingEnabledChanged, this, &KestrunState::hidingEnabledChanged);
    connect(m_statusInterval, &StatusInterval::changed, this, &KestrunState::statusEveryChanged);
}

KestrunState::~KestrunState() = default;

void KestrunState::setNotifier(Notify notify)
{
    m_notify = std::move(notify);
}

void KestrunState::notify(const QString &title, const QString &body, std::function<void()> onClick) const
{
    // Without a clickable notifier the notice falls back to the plain one and `onClick` is
    // dropped, so nothing essential may depend on it running.
    if (m_clickableNotify)
        m_clickableNotify(title, body, std::move(onClick));
    else
        notify(title, body);
}

void KestrunState::notify(const QString &title, const QString &body) const
{
    if (m_notify)
        m_notify(title, body);
}

QString KestrunState::settingsFile() const
{
    return dataFile(u"khub.txt"_s);
}
