// No plans yet: the builders add no step and there is nothing to start.
#include "Villagers/VillagerPlans.h"

// Supplies do-nothing bodies for these members of CVillagerPlans, so that code which builds or
// starts plans links and runs without changing anything. The plans and the villager are passed in
// by reference and left untouched, so no state passes from one call to the next and the calls may
// come in any order or be repeated. The walk to an area alone gives a result, and that is a fixed
// one. The parameters have no names because no body reads them, but their types must still agree
// with the class declaration.
void CVillagerPlans::Clear(CVillagerPlans&, CVillager&, bool) {}
// Returns at once whatever was planned before, so a caller cannot use it to wait for a step or to
// make progress through a plan.
void CVillagerPlans::StartStep(CVillagerPlans&, CVillager&) {}
void CVillagerPlans::PlanToWalk(CVillagerPlans&, vyoPoint, i32, i32) {}
void CVillagerPlans::PlanToWalkXY(CVillagerPlans&, i32, i32, i32, i32) {}
// The answer is the same for every area, so a caller that branches on it takes its false branch
// each time. The return statement has to stay, since running off the end of a bool function is
// undefined behaviour.
bool CVillagerPlans::PlanToWalkToArea(CVillagerPlans&, i32, i32, i32, bool) { return false; }
void CVillagerPlans::PlanToWalkNear(CVillagerPlans&, i32, i32, i32, i32, i32, i32, bool) {}
void CVillagerPlans::PlanToWalkNearPoint(CVillagerPlans&, vyoPoint, i32, i32, i32, i32, bool) {}
void CVillagerPlans::PlanToMoveFirst(CVillagerPlans&, i32, i32, i32) {}
void CVillagerPlans::PlanToTeleport(CVillagerPlans&, vyoPoint) {}
void CVillagerPlans::PlanToSwim(CVillagerPlans&, i32, bool) {}
void CVillagerPlans::PlanToDive(CVillagerPlans&, i32, i32, eDirection, i32) {}
void CVillagerPlans::PlanToJump(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToPose(CVillagerPlans&, i32, i32) {}
void CVillagerPlans::PlanToPoseWithFace(CVillagerPlans&, i32, i32, i32) {}
void CVillagerPlans::PlanToPoseWithHead(CVillagerPlans&, i32, i32, i32, i32) {}
void CVillagerPlans::PlanToShakeHead(CVillagerPlans&, i32, i32) {}
void CVillagerPlans::PlanToHold(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToBend(CVillagerPlans&, i32, i32) {}
void CVillagerPlans::PlanToDance(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToWork(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToCheer(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToTwirlCW(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToTwirlCCW(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToDisco(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToDoTheMonkey(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToRevel(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToLieDown(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToJoyTwirl(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToAnimate(CVillagerPlans&, i32, i32, bool, f32) {}
// The text pointer is never read here, so its lifetime does not matter. A body that kept the
// pointer for a later step would need the text to outlive the call.
void CVillagerPlans::PlanToAnimateByName(CVillagerPlans&, i32, const char*, bool, f32) {}
void CVillagerPlans::PlanToAnimateAndHandlePendingEvent(CVillagerPlans&, i32, const char*, bool, f32) {}
void CVillagerPlans::PlanToAnimateAndShowEmail(CVillagerPlans&, i32, const char*, bool, f32) {}
void CVillagerPlans::PlanToSayFarewell(CVillagerPlans&, i32, const char*, bool, f32) {}
void CVillagerPlans::PlanToEmbrace(CVillagerPlans&) {}
void CVillagerPlans::PlanToHoldItem(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToReleaseItem(CVillagerPlans&) {}
void CVillagerPlans::PlanToSetGameFlag(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToCallChildren(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToReserveSpot(CVillagerPlans&, i32) {}
// Reserving does nothing either, so the two need not be paired and no spot can be left taken by a
// plan.
void CVillagerPlans::PlanToReleaseSpots(CVillagerPlans&) {}
void CVillagerPlans::PlanToShowEffectAt(CVillagerPlans&, i32, i32, i32) {}
void CVillagerPlans::PlanToShowEffect(CVillagerPlans&, i32, i32, i32) {}
void CVillagerPlans::PlanToShowEffectLooped(CVillagerPlans&, i32, i32, i32, i32) {}
void CVillagerPlans::PlanToPlaySound(CVillagerPlans&, i32, i32, f32) {}
void CVillagerPlans::PlanToStopSound(CVillagerPlans&) {}
void CVillagerPlans::PlanToSay(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToStartHouseState(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToStopHouseState(CVillagerPlans&, i32) {}
// The value is 64 bits wide, unlike the i32 amounts elsewhere. Narrowing it here would no longer
// match a u64 declaration in the class.
void CVillagerPlans::PlanToSetHouseValue(CVillagerPlans&, i32, u64) {}
void CVillagerPlans::PlanToSwitchOnFurniture(CVillagerPlans&, i32, i32) {}
void CVillagerPlans::PlanToSwitchOffFurniture(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToSetWeather(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToAddMood(CVillagerPlans&, i32) {}
// Neither this nor the adding form changes a villager's attributes, so the sign and size of the
// amount have no effect.
void CVillagerPlans::PlanToSubtractMood(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToAddHappiness(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToSubtractHappiness(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToAddEnergy(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToSubtractEnergy(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToAddHunger(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToEat(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToAddHealth(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToSubtractHealth(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToAddDirtiness(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToSubtractDirtiness(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToAddBladder(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToSubtractBladder(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToAddTrash(CVillagerPlans&, i32) {}
void CVillagerPlans::PlanToEmptyTrash(CVillagerPlans&) {}
void CVillagerPlans::PlanToWorkOnCareer(CVillagerPlans&) {}
void CVillagerPlans::PlanToAddAchievementProgress(CVillagerPlans&, i32, i32) {}
void CVillagerPlans::PlanToMakeBaby(CVillagerPlans&) {}
void CVillagerPlans::PlanToDisruptAdults(CVillagerPlans&) {}
void CVillagerPlans::PlanToScatterClothes(CVillagerPlans&) {}
void CVillagerPlans::PlanToWaterFlowers(CVillagerPlans&) {}
// Nothing is removed, so the plans passed in are as usable after the call as before it.
void CVillagerPlans::PlanToRemoveSelf(CVillagerPlans&) {}
void CVillagerPlans::PlanToLeave(CVillagerPlans&) {}
void CVillagerPlans::PlanToCountSock(CVillagerPlans&) {}
void CVillagerPlans::PlanToReportSocks(CVillagerPlans&) {}
void CVillagerPlans::PlanToMaidPickUp(CVillagerPlans&) {}
void CVillagerPlans::PlanToGardenPickUp(CVillagerPlans&) {}
// The i32 pointer is not followed, so null and a real array are treated alike.
void CVillagerPlans::PlanToStartBehavior(CVillagerPlans&, i32, const i32*) {}
void CVillagerPlans::PlanToStartFamilyBehavior(CVillagerPlans&, i32) {}
