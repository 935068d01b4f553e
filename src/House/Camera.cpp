/*
 * Moves the house view over the world one step per Update and holds its origin inside the world's
 * bounds. The velocity field has two meanings: a step per frame, or the target origin while
 * easing. A fling runs beside it with its own position and a decaying velocity. Update applies the
 * velocity or the easing step, then the fling, then the clamp, and only then decides whether an
 * ease has arrived. The view size and the edge zone are derived from ViewOffset and ViewSize, so
 * they must be recomputed after either changes.
 */
#include "House/Camera.h"
#include "House/HouseGameState.h"
#include "core/vyoRandom.h"
#include <cstdlib>

// These two must stay above Camera: its constructor reads them, and globals of one source file are
// initialised in the order they are defined.
vyoPoint ViewOffset(64, 0);
vyoPoint ViewSize(800, 562);
CCamera Camera;

namespace {

// The flag is overwritten on every call, so a caller that needs the answer for both axes must pass
// two flags.
i32 ClampAxis(i32 v, i32 lo, i32 hi, bool& bClamped)
{
    bClamped = v < lo || v > hi;
    return v < lo ? lo : (v > hi ? hi : v);
}

// |v| <= 2 is no fling; the rest is held within +-120.
i32 FlingComponent(i32 v)
{
    if (std::abs(v) <= 2)
        return 0;
    if (v > Camera_c_iMaxFling)
        return Camera_c_iMaxFling;
    return v < -Camera_c_iMaxFling ? -Camera_c_iMaxFling : v;
}

// 5 % slower per frame, truncated toward zero (120, 114, 108, 102, 96 ...).
i32 DecayFling(i32 v) { return v * 95 / 100; }

} // namespace

CCamera::CCamera()
{
    RecomputeView();
}

// ViewSize.x is the right edge on the screen, not a width, hence the subtraction. With 800 by 562
// the view is 736 wide, and the edge zone's bounds are x 104 and 740, y 40 and 462.
void CCamera::RecomputeView()
{
    m_iViewWidth = ViewSize.x - 64;
    m_iViewHeight = ViewSize.y;
    m_iEdgeLeft = ViewOffset.x + 40;
    m_iEdgeRight = ViewSize.x - 60;
    m_iEdgeTop = ViewOffset.y + 40;
    m_iEdgeBottom = ViewSize.y - 100;
}

// With false only the motion and the origin are reset; the screen width and the initialised mark
// stay as they were.
void CCamera::Init(bool bTakeScreenWidth)
{
    m_ptOrigin = vyoPoint(0, 0);
    m_ptVelocity = vyoPoint(0, 0);
    m_bEasing = false;
    m_ptFlingVelocity = vyoPoint(0, 0);
    m_ptFlingPosition = vyoPoint(0, 0);
    if (bTakeScreenWidth) {
        m_bInitialised = true;
        ViewSize.x = HouseGameState()->GetScreenWidth();
    }
    RecomputeView();
}

// A fling under way is not ended here, and its position replaces this step in Update until it has
// died down.
void CCamera::SetVelocity(vyoPoint v)
{
    m_ptVelocity = v;
    m_bEasing = false;
}

void CCamera::MoveToward(vyoPoint ptOrigin)
{
    m_ptVelocity = ptOrigin;
    m_bEasing = true;
}

void CCamera::Fling(vyoPoint v)
{
    m_ptVelocity = vyoPoint(0, 0);
    m_bEasing = false;
    m_ptFlingVelocity = vyoPoint(FlingComponent(v.x), FlingComponent(v.y));
    m_ptFlingPosition = m_ptOrigin;
}

void CCamera::Stop()
{
    m_ptVelocity = vyoPoint(0, 0);
    m_bEasing = false;
    m_ptFlingVelocity = vyoPoint(0, 0);
}

// An easing camera keeps its target on the bound it met, so that it settles
// as near the asked point as the world allows instead of heading back to 0.
void CCamera::ClampToWorld()
{
    bool bClampedX = false, bClampedY = false;
    m_ptOrigin.x = ClampAxis(m_ptOrigin.x, -64, MaxOriginX(), bClampedX);
    m_ptOrigin.y = ClampAxis(m_ptOrigin.y, 0, MaxOriginY(), bClampedY);
    if (bClampedX)
        m_ptVelocity.x = m_bEasing ? m_ptOrigin.x : 0;
    if (bClampedY)
        m_ptVelocity.y = m_bEasing ? m_ptOrigin.y : 0;
}

void CCamera::RunFling()
{
    // The fling position is never clamped itself; only the origin copied from it is. Truncation
    // takes at least 1 off a nonzero component each frame (3, 2, 1, 0), so every fling ends.
    m_ptFlingPosition.x += m_ptFlingVelocity.x;
    m_ptFlingPosition.y += m_ptFlingVelocity.y;
    m_ptOrigin = m_ptFlingPosition;
    m_ptFlingVelocity = vyoPoint(DecayFling(m_ptFlingVelocity.x), DecayFling(m_ptFlingVelocity.y));
    bool bOut = false;
    m_ptOrigin.x = ClampAxis(m_ptOrigin.x, -64, MaxOriginX(), bOut);
    m_ptOrigin.y = ClampAxis(m_ptOrigin.y, 0, MaxOriginY(), bOut);
}

void CCamera::Update()
{
    if (m_bEasing) {
        // Each frame covers a tenth of the remaining way across and a seventh down: 100 pixels to
        // go gives steps of 10, 9, 8 and so on.
        m_ptOrigin.x += (m_ptVelocity.x - m_ptOrigin.x) / 10;
        m_ptOrigin.y += (m_ptVelocity.y - m_ptOrigin.y) / 7;
    } else {
        m_ptOrigin.x += m_ptVelocity.x;
        m_ptOrigin.y += m_ptVelocity.y;
    }
    if (m_ptFlingVelocity != vyoPoint(0, 0))
        RunFling();
    ClampToWorld();
    // The integer step across is 0 once fewer than 10 pixels remain, so without this margin an
    // ease would never end. The clamp has to come first, because it pulls an unreachable target
    // onto the bound.
    if (m_bEasing && std::abs(m_ptVelocity.x - m_ptOrigin.x) <= 9 && std::abs(m_ptVelocity.y - m_ptOrigin.y) <= 9)
        Stop();
}

void CCamera::CenterOn(vyoPoint ptWorld, bool bEased)
{
    // Centring on (1024, 1024) in a 736 by 562 view gives the origin (592, 743).
    vyoPoint o(ptWorld.x - ViewOffset.x - m_iViewWidth / 2, ptWorld.y - ViewOffset.y - m_iViewHeight / 2);
    if (bEased) {
        MoveToward(o);
        return;
    }
    m_ptOrigin = o;
    ClampToWorld();
    Stop();
}

void CCamera::EdgeScroll(vyoPoint ptWorld)
{
    // While easing, the velocity holds the target, and adding to it would shift the destination.
    if (m_bEasing)
        return;
    vyoPoint s(ptWorld.x - m_ptOrigin.x, ptWorld.y - m_ptOrigin.y);
    // The speed grows by 1 with each call spent in the edge zone and drops to 0 once the point is
    // back between the edges on that axis.
    if (s.x < m_iEdgeLeft)
        m_ptVelocity.x -= 1;
    else if (s.x > m_iEdgeRight)
        m_ptVelocity.x += 1;
    else
        m_ptVelocity.x = 0;
    if (s.y < m_iEdgeTop)
        m_ptVelocity.y -= 1;
    else if (s.y > m_iEdgeBottom)
        m_ptVelocity.y += 1;
    else
        m_ptVelocity.y = 0;
}

vyoPoint CCamera::GetViewCenter() const
{
    return vyoPoint(m_ptOrigin.x + ViewOffset.x + m_iViewWidth / 2, m_ptOrigin.y + ViewOffset.y + m_iViewHeight / 2);
}

vyoPoint CCamera::RandomPointInView() const
{
    // The result is a screen point: the camera's origin is not added.
    i32 x = RandomInt(m_iViewWidth);
    i32 y = RandomInt(m_iViewHeight);
    return vyoPoint(ViewOffset.x + x, ViewOffset.y + y);
}

bool CCamera::IsInView(vyoPoint ptWorld) const
{
    // The bounds are inclusive screen edges, so ViewSize is compared directly rather than added to
    // ViewOffset.
    vyoPoint s(ptWorld.x - m_ptOrigin.x, ptWorld.y - m_ptOrigin.y);
    return s.x >= ViewOffset.x && s.x <= ViewSize.x && s.y >= ViewOffset.y && s.y <= ViewSize.y;
}
