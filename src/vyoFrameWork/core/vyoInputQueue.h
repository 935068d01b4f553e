#pragma once
// The touch queue: the platform's pointer callbacks push into it between
// update ticks, and the graphics facade's PumpInput empties it into the
// event-handler registry once per tick. A full queue drops further events.
#include "core/vyoTypes.h"

enum eInputType : i32 {
    eInput_Move = 0,
    eInput_Press = 1,
    eInput_Release = 2,
};

struct vyoInputEvent {
    i32 iType;
    i32 x;
    i32 y;
    u8 bButtonDown; // the pointer's state when the event was queued
};

class vyoInputQueue {
public:
    static constexpr i32 c_iCapacity = 32;
    // A release within this distance of its press is reported at the press.
    static constexpr i32 c_iTapSlop = 30;
    // Slots that pointer moves leave for a further press and its release.
    static constexpr i32 c_iSlotsKeptForTap = 2;

    // The one queue of the process.
    static vyoInputQueue* Instance();

    void PushMove(i32 x, i32 y);
    void PushButton(bool bDown, i32 x, i32 y);
    // The platform's pointer comes in through these. A desktop mouse reports
    // far more moves than the game takes in one update, so slots are kept
    // for buttons: a press is taken only with room for its release, and a
    // move only while it leaves room for the pending release and one more
    // tap. A drag whose press found no room is dropped whole, its moves and
    // release too. So every queued press gets its release.
    void QueuePointerMove(i32 x, i32 y);
    void QueuePointerButton(bool bDown, i32 x, i32 y);
    // Takes the oldest event; false when the queue is empty.
    bool Pop(vyoInputEvent& out);
    // The oldest queued event's point and button state, or the last reported
    // ones when the queue is empty.
    vyoPoint PeekPoint() const;
    bool PeekButton() const;
    i32 Count() const { return m_iCount; }
    // Back to the state at program start (tests).
    void Reset();

private:
    vyoInputEvent m_events[c_iCapacity] = {};
    i32 m_iCount = 0;
    vyoPoint m_current;
    u8 m_bButtonDown = 0;
    vyoPoint m_press;
    bool m_bDragDropped = false; // a press found no room; its drag is dropped
};

// The pointer as the queue sees it (used by tooltips and the like).
vyoPoint GetMousePosition();
bool GetMouseButton();
