#pragma once

#include "morphlistbox/ScrollClock.h"

#include <QRect>
#include <QtGlobal>

#include <memory>

namespace morphlistbox {

// The scrollbar's and the input handling's state, kept by the control beside its model. The members
// carry the control's own names; tests read them directly, as they read the model's.
struct ListInputState
{
    // Where the pointer is (updated on every mouse move).
    enum HitZone : qint32 {
        ZoneNone = 0,
        ZoneList = 1,
        ZoneUpButton = 2,
        ZoneDownButton = 3,
        ZoneTrack = 4,
        ZoneThumb = 5
    };
    // What the left button pressed and still holds.
    enum PressState : qint32 {
        PressNone = 0,
        PressList = 1,
        PressTrackAbove = 2,
        PressTrackBelow = 3,
        PressDownButton = 4,
        PressUpButton = 5,
        PressThumb = 6
    };

    // ---- scrollbar ----------------------------------------------------------------------------------
    qint32 m_ThumbLength = -1; // odd, at least 9; -1 while there is no thumb
    qint32 m_ThumbTop = 0;     // from the list position
    qint32 m_ThumbMinCentre = 0;
    qint32 m_ThumbMaxCentre = 0;
    // Inclusive rectangles (left, top, right, bottom are all pixels of the part).
    QRect m_UpButtonRect, m_DownButtonRect, m_TrackRect, m_ThumbRect;

    qint32 m_HitZone = ZoneNone;
    qint32 m_PressState = PressNone;
    bool m_ThumbPressed = false;
    bool m_ThumbDragging = false;
    float m_ThumbGrabOffset = 0; // pointer y minus thumb top
    float m_ThumbDragLastY = 0;  // pointer y at the last list step of the drag

    // ---- input --------------------------------------------------------------------------------------
    bool m_OverCheckBox = false;
    bool m_RightButtonDown = false;
    bool m_ShiftDown = false; // as last reported by the control's own key-down / key-up
    bool m_CtrlDown = false;
    qint32 m_ShiftAnchor = 0;
    qint32 m_DragSelStart = 0;
    qint32 m_DragSelEnd = 0;
    qint32 m_LastDragIndex = -1;
    bool m_MouseInside = false;
    // During a press: a drag is armed (from the DragEnabled value loaded with the properties). Kept apart
    // from the DragEnabled property so that reading the property never shows a press in progress.
    bool m_DragArmed = false;

    // ---- held repeat and thumb drag, run from the clock's poll --------------------------------------
    struct Repeat
    {
        bool active = false;
        qint32 step = 0;
        bool autoScroll = false; // a drag-selection auto-scroll
        bool delaying = false;   // still in the initial delay
        qint64 entry = 0;        // when it started
        qint64 lastStep = 0;     // when it last scrolled
    };
    Repeat m_Repeat;
    std::unique_ptr<ScrollClock> m_Clock;

    // The second press of a double click that raised DblClick: its release raises no Click.
    bool m_DblClickRelease = false;
    // A press of ours is held (Click follows its release).
    bool m_PressSeen = false;

    // Timing of the held repeat and the drag, in milliseconds.
    static constexpr int kPollInterval = 25;
    static constexpr int kRepeatDelay = 400;
    static constexpr int kRepeatInterval = 50;
};

} // namespace morphlistbox
