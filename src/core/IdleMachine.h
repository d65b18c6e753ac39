#pragma once

// The idle hiding of the sidebar, driven tick by tick so that it runs the same under real timers and in
// tests. Positions are in twips; only the window's left edge ever changes.
//
//   docked (shown 1) --6th idle tick--> sliding away (slideAway on, shown 1)
//     --left passes screen width - 300--> slid away (shown 0, a strip of 230 twips visible)
//     --mouse over the background--> sliding back (slideBack on, shown 0) --> docked
class IdleMachine final
{
public:
    static constexpr int kStep = 50;          // twips per slide tick
    static constexpr int kHiddenMargin = 300; // the slide stops one step past screen width - 300

    void setGeometry(int screenWidth, int windowWidth);
    int screenWidth() const { return m_screenWidth; }
    int windowWidth() const { return m_windowWidth; }
    int dockedLeft() const { return m_screenWidth - m_windowWidth; }

    int left() const { return m_left; }
    void setLeft(int left) { m_left = left; }

    int idleCounter() const { return m_idleCounter; }
    int sidebarShown() const { return m_shown; }
    bool slidingAway() const { return m_slideAway; } // the slide-away timer ("Timer4")
    bool slidingBack() const { return m_slideBack; } // the slide-back timer ("Timer2")

    // Load step: counter 0, shown 1, both slides off, window on its docked place.
    void reset();

    // Any user activity in any window of the program.
    void resetIdle() { m_idleCounter = 0; }

    // The idle timer ("Timer3"), once a second while hiding is on.
    void idleTick();
    // The slide timers ("Timer4", "Timer2"), every 10 ms while on.
    void slideAwayTick();
    void slideBackTick();
    // A mouse move over the main window's own background (not over a control).
    void backgroundMouseMove();

private:
    int m_screenWidth = 0;
    int m_windowWidth = 0;
    int m_left = 0;
    int m_idleCounter = 0;
    int m_shown = 1;
    bool m_slideAway = false;
    bool m_slideBack = false;
};
