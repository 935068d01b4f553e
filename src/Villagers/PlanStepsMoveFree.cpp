// The steps that move without a target: the stroll that bounces off walls
// and the world's edges, swimming about in the water, and dancing on the
// spot; with the motion and the small effects all moving steps share.
#include "Villagers/PlanStepsMove.h"

#include "House/ContentMap.h"
#include "House/Weather.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAI.h"
#include "core/vyoRandom.h"

using namespace PlanStepsMove;

namespace {

constexpr i32 c_iChildStrollSpeed = 350;
constexpr i32 c_iSwimStartSpeed = 140;
constexpr i32 c_iSwimSpeed = 70;
constexpr i32 c_iStrollMinX = 2;
constexpr i32 c_iStrollMinY = 1;
constexpr i32 c_iStrollMax = 1999;

// A component of a heading: iSize, pointing back when bNegative.
i32 Component(i32 iSize, bool bNegative) { return bNegative ? -iSize : iSize; }

i32 ClampStroll(i32 i) { return i <= 1 ? c_iStrollMinX : (i > c_iStrollMax ? c_iStrollMax : i); }

bool IsWater(vyoPoint pt) { return ContentMap.GetTerrain(pt) == c_iTerrainWater; }

// The stroll's facing, which unlike a walk's looks south-west when the
// vector is straight south.
i32 StrollFacing(i32 dx, i32 dy)
{
    if (dx > 0)
        return dy > 0 ? eDirection_Southeast : eDirection_Northeast;
    return dy > 0 ? eDirection_Southwest : eDirection_Northwest;
}

// Turns away from what the stroller met on one axis: a new sideways
// component of either sign, and a new one along the axis pointing back.
void Bounce(i32& riAcross, i32& riAlong, i32 iAcrossRange)
{
    const i32 iAcross = 10 + RandomInt(iAcrossRange);
    const bool bNegative = RandomInt(2) == 1;
    const i32 iAlong = 10 + RandomInt(75);
    riAcross = Component(iAcross, bNegative);
    riAlong = Component(iAlong, riAlong > 0);
}

// One axis of the stroll: true, turning the fractions back, when the step
// would put the feet on a blocking cell.
bool StrollAxis(CVillager& v, bool bX)
{
    i32& riSub = bX ? v.m_iSubX : v.m_iSubY;
    riSub += bX ? v.m_iDx : v.m_iDy;
    vyoPoint ptFeet = v.FeetPos();
    (bX ? ptFeet.x : ptFeet.y) += riSub / 100;
    if (ContentMap.IsBlocking(ptFeet)) {
        riSub = -riSub;
        return true;
    }
    (bX ? v.m_iX : v.m_iY) += riSub / 100;
    riSub %= 100;
    return false;
}

} // namespace

void PlanStepsMove::MoveOneFrame(CVillager& v)
{
    v.m_iSubX += v.m_iDx;
    v.m_iSubY += v.m_iDy;
    ApplyRemainder(v);
}

void PlanStepsMove::ApplyRemainder(CVillager& v)
{
    v.m_iX += v.m_iSubX / 100;
    v.m_iY += v.m_iSubY / 100;
    v.m_iSubX %= 100;
    v.m_iSubY %= 100;
}

void PlanStepsMove::Splash(vyoPoint pt)
{
    CFloatingAnim::Spawn(eEffect_Splash, pt, 1, false, eEffectMotion_None, 1, true);
}

void PlanStepsMove::KickUpDust(CVillager& v)
{
    if (RandomInt(1000) > 19)
        return;
    const i32 dy = RandomInt(15);
    const i32 dx = RandomInt(35);
    const i32 iWeather = CWeather::GetKind();
    if (ContentMap.GetTerrain(v.FeetPos()) != c_iTerrainDirt || iWeather == eWeather_Rain || iWeather == eWeather_Storm)
        return;
    CFloatingAnim::Spawn(eEffect_Dust, vyoPoint(v.m_iX + dx - 10, v.m_iY + dy + 40), 1, false, eEffectMotion_Rise, 6,
                         false);
}

void StrollStart(CVillagerPlans& plans, CVillager& v)
{
    CVillagerAction& s = plans.m_aActions[0];
    if (v.IsChild())
        s.arg[1] = c_iChildStrollSpeed;
    const i32 iX = 75 + RandomInt(1500);
    const i32 iY = 75 + RandomInt(1500);
    const bool bNegativeX = RandomInt(50) <= 24;
    const bool bNegativeY = RandomInt(50) <= 24;
    s.arg[2] = Component(iX, bNegativeX);
    s.arg[3] = Component(iY, bNegativeY);
    // The point may lie outside the house: only its direction counts.
    CVillagerAI::HeadToward(v, s.arg[2], s.arg[3], s.arg[1]);
    v.FaceMotion();
    v.m_sAnim.Start(c_iAnimWalk, false, 0.0f);
}

void StrollUpdate(CVillagerPlans& plans, CVillager& v)
{
    const i32 iSpeed = plans.m_aActions[0].arg[1];
    const bool bBlockedX = StrollAxis(v, true);
    const bool bBlockedY = StrollAxis(v, false);
    bool bTurned = false;
    if (v.m_iX < c_iStrollMinX || v.m_iX > c_iStrollMax || bBlockedX) {
        Bounce(v.m_iDy, v.m_iDx, 75);
        v.m_iX = ClampStroll(v.m_iX);
        bTurned = true;
    }
    if (v.m_iY < c_iStrollMinY || v.m_iY > c_iStrollMax || bBlockedY) {
        Bounce(v.m_iDx, v.m_iDy, iSpeed);
        v.m_iY = ClampStroll(v.m_iY);
        bTurned = true;
    }
    if (bTurned)
        v.m_iHeadPose = v.m_iHeadFrame = StrollFacing(v.m_iDx, v.m_iDy);
    ScaleMotion(v, iSpeed);
    FollowMotionWithAnim(v);
}

void SwimStart(CVillagerPlans& plans, CVillager& v)
{
    if (!IsWater(v.FeetPos())) {
        CVillagerPlans::NextStep(plans, v, true);
        return;
    }
    const i32 iDy = 10 + RandomInt(75);
    const bool bUp = RandomInt(2) == 1;
    const i32 iDx = 10 + RandomInt(75);
    const bool bLeft = RandomInt(2) == 1;
    v.m_iDy = Component(iDy, bUp);
    v.m_iDx = Component(iDx, bLeft);
    ScaleMotion(v, c_iSwimStartSpeed);
    if ((plans.m_aActions[0].arg[1] & 0xFF) != 0)
        v.m_sAnim.Start(c_iAnimSwimOnBack, false, 0.0f);
}

void SwimUpdate(CVillagerPlans&, CVillager& v)
{
    v.m_iSubX += v.m_iDx;
    v.m_iSubY += v.m_iDy;
    // Looking four frames ahead and around the body, the swimmer turns back
    // before the shore.
    const vyoPoint ptFeet = v.FeetPos();
    const vyoPoint ptAhead(ptFeet.x + 4 * (v.m_iSubX / 100), ptFeet.y + 4 * (v.m_iSubY / 100));
    if (!IsWater(vyoPoint(ptAhead.x + 10, ptAhead.y + 10)) || !IsWater(vyoPoint(ptAhead.x - 20, ptAhead.y - 20)) ||
        !IsWater(ptAhead)) {
        v.m_iSubX = -v.m_iSubX;
        v.m_iSubY = -v.m_iSubY;
        v.m_iDx = -v.m_iDx;
        v.m_iDy = -v.m_iDy;
    }
    ApplyRemainder(v);
    if (RandomInt(100) <= 4)
        Splash(v.FeetPos());
    ScaleMotion(v, c_iSwimSpeed);
}

void DanceStart(CVillagerPlans&, CVillager& v)
{
    v.m_iDx = v.m_iDy = 0;
    if (v.m_sStats.m_iPregnantSince == 0)
        v.HoldItem(eCarrying_Nothing);
    v.m_iHeadPose = eDirection_Southeast;
    v.m_sAnim.Start(c_iAnimDance, false, 0.0f);
}

void DanceUpdate(CVillagerPlans&, CVillager& v) { KickUpDust(v); }
