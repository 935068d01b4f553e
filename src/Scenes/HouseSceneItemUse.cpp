/*
 * Carries out the selected item's effect on a villager or at a place in the world, then settles
 * what happens to the selection. UseItemOnVillager sends place items to AtPlace, even when a
 * villager was touched, and the others to OnVillager. Both answer with an eOutcome, and the
 * toolbar is changed only at the end, from that answer. The effects change stats at once, queue
 * steps through CVillagerPlans or start a behavior; where the old plan is cleared, this comes
 * before the new steps are queued.
 */
#include "Scenes/HouseSceneItemUse.h"
#include "Achievements/Achievement.h"
#include "Collectables/CollectableItem.h"
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Inventory/ItemIds.h"
#include "Inventory/ItemToolbar.h"
#include "Scenes/HouseScenePraise.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"
#include <algorithm>

namespace {

// Used spends the item and ends the selection, Deselected only ends the selection, and Kept leaves
// the toolbar as it is.
enum eOutcome { eOutcome_Used, eOutcome_Deselected, eOutcome_Kept };

constexpr i32 c_iAdultAge = 280;
constexpr i32 c_iComputerSpot = 18;
constexpr i32 c_iFirstWeed = 125;
constexpr i32 c_iEmployedOrElder = 6;
constexpr i32 c_iOpenBound = 7;
constexpr i32 c_iTimes = 3;
constexpr i32 c_iMaxProgress = 3000;

void Animate(CVillager& v) { CVillagerPlans::PlanToAnimateByName(v, 2, "HeadUpEyeCloseE", false, 1.0f); }

// Does not clear the plan, unlike Drinks: a caller that wants the old plan gone clears it first.
void Eats(CVillager& v)
{
    CSoundBank::Play(eSound_Eating);
    Animate(v);
}

void Drinks(CVillager& v)
{
    CSoundBank::Play(eSound_Drinking);
    // Must come before Animate, or the animation just queued would go with the old plan.
    CVillagerPlans::Clear(v, v, false);
    Animate(v);
}

void Pleased(CVillager& v) { v.m_sStats.AddHappiness(RandomInt(3) + 1); }

// The last praise and the streak are reset before each round, so that each of the three calls
// finds no earlier praise on record, not even the one from the round before.
void ThreeTimes(CVillager& v, void (*Act)(CVillager&))
{
    for (i32 i = 0; i < c_iTimes; ++i) {
        v.m_sStats.m_eLastPraised = -1;
        v.m_sStats.m_iPraiseStreak = 0;
        Act(v);
    }
}

// For behaviors that need no data block; running away needs one and calls SetBehavior directly.
void Start(CVillager& v, eBehavior e) { v.SetBehavior(e, nullptr); }

void Sleepy(CVillager& v)
{
    Drinks(v);
    v.m_sStats.AddEnergy(-(RandomInt(20) + 10));
    // A draw below 15 sends it to sleep, the rest to a nap; MegaChamExtract turns the odds around
    // with its limit of 75.
    Start(v, RandomInt(100) < 15 ? eBehavior_GetSleep : eBehavior_TakeNap);
}

// Drinks clears the plan first, so the five jumps are queued on an empty one, behind the drinking
// animation.
void Lively(CVillager& v)
{
    Drinks(v);
    v.m_sStats.AddHunger(-4);
    v.m_sStats.AddEnergy(RandomInt(50) + 40);
    for (i32 i = 0; i < 5; ++i)
        CVillagerPlans::PlanToJump(v, RandomInt(25));
    Start(v, RandomInt(100) > 14 ? eBehavior_ExerciseOutdoors : eBehavior_DoKungFu);
}

void Fruit(CVillager& v)
{
    Eats(v);
    CVillagerStats& s = v.m_sStats;
    s.AddHealth(RandomInt(5) + 2, eCauseOfDeath_None);
    s.AddHappiness(RandomInt(5) + 2);
    s.AddEnergy(RandomInt(5) + 2);
    s.AddHunger(-3);
    ThreeTimes(v, HouseScenePraise::Praise);
}

// Leaves the villager's plan uncleared. The counter for yummy candy goes up here and in the other
// candy cases except the salty one, which has its own.
void Candy(CVillager& v, i32 iHappinessDraw)
{
    CSoundBank::Play(eSound_Eating);
    CAchievement::AddProgress(eAchievement_GaveYummyCandy, 1);
    v.m_sStats.AddHunger(-2);
    Animate(v);
    v.m_sStats.AddHappiness(RandomInt(iHappinessDraw) + 2);
    ThreeTimes(v, HouseScenePraise::Praise);
}

// The toy makes a grown-up (the one it touched, or an employed one or an
// elder) tell the children a story. With no grown-up at home nobody
// tells: the toy stays.
eOutcome MagicBarker(CVillager& v)
{
    // A touched child is never the teller itself; it only sets off the search for one.
    CVillager* pTeller = v.m_sIdentity.m_iAge >= c_iAdultAge ? &v : CVillagerManager::RandomMemberByFlags(c_iEmployedOrElder, -1, nullptr);
    // Leaves before any stat or plan is changed, so a toy that is kept has had no effect on
    // anybody.
    if (!pTeller)
        return eOutcome_Kept;
    CVillagerPlans::Clear(*pTeller, *pTeller, false);
    pTeller->m_sStats.AddHappiness(RandomInt(2) + 4);
    Start(*pTeller, eBehavior_TellStory);
    CVillagerManager::CheerChildren(5);
    CVillagerManager::StartBehaviorForAll(eBehavior_ListenToStory, c_iOpenBound, c_iAdultAge, -1, nullptr, 0);
    return eOutcome_Used;
}

// Two jumps of its own height, a wave, and off it goes.
void HopsAndWaves(CVillager& v)
{
    for (i32 i = 0; i < 2; ++i)
        CVillagerPlans::PlanToJump(v, v.m_sStats.m_iJumpHeight);
    CVillagerPlans::PlanToAnimateByName(v, 3, "WaveAtPlayer", false, 1.0f);
    // No behavior is started after these steps, so the plan has to be set going here. Both callers
    // cleared it before eating, so the hops follow the eating animation.
    CVillagerPlans::StartStep(v, v);
}

// The data block for running away: the first entry is the string to show, the other seven are
// zero.
constexpr i32 c_aRunAwayBlock[8] = {eString_RunningAway};

// A working villager and its partner celebrate; one without a career runs
// off embarrassed.
void Perfume(CVillager& v)
{
    CVillagerPlans::Clear(v, v, false);
    // Category 0 stands for no career. It returns here, so neither the partner nor the villager's
    // mood is touched.
    if (v.m_sJob.Category() == 0) {
        v.SetBehavior(eBehavior_RunAway, c_aRunAwayBlock);
        return;
    }
    CVillager* pPartner = v.m_sIdentity.m_iSex == 1 ? CVillagerManager::GetHusband() : CVillagerManager::GetWife();
    // The partner may be missing, or be the villager itself; the second test keeps it from being
    // cleared and started twice.
    if (pPartner && pPartner != &v) {
        CVillagerPlans::Clear(*pPartner, *pPartner, false);
        Start(*pPartner, eBehavior_CelebrateMarriage);
    }
    Start(v, eBehavior_CelebrateMarriage);
    CVillagerPlans::PlanToAddMood(v, 35);
    Pleased(v);
}

// A candy from far away: a treat, a call of nature, a fright, a rash or a
// cure-all, by chance.
void ImportedCandy(CVillager& v)
{
    CVillagerStats& s = v.m_sStats;
    // Cleared before Eats, whose animation would otherwise be lost.
    CVillagerPlans::Clear(v, v, false);
    CAchievement::AddProgress(eAchievement_GaveYummyCandy, 1);
    Eats(v);
    switch (RandomInt(5)) {
    case 0:
        s.AddHappiness(RandomInt(8) + 5);
        HopsAndWaves(v);
        break;
    case 1:
        s.AddHappiness(-5);
        // The bladder is set outright, not added to, so the call of nature comes whatever it was
        // before.
        s.SetBladder(90);
        Start(v, eBehavior_AnswerNatureCall);
        break;
    case 2:
        s.AddHappiness(-5);
        v.SetBehavior(eBehavior_RunAway, c_aRunAwayBlock);
        break;
    case 3: s.CatchSickness(eSickness_SkinRash); break;
    default:
        s.AddHealth(20, eCauseOfDeath_None);
        // The cure-all lowers both illness flags and also cures the six sicknesses by name; a new
        // kind of sickness has to be added to the list to be covered.
        s.m_bIllnessA = s.m_bIllnessB = false;
        for (i32 k : {eSickness_Stomach, eSickness_SkinRash, eSickness_Headache, eSickness_SoreThroat, eSickness_Cough,
                      eSickness_Hiccups})
            s.Cure(k);
        break;
    }
}

// A candy that fell on the floor: some energy, a tired spell, a burst of
// work or a stomach ache, by chance.
void DirtyCandy(CVillager& v)
{
    CVillagerPlans::Clear(v, v, false);
    CAchievement::AddProgress(eAchievement_GaveYummyCandy, 1);
    Eats(v);
    switch (RandomInt(4)) {
    case 0:
        v.m_sStats.AddEnergy(RandomInt(5) + 2);
        HopsAndWaves(v);
        break;
    // The loss is queued as a step of the plan, while Sleepy takes its energy at once.
    case 1: CVillagerPlans::PlanToSubtractEnergy(v, RandomInt(30) + 30); break;
    // Progress 500 becomes 2000, and 900 would be 3600 but stops at 3000. Without a career it is
    // set to 0.
    case 2:
        // Progress stays within a level's 3000.
        v.m_sJob.m_iProgress = v.m_sJob.Category() == 0 ? 0 : std::min(v.m_sJob.m_iProgress * 4, c_iMaxProgress);
        break;
    default: v.m_sStats.CatchSickness(eSickness_Stomach); break;
    }
}

void Encyclopedia(CVillager& v)
{
    CVillagerPlans::Clear(v, v, false);
    Pleased(v);
    const i32 t = RandomInt(100);
    // The same topic goes into the likes and out of the dislikes, so that it does not stand in
    // both.
    v.m_sLikes.Add(t);
    v.m_sDislikes.Remove(t);
    Start(v, eBehavior_Study);
}

// Every case that breaks out of the switch counts as used; only MagicBarker gives its own answer,
// and an unknown item is kept.
eOutcome OnVillager(CVillager& v, i32 iItem)
{
    CVillagerStats& s = v.m_sStats;
    switch (iItem) {
    case eItem_ChamomilleSoda:
    case eItem_SleepingPills: Sleepy(v); break;
    case eItem_EnergyDrink:
    case eItem_PepPills: Lively(v); break;
    case eItem_MegaChamExtract:
        CSoundBank::Play(eSound_Drinking);
        s.AddHunger(-7);
        CVillagerPlans::Clear(v, v, false);
        Animate(v);
        CVillagerPlans::PlanToSubtractEnergy(v, RandomInt(30) + 30);
        Start(v, RandomInt(100) < 75 ? eBehavior_GetSleep : eBehavior_TakeNap);
        break;
    case eItem_Candy:
        CSoundBank::Play(eSound_Eating);
        s.AddHunger(-2);
        CAchievement::AddProgress(eAchievement_GaveYummyCandy, 1);
        Animate(v);
        s.AddHappiness(RandomInt(2) + 2);
        ThreeTimes(v, HouseScenePraise::Praise);
        break;
    // No hunger is stilled and nothing is animated: the villager is scolded three times where
    // other candy praises.
    case eItem_SaltyCandy:
        CSoundBank::Play(eSound_Eating);
        CAchievement::AddProgress(eAchievement_GaveNastyCandy, 1);
        ThreeTimes(v, HouseScenePraise::Scold);
        break;
    case eItem_BloodOrange:
        Eats(v);
        s.AddHunger(-3);
        s.AddHealth(RandomInt(5) + 2, eCauseOfDeath_None);
        s.AddHappiness(RandomInt(3) + 2);
        s.AddEnergy(RandomInt(5) + 2);
        ThreeTimes(v, HouseScenePraise::Praise);
        break;
    case eItem_Mango:
    case eItem_Banana: Fruit(v); break;
    case eItem_FruitCandy:
    case eItem_AniceCandy:
    case eItem_MintCandy:
    case eItem_CinnamonCandy: Candy(v, 3); break;
    case eItem_Vitamins:
        CVillagerPlans::Clear(v, v, false);
        Eats(v);
        CVillagerPlans::PlanToAddMood(v, 35);
        CVillagerPlans::PlanToAddHealth(v, RandomInt(5) + 3);
        Pleased(v);
        break;
    case eItem_Purell:
        CVillagerPlans::Clear(v, v, false);
        CVillagerPlans::PlanToWork(v, RandomInt(3) + 2);
        CVillagerPlans::PlanToAddMood(v, 35);
        CVillagerPlans::PlanToAddHealth(v, 10);
        Pleased(v);
        break;
    case eItem_DesensitizationKit:
        CVillagerPlans::Clear(v, v, false);
        Pleased(v);
        v.m_sDislikes.Remove(v.m_sDislikes.First());
        Start(v, eBehavior_Study);
        break;
    case eItem_MagicBarker: return MagicBarker(v);
    case eItem_ManPerfume:
    case eItem_WomanPerfume: Perfume(v); break;
    case eItem_ImportedCandy: ImportedCandy(v); break;
    case eItem_DirtyCandy: DirtyCandy(v); break;
    case eItem_Encyclopedia: Encyclopedia(v); break;
    default: return eOutcome_Kept;
    }
    return eOutcome_Used;
}

// The weed bomb works wherever it is dropped; the other place items need their spot.
eOutcome AtPlace(i32 iItem, vyoPoint w)
{
    if (iItem == eItem_WeedBomb) {
        // The place decides only whether the burst is seen. It covers a fixed stretch of the
        // world, not the touched point: draws of 400 and 50 land at (1540, 60).
        if (ContentMap.GetTerrain(w) == ContentMap_c_iTerrainOpenGround)
            for (i32 i = 0; i < 20; ++i) {
                const i32 x = RandomInt(860);
                const i32 y = RandomInt(130);
                CFloatingAnim::Spawn(eEffect_Algae, vyoPoint(1140 + x, 10 + y), 1, false, eEffectMotion_None, 7, false);
            }
        // Outside the terrain test, so the weeds go even when no burst is shown.
        CCollectableItem::RemoveMessGroup(c_iFirstWeed);
        return eOutcome_Used;
    }
    if (iItem == eItem_AntiSpamSoftware && ContentMap.GetRoom(w) == c_iComputerSpot) {
        theGameState::Instance()->Flag(eGameFlag_AntiSpam).set = 1;
        CVillagerManager::StartBehaviorForAll(eBehavior_CelebrateHouseUpgrade2, c_iOpenBound, c_iOpenBound, -1, nullptr, 0);
        CStatusLine::ShowString(eString_AntiSpamSoftwareInstalled, -1);
        return eOutcome_Used;
    }
    // Also the end for place items that have no rule above: the message shows and the item is put
    // back unspent.
    CStatusLine::ShowString(eString_YouCantUseThisHere, -1);
    return eOutcome_Deselected;
}

// The items used on a villager that are built so far.
constexpr i32 c_aOnVillagers[] = {eItem_ChamomilleSoda, eItem_SleepingPills, eItem_EnergyDrink, eItem_PepPills,
                                  eItem_MegaChamExtract, eItem_Candy, eItem_SaltyCandy, eItem_BloodOrange,
                                  eItem_Mango, eItem_Banana, eItem_FruitCandy, eItem_AniceCandy, eItem_MintCandy,
                                  eItem_CinnamonCandy, eItem_Vitamins, eItem_Purell, eItem_DesensitizationKit,
                                  eItem_MagicBarker, eItem_ManPerfume, eItem_WomanPerfume, eItem_ImportedCandy,
                                  eItem_DirtyCandy, eItem_Encyclopedia};

// The range relies on the order of the item ids: an id added between the two ends becomes a place
// item and no longer reaches OnVillager.
bool IsForPlaces(i32 iItem) { return iItem == eItem_WeedBomb || (iItem >= eItem_ChairRepairKit && iItem <= eItem_AntiSpamSoftware); }

} // namespace

// The list must match the switch in OnVillager: an item missing here is reported as not handled,
// and one listed here without a case is kept with no effect.
bool HouseSceneItemUse::Handles(i32 iItem)
{
    for (i32 i : c_aOnVillagers)
        if (i == iItem)
            return true;
    return IsForPlaces(iItem);
}

void HouseSceneItemUse::UseItemOnVillager(CVillager* pV, i32 iItem, vyoPoint w)
{
    eOutcome e = eOutcome_Kept;
    // Asked before the villager, so a place item dropped on somebody neither selects nor changes
    // them. An item for villagers with a null pV stays Kept.
    if (IsForPlaces(iItem)) {
        e = AtPlace(iItem, w);
    } else if (pV) {
        CVillagerManager::Select(pV->m_iId);
        e = OnVillager(*pV, iItem);
    }
    // Spent while it is still selected: UseSelected works on the selection, so it has to run
    // before CancelSelection.
    if (e == eOutcome_Used)
        CItemToolbar::UseSelected();
    if (e != eOutcome_Kept)
        CItemToolbar::CancelSelection();
}
