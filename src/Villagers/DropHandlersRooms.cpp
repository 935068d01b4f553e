// The rooms whose drop rules read the villager, the house states, the
// stock, the owned items and the reserved spots.
#include "Game/FoodSupply.h"
#include "Game/PendingEvents.h"
#include "Game/theGameState.h"
#include "House/Environment.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Inventory/RoomUpgrades.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/SoundIds.h"
#include "Villagers/Behaviors.h"
#include "Utils/StringIds.h"
#include "Villagers/DropHandlersRooms.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerJob.h"
#include "Villagers/VillagerPlans.h"
#include "core/vyoRandom.h"

using namespace DropRooms;

namespace {

// A state and the repair that answers it.
struct StateReaction {
    // Tables of these are searched from the top, so a row's place is its priority.
    HouseStateId state;
    eBehavior iBehavior;
};

// With both a bathroom and a kitchen sink leaking, the bathroom one is mended first.
constexpr StateReaction c_aWorkshopRepairs[] = {
    {eHouseState_BathroomSinkLeak, eBehavior_FixLeakySink3},
    {eHouseState_BathroomSink2Leak, eBehavior_FixLeakySink4},
    {eHouseState_KitchenSinkLeak, eBehavior_FixLeakySink2},
    {eHouseState_Bathroom2SinkLeak, eBehavior_FixLeakySink},
    {eHouseState_Toilet2Clogged, eBehavior_FixBlockedToilet2},
    {eHouseState_Shower2Clogged, eBehavior_FixShower2},
};
// Begins with the first toilet and also has the first shower, neither of which the workshop list
// holds; the second bathroom sink state is in the workshop list alone.
constexpr StateReaction c_aHallRepairs[] = {
    {eHouseState_ToiletClogged, eBehavior_FixBlockedToilet},
    {eHouseState_KitchenSinkLeak, eBehavior_FixLeakySink2},
    {eHouseState_BathroomSinkLeak, eBehavior_FixLeakySink3},
    {eHouseState_Bathroom2SinkLeak, eBehavior_FixLeakySink},
    {eHouseState_Toilet2Clogged, eBehavior_FixBlockedToilet2},
    {eHouseState_ShowerClogged, eBehavior_FixShower},
    {eHouseState_Shower2Clogged, eBehavior_FixShower2},
};

// The comparison is strict: at exactly 30 food the villager refuses.
constexpr i32 c_iMinFood = 30;

bool On(HouseStateId s) { return CEnvironment::IsStateActive(s); }
bool InsectsAbout() { return On(eHouseState_Insects) || On(eHouseState_Ants) || On(eHouseState_Ants2); }
// A reservation of 0 or more means the spot is held; a negative one means it is free.
bool Taken(i32 iSpot) { return theGameState::Instance()->GetReservation(iSpot) >= 0; }
bool SickOrPregnant(const CVillager& v) { return v.m_sStats.IsSick() || IsPregnant(v); }
// Looks at the first sickness entry alone, so it is a narrower test than IsSick.
bool FirstSickness(const CVillager& v) { return v.m_sStats.m_bSick[0]; }

// The array length is deduced, so a table can grow without a count to keep in step. The result
// points into the caller's table, or is null when none of its states is active.
template <i32 N>
const StateReaction* FirstOn(const StateReaction (&aReactions)[N])
{
    for (const StateReaction& r : aReactions)
        if (On(r.state))
            return &r;
    return nullptr;
}

bool FoundNear(const CVillager& v, i32 iHotSpot, FurnitureSpot& spot)
{
    return CFurnitureManager::FindHotSpot(iHotSpot, v.FeetPos(), spot, true, 0);
}

// Cooking or eating for an adult while there is enough food.
void FeedAdult(CVillager& v, eBehavior iBehavior)
{
    // Age is tested before food, so a child hears that it is too young even when the stock is low.
    if (IsChild(v))
        RefuseTooYoung(v);
    else if (CFoodSupply::GetFoodCount() > c_iMinFood)
        Go(v, iBehavior);
    else
        RefuseFood(v);
}

// A kitchen worker at the counter works at the career; anyone else (and a
// mother-to-be) has meal iMeal.
void MealOrKitchenWork(CVillager& v, eBehavior iMeal)
{
    // Pregnancy is tested together with the career, so a pregnant kitchen worker gets the meal
    // rather than a refusal. Sickness turns away just the kitchen workers; anyone else who is sick
    // still has iMeal.
    if (Career(v) != eCareer_Kitchen || IsPregnant(v))
        Go(v, iMeal);
    else if (v.m_sStats.IsSick())
        RefuseNotUp(v);
    else
        Go(v, eBehavior_WorkOnCareer2);
}

} // namespace

bool DropRooms::Bathroom(CVillager& v, i32)
{
    if (FirstSickness(v)) {
        Go(v, eBehavior_GetDrinkOfWater);
        return true;
    }
    constexpr eBehavior c_aWash[6] = {eBehavior_BrushHair, eBehavior_BrushHair,  eBehavior_Floss,
                                      eBehavior_WashHair,  eBehavior_AdmireSelf, eBehavior_ApplyDeodorant};
    // Slot 0 is tooth brushing when the toothbrush is placed and hair brushing otherwise. Hair
    // brushing therefore comes up 1 time in 6 with the toothbrush and 2 in 6 without.
    const i32 r = RandomInt(6);
    Go(v, (r == 0 && CFurnitureManager::IsPlaced(eItem_ToothbrushStd)) ? eBehavior_BrushTeeth : c_aWash[r]);
    return true;
}

bool DropRooms::SecondBathroom(CVillager& v, i32 iArg)
{
    // Without the expansion the drop still counts as dealt with, and nothing starts.
    if (!CInventory::IsOwned(eItem_ExpansionBathroom2))
        return true;
    CTutorialTip::Queue(eTTipInfo10, 0, false);
    return Bathroom(v, iArg);
}

bool DropRooms::Hammock(CVillager& v, i32 iArg)
{
    if (CFurnitureManager::IsPlaced(eItem_HammockStd))
        ClearStart(v, iArg);
    return true;
}

bool DropRooms::Workshop(CVillager& v, i32)
{
    // Comes before the age test, so a child buries the remedy as well.
    if (On(eHouseState_AntTrapBeingLaid))
        return Start(v, eBehavior_BuryAntRemedy);
    if (!IsChild(v)) {
        // Repairs come before the career, so any grown villager mends what is broken, and they
        // return true. Career work, its refusal and the child's play set their behaviour and
        // return false, which hands the drop on to the house scene.
        if (const StateReaction* r = FirstOn(c_aWorkshopRepairs))
            return Start(v, r->iBehavior);
        if (Career(v) != eCareer_Workshop)
            return false;
        if (SickOrPregnant(v))
            RefuseNotUp(v);
        else
            Go(v, eBehavior_WorkOnCareer4);
        return false;
    }
    Go(v, eBehavior_PlayInWorkshopVariant0);
    return false;
}

bool DropRooms::Toilet(CVillager& v, i32)
{
    // A child skips the repair and goes on to the tests below, clogged or not.
    if (!IsChild(v) && On(eHouseState_ToiletClogged))
        return Start(v, eBehavior_FixBlockedToilet);
    // Spot 39 is free: with a bladder of 25 or more the villager goes, below that it refuses.
    if (!Taken(39)) {
        if (v.m_sStats.m_iBladder >= 25)
            Go(v, eBehavior_AnswerNatureCall);
        else
            RefuseNotUp(v);
        return true;
    }
    // Someone is on the toilet: hop about waiting.
    ClearPlan(v);
    // The waiting plan is a walk to area 36, an animation of length 2-4, three jumps and, at even
    // odds, a mumble. StartStep comes last, once all the steps are in.
    CVillagerPlans::PlanToWalkToArea(v, 36, 200, 0, false);
    const char* szAnim = RandomInt(100) >= 50 ? "HaveToPeeNW" : "HaveToPeeW";
    CVillagerPlans::PlanToAnimateByName(v, 2 + RandomInt(3), szAnim, false, 0.0f);
    for (i32 i = 0; i < 3; ++i)
        CVillagerPlans::PlanToJump(v, -1);
    if (RandomInt(100) >= 50)
        CVillagerPlans::PlanToPlaySound(v, eSound_Mumble, 2, 1.0f);
    CVillagerPlans::PlanToStopSound(v);
    CVillagerPlans::StartStep(v, v);
    return true;
}

bool DropRooms::Shower(CVillager& v, i32 iArg)
{
    // Refuses just when spots 34 and 50 are both held; one free spot is enough. With a dirtiness
    // under 20 nothing starts, yet the drop counts as dealt with.
    if (Taken(34) && Taken(50))
        RefuseShower(v);
    else if (v.m_sStats.m_iDirtiness >= 20)
        Go(v, ArgBehavior(iArg));
    return true;
}

bool DropRooms::SecondShower(CVillager& v, i32 iArg)
{
    if (CInventory::IsOwned(eItem_ExpansionBathroom2))
        Shower(v, iArg);
    return true;
}

bool DropRooms::Stove(CVillager& v, i32)
{
    // Groceries come before a served meal and both before cooking. The first two are open to
    // children; the age and food tests apply to cooking alone, through FeedAdult.
    if (On(eHouseState_GroceriesOnCounter))
        Go(v, eBehavior_PutAwayGroceries);
    else if (On(eHouseState_MealServed))
        Go(v, eBehavior_SitDownToMeal);
    else
        FeedAdult(v, eBehavior_PrepareMeal);
    return true;
}

bool DropRooms::Trash(CVillager& v, i32)
{
    if (theGameState::Instance()->Flag(eGameFlag_Trash).value != 0) {
        Go(v, eBehavior_TakeTrashOut);
        return true;
    }
    // The empty can says so.
    BehaviorArgumentBlock block;
    // The first value of the block is the string the confused villager shows.
    block.aInts[0] = eString_Text1981;
    v.SetBehavior(eBehavior_BeConfused, block.aInts);
    return true;
}

bool DropRooms::KitchenTable(CVillager& v, i32)
{
    // The cinnamon step needs insects still about as well as the cure's own state; otherwise the
    // table is used for food.
    if (On(eHouseState_AntCureNeedsCinnamon) && InsectsAbout())
        return Start(v, eBehavior_PrepareCinnamonIngredient);
    // Someone aged exactly c_iAdultAge counts with the children here, although IsChild says
    // otherwise. Past that age, hunger 34 means a snack and hunger 35 a cooked meal.
    const bool bSnack = v.m_sStats.m_iHunger < 35 || v.m_sIdentity.m_iAge <= c_iAdultAge;
    MealOrKitchenWork(v, bSnack ? eBehavior_LookForSnacks : eBehavior_PrepareMeal);
    return true;
}

bool DropRooms::Fridge(CVillager& v, i32)
{
    CEnvironment::StartState(eHouseState_KitchenSinkRunning);
    if (On(eHouseState_CounterMealSetDown))
        return Start(v, eBehavior_DoDishes);
    // At hunger 30 or less, or with the first sickness, it is a drink; from 31 up a snack. A fit
    // kitchen worker works instead, whatever the hunger.
    const bool bDrink = v.m_sStats.m_iHunger <= 30 || FirstSickness(v);
    MealOrKitchenWork(v, bDrink ? eBehavior_GetDrink : eBehavior_LookForSnacks);
    return true;
}

bool DropRooms::Snack(CVillager& v, i32 iArg)
{
    // Up to hunger 30 nothing starts and the villager's plan is left as it is.
    if (v.m_sStats.m_iHunger > 30)
        Go(v, ArgBehavior(iArg));
    return true;
}

bool DropRooms::Office(CVillager& v, i32)
{
    // The first match wins: a dead connection, then waiting mail, then the career. The refusal is
    // reached by office workers alone, so a sick villager of another career still browses.
    if (On(eHouseState_NoInternet))
        Go(v, eBehavior_FixRouter);
    else if (CPendingEvents::HasAny())
        Go(v, eBehavior_ReadEmail);
    else if (Career(v) != eCareer_Office)
        Go(v, eBehavior_BrowseWeb);
    else if (SickOrPregnant(v))
        RefuseNotUp(v);
    else
        Go(v, eBehavior_WorkOnCareer);
    return true;
}

bool DropRooms::OfficeDoor(CVillager& v, i32 iArg)
{
    // The same repair as in Office, but here the old plan is cleared first.
    if (On(eHouseState_NoInternet))
        return ClearStart(v, eBehavior_FixRouter);
    return Office(v, iArg);
}

bool DropRooms::Bed(CVillager& v, i32)
{
    return Start(v, (v.m_sStats.m_iEnergy > 50 || IsChild(v)) ? eBehavior_DanceToRadio : eBehavior_ListenToRadio);
}

bool DropRooms::SeesUpgrade(CVillager& v, i32 iArg)
{
    if (CRoomUpgrades::CountTrack(0) > 1)
        SayAbout(v, iArg);
    return true;
}

bool DropRooms::KitchenCorner(CVillager& v, i32 iArg)
{
    // Asks for exactly 3 on the track, where SeesUpgrade is content with 2 or more.
    if (CRoomUpgrades::CountTrack(0) == 3 && !v.m_sStats.IsSick() && IsChild(v))
        Go(v, ArgBehavior(iArg));
    return true;
}

bool DropRooms::Playroom(CVillager& v, i32 iArg)
{
    if (v.m_sStats.IsSick() || IsChild(v)) {
        Go(v, eBehavior_ShakeHead2);
        SayAbout(v, eString_IsNotFeelingUpToThis);
        return true;
    }
    return Start(v, iArg);
}

bool DropRooms::Rest(CVillager& v, i32)
{
    // Sickness or energy under 40 means sleep, and age just picks which kind. Someone aged exactly
    // c_iYoungBelow is not old, so it gets GetSleep3 or, when rested, jumps on the bed.
    if (v.m_sStats.IsSick() || v.m_sStats.m_iEnergy < 40)
        return Start(v, IsOld(v) ? eBehavior_GetSleep : eBehavior_GetSleep3);
    return Start(v, IsOld(v) ? eBehavior_MakeBed : eBehavior_JumpOnBed);
}

bool DropRooms::RestLight(CVillager& v, i32)
{
    // Differs from Rest in one point: the sleep is GetSleep3 at any age.
    if (v.m_sStats.IsSick() || v.m_sStats.m_iEnergy < 40)
        return Start(v, eBehavior_GetSleep3);
    return Start(v, IsOld(v) ? eBehavior_MakeBed : eBehavior_JumpOnBed);
}

bool DropRooms::Exercise(CVillager& v, i32 iArg)
{
    // A sick villager, or one with energy of 50 or less, keeps its plan, since ClearStart is not
    // reached.
    if (v.m_sStats.m_iEnergy > 50 && !v.m_sStats.IsSick())
        ClearStart(v, iArg);
    return true;
}

bool DropRooms::HotSpot38(CVillager& v, i32 iArg)
{
    FurnitureSpot spot = {};
    if (!FoundNear(v, 38, spot))
        return true;
    Go(v, ArgBehavior(iArg));
    // The serial found above ties the steps together: the piece marked as in use now is the one
    // the plan later switches off.
    CVillagerPlans::PlanToSwitchOffFurniture(v, spot.iSerial);
    CFurnitureManager::SetInUse(spot.iSerial, true, 0, 0, -1, 0, 0);
    return true;
}

bool DropRooms::HotSpot30(CVillager& v, i32 iArg)
{
    FurnitureSpot spot = {};
    if (FoundNear(v, 30, spot))
        Go(v, ArgBehavior(iArg));
    return true;
}

bool DropRooms::HotSpot55(CVillager& v, i32)
{
    FurnitureSpot spot = {};
    if (FoundNear(v, 55, spot)) {
        constexpr eBehavior c_aPlay[3] = {eBehavior_BotherFish, eBehavior_FeedFish, eBehavior_AdmireMagicFish};
        // Each of the three is equally likely.
        Go(v, c_aPlay[RandomInt(3)]);
    }
    return true;
}

bool DropRooms::HotSpot144(CVillager& v, i32 iArg)
{
    FurnitureSpot spot = {};
    if (FoundNear(v, 144, spot) && IsYoung(v))
        Go(v, ArgBehavior(iArg));
    return true;
}

bool DropRooms::AdultRepair(CVillager& v, i32 iArg)
{
    // Argument 0 picks the toilet and shower row, anything else the row of fires. Within a row the
    // first active state wins, so a dryer fire is put out before an oven fire.
    constexpr StateReaction c_aRooms[2][2] = {
        {{eHouseState_ToiletClogged, eBehavior_FixBlockedToilet}, {eHouseState_ShowerClogged, eBehavior_FixShower}},
        {{eHouseState_DryerLintFire, eBehavior_PutOutLaundryFire}, {eHouseState_OvenFire, eBehavior_PutOutStoveFire}}};
    if (IsChild(v))
        return true;
    if (const StateReaction* r = FirstOn(c_aRooms[iArg != 0 ? 1 : 0]))
        Go(v, r->iBehavior);
    return true;
}

bool DropRooms::Repairs(CVillager& v, i32 iArg)
{
    // Strictly older than c_iAdultAge: someone of exactly that age skips the hall list but still
    // gets the workshop's repairs, as Workshop tests IsChild. For those older, the hall list comes
    // even before the ant remedy, and Workshop's own list can then add just the second bathroom
    // sink.
    if (v.m_sIdentity.m_iAge > c_iAdultAge) {
        if (const StateReaction* r = FirstOn(c_aHallRepairs))
            return ClearStart(v, r->iBehavior);
    }
    return Workshop(v, iArg);
}

bool DropRooms::Television(CVillager& v, i32)
{
    ClearPlan(v);
    constexpr i32 c_iLikesTelevision = 75;
    const bool bSet =
        CFurnitureManager::IsPlaced(eItem_TVOldStyleStd) || CFurnitureManager::IsPlaced(eItem_TVFlatScreenStd);
    // Without a set nobody watches. With one, a villager that likes television always does and any
    // other on 21 draws in 100; the rest sit down.
    const bool bWatch = bSet && (v.m_sLikes.Has(c_iLikesTelevision) || RandomInt(100) <= 20);
    return Start(v, bWatch ? eBehavior_WatchTV : eBehavior_NeedToSitDown);
}

bool DropRooms::Socks(CVillager& v, i32 iArg)
{
    FurnitureSpot spot = {};
    // Needs both the hot spot near the feet and a step counter above 0; failing either, the plan
    // stays.
    if (FoundNear(v, 71, spot) && theGameState::Instance()->Flag(eGameFlag_StepCounter).value > 0)
        ClearStart(v, iArg);
    return true;
}

bool DropRooms::Garden(CVillager& v, i32)
{
    // The spray needs the orange peel, the trap laid and insects about. With the peel but one of
    // the others missing, the branch below says so and shakes the head; without the peel nothing
    // happens.
    if (On(eHouseState_AntCureOrangePeel) && On(eHouseState_AntTrapLaid) && InsectsAbout())
        return Start(v, eBehavior_FinishAntSpray);
    if (On(eHouseState_AntCureOrangePeel)) {
        SayAbout(v, eString_NeedsSomethingElseFirst);
        ClearPlan(v);
        CVillagerPlans::PlanToShakeHead(v, 3, 0);
        CVillagerPlans::StartStep(v, v);
    }
    return true;
}

bool DropRooms::Picnic(CVillager& v, i32 iArg)
{
    // The picnic blanket and the drinks table: the party's own behaviour
    // while it is on, else a meal for an adult.
    struct Party {
        HouseStateId state;
        eBehavior iParty;
        eBehavior iMeal;
    };
    // Argument 0 picks the picnic row, anything else the drinks row.
    constexpr Party c_aParties[2] = {{eHouseState_HotSpot151On, eBehavior_HavePicnic, eBehavior_PreparePicnic},
                                     {eHouseState_HotSpot152On, eBehavior_HaveRefreshingDrink, eBehavior_GetDrinks}};
    const Party& p = c_aParties[iArg != 0 ? 1 : 0];
    // Cleared before the choice, so the old plan is gone even when FeedAdult refuses.
    ClearPlan(v);
    if (On(p.state))
        Go(v, p.iParty);
    else
        FeedAdult(v, p.iMeal);
    return true;
}
