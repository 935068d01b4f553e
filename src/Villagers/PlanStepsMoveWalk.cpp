// Walking to a target: the walk's start, the walk by cells that hands each
// change of cell to a path-following step, that step itself, and the
// footprints and puddle splashes a walk leaves behind.
#include "Villagers/PlanStepsMove.h"

#include "House/ContentMap.h"
#include "Villagers/DropHandlers.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAI.h"
#include "core/vyoRandom.h"
#include <cstdlib>

using namespace PlanStepsMove;

namespace {

constexpr i32 c_iRunningSpeed = 350;
constexpr i32 c_iSlowSpeed = 140;
// The thing liked or disliked that makes a villager run or dawdle.
constexpr i32 c_iThingRunning = 29;
constexpr i32 c_iEnergyToRun = 75;
// The facings a walk starts with, before its heading turns it.
constexpr i32 c_aStartFacings[4] = {eDirection_Northeast, eDirection_Southeast, eDirection_Northwest,
                                    eDirection_Southwest};
constexpr i32 c_iWalkCels = 5;
// A steering counter at or past the steering period: the next frame turns.
constexpr i32 c_iSteerNow = 11;
constexpr i32 c_iSteerPeriod = 10;
constexpr i32 c_iArrivalPixels = 2;
// The world a walker's position stays in.
constexpr i32 c_iMinX = 2;
constexpr i32 c_iMinY = 1;
constexpr i32 c_iMaxPos = 1999;

// The walk animation's playing speed for a walking speed.
f32 WalkAnimSpeed(i32 iSpeed)
{
    // A new animation frame every d game frames, d = 7 + (75 - speed) / 25
    // in whole steps: 10 standing, 7 at 51 to 99, 5 at 140, 2 at 200. From
    // 250 on d reaches 0 and then goes below: a runner, whom the player holds
    // to its maximum. d itself never divides an integer.
    const i64 iDivisor = (i64)7 + (75 - (i64)iSpeed) / 25;
    if (iDivisor <= 0)
        return 1.0f;
    return 1.0f / (f32)iDivisor;
}

bool IsZero(vyoPoint pt) { return pt.x == 0 && pt.y == 0; }

vyoPoint Target(const CVillagerAction& s) { return vyoPoint(s.arg[2], s.arg[3]); }

// The stance, speed and heading a walk (or the path-following step put in
// front of it) starts with.
void WalkStart(CVillagerPlans& plans, CVillager& v)
{
    CVillagerAction& s = plans.m_aActions[0];
    const i32 iCel = RandomInt(c_iWalkCels);
    const i32 iFacing = c_aStartFacings[RandomInt(4)];
    v.m_iPose = 0;
    v.m_eAnimFrame = iCel;
    v.m_iHeadPose = v.m_iHeadFrame = iFacing;

    const bool bSick = v.m_sStats.IsSick();
    const bool bDislikesRunning = v.m_sDislikes.Has(c_iThingRunning);
    if (!bSick && ((v.IsChild() && !bDislikesRunning) || v.m_sLikes.Has(c_iThingRunning) ||
                   v.m_sStats.m_iEnergy >= c_iEnergyToRun))
        s.arg[1] = c_iRunningSpeed;
    if (v.m_sIdentity.IsElder() || bDislikesRunning || bSick)
        s.arg[1] = c_iSlowSpeed;

    CVillagerAI::HeadToward(v, s.arg[2], s.arg[3], s.arg[1]);
    v.FaceMotion();
    s.arg[4] = c_iSteerNow;
    v.m_sAnim.Start(c_iAnimWalk, false, 0.0f);
}

// Turns toward the target every tenth frame.
void Steer(CVillager& v, CVillagerAction& s)
{
    if (++s.arg[4] < c_iSteerPeriod)
        return;
    CVillagerAI::HeadToward(v, s.arg[2], s.arg[3], s.arg[1]);
    v.FaceMotion();
    s.arg[4] = 0;
}

bool Arrived(const CVillager& v, vyoPoint ptTarget)
{
    const vyoPoint ptFeet = v.FeetPos();
    return std::abs(ptFeet.x - ptTarget.x) <= c_iArrivalPixels && std::abs(ptFeet.y - ptTarget.y) <= c_iArrivalPixels;
}

// A walk's turn and its arrival: true when it stood on its target and
// ended. A walk to (0, 0) has no target: it neither turns nor arrives.
bool SteerAndArrive(CVillagerPlans& plans, CVillager& v)
{
    CVillagerAction& s = plans.m_aActions[0];
    const vyoPoint ptTarget = Target(s);
    if (IsZero(ptTarget))
        return false;
    Steer(v, s);
    if (!Arrived(v, ptTarget))
        return false;
    v.SetFeetPos(ptTarget);
    CVillagerPlans::NextStep(plans, v, true);
    return true;
}

bool SameCell(vyoPoint a, vyoPoint b)
{
    return a.x / ContentMap_c_iCellPixels == b.x / ContentMap_c_iCellPixels &&
           a.y / ContentMap_c_iCellPixels == b.y / ContentMap_c_iCellPixels;
}

// The walk goes on along a path from the feet: a path-following step in
// front of it walks the path, and the walk starts anew behind it. No path:
// the way is blocked.
void WalkAlongPath(CVillagerPlans& plans, CVillager& v)
{
    const CVillagerAction& s = plans.m_aActions[0];
    const vyoPoint ptFeet = v.FeetPos();
    if (v.m_sPath.FindPath(ptFeet, Target(s), true)) {
        CVillagerPlans::PlanToMoveFirst(plans, ptFeet.x, ptFeet.y, s.arg[1]);
        WalkStart(plans, v);
        return;
    }
    // A replanned walk starts its animation again; one given up stands.
    v.m_sAnim.Stop();
    CVillagerPlans::ReplanPath(plans, v);
}

i32 ClampToWorld(i32 i) { return i <= 1 ? c_iMinX : (i > c_iMaxPos ? c_iMaxPos : i); }

void KeepInWorld(CVillagerPlans& plans, CVillager& v)
{
    if (v.m_iX < c_iMinX || v.m_iX > c_iMaxPos) {
        CVillagerPlans::ReplanPath(plans, v);
        v.m_iX = ClampToWorld(v.m_iX);
    }
    if (v.m_iY < c_iMinY || v.m_iY > c_iMaxPos) {
        CVillagerPlans::ReplanPath(plans, v);
        v.m_iY = ClampToWorld(v.m_iY);
    }
}

// Where a step of the walk touches the ground, from the position and before
// the child scale, for this facing and body cel; false for the cels that
// show no footstep.
bool FootstepOffset(i32 iHeadPose, i32 iCel, i32& riDx, i32& riDy)
{
    struct Footstep { i32 iPose, iCel, dx, dy; };
    static constexpr Footstep c_aSteps[] = {
        {0, 1, 5, 60}, {0, 4, 7, 63}, {1, 3, 10, 56}, {1, 7, 10, 55},
        {2, 3, 21, 55}, {2, 7, 23, 56}, {3, 0, 23, 60}, {3, 4, 25, 58},
    };
    for (const Footstep& f : c_aSteps)
        if (f.iPose == iHeadPose && f.iCel == iCel) {
            riDx = f.dx;
            riDy = f.dy;
            return true;
        }
    return false;
}

void LeaveFootstep(CVillager& v)
{
    i32 dx = 0, dy = 0;
    if (!FootstepOffset(v.m_iHeadPose, v.m_eAnimFrame, dx, dy))
        return;
    const f32 s = v.Scale();
    const vyoPoint pt(v.m_iX + (i32)(s * (f32)dx), v.m_iY + (i32)(s * (f32)dy));
    const i32 iTerrain = ContentMap.GetTerrain(pt);
    if (iTerrain == c_iTerrainShallows) {
        if (RandomInt(100) <= 59)
            CFloatingAnim::Spawn(eEffect_Splash, vyoPoint(pt.x - 25, pt.y - 25), 1, false, eEffectMotion_None, 1,
                                 false);
    } else if (iTerrain == c_iTerrainDirt) {
        CFloatingAnim::Spawn(eEffect_Footprints, pt, 5, false, eEffectMotion_None, 3, false);
    }
}

} // namespace

void PlanStepsMove::FollowMotionWithAnim(CVillager& v)
{
    v.m_sAnim.SetSpeed(WalkAnimSpeed(std::abs(v.m_iDx) + std::abs(v.m_iDy)));
}

void FollowPathStart(CVillagerPlans& plans, CVillager& v) { WalkStart(plans, v); }

void FollowPathUpdate(CVillagerPlans& plans, CVillager& v)
{
    if (SteerAndArrive(plans, v))
        return;
    v.m_iSubX += v.m_iDx;
    v.m_iSubY += v.m_iDy;
    const vyoPoint ptFeet = v.FeetPos();
    const vyoPoint ptNext(ptFeet.x + v.m_iSubX / 100, ptFeet.y + v.m_iSubY / 100);
    const i32 iExtra = ContentMap.GetExtra(ptNext);
    // A trigger put a route in front of the walk: the villager stays where
    // it stands this frame. A mark without a trigger is walked over.
    if (iExtra != 0 && RunWalkTrigger(v, iExtra)) {
        // The position stays; the fractions are kept for the route.
    } else if (!SameCell(ptNext, ptFeet)) {
        WalkAlongPath(plans, v);
        return;
    } else {
        ApplyRemainder(v);
    }
    KeepInWorld(plans, v);
    if (v.m_iSubX != 0 || v.m_iSubY != 0)
        LeaveFootstep(v);
    FollowMotionWithAnim(v);
}

void MoveToUpdate(CVillagerPlans& plans, CVillager& v)
{
    CVillagerAction& s = plans.m_aActions[0];
    vyoPoint ptTarget = Target(s);
    if (!IsZero(ptTarget) && Arrived(v, ptTarget)) {
        if (v.m_sPath.IsAtEnd()) {
            CVillagerPlans::NextStep(plans, v, true);
            return;
        }
        const vyoPoint ptNext = v.m_sPath.NextPoint();
        if (ptNext == vyoPoint(-1, -1)) {
            CVillagerPlans::ReplanPath(plans, v);
            return;
        }
        s.arg[2] = ptNext.x;
        s.arg[3] = ptNext.y;
        s.arg[4] = c_iSteerNow;
        ptTarget = ptNext;
    }
    if (!IsZero(ptTarget))
        Steer(v, s);
    const vyoPoint ptOld = v.FeetPos();
    MoveOneFrame(v);
    // Never past the path point: the overshot axis stands on it, and the
    // next frame turns toward what is left.
    vyoPoint ptNew = v.FeetPos();
    bool bOvershot = false;
    if (std::abs(ptNew.x - ptOld.x) > std::abs(ptTarget.x - ptOld.x)) {
        ptNew.x = ptTarget.x;
        bOvershot = true;
    }
    if (std::abs(ptNew.y - ptOld.y) > std::abs(ptTarget.y - ptOld.y)) {
        ptNew.y = ptTarget.y;
        bOvershot = true;
    }
    if (bOvershot) {
        v.SetFeetPos(ptNew);
        s.arg[4] = c_iSteerNow;
    }
    FollowMotionWithAnim(v);
}

void WalkByPathUpdate(CVillagerPlans& plans, CVillager& v)
{
    if (!SteerAndArrive(plans, v))
        WalkAlongPath(plans, v);
}
