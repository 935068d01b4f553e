// The alarms of the house problems and the ant infestation: members run to
// a problem, cry out and wave at the player (changing nothing), and the
// three steps of the ant cure, the cinnamon trap and the spray, switch the
// cure's stages on and off until the insects are gone.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Game/theGameState.h"
#include "Inventory/FurnitureManager.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include <initializer_list>

namespace {

// Builds each behaviour as a list of planned steps: a script sets the doing text where it has one,
// queues walks, poses, sounds and state changes through Steps and CVillagerPlans, and ends with
// Finish. The order of the calls is the order in which the villager acts, and random durations are
// drawn while the plan is built. Small helpers hold the recurring gestures, and the shower and
// toilet alarms run from one table per bathroom. The ant cure also shares house states and one
// game flag between its scripts, so the place of those steps in a plan matters.
constexpr i32 c_iRun = 350;
constexpr i32 c_iHurry = 240;
constexpr i32 c_iWalk = 200;

// The ant cure's stages.
constexpr HouseStateId c_eCinnamonWanted = (HouseStateId)81;
// On only while LayTrap is at work: it goes on before the item is put down and off once
// c_eTrapLaid is on.
constexpr HouseStateId c_eTrapBeingLaid = (HouseStateId)82;
// Switched on by LayTrap and off by MixSpray, after the mixing work is done.
constexpr HouseStateId c_eTrapLaid = (HouseStateId)83;
// The numbers do not follow the order of the cure, as 80 belongs to the spray and 81 to the trap
// before it. Test these states by name, not by comparing values.
constexpr HouseStateId c_eSprayWanted = (HouseStateId)80;
constexpr HouseStateId c_eSprayMixing = (HouseStateId)84;
constexpr i32 c_iAntsCuredFlag = 19;
constexpr i32 c_iSmokeLoops = 3;

// The first cry of an alarm, by sex, repeated as "the same sound".
struct Voice {
    i32 iFemale;
    i32 iMale;
};
constexpr Voice c_firstCry{eSound_Ohwoman_First, eSound_Ohman12};
constexpr Voice c_secondCry{eSound_Ohwoman7, eSound_Ohman8};

// The female sound goes first. Both ids are plain integers, so swapping them would still compile
// and give each sex the other's voice.
void Cry(CVillager& v, const Voice& voice) { Steps::SoundBySex(v, voice.iFemale, voice.iMale); }

// Queues n separate jumps of the same height; a count of zero or less queues none.
void Jumps(CVillager& v, i32 iHeight, i32 n)
{
    for (i32 i = 0; i < n; ++i)
        CVillagerPlans::PlanToJump(v, iHeight);
}

void Wave(CVillager& v) { Steps::Anim(v, eAnim_WaveAtPlayer, 3); }
void CheckFloor(CVillager& v) { Steps::Anim(v, eAnim_CheckingFloor, 2); }

void LookDown(CVillager& v)
{
    Steps::Anim(v, eAnim_HeadDownSE, 1);
    Steps::Anim(v, eAnim_HeadDownSW, 1);
}

// Poses 23 then 1, a second each: a start of dismay.
void Dismay(CVillager& v)
{
    Steps::Pose(v, 23, 1);
    Steps::Pose(v, 1, 1);
}

// A walk that goes to an area in the first bathroom and to a point or box
// in the second.
struct Place {
    // When this is not 0 the four coordinates are ignored, which is why the area entries in the
    // tables leave them at zero.
    i32 iArea; // 0: the box (a point when it is one cell wide and high)
    i32 x0, x1, y0, y1;
    i32 iSpeed;
};

void Go(CVillager& v, const Place& place)
{
    // The area has to be tested first: an area entry has all-zero coordinates and would otherwise
    // pass for the point 0, 0. With area 0, the door {995, 995, 508, 508} becomes a walk to the
    // point 995, 508, while {994, 996, 511, 513} stays a box.
    if (place.iArea != 0)
        Steps::Area(v, place.iArea, place.iSpeed);
    else if (place.x0 == place.x1 && place.y0 == place.y1)
        Steps::To(v, place.x0, place.y0, place.iSpeed);
    else
        Steps::ToBox(v, place.x0, place.x1, place.y0, place.y1, place.iSpeed);
}

// The shower and toilet alarms of the two bathrooms differ in where they
// go and in their first pose.
struct Bathroom {
    Place door;
    i32 iFirstPose;
    Place fixture;
    // A plain area number in both bathrooms, so this walk goes through Steps::Area and not through
    // Go.
    i32 iRagArea;
};
// The inner braces fill Place by position: area, x0, x1, y0, y1, speed. Both x values come before
// both y values.
constexpr Bathroom c_showerOne{{40, 0, 0, 0, 0, c_iHurry}, 12, {34, 0, 0, 0, 0, c_iRun}, 32};
constexpr Bathroom c_showerTwo{{0, 994, 996, 511, 513, c_iRun}, 10, {0, 1135, 1144, 357, 366, c_iRun}, 110};
constexpr Bathroom c_toiletOne{{40, 0, 0, 0, 0, c_iHurry}, 12, {59, 0, 0, 0, 0, c_iHurry}, 32};
constexpr Bathroom c_toiletTwo{{0, 995, 995, 508, 508, c_iRun}, 10, {0, 1223, 1226, 389, 393, c_iRun}, 110};

// Goes from the door to the shower, on to the rag area and back to the shower. The last walk is
// the only one whose speed is chosen by bathroom: area 34 at 240 in the first, the box 1135 to
// 1144 by 357 to 366 at 350 in the second.
void ShowerAlarm(CVillager& v, const Bathroom& room)
{
    SetVillagerDoingText(v, eSayTheShowerIsClogged);
    Go(v, room.door);
    Cry(v, c_firstCry);
    Steps::Pose(v, room.iFirstPose, 3);
    Jumps(v, 10, 2);
    // The shower itself is reached at a run in both bathrooms.
    Place shower = room.fixture;
    shower.iSpeed = c_iRun;
    Go(v, shower);
    LookDown(v);
    Cry(v, c_firstCry);
    CheckFloor(v);
    Dismay(v);
    LookDown(v);
    Steps::Area(v, room.iRagArea, c_iRun);
    CVillagerPlans::PlanToTwirlCCW(v, 2);
    Jumps(v, 10, 2);
    // Back at the hurried pace in the first bathroom, at a run in the
    // second.
    Go(v, room.fixture.iArea != 0 ? Place{room.fixture.iArea, 0, 0, 0, 0, c_iHurry} : room.fixture);
    CheckFloor(v);
    Cry(v, c_secondCry);
    Wave(v);
    CheckFloor(v);
    Steps::Bend(v, 3);
    LookDown(v);
    Steps::Finish(v);
}

// Follows the same route as ShowerAlarm but takes its first walk to the fixture at the table's
// speed.
void ToiletAlarm(CVillager& v, const Bathroom& room)
{
    SetVillagerDoingText(v, eSayTheToiletIsClogged);
    Go(v, room.door);
    Cry(v, c_firstCry);
    Steps::Pose(v, room.iFirstPose, 2);
    Go(v, room.fixture);
    Cry(v, c_firstCry);
    Dismay(v);
    LookDown(v);
    Cry(v, c_firstCry);
    Wave(v);
    LookDown(v);
    Steps::Area(v, room.iRagArea, c_iRun);
    CVillagerPlans::PlanToTwirlCCW(v, 1);
    Jumps(v, 10, 2);
    Place toilet = room.fixture;
    // Changes a copy, as the table is constant. In the first bathroom area 59 is reached at 240
    // the first time and at 350 now; in the second both walks are at 350.
    toilet.iSpeed = c_iRun;
    Go(v, toilet);
    Dismay(v);
    CheckFloor(v);
    Cry(v, c_secondCry);
    Wave(v);
    Steps::Bend(v, 3);
    LookDown(v);
    Steps::Finish(v);
}

// The trap: laid at area 2 from what the hand holds.
void LayTrap(CVillager& v)
{
    Steps::Area(v, 2, c_iWalk);
    Steps::Bend(v, 1);
    Steps::StateOn(v, c_eTrapBeingLaid);
    // Needs something in the hand. PrepareCinnamonIngredient queues a Hold before calling this
    // helper, while BuryAntRemedy relies on what the villager already carries.
    Steps::PutDown(v);
    Steps::Sound(v, eSound_DirtCrunch2);
    Steps::Sound(v, eSound_DirtCrunch2);
    Steps::Work(v, Steps::Range(1, 2));
    Steps::Sound(v, eSound_BottleSounds01);
    Steps::Work(v, Steps::Range(5, 9));
    Jumps(v, 10, 2);
    // The new state goes on before the old one goes off, so at no point between the two steps are
    // both off.
    Steps::StateOn(v, c_eTrapLaid);
    Steps::StateOff(v, c_eTrapBeingLaid);
    Steps::SoundBySex(v, eSound_FemaleEwww_01, eSound_HmmMale1);
}

// The spray's clouds: at a world point, or looped at an offset from the
// villager, its x drawn as base + 0..spread-1.
void SmokeAt(CVillager& v, i32 x, i32 y) { CVillagerPlans::PlanToShowEffectAt(v, eEffect_LightSmoke, x, y); }

void Smoke(CVillager& v, i32 dx, i32 iSpread, i32 dy)
{
    // A spread of 0 means the exact offset and skips the draw. With dx -25 and spread 5, x falls
    // between -25 and -21. It is drawn once per call, so all the loops of one cloud share it.
    const i32 x = iSpread > 0 ? dx + Steps::OneOf(iSpread) : dx;
    CVillagerPlans::PlanToShowEffectLooped(v, eEffect_LightSmoke, x, dy, c_iSmokeLoops);
}

void Foam(CVillager& v, i32 dx, i32 dy) { CVillagerPlans::PlanToShowEffect(v, eEffect_Foam, dx, dy); }
void Spray(CVillager& v) { Steps::Sound(v, eSound_Spray); }
void Cough(CVillager& v) { Steps::Sound(v, eSound_Cough2); }
void BendAWhile(CVillager& v) { Steps::Bend(v, Steps::Range(2, 3)); }

// Makes two trips to area 2, one with item 78 and one with item 51, and mixes only after both are
// down.
void MixSpray(CVillager& v)
{
    Steps::Bend(v, 1);
    // Cleared as the work starts, not when the spray is ready.
    Steps::StateOff(v, c_eSprayWanted);
    Steps::Work(v, 2);
    Steps::Hold(v, 78);
    Steps::Area(v, 2, c_iWalk);
    Steps::PutDown(v);
    Steps::Sound(v, eSound_DirtCrunch2);
    Steps::Work(v, Steps::Range(1, 3));
    Steps::Sound(v, eSound_Brush);
    Steps::Work(v, Steps::Range(1, 3));
    Steps::Area(v, 67, c_iWalk);
    Steps::Bend(v, 1);
    Steps::Work(v, Steps::Range(1, 3));
    Steps::Hold(v, 51);
    Steps::Area(v, 2, c_iWalk);
    Steps::PutDown(v);
    Steps::StateOn(v, c_eSprayMixing);
    Steps::Sound(v, eSound_Beaker);
    Steps::Work(v, Steps::Range(1, 3));
    Steps::Sound(v, eSound_BottleSounds01);
    Steps::Work(v, Steps::Range(3, 5));
    SmokeAt(v, 1113, 1552);
    Jumps(v, 10, 3);
    Steps::StateOff(v, c_eTrapLaid);
    Steps::StateOff(v, c_eSprayMixing);
    // Left in the hand on purpose for the three spraying places; FinishAntSpray puts it down at
    // the end.
    Steps::Hold(v, 51);
}

// Mixes clouds at fixed world points with clouds placed relative to the villager. The latter land
// correctly only if the walk comes first: from x 1127, an offset of -25 with spread 5 gives about
// 1102 to 1106.
void SprayFirstPlace(CVillager& v)
{
    Steps::To(v, 1127, 1313, c_iRun);
    Spray(v);
    Steps::Work(v, 2);
    SmokeAt(v, 1095, 1216);
    SmokeAt(v, 1075, 1216);
    Spray(v);
    SmokeAt(v, 1055, 1206);
    Smoke(v, -25, 5, -30);
    Smoke(v, -35, 10, -30);
    Spray(v);
    Cough(v);
    BendAWhile(v);
    Smoke(v, -25, 5, -30);
    Spray(v);
    Cough(v);
    Steps::Work(v, 2);
    SmokeAt(v, 1095, 1216);
    SmokeAt(v, 1075, 1216);
    Spray(v);
    BendAWhile(v);
    SmokeAt(v, 1045, 1180);
    Smoke(v, -15, 5, -30);
    Foam(v, 20, -10);
    Smoke(v, -25, 5, -20);
}

void SpraySecondPlace(CVillager& v)
{
    Steps::To(v, 1236, 1240, c_iRun);
    Steps::Work(v, 2);
    Spray(v);
    Smoke(v, -35, 10, -30);
    Smoke(v, -25, 10, -30);
    // Spread 0 with dx 0 puts this cloud straight above the villager, with no random shift.
    Smoke(v, 0, 0, -20);
    Smoke(v, -15, 5, -30);
    BendAWhile(v);
    Spray(v);
    Steps::Work(v, 3);
    Spray(v);
    SmokeAt(v, 1231, 1156);
    Smoke(v, -15, 5, -30);
    Smoke(v, -35, 10, -30);
    Smoke(v, -45, 10, -20);
    Smoke(v, 0, 0, -20);
    BendAWhile(v);
    Spray(v);
    Steps::Sound(v, eSound_Cough1);
}

void SprayThirdPlace(CVillager& v)
{
    Steps::To(v, 1296, 1210, c_iRun);
    Spray(v);
    Steps::Work(v, 2);
    Spray(v);
    BendAWhile(v);
    // A spread of 20 from -10 gives -10 to 9, so this cloud can appear on either side of the
    // villager.
    Smoke(v, -10, 20, -20);
    Spray(v);
    Foam(v, 0, -10);
    Steps::Work(v, 2);
    SmokeAt(v, 1284, 1156);
    Smoke(v, -40, 20, -20);
    Foam(v, 0, -10);
    Smoke(v, -10, 20, -20);
    Smoke(v, -50, 0, -20);
    BendAWhile(v);
}

} // namespace

void BehaviorScripts::AlarmOvenFire(CVillager& v)
{
    SetVillagerDoingText(v, eSayThereIsAnOvenFire);
    // A pair of its own, different from both shared cries.
    const Voice cry{eSound_Ohwoman2, eSound_Ohman10};
    Steps::Area(v, 27, c_iRun);
    Cry(v, cry);
    Steps::Pose(v, 13, Steps::Range(1, 2));
    Cry(v, cry);
    Jumps(v, 15, 3);
    Steps::Area(v, 73, c_iRun);
    Wave(v);
    Steps::Area(v, 27, c_iRun);
    Wave(v);
    Steps::Pose(v, 13, Steps::Range(1, 2));
    Jumps(v, 15, 3);
    Steps::Area(v, 27, c_iWalk);
    Steps::Area(v, 27, c_iRun);
    Steps::Finish(v);
}

void BehaviorScripts::AlarmKitchenSink(CVillager& v)
{
    SetVillagerDoingText(v, eSayTheKitchenSinkIsLeaking);
    Steps::Area(v, 26, c_iHurry);
    Cry(v, c_firstCry);
    LookDown(v);
    Cry(v, c_firstCry);
    LookDown(v);
    CheckFloor(v);
    Wave(v);
    Steps::Area(v, 104, c_iWalk);
    Steps::Area(v, 26, c_iHurry);
    Steps::Bend(v, 2);
    Steps::Area(v, 89, c_iHurry);
    CVillagerPlans::PlanToTwirlCW(v, 3);
    Jumps(v, 10, 2);
    Steps::Area(v, 26, c_iHurry);
    CVillagerPlans::PlanToTwirlCW(v, 3);
    Steps::Pose(v, 23, 1);
    Steps::Bend(v, 1);
    CheckFloor(v);
    Steps::Bend(v, 3);
    LookDown(v);
    Steps::Finish(v);
}

// Areas 40 and 32 and pose 12 also stand in the first bathroom's shower and toilet tables, so a
// change of layout there has to be made here too.
void BehaviorScripts::AlarmBathroomSink(CVillager& v)
{
    SetVillagerDoingText(v, eSayTheBathroomSinkIsLeaking);
    Steps::Area(v, 40, c_iHurry);
    Cry(v, c_firstCry);
    Steps::Pose(v, 12, 2);
    Steps::Area(v, 32, c_iRun);
    Dismay(v);
    CheckFloor(v);
    LookDown(v);
    Wave(v);
    Cry(v, c_firstCry);
    LookDown(v);
    CheckFloor(v);
    Steps::Area(v, 40, c_iRun);
    CVillagerPlans::PlanToTwirlCW(v, 3);
    Jumps(v, 10, 2);
    Cry(v, c_secondCry);
    Wave(v);
    Steps::Area(v, 32, c_iRun);
    CheckFloor(v);
    Steps::Bend(v, 3);
    LookDown(v);
    Steps::Finish(v);
}

void BehaviorScripts::AlarmShower(CVillager& v) { ShowerAlarm(v, c_showerOne); }
void BehaviorScripts::AlarmShower2(CVillager& v) { ShowerAlarm(v, c_showerTwo); }
void BehaviorScripts::AlarmToilet(CVillager& v) { ToiletAlarm(v, c_toiletOne); }
void BehaviorScripts::AlarmToilet2(CVillager& v) { ToiletAlarm(v, c_toiletTwo); }

void BehaviorScripts::AlarmDryerLint(CVillager& v)
{
    // Without the dryer's hot spot there is nothing to run to: no text,
    // no steps.
    FurnitureSpot spot = Steps::NoSpot();
    // Has to run before the doing text is set, so that a failed search leaves the previous text in
    // place.
    if (!Steps::FindNear(v, 72, spot))
        return;
    SetVillagerDoingText(v, eSayTheDryerLintIsBurning);
    const Voice cry{eSound_Ohwoman_First, eSound_Ohman10};
    const vyoPoint pt = spot.ptUse;
    Steps::ToPoint(v, pt, c_iRun);
    Cry(v, cry);
    Steps::Pose(v, 13, Steps::Range(1, 2));
    Cry(v, cry);
    Jumps(v, 15, 3);
    // Backs off 20 below the use point, then runs in again; the later retreats go 30 below it, and
    // the last one ends the alarm there.
    Steps::To(v, pt.x, pt.y + 20, c_iWalk);
    Steps::ToPoint(v, pt, c_iRun);
    Wave(v);
    Steps::To(v, pt.x, pt.y + 30, c_iWalk);
    Steps::ToPoint(v, pt, c_iRun);
    Cry(v, c_secondCry);
    Wave(v);
    Steps::Pose(v, 13, Steps::Range(1, 2));
    Jumps(v, 15, 3);
    Steps::To(v, pt.x, pt.y + 30, c_iWalk);
    Steps::Finish(v);
}

void BehaviorScripts::AlarmNoInternet(CVillager& v)
{
    SetVillagerDoingText(v, eSayThereIsNoInternet);
    Steps::Area(v, 42, c_iWalk);
    Jumps(v, 15, 3);
    Steps::Pose(v, 16, Steps::Range(1, 2));
    Steps::SoundBySex(v, eSound_Femaleno4, eSound_Maleno8);
    Steps::Anim(v, eAnim_Shake_Head, 3);
    Steps::Pose(v, 16, Steps::Range(1, 2));
    Steps::Finish(v);
}

void BehaviorScripts::StompAnts(CVillager& v)
{
    SetVillagerDoingText(v, eSayStompingAnts);
    // Each round queues two walks into the same box and 2 + 1 + 1 jumps, so the whole plan holds
    // 12 walks and 24 jumps. No house state is touched, so stomping does not advance the cure.
    for (i32 i = 0; i < 6; ++i) {
        Steps::ToBox(v, 1081, 1202, 1289, 1346, c_iRun);
        Jumps(v, 25, 2);
        CVillagerPlans::PlanToTwirlCCW(v, Steps::Range(1, 2));
        Jumps(v, 25, 1);
        Steps::ToBox(v, 1081, 1202, 1289, 1346, c_iRun);
        Jumps(v, 25, 1);
        CVillagerPlans::PlanToJoyTwirl(v, 2);
    }
    Steps::Finish(v);
}

void BehaviorScripts::PrepareCinnamonIngredient(CVillager& v)
{
    SetVillagerDoingText(v, eSayPreparingCinnamonIngredient);
    Steps::Area(v, 22, c_iWalk);
    Steps::Work(v, 1);
    Steps::Hold(v, 6);
    // Switched off only once the ingredient is in the hand, before the walk to the trap's place.
    Steps::StateOff(v, c_eCinnamonWanted);
    Steps::Work(v, 2);
    LayTrap(v);
    Steps::Finish(v);
}

// The previous behaviour's text stays.
void BehaviorScripts::BuryAntRemedy(CVillager& v)
{
    LayTrap(v);
    Steps::Finish(v);
}

void BehaviorScripts::FinishAntSpray(CVillager& v)
{
    SetVillagerDoingText(v, eSayFinishingAntSpray);
    // Decided now: two members spraying at once may both set the flag.
    const bool bCured = theGameState::Exists() && theGameState::Instance()->Flag(c_iAntsCuredFlag).set != 0;
    // The mixing has to come first, since it leaves the item in the hand that the three places are
    // sprayed with.
    MixSpray(v);
    SprayFirstPlace(v);
    SpraySecondPlace(v);
    SprayThirdPlace(v);
    Cough(v);
    // The insect states go off only after all three places have been sprayed, so they stay on
    // while the villager is still at work.
    for (HouseStateId eState : {eHouseState_Insects, eHouseState_Ants, eHouseState_Ants2})
        Steps::StateOff(v, eState);
    Steps::StopSound(v);
    Steps::Bend(v, 4);
    Steps::Work(v, Steps::Range(3, 5));
    Steps::PutDown(v);
    Steps::Pose(v, 16, Steps::Range(1, 2));
    Jumps(v, 10, 4);
    CVillagerPlans::PlanToAddDirtiness(v, 5);
    CVillagerPlans::PlanToAddMood(v, 3);
    CVillagerPlans::PlanToSubtractEnergy(v, 5);
    // The flag step is queued only if the flag was not yet set when the plan was built, so later
    // cures leave it out. Without a game state bCured is false and the step is queued.
    if (!bCured)
        CVillagerPlans::PlanToSetGameFlag(v, c_iAntsCuredFlag);
    Steps::Finish(v);
}
