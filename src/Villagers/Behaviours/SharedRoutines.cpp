/*
 * Builds plans for villagers out of small steps such as walking, holding things, animating and
 * switching house states. The routines run through at once: their random draws, ownership tests
 * and furniture searches are settled while the plan is put together, and the villager acts it out
 * afterwards. A script body sets the doing text, appends steps in the order they are to happen and
 * ends with Steps::Finish; the dusting tour leaves out the first and the last of these. The order
 * of the draws matters as much as that of the steps, since moving one changes what the later ones
 * yield.
 */
#include "Villagers/Behaviours/SharedRoutines.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/Inventory.h"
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
    HouseStateId eState;
    eAnimKey eAnim;
};
// SitAtComputer finds the row again from the spot number it was given, so the two spots must
// differ.
constexpr ComputerSeat c_aSeats[2] = {
    {29, 61, eHouseState_WestComputerOn, eAnim_Sit_In_Chair_NW},
    {30, 62, eHouseState_EastComputerOn, eAnim_Sit_In_Chair_NE},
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
    // Drawn ahead of the branches, so a turn uses up one draw for its speed whichever way it goes.
    const f32 fSpeed = TypingSpeed(RandomInt(30));
    // Turns count from 0, so 1 is the second turn, which is also the last one when c_iMailTurns is
    // 2. Browsing matches neither text and gets the plain animation in all its turns.
    if (iTurn == 1 && iTextId == eString_ReadingEmail) {
        CVillagerPlans::PlanToAnimateAndHandlePendingEvent(v, c_iTurnSeconds, AnimKeys::Name(seat.eAnim), false, fSpeed);
        return;
    }
    if (iTurn == 1 && iTextId == eString_SendingEmailToPlayer) {
        CVillagerPlans::PlanToAnimateAndShowEmail(v, c_iTurnSeconds, AnimKeys::Name(seat.eAnim), false, fSpeed);
        return;
    }
    // An ordinary turn draws its own length of 2 to 5 seconds; the two mail steps above have the
    // fixed length and make no such draw.
    const i32 iSeconds = Steps::Range(2, 5);
    Steps::Anim(v, seat.eAnim, iSeconds, fSpeed);
}

// The way to the shelf and the taking of the book are planned before a seat is looked for, so both
// outcomes have to bring the book back to the shelf and put it down.
void StudyAtHotSpot(CVillager& v, i32 iHotSpot)
{
    SetVillagerDoingText(v, eString_Studying);
    Steps::Area(v, c_iShelfArea);
    Steps::Work(v, 2);
    Steps::Hold(v, c_iBook);
    FurnitureSpot spot = Steps::NoSpot();
    // The slot is reserved while the plan is built, before the villager has taken a step. The
    // spot's point and rotation are read only when this succeeds.
    if (CFurnitureManager::ReserveUseSlot(iHotSpot, v, spot, true, 0, false)) {
        Steps::ToPoint(v, spot.ptUse);
        const i32 iSeconds = Steps::Range(10, 19);
        // The rotation of the reserved piece decides the posture: 1 means the villager lies down
        // to read, any other value gives the study pose.
        if (spot.iRotation == c_iLyingRotation)
            Steps::LieDown(v, iSeconds);
        else
            Steps::Pose(v, c_iStudyPose, iSeconds);
        Steps::Area(v, c_iShelfArea);
        Steps::PutDown(v);
        // Energy, hunger and mood change only on this way; a villager who found no seat keeps them
        // as they were. Energy goes down by 4 and comes back by 2 in separate steps, with hunger
        // and mood between them.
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
    // The kind to hold for the low, middle and high band of a, in that order.
    i32 aBands[3]; // -1: 57-59
};
// With a = 40, the middle band, c_T1 and c_T3 both give 47, while c_T2 gives a fresh draw of
// 57-59.
constexpr ToolRule c_T1 = {{58, 47, -1}};
constexpr ToolRule c_T2 = {{47, -1, 58}};
constexpr ToolRule c_T3 = {{-1, 47, -1}};
constexpr i32 c_iWorkshopSeatEffect = 1;
constexpr f32 c_fChairSpeed = 0.02f;

// Appends one walking step for each point in list order, so the points are stations on a route and
// the last one is where the next step takes place.
void Walk(CVillager& v, std::initializer_list<vyoPoint> points)
{
    for (vyoPoint pt : points)
        Steps::NearPoint(v, pt);
}

// The draw a is made once per variant and passed to each call, which ties the tools of one play
// together. A -1 entry draws again at each use, so the same rule and the same a can still yield
// two different tools, and the number of random draws depends on a.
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

// The shared ending of the three variants. The state passed here must be the one the variant
// switched on, or the bench would go on showing work after the villager has left.
void EndWorkshop(CVillager& v, HouseStateId eState)
{
    Steps::StateOff(v, eState);
    Steps::Release(v);
    Steps::Finish(v);
}

// The dusting tour. The duster, its drawer and the hot spots dusted (the
// small pieces, the large ones).
constexpr i32 c_iDuster = 63;
constexpr i32 c_iDrawerArea = 26;
constexpr i32 c_iSmallPieces = 44;
constexpr i32 c_iLargePieces = 90;
constexpr i32 c_iRoomRadius = 500;
constexpr i32 c_iFirstRoomRadius = 600;

// The item is what must be owned for the room to be visited; the two points are the stop at the
// door and the stop inside.
struct DustedRoom {
    i32 iItem;
    vyoPoint ptDoor;
    vyoPoint ptInside;
    bool bFirstLookIsFace; // face 0 5 2, else "HeadUpDown" 3-5
    eAnimKey eLargePieceAnim;
};
// Rooms are visited in table order. The first row is also special by its position:
// PlanDustingRoute recognises it by its address and gives it the wider search for small pieces and
// the arm swing. If item 233 is not owned, no other room takes over that treatment.
constexpr DustedRoom c_aRooms[] = {
    {233, {599, 1021}, {398, 841}, true, eAnim_SwingArm},
    {231, {883, 779}, {829, 578}, true, eAnim_Sweeping},
    {229, {1201, 643}, {1346, 401}, false, eAnim_Sweeping},
    {228, {1211, 939}, {1294, 731}, false, eAnim_Sweeping},
    {232, {1023, 1121}, {981, 916}, false, eAnim_Sweeping},
    {227, {819, 1267}, {570, 1146}, false, eAnim_Sweeping},
};

// Leaves the duster in the villager's hand; the act that follows has to put it down.
void FetchDuster(CVillager& v)
{
    Steps::Area(v, c_iDrawerArea);
    Steps::Sound(v, eSound_DrawerClose);
    Steps::Anim(v, eAnim_Bend, Steps::Range(1, 2));
    Steps::Hold(v, c_iDuster);
}

// Ends by putting down what is held, so it must come last in an act and the duster must have been
// fetched before.
void SwingAndSweep(CVillager& v)
{
    Steps::Anim(v, eAnim_SwingArm, Steps::Range(4, 7));
    Steps::Work(v, 3);
    Steps::Anim(v, eAnim_Sweeping, Steps::Range(4, 7));
    Steps::PutDown(v);
}

// The first act; whether a piece was dusted in it.
bool DustingFirstAct(CVillager& v)
{
    // Draws 0 to 6. Act 6 dusts a small piece found near the villager, acts 0 to 5 fetch the
    // duster from its drawer and work at a fixed area.
    const i32 iAct = Steps::OneOf(7);
    if (iAct == 6) {
        FurnitureSpot spot = Steps::NoSpot();
        // When no piece is found, nothing has been appended yet, so the tour simply starts with
        // its rooms.
        if (!CFurnitureManager::FindHotSpot(c_iSmallPieces, v.FeetPos(), spot, true, 0))
            return false;
        Steps::ToPoint(v, spot.ptUse);
        Steps::Hold(v, c_iDuster);
        for (i32 i = 0; i < 2; ++i) {
            Steps::Sound(v, eSound_Sweeping);
            Steps::Anim(v, eAnim_SwingArm, Steps::Range(2, 3));
        }
        Steps::Work(v, 3);
        Steps::PutDown(v);
        // The one way to report a dusted piece; the acts at fixed areas return false although the
        // duster is used there too.
        return true;
    }
    FetchDuster(v);
    if (iAct <= 2) {
        // Indexed by the act itself, which is 0, 1 or 2 here.
        constexpr i32 c_aAreas[3] = {104, 23, 21};
        Steps::Area(v, c_aAreas[iAct]);
        Steps::Sound(v, eSound_Sweeping);
        SwingAndSweep(v);
    } else if (iAct == 3) {
        Steps::Area(v, 75);
        Steps::Sound(v, eSound_Sweeping);
        Steps::Work(v, 3);
        Steps::Anim(v, eAnim_SwingArm, Steps::Range(4, 7));
        Steps::Work(v, 3);
        Steps::Anim(v, eAnim_Bend, Steps::Range(2, 3));
        Steps::PutDown(v);
    } else if (iAct == 4) {
        Steps::Area(v, 112);
        Steps::Work(v, 3);
        for (i32 i = 0; i < 4; ++i) {
            Steps::Sound(v, eSound_Sweeping);
            Steps::Anim(v, eAnim_SwingArm, Steps::Range(2, 3));
        }
        Steps::PutDown(v);
    } else {
        Steps::Area(v, 3);
        Steps::Sound(v, eSound_Sweeping);
        Steps::Work(v, 3);
        Steps::Anim(v, eAnim_SwingArm, Steps::Range(2, 3));
        Steps::Sound(v, eSound_Sweeping);
        Steps::Work(v, 3);
        SwingAndSweep(v);
    }
    return false;
}

// One room of the tour; bDusted says whether a piece has been dusted in
// this run so far, and becomes true when one is here.
void DustRoom(CVillager& v, const DustedRoom& room, bool bFirstRoom, vyoPoint ptFeet, bool& bDusted)
{
    Steps::ToPoint(v, room.ptDoor);
    Steps::Face(v, 0, 0, 2);
    Steps::ToPoint(v, room.ptInside);
    if (room.bFirstLookIsFace)
        Steps::Face(v, 0, 5, 2);
    else
        Steps::Anim(v, eAnim_HeadUpDown, Steps::Range(3, 5));
    FurnitureSpot spot = Steps::NoSpot();
    // Both searches measure from where the villager stood when planning began, not from the room,
    // because none of the walking has happened yet.
    if (CFurnitureManager::FindHotSpot(c_iLargePieces, ptFeet, spot, true, c_iRoomRadius)) {
        Steps::ToPoint(v, spot.ptUse);
        Steps::Sound(v, eSound_Sweeping);
        Steps::Anim(v, room.eLargePieceAnim, Steps::Range(4, 7));
        Steps::Work(v, 3);
        bDusted = true;
    }
    // Cleared so that nothing from the search for a large piece carries over into the search for a
    // small one.
    spot = Steps::NoSpot();
    if (CFurnitureManager::FindHotSpot(c_iSmallPieces, ptFeet, spot, true, bFirstRoom ? c_iFirstRoomRadius : c_iRoomRadius)) {
        Steps::ToPoint(v, spot.ptUse);
        Steps::Sound(v, eSound_Sweeping);
        Steps::Anim(v, bFirstRoom ? eAnim_SwingArm : eAnim_Sweeping, Steps::Range(4, 7));
        Steps::Work(v, 3);
        bDusted = true;
    } else if (!bDusted) {
        // The step back to the door is taken only while nothing has been dusted in the whole run.
        // A large piece found just above, a piece in an earlier room or one in the first act all
        // prevent it.
        Steps::ToPoint(v, room.ptDoor);
    }
    Steps::Anim(v, eAnim_HeadUpOpenEW, Steps::Range(3, 5));
}

} // namespace

void PlanDustingRoute(CVillager& v)
{
    // The rooms are searched around where the villager stands now.
    const vyoPoint ptFeet = v.FeetPos();
    // The result of the first act is the starting value of the flag that the rooms then share and
    // update.
    bool bDusted = DustingFirstAct(v);
    for (const DustedRoom& room : c_aRooms)
        if (CInventory::IsOwned(room.iItem))
            DustRoom(v, room, &room == &c_aRooms[0], ptFeet, bDusted);
}

i32 ChooseFoodItem(u32 uGroceryFlags)
{
    constexpr u32 c_aGroupFlags[4] = {0, eGrocery_Dairy, eGrocery_Meats, eGrocery_FruitsAndVegetables};
    i32 iGroup = Steps::OneOf(4);
    // A closed group is drawn again, which keeps the open ones equally likely. Group 0, the
    // grains, needs no flag and lets the loop end even with no flags set. With flags 5, dairy and
    // produce are open: a draw of 2 is repeated, while 0, 1 and 3 are accepted.
    while (iGroup != 0 && (uGroceryFlags & c_aGroupFlags[iGroup]) == 0)
        iGroup = Steps::OneOf(4);
    switch (iGroup) {
    case 0: {
        constexpr i32 c_aGrains[5] = {10, 31, 65, 66, 67};
        return c_aGrains[Steps::OneOf(5)];
    }
    case 1:
        // Gives 68, 69 or 70.
        return 68 + Steps::OneOf(3);
    case 2: {
        constexpr i32 c_aMeats[6] = {8, 9, 77, 71, 72, 73};
        return c_aMeats[Steps::OneOf(6)];
    }
    default: {
        constexpr i32 c_aProduce[5] = {13, 74, 14, 75, 76};
        // Six outcomes for five entries: a draw of 5 lies past the table and becomes -1, so
        // callers must be ready for no food at all.
        const i32 i = Steps::OneOf(6);
        return i < 5 ? c_aProduce[i] : -1;
    }
    }
}

void PlayWorkshopVariant1(CVillager& v)
{
    SetVillagerDoingText(v, eString_PlayingInTheWorkshop);
    // Drawn once, before any other random choice of the play, and used by all HoldTool calls
    // below.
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
    // The bench state stays on through both ways below until EndWorkshop switches it off.
    Steps::StateOn(v, eHouseState_WorkshopWorkOnBench);
    WorkRange(v, 40, 69);
    // Both ways come back to the bench near 440, 610 with a tool in hand, which the common step
    // after them puts down.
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
    EndWorkshop(v, eHouseState_WorkshopWorkOnBench);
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
    Steps::StateOn(v, eHouseState_WorkshopWorkOnBench2);
    Steps::Work(v, 3);
    Walk(v, {{400, 591}, {245, 553}});
    Steps::Bend(v, 1);
    Steps::Work(v, 3);
    Walk(v, {{335, 553}, {407, 614}, {351, 642}});
    WorkRange(v, 5, 14);
    // This tool is carried into the branch, and each way puts it down once.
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
    // Three sittings in a row, each with its own effect and length: together 20 to 57 seconds.
    Seat(v, 5, 14);
    Seat(v, 5, 14);
    Seat(v, 10, 29);
    EndWorkshop(v, eHouseState_WorkshopWorkOnBench2);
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
    // The rules c_T1 and c_T2 alternate, so the tools change with the station. With a = 20 the
    // four calls give 58, 47, 47, 58; with a = 80 the first and last are fresh draws of 57-59 and
    // the two between are 58.
    HoldTool(v, c_T2, a);
    Walk(v, {{287, 558}, {349, 552}, {396, 577}});
    Steps::PutDown(v);
    Steps::StateOn(v, eHouseState_WorkshopDocsOnBench2);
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
    EndWorkshop(v, eHouseState_WorkshopDocsOnBench2);
}

// Draws of 0 to 29 give 0.010 to 0.039; a draw of 15 gives 0.025.
f32 TypingSpeed(i32 iDraw) { return (f32)(iDraw + 10) / 1000.0f; }

void SitAtComputer(CVillager& v, i32 iTextId)
{
    SetVillagerDoingText(v, iTextId);
    const i32 iSpot = Steps::TakeOneOfTwo(v, c_aSeats[0].iSpot, c_aSeats[1].iSpot);
    if (iSpot < 0) {
        Steps::Pose(v, 15, 1);
        Steps::Shake(v, 1);
    } else {
        // A spot number of 0 or more is one of the two asked for, so anything but the first means
        // the second seat.
        const ComputerSeat& seat = c_aSeats[iSpot == c_aSeats[0].iSpot ? 0 : 1];
        Steps::Area(v, seat.iArea);
        Steps::StateOn(v, seat.eState);
        // One typing sound is started for the whole sitting and runs across the turns until the
        // StopSound at the end.
        Steps::Sound(v, Steps::OneOf(2) == 0 ? eSound_Typing1 : eSound_Typing2);
        const i32 iTurns = iTextId == eString_BrowsingWeb ? c_iBrowsingTurns : c_iMailTurns;
        for (i32 i = 0; i < iTurns; ++i)
            Turn(v, seat, iTextId, i);
        Steps::StateOff(v, seat.eState);
    }
    // These steps serve both ways, so they are also planned when no seat was free and there is no
    // sound or spot to give up.
    Steps::StopSound(v);
    Steps::Release(v);
    Steps::Finish(v);
}

void StudyAtHotSpot18(CVillager& v) { StudyAtHotSpot(v, 18); }
void StudyAtHotSpot96(CVillager& v) { StudyAtHotSpot(v, 96); }

// Reserves nothing, unlike the hot spot version, so there is no way out for a taken place. The
// three poses last 55 to 77 seconds together.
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
