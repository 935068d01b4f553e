/*
 * Simulates one ball as a point on the floor plus a height above it. A throw takes its speed from
 * recent finger samples; each update then applies the fall, moves both floor axes, and traces the
 * step pixel by pixel for walls. The moving state lives in s_ball, while the saved game flag holds
 * whether the ball is in the house and where, so the two must be kept in step. Drawing, touch and
 * updates do nothing while that flag is clear, except that finger samples are still taken.
 */
#include "Scenes/Ball.h"
#include "Game/GameRecord.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "House/WorldMap.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Utils/SceneManager.h"
#include "core/vyoInputQueue.h"
#include <cmath>

namespace {

constexpr f32 c_fThrowHeight = 60.0f;
constexpr f32 c_fBounce = 0.7f; // what a bounce keeps of the speed
constexpr f32 c_fRolling = 0.9f; // what rolling keeps per frame
constexpr f32 c_fStill = 0.1f;
constexpr f32 c_fAtRest = 0.5f;
// Samples are two frames apart, so the fifth one back is about eight frames old; an eighth of the
// distance is pixels per frame. A finger that moved 40 pixels throws at 5.
constexpr f32 c_fThrowScale = 0.125f;
constexpr i32 c_iSamplesBack = 5;
constexpr i32 c_iHitHalf = 15;
constexpr i32 c_iTouchMargin = 5;
constexpr i32 c_iDrawLayer = 4;
constexpr i32 c_iShadowLeft = 15;
constexpr i32 c_iShadowTop = 8;
constexpr i32 c_iIconHalf = 35;

BallState s_ball;

GameFlag& Saved() { return theGameState::Instance()->Flag(eGameFlag_Ball); }

i32 Round(f32 f) { return (i32)(f + 0.5f); }
vyoPoint Rounded(f32 x, f32 y) { return vyoPoint(Round(x), Round(y)); }

// The world's edge is a wall as much as the house's walls are.
bool IsWall(vyoPoint pt) { return !CWorldMap::IsInside(pt) || ContentMap.IsBlocking(pt); }

// Previous and current position are set together so that no step is left to trace; the velocity
// stays as it was.
void PlaceAt(vyoPoint pt)
{
    s_ball.fX = s_ball.fPrevX = (f32)pt.x;
    s_ball.fY = s_ball.fPrevY = (f32)pt.y;
}

void SetHitBox()
{
    const vyoPoint pt = Rounded(s_ball.fX, s_ball.fY);
    s_ball.rcHit = vyoRect{pt.x - c_iHitHalf, pt.y - c_iHitHalf, pt.x + c_iHitHalf, pt.y + c_iHitHalf};
}

void SampleFinger()
{
    ++s_ball.iFrame;
    if (s_ball.iFrame % 2 != 0)
        return;
    s_ball.aSamples[s_ball.iSample] = GetMousePosition();
    s_ball.iSample = (s_ball.iSample + 1) % Ball_c_iNumSamples;
}

// The fall step itself grows while falling, so a throw from 60 goes through 59, 57, 53, 46, 35 and
// 19 to -3. There it bounces: the height becomes 3, the speed turns from 22 to -15.4 and the
// ceiling drops to 42.
void Fall()
{
    BallState& b = s_ball;
    if (b.fFallSpeed == 0)
        return;
    b.fHeight -= b.fFallSpeed;
    if (b.fHeight > 0) {
        const bool bRising = b.fFallSpeed < 0;
        b.fFallSpeed += b.fFallStep;
        b.fFallStep += bRising ? -1.0f : 1.0f;
    } else {
        b.fVelX *= c_fBounce;
        b.fVelY *= c_fBounce;
        b.fCeiling *= c_fBounce;
        b.fFallSpeed = -c_fBounce * b.fFallSpeed;
        b.fFallStep -= 1.0f;
        b.fHeight = -b.fHeight;
    }
    // A negative step would speed a rising ball up. At 0 it rises evenly until the ceiling below
    // turns it.
    if (b.fFallStep < 0)
        b.fFallStep = 0;
    if (b.fHeight > b.fCeiling) {
        b.fHeight = b.fCeiling;
        b.fFallSpeed = 1.0f;
        b.fFallStep = 1.0f;
    }
    // Rest is set to exactly 0, because Fall, Roll and Update compare with 0 to tell a still ball.
    if (b.fHeight < c_fAtRest && b.fFallSpeed < c_fAtRest) {
        b.fFallSpeed = 0;
        b.fHeight = 0;
    }
}

void Roll(f32& fPos, f32& fVel)
{
    if (fVel == 0)
        return;
    fPos += fVel;
    // Only the floor slows the ball; in the air it keeps its speed until a bounce.
    if (s_ball.fHeight == 0)
        fVel *= c_fRolling;
    if (fVel > -c_fStill && fVel < c_fStill)
        fVel = 0;
}

// Out of a wall it started in, the way it was going.
i32 WayOut()
{
    const bool bX = s_ball.fVelX != 0, bY = s_ball.fVelY != 0;
    if (bX && bY)
        return -1; // toward the house's centre
    if (bX)
        return s_ball.fVelX < 0 ? 7 : 5;
    return s_ball.fVelY > 0 ? 6 : 4;
}

// Where a bounce puts the ball on one axis: back from the blocking pixel
// by the new velocity times the part of the step that was left. An axis
// the step did not move along keeps the blocking pixel's coordinate.
f32 BounceAxis(i32 iBlocked, i32 iFree, f32 fPos, f32 fPrev, f32 fVel)
{
    if (fPrev == fPos)
        return (f32)iBlocked;
    // With a step from 100 to 110, free pixel 104, blocked pixel 105 and new velocity -7, the part
    // left is -6 / -10 = 0.6, and the ball lands at 105 - 4.2 = 100.8.
    return (f32)iBlocked + fVel * (((f32)iFree - fPos) / (fPrev - fPos));
}

// One collision step from the previous position to the position: true when
// the ball bounced off a wall and another step must follow.
bool StepBlocked()
{
    BallState& b = s_ball;
    const vyoPoint a = Rounded(b.fPrevX, b.fPrevY);
    const vyoPoint z = Rounded(b.fX, b.fY);
    if (IsWall(a)) {
        PlaceAt(ContentMap.FindOpenPosition(a, WayOut(), true));
        return false;
    }
    if (a == z)
        return false;
    // Bresenham along the longer axis.
    const i32 dx = std::abs(z.x - a.x), dy = -std::abs(z.y - a.y);
    const i32 sx = a.x < z.x ? 1 : -1, sy = a.y < z.y ? 1 : -1;
    i32 err = dx + dy;
    vyoPoint p = a, free = a;
    while (p != z) {
        const i32 e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.y += sy;
        }
        if (!IsWall(p)) {
            free = p;
            continue;
        }
        // Both components turn, whichever side the wall is on, so the ball goes back the way it
        // came. BounceAxis needs these new velocities, so they come first.
        b.fVelX *= -c_fBounce;
        b.fVelY *= -c_fBounce;
        const vyoPoint at(Round(BounceAxis(p.x, free.x, b.fX, b.fPrevX, b.fVelX)),
                          Round(BounceAxis(p.y, free.y, b.fY, b.fPrevY, b.fVelY)));
        const bool bSpent = std::fabs(b.fVelX) <= c_fStill && std::fabs(b.fVelY) <= c_fStill;
        if (bSpent)
            b.fVelX = b.fVelY = 0;
        // A bounce that would end inside a wall stops at the last free pixel for this step; unless
        // spent, the turned velocity stays for the next update.
        if (bSpent || IsWall(at)) {
            PlaceAt(free);
            return false;
        }
        // The next step starts where the ball left the wall.
        b.fPrevX = (f32)free.x;
        b.fPrevY = (f32)free.y;
        b.fX = (f32)at.x;
        b.fY = (f32)at.y;
        return true;
    }
    return false;
}

} // namespace

void CBall::Reset() { s_ball = BallState(); }
const BallState& CBall::State() { return s_ball; }
bool CBall::IsInHouse() { return theGameState::Exists() && Saved().set != 0; }

void CBall::Throw(vyoPoint pt)
{
    const vyoPoint o = Camera.GetOrigin();
    GameFlag& f = Saved();
    f.set = 1;
    f.a = o.x + pt.x;
    f.b = o.y + pt.y;
    // The floor point lies 60 pixels below the finger and Draw lifts the ball by its height, so it
    // first appears right where it was let go.
    PlaceAt(vyoPoint(f.a, f.b + (i32)c_fThrowHeight));
    const vyoPoint now = GetMousePosition();
    const vyoPoint back = s_ball.aSamples[(s_ball.iSample + Ball_c_iNumSamples - c_iSamplesBack) % Ball_c_iNumSamples];
    s_ball.fVelX = (f32)(now.x - back.x) * c_fThrowScale;
    s_ball.fVelY = (f32)(now.y - back.y) * c_fThrowScale;
    s_ball.fFallSpeed = 1.0f;
    s_ball.fHeight = s_ball.fCeiling = c_fThrowHeight;
    s_ball.fFallStep = 1.0f;
    s_ball.bInFlight = true;
    s_ball.iSample = 0;
    SetHitBox();
}

void CBall::Update()
{
    // Sampling comes before the early return because a throw needs the finger's path from before
    // the ball was in the house.
    SampleFinger();
    if (!IsInHouse() || (s_ball.fVelX == 0 && s_ball.fVelY == 0 && s_ball.fFallSpeed == 0))
        return;
    s_ball.fPrevX = s_ball.fX;
    s_ball.fPrevY = s_ball.fY;
    Fall();
    Roll(s_ball.fX, s_ball.fVelX);
    Roll(s_ball.fY, s_ball.fVelY);
    for (i32 i = 0; i < Ball_c_iMaxBounces && StepBlocked(); ++i) {
    }
    // Whatever the bounces left, the ball lies inside the world.
    if (IsWall(Rounded(s_ball.fX, s_ball.fY)))
        PlaceAt(vyoPoint(Round(s_ball.fPrevX), Round(s_ball.fPrevY)));
    const vyoPoint pt = Rounded(s_ball.fX, s_ball.fY);
    Saved().a = pt.x;
    Saved().b = pt.y;
    SetHitBox();
}

void CBall::QueueDraw()
{
    if (!IsInHouse())
        return;
    CSceneManager::SetOwnerCallback(eSceneElement_Item, Draw);
    // The order value comes from the floor point, not the height, so bouncing does not change it.
    CSceneManager::AddElement(eSceneElement_Item, 0, c_iDrawLayer, Round(s_ball.fY) - c_iShadowTop);
}

void CBall::Draw(i32)
{
    CImageManager* pImages = CImageManager::Instance();
    const i32 x = Round(s_ball.fX), y = Round(s_ball.fY);
    if (vyoImage* pShadow = pImages->GetImage(eImage_BallShadow)) {
        CSceneManager::DrawImage(pShadow, vyoPoint(x - c_iShadowLeft, y - c_iShadowTop), 1.0f);
        pImages->Release(eImage_BallShadow, false);
    }
    if (vyoImageGrid* pIcons = pImages->PeekFrames(eImage_InventoryItems))
        CSceneManager::DrawFrame(pIcons, vyoPoint(x - c_iIconHalf, Round(s_ball.fY - s_ball.fHeight) - c_iIconHalf),
                                 CInventory::GetIconFrame(eItem_Ball, 0), 1.0f);
}

i32 CBall::HitTest(vyoPoint pt)
{
    if (!IsInHouse())
        return 0;
    const vyoPoint o = Camera.GetOrigin();
    const vyoPoint w(o.x + pt.x, o.y + pt.y);
    // The box follows the floor point and ignores the height. With the margin it reaches 20 pixels
    // each way: a ball at x 300 is touched from 280 to 320.
    const vyoRect& rc = s_ball.rcHit;
    const bool bIn = w.x >= rc.x1 - c_iTouchMargin && w.x <= rc.x2 + c_iTouchMargin && w.y >= rc.y1 - c_iTouchMargin
                     && w.y <= rc.y2 + c_iTouchMargin;
    return bIn ? eItem_Ball : 0;
}

// The motion in s_ball stays, but the cleared flag keeps it from being used until Throw sets it
// anew.
void CBall::PickUp() { Saved().set = 0; }

void CBall::Restore()
{
    // The finger samples outlive the reset, as they belong to the player's hand and not to the
    // loaded ball.
    const BallState keep = s_ball;
    s_ball = BallState();
    s_ball.iFrame = keep.iFrame;
    s_ball.iSample = keep.iSample;
    for (i32 i = 0; i < Ball_c_iNumSamples; ++i)
        s_ball.aSamples[i] = keep.aSamples[i];
    if (!IsInHouse())
        return;
    GameFlag& f = Saved();
    vyoPoint pt(f.a, f.b);
    if (IsWall(pt))
        pt = ContentMap.FindOpenPosition(pt, -1, true);
    f.a = pt.x;
    f.b = pt.y;
    PlaceAt(pt);
    SetHitBox();
}
