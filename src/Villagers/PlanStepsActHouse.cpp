// The steps that act on the house: its timed states and map, the
// furniture, the weather, floating effects and the villager's own sound.
#include "Villagers/PlanStepsAct.h"

#include "House/ContentMap.h"
#include "House/Daylight.h"
#include "House/Environment.h"
#include "House/Weather.h"
#include "Inventory/FurnitureManager.h"
#include "Utils/EnvironmentalSound.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include <cstring>

namespace {

// Kind 43 turns a terrain into plain free floor.
constexpr i32 c_iFreeTerrain = 7;
// Clear weather also brings the day back for three minutes.
constexpr u32 c_uForcedDaySeconds = 180;
constexpr i32 c_iEffectAtLayer = 4;
constexpr i32 c_iEffectLayer = 8;

const CVillagerAction& Head(const CVillagerPlans& plans) { return plans.m_aActions[0]; }

// The step's subject as the house state it names; the states refuse a
// number outside them.
HouseStateId SubjectState(const CVillagerPlans& plans) { return static_cast<HouseStateId>(Head(plans).subject); }

f32 ArgFloat(i32 i)
{
    f32 f;
    std::memcpy(&f, &i, sizeof f);
    return f;
}

} // namespace

namespace PlanStepsAct {

// The house-state kinds act once, at their start.
void StartHouseStateStart(CVillagerPlans& plans, CVillager&) { CEnvironment::StartState(SubjectState(plans)); }
void StopHouseStateStart(CVillagerPlans& plans, CVillager&) { CEnvironment::StopState(SubjectState(plans)); }

void SetHouseValueStart(CVillagerPlans& plans, CVillager&)
{
    CEnvironment::SetStateValue(Head(plans).subject, (i64)Head(plans).value);
}

void StampMapStart(CVillagerPlans& plans, CVillager&)
{
    ContentMap.ReplaceTerrain(Head(plans).subject, c_iFreeTerrain, false, true, 0, 0);
}

void SwitchOnFurnitureStart(CVillagerPlans& plans, CVillager&)
{
    CFurnitureManager::SetInUse(Head(plans).subject, true, Head(plans).subject2, -1, -1, 0, 0);
}

void SwitchOffFurnitureStart(CVillagerPlans& plans, CVillager&)
{
    CFurnitureManager::SetInUse(Head(plans).subject, false, 1, -1, -1, 0, 0);
}

// The caller's two results are written only when the piece found carries
// the very hot spot asked for; a step made without them writes nothing.
void FindFurnitureStart(CVillagerPlans& plans, CVillager&)
{
    const CVillagerAction& s = Head(plans);
    FurnitureSpot spot = {};
    CFurnitureManager::FindHotSpot(s.subject, vyoPoint::FromPacked(s.value), spot, true, s.subject2);
    if (spot.iHotSpot != s.subject || s.subject == 0)
        return;
    if (s.outFound)
        *s.outFound = true;
    if (s.outPoint)
        *s.outPoint = spot.ptUse;
}

void SetWeatherStart(CVillagerPlans& plans, CVillager&)
{
    const i32 iKind = Head(plans).subject;
    CWeather::SetKind(iKind);
    CWeather::SetNextKind(iKind);
    if (iKind == eWeather_Clear)
        CDaylight::ForceDay(c_uForcedDaySeconds);
}

void ShowEffectAtUpdate(CVillagerPlans& plans, CVillager&)
{
    const CVillagerAction& s = Head(plans);
    CFloatingAnim::Spawn(s.arg[1], vyoPoint(s.arg[2], s.arg[3]), 0, false, eEffectMotion_None, c_iEffectAtLayer, false);
}

void ShowEffectUpdate(CVillagerPlans& plans, CVillager& v)
{
    const CVillagerAction& s = Head(plans);
    CFloatingAnim::Spawn(s.arg[1], vyoPoint(v.m_iX + s.arg[2], v.m_iY + s.arg[3]), s.arg[4], false, eEffectMotion_None,
                         c_iEffectLayer, false);
}

void PlaySoundUpdate(CVillagerPlans& plans, CVillager& v)
{
    const CVillagerAction& s = Head(plans);
    CEnvironmentalSound::AddEmitter(s.arg[1], v.m_iId, s.arg[3], vyoPoint(v.m_iX, v.m_iY), 0.0f, ArgFloat(s.arg[2]));
}

void StopSoundUpdate(CVillagerPlans&, CVillager& v) { CEnvironmentalSound::StopOwner(v.m_iId); }

} // namespace PlanStepsAct
