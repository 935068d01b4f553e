// Praise and scolding move the learned weight of what a villager does;
// groceries go onto the kitchen table only.
#include "Game/FoodSupply.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "Inventory/ItemIds.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemToolbar.h"
#include "Scenes/HouseSceneItemUse.h"
#include "Scenes/HouseSceneMedicine.h"
#include "Scenes/HouseSceneItems.h"
#include "Scenes/HouseScenePraise.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Villagers/StartJournal.h"
#include "Scenes/HouseHandFixture.h"
#include "support/ScriptedRandom.h"
#include <cstring>

namespace {

// Checks what praise, scolding, groceries, candy, medicine, outfits and other used items do to a
// villager and to the household. The usual path is to set up a villager through Doing, call one
// scene handler directly, then compare three kinds of result: the villager's own fields, the
// starts recorded in StartJournal, and shared state such as the status line, food supply or
// toolbar. That shared state outlives a single call, so cases clear what they are about to read.
// Where the tests consume or keep a held item, it must first be held and then dragged out of the
// toolbar by a touch.
class PraiseTest : public HouseHandTest {
protected:
    // A member doing behaviour iBehavior with the given weights.
    CVillager& Doing(i32 iBehavior, i32 iWeight, i32 iMin, i32 iMax)
    {
        // Slot 0 is filled again on each call, so a loop that calls this gets the same member set
        // up afresh for every case.
        CVillager& v = Household::Put(0, 400, 0);
        v.SetFeetPos(vyoPoint(500, 500));
        v.m_eBehavior = iBehavior;
        CBehaviorProfile& p = v.m_sProfiles[iBehavior];
        p.weight = iWeight;
        p.minWeight = iMin;
        p.maxWeight = iMax;
        // Forgets earlier praise, so the next one counts as the first in a row whatever the
        // previous case did.
        v.m_sStats.m_eLastPraised = -1;
        v.m_sStats.m_iPraiseStreak = 0;
        // Cleared last, so the journal holds only what the handler under test starts.
        StartJournal::Clear();
        return v;
    }
};

constexpr i32 c_iCooking = eBehavior_PrepareMeal;

} // namespace

TEST_F(PraiseTest, PraiseRaisesTheWeightByATwentiethOfWhatIsLeftAndAtLeastOne)
{
    struct Case {
        i32 iWeight, iMax, iAfter;
    };
    // The step is (max - weight) / 20 in whole numbers, raised to one while there is room: 100 of
    // 300 gains 200 / 20 = 10, 295 of 300 has 5 / 20 = 0 and gains 1, and 300 of 300 stays put.
    for (const Case& c : {Case{100, 300, 110}, Case{295, 300, 296}, Case{300, 300, 300}, Case{0, 19, 1}}) {
        SCOPED_TRACE(c.iWeight);
        CVillager& v = Doing(c_iCooking, c.iWeight, 0, c.iMax);
        HouseScenePraise::Praise(v);
        EXPECT_EQ(v.m_sProfiles[c_iCooking].weight, c.iAfter);
        // Restarted with a cheer, even at the maximum.
        EXPECT_EQ(Started(), c_iCooking);
        EXPECT_EQ(v.m_sStats.m_iPraiseStreak, 1);
    }
}

TEST_F(PraiseTest, TheThirdPraiseInARowIsNaggingAndTheFourthStartsAgain)
{
    CVillager& v = Doing(c_iCooking, 100, 0, 300);
    // The expected start and streak for each of four praises: the third answers with running away
    // and drops the streak to 0, so the fourth counts as 1 again.
    const i32 want[] = {c_iCooking, c_iCooking, eBehavior_RunAway, c_iCooking};
    const i32 streak[] = {1, 2, 0, 1};
    for (i32 i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Praise acts on the current behaviour, so it is put back to cooking each round, whatever
        // the last start left there.
        v.m_eBehavior = c_iCooking;
        // Without this the nagging text of the third round could still be standing when the fourth
        // expects an empty line.
        CStatusLine::Clear();
        HouseScenePraise::Praise(v);
        EXPECT_EQ(Started(), want[i]);
        EXPECT_EQ(v.m_sStats.m_iPraiseStreak, streak[i]);
        EXPECT_STREQ(CStatusLine::GetText(), i == 2 ? "Stop nagging!" : "");
    }
    // Something else praised between keeps the streak short.
    v.m_eBehavior = eBehavior_DoKungFu;
    HouseScenePraise::Praise(v);
    // The streak stood at 1 after the loop. A second cooking praise in a row would make it 2, but
    // the kung fu between them makes cooking count from 1 again.
    v.m_eBehavior = c_iCooking;
    HouseScenePraise::Praise(v);
    EXPECT_EQ(v.m_sStats.m_iPraiseStreak, 1);
}

TEST_F(PraiseTest, PraiseLeavesExemptBehavioursAlone)
{
    // An exempt behaviour gains no weight, is not restarted and adds nothing to the streak.
    for (i32 u : {45, 46, 48, 49, 189, 358, 361, 369, 372}) {
        SCOPED_TRACE(u);
        CVillager& v = Doing(u, 100, 0, 300);
        HouseScenePraise::Praise(v);
        EXPECT_EQ(v.m_sProfiles[u].weight, 100);
        EXPECT_EQ(StartJournal::GetCount(), 0);
        EXPECT_EQ(v.m_sStats.m_iPraiseStreak, 0);
    }
    // 360 lies between the exempt 358 and 361, so the exemption is a set of single numbers there
    // and not a range.
    EXPECT_FALSE(HouseScenePraise::IsExempt(360));
}

TEST_F(PraiseTest, ScoldingLowersTheWeightByAFifteenthAndAtLeastOne)
{
    struct Case {
        i32 iWeight, iMin, iAfter;
    };
    // The step is (weight - min) / 15 in whole numbers, at least one and never below the minimum:
    // 80 over 50 loses 30 / 15 = 2, 64 has 14 / 15 = 0 and still loses 1, 65 loses exactly 1, and
    // 50 stays at 50.
    for (const Case& c : {Case{60, 50, 59}, Case{80, 50, 78}, Case{64, 50, 63}, Case{65, 50, 64}, Case{50, 50, 50}}) {
        SCOPED_TRACE(c.iWeight);
        CVillager& v = Doing(c_iCooking, c.iWeight, c.iMin, 300);
        HouseScenePraise::Scold(v);
        EXPECT_EQ(v.m_sProfiles[c_iCooking].weight, c.iAfter);
        EXPECT_EQ(Started(), eBehavior_RunAway);
        // Stops the test here if the start carried no block, since the next line reads its first
        // entry.
        ASSERT_NE(StartJournal::Latest().pBlock, nullptr);
        EXPECT_EQ(StartJournal::Latest().pBlock[0], eString_RunningAway);
    }
}

TEST_F(PraiseTest, GroceriesGoOnlyOntoTheKitchenTable)
{
    struct Case {
        vyoPoint w;
        bool bOn;
    };
    // The table's edges belong to it: x from 1231 to 1363 and y from 1220 to 1300. Each pair of
    // points sits one step outside and exactly on an edge.
    const Case cases[] = {{{1230, 1250}, false}, {{1231, 1250}, true}, {{1363, 1250}, true}, {{1364, 1250}, false},
                          {{1300, 1219}, false}, {{1300, 1220}, true}, {{1300, 1300}, true}, {{1300, 1301}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w.x << ", " << c.w.y);
        EXPECT_EQ(HouseSceneItems::IsOnKitchenTable(c.w), c.bOn);
    }
    Household::Put(0, 400, 0).SetFeetPos(vyoPoint(300, 300));
    CFoodSupply::Reset(false);
    const i32 iFood = CFoodSupply::GetFoodCount();
    // UseAt takes a screen point and the table is tested in world coordinates. With this origin,
    // screen x 230 is world x 1230, just off the table, and 231 is 1231, on its edge.
    Camera.SetOrigin(vyoPoint(1000, 1000));
    HouseSceneItems::UseAt(eItem_Groceries1, vyoPoint(230, 250));
    EXPECT_STREQ(CStatusLine::GetText(), "Groceries must be placed in the kitchen.");
    EXPECT_EQ(CFoodSupply::GetFoodCount(), iFood);
    // Refused groceries add no food and start nobody, so the start seen further down comes from
    // the second use.
    EXPECT_EQ(StartJournal::GetCount(), 0);
    HouseSceneItems::UseAt(eItem_GoodGroceries2, vyoPoint(231, 250));
    EXPECT_EQ(CFoodSupply::GetFoodCount(), iFood + 250);
    EXPECT_EQ(Started(), eBehavior_PutAwayGroceries);
    EXPECT_TRUE(CEnvironment::IsStateOn(eHouseState_GroceriesOnCounter));
}

// Candies praise three times with the nagging forgotten before each, so
// a villager given candy after candy never runs off.
TEST_F(PraiseTest, CandiesPraiseThreeTimesAndNeverNag)
{
    // One villager takes all four candies without being set up again, so a streak carried from one
    // candy to the next would show as a run-off.
    CVillager& v = Doing(c_iCooking, 100, 0, 300);
    for (i32 iItem : {eItem_Candy, eItem_FruitCandy, eItem_MintCandy, eItem_Candy}) {
        SCOPED_TRACE(iItem);
        StartJournal::Clear();
        v.m_eBehavior = c_iCooking;
        HouseSceneItemUse::UseItemOnVillager(&v, iItem, v.FeetPos());
        // Three starts per candy, each a restart of cooking. If the streak were not forgotten, the
        // third would be running away.
        EXPECT_EQ(StartJournal::GetCount(), 3);
        for (i32 i = 0; i < StartJournal::GetKept(); ++i)
            EXPECT_EQ(StartJournal::Latest(i).iBehavior, c_iCooking);
    }
    // Still 1 after twelve praises, because each one began from a forgotten streak.
    EXPECT_EQ(v.m_sStats.m_iPraiseStreak, 1);
}

// The storyteller's toy on a child needs a grown-up to tell: with none at
// home nothing happens and the toy stays selected.
TEST_F(PraiseTest, TheStoryToyWithNobodyToTellKeepsTheToy)
{
    CItemToolbar::Reset();
    CVillager& child = Household::Put(0, 200, 1);
    child.SetFeetPos(vyoPoint(500, 500));
    CItemToolbar::HoldItem(eItem_MagicBarker);
    ASSERT_EQ(CItemToolbar::GetSelectedItem(), eItem_MagicBarker);
    // The finger took it out of the bar.
    ASSERT_TRUE(CItemToolbar::OnTouchDown(vyoPoint(500, 300)));
    StartJournal::Clear();
    HouseSceneItemUse::UseItemOnVillager(&child, eItem_MagicBarker, child.FeetPos());
    EXPECT_EQ(StartJournal::GetCount(), 0);
    EXPECT_EQ(CItemToolbar::GetSelectedItem(), eItem_MagicBarker);
    EXPECT_TRUE(CItemToolbar::HasItem(eItem_MagicBarker));

    // An employed grown-up tells the story and the child listens.
    CVillager& mum = Household::Put(1, 400, 1);
    // Profession 0 is a real job, not the lack of one.
    mum.m_sJob.m_iProfession = 0;
    mum.SetFeetPos(vyoPoint(900, 900));
    // The failed attempt left the toy under the finger, so it can be used again without a new
    // touch.
    ASSERT_EQ(CItemToolbar::GetDraggedItem(), eItem_MagicBarker);
    HouseSceneItemUse::UseItemOnVillager(&child, eItem_MagicBarker, child.FeetPos());
    ASSERT_EQ(StartJournal::GetCount(), 2);
    // Latest counts back from the newest start: 1 is the teller, started first, and 0 is the
    // child, started after.
    EXPECT_EQ(StartJournal::Latest(1).iBehavior, eBehavior_TellStory);
    EXPECT_EQ(StartJournal::Latest(1).pVillager, &mum);
    EXPECT_EQ(StartJournal::Latest(0).iBehavior, eBehavior_ListenToStory);
    EXPECT_EQ(StartJournal::Latest(0).pVillager, &child);
    EXPECT_FALSE(CItemToolbar::HasItem(eItem_MagicBarker));
}

// Each symptom medicine cures its own sickness; given to a healthy
// villager it is used up all the same and the villager shakes its head.
TEST_F(PraiseTest, AMedicineCuresItsSicknessOrIsWasted)
{
    struct Case {
        i32 iItem, iSickness;
    };
    const Case cases[] = {{eItem_Meds1, eSickness_SoreThroat}, {eItem_Meds2, eSickness_Stomach},
                          {eItem_Meds3, eSickness_Headache},   {eItem_Meds4, eSickness_Cough},
                          {eItem_Meds5, eSickness_SkinRash},   {eItem_Meds6, eSickness_Nose}};
    for (const Case& c : cases) {
        for (bool bSick : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.iItem << (bSick ? " sick" : " healthy"));
            CItemToolbar::Reset();
            CVillager& v = Doing(c_iCooking, 100, 0, 300);
            // Clears every sickness first, so the one under test is the only one that can be
            // present.
            for (bool& b : v.m_sStats.m_bSick)
                b = false;
            v.m_sStats.m_bSick[c.iSickness] = bSick;
            CItemToolbar::HoldItem(c.iItem);
            ASSERT_TRUE(CItemToolbar::OnTouchDown(vyoPoint(500, 300)));
            HouseSceneMedicine::Give(&v, c.iItem);
            EXPECT_FALSE(CItemToolbar::HasItem(c.iItem)) << "used up";
            EXPECT_FALSE(v.m_sStats.m_bSick[c.iSickness]);
            // Started gives -1 when nothing was started: a cure leaves the villager to carry on,
            // and only a wasted dose brings the head shake.
            EXPECT_EQ(Started(), bSick ? -1 : eBehavior_ShakeHead);
        }
    }
}

TEST_F(PraiseTest, TheInfectionMedicinesClearTheirFlagsAndPutTheVillagerToSleep)
{
    // The two ages on either side of the limit: 280 still gets the ordinary sleep, 281 the other
    // one.
    for (i32 iAge : {280, 281}) {
        CVillager& v = Doing(c_iCooking, 100, 0, 300);
        v.m_sIdentity.m_iAge = iAge;
        // Both flags are raised so that each medicine can be seen to clear its own: the first
        // leaves B standing, and the second then clears it.
        v.m_sStats.m_bIllnessA = v.m_sStats.m_bIllnessB = true;
        HouseSceneMedicine::Give(&v, eItem_Meds7);
        EXPECT_FALSE(v.m_sStats.m_bIllnessA);
        EXPECT_TRUE(v.m_sStats.m_bIllnessB);
        EXPECT_EQ(v.m_sStats.m_iEnergy, 15);
        EXPECT_EQ(Started(), iAge > 280 ? eBehavior_GetSleep3 : eBehavior_GetSleep);
        HouseSceneMedicine::Give(&v, eItem_Meds8);
        EXPECT_FALSE(v.m_sStats.m_bIllnessB);
        EXPECT_EQ(v.m_sStats.m_iBladder, 80);
    }
    // The fertility medicine waits for a villager with a career.
    CItemToolbar::Reset();
    // No profession is given to this villager, so the medicine is refused: it stays under the
    // finger and nothing starts.
    CVillager& v = Doing(c_iCooking, 100, 0, 300);
    CItemToolbar::HoldItem(eItem_Meds9);
    ASSERT_TRUE(CItemToolbar::OnTouchDown(vyoPoint(500, 300)));
    HouseSceneMedicine::Give(&v, eItem_Meds9);
    EXPECT_EQ(CItemToolbar::GetDraggedItem(), eItem_Meds9);
    EXPECT_EQ(StartJournal::GetCount(), 0);
}

// An outfit goes only on a villager of its sex; with nobody under the
// finger the status line says so.
TEST_F(PraiseTest, AnOutfitFitsOnlyItsSex)
{
    // With the origin at zero, screen and world points are the same, so a point worked out from
    // the villager's position can be passed as a touch.
    Camera.SetOrigin(vyoPoint(0, 0));
    CVillager& v = Doing(c_iCooking, 100, 0, 300);
    // A point on the villager's body, offset from its position, for the cases that must hit
    // somebody.
    const vyoPoint body(v.m_iX + 28, v.m_iY + 40);
    struct Case {
        i32 iItem;
        vyoPoint pt;
        const char* szText;
        i32 iStarted;
    };
    // The fitting outfit comes last, so the look compared after the loop is the one it put on.
    const Case cases[] = {
        {eItem_PurchasedBoysOutfit, {1500, 1500}, "Nobody here!", -1},
        {eItem_PurchasedGirlsOutfit, body, "This outfit is for a female!", -1},
        {eItem_PurchasedBoysOutfit, body, "", eBehavior_CheckOutNewClothes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szText);
        CStatusLine::Clear();
        StartJournal::Clear();
        HouseSceneItems::UseAt(c.iItem, c.pt);
        EXPECT_STREQ(CStatusLine::GetText(), c.szText);
        EXPECT_EQ(Started(), c.iStarted);
    }
    EXPECT_EQ(v.m_sIdentity.m_iBody, CInventory::GetPurchasedOutfitLook(eItem_PurchasedBoysOutfit));
}

// The imported candy's five chances, and perfume on a villager without a
// career.
TEST_F(PraiseTest, TheImportedCandyDrawsItsEffectAndPerfumeNeedsACareer)
{
    struct Case {
        i32 iDraw;
        i32 iStarted;
    };
    for (const Case& c : {Case{1, eBehavior_AnswerNatureCall}, Case{2, eBehavior_RunAway}, Case{3, -1}, Case{4, -1}}) {
        SCOPED_TRACE(c.iDraw);
        CVillager& v = Doing(c_iCooking, 100, 0, 300);
        for (bool& b : v.m_sStats.m_bSick)
            b = false;
        v.m_sStats.m_iHealth = 50;
        v.m_sStats.m_bIllnessA = true;
        // Scripts the next draw out of 5, which picks the effect: 1 fills the bladder to 90 and
        // sends the villager off, 2 makes it run away, 3 gives a skin rash and 4 clears illness A.
        // The last two start nothing.
        m_random.Push(c.iDraw, 5);
        HouseSceneItemUse::UseItemOnVillager(&v, eItem_ImportedCandy, v.FeetPos());
        EXPECT_EQ(Started(), c.iStarted);
        EXPECT_EQ(v.m_sStats.m_bSick[eSickness_SkinRash], c.iDraw == 3);
        EXPECT_EQ(v.m_sStats.m_bIllnessA, c.iDraw != 4);
        if (c.iDraw == 1) {
            EXPECT_EQ(v.m_sStats.m_iBladder, 90);
        }
    }
    // Set up afresh with no profession given, so the perfume drives the villager away.
    CVillager& v = Doing(c_iCooking, 100, 0, 300);
    HouseSceneItemUse::UseItemOnVillager(&v, eItem_ManPerfume, v.FeetPos());
    EXPECT_EQ(Started(), eBehavior_RunAway);
}
