#include "Villagers/Behaviours/SharedRoutines.h"
#include "Inventory/FurnitureManager.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/Villager.h"
#include "core/vyoRandom.h"
#include <initializer_list>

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

// The workshop play: its tools chosen by a draw a made first, by one of
// three rules (a <= 32, 33-65, 66 and up); 57-59 is drawn at each use.
struct ToolRule {
    i32 aBands[3]; // -1: 57-59
};
constexpr ToolRule c_T1 = {{58, 47, -1}};
constexpr ToolRule c_T2 = {{47, -1, 58}};
constexpr ToolRule c_T3 = {{-1, 47, -1}};
constexpr i32 c_iWorkshopSeatEffect = 1;
constexpr f32 c_fChairSpeed = 0.02f;

void Walk(CVillager& v, std::initializer_list<vyoPoint> points)
{
    for (vyoPoint pt : points)
        Steps::NearPoint(v, pt);
}

void HoldTool(CVillager& v, const ToolRule& rule, i32 a)
{
    const i32 iKind = rule.aBands[a <= 32 ? 0 : (a <= 65 ? 1 : 2)];
    Steps::Hold(v, iKind >= 0 ? iKind : Steps::Range(57, 59));
}

// Effect 1 at the workshop chair, then sitting there for n-m seconds.
void Seat(CVillager& v, i32 n, i32 m)
{
    CVillagerPlans::PlanToShowEffectAt(v, c_iWorkshopSeatEffect, 303, 580);
    Steps::Anim(v, eAnim_Sit_In_Chair_NW, Steps::Range(n, m), c_fChairSpeed);
}

void WorkRange(CVillager& v, i32 a, i32 b) { Steps::Work(v, Steps::Range(a, b)); }

void EndWorkshop(CVillager& v, i32 iState)
{
    Steps::StateOff(v, iState);
    Steps::Release(v);
    Steps::Finish(v);
}

} // namespace

void PlayWorkshopVariant1(CVillager& v)
{
    SetVillagerDoingText(v, eString_PlayingInTheWorkshop);
    const i32 a = Steps::OneOf(100);
    Steps::Reserve(v, 42);
    Steps::Near(v, 389, 742, 26, 24);
    Walk(v, {{190, 638}, {220, 572}});
    Steps::Bend(v, 3);
    if (Steps::Below(50))
        Steps::Anim(v, eAnim_GettingNW, Steps::Range(2, 6), 0.07f);
    else
        Steps::Work(v, 3);
    HoldTool(v, c_T1, a);
    Walk(v, {{282, 561}, {334, 553}, {440, 609}});
    Steps::PutDown(v);
    Steps::StateOn(v, 52);
    WorkRange(v, 40, 69);
    if (Steps::Below(50)) {
        Steps::Near(v, 286, 718);
        Steps::Near(v, 223, 620, 22, 22);
        Steps::Near(v, 253, 546);
        Steps::Work(v, 3);
        HoldTool(v, c_T1, a);
        Walk(v, {{246, 686}, {282, 670}});
        Steps::PutDown(v);
        Steps::Work(v, 3);
        Steps::Hold(v, Steps::Range(57, 59));
        Walk(v, {{405, 690}, {441, 609}});
    } else {
        Walk(v, {{360, 707}, {280, 673}});
        CVillagerPlans::PlanToShowEffectAt(v, c_iWorkshopSeatEffect, 303, 580);
        Steps::Work(v, 3);
        Steps::Near(v, 192, 592);
        Steps::Work(v, 3);
        HoldTool(v, c_T3, a);
        Walk(v, {{324, 544}, {440, 612}});
    }
    Steps::PutDown(v);
    WorkRange(v, 40, 69);
    EndWorkshop(v, 52);
}

void PlayWorkshopVariant2(CVillager& v)
{
    SetVillagerDoingText(v, eString_PlayingInTheWorkshop);
    const i32 a = Steps::OneOf(100);
    Steps::Reserve(v, 43);
    Walk(v, {{370, 745}, {203, 645}, {213, 575}});
    Steps::Bend(v, 1);
    Steps::Work(v, 3);
    HoldTool(v, c_T1, a);
    Walk(v, {{228, 640}, {311, 695}, {374, 687}, {366, 632}});
    Steps::PutDown(v);
    Steps::StateOn(v, 53);
    Steps::Work(v, 3);
    Walk(v, {{400, 591}, {245, 553}});
    Steps::Bend(v, 1);
    Steps::Work(v, 3);
    Walk(v, {{335, 553}, {407, 614}, {351, 642}});
    WorkRange(v, 5, 14);
    HoldTool(v, c_T1, a);
    Steps::Near(v, 410, 633);
    if (Steps::Below(50)) {
        Walk(v, {{294, 724}, {190, 606}, {227, 559}});
        Steps::PutDown(v);
        Steps::Work(v, 3);
        Walk(v, {{231, 671}, {279, 673}});
        Steps::Work(v, 3);
        Walk(v, {{348, 701}, {398, 673}, {350, 641}});
    } else {
        Steps::Near(v, 381, 571);
        Steps::PutDown(v);
        WorkRange(v, 5, 14);
        Steps::Near(v, 351, 641);
    }
    Seat(v, 5, 14);
    Seat(v, 5, 14);
    Seat(v, 10, 29);
    EndWorkshop(v, 53);
}

void PlayWorkshopVariant3(CVillager& v)
{
    SetVillagerDoingText(v, eString_PlayingInTheWorkshop);
    const i32 a = Steps::OneOf(100);
    Steps::Reserve(v, 44);
    Steps::Near(v, 386, 754, 28, 28);
    Steps::Near(v, 392, 578);
    Steps::Work(v, 3);
    HoldTool(v, c_T1, a);
    Walk(v, {{325, 550}, {251, 580}, {233, 556}});
    Steps::PutDown(v);
    Steps::Work(v, 3);
    HoldTool(v, c_T2, a);
    Walk(v, {{287, 558}, {349, 552}, {396, 577}});
    Steps::PutDown(v);
    Steps::StateOn(v, 54);
    WorkRange(v, 30, 49);
    HoldTool(v, c_T2, a);
    Walk(v, {{407, 650}, {327, 696}, {233, 668}, {202, 589}});
    Steps::PutDown(v);
    Steps::Bend(v, 3);
    Steps::Work(v, 3);
    HoldTool(v, c_T1, a);
    Walk(v, {{227, 578}, {253, 539}});
    Steps::PutDown(v);
    Steps::Bend(v, 3);
    Steps::Work(v, 3);
    Walk(v, {{268, 550}, {359, 565}, {399, 578}});
    WorkRange(v, 20, 39);
    EndWorkshop(v, 54);
}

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
