#include "Villagers/Behaviours/Standin.h"
#include "House/ContentMap.h"
#include "Villagers/Villager.h"
#include "core/vyoRandom.h"

namespace BehaviorStandin {

namespace {
// The house's indoor floor, an ordinary walking pace, and the pose there:
// standing, for two to four seconds.
constexpr i32 c_iIndoorFloor = 7;
constexpr i32 c_iWalkSpeed = 200;
constexpr i32 c_iStandingPose = 0;
constexpr i32 c_iShortestPose = 2;
constexpr i32 c_iPoseSpread = 3;
int s_iPlansMade = 0;
} // namespace

int PlansMade() { return s_iPlansMade; }

void PlanWalkAbout(CVillager& villager)
{
    // The point is drawn before the pose's length: draw order is behaviour.
    const vyoPoint pt = ContentMap.RandomPointInTerrain(c_iIndoorFloor);
    const i32 iSeconds = c_iShortestPose + RandomInt(c_iPoseSpread);
    CVillagerPlans::PlanToWalk(villager, pt, c_iWalkSpeed, 0);
    CVillagerPlans::PlanToPose(villager, iSeconds, c_iStandingPose);
    CVillagerPlans::StartStep(villager, villager);
    ++s_iPlansMade;
}

} // namespace BehaviorStandin
