/*
 * Keeps the launch fields and hands them to free functions of core for checks and command lines.
 * The setters ignore an equal value and update the member before emitting, so a slot that calls
 * the getter sees the new text. Nothing here reads the store back: saved values have to come in
 * through the setters.
 */
#include "core/LaunchFields.h"

#include "core/GameConfig.h"

using namespace Qt::Literals::StringLiterals;

namespace core {

namespace {

// Sets `field` and tells `changed` only when the value is new, so a field mirrored in an editor
// does not echo back into it.
template <typename Signal>
bool assign(LaunchFields *self, QString &field, const QString &value, Signal changed)
{
    if (value == field)
        return false;
    field = value;
    emit(self->*changed)(value);
    return true;
}

} // namespace

LaunchFields::LaunchFields(settings::Store &settings, QObject *parent) : QObject(parent), m_store(settings) {}

void LaunchFields::setIp(const QString &ip)
{
    assign(this, m_ip, ip, &LaunchFields::ipChanged);
}

void LaunchFields::setPort(const QString &port)
{
    assign(this, m_port, port, &LaunchFields::portChanged);
}

void LaunchFields::setPass(const QString &pass)
{
    assign(this, m_pass, pass, &LaunchFields::passChanged);
}

void LaunchFields::setModName(const QString &mod)
{
    // assign() emits by itself, which leaves no place for the store write that comes before the
    // signal here.
    if (mod == m_modName)
        return;
    m_modName = mod;
    m_store.setText(settings::Key::ModName, mod);
    emit modNameChanged(mod);
}

void LaunchFields::setRefreshMinutes(const QString &minutes)
{
    if (minutes == m_refreshMinutes)
        return;
    m_refreshMinutes = minutes;
    m_store.setText(settings::Key::RefreshMinutes, minutes);
    emit refreshMinutesChanged(minutes);
}

void LaunchFields::ensureMod()
{
    // Going through setModName() also stores and announces the replacement. A name made of spaces
    // is not empty and stays.
    if (m_modName.isEmpty())
        setModName(u"---"_s);
}

QString LaunchFields::joinProblem() const
{
    return joinFieldsProblem(m_modName, m_ip, m_port, m_pass);
}

QString LaunchFields::runProblem() const
{
    if (hasControlCharacters(m_modName))
        return modificationNameProblem();
    return QString();
}

QString LaunchFields::joinArguments() const
{
    // Unqualified, the name would find this member, which takes no arguments.
    return core::joinArguments(m_modName, m_ip, m_port, m_pass);
}

QString LaunchFields::runArguments() const
{
    return aloneArguments(m_modName);
}

} // namespace core
