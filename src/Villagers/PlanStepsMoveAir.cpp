// The steps that leave the ground: climbing, diving and jumping. A jump or
// a dive flies a parabola, height = v t - 1.5 t^2 after t frames, whose
// take-off speed v = sqrt(6 h) makes its peak the height h.
#include "Villagers/PlanStepsMove.h"

#include "House/ContentMap.h"
#include "Utils/EnvironmentalSound.h"
#include "Utils/SoundIds.h"
#include "Villagers/Villager.h"
#include "core/vyoRandom.h"
#include <bit>
#include <cmath>

using namespace PlanStepsMove;

namespace {

constexpr i32 c_iClimbFrames = 13;
constexpr i32 c_iClimbPixels = 4;
constexpr i32 c_iDiveDrift = 2;
constexpr i32 c_iLandingSplashes = 6;

// A negative peak would take the root of a negative number.
f32 TakeOffSpeed(i32 iPeak) { return std::sqrt(6.0f * (f32)(iPeak > 0 ? iPeak : 0)); }

i32 HeightAt(f32 fSpeed, i32 t)
{
    const f32 fT = (f32)t;
    f32 fHeight = fSpeed * fT - 1.5f * fT * fT;
    // A flight that runs on far below a very low landing stays a number an
    // int can hold.
    constexpr f32 c_fLimit = 2.0e9f;
    if (fHeight < -c_fLimit)
        fHeight = -c_fLimit;
    return (i32)fHeight;
}

// Back on the ground, ready for a climb up.
void Land(CVillager& v)
{
    v.m_iHeight = 0;
    v.m_iClimbDir = 1;
}

void SplashIfWet(vyoPoint pt)
{
    const i32 iTerrain = ContentMap.GetTerrain(pt);
    if (iTerrain == c_iTerrainShallows || iTerrain == c_iTerrainWater)
        Splash(pt);
}

// The landing of a dive: splashes about the feet where there is water, and
// the sound of water or of the ground.
void DiveLanding(CVillager& v)
{
    const vyoPoint ptFeet = v.FeetPos();
    for (i32 i = 0; i < c_iLandingSplashes; ++i) {
        const i32 dx = RandomInt(40) - 20;
        const i32 dy = RandomInt(40) - 20;
        const vyoPoint pt(ptFeet.x + dx, ptFeet.y + dy);
        if (ContentMap.GetTerrain(pt) == c_iTerrainWater)
            Splash(pt);
    }
    const i32 iSound = ContentMap.GetTerrain(ptFeet) == c_iTerrainWater ? eSound_Splash1 : eSound_DirtCrunch2;
    CEnvironmentalSound::AddEmitter(iSound, -1, 2, ptFeet, 100.0f, 1.0f);
}

} // namespace

void ClimbStart(CVillagerPlans& plans, CVillager& v)
{
    v.m_iDx = v.m_iDy = 0;
    v.m_iStepPhase = 0;
    v.m_iClimbDir = v.m_iHeight <= plans.m_aActions[0].arg[1] ? 1 : -1;
    v.m_sAnim.Start(c_iAnimClimb, false, 0.0f);
}

void ClimbUpdate(CVillagerPlans& plans, CVillager& v)
{
    if (++v.m_iStepPhase < c_iClimbFrames)
        return;
    v.m_iStepPhase = 0;
    v.m_iHeight += c_iClimbPixels * v.m_iClimbDir;
    const i32 iTarget = plans.m_aActions[0].arg[1];
    if ((v.m_iClimbDir > 0 && v.m_iHeight >= iTarget) || (v.m_iClimbDir < 0 && v.m_iHeight <= iTarget)) {
        v.m_iHeight = iTarget;
        CVillagerPlans::NextStep(plans, v, true);
    }
}

void DiveStart(CVillagerPlans& plans, CVillager& v)
{
    CVillagerAction& s = plans.m_aActions[0];
    v.m_iDx = v.m_iDy = 0;
    v.m_iStepPhase = 0;
    v.m_iHeadPose = s.arg[3];
    s.arg[5] = std::bit_cast<i32>(TakeOffSpeed(s.arg[2]));
    // Each frame of the animation shows for a third of the peak's height in
    // game frames; below a peak of 6 that is one game frame (a peak below 3
    // would otherwise divide by zero).
    const i32 iFramesPerCel = s.arg[2] / 3 > 1 ? s.arg[2] / 3 : 1;
    v.m_sAnim.Start(s.arg[1], false, 1.0f / (f32)iFramesPerCel);
}

void DiveUpdate(CVillagerPlans& plans, CVillager& v)
{
    const CVillagerAction& s = plans.m_aActions[0];
    const i32 iHeight = HeightAt(std::bit_cast<f32>(s.arg[5]), ++v.m_iStepPhase);
    v.m_iX += s.arg[3] == eDirection_Southeast ? c_iDiveDrift : -c_iDiveDrift;
    if (iHeight >= s.arg[4]) {
        v.m_iHeight = iHeight;
        return;
    }
    Land(v);
    v.m_iY -= s.arg[4];
    CVillagerPlans::NextStep(plans, v, true);
    DiveLanding(v);
}

void JumpStart(CVillagerPlans& plans, CVillager& v)
{
    CVillagerAction& s = plans.m_aActions[0];
    v.m_iDx = v.m_iDy = 0;
    v.m_iStepPhase = 0;
    const i32 iPeak = s.arg[1] == -1 ? v.m_sStats.m_iJumpHeight : s.arg[1];
    s.arg[2] = std::bit_cast<i32>(TakeOffSpeed(iPeak));
    v.m_sAnim.Start(c_iAnimJump, false, 0.0f);
}

void JumpUpdate(CVillagerPlans& plans, CVillager& v)
{
    KickUpDust(v);
    const i32 iHeight = HeightAt(std::bit_cast<f32>(plans.m_aActions[0].arg[2]), ++v.m_iStepPhase);
    if (iHeight >= 0) {
        v.m_iHeight = iHeight;
        return;
    }
    Land(v);
    CVillagerPlans::NextStep(plans, v, true);
    SplashIfWet(v.FeetPos());
}
