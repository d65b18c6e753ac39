/*
 * Moves the window edge by fixed steps and flips the shown flag at either end, with no timers of
 * its own; setGeometry() must precede reset(), which docks from those widths.
 */
#include "core/IdleMachine.h"

void IdleMachine::setGeometry(int screenWidth, int windowWidth)
{
    m_screenWidth = screenWidth;
    m_windowWidth = windowWidth;
}

void IdleMachine::reset()
{
    m_idleCounter = 0;
    m_shown = 1;
    m_slideAway = false;
    m_slideBack = false;
    m_left = dockedLeft();
}

void IdleMachine::idleTick()
{
    if (m_shown == 0)
        return;
    if (m_idleCounter == 5) {
        m_slideAway = true;
        m_idleCounter = 0;
    } else {
        ++m_idleCounter;
    }
}

void IdleMachine::slideAwayTick()
{
    if (!m_slideAway)
        return;
    if (m_screenWidth - kHiddenMargin < m_left) {
        m_shown = 0;
        m_slideAway = false;
    }
    m_left += kStep;
}

void IdleMachine::slideBackTick()
{
    if (!m_slideBack)
        return;
    if (dockedLeft() > m_left) {
        m_shown = 1;
        m_slideBack = false;
        // The extra step cancels the subtraction below: docked at 9000, a left of 8950 becomes
        // 9050, then 9000.
        m_left = dockedLeft() + kStep;
    }
    m_left -= kStep;
}

void IdleMachine::backgroundMouseMove()
{
    m_idleCounter = 0;
    if (m_shown == 0)
        m_slideBack = true;
}
