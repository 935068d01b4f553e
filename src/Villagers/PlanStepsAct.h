#pragma once
// The plan-step kinds that do not move the villager: poses and animations,
// one-shot changes of the villager's needs and of the household, house
// states, furniture and sounds, pairing and the family, and the service
// workers' pick-ups and leaving. The runner (VillagerPlans.cpp) calls them
// through the rows of PlanStepKinds.inc; a start runs when its step becomes
// the head, an update once a frame while it is. None allocates.

class CVillagerPlans;
class CVillager;

namespace PlanStepsAct {

// Poses and animations (PlanStepsActPoses.cpp).
void PoseStart(CVillagerPlans& plans, CVillager& v);
void BlinkUpdate(CVillagerPlans& plans, CVillager& v);
void ShakeHeadStart(CVillagerPlans& plans, CVillager& v);
// The kinds that only play one built-in animation, standing still.
void BuiltinAnimationStart(CVillagerPlans& plans, CVillager& v);
void HoldStart(CVillagerPlans& plans, CVillager& v);
void PendingEventStart(CVillagerPlans& plans, CVillager& v);
void ShowEmailStart(CVillagerPlans& plans, CVillager& v);
void SayFarewellStart(CVillagerPlans& plans, CVillager& v);
void TeleportStart(CVillagerPlans& plans, CVillager& v);

// One-shot changes (PlanStepsActAdders.cpp).
void StatAdderUpdate(CVillagerPlans& plans, CVillager& v);
void EatUpdate(CVillagerPlans& plans, CVillager& v);
void AddTrashUpdate(CVillagerPlans& plans, CVillager& v);
void EmptyTrashUpdate(CVillagerPlans& plans, CVillager& v);
void HoldItemUpdate(CVillagerPlans& plans, CVillager& v);
void ReleaseItemUpdate(CVillagerPlans& plans, CVillager& v);
void SetGameFlagUpdate(CVillagerPlans& plans, CVillager& v);
void SayUpdate(CVillagerPlans& plans, CVillager& v);
void WorkOnCareerUpdate(CVillagerPlans& plans, CVillager& v);
void RoutineFirstUpdate(CVillagerPlans& plans, CVillager& v);
void RoutineSecondUpdate(CVillagerPlans& plans, CVillager& v);

// House states, furniture, weather, effects and sounds
// (PlanStepsActHouse.cpp).
void StartHouseStateStart(CVillagerPlans& plans, CVillager& v);
void StopHouseStateStart(CVillagerPlans& plans, CVillager& v);
void SetHouseValueStart(CVillagerPlans& plans, CVillager& v);
void StampMapStart(CVillagerPlans& plans, CVillager& v);
void SwitchOnFurnitureStart(CVillagerPlans& plans, CVillager& v);
void SwitchOffFurnitureStart(CVillagerPlans& plans, CVillager& v);
void FindFurnitureStart(CVillagerPlans& plans, CVillager& v);
void SetWeatherStart(CVillagerPlans& plans, CVillager& v);
void ShowEffectAtUpdate(CVillagerPlans& plans, CVillager& v);
void ShowEffectUpdate(CVillagerPlans& plans, CVillager& v);
void PlaySoundUpdate(CVillagerPlans& plans, CVillager& v);
void StopSoundUpdate(CVillagerPlans& plans, CVillager& v);

// Pairing and the family (PlanStepsActFamily.cpp).
void EmbraceStart(CVillagerPlans& plans, CVillager& v);
void MakeBabyUpdate(CVillagerPlans& plans, CVillager& v);
void CallChildrenUpdate(CVillagerPlans& plans, CVillager& v);
void DisruptAdultsUpdate(CVillagerPlans& plans, CVillager& v);
void FamilyBehaviorStart(CVillagerPlans& plans, CVillager& v);
void StartBehaviorUpdate(CVillagerPlans& plans, CVillager& v);

// The service workers' pick-ups, the messes and leaving
// (PlanStepsActWorkers.cpp).
void PickUpUpdate(CVillagerPlans& plans, CVillager& v);
void AchievementProgressUpdate(CVillagerPlans& plans, CVillager& v);
void ScatterClothesUpdate(CVillagerPlans& plans, CVillager& v);
void CountSockStart(CVillagerPlans& plans, CVillager& v);
void ReportSocksStart(CVillagerPlans& plans, CVillager& v);
void RemoveSelfStart(CVillagerPlans& plans, CVillager& v);
void LeaveUpdate(CVillagerPlans& plans, CVillager& v);

} // namespace PlanStepsAct
