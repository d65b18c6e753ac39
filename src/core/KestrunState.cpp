#include "core/KestrunState.h"

#include "platform/WinePaths.h"
#include "startup/Cini.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;
using namespace core;

namespace {

constexpr char kActivityProperty[] = "kestrunActivity";

// Resets the idle counter on the events each watched widget was registered for.
class ActivityFilter final : public QObject
{
public:
    ActivityFilter(KestrunState *state) : QObject(state), m_state(state) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto kinds = KestrunState::Activities::fromInt(watched->property(kActivityProperty).toInt());
        switch (event->type()) {
        case QEvent::MouseMove:
            if (kinds & KestrunState::MouseMove)
                m_state->resetIdle();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (kinds & KestrunState::MousePress)
                m_state->resetIdle();
            break;
        case QEvent::KeyPress:
            if (kinds & KestrunState::KeyPress)
                m_state->resetIdle();
            break;
        default:
            break;
        }
        return false;
    }

private:
    KestrunState *m_state;
};

} // namespace

KestrunState::KestrunState(const QString &dataDir, const platform::WineSettings &wine, QObject *parent)
    : QObject(parent), m_dataDir(dataDir), m_wine(wine), m_servers(new EntryList(this)),
      m_feeds(new EntryList(this)), m_activityFilter(new ActivityFilter(this))
{
    m_starter = [this](const QString &program, const QString &arguments, platform::WindowStyle style) {
        return platform::Launcher(m_wine).start(program, arguments, style);
    };
    m_messageSink = [](const QString &text) {
        QMessageBox box(QMessageBox::NoIcon, u"Kestrun"_s, text, QMessageBox::Ok);
        box.exec();
    };
}

KestrunState::~KestrunState() = default;

QString KestrunState::dataFile(const QString &name) const
{
    return QDir(m_dataDir).filePath(name);
}

QString KestrunState::settingsFile() const
{
    return dataFile(u"khub.txt"_s);
}

bool KestrunState::writeSetting(const QString &key, const QString &value) const
{
    Cini ini;
    ini.setFileName(settingsFile());
    ini.setApplicationKey(u"kHub"_s);
    return ini.SetValue(key, value);
}

void KestrunState::applyStartup(const StartupValues &values)
{
    setVarnokKonum(values.konum);
    setRefreshtime(values.refreshtime);
    setModadi(values.modadi);
    setHidingEnabled(values.gizledeger == u"1"_s);
    setMenuacik(u"0"_s);
    setQueryWindowFlag(u"0"_s);
    m_idle.reset();
}

void KestrunState::setVarnokKonum(const QString &location)
{
    if (location == m_varnokKonum)
        return;
    m_varnokKonum = location;
    emit varnokKonumChanged(location);
}

QString KestrunState::gameIniFile() const
{
    return platform::nativePathFromWindows(gameIniPath(m_varnokKonum), m_wine);
}

QString KestrunState::gameFile(const QString &fileName) const
{
    return platform::nativePathFromWindows(besideGame(m_varnokKonum, fileName), m_wine);
}

QString KestrunState::gameProgram() const
{
    return platform::nativePathFromWindows(m_varnokKonum, m_wine);
}

void KestrunState::setModadi(const QString &mod)
{
    if (mod == m_modadi)
        return;
    m_modadi = mod;
    writeSetting(u"mod"_s, mod);
    emit modadiChanged(mod);
}

void KestrunState::setIp(const QString &ip)
{
    if (ip == m_ip)
        return;
    m_ip = ip;
    emit ipChanged(ip);
}

void KestrunState::setPort(const QString &port)
{
    if (port == m_port)
        return;
    m_port = port;
    emit portChanged(port);
}

void KestrunState::setPass(const QString &pass)
{
    if (pass == m_pass)
        return;
    m_pass = pass;
    emit passChanged(pass);
}

void KestrunState::setRefreshtime(const QString &minutes)
{
    if (minutes == m_refreshtime)
        return;
    m_refreshtime = minutes;
    writeSetting(u"yenile"_s, minutes);
    emit refreshtimeChanged(minutes);
}

void KestrunState::setGameSettings(const GameSettings &settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit gameSettingsChanged();
}

void KestrunState::KonumDegisti()
{
    setGameSettings(readGameSettings(gameIniFile()));
}

bool KestrunState::SaveGameSettings()
{
    GameSettings written = m_settings;
    const bool ok = writeGameSettings(gameIniFile(), written);
    setGameSettings(written); // the blank-nick rule shows "Kestrun" in the field from now on
    return ok;
}

void KestrunState::setMenuacik(const QString &flag)
{
    if (flag == m_menuacik)
        return;
    m_menuacik = flag;
    emit menuacikChanged(flag);
}

void KestrunState::setQueryWindowFlag(const QString &flag)
{
    if (flag == m_queryWindowFlag)
        return;
    m_queryWindowFlag = flag;
    emit queryWindowFlagChanged(flag);
}

void KestrunState::setHidingEnabled(bool on)
{
    if (on == m_hidingEnabled)
        return;
    m_hidingEnabled = on;
    emit hidingEnabledChanged(on);
}

void KestrunState::watchActivity(QWidget *widget, Activities kinds)
{
    if (!widget)
        return;
    const auto previous = Activities::fromInt(widget->property(kActivityProperty).toInt());
    widget->setProperty(kActivityProperty, (previous | kinds).toInt());
    if (kinds & MouseMove)
        widget->setMouseTracking(true);
    widget->removeEventFilter(m_activityFilter);
    widget->installEventFilter(m_activityFilter);
}

void KestrunState::closeQueryWindow()
{
    if (m_queryWindowFlag == u"1"_s) {
        emit closeQueryWindowRequested();
        setQueryWindowFlag(u"0"_s);
    }
}

void KestrunState::ensureMod()
{
    if (m_modadi.isEmpty())
        setModadi(u"---"_s);
}

// A failed settings write is quiet, as every INI write is: a missing game folder also fails the start,
// which is what the player is told about.
bool KestrunState::joinSequence()
{
    ensureMod();
    SaveGameSettings();
    return startGame(joinArguments(m_modadi, m_ip, m_port, m_pass));
}

bool KestrunState::joinServer()
{
    closeQueryWindow();
    if (joinSequence())
        return true;
    showMessage(u"Cannot find Varnok.exe"_s);
    return false;
}

bool KestrunState::runGame()
{
    closeQueryWindow();
    ensureMod();
    SaveGameSettings();
    if (startGame(aloneArguments(m_modadi)))
        return true;
    showMessage(u"Cannot find Varnok.exe"_s);
    return false;
}

bool KestrunState::startGame(const QString &argumentText)
{
    if (m_varnokKonum.isEmpty())
        return false;
    return m_starter(gameProgram(), argumentText, platform::WindowStyle::MinimizedFocus);
}

bool KestrunState::startSetupTool()
{
    const QString program = gameFile(u"Config.exe"_s);
    if (!m_varnokKonum.isEmpty() && m_starter(program, QString(), platform::WindowStyle::MinimizedFocus))
        return true;
    showMessage(u"Cannot find "_s + QFileInfo(program).fileName());
    return false;
}

bool KestrunState::startSkinEditor()
{
    // The bare name is looked up beside this program first, where hueb ships.
    if (m_starter(u"hueb.exe"_s, QString(), platform::WindowStyle::Normal))
        return true;
    showMessage(u"Cannot find hueb.exe"_s);
    return false;
}

void KestrunState::showMessage(const QString &text) const
{
    if (m_messageSink)
        m_messageSink(text);
}
