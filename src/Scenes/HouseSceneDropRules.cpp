/*
 * Carries out what follows when the player picks a villager up and lets it go. Lift lets a held
 * thing fall, then gives the villager a sound and perhaps dust. Drop offers the landing to one
 * taker after another: a collectable, the room's handler, a pet, another villager. The first to
 * accept ends the search, which is why the helpers answer true or false. The feet position is
 * shared state here: Drop moves it between steps because the helpers read it from the villager.
 */
#include "Scenes/HouseSceneDropRules.h"
#include "Collectables/Collectable.h"
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "House/Weather.h"
#include "NPC/Pet.h"
#include "NPC/PetManager.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Villagers/DropHandlers.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include <algorithm>

namespace {

constexpr i32 c_iAdultAge = 280;
constexpr i32 c_iStoryAge = 360;
constexpr i32 c_iWorldEdge = 2047;
constexpr i32 c_iLandBelowFeet = 20;
constexpr i32 c_iRoomAboveFeet = 10;
constexpr i32 c_iTerrainShallow = 4;
constexpr i32 c_iPuffs = 4;
constexpr f32 c_fLandVolume = 0.2f;
// Thing 52 of the likes and dislikes: stories.
constexpr i32 c_iThingStories = 52;
// A baby try waits this long after the last one; a wait much longer than
// that (a clock moved) is cut back.
constexpr u32 c_uBabyWaitCap = 3600;
constexpr u32 c_uBabyWaitCut = 3300;
constexpr i32 c_iWaitPose = 4;
constexpr i32 c_iWaitPoseSeconds = 16;
constexpr i32 c_iPetSpeed = 200;
constexpr i32 c_iPetPoseRepeats = 18;
constexpr i32 c_iFirstCollectable = 79;
constexpr i32 c_iFirstMess = 115;
constexpr i32 c_iLastMess = 133;

bool IsWet()
{
    const i32 k = CWeather::GetKind();
    return k == eWeather_Rain || k == eWeather_Storm;
}

// Four puffs of dust around pt + (dx, dy); none in wet weather, which also
// draws nothing.
void RaiseDust(vyoPoint pt, i32 dx, i32 dy)
{
    if (IsWet())
        return;
    for (i32 i = 0; i < c_iPuffs; ++i) {
        // The random part only adds, so dx and dy mark the left and top of the cloud. Lift's -10
        // and 40 spread the puffs from -10 to 24 across and from 40 to 54 down.
        const i32 x = RandomInt(35);
        const i32 y = RandomInt(15);
        CFloatingAnim::Spawn(eEffect_Dust, vyoPoint(pt.x + x + dx, pt.y + y + dy), 1, false, eEffectMotion_Rise, 6, false);
    }
}

// What the villager held falls where it hung, as an object or a
// collectable (messes vanish).
void LetFall(const CVillager& v)
{
    const i32 iKind = v.m_eCarrying;
    if (iKind == eCarrying_Nothing || iKind == eCarrying_PregnancyBelly)
        return;
    const i32 dx = RandomInt(35);
    const i32 dy = RandomInt(15);
    const vyoPoint pt(v.m_iX + dx - 10, v.m_iY + dy + 40);
    // Kinds below 79 fall as objects under their own number. From 79 up the number is counted from
    // the first collectable, so 82 becomes 3; 115 to 133 spawn nothing.
    if (iKind < c_iFirstCollectable)
        CFloatingAnim::Spawn(eEffect_CarriedObject, pt, 1, false, iKind, 7, false);
    else if (iKind < c_iFirstMess || iKind > c_iLastMess)
        CFloatingAnim::Spawn(eEffect_SmallCollectable, pt, 1, false, iKind - c_iFirstCollectable, 7, false);
}

// The first match decides, so a villager with both a cough and hiccups coughs. An adult with none
// of the three gets a pain sound, while under age 280 only the nose sickness is heard and -1 means
// no sound.
i32 SickSound(const CVillager& v)
{
    const CVillagerStats& s = v.m_sStats;
    const bool bFemale = v.m_sIdentity.m_iSex == 1;
    if (v.m_sIdentity.m_iAge < c_iAdultAge)
        return s.m_bSick[eSickness_Nose] ? eSound_FemaleSneeze : -1;
    if (s.m_bSick[eSickness_Cough])
        return bFemale ? eSound_FemaleCough : (RandomInt(2) ? eSound_Cough2 : eSound_Cough1);
    if (s.m_bSick[eSickness_Nose])
        return eSound_FemaleSneeze;
    if (s.m_bSick[eSickness_Hiccups])
        return eSound_Hicup;
    if (bFemale)
        return RandomInt(2) ? eSound_FemalePain2 : eSound_FemalePain1;
    return RandomInt(2) ? eSound_MalePain2 : eSound_MalePain1;
}

void Speak(CVillager& v)
{
    if (!v.m_sStats.IsSick()) {
        v.PlayVoice();
        return;
    }
    const i32 iSound = SickSound(v);
    if (iSound >= 0)
        CSoundBank::Play(iSound);
}

void Start(CVillager& v, eBehavior eId)
{
    CVillagerPlans::Clear(v, v, false);
    v.SetBehavior(eId, nullptr);
}

bool IsEmployed(const CVillager& v) { return v.m_sJob.Category() != 0; }

// Two employed grown-ups: a baby when the family has room and the last try
// is long enough ago; a same-sex couple may always try.
void TryForBaby(CVillager& d, CVillager& t)
{
    const bool bSameSex = d.m_sIdentity.m_iSex == t.m_sIdentity.m_iSex;
    // Being of the same sex lifts only this limit on children; the waiting time below holds for
    // every couple.
    if (!CVillagerManager::CanHaveMoreChildren() && !bSameSex) {
        CStatusLine::ShowString(eString_TheyHaveEnoughKidsAlready, -1);
        Start(d, eBehavior_ShakeHead);
        Start(t, eBehavior_ShakeHead);
        return;
    }
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    // Held by reference, so the shortened wait below is written back to the game state.
    u32& uNext = theGameState::Instance()->Wide().nextBabyTime;
    // Being equal still counts as too soon. This branch only starts the two behaviors and leaves
    // the next time as it is.
    if (uNext < uNow) {
        Start(d, eBehavior_WaitForSomeone);
        Start(t, eBehavior_Embrace);
        return;
    }
    // The test above ensures uNext is not below uNow, so the unsigned difference cannot wrap. With
    // now at 1000 and next at 9000, the wait of 8000 is cut and next becomes 4300; a wait of 3500
    // stays.
    if (uNext - uNow > c_uBabyWaitCap)
        uNext = uNow + c_uBabyWaitCut;
    Start(t, eBehavior_ShakeHead);
    CStatusLine::ShowString(eString_TooSoonForABaby, -1);
    Start(d, eBehavior_ShakeHead);
    // Comes after Start, which clears d's plans before it sets the behavior.
    CVillagerPlans::PlanToPose(d, c_iWaitPoseSeconds, c_iWaitPose);
}

void GrownUpOnChild(CVillager& d, CVillager& t)
{
    CVillagerPlans::Clear(d, d, false);
    const i32 r = RandomInt(100);
    // A liking for stories always brings one, even beside a dislike. A dislike alone always means
    // tickling, and with neither the chance is 50 in 100.
    if ((r < 50 && !t.m_sDislikes.Has(c_iThingStories)) || t.m_sLikes.Has(c_iThingStories)) {
        d.SetBehavior(eBehavior_TellStory, nullptr);
        CVillagerPlans::Clear(t, t, false);
        CVillagerManager::StartBehaviorForChildren(eBehavior_ListenToStory);
        return;
    }
    d.SetBehavior(eBehavior_Tickle, nullptr);
    t.SetBehavior(eBehavior_BeTickled, nullptr);
}

constexpr eBehavior c_childGames[3] = {eBehavior_PlayTrain, eBehavior_BeJumpy, eBehavior_HaveGiggleParty};

} // namespace

void HouseSceneDropRules::Lift(CVillager& v)
{
    // LetFall reads what the villager carries and where it hangs, so it runs while both are still
    // as they were before PickUp.
    LetFall(v);
    v.PickUp();
    Speak(v);
    // No dust is raised over open ground terrain.
    if (ContentMap.GetTerrain(v.FeetPos()) != ContentMap_c_iTerrainOpenGround)
        RaiseDust(vyoPoint(v.m_iX, v.m_iY), -10, 40);
}

bool HouseSceneDropRules::DropNearPet(CVillager& v)
{
    const vyoPoint ptFeet = v.FeetPos();
    CPet* pPet = CPetManager::FindPetNear(ptFeet, -1);
    if (!pPet)
        return false;
    v.SetBehavior(eBehavior_Pet, nullptr);
    CPetActionQueue& actions = pPet->GetActions();
    actions.Clear(*pPet);
    // The pet is sent to a point up and left of the feet only if that is not blocked; otherwise it
    // goes straight to its animation.
    const vyoPoint ptBeside(ptFeet.x - 35, ptFeet.y - 10);
    if (!ContentMap.IsBlocking(ptBeside))
        actions.PushGoTo(ptBeside, c_iPetSpeed, false);
    // Picks one of the animations 12, 13 and 14. The steps are queued in the order they are to
    // happen, and StartStep comes once the queue is filled.
    actions.PushAnim(12 + RandomInt(3), c_iPetPoseRepeats);
    actions.StartStep(*pPet);
    return true;
}

bool HouseSceneDropRules::DropOnVillager(CVillager& d)
{
    // A pregnant villager gets no answer from others when dropped on them.
    if (d.m_sStats.m_iPregnantSince != 0)
        return false;
    CVillager* pT = CVillagerManager::FindVillagerAt(d.FeetPos(), d.m_iId, false);
    if (!pT || pT->m_sStats.m_iHealth <= 0)
        return false;
    CVillager& t = *pT;
    const i32 iAgeD = d.m_sIdentity.m_iAge;
    const i32 iAgeT = t.m_sIdentity.m_iAge;
    // Ages split at 280 and 360. A dropped 400 on a 300 counts as grown-up on child; two of 360 or
    // more need jobs to go on. A dropped 300 does nothing with anyone, and one under 280 plays
    // only with another under 280.
    if (iAgeD >= c_iStoryAge && iAgeT < c_iStoryAge) {
        GrownUpOnChild(d, t);
        return true;
    }
    if (iAgeD >= c_iAdultAge) {
        if (iAgeD < c_iStoryAge || !IsEmployed(d) || !IsEmployed(t))
            return false;
        TryForBaby(d, t);
        return true;
    }
    if (iAgeT >= c_iAdultAge)
        return false;
    // One game is drawn and the same one is given to the children together.
    CVillagerManager::StartBehaviorForChildren(c_childGames[RandomInt(3)]);
    return true;
}

void HouseSceneDropRules::Drop(CVillager& v)
{
    // Read before v.Drop(), so the landing is worked out from where the villager hung.
    const vyoPoint a = v.FeetPos();
    v.Drop();
    // Landing lies 20 below the feet, kept on the map: feet at y 2040 would give 2060 and are held
    // at 2047.
    const vyoPoint ptLand(std::clamp(a.x, 0, c_iWorldEdge), std::clamp(a.y + c_iLandBelowFeet, 0, c_iWorldEdge));
    const vyoPoint c = ContentMap.FindOpenPosition(ptLand, CDropHandlers::SnapZone(ContentMap.GetRoom(ptLand)), true);
    // CollectAt is given only the villager, so its feet stand on the open position during that
    // call. They then go back to the landing point, where DropNearPet and DropOnVillager look
    // around them.
    v.SetFeetPos(c);
    const bool bCollected = CCollectable::CollectAt(v);
    v.SetFeetPos(ptLand);
    const i32 iTerrain = ContentMap.GetTerrain(c);
    // In deep water the villager swims: no room, pet or member answers.
    if (!bCollected && iTerrain != ContentMap_c_iTerrainWater) {
        // Looks 10 above the landing point, which is 10 below the original feet: feet at 500 land
        // at 520 and the room is read at 510.
        const i32 iSpot = ContentMap.GetRoom(vyoPoint(ptLand.x, ptLand.y - c_iRoomAboveFeet));
        // Room 0 has no handler to run, so the drop goes straight on to pets and villagers.
        const bool bTaken = iSpot != 0 && CDropHandlers::Run(v, iSpot);
        if (!bTaken && !DropNearPet(v))
            DropOnVillager(v);
    }
    // Whoever answered, the villager ends on the open position and not on the raw landing point,
    // which may be blocked.
    v.SetFeetPos(c);
    // Shallow water splashes as deep water does, though the room, pet and villager answers above
    // still apply there. The return keeps dust and the dirt sound for dry landings.
    if (iTerrain == c_iTerrainShallow || iTerrain == ContentMap_c_iTerrainWater) {
        CFloatingAnim::Spawn(eEffect_Splash, vyoPoint(c.x - 22, c.y - 22), 1, false, eEffectMotion_None, 1, false);
        CSoundBank::PlayAtVolume(eSound_Splash1, c_fLandVolume);
        return;
    }
    RaiseDust(c, -30, -20);
    CSoundBank::PlayAtVolume(eSound_Dirt, c_fLandVolume);
}
