#include "Villagers/Behaviours/SharedRoutines.h"
#include "Inventory/FurnitureManager.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/Villager.h"
#include "core/vyoRandom.h"

namespace BehaviorRoutines {

namespace {

// The two computers: their spots, their areas, the house state each shows
// while in use and the sitting animation of its seat.
struct ComputerSeat {
    i32 iSpot;
    i32 iArea;
    i32 iState;
    eAnimKey eAnim;
};
constexpr ComputerSeat c_aSeats[2] = {
    {29, 61, 36, eAnim_Sit_In_Chair_NW},
    {30, 62, 37, eAnim_Sit_In_Chair_NE},
};
// Turns at the keyboard: more while browsing.
constexpr i32 c_iBrowsingTurns = 10;
constexpr i32 c_iMailTurns = 2;
constexpr i32 c_iTurnSeconds = 4;

// The book and the places of studying.
constexpr i32 c_iBook = 54;
constexpr i32 c_iShelfArea = 75;
constexpr i32 c_iLyingRotation = 1;
constexpr i32 c_iStudyPose = 23;

// One turn: the mail steps of the second turn hand the player a pending
// event or this villager's e-mail; every other turn is the seat's own
// animation.
void Turn(CVillager& v, const ComputerSeat& seat, i32 iTextId, i32 iTurn)
{
    const f32 fSpeed = TypingSpeed(RandomInt(30));
    if (iTurn == 1 && iTextId == eString_ReadingEmail) {
        CVillagerPlans::PlanToAnimateAndHandlePendingEvent(v, c_iTurnSeconds, AnimKeys::Name(seat.eAnim), false, fSpeed);
        return;
    }
    if (iTurn == 1 && iTextId == eString_SendingEmailToPlayer) {
        CVillagerPlans::PlanToAnimateAndShowEmail(v, c_iTurnSeconds, AnimKeys::Name(seat.eAnim), false, fSpeed);
        return;
    }
    const i32 iSeconds = Steps::Range(2, 5);
    Steps::Anim(v, seat.eAnim, iSeconds, fSpeed);
}

void StudyAtHotSpot(CVillager& v, i32 iHotSpot)
{
    SetVillagerDoingText(v, eString_Studying);
    Steps::Area(v, c_iShelfArea);
    Steps::Work(v, 2);
    Steps::Hold(v, c_iBook);
    FurnitureSpot spot = Steps::NoSpot();
    if (CFurnitureManager::ReserveUseSlot(iHotSpot, v, spot, true, 0, false)) {
        Steps::ToPoint(v, spot.ptUse);
        const i32 iSeconds = Steps::Range(10, 19);
        if (spot.iRotation == c_iLyingRotation)
            Steps::LieDown(v, iSeconds);
        else
            Steps::Pose(v, c_iStudyPose, iSeconds);
        Steps::Area(v, c_iShelfArea);
        Steps::PutDown(v);
        CVillagerPlans::PlanToSubtractEnergy(v, 4);
        CVillagerPlans::PlanToAddHunger(v, 4);
        CVillagerPlans::PlanToAddMood(v, 1);
        CVillagerPlans::PlanToAddEnergy(v, 2);
    } else {
        Steps::Area(v, iHotSpot);
        CVillagerPlans::PlanToSay(v, eString_TheresNowhereToSit);
        Steps::Shake(v, 4);
        Steps::Area(v, c_iShelfArea);
        Steps::PutDown(v);
    }
    Steps::Finish(v);
}

} // namespace

f32 TypingSpeed(i32 iDraw) { return (f32)(iDraw + 10) / 1000.0f; }

void SitAtComputer(CVillager& v, i32 iTextId)
{
    SetVillagerDoingText(v, iTextId);
    const i32 iSpot = Steps::TakeOneOfTwo(v, c_aSeats[0].iSpot, c_aSeats[1].iSpot);
    if (iSpot < 0) {
        Steps::Pose(v, 15, 1);
        Steps::Shake(v, 1);
    } else {
        const ComputerSeat& seat = c_aSeats[iSpot == c_aSeats[0].iSpot ? 0 : 1];
        Steps::Area(v, seat.iArea);
        Steps::StateOn(v, seat.iState);
        Steps::Sound(v, Steps::OneOf(2) == 0 ? eSound_Typing1 : eSound_Typing2);
        const i32 iTurns = iTextId == eString_BrowsingWeb ? c_iBrowsingTurns : c_iMailTurns;
        for (i32 i = 0; i < iTurns; ++i)
            Turn(v, seat, iTextId, i);
        Steps::StateOff(v, seat.iState);
    }
    Steps::StopSound(v);
    Steps::Release(v);
    Steps::Finish(v);
}

void StudyAtHotSpot18(CVillager& v) { StudyAtHotSpot(v, 18); }
void StudyAtHotSpot96(CVillager& v) { StudyAtHotSpot(v, 96); }

void StudyAtFixedPoint(CVillager& v)
{
    SetVillagerDoingText(v, eString_Studying);
    Steps::ToBox(v, 859, 880, 1195, 1210);
    Steps::Work(v, 3);
    Steps::Hold(v, c_iBook);
    Steps::ToBox(v, 1579, 1590, 1139, 1150);
    const i32 iFirst = Steps::Range(20, 29);
    Steps::Pose(v, 19, iFirst);
    const i32 iSecond = Steps::Range(15, 19);
    Steps::Pose(v, 21, iSecond);
    const i32 iThird = Steps::Range(20, 29);
    Steps::Pose(v, 19, iThird);
    Steps::Hold(v, c_iBook);
    Steps::ToBox(v, 859, 880, 1195, 1210);
    Steps::Work(v, 3);
    Steps::PutDown(v);
    CVillagerPlans::PlanToSubtractEnergy(v, 3);
    CVillagerPlans::PlanToAddMood(v, 2);
    CVillagerPlans::PlanToAddHunger(v, 2);
    Steps::Finish(v);
}

} // namespace BehaviorRoutines
