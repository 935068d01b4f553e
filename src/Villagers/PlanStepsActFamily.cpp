// The steps between family members: the embrace that asks a partner for a
// baby, the conception itself, and the steps that start behaviours in the
// household or in the villager itself.
#include "Game/LifeEventQueue.h"
#include "Villagers/PlanStepsAct.h"

#include "Game/theGameState.h"
#include "Inventory/FurnitureManager.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/SoundIds.h"
#include "Utils/SoundBank.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include <cstring>

namespace {

constexpr i32 c_iEmbraceAnim = 9;
constexpr i32 c_iRomanceAge = 360;
constexpr i32 c_iAdultAge = 280;
// StartBehaviorForAll's "no bound" for an age.
constexpr i32 c_iOpenBound = 7;
constexpr i32 c_iFemale = 1;
constexpr i32 c_iBabyNewsMessage = eLifeEvent_Birth;
constexpr u32 c_uRetrySeconds = 1200;
constexpr const char* c_szBabyName = "Joey";
// Where a couple may lie down together, best first.
constexpr i32 c_aCoupleHotSpots[] = {18, 90, 96, 91};

const CVillagerAction& Head(const CVillagerPlans& plans) { return plans.m_aActions[0]; }

bool IsPregnant(const CVillager& v) { return v.m_sStats.m_iPregnantSince != 0; }

// The first reason the couple cannot try for a baby; 0 when there is none
// yet (the chance still decides).
i32 FirstRefusal(const CVillager& a, const CVillager& b)
{
    if (b.m_sStats.m_iHealth < 1)
        return eString_Text2027;
    if (a.m_sIdentity.m_iSex == b.m_sIdentity.m_iSex)
        return eString_BothTheSameGender;
    if (a.m_sStats.IsSick() || b.m_sStats.IsSick())
        return eString_Text2017;
    if (a.m_sIdentity.m_iAge < c_iRomanceAge || b.m_sIdentity.m_iAge < c_iRomanceAge)
        return eString_ThisPersonIsTooYoung;
    if (IsPregnant(a) || IsPregnant(b))
        return eString_Text2019;
    return 0;
}

// The two draws are made in this order whatever the villagers are like.
i32 ChanceRefusal(const CVillager& a, const CVillager& b)
{
    const i32 iMood = RandomInt(100);
    const bool bHungry = a.m_sStats.m_iHunger > 55 || b.m_sStats.m_iHunger > 55;
    if (iMood >= 34 && bHungry && CTutorialTip::WasDisplayed(eTTipInfo28))
        return eString_Text2016;
    const i32 iWish = RandomInt(115);
    const i32 iNeeded =
        80 + 10 * (CVillagerManager::FamilySize() - b.m_sStats.m_iWantsKids / 20 - a.m_sStats.m_iWantsKids / 20);
    return iWish >= iNeeded ? 0 : eString_Text2021;
}

void Refuse(CVillager& v, CVillager& partner, i32 iText)
{
    CTutorialTip::Queue(eTTipStandAlonePairingRefused, 0, false);
    CStatusLine::ShowString(iText, -1);
    partner.SetBehavior(eBehavior_Argue, nullptr);
    v.SetBehavior(eBehavior_Argue, nullptr);
}

// The couple goes to the first piece of furniture for two that has a free
// place; without one they shake their heads.
void GoTogether(CVillager& v, CVillager& partner)
{
    CSoundBank::Play(eSound_Kiss);
    const vyoPoint ptFeet = v.FeetPos();
    for (i32 iHotSpot : c_aCoupleHotSpots) {
        FurnitureSpot piece = {};
        FurnitureSpot slot = {};
        if (CFurnitureManager::FindHotSpot(iHotSpot, ptFeet, piece, true, 0) &&
            CFurnitureManager::ReserveUseSlot(iHotSpot, v, slot, true, 0, false)) {
            CVillagerManager::SetPairingPoints(piece.ptUse, slot.ptUse);
            partner.SetBehavior(eBehavior_TryToMakeBaby, nullptr);
            v.SetBehavior(eBehavior_TryToMakeBaby, nullptr);
            return;
        }
    }
    partner.SetBehavior(eBehavior_ShakeHead, nullptr);
    CStatusLine::ShowText("They need a couch or a bed...");
    v.SetBehavior(eBehavior_ShakeHead, nullptr);
}

void ChangeBoth(CVillager& a, CVillager& b, i32 iMood, i32 iHappiness, bool bByWish)
{
    for (CVillager* p : {&a, &b}) {
        p->m_sStats.AddMood(iMood);
        p->m_sStats.AddHappiness(bByWish ? 5 * (p->m_sStats.m_iWantsKids / 20) : iHappiness);
    }
}

} // namespace

namespace PlanStepsAct {

// Both plans are dropped whatever the answer: the couple's next
// behaviours say it.
void EmbraceStart(CVillagerPlans&, CVillager& v)
{
    v.m_iDx = v.m_iDy = 0;
    v.m_sAnim.Start(c_iEmbraceAnim, false, 0.0f);
    CVillager* pPartner = CVillagerManager::FindPartnerAt(v.FeetPos(), &v);
    CVillagerPlans::Clear(v, v, false);
    if (!pPartner)
        return;
    CVillagerPlans::Clear(*pPartner, *pPartner, false);
    i32 iText = FirstRefusal(v, *pPartner);
    if (iText == 0)
        iText = ChanceRefusal(v, *pPartner);
    if (iText != 0)
        Refuse(v, *pPartner, iText);
    else
        GoTogether(v, *pPartner);
}

// Only the couple's own wife conceives, on her own step, and never while
// she already carries a baby (that would overwrite the babies on the way).
void MakeBabyUpdate(CVillagerPlans&, CVillager& v)
{
    CVillager* pWife = CVillagerManager::GetWife();
    CVillager* pHusband = CVillagerManager::GetHusband();
    if (!pWife || !pHusband || pWife != &v || v.m_sIdentity.m_iSex != c_iFemale || IsPregnant(v))
        return;
    CVillager& wife = *pWife;
    CVillager& husband = *pHusband;
    if (!CVillagerStats::TryConceive(wife.m_sStats, wife.m_sIdentity.m_iAge, husband.m_sIdentity.m_iAge,
                                     husband.m_sStats.m_iFertility)) {
        theGameState::Instance()->Wide().nextBabyTime = vyoGameState::GetElapsedSeconds() + c_uRetrySeconds;
        ChangeBoth(wife, husband, -50, -3, false);
        return;
    }
    if (!wife.GiveBirth(1, c_szBabyName, husband.m_sIdentity.m_iFace, husband.m_sIdentity.m_iBody))
        return;
    theGameState* pState = theGameState::Instance();
    CLifeEventQueue::Queue(c_iBabyNewsMessage, pState->Wide().babyIds[0], -1);
    CVillagerManager::StartBehaviorForAll(eBehavior_CelebrateNewBaby, c_iOpenBound, c_iOpenBound, -1, nullptr, 0);
    ChangeBoth(wife, husband, 300, 0, true);
}

void CallChildrenUpdate(CVillagerPlans& plans, CVillager&)
{
    CVillagerManager::StartBehaviorForChildren(static_cast<eBehavior>(Head(plans).subject));
}

void DisruptAdultsUpdate(CVillagerPlans&, CVillager&)
{
    CVillagerManager::StartBehaviorForAll(eBehavior_BeDisrupted, c_iAdultAge, c_iOpenBound, -1, nullptr, 0);
}

void FamilyBehaviorStart(CVillagerPlans& plans, CVillager&)
{
    const eBehavior iBehavior = static_cast<eBehavior>(Head(plans).subject);
    CVillagerManager::StartBehaviorForAll(iBehavior, c_iOpenBound, c_iOpenBound, -1, nullptr, 0);
}

// Clearing the plan empties this very step, so the behaviour and its
// block are taken first.
void StartBehaviorUpdate(CVillagerPlans& plans, CVillager& v)
{
    const eBehavior iBehavior = static_cast<eBehavior>(Head(plans).arg[1]);
    i32 block[BehaviorArgumentBlock_c_iNumInts];
    std::memcpy(block, &Head(plans).arg[2], sizeof block);
    CVillagerPlans::Clear(plans, v, false);
    v.SetBehavior(iBehavior, block);
}

} // namespace PlanStepsAct
