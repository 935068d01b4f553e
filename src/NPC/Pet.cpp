/*
 * Runs one pet between the player's hand and its own plan. Each update goes through Think, which
 * cools the tap heat and then expires, starts or runs the head step of the action queue; the
 * animation clock then moves the picture on. An empty queue leads, after a short wait, to a newly
 * chosen behaviour. Taps and lifts clear that same queue, and a drop may refill it. While the
 * carried flag is set updates do nothing, so a drop must clear it before the pet can act again.
 */
#include "NPC/Pet.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "NPC/PetAnims.h"
#include "NPC/PetBehaviors.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include "core/vyoString.h"

namespace {

constexpr f32 c_fTurtleSpeed = 0.12f;
constexpr i32 c_iTapHeat = 30;
// The heat must exceed this, not just reach it: two quick taps on a calm pet give at most 60,
// while a third makes 90 less one for each update since the first, so it flees if fewer than 30
// updates ran in between.
constexpr i32 c_iTapHeatToFlee = 60;
// Where a dropped pet goes on by itself: the bowls' room, and the rooms
// where it simply wanders.
constexpr i32 c_iBowlRoom = 92;
constexpr i32 c_aWanderRooms[] = {34, 35, 66};
// The frame whose point B places an adopted pet's feet.
constexpr i32 c_iAdoptFrame = 56;

u32 Now() { return vyoGameState::GetElapsedSeconds(); }

void SayNothing(CPet& pet)
{
    const CTextManager* pText = CTextManager::Instance();
    StrCopy(pet.m_szStatus, sizeof pet.m_szStatus, pText ? pText->GetString(eSayNothing) : "Nothing");
}

bool IsWanderRoom(i32 iRoom)
{
    for (i32 r : c_aWanderRooms)
        if (r == iRoom)
            return true;
    return false;
}

} // namespace

void CPet::Reset(i32 iIndex)
{
    m_iIndex = iIndex;
    m_bActive = 0;
    m_iTapHeat = 0;
    const i32 x = 234 + RandomInt(100);
    const i32 y = 1700 + RandomInt(150);
    m_iX = x;
    m_iY = y;
    const i32 vx = RandomInt(75);
    const i32 vy = RandomInt(75);
    m_iVx = vx;
    m_iVy = vy;
    m_iRemX = m_iRemY = 0;
    m_iDirection = ePetDir_NE;
    m_uThinkTime = 0;
    m_adoption = PetAdoption();
    m_adoption.adoptedAt = Now();
    m_clock.Stop();
    m_iPose = 2;
    m_iType = 0;
    m_iFrame = Pet_c_iSitFrame;
    m_iHopHeight = 0;
    m_iLayer = 6;
}

void CPet::Adopt(i32 iType, i32 iKind, i32 x, i32 y)
{
    // Comes first because it overwrites the type, the active flag and the position set below. It
    // does not touch the plan, hence the separate Clear.
    Reset(m_iIndex);
    m_bActive = 1;
    m_actions.Clear(*this);
    m_iType = iType;
    m_iKind = iKind;
    const bool bTurtle = iType == ePetType_Turtle;
    m_fSpeedScale = bTurtle ? c_fTurtleSpeed : 1.0f;
    m_clock.minSpeed = bTurtle ? c_fTurtleSpeed : 0.0f;
    if (x == 0)
        x = 425 + RandomInt(78);
    if (y == 0)
        y = 1400 + RandomInt(66);
    const vyoPoint b = CPetAnims::GetAttachPoint(c_iAdoptFrame, 0, PetKinds::IndexOf(iKind), 1.0f, nullptr, nullptr);
    vyoPoint feet(x + b.x, y + b.y);
    if (ContentMap.IsBlocking(feet))
        feet = ContentMap.FindOpenPosition(feet, -1, false);
    SetFeetPosition(feet);
    // Landing needs the type for its vertical shift and may already queue a behaviour or a walk to
    // a villager, so the pose pushed below goes behind whatever is there.
    OnDropped();
    m_iVx = m_iVy = m_iRemX = m_iRemY = 0;
    m_bCarried = 0;
    m_actions.PushAnim(1 + RandomInt(5), 2);
}

void CPet::SetFeetPosition(vyoPoint ptFeet)
{
    // Feet at (500, 1450) put the origin at (472, 1400); GetFeetPosition adds the same offset
    // back.
    m_iX = ptFeet.x - Pet_c_ptFeetOffset.x;
    m_iY = ptFeet.y - Pet_c_ptFeetOffset.y;
}

vyoPoint CPet::GetFeetPosition() const { return vyoPoint(m_iX + Pet_c_ptFeetOffset.x, m_iY + Pet_c_ptFeetOffset.y); }

bool CPet::IsHidden() const { return m_iPose == Pet_c_iPoseHidden; }

i32 CPet::GetCallSound() const
{
    switch (m_iType) {
    case ePetType_Cat:
        return eSound_catmeow + RandomInt(5);
    case ePetType_Dog:
        return eSound_dog + RandomInt(7);
    case ePetType_Lizard:
        return eSound_lizard;
    case ePetType_Tarantula:
        return eSound_spider;
    case ePetType_Hamster:
        return eSound_hamster;
    default:
        return -1;
    }
}

void CPet::OnTapped()
{
    m_actions.Clear(*this);
    m_iTapHeat += c_iTapHeat;
    switch (m_iType) {
    case ePetType_Cat:
        CSoundBank::Play(eSound_catmeow + RandomInt(5));
        break;
    case ePetType_Dog:
        CSoundBank::Play(eSound_dog + RandomInt(9));
        break;
    case ePetType_Turtle:
        break;
    default:
        CSoundBank::Play(GetCallSound());
        break;
    }
    const bool bTurtle = m_iType == ePetType_Turtle;
    if (m_iTapHeat > c_iTapHeatToFlee) {
        StartBehavior(bTurtle ? 4 : 3, vyoPoint());
        return;
    }
    if (bTurtle) {
        // Clear has emptied the plan but left m_iBehavior, so a turtle that was in behaviour 4
        // starts it afresh; another turtle has no steps until Think chooses again.
        if (m_iBehavior == 4)
            StartBehavior(4, vyoPoint());
        return;
    }
    // A sitting pet lies down or stands up instead.
    i32 iPose = 2;
    // Clear resets the pose but not the frame, so the frame still tells whether the pet was
    // sitting.
    if (m_iFrame == Pet_c_iSitFrame)
        iPose = RandomInt(2) == 0 ? 9 : 0;
    m_actions.PushAnim(2, iPose);
    m_actions.StartStep(*this);
}

void CPet::OnPickedUp()
{
    m_bCarried = 1;
    m_actions.Clear(*this);
}

void CPet::OnDropped()
{
    m_iY += m_iType == ePetType_Hamster ? 18 : 24;
    m_bCarried = 0;
    const vyoPoint feet = GetFeetPosition();
    // The room is read where the pet was let go, before the search for open ground can move it
    // into another one.
    const i32 iRoom = ContentMap.GetRoom(feet);
    SetFeetPosition(ContentMap.FindOpenPosition(feet, -1, true));
    if (iRoom == c_iBowlRoom) {
        StartBehavior(13, vyoPoint());
        return;
    }
    if (IsWanderRoom(iRoom)) {
        StartBehavior(1, vyoPoint());
        return;
    }
    const vyoPoint now = GetFeetPosition();
    const vyoPoint origin = Camera.GetOrigin();
    const i32 iVillager = CVillagerManager::VillagerAtPoint(vyoPoint(now.x - origin.x, now.y - origin.y), true, false);
    if (iVillager < 0)
        return;
    for (i32 i = 0; i < 3; ++i)
        m_actions.PushGoToVillager(iVillager, 200, false);
    m_actions.StartStep(*this);
}

void CPet::Update()
{
    if (m_bCarried)
        return;
    Think();
    m_clock.Advance(*this);
}

void CPet::Think()
{
    if (m_iTapHeat > 0)
        --m_iTapHeat;
    const u32 uNow = Now();
    // Expiry is tested before running, so a step past its deadline gets no further update; the
    // next one starts now and first runs on a later call.
    if (m_actions.IsStepExpired(uNow)) {
        m_actions.Pop(*this, true);
        if (m_actions.IsEmpty())
            SayNothing(*this);
        return;
    }
    if (!m_actions.IsEmpty()) {
        if (!m_actions.IsHeadStarted())
            m_actions.StartStep(*this);
        else
            m_actions.RunStep(*this);
        return;
    }
    // Zero means that no wait is set. A pet found without steps at second 100 gets 101, and
    // chooses on the first update at second 101 or later.
    if (m_uThinkTime == 0)
        m_uThinkTime = uNow + 1;
    if (uNow < m_uThinkTime)
        return;
    m_uThinkTime = 0;
    m_iPose = 16;
    m_iFrame = Pet_c_iSitFrame;
    m_iDirection = ePetDir_SE;
    ChooseBehavior();
}

void CPet::ChooseBehavior() { StartBehavior(CPetBehaviors::Choose(*this), vyoPoint()); }

void CPet::StartBehavior(i32 iBehavior, vyoPoint ptParameter)
{
    m_iBehavior = iBehavior;
    CPetBehaviors::Run(*this, iBehavior, ptParameter);
}
