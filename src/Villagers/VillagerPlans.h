#pragma once
// A villager's plan: a queue of at most 400 steps that its behaviour script
// filled. Only the head step runs; when it ends the next one starts, and an
// empty plan leaves the villager idle until the behaviour choice fills it
// again.
//
// Builders append one step at the first empty place and add nothing when
// all 400 are used; those with an iFirst argument put the step at the head
// instead when it is 1 (the last step falls off a full plan) and leave it
// to the caller to start it. Durations are whole elapsed seconds of the game
// state; a step holds an absolute elapsed second only when its bAbsolute
// flag says so, so a short duration early in a game is never mistaken for
// a time already reached. House-state durations are game seconds. Points
// are world pixels. Scripts end with StartStep.
#include "Achievements/AchievementIds.h"
#include "House/HouseStateIds.h"
#include "Villagers/Behaviors.h"
#include "Villagers/VillagerKinds.h"
#include "core/vyoTypes.h"

class CVillager;

constexpr i32 VillagerPlans_c_iMaxActions = 400;
constexpr i32 VillagerAction_c_iNumArgs = 9;

// The step kinds.
enum eAction : i32 {
    eAction_None = 0,
    eAction_Stroll = 1,
    eAction_Pose = 2,
    eAction_FollowPath = 3,
    eAction_MoveTo = 4,
    eAction_WalkByPath = 5,
    eAction_Swim = 6,
    eAction_Dance = 7,
    eAction_Skip8 = 8,
    eAction_Work = 9,
    eAction_Climb = 10,
    eAction_Dive = 11,
    eAction_Jump = 12,
    eAction_Bend = 13,
    eAction_Embrace = 14,
    eAction_Hold = 15,
    eAction_HoldItem = 16,
    eAction_ReleaseItem = 17,
    eAction_SetGameFlag = 18,
    eAction_CallChildren = 19,
    eAction_ReserveSpot = 20,
    eAction_ReleaseSpots = 21,
    eAction_ShowEffectAt = 22,
    eAction_ShowEffect = 23,
    eAction_Reserved24 = 24,
    eAction_ShakeHead = 25,
    eAction_PlaySound = 26,
    eAction_StopSound = 27,
    eAction_Say = 28,
    eAction_Skip29 = 29,
    eAction_Skip30 = 30,
    eAction_Cheer = 31,
    eAction_TwirlCW = 32,
    eAction_TwirlCCW = 33,
    eAction_Disco = 34,
    eAction_DoTheMonkey = 35,
    eAction_Revel = 36,
    eAction_LieDown = 37,
    eAction_Scrub = 38,
    eAction_Exorcist = 39,
    eAction_JoyTwirl = 40,
    eAction_Animate = 41,
    eAction_StartHouseState = 42,
    eAction_StampMap = 43,
    eAction_StopHouseState = 44,
    eAction_SwitchOnFurniture = 45,
    eAction_SwitchOffFurniture = 46,
    eAction_Pushups = 47,
    eAction_AddMood = 48,
    eAction_SubtractMood = 49,
    eAction_AddHappiness = 50,
    eAction_SubtractHappiness = 51,
    eAction_AddEnergy = 52,
    eAction_SubtractEnergy = 53,
    eAction_AddHunger = 54,
    eAction_Eat = 55,
    eAction_AddHealth = 56,
    eAction_SubtractHealth = 57,
    eAction_AddDirtiness = 58,
    eAction_SubtractDirtiness = 59,
    eAction_AddBladder = 60,
    eAction_SubtractBladder = 61,
    eAction_AddTrash = 62,
    eAction_EmptyTrash = 63,
    eAction_AnimateAndHandlePendingEvent = 64,
    eAction_AnimateAndShowEmail = 65,
    eAction_WorkOnCareer = 66,
    eAction_AddAchievementProgress = 67,
    eAction_MakeBaby = 68,
    eAction_DisruptAdults = 69,
    eAction_ScatterClothes = 70,
    eAction_RecordDailyTask = 71,
    eAction_WaterFlowers = 72,
    eAction_RemoveSelf = 73,
    eAction_SayFarewell = 74,
    eAction_Leave = 75,
    eAction_CountSock = 76,
    eAction_ReportSocks = 77,
    eAction_SetHouseValue = 78,
    eAction_StartBehavior = 79,
    eAction_StartFamilyBehavior = 80,
    eAction_FindFurniture = 81,
    eAction_Teleport = 82,
    eAction_MaidPickUp = 83,
    eAction_GardenPickUp = 84,
    eAction_Reserved85 = 85,
    eAction_SetWeather = 86,
    eAction_NumberOf = 87,
};

// One plan step. A builder fills only the fields its kind uses; every other
// field stays 0, which is also the empty place.
struct CVillagerAction {
    i32 kind = eAction_None;
    // Numbered from 1, as the step kinds name them; arg[0] is never used.
    // Some kinds keep floats here (reverse flag and speed of an animation,
    // a sound's volume, a take-off speed); a started behaviour's 32-byte
    // argument block lies in arg[2]..arg[9].
    i32 arg[VillagerAction_c_iNumArgs + 1] = {};
    i32 subject = 0; // what a one-shot step acts on
    i32 subject2 = 0;
    u64 value = 0; // a packed world point or a house-state value
    // 0: none. A duration until the step starts, then for the kinds with a
    // deadline the elapsed second at which it ends (bAbsolute set).
    u32 time = 0;
    bool bAbsolute = false;
    // The two results of a furniture search step.
    bool* outFound = nullptr;
    vyoPoint* outPoint = nullptr;
};

class CVillagerPlans {
public:
    // Empties the plan of villager v: a worker or visitor (slot 30 and up)
    // without bKeepVisitor leaves the house instead (its house states end and
    // its slot is freed); anyone else standing on a blocking cell is moved to
    // a free one, loses its spot reservations, doing text, motion and pose,
    // and holds nothing (the belly when pregnant).
    static void Clear(CVillagerPlans& plans, CVillager& v, bool bKeepVisitor);
    // Starts the head step by its kind: a duration becomes a deadline for
    // the kinds that time out; an empty head stops the villager and shows
    // the doing text "Nothing".
    static void StartStep(CVillagerPlans& plans, CVillager& v);
    // The head's work of one frame.
    static void UpdateStep(CVillagerPlans& plans, CVillager& v);
    // Drops the head; the next step becomes the head and, with bStart, is
    // started.
    static void NextStep(CVillagerPlans& plans, CVillager& v, bool bStart);
    // Whether the head has run out: its deadline lies before now, or a step
    // without one was marked to end (time not 0).
    static bool StepTimedOut(const CVillagerPlans& plans);
    // Applies the end result of the head without running it: a held item is
    // taken, a walk puts the feet on its target.
    static void SkipStep(CVillagerPlans& plans, CVillager& v);
    // The walking head found its way blocked: a walk tries once more to a
    // free point near its target, a path-following step gives way to the
    // walk behind it, and anything else clears the plan.
    static void ReplanPath(CVillagerPlans& plans, CVillager& v);

    // Walking. The walks go to a world point at iSpeed (hundredths of a
    // pixel per frame, the two axes together).
    static void PlanToWalk(CVillagerPlans& plans, vyoPoint pt, i32 iSpeed, i32 iFirst);
    static void PlanToWalkXY(CVillagerPlans& plans, i32 x, i32 y, i32 iSpeed, i32 iFirst);
    // To the content-map object iObject (nothing is added when the map has
    // none); whether the object was found. With bCheck, also whether a path
    // leads there: an unreachable object, or one that only blocked cells
    // carry, becomes the blocked point and the blocked-path tip aims at it.
    static bool PlanToWalkToArea(CVillagerPlans& plans, i32 iObject, i32 iSpeed, i32 iFirst, bool bCheck);
    // To a random free point of the iWidth x iHeight box around (x, y), or
    // to (x, y) itself when nothing in the box is free but that point is;
    // false, adding nothing, when neither is.
    static bool PlanToWalkNear(CVillagerPlans& plans, i32 x, i32 y, i32 iWidth, i32 iHeight, i32 iSpeed, i32 iFirst,
                               bool bAllowObjects);
    static bool PlanToWalkNearPoint(CVillagerPlans& plans, vyoPoint pt, i32 iWidth, i32 iHeight, i32 iSpeed, i32 iFirst,
                                    bool bAllowObjects);
    // A straight move, always put at the head.
    static void PlanToMoveFirst(CVillagerPlans& plans, i32 x, i32 y, i32 iSpeed);
    // Puts the villager at a point at once.
    static void PlanToTeleport(CVillagerPlans& plans, vyoPoint pt);
    static void PlanToSwim(CVillagerPlans& plans, i32 iSeconds, bool bOnBack);
    // A dive with animation iAnim to iHeight and down past the landing
    // offset, moving toward iDirection (south-east or south-west only).
    static void PlanToDive(CVillagerPlans& plans, i32 iAnim, i32 iHeight, eDirection iDirection, i32 iLanding);
    // One jump of iHeight pixels (-1: the villager's own jump height);
    // skipped for a villager who dislikes jumping.
    static void PlanToJump(CVillagerPlans& plans, i32 iHeight);

    // Poses, held for the time: pose iPose of the pose table, optionally
    // with a head pose and head frame of the caller's.
    static void PlanToPose(CVillagerPlans& plans, i32 iSeconds, i32 iPose);
    static void PlanToPoseWithFace(CVillagerPlans& plans, i32 iSeconds, i32 iPose, i32 iHeadFrame);
    static void PlanToPoseWithHead(CVillagerPlans& plans, i32 iSeconds, i32 iPose, i32 iHeadPose, i32 iHeadFrame);
    // Pose iPose while shaking the head.
    static void PlanToShakeHead(CVillagerPlans& plans, i32 iSeconds, i32 iPose);
    // Keeps the current body cel and head.
    static void PlanToHold(CVillagerPlans& plans, i32 iSeconds);

    // The built-in animations, played for the time.
    static void PlanToBend(CVillagerPlans& plans, i32 iSeconds, i32 iFirst);
    // Dance; puts the held object down unless pregnant.
    static void PlanToDance(CVillagerPlans& plans, i32 iSeconds);
    static void PlanToWork(CVillagerPlans& plans, i32 iSeconds);
    static void PlanToCheer(CVillagerPlans& plans, i32 iSeconds);
    static void PlanToTwirlCW(CVillagerPlans& plans, i32 iSeconds);
    static void PlanToTwirlCCW(CVillagerPlans& plans, i32 iSeconds);
    static void PlanToDisco(CVillagerPlans& plans, i32 iSeconds);
    static void PlanToDoTheMonkey(CVillagerPlans& plans, i32 iSeconds);
    static void PlanToRevel(CVillagerPlans& plans, i32 iSeconds);
    static void PlanToLieDown(CVillagerPlans& plans, i32 iSeconds);
    static void PlanToJoyTwirl(CVillagerPlans& plans, i32 iSeconds);
    // Animation iAnim of the animation table; fSpeed 0 plays at its own
    // speed.
    static void PlanToAnimate(CVillagerPlans& plans, i32 iSeconds, i32 iAnim, bool bReverse, f32 fSpeed);
    // The same by name; nothing is added for a name the table lacks.
    static void PlanToAnimateByName(CVillagerPlans& plans, i32 iSeconds, const char* szAnim, bool bReverse, f32 fSpeed);
    // The animation by name (none for an unknown name), after which the
    // house scene handles its first pending event / shows this villager's
    // e-mail to the player / a copy of the villager waves goodbye.
    static void PlanToAnimateAndHandlePendingEvent(CVillagerPlans& plans, i32 iSeconds, const char* szAnim, bool bReverse,
                                                   f32 fSpeed);
    static void PlanToAnimateAndShowEmail(CVillagerPlans& plans, i32 iSeconds, const char* szAnim, bool bReverse,
                                          f32 fSpeed);
    static void PlanToSayFarewell(CVillagerPlans& plans, i32 iSeconds, const char* szAnim, bool bReverse, f32 fSpeed);

    // Embraces the villager posing at the same spot; the couple talks.
    static void PlanToEmbrace(CVillagerPlans& plans);
    // Takes object iItem (eCarrying) into the hand / puts the held one down.
    static void PlanToHoldItem(CVillagerPlans& plans, i32 iItem);
    static void PlanToReleaseItem(CVillagerPlans& plans);
    // The behaviour-choice game flag iFlag (CVillagerAI::SetGameFlag).
    static void PlanToSetGameFlag(CVillagerPlans& plans, i32 iFlag);
    // Every child at home with empty hands starts behaviour iBehavior.
    static void PlanToCallChildren(CVillagerPlans& plans, eBehavior iBehavior);
    // Holds spot reservation iSpot for the villager / releases all it holds.
    static void PlanToReserveSpot(CVillagerPlans& plans, i32 iSpot);
    static void PlanToReleaseSpots(CVillagerPlans& plans);
    // A floating effect of iKind at a world point / at an offset from the
    // villager (with iStepsPerFrame, its pace).
    static void PlanToShowEffectAt(CVillagerPlans& plans, i32 iKind, i32 x, i32 y);
    static void PlanToShowEffect(CVillagerPlans& plans, i32 iKind, i32 dx, i32 dy);
    static void PlanToShowEffectLooped(CVillagerPlans& plans, i32 iKind, i32 dx, i32 dy, i32 iStepsPerFrame);
    // Starts the villager's positional sound (iMode 0 loop, 1 random, 2 one
    // shot) / stops it.
    static void PlanToPlaySound(CVillagerPlans& plans, i32 iSound, i32 iMode, f32 fVolume);
    static void PlanToStopSound(CVillagerPlans& plans);
    // Shows string iString in the status line when the villager is the
    // selected one.
    static void PlanToSay(CVillagerPlans& plans, i32 iString);

    // House states: on, off, or a value.
    static void PlanToStartHouseState(CVillagerPlans& plans, HouseStateId iState);
    static void PlanToStopHouseState(CVillagerPlans& plans, HouseStateId iState);
    static void PlanToSetHouseValue(CVillagerPlans& plans, HouseStateId iState, u64 uValue);
    // Switches a placed piece of furniture on for iLoops of its effect
    // (nothing is added while the piece is already in use) / off.
    static void PlanToSwitchOnFurniture(CVillagerPlans& plans, i32 iSerial, i32 iLoops);
    static void PlanToSwitchOffFurniture(CVillagerPlans& plans, i32 iSerial);
    // Switches the weather to kind iKind.
    static void PlanToSetWeather(CVillagerPlans& plans, i32 iKind);

    // Attribute changes by |n| when the step runs. Energy, hunger and health
    // with n 0 move by a tenth (at least 1) of the room left or of the value.
    static void PlanToAddMood(CVillagerPlans& plans, i32 n);
    static void PlanToSubtractMood(CVillagerPlans& plans, i32 n);
    static void PlanToAddHappiness(CVillagerPlans& plans, i32 n);
    static void PlanToSubtractHappiness(CVillagerPlans& plans, i32 n);
    static void PlanToAddEnergy(CVillagerPlans& plans, i32 n);
    static void PlanToSubtractEnergy(CVillagerPlans& plans, i32 n);
    static void PlanToAddHunger(CVillagerPlans& plans, i32 n);
    // Hunger down by n and the family's food stock by n / 2.
    static void PlanToEat(CVillagerPlans& plans, i32 n);
    static void PlanToAddHealth(CVillagerPlans& plans, i32 n);
    static void PlanToSubtractHealth(CVillagerPlans& plans, i32 n);
    static void PlanToAddDirtiness(CVillagerPlans& plans, i32 n);
    static void PlanToSubtractDirtiness(CVillagerPlans& plans, i32 n);
    static void PlanToAddBladder(CVillagerPlans& plans, i32 n);
    static void PlanToSubtractBladder(CVillagerPlans& plans, i32 n);
    // The household trash counter, full at 20 / emptied.
    static void PlanToAddTrash(CVillagerPlans& plans, i32 n);
    static void PlanToEmptyTrash(CVillagerPlans& plans);

    // Career progress and salary, and the career tip.
    static void PlanToWorkOnCareer(CVillagerPlans& plans);
    // Adds 1 to achievement iAchievement.
    static void PlanToAddAchievementProgress(CVillagerPlans& plans, AchievementId iAchievement, i32 iFirst);
    // The couple's try for a baby; the villager simulation decides.
    static void PlanToMakeBaby(CVillagerPlans& plans);
    // Every adult starts being disrupted.
    static void PlanToDisruptAdults(CVillagerPlans& plans);
    // Clothes lie about as a mess to pick up.
    static void PlanToScatterClothes(CVillagerPlans& plans);
    // Records the hour the flowers were watered.
    static void PlanToWaterFlowers(CVillagerPlans& plans);
    // The villager leaves the family for good.
    static void PlanToRemoveSelf(CVillagerPlans& plans);
    // A service worker disappears.
    static void PlanToLeave(CVillagerPlans& plans);
    // Counts a picked-up sock and takes the sock mess away / reports the
    // count to the sock achievements and starts it again.
    static void PlanToCountSock(CVillagerPlans& plans);
    static void PlanToReportSocks(CVillagerPlans& plans);
    // The maid / the gardener looks for lying messes and goes to pick them
    // up one after the other.
    static void PlanToMaidPickUp(CVillagerPlans& plans);
    static void PlanToGardenPickUp(CVillagerPlans& plans);
    // Clears the plan and starts behaviour iBehavior with a copy of the
    // eight ints of pBlock.
    static void PlanToStartBehavior(CVillagerPlans& plans, eBehavior iBehavior, const i32* pBlock);
    // Every living member at home starts behaviour iBehavior.
    static void PlanToStartFamilyBehavior(CVillagerPlans& plans, eBehavior iBehavior);

    CVillagerAction m_aActions[VillagerPlans_c_iMaxActions];
    // Where a walk to an area found its way blocked by furniture.
    vyoPoint m_ptBlocked;
    CVillager* m_pOwner = nullptr;
    // Elapsed second at which an idle villager chooses; 0: not running.
    u32 m_uIdleTimer = 0;
};
