// The behaviours of the family's big and small moments: celebrations of a
// promotion, a marriage, a new baby and a house upgrade, being disrupted,
// arguing, pleading, remembering the dead at the grave and a "Hey!" at the
// player.
#include "House/HouseStateIds.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/Villager.h"

namespace {

using namespace Steps;

constexpr i32 c_iFemale = 1;
// Default height for Jumps, handed on unchanged to PlanToJump when the caller names no height.
constexpr i32 c_iOwnJump = -1;
constexpr i32 c_iPartySpeed = 240;
constexpr i32 c_iWeddingSpeed = 350;
// Held kinds of the celebrations and the grave.
constexpr i32 c_iHeldFlowers = 7;
constexpr i32 c_iHeldWeddingCake = 10;
constexpr i32 c_iHeldWeddingPie = 12;
constexpr i32 c_iHeldBranch = 37;
constexpr i32 c_iHeldGift = 60;
// Floating effects: the candle strip and the petal strip.
constexpr i32 c_iEffectCandle = 9;
constexpr i32 c_iEffectPetals = 10;
// The built-in animation of the crowd cheer.
constexpr i32 c_iCheerAnim = 15;
// The speed of the upgrade dances.
constexpr f32 c_fUpgradeDanceSpeed = 0.02f;

bool IsFemale(const CVillager& v) { return v.m_sIdentity.m_iSex == c_iFemale; }

void Jumps(CVillager& v, i32 iCount, i32 iHeight = c_iOwnJump)
{
    // Each jump is a step of its own, all at the same height; a count of 0 or less plans nothing.
    for (i32 i = 0; i < iCount; ++i)
        CVillagerPlans::PlanToJump(v, iHeight);
}

void DanceFor(CVillager& v, i32 t) { CVillagerPlans::PlanToDance(v, t); }
void HeadPose(CVillager& v, i32 iHeadPose, i32 iHeadFrame, i32 t)
{
    // The body pose is fixed at 0, so callers vary only the head, and the time moves ahead of the
    // pose numbers.
    CVillagerPlans::PlanToPoseWithHead(v, t, 0, iHeadPose, iHeadFrame);
}

// A dance at a celebration, then three jumps and a wave.
void CheerUp(CVillager& v)
{
    DanceFor(v, Range(4, 8));
    Jumps(v, 3);
    Anim(v, eAnim_WaveAtPlayer, 3);
}

// Plans one cheer out of four kinds. Celebrate calls it six times and each call draws afresh, so
// the same kind can come up more than once.
void CelebrateOnce(CVillager& v)
{
    switch (OneOf(4)) {
    case 0:
        Sound(v, eSound_Crowds);
        CVillagerPlans::PlanToAnimate(v, 6, c_iCheerAnim, false, 0.0f);
        break;
    case 1:
        Sound(v, eSound_Crowds);
        // One jump per call, so that each of the six draws its own height; a single call with a
        // count of 6 would use one height for all.
        for (i32 i = 0; i < 6; ++i)
            Jumps(v, 1, Range(5, 19));
        break;
    case 2:
        DanceFor(v, Range(4, 8));
        break;
    default:
        Anim(v, eAnim_WaveAtPlayer, 4);
        break;
    }
}

// The twelve dances of an upgrade party: the first ten for 8-11 s.
constexpr eAnimKey c_aUpgradeDances[] = {
    eAnim_Joy_Twirl_CW, eAnim_Twirl_CCW, eAnim_Disco, eAnim_Do_The_Monkey, eAnim_Revel, eAnim_Dance1,
    eAnim_Dance2,       eAnim_Dance3,    eAnim_Dance4, eAnim_Dance5,       eAnim_ElaineDance, eAnim_Cheer,
};
// Taken from the array, so the draw in CelebrateHouseUpgrade keeps to its bounds when a dance is
// added or removed.
constexpr i32 c_iNumUpgradeDances = sizeof(c_aUpgradeDances) / sizeof(c_aUpgradeDances[0]);

// The two exceptions are matched by key, not by position, so the dances can be reordered; a new
// one gets 8-11 unless it is named here.
i32 UpgradeDanceTime(eAnimKey eDance)
{
    if (eDance == eAnim_ElaineDance)
        return Range(8, 15);
    if (eDance == eAnim_Cheer)
        return Range(8, 13);
    return Range(8, 11);
}

void Yay(CVillager& v) { SoundBySex(v, eSound_FemaleYay1, eSound_MaleYay1); }

// The walk has to be planned first, because the shared script ends the plan itself with Finish. It
// is called directly and not through CBehaviors::Start, so the journal records only the behaviour
// that was started.
void CelebrateUpgradeNear(CVillager& v, i32 x, i32 y, i32 iWidth, i32 iHeight)
{
    Near(v, x, y, iWidth, iHeight, c_iPartySpeed);
    BehaviorScripts::CelebrateHouseUpgrade(v);
}

void Mumble(CVillager& v, i32 iPose, i32 t)
{
    Sound(v, eSound_Mumble);
    Pose(v, iPose, t);
}

// A pose followed by one low jump of height 5; the arguments use it as their angry beat.
void Stamp(CVillager& v, i32 iPose, i32 t)
{
    Pose(v, iPose, t);
    Jumps(v, 1, 5);
}

// Draws one of three quarrels. The first adds up to 1-2, 1, 1-2, 1-2, 1 and 1, so 6 to 9 of
// posing, with two more beats of jumping than the second, which has a single Stamp.
void ArgueAsWoman(CVillager& v)
{
    switch (OneOf(3)) {
    case 0:
        Mumble(v, 16, Range(1, 2));
        Stamp(v, 11, 1);
        Stamp(v, 16, Range(1, 2));
        Mumble(v, 16, Range(1, 2));
        Stamp(v, 11, 1);
        Pose(v, 11, 1);
        break;
    case 1:
        Mumble(v, 16, Range(1, 2));
        Anim(v, eAnim_HandUpSouth, 1);
        Stamp(v, 11, 1);
        Mumble(v, 16, Range(1, 2));
        Anim(v, eAnim_HandUpSouth, 1);
        Pose(v, 11, 1);
        break;
    default:
        Mumble(v, 10, 1);
        HeadPose(v, 0, 0, 1);
        Mumble(v, 10, 1);
        Anim(v, eAnim_SwingArm, 3);
        Pose(v, 10, 1);
        HeadPose(v, 0, 0, Range(1, 2));
        break;
    }
}

// There is one fixed sequence here and only its times are drawn: 1 + 1 + 1-2 + 1-2, so 4 to 6 of
// posing, plus two jumps of height 5.
void ArgueAsMan(CVillager& v)
{
    Mumble(v, 13, 1);
    HeadPose(v, 3, 3, 1);
    Sound(v, eSound_Mumble);
    Jumps(v, 1, 5);
    Stamp(v, 13, Range(1, 2));
    HeadPose(v, 3, 3, Range(1, 2));
}

// The length is drawn on each call, so the three poses in Plead can differ.
void ShortPose(CVillager& v, i32 iPose) { Pose(v, iPose, Range(1, 2)); }

// The grave, drawn anew at each walk to it.
vyoPoint ToGrave(CVillager& v)
{
    // The point is kept in a variable because the caller may need the very place walked to; a
    // second draw could land elsewhere in the box.
    const vyoPoint grave = BoxPoint(1486, 1497, 1713, 1724);
    ToPoint(v, grave);
    return grave;
}

void LayFlowers(CVillager& v)
{
    for (i32 i = 0; i < 2; ++i) {
        ToBox(v, 1861, 1882, 1599, 1620);
        Bend(v, 3);
        Sound(v, eSound_TearingBranches);
    }
    // The flowers appear in the hand only after both rounds of picking, and stay there until the
    // PutDown at the end.
    Hold(v, c_iHeldFlowers);
    const vyoPoint grave = ToGrave(v);
    Anim(v, eAnim_SitSHeadDown, 10);
    Pose(v, 13, 2);
    for (i32 i = 0; i < 4; ++i)
        CVillagerPlans::PlanToShowEffect(v, c_iEffectPetals, -30, -30);
    // The petals lie where the state's point says: the grave, set before
    // the state comes on (else they show at the last bed they were on).
    CVillagerPlans::PlanToSetHouseValue(v, eHouseState_RosePetalsOnBed, grave.Packed());
    StateOn(v, eHouseState_RosePetalsOnBed);
    PutDown(v);
}

void CandlesOnce(CVillager& v)
{
    for (i32 i = 0; i < 3; ++i)
        CVillagerPlans::PlanToShowEffect(v, c_iEffectCandle, 0, 0);
}

void LightCandles(CVillager& v)
{
    ToGrave(v);
    Work(v, Range(2, 4));
    Bend(v, 3);
    Sound(v, eSound_FireWhoosh);
    // Three rounds with a stand of 1 after each, then a fourth with a stand of 5: 4 x 3 = 12
    // candle effects and 8 of standing.
    for (i32 i = 0; i < 3; ++i) {
        CandlesOnce(v);
        Anim(v, eAnim_StandStillNW, 1);
    }
    CandlesOnce(v);
    Anim(v, eAnim_StandStillNW, 5);
}

} // namespace

void BehaviorScripts::Celebrate(CVillager& v)
{
    SetVillagerDoingText(v, eSayCelebrating);
    ToBox(v, 1358, 1369, 1392, 1403, c_iPartySpeed);
    for (i32 i = 0; i < 6; ++i)
        CelebrateOnce(v);
    // These are steps behind the cheers, so a plan cleared before they are reached brings neither
    // the mood nor the costs.
    CVillagerPlans::PlanToAddMood(v, 50);
    CVillagerPlans::PlanToSubtractEnergy(v, 3);
    CVillagerPlans::PlanToAddBladder(v, 2);
    CVillagerPlans::PlanToAddDirtiness(v, 2);
    // Two of the four cheers start the crowd sound; one stop here serves however many of them were
    // drawn.
    StopSound(v);
    Finish(v);
}

// Plans one villager's half of a shared scene, chosen by sex. The woman starts at x 1315 and
// embraces east, the man at x 1327 and embraces west, so they face each other. Each then fetches
// something, and both halves return to the same box for the dance, so a change to one start or
// embrace needs its counterpart changed too.
void BehaviorScripts::CelebrateMarriage(CVillager& v)
{
    SetVillagerDoingText(v, eSayCelebratingMarriage);
    if (IsFemale(v)) {
        To(v, 1315, 1425, c_iWeddingSpeed);
        Anim(v, eAnim_Dance, 2);
        Anim(v, eAnim_EmbraceE, 2);
        Area(v, 25, c_iWeddingSpeed);
        StateOn(v, eHouseState_FridgeOpen);
        Pose(v, 0, 1);
        Bend(v, 2);
        Sound(v, eSound_Wrapper);
        Bend(v, 1);
        // Cake or pie is settled now, while the plan is being built, not when the step is reached;
        // the same goes for the other draws in these scripts.
        Hold(v, AtLeast(50) ? c_iHeldWeddingCake : c_iHeldWeddingPie);
        Area(v, 27, c_iWeddingSpeed);
        Sound(v, eSound_OpenOven);
        Bend(v, Range(2, 4));
        Sound(v, eSound_OpenOven);
        Work(v, Range(4, 5));
    } else {
        To(v, 1327, 1412, c_iWeddingSpeed);
        Anim(v, eAnim_Dance, 2);
        Anim(v, eAnim_EmbraceW, 3);
        ToBox(v, 1990, 2001, 1422, 1433, c_iWeddingSpeed);
        Work(v, Range(1, 2));
        Sound(v, eSound_TearingBranches);
        Work(v, Range(2, 4));
        Hold(v, c_iHeldBranch);
    }
    // The box begins at the woman's first spot, 1315, 1425, and brings both back to where they
    // embraced, still holding what they fetched.
    ToBox(v, 1315, 1329, 1425, 1439, c_iWeddingSpeed);
    HeadPose(v, 0, 0, Range(1, 2));
    Sound(v, eSound_Crowds);
    DanceFor(v, Range(4, 8));
    Anim(v, eAnim_Embrace, 2);
    Jumps(v, 3);
    Sound(v, eSound_Kiss);
    Anim(v, eAnim_WaveAtPlayer, 3);
    // Shared by both branches: it ends the holding of cake, pie or branch, whichever was planned
    // above.
    PutDown(v);
    StopSound(v);
    Finish(v);
}

void BehaviorScripts::CelebrateNewBaby(CVillager& v)
{
    SetVillagerDoingText(v, eSayCelebratingANewBaby);
    Sound(v, eSound_Crowds);
    if (IsFemale(v)) {
        Sound(v, eSound_Crowds);
        CheerUp(v);
    } else {
        CheerUp(v);
        // The present appears in his hands only after 1 + 2 + 1 = 4 of work, with the two wrapper
        // sounds in between.
        Work(v, 1);
        Sound(v, eSound_Wrapper);
        Work(v, 2);
        Sound(v, eSound_Wrapper);
        Work(v, 1);
        Hold(v, c_iHeldGift);
        Jumps(v, 3);
        Anim(v, eAnim_EmbraceE, 2);
        Anim(v, eAnim_EmbraceW, 2);
        PutDown(v);
    }
    Finish(v);
}

// Draws one of four reactions, three of which may add a jump or a shake by a second draw; the mood
// loss of 1 is the same for all.
void BehaviorScripts::BeDisrupted(CVillager& v)
{
    SetVillagerDoingText(v, eSayBeingDisrupted);
    switch (OneOf(4)) {
    case 0:
        Jumps(v, 1, 10);
        Face(v, 16, 1, Range(1, 3));
        Shake(v, 2);
        break;
    case 1:
        Face(v, 12, 1, Range(1, 3));
        if (Below(50))
            Shake(v, 2);
        break;
    case 2:
        Face(v, 12, 1, Range(2, 4));
        Jumps(v, 1, 10);
        if (Below(50))
            Jumps(v, 1, 15);
        break;
    default:
        Pose(v, 0, 2);
        if (Below(50))
            Jumps(v, 1, 15);
        break;
    }
    CVillagerPlans::PlanToSubtractMood(v, 1);
    Finish(v);
}

void BehaviorScripts::CelebrateHouseUpgrade(CVillager& v)
{
    SetVillagerDoingText(v, eSayCelebratingHouseUpgrade);
    Yay(v);
    Jumps(v, 2);
    Yay(v);
    Jumps(v, 3);
    Sound(v, eSound_Crowds);
    // Drawn once and kept, because the time must belong to the same dance: Cheer, for example,
    // goes with 8-13.
    const eAnimKey eDance = c_aUpgradeDances[OneOf(c_iNumUpgradeDances)];
    Anim(v, eDance, UpgradeDanceTime(eDance), c_fUpgradeDanceSpeed);
    Jumps(v, 3);
    Anim(v, eAnim_WaveAtPlayer, 3);
    CVillagerPlans::PlanToAddMood(v, 20);
    // At once, not as a step: the lift stays when the plan is cleared.
    v.m_sStats.AddHappiness(Range(2, 5));
    Finish(v);
}

// These three differ only in the rectangle the villager goes to before the common party: its
// position, then its width and height.
void BehaviorScripts::CelebrateHouseUpgrade2(CVillager& v) { CelebrateUpgradeNear(v, 1596, 1037, 185, 52); }
void BehaviorScripts::CelebrateHouseUpgrade3(CVillager& v) { CelebrateUpgradeNear(v, 1239, 1249, 193, 59); }
void BehaviorScripts::CelebrateHouseUpgrade4(CVillager& v) { CelebrateUpgradeNear(v, 1116, 1661, 150, 60); }

void BehaviorScripts::Argue(CVillager& v)
{
    SetVillagerDoingText(v, eSayArguing);
    // Read while the plan is built, so the woman's side step is measured from where she stands
    // now: feet at 1300, 1400 send her to 1290, 1400.
    const vyoPoint feet = v.FeetPos();
    // Planned ahead of the quarrel, unlike the changes in Celebrate, so breaking off the argument
    // later does not spare the villager these costs.
    CVillagerPlans::PlanToSubtractMood(v, 10);
    CVillagerPlans::PlanToSubtractEnergy(v, 1);
    CVillagerPlans::PlanToAddDirtiness(v, 1);
    if (IsFemale(v)) {
        To(v, feet.x - 10, feet.y);
        ArgueAsWoman(v);
    } else {
        ArgueAsMan(v);
    }
    StopSound(v);
    Finish(v);
}

// Three short poses alternate with head-shaking animations of 1, 4 and 2, so the plea takes 7 plus
// three draws of 1-2. The mood loss comes last and is missed if the plan is cleared earlier.
void BehaviorScripts::Plead(CVillager& v)
{
    SetVillagerDoingText(v, eSayPleading);
    ShortPose(v, 16);
    Anim(v, eAnim_AbsolutelyNot, 1);
    SoundBySex(v, eSound_Femaleno4, eSound_Maleno4);
    Anim(v, eAnim_AbsolutelyNot, 4);
    ShortPose(v, 16);
    Anim(v, eAnim_AbsolutelyNot, 2);
    ShortPose(v, 16);
    CVillagerPlans::PlanToSubtractMood(v, 5);
    StopSound(v);
    Finish(v);
}

void BehaviorScripts::RememberDead(CVillager& v)
{
    SetVillagerDoingText(v, eSayRememberingTheDead);
    if (AtLeast(50))
        LayFlowers(v);
    else
        LightCandles(v);
    // Both ceremonies end with this walk, which draws a new point in the grave's box, so the
    // villager may shift slightly from where the flowers or candles were.
    ToGrave(v);
    Work(v, Range(2, 4));
    Work(v, 1);
    Anim(v, eAnim_Sigh, 4);
    PutDown(v);
    StopSound(v);
    Finish(v);
}

void BehaviorScripts::SayHey(CVillager& v)
{
    SetVillagerDoingText(v, eString_Text918);
    Jumps(v, 1);
    // The draw gives either three more jumps, four in all, or a single jump and a wave.
    if (AtLeast(50))
        Jumps(v, 3);
    else
        Anim(v, eAnim_WaveAtPlayer, 3);
    Pose(v, 16, 3);
    CVillagerPlans::PlanToSubtractMood(v, 3);
    Finish(v);
}
