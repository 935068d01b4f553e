/*
 * Turns the short step calls of the behaviour scripts into steps appended to a villager's plan,
 * filling in the arguments that the scripts leave out. A script calls these functions in the order
 * the villager should act, and Finish then starts the plan's head. Random draws, the test of a
 * house state and the reservation of a slot happen at once, while the script runs; walks, poses,
 * sounds and the release of spots wait in the plan as steps.
 */
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Game/theGameState.h"
#include "House/Environment.h"
#include "Utils/SoundIds.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAnims.h"
#include "core/vyoLog.h"
#include "core/vyoRandom.h"

namespace Steps {

namespace {
// The refusal voices: eleven women's and ten men's, consecutive ids.
constexpr i32 c_iFemaleNoVoices = 11;
constexpr i32 c_iMaleNoVoices = 10;
constexpr i32 c_iFemale = 1;
// The name-index offset of the favourite-spot rule.
constexpr i32 c_iFavouriteOffset = 10;
} // namespace

// Both ends are included, hence the + 1: Range(2, 4) draws RandomInt(3), 0 to 2, and gives 2, 3 or
// 4. b must not be below a.
i32 Range(i32 a, i32 b) { return a + RandomInt(b - a + 1); }

i32 OneOf(i32 n) { return RandomInt(n); }

i32 Nested(i32 n)
{
    const i32 iBound = RandomInt(n);
    return RandomInt(iBound);
}

bool Below(i32 k) { return RandomInt(100) < k; }
// k itself counts, so the odds are one in a hundred higher than with Below(k): AtMost(19) holds
// for 0 to 19, which is 20 values of 100.
bool AtMost(i32 k) { return RandomInt(100) <= k; }
bool AtLeast(i32 k) { return RandomInt(100) >= k; }
bool Even() { return RandomInt(2) == 0; }

vyoPoint BoxPoint(i32 x0, i32 x1, i32 y0, i32 y1)
{
    // Two separate statements fix the order of the draws. As arguments of one call, y could be
    // drawn first and the same random sequence would give another point.
    const i32 x = Range(x0, x1);
    const i32 y = Range(y0, y1);
    return vyoPoint(x, y);
}

bool Near(CVillager& v, i32 x, i32 y, i32 iWidth, i32 iHeight, i32 iSpeed)
{
    return CVillagerPlans::PlanToWalkNear(v, x, y, iWidth, iHeight, iSpeed, 0, true);
}

bool NearPoint(CVillager& v, vyoPoint pt, i32 iWidth, i32 iHeight, i32 iSpeed)
{
    return Near(v, pt.x, pt.y, iWidth, iHeight, iSpeed);
}

void To(CVillager& v, i32 x, i32 y, i32 iSpeed) { CVillagerPlans::PlanToWalkXY(v, x, y, iSpeed, 0); }
void ToPoint(CVillager& v, vyoPoint pt, i32 iSpeed) { CVillagerPlans::PlanToWalk(v, pt, iSpeed, 0); }
bool Area(CVillager& v, i32 iArea, i32 iSpeed) { return CVillagerPlans::PlanToWalkToArea(v, iArea, iSpeed, 0, false); }

void ToBox(CVillager& v, i32 x0, i32 x1, i32 y0, i32 y1, i32 iSpeed) { ToPoint(v, BoxPoint(x0, x1, y0, y1), iSpeed); }

void Work(CVillager& v, i32 t) { CVillagerPlans::PlanToWork(v, t); }
void Bend(CVillager& v, i32 t) { CVillagerPlans::PlanToBend(v, t, 0); }
void Pose(CVillager& v, i32 iPose, i32 t) { CVillagerPlans::PlanToPose(v, t, iPose); }
void Face(CVillager& v, i32 iPose, i32 iHeadFrame, i32 t) { CVillagerPlans::PlanToPoseWithFace(v, t, iPose, iHeadFrame); }
void LieDown(CVillager& v, i32 t) { CVillagerPlans::PlanToLieDown(v, t); }
void Anim(CVillager& v, eAnimKey eName, i32 t, f32 fSpeed)
{
    // Which names have been said missing, so a name is logged once.
    static bool s_abLogged[eAnimKey_NumberOf] = {};
    const char* szName = AnimKeys::Name(eName);
    if (CVillagerAnims::FindByName(szName) < 0) {
        // The range test stands before the array read, so a key outside the enum is left out
        // without a log line. The flags are static: one villager's miss silences that name for all
        // the others.
        if (eName >= 0 && eName < eAnimKey_NumberOf && !s_abLogged[eName]) {
            s_abLogged[eName] = true;
            vyoLog::Instance()->Write("The animations lack \"%s\": its steps are left out", szName);
        }
        return;
    }
    CVillagerPlans::PlanToAnimateByName(v, t, szName, false, fSpeed);
}
void Shake(CVillager& v, i32 t) { CVillagerPlans::PlanToShakeHead(v, t, 0); }

void Sound(CVillager& v, i32 iSound) { CVillagerPlans::PlanToPlaySound(v, iSound, c_iSoundOnce, 1.0f); }

void SoundBySex(CVillager& v, i32 iFemaleSound, i32 iMaleSound)
{
    // Any sex value other than c_iFemale takes the man's sound.
    Sound(v, v.m_sIdentity.m_iSex == c_iFemale ? iFemaleSound : iMaleSound);
}

i32 NoVoiceOf(const CVillager& v)
{
    // The index comes from a save: a negative one must not reach below the
    // first voice.
    const i32 iIndex = v.m_sIdentity.m_iNameIndex;
    // In C++ a remainder keeps the sign of the index, so the count is added and the remainder
    // taken again: index -1 gives -1, then 10, the last of the eleven voices. Index 12 gives 1,
    // then 12, then 1 again.
    if (v.m_sIdentity.m_iSex == c_iFemale)
        return eSound_Femaleno_First + ((iIndex % c_iFemaleNoVoices) + c_iFemaleNoVoices) % c_iFemaleNoVoices;
    return eSound_Maleno_First + ((iIndex % c_iMaleNoVoices) + c_iMaleNoVoices) % c_iMaleNoVoices;
}

void NoVoice(CVillager& v) { Sound(v, NoVoiceOf(v)); }
void StopSound(CVillager& v) { CVillagerPlans::PlanToStopSound(v); }

void Hold(CVillager& v, i32 iKind) { CVillagerPlans::PlanToHoldItem(v, iKind); }
void PutDown(CVillager& v) { CVillagerPlans::PlanToReleaseItem(v); }
void StateOn(CVillager& v, HouseStateId eState) { CVillagerPlans::PlanToStartHouseState(v, eState); }
void StateOff(CVillager& v, HouseStateId eState) { CVillagerPlans::PlanToStopHouseState(v, eState); }
bool IsStateOff(HouseStateId eState) { return !CEnvironment::IsStateActive(eState); }

void Reserve(CVillager& v, i32 iSlot)
{
    // A slot outside the table is ignored. The present holder is not looked at here; TakeRing
    // makes that test before it calls.
    if (iSlot >= 0 && iSlot < GameState_c_iNumReservations)
        theGameState::Instance()->SetReservation(iSlot, v.m_iId);
}

void Release(CVillager& v) { CVillagerPlans::PlanToReleaseSpots(v); }

i32 RingStart(const CVillager& v, i32 n)
{
    // Must come before the remainder below, which would divide by zero.
    if (n <= 0)
        return 0;
    // Index 5 among 4 spots gives 15 % 4 = 3. Index -13 gives -3, which the next line lifts to 1.
    const i32 i = (v.m_sIdentity.m_iNameIndex + c_iFavouriteOffset) % n;
    return i < 0 ? i + n : i;
}

i32 TakeRing(CVillager& v, i32 iFirst, i32 n, i32 iStart)
{
    const theGameState* pState = theGameState::Instance();
    for (i32 i = 0; i < n; ++i) {
        // With iFirst 10, n 4 and iStart 3 the slots are tried in the order 13, 10, 11, 12.
        const i32 iSlot = iFirst + (iStart + i) % n;
        // -1 marks a free slot, so one that this villager already holds counts as taken too.
        if (pState->GetReservation(iSlot) == -1) {
            Reserve(v, iSlot);
            return iSlot;
        }
    }
    return -1;
}

i32 TakeOneOfTwo(CVillager& v, i32 iFirstSlot, i32 iSecondSlot)
{
    // Compared with 0 and not with 1, because a negative odd sum leaves a remainder of -1.
    const bool bOdd = ((v.m_sIdentity.m_iNameIndex + c_iFavouriteOffset) % 2) != 0;
    const i32 iPreferred = bOdd ? iFirstSlot : iSecondSlot;
    const i32 iOther = bOdd ? iSecondSlot : iFirstSlot;
    // A ring of one spot tests and takes the slot in a single call.
    if (TakeRing(v, iPreferred, 1, 0) >= 0)
        return iPreferred;
    return TakeRing(v, iOther, 1, 0);
}

FurnitureSpot NoSpot() { return FurnitureSpot{}; }

bool FindNear(const CVillager& v, i32 iHotSpot, FurnitureSpot& spot, i32 iRadius)
{
    return CFurnitureManager::FindHotSpot(iHotSpot, v.FeetPos(), spot, true, iRadius);
}

void Finish(CVillager& v)
{
    if (v.m_aActions[0].kind != eAction_None)
        CVillagerPlans::StartStep(v, v);
}

} // namespace Steps
