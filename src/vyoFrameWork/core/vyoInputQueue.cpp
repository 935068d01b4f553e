/*
 * Holds pointer events in a fixed array, oldest at index 0, beside the last reported position and
 * button state. The QueuePointer calls decide what is admitted and pass it to the Push calls, and
 * Pop takes it out at the front. The Peek calls answer from the oldest waiting event, so readers
 * see the pointer as of the next event to be handled, not its newest state.
 */
#include "core/vyoInputQueue.h"

namespace {
vyoInputQueue g_InputQueue;
}

vyoInputQueue* vyoInputQueue::Instance() { return &g_InputQueue; }

void vyoInputQueue::PushMove(i32 x, i32 y)
{
    if (m_iCount >= c_iCapacity)
        return;
    m_current = vyoPoint(x, y);
    m_events[m_iCount++] = vyoInputEvent{eInput_Move, x, y, m_bButtonDown};
}

void vyoInputQueue::PushButton(bool bDown, i32 x, i32 y)
{
    if (m_iCount >= c_iCapacity)
        return;
    m_bButtonDown = bDown ? 1 : 0;
    if (bDown) {
        m_current = m_press = vyoPoint(x, y);
        m_events[m_iCount++] = vyoInputEvent{eInput_Press, x, y, 1};
        return;
    }
    // A tap whose finger slid a little ends exactly where it began. The
    // square is taken in 32 bits and compared unsigned.
    u32 dx = (u32)x - (u32)m_press.x;
    u32 dy = (u32)y - (u32)m_press.y;
    // A negative difference wraps, but its square is still right in 32 bits: -3 gives 9.
    u32 d2 = dx * dx + dy * dy;
    // With a slop of 30 the limit is 900: a slide of (18, 24) gives exactly 900 and snaps to the
    // press, (19, 24) gives 937 and does not.
    if (d2 > (u32)(c_iTapSlop * c_iTapSlop))
        m_current = vyoPoint(x, y);
    else
        m_current = m_press;
    m_events[m_iCount++] = vyoInputEvent{eInput_Release, m_current.x, m_current.y, 0};
}

void vyoInputQueue::QueuePointerMove(i32 x, i32 y)
{
    // With the button down 3 slots are kept, so a move is taken up to a count of 28; with it up,
    // 29.
    const i32 iKept = c_iSlotsKeptForTap + (m_bButtonDown ? 1 : 0);
    if (!m_bDragDropped && m_iCount + iKept < c_iCapacity)
        PushMove(x, y);
}

void vyoInputQueue::QueuePointerButton(bool bDown, i32 x, i32 y)
{
    if (bDown) {
        // At a count of 30 the press and its release just fit; at 31 the drag is dropped.
        m_bDragDropped = m_iCount + 2 > c_iCapacity;
        if (!m_bDragDropped)
            PushButton(true, x, y);
    } else if (m_bDragDropped) {
        m_bDragDropped = false;
    } else {
        PushButton(false, x, y);
    }
}

bool vyoInputQueue::Pop(vyoInputEvent& out)
{
    if (m_iCount <= 0)
        return false;
    out = m_events[0];
    for (i32 i = 1; i < m_iCount; ++i)
        m_events[i - 1] = m_events[i];
    --m_iCount;
    return true;
}

vyoPoint vyoInputQueue::PeekPoint() const
{
    if (m_iCount > 0)
        return vyoPoint(m_events[0].x, m_events[0].y);
    return m_current;
}

bool vyoInputQueue::PeekButton() const
{
    if (m_iCount > 0)
        return m_events[0].bButtonDown != 0;
    return m_bButtonDown != 0;
}

void vyoInputQueue::Reset() { *this = vyoInputQueue(); }

vyoPoint GetMousePosition() { return vyoInputQueue::Instance()->PeekPoint(); }
bool GetMouseButton() { return vyoInputQueue::Instance()->PeekButton(); }
