// Switching pieces on and off: effects, sounds and bubbles, the auto-off
// timers, the touch-to-use table and the effects brought back when the
// house scene becomes active again.
#include "FurnitureUseSlotsFixture.h"
#include "NPC/Pet.h"
#include "Inventory/FurnitureDefs.h"
#include "Inventory/FurnitureUseSlots.h"
#include "Utils/SoundIds.h"

namespace {

// A piece whose effect sits on the cell grid itself.
constexpr i32 c_iPatioTable = 742;
constexpr i32 c_iDryer = 460;
constexpr i32 c_iWasher = 480;

const CFloatingEffect& Effect(i32 iSlot) { return CFloatingAnim::GetEffect(iSlot); }

void Touch(i32 iIndex) { EXPECT_TRUE(FurnitureUseSlots::TouchRecord(iIndex)); }

} // namespace

TEST_F(FurnitureUseSlotsTest, TouchToUseTable)
{
    struct Case {
        i32 iItem;
        bool bTaken;
        bool bSwitches;
        i32 iLoops;
    };
    const Case cases[] = {
        {430, true, true, 1},  {433, true, true, 1},   {439, true, true, 1},  {481, true, true, 1},
        {506, true, true, 1},  {514, true, true, 1},   {518, true, true, 1},  {521, true, true, 1},
        {522, true, true, 1},  {523, true, true, 1},   {524, true, true, 1},  {534, true, true, 1},
        {480, true, true, 3},  {502, true, true, 3},   {519, true, true, 3},  {499, true, true, 35},
        {500, true, true, 35}, {622, true, true, 1},   {460, true, false, 0}, {451, false, false, 0},
        {501, false, false, 0}, {745, false, false, 0},
    };
    EXPECT_EQ(FurnitureUseSlots::GetTouchRowCount(), 19);
    // No piece under the point: the touch goes on and nothing is selected.
    FurnitureState::Get().iSelected = 3;
    EXPECT_FALSE(CFurnitureManager::OnTouchToUse(vyoPoint(400, 300)));
    EXPECT_EQ(FurnitureState::Get().iSelected, -1);
    for (const Case& c : cases) {
        FurnitureState::ResetAll();
        CFloatingAnim::Reset();
        CBubbles::Reset();
        CSoundBank::ClearPlayRecord();
        const i32 i = Place(c.iItem, 400, 400);
        const FurnitureDefinition& def = CFurnitureManager::GetDefinition(c.iItem);
        EXPECT_EQ(FurnitureUseSlots::TouchRecord(i), c.bTaken) << c.iItem;
        EXPECT_EQ(CFurnitureManager::IsInUse(1), c.bSwitches) << c.iItem;
        if (!c.bSwitches)
            continue;
        if (def.useEffect[0] != 0) {
            ASSERT_GE(Record(i).iEffect, 0) << c.iItem;
            EXPECT_EQ(Effect(Record(i).iEffect).kind, def.useEffect[0]) << c.iItem;
            EXPECT_EQ(Effect(Record(i).iEffect).stepsPerFrame, c.iLoops) << c.iItem;
            EXPECT_TRUE(Effect(Record(i).iEffect).loop) << c.iItem;
        }
        EXPECT_EQ(CSoundBank::GetPlayCount(), def.switchOnSound > 0 ? 1 : 0) << c.iItem;
        const i32 iEffect = Record(i).iEffect;
        Touch(i);
        EXPECT_FALSE(CFurnitureManager::IsInUse(1)) << c.iItem << " off again";
        EXPECT_EQ(Record(i).iEffect, -1) << c.iItem;
        if (iEffect >= 0) {
            EXPECT_EQ(Effect(iEffect).kind, -1) << c.iItem << " effect removed";
        }
        EXPECT_FALSE(CBubbles::IsOn()) << c.iItem;
    }
}

TEST_F(FurnitureUseSlotsTest, TelevisionSwitchesWithItsSoundAndEffect)
{
    const i32 i = Place(c_iTv, 400, 500);
    Touch(i);
    ASSERT_TRUE(CFurnitureManager::IsInUse(1));
    EXPECT_EQ(CSoundBank::GetLastPlayed(), eSound_OnOffSwitch);
    const CFloatingEffect& e = Effect(Record(i).iEffect);
    EXPECT_EQ(e.kind, eEffect_TVSmallEast);
    EXPECT_EQ(e.stepsPerFrame, 35);
    EXPECT_EQ(e.layer, 5);
    EXPECT_FALSE(e.centred);
    // Without a footprint the effect sits at the position plus rotation 0's
    // offset.
    EXPECT_EQ(e.pt, vyoPoint(400 + 36, 500 + 40));
    Touch(i);
    EXPECT_FALSE(CFurnitureManager::IsInUse(1));
    EXPECT_EQ(CFloatingAnim::CountOfKind(eEffect_TVSmallEast), 0);
}

TEST_F(FurnitureUseSlotsTest, SwitchingOnNeedsAPlacedPieceThatIsOff)
{
    const i32 i = Place(c_iTv, 0, 0);
    Record(i).uFlags = 0;
    CFurnitureManager::SetInUse(1, true, 35, 0, -1, 0, 0);
    EXPECT_FALSE(CFurnitureManager::IsInUse(1)) << "in the bar";
    Record(i).uFlags = eFurnitureFlag_Placed;
    CFurnitureManager::SetInUse(1, true, 35, 0, -1, 0, 0);
    CFurnitureManager::SetInUse(1, true, 35, 0, -1, 0, 0);
    EXPECT_EQ(CFloatingAnim::CountOfKind(eEffect_TVSmallEast), 1);
    EXPECT_EQ(CSoundBank::GetPlayCount(), 1);
    EXPECT_FALSE(CFurnitureManager::IsInUse(99));
}

TEST_F(FurnitureUseSlotsTest, EffectsSitAtTheAlignedPosition)
{
    // Ids before 726 are drawn a cell up and left of the grid point the
    // footprint's origin gives: x + 13 % 8 - 8, y + (-5 % 8) - 8.
    GiveFootprint(430, Row({19}, 13, -5));
    const i32 iGrill = Place(430, 100, 200);
    EXPECT_EQ(FurnitureUseSlots::AlignedPosition(Record(iGrill)), vyoPoint(97, 187));
    // Ids from 726 on sit on it: x - (x - origin x) % 8, remainders keeping
    // the sign of the left side.
    GiveFootprint(c_iPatioTable, Row({19}, 3, 60));
    const i32 iTable = Place(c_iPatioTable, 100, 50);
    EXPECT_EQ(FurnitureUseSlots::AlignedPosition(Record(iTable)), vyoPoint(99, 52));

    CFurnitureManager::SetInUse(Record(iTable).iSerial, true, 1, 0, -1, 0, 0);
    EXPECT_EQ(Effect(Record(iTable).iEffect).pt, vyoPoint(99 + 30, 52 + 2));
    // An explicit effect goes to the aligned position plus the offset, and
    // the record keeps it for a restart.
    CFurnitureManager::SetInUse(Record(iGrill).iSerial, true, 2, 0, eEffect_Steam, 7, -9);
    EXPECT_EQ(Effect(Record(iGrill).iEffect).kind, eEffect_Steam);
    EXPECT_EQ(Effect(Record(iGrill).iEffect).pt, vyoPoint(104, 178));
    EXPECT_EQ(Record(iGrill).iEffectKind, eEffect_Steam);
    EXPECT_EQ(Record(iGrill).ptEffect, vyoPoint(104, 178));
}

TEST_F(FurnitureUseSlotsTest, BubbleMakerRunsTheBubbleStream)
{
    const i32 i = Place(c_iBubbleMaker, 300, 400);
    Touch(i);
    EXPECT_TRUE(CBubbles::IsOn());
    EXPECT_EQ(Record(i).iEffect, -1);
    Touch(i);
    EXPECT_FALSE(CBubbles::IsOn());
}

TEST_F(FurnitureUseSlotsTest, PetBowlsLastThreeHundredSecondsAndCallThePets)
{
    // A pet in the house, to come to the bowls when they are filled.
    CPet& pet = CPetManager::GetPet(0);
    pet.m_bActive = 1;
    const i32 i = Place(c_iPetBowls, 640, 720);
    Touch(i);
    ASSERT_TRUE(CFurnitureManager::IsInUse(1));
    EXPECT_EQ(pet.m_iBehavior, 14);
    EXPECT_EQ(FurnitureState::Get().iAutoOffCount, 1);
    Pass(300);
    CFurnitureManager::UpdateAutoOff();
    EXPECT_TRUE(CFurnitureManager::IsInUse(1)) << "the timer ends strictly after its time";
    Pass(1);
    CFurnitureManager::UpdateAutoOff();
    EXPECT_FALSE(CFurnitureManager::IsInUse(1));
    EXPECT_EQ(FurnitureState::Get().iAutoOffCount, 0);

    // Filled again by a touch, the pets are called again; emptied, not.
    pet.m_iBehavior = 0;
    Touch(i);
    EXPECT_EQ(pet.m_iBehavior, 14);
    pet.m_iBehavior = 0;
    Touch(i);
    EXPECT_EQ(pet.m_iBehavior, 0);
    EXPECT_FALSE(CFurnitureManager::IsInUse(1));
    EXPECT_EQ(FurnitureState::Get().iAutoOffCount, 0);
}

TEST_F(FurnitureUseSlotsTest, RefilledBowlsAreNotEmptiedByTheEarlierTimer)
{
    const i32 i = Place(c_iPetBowls, 640, 720);
    Touch(i); // full until 300
    Pass(100);
    Touch(i); // emptied by hand
    Pass(50);
    Touch(i); // full again until 450
    Pass(200);
    CFurnitureManager::UpdateAutoOff();
    EXPECT_TRUE(CFurnitureManager::IsInUse(1)) << "cut short by the first filling's timer";
    Pass(101);
    CFurnitureManager::UpdateAutoOff();
    EXPECT_FALSE(CFurnitureManager::IsInUse(1));

    // A timer left over from before (a loaded game switches pieces off
    // without their timers) does not cut a new filling short either.
    CFurnitureManager::AddAutoOff(1, 10);
    Touch(i);
    Pass(11);
    CFurnitureManager::UpdateAutoOff();
    EXPECT_TRUE(CFurnitureManager::IsInUse(1)) << "cut short by a stale timer";
}

TEST_F(FurnitureUseSlotsTest, AutoOffTimersAreBounded)
{
    for (i32 n = 0; n < Furniture_c_iMaxRecords; ++n)
        Place(c_iWasher, 0, 0);
    for (i32 n = 1; n <= Furniture_c_iMaxRecords; ++n)
        CFurnitureManager::SetInUse(n, true, 3, n == 1 ? 10 : 1000, -1, 0, 0);
    EXPECT_EQ(FurnitureState::Get().iAutoOffCount, Furniture_c_iMaxRecords);
    CFurnitureManager::AddAutoOff(2, 5);
    CFurnitureManager::AddAutoOff(0, 5);
    EXPECT_EQ(FurnitureState::Get().iAutoOffCount, Furniture_c_iMaxRecords) << "a 513th is ignored";
    Pass(11);
    CFurnitureManager::UpdateAutoOff();
    EXPECT_FALSE(CFurnitureManager::IsInUse(1));
    EXPECT_TRUE(CFurnitureManager::IsInUse(2));
    EXPECT_EQ(FurnitureState::Get().iAutoOffCount, Furniture_c_iMaxRecords - 1);
    // The free entry is taken again; serial 0 marks free entries and is refused.
    CFurnitureManager::AddAutoOff(0, 5);
    EXPECT_EQ(FurnitureState::Get().iAutoOffCount, Furniture_c_iMaxRecords - 1);
    CFurnitureManager::AddAutoOff(1, 5);
    EXPECT_EQ(FurnitureState::Get().aAutoOff[0].iSerial, 1);
    EXPECT_EQ(FurnitureState::Get().iAutoOffCount, Furniture_c_iMaxRecords);
}

TEST_F(FurnitureUseSlotsTest, TimerOfAPieceThatIsGoneIsFreed)
{
    CFurnitureManager::AddAutoOff(77, 10);
    Pass(11);
    CFurnitureManager::UpdateAutoOff();
    EXPECT_EQ(FurnitureState::Get().iAutoOffCount, 0);
    EXPECT_EQ(FurnitureState::Get().aAutoOff[0].iSerial, 0);
}

TEST_F(FurnitureUseSlotsTest, RestartUseEffectsBringsBackThePiecesInUse)
{
    const i32 iTv = Place(c_iTv, 400, 500);
    const i32 iWasher = Place(c_iWasher, 100, 100, 1);
    const i32 iGrill = Place(430, 800, 800);
    const i32 iStored = Place(c_iTv, 900, 900);
    for (i32 i : {iTv, iWasher, iStored})
        CFurnitureManager::SetInUse(Record(i).iSerial, true, 1, 0, -1, 0, 0);
    CFurnitureManager::SetInUse(Record(iGrill).iSerial, true, 1, 0, eEffect_Steam, 5, 6);
    Record(iStored).uFlags = eFurnitureFlag_InUse; // lifted into the bar

    // The house scene clears every effect when it becomes active.
    CFloatingAnim::Reset();
    CFurnitureManager::RestartUseEffects();
    EXPECT_EQ(CFloatingAnim::CountOfKind(-1), FloatingAnim_c_iNumSlots - 3);

    const CFloatingEffect& tv = Effect(Record(iTv).iEffect);
    EXPECT_EQ(tv.kind, eEffect_TVSmallEast);
    EXPECT_EQ(tv.stepsPerFrame, 35) << "the definition's repeat";
    EXPECT_EQ(tv.pt, vyoPoint(436, 540));
    const CFloatingEffect& washer = Effect(Record(iWasher).iEffect);
    EXPECT_EQ(washer.kind, eEffect_WasherSW) << "rotation 1's effect";
    EXPECT_EQ(washer.pt, vyoPoint(100 + 19, 100 + 46));
    const CFloatingEffect& grill = Effect(Record(iGrill).iEffect);
    EXPECT_EQ(grill.kind, eEffect_Steam);
    EXPECT_EQ(grill.stepsPerFrame, 1) << "a repeat of 0 means 1";
    EXPECT_EQ(grill.pt, vyoPoint(805, 806));
}
