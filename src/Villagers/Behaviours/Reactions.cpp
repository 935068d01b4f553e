// Short answers to what just happened to a villager (nagging, a dirty room,
// a found collectable, a refusal, a confused moment) and small moods
// (dancing, relaxing, a seat, a chat, a snack, the rain).
#include "Collectables/CollectableItem.h"
#include "Game/FoodSupply.h"
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/SoundIds.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Behaviours/BlockValues.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"

namespace {

using namespace Steps;

// Things of the likes word list.
constexpr i32 c_iThingDancing = 31;
constexpr i32 c_iThingJumping = 38;
constexpr i32 c_iRunSpeed = 350;
constexpr i32 c_iChatSpeed = 240;
// The tutorial tips' scene key of the house.
constexpr i32 c_iHouseScene = 0;
// The poses of sitting and standing idle.
constexpr i32 c_iPoseSit = 2;

// A zero m_iPregnantSince means not pregnant; any other value counts as pregnant.
bool IsPregnant(const CVillager& v) { return v.m_sStats.m_iPregnantSince != 0; }
// Even odds of this group: RandomInt(100) < 50.
bool EvenOdds() { return Below(50); }

void JumpOnce(CVillager& v, i32 iHeight) { CVillagerPlans::PlanToJump(v, iHeight); }
// The time comes last here but second in PlanToPoseWithHead, so the call below reorders the
// arguments. HeadPose(v, 0, 3, 0, 4) is pose 0, head 3, frame 0, for a time of 4.
void HeadPose(CVillager& v, i32 iPose, i32 iHead, i32 iFrame, i32 t)
{
    CVillagerPlans::PlanToPoseWithHead(v, t, iPose, iHead, iFrame);
}

// Both x bounds come first, then both y bounds, in the order ToBox takes them. {491, 502, 763,
// 774} spans x 491-502 and y 763-774, not two corner points.
struct Box {
    i32 x0, x1, y0, y1;
};
void ToBoxOf(CVillager& v, const Box& b, i32 iSpeed = c_iWalk) { ToBox(v, b.x0, b.x1, b.y0, b.y1, iSpeed); }

// A sink run in a dirty room: the kitchen's or the first bathroom's.
void WashAtASink(CVillager& v, i32 iText)
{
    SetVillagerDoingText(v, iText);
    CTutorialTip::Queue(eTipRoomNeedsRenovation, c_iHouseScene, false);
    // Drawn once and kept, so that the area and the tap belong to the same sink: area 26 with the
    // kitchen tap, area 32 with the bathroom tap.
    const bool bKitchen = OneOf(2) == 0;
    const HouseStateId eTap = bKitchen ? eHouseState_KitchenSinkRunning : eHouseState_BathroomSinkRunning;
    Area(v, bKitchen ? 26 : 32, c_iRunSpeed);
    StateOn(v, eTap);
    Work(v, Range(2, 4));
    // Has to name the same state as StateOn above, or the sink would be left running after the
    // wash.
    StateOff(v, eTap);
    Finish(v);
}

void Giggle(CVillager& v)
{
    if (v.IsChild() && AtMost(19))
        Sound(v, eSound_Giggles);
}

void DanceAMix(CVillager& v)
{
    CVillagerPlans::PlanToDance(v, Range(2, 6));
    Work(v, Range(2, 3));
    CVillagerPlans::PlanToDance(v, Range(2, 11));
    Work(v, Range(2, 3));
    CVillagerPlans::PlanToDance(v, Range(3, 7));
}

void DanceOneOfFive(CVillager& v)
{
    // OneOf(5) gives 0 to 4. Draws 1, 2 and 3 have a case each, while 0 and 4 both fall to the
    // default, so the plain dance comes up twice as often as any other answer.
    switch (OneOf(5)) {
    case 1:
        JumpOnce(v, 20);
        JumpOnce(v, 20);
        Pose(v, 0, 2);
        JumpOnce(v, 20);
        JumpOnce(v, 20);
        break;
    case 2: CVillagerPlans::PlanToCheer(v, Range(5, 14)); break;
    case 3: CVillagerPlans::PlanToTwirlCW(v, Range(5, 14)); break;
    default: CVillagerPlans::PlanToDance(v, Range(5, 14)); break;
    }
}

// A confused look: pose 0 with the head's pose and frame both h (0-3).
void ConfusedLook(CVillager& v)
{
    const i32 h = Range(0, 3);
    HeadPose(v, 0, h, h, 1);
}

// The fossil collections, dug out with more care.
bool IsFossil(i32 iKind) { return (iKind >= 103 && iKind <= 114) || (iKind >= 134 && iKind <= 145); }

// FoundANewOne tests for uncommon kinds before it asks here, so only rare and ordinary kinds need
// a text.
i32 FoundText(i32 iKind)
{
    if (CCollectableItem::IsRare(iKind))
        return eSayFoundANewRareItem;
    return eSayFoundANewItem;
}

void DigUp(CVillager& v)
{
    // The hands are emptied before the digging; the callers put the found item into them
    // afterwards.
    Hold(v, eCarrying_Nothing);
    Bend(v, 1);
    Sound(v, eSound_DirtCrunch2);
}

void Rejoice(CVillager& v)
{
    // The dance is reached in two ways: jumping is disliked, or the first draw fails. Each further
    // jump needs another draw to succeed, so there are one to three. A villager that dislikes both
    // jumping and dancing gets no step at all.
    if (!v.m_sDislikes.Has(c_iThingJumping) && AtMost(49)) {
        JumpOnce(v, -1);
        if (AtMost(49)) {
            JumpOnce(v, -1);
            if (AtMost(49))
                JumpOnce(v, -1);
        }
    } else if (!v.m_sDislikes.Has(c_iThingDancing)) {
        CVillagerPlans::PlanToDance(v, 4);
    }
}

void FoundANewOne(CVillager& v, i32 iKind)
{
    if (CCollectableItem::IsUncommon(iKind))
        SetVillagerDoingLiteral(v, "Found a new uncommon item");
    else
        SetVillagerDoingText(v, FoundText(iKind));
    DigUp(v);
    // A fossil takes two more bends and a second crunch on top of DigUp, before the item appears
    // in the hands.
    if (IsFossil(iKind)) {
        Bend(v, 2);
        Sound(v, eSound_DirtCrunch2);
        Bend(v, 2);
    }
    // The collectable's kind number is passed directly as the thing to carry, without a
    // translation.
    Hold(v, iKind);
    Area(v, 112);
    PutDown(v);
    CVillagerPlans::PlanToPlaySound(v, eSound_DrawerClose, c_iSoundOnce, 0.5f);
    CVillagerPlans::PlanToAddMood(v, 20);
    StopSound(v);
    Rejoice(v);
}

// 20 px aside: down, right, left or up, the first whose cell is free.
void StepAside(CVillager& v)
{
    constexpr i32 c_iStep = 20;
    const vyoPoint feet = v.FeetPos();
    // For feet at (100, 200) the tries are (100, 220), (120, 200), (80, 200) and (100, 180). Only
    // the end point is tested, not the way to it. With all four blocked no step is planned, and
    // the villager carries on where it stands.
    const vyoPoint aTries[] = {
        vyoPoint(feet.x, feet.y + c_iStep), vyoPoint(feet.x + c_iStep, feet.y),
        vyoPoint(feet.x - c_iStep, feet.y), vyoPoint(feet.x, feet.y - c_iStep)};
    for (const vyoPoint& pt : aTries) {
        if (!ContentMap.IsBlocking(pt)) {
            ToPoint(v, pt);
            return;
        }
    }
}

void RefuseOnce(CVillager& v)
{
    NoVoice(v);
    Shake(v, 3);
    StopSound(v);
}

// Chat picks from this table with OneOf(7), so the number there has to change along with the
// entries.
constexpr i32 c_aChatTexts[] = {eSayChatting, eSayTellingAJoke, eSayArguing, eSayComplaining,
                                eSayPraising, eSayTeaching,     eSayStoryTime};

void ThinkingText(CVillager& v)
{
    // The order sets the priority: pregnancy, then food at 100 or less, then room for more
    // children. When none applies, the earlier text stays.
    if (IsPregnant(v))
        SetVillagerDoingText(v, eSayCaringForBaby);
    else if (CFoodSupply::GetFoodCount() <= 100)
        SetVillagerDoingText(v, eString_WorriedAboutFood);
    else if (CVillagerManager::CanHaveMoreChildren())
        SetVillagerDoingText(v, eSayThinking);
}

void EvenPose(CVillager& v, i32 iPoseA, i32 iPoseB, i32 t) { Pose(v, EvenOdds() ? iPoseA : iPoseB, t); }

void Twirl(CVillager& v)
{
    const bool bClockwise = EvenOdds();
    const i32 t = Range(1, 2);
    if (bClockwise)
        CVillagerPlans::PlanToTwirlCW(v, t);
    else
        CVillagerPlans::PlanToTwirlCCW(v, t);
}

void RainDance(CVillager& v)
{
    Twirl(v);
    CVillagerPlans::PlanToRevel(v, Range(1, 4));
    Face(v, 14, 7, Range(1, 2));
    if (AtMost(49)) {
        CVillagerPlans::PlanToCheer(v, Range(1, 4));
        Face(v, 0, 7, Range(1, 5));
        Twirl(v);
        CVillagerPlans::PlanToRevel(v, Range(1, 4));
    }
}

} // namespace

void BehaviorScripts::BeUnsure(CVillager& v)
{
    // Read once, so that the text, the gurgle and the second walk agree with each other. A
    // pregnant villager never takes the second walk.
    const bool bPregnant = IsPregnant(v);
    SetVillagerDoingText(v, bPregnant ? eSayCaringForBaby : eSayUnsureWhatToDo);
    ToBox(v, 1015, 1240, 1044, 1111, c_iSlowWalk);
    if (bPregnant)
        Sound(v, eSound_Babygurgle2);
    Pose(v, c_iPoseSit, Range(2, 6));
    if (!bPregnant && AtMost(50)) {
        ToBox(v, 842, 971, 738, 997, c_iSlowWalk);
        Shake(v, 4);
    }
    Pose(v, c_iPoseSit, Range(5, 11));
    StopSound(v);
    Finish(v);
}

void BehaviorScripts::RunAway(CVillager& v, const i32* pBlock)
{
    SetVillagerDoingText(v, BlockValues::StatusTextOrConfused(pBlock));
    constexpr Box c_aPlaces[] = {
        {491, 502, 763, 774}, {1449, 1460, 323, 334}, {1304, 1315, 1227, 1238}, {517, 528, 1386, 1397}};
    ToBoxOf(v, c_aPlaces[OneOf(4)], c_iRunSpeed);
    Finish(v);
}

void BehaviorScripts::RunAwayInDisgust(CVillager& v, const i32*) { WashAtASink(v, eSayRunningAwayInDisgust); }
void BehaviorScripts::CleanOffMud(CVillager& v, const i32*) { WashAtASink(v, eSayCleaningOffMud); }
void BehaviorScripts::FleeContaminatedRoom(CVillager& v, const i32*) { WashAtASink(v, eString_RoomIsContaminated); }

void BehaviorScripts::Dance(CVillager& v)
{
    // The dislike wins over the like.
    if (v.m_sDislikes.Has(c_iThingDancing)) {
        // Leaves without a dancing text, new steps or a Finish.
        CVillagerPlans::Clear(v, v, false);
        return;
    }
    SetVillagerDoingText(v, eSayDancing);
    if (v.m_sLikes.Has(c_iThingJumping)) {
        // Liking jumps replaces the dance with 30 jumps, each with its own height from 10 to 24.
        // No sound is planned on this path, so it returns without StopSound.
        for (i32 i = 0; i < 30; ++i)
            JumpOnce(v, Range(10, 24));
        Finish(v);
        return;
    }
    // AtMost and AtLeast each make their own draw, so these are not bands of a single roll: the
    // second chance applies only to runs that failed the first.
    if (AtMost(5)) {
        Giggle(v);
        CVillagerPlans::PlanToDance(v, Range(8, 17));
    } else if (AtLeast(86)) {
        DanceAMix(v);
    } else {
        Giggle(v);
        DanceOneOfFive(v);
    }
    StopSound(v);
    Finish(v);
}

void BehaviorScripts::Relax(CVillager& v)
{
    SetVillagerDoingText(v, eSayRelaxing);
    constexpr Box c_aPlaces[] = {
        {1376, 1665, 472, 631}, {830, 941, 1717, 1796}, {1326, 1447, 1282, 1363}, {1929, 1978, 1823, 1874}};
    ToBoxOf(v, c_aPlaces[OneOf(4)]);
    Pose(v, c_iPoseSit, Range(20, 39));
    Finish(v);
}

void BehaviorScripts::HangOutByPool(CVillager& v)
{
    SetVillagerDoingText(v, eSayHangingOutByThePool);
    constexpr f32 c_fSlow = 0.02f;
    Area(v, 123);
    Anim(v, eAnim_Bend, Range(1, 2), c_fSlow);
    Pose(v, 1, 3);
    Sound(v, eSound_StepInWater);
    Pose(v, 1, 2);
    Anim(v, eAnim_Sit_In_Chair_NW, Range(4, 9), c_fSlow);
    // The resting animation is drawn once for the whole stay.
    const eAnimKey eRest = EvenOdds() ? eAnim_RestingLegsW : eAnim_Lie_SW;
    Anim(v, eRest, Range(4, 9), c_fSlow);
    Sound(v, eSound_StepInWater);
    Sound(v, eSound_StepInWater);
    Area(v, 123);
    Finish(v);
}

void BehaviorScripts::BeConfused(CVillager& v, const i32* pBlock)
{
    SetVillagerDoingText(v, eString_Confused);
    CTutorialTip::Queue(eTTipStandAloneConfused, c_iHouseScene, false);
    ConfusedLook(v);
    ConfusedLook(v);
    NoVoice(v);
    ConfusedLook(v);
    if (AtMost(50))
        Pose(v, 1, 1);
    Pose(v, 0, 1);
    StopSound(v);
    // The planned looks belong to the villager, but the status line is shared, so the reason from
    // the block is shown only while this villager is the selected one.
    if (theGameState::Instance()->GetSelectedVillager() == v.m_iId)
        CStatusLine::ShowString(BlockValues::StatusTextOrConfused(pBlock), -1);
    Finish(v);
}

void BehaviorScripts::CollectItemForScientists(CVillager& v, const i32* pBlock)
{
    // The old plan goes before the kind is checked, so a refused kind leaves the villager without
    // text, new steps or Finish.
    CVillagerPlans::Clear(v, v, false);
    const i32 iKind = pBlock[0];
    // The kind comes from the starter's block: only a collection's kind is
    // acted on.
    if (!BlockValues::IsFoundItemKind(iKind))
        return;
    // A kind already in the collection is dug up and passed on to the selling behaviour; the first
    // of its kind is carried to area 112 and celebrated instead.
    if (CCollectableItem::GetCount(iKind) > 0) {
        SetVillagerDoingText(v, eSayCollectingAnItemForTheScientists);
        DigUp(v);
        Hold(v, iKind);
        StopSound(v);
        v.SetBehavior(eBehavior_SellCollectibleOnline, nullptr);
    } else {
        FoundANewOne(v, iKind);
    }
    Finish(v);
}

void BehaviorScripts::ShakeHead(CVillager& v)
{
    SetVillagerDoingText(v, eSayShakingHead);
    StepAside(v);
    RefuseOnce(v);
    Finish(v);
}

void BehaviorScripts::ShakeHead2(CVillager& v)
{
    SetVillagerDoingText(v, eSayShakingHead);
    StepAside(v);
    RefuseOnce(v);
    RefuseOnce(v);
    Finish(v);
}

void BehaviorScripts::Sit(CVillager& v)
{
    SetVillagerDoingText(v, eSaySitting);
    // Drawn once a run, then kept for every villager.
    if (CBehaviors::GetSittingTime() == 0)
        CBehaviors::SetSittingTime(Range(10, 19));
    // Zero marks a time not drawn yet. The range 10 to 19 never yields zero, so later calls reuse
    // the first draw.
    Pose(v, c_iPoseSit, CBehaviors::GetSittingTime());
    Finish(v);
}

void BehaviorScripts::Chat(CVillager& v)
{
    // Set before the partner is looked for, so a villager that finds nobody keeps the chat text
    // with nothing planned.
    SetVillagerDoingText(v, c_aChatTexts[OneOf(7)]);
    // Anybody but the villager itself; alone, it has nobody to chat with.
    constexpr i32 c_iAnybody = 7;
    CVillager* pPartner = CVillagerManager::RandomOtherMemberByFlags(v, c_iAnybody, -1, nullptr);
    if (!pPartner)
        return;
    CVillager& q = *pPartner;
    // The partner's own plan is replaced by a pose of 30 and started at once, which keeps it in
    // place while the other walks up. The chat steps below add up to 16 to 28, not counting the
    // walk.
    CVillagerPlans::Clear(q, q, false);
    Pose(q, 16, 30);
    CVillagerPlans::StartStep(q, q);
    const vyoPoint at = q.FeetPos();
    // The meeting spot is taken from the partner's feet now: a partner at (500, 600) is met at
    // (520, 675).
    To(v, at.x + 20, at.y + 75, c_iChatSpeed);
    Work(v, Range(4, 8));
    if (AtLeast(20))
        HeadPose(v, 0, 3, 0, 4);
    else
        Pose(v, 15, 4);
    Work(v, Range(4, 8));
    Work(v, Range(4, 8));
    Finish(v);
}

void BehaviorScripts::CareOrWorry(CVillager& v)
{
    ThinkingText(v);
    const bool bPregnant = IsPregnant(v);
    // One shift for the whole route, so the way back follows the way out. With a = 40 the walk
    // goes through (936, 1023), (822, 1044), (697, 1048) and (559, 986), then returns by the same
    // points.
    const i32 a = Range(0, 79);
    if (bPregnant)
        Sound(v, eSound_Babygurgle2);
    To(v, 936, 983 + a);
    To(v, 822, 1004 + a);
    EvenPose(v, c_iPoseSit, 0, 3);
    To(v, 697, 1008 + a);
    To(v, 559, 946 + a);
    Pose(v, 0, 3);
    To(v, 697, 1008 + a);
    if (EvenOdds())
        Pose(v, 0, 3);
    To(v, 822, 1004 + a);
    To(v, 936, 983 + a);
    if (bPregnant)
        StopSound(v);
    Finish(v);
}

void BehaviorScripts::DrinkRain(CVillager& v)
{
    SetVillagerDoingText(v, eSayDrinkingRain);
    if (CInventory::IsOwned(eItem_ExpansionReardeck))
        ToBox(v, 369, 380, 723, 734);
    else if (EvenOdds())
        ToBox(v, 1857, 1922, 1223, 1308);
    else
        ToBox(v, 1389, 1546, 1554, 1629);
    // Drawn before the loop; a draw inside the condition would change the limit on each pass.
    const i32 n = Range(1, 2);
    for (i32 i = 0; i < n; ++i)
        RainDance(v);
    CVillagerPlans::PlanToCheer(v, Range(4, 5));
    Finish(v);
}

void BehaviorScripts::Eat(CVillager& v)
{
    SetVillagerDoingText(v, eSayEating);
    ToBox(v, 1013, 1040, 522, 535);
    // Two bites, each stopping its own sound before the face and pose. The meal itself is counted
    // once, after the loop.
    for (i32 i = 0; i < 2; ++i) {
        Sound(v, eSound_Eating);
        Work(v, Range(2, 3));
        StopSound(v);
        Face(v, 10, -2, 1);
        Pose(v, 5, 1);
    }
    CVillagerPlans::PlanToEat(v, 5);
    CVillagerPlans::PlanToSubtractEnergy(v, 2);
    Finish(v);
}

void BehaviorScripts::WanderSlowly(CVillager& v)
{
    // No text of its own, and the plan waits for the runner.
    const vyoPoint from = v.FeetPos();
    for (i32 i = 0; i < 6; ++i) {
        // dx runs from -22 to 87 and dy from 62 to 171. A draw of 150 leaves 40 after the
        // remainder, which gives a dx of 18. Remainders 0 to 89 come from two draws each, 90 to
        // 109 from one, so smaller offsets are likelier.
        const i32 dx = RandomInt(200) % 110 - 22;
        const i32 dy = RandomInt(200) % 110 + 62;
        // Each target is measured from the starting point, not from the last stop, so the six
        // walks stay in one box below the start instead of drifting away.
        To(v, from.x + dx, from.y + dy, c_iSlowWalk);
        Pose(v, 5, 9 + RandomInt(100) % 8);
    }
}
