// The tutorial tips: the queue, the order in which queued tips show, the
// guided tutorial's steps and coins, and the saved block.
#include "TutorialTips/TutorialTip.h"
#include "Dialogs/TipDialog.h"
#include "Game/Bank.h"
#include "Game/RecordBlocks.h"
#include "Game/theGameState.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviors.h"
#include "support/FakeTime.h"
#include "support/Household.h"
#include "support/TempFolders.h"
#include "support/TipsOnScreen.h"
#include "core/vyoRecord.h"
#include "toolkit/vyoScene.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

class TutorialTipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theGameState::Destroy();
        m_pState = theGameState::Instance();
        Household::Clear();
        CTutorialTip::Reset();
        FreeQueue();
        CBank::SetBalance(1000);
    }
    void TearDown() override
    {
        CloseTip();
        FreeQueue();
        CTutorialTip::Reset();
        Household::Clear();
        theGameState::Destroy();
    }
    // Takes every entry out of the queue by showing it (Reset keeps a
    // blocked-path tip).
    static void FreeQueue()
    {
        TipListenerScene scene;
        for (i32 i = 0; i < TutorialTip_c_iQueueSize; ++i) {
            const i32 iKey = CTutorialTip::GetQueuedKey(i);
            if (iKey == -1)
                continue;
            CTutorialTip::ShowQueued(iKey, &scene);
            CloseTip();
        }
    }
    static std::vector<std::pair<i32, i32>> Queued()
    {
        std::vector<std::pair<i32, i32>> q;
        for (i32 i = 0; i < TutorialTip_c_iQueueSize; ++i) {
            if (CTutorialTip::GetQueuedKey(i) != -1)
                q.emplace_back(CTutorialTip::GetQueuedKey(i), CTutorialTip::GetQueuedTip(i));
        }
        return q;
    }
    // Closes the tip on the screen as its OK would, and lets it go.
    static void CloseTip()
    {
        if (theTipDialog* pDialog = CTutorialTip::GetDialog()) {
            pDialog->CloseNow();
            pDialog->DoUpdate();
        }
    }

    TempFolders m_folders;
    FakeTime m_time;
    theGameState* m_pState = nullptr;
    TipListenerScene m_scene;
};

using Q = std::vector<std::pair<i32, i32>>;

TEST_F(TutorialTipTest, QueueKeepsOneEntryPerSceneAndTipAndDropsWhenFull)
{
    struct Step {
        i32 iTip;
        i32 iKey;
        bool bForce;
    };
    CTutorialTip::SetDisplayed(eTipFurnitureSale, true);
    const Step steps[] = {
        {eTipUpgrades, 0, false},      // queued
        {eTipUpgrades, 0, false},      // already queued for the house
        {eTipUpgrades, 15, false},     // the store is another key
        {eTipFurnitureSale, 15, false}, // shown before, not forced
        {eTipFurnitureSale, 15, true},  // forced
    };
    for (const Step& s : steps)
        CTutorialTip::Queue(s.iTip, s.iKey, s.bForce);
    EXPECT_EQ(Queued(), (Q{{0, eTipUpgrades}, {15, eTipUpgrades}, {15, eTipFurnitureSale}}));

    for (i32 iTip = eTTipStandAloneFamilyScreen; iTip <= eTTipStandAloneTutorialDone; ++iTip)
        CTutorialTip::Queue(iTip, 8, false);
    const Q q = Queued();
    ASSERT_EQ(q.size(), 10u) << "a full queue drops the rest";
    EXPECT_EQ(q.back(), (std::pair<i32, i32>{8, eTTipStandAloneFamilyScreen + 6}));
}

// An information tip whose instruction was never shown: most are dropped;
// the steps a player can do untold count both as shown, and the store's
// welcome still shows.
TEST_F(TutorialTipTest, InformationBeforeItsInstruction)
{
    struct Case {
        i32 iInfo;
        bool bQueued;
        bool bBothShown;
    };
    const Case cases[] = {
        {eTTipInfo4, false, false},  {eTTipInfo12, false, true}, {eTTipInfo14, false, true},
        {eTTipInfo22, true, false},  {eTTipInfo24, false, true}, {eTTipInfo26, false, true},
        {eTTipInfo28, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iInfo);
        CTutorialTip::Reset();
        FreeQueue();
        CTutorialTip::Queue(c.iInfo, 0, false);
        EXPECT_EQ(Queued(), (c.bQueued ? Q{{0, c.iInfo}} : Q{}));
        EXPECT_EQ(CTutorialTip::WasDisplayed(c.iInfo - 1), c.bBothShown || c.bQueued);
        EXPECT_EQ(CTutorialTip::WasDisplayed(c.iInfo), c.bBothShown);
    }
    // With its instruction shown, an information tip queues as any other.
    CTutorialTip::Reset();
    FreeQueue();
    CTutorialTip::SetDisplayed(eTTipInstruct3, true);
    CTutorialTip::Queue(eTTipInfo4, 0, false);
    EXPECT_EQ(Queued(), (Q{{0, eTTipInfo4}}));
}

// The scene's own key first, then the current scene's; 2323 waits for a
// married couple that is not celebrating, and the others go first.
TEST_F(TutorialTipTest, ShowQueuedTakesTheKeyThenTheCurrentScene)
{
    m_pState->SwitchScene(eScene_Store);
    CTutorialTip::Queue(eTipUpgrades, eScene_Main, false);
    CTutorialTip::Queue(eTipFurnitureSale, eScene_Store, false);
    CTutorialTip::SetDisplayed(eTTipInstruct25 - 1, true);
    CTutorialTip::Queue(eTTipInstruct25, eScene_FamilyTree, false);
    CTutorialTip::Queue(eTipFleaMarket, eScene_FamilyTree, false);

    EXPECT_EQ(CTutorialTip::ShowQueued(eScene_FamilyTree, &m_scene), eTipFleaMarket) << "2323 has no couple";
    EXPECT_EQ(CTutorialTip::ShowQueued(eScene_Main, &m_scene), -1) << "one tip at a time";
    CloseTip();
    EXPECT_FALSE(CTutorialTip::IsShowing());
    EXPECT_EQ(CTutorialTip::ShowQueued(eScene_FamilyTree, &m_scene), eTipFurnitureSale) << "the current scene's";
    CloseTip();
    EXPECT_EQ(CTutorialTip::ShowQueued(eScene_Main, &m_scene), eTipUpgrades);
    CloseTip();
    EXPECT_EQ(CTutorialTip::ShowQueued(eScene_FamilyTree, &m_scene), -1);

    CVillager& wife = Household::Put(0, 400, 1);
    CVillager& husband = Household::Put(1, 400, 0);
    wife.m_sJob.m_iProfession = husband.m_sJob.m_iProfession = 0;
    wife.m_eBehavior = husband.m_eBehavior = 0;
    ASSERT_NE(CVillagerManager::GetWife(), nullptr);
    husband.m_eBehavior = eBehavior_CelebrateMarriage;
    EXPECT_EQ(CTutorialTip::ShowQueued(eScene_FamilyTree, &m_scene), -1) << "not while they celebrate";
    husband.m_eBehavior = 0;
    EXPECT_EQ(CTutorialTip::ShowQueued(eScene_FamilyTree, &m_scene), eTTipInstruct25);
}

// A closed information tip pays 25 coins and queues the next instruction;
// the closed instruction becomes the step in progress; 2336 pays 100.
TEST_F(TutorialTipTest, GuidedStepsPayAndQueueTheNextInstruction)
{
    CTutorialTip::Queue(eTTipInstruct1, eScene_Main, true);
    ASSERT_EQ(CTutorialTip::ShowQueued(eScene_Main, &m_scene), eTTipInstruct1);
    CloseTip();
    EXPECT_EQ(CTutorialTip::GetCurrentTip(), eTTipInstruct1);
    EXPECT_EQ(CBank::GetBalance(), 1000.0) << "an instruction pays nothing";

    CTutorialTip::Queue(eTTipInfo2, eScene_Main, false);
    ASSERT_EQ(CTutorialTip::ShowQueued(eScene_Main, &m_scene), eTTipInfo2);
    CloseTip();
    EXPECT_EQ(CTutorialTip::GetCurrentTip(), -1);
    EXPECT_EQ(CBank::GetBalance(), 1025.0);
    EXPECT_EQ(Queued(), (Q{{0, eTTipInstruct3}}));

    EXPECT_EQ(CTutorialTip::Display(eTTipStandAloneTutorialDone, &m_scene), 0);
    EXPECT_EQ(CBank::GetBalance(), 1125.0);
    EXPECT_EQ(CTutorialTip::Display(eTipUpgrades, &m_scene), -1) << "one tip at a time";
}

TEST_F(TutorialTipTest, ReplaySkipAndClose)
{
    CTutorialTip::SetDisplayed(eTTipInstruct1, true);
    ASSERT_EQ(CTutorialTip::Display(eTTipInstruct3, &m_scene), 0);
    CTutorialTip::CloseDialog();
    EXPECT_EQ(CTutorialTip::GetDialog()->GetResult(), 0);
    EXPECT_TRUE(CTutorialTip::GetDialog()->IsClosed()) << "at once, no fade";
    CloseTip();
    EXPECT_EQ(CTutorialTip::GetCurrentTip(), eTTipInstruct1);

    FreeQueue();
    CTutorialTip::SetDisplayed(eTTipInstruct1, true);
    CTutorialTip::ReplayCurrent();
    EXPECT_FALSE(CTutorialTip::WasDisplayed(eTTipInstruct1));
    EXPECT_EQ(Queued(), (Q{{0, eTTipInstruct1}}));

    for (bool bAll : {false, true}) {
        CTutorialTip::SkipAll(bAll);
        EXPECT_EQ(CTutorialTip::GetCurrentTip(), -1);
        EXPECT_FALSE(CTutorialTip::WasDisplayed(eTTipInfo2));
        EXPECT_FALSE(CTutorialTip::WasDisplayed(eTipBlockedPath));
        EXPECT_TRUE(CTutorialTip::WasDisplayed(eTipFleaMarket));
        EXPECT_EQ(CTutorialTip::WasDisplayed(eTipUpgrades), bAll);
    }
}

// The block: 54 records of 32 bytes, then the current tip; each field at
// its offset, written back byte for byte.
TEST_F(TutorialTipTest, BlockIsByteExact)
{
    EXPECT_EQ(CTutorialTip::c_uBlockSize, 1732u);
    EXPECT_EQ(GetRecordBlock(eBlock_TutorialTips).uSize, 1732u);
    std::vector<u8> block(CTutorialTip::c_uBlockSize);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<u8>(i * 7);
    // Valid values where the fields are checked or mended.
    for (i32 i = 0; i < TutorialTip_c_iMaxTutorialTips; ++i) {
        u8* r = &block[i * 32];
        r[0] = i % 2;
        const i32 aiFields[] = {i % 4, i % 5, 1000 + i, -7 - i};
        std::memcpy(r + 4, &aiFields[0], 4);  // flags
        std::memcpy(r + 8, &aiFields[1], 4);  // arrow
        std::memcpy(r + 12, &aiFields[2], 4); // x
        std::memcpy(r + 16, &aiFields[3], 4); // y
        r[20] = 1 - i % 2;
    }
    const i32 iCurrent = eTTipInstruct5;
    std::memcpy(&block[1728], &iCurrent, 4);
    ASSERT_TRUE(CTutorialTip::Check(block.data()));
    ASSERT_TRUE(CTutorialTip::Load(block.data()));
    EXPECT_EQ(CTutorialTip::GetCurrentTip(), eTTipInstruct5);
    const TutorialTipRecord& r = CTutorialTip::GetRecord(TutorialTip_c_iFirstTip + 3);
    EXPECT_EQ(r.displayed, 1);
    EXPECT_EQ(r.flags, 3);
    EXPECT_EQ(r.arrow, 3);
    EXPECT_EQ(r.x, 1003);
    EXPECT_EQ(r.y, -10);
    EXPECT_EQ(r.worldAnchored, 0);
    std::vector<u8> saved(CTutorialTip::c_uBlockSize, 0xEE);
    ASSERT_TRUE(CTutorialTip::Save(saved.data()));
    EXPECT_EQ(saved, block);
}

// Out-of-range fields load mended, a damaged shown flag is refused, and no
// current tip stops the program.
TEST_F(TutorialTipTest, DamagedBlocksLoadMendedOrAreRefused)
{
    std::vector<u8> block(CTutorialTip::c_uBlockSize, 0);
    const i32 iArrow = 9, iFlags = 0x7F, iArrowLow = -1;
    std::memcpy(&block[8], &iArrow, 4);
    std::memcpy(&block[32 + 4], &iFlags, 4);
    std::memcpy(&block[64 + 8], &iArrowLow, 4);
    for (i32 iCurrent : {2297, 2352, -1, INT32_MIN, i32(eTTipInstruct7)}) {
        SCOPED_TRACE(iCurrent);
        std::memcpy(&block[1728], &iCurrent, 4);
        ASSERT_TRUE(CTutorialTip::Check(block.data()));
        ASSERT_TRUE(CTutorialTip::Load(block.data()));
        EXPECT_EQ(CTutorialTip::GetCurrentTip(), iCurrent == eTTipInstruct7 ? iCurrent : -1);
        EXPECT_EQ(CTutorialTip::GetRecord(TutorialTip_c_iFirstTip).arrow, 0);
        EXPECT_EQ(CTutorialTip::GetRecord(TutorialTip_c_iFirstTip + 1).flags, 3);
        EXPECT_EQ(CTutorialTip::GetRecord(TutorialTip_c_iFirstTip + 2).arrow, 0);
    }
    block[32 * 5] = 2;
    EXPECT_FALSE(CTutorialTip::Check(block.data()));
}

// Loading a game between a closed information tip and the next
// instruction queues that instruction again, with its 25 coins.
TEST_F(TutorialTipTest, LoadQueuesTheNextGuidedStep)
{
    std::vector<u8> block(CTutorialTip::c_uBlockSize, 0);
    for (i32 iTip = eTTipInstruct1; iTip <= eTTipInfo6; ++iTip)
        block[(iTip - TutorialTip_c_iFirstTip) * 32] = 1;
    const i32 iNone = -1;
    std::memcpy(&block[1728], &iNone, 4);
    ASSERT_TRUE(CTutorialTip::Load(block.data()));
    EXPECT_EQ(Queued(), (Q{{0, eTTipInstruct7}}));
    EXPECT_EQ(CBank::GetBalance(), 1025.0);

    // Before its first information tip the tutorial has not begun: a load
    // neither skips to the second step nor pays for it.
    FreeQueue();
    std::vector<u8> fresh(CTutorialTip::c_uBlockSize, 0);
    fresh[(eTTipInstruct1 - TutorialTip_c_iFirstTip) * 32] = 1;
    std::memcpy(&fresh[1728], &iNone, 4);
    for (i32 i = 0; i < 3; ++i)
        ASSERT_TRUE(CTutorialTip::Load(fresh.data()));
    EXPECT_EQ(Queued(), Q{});
    EXPECT_EQ(CBank::GetBalance(), 1025.0);
}

TEST_F(TutorialTipTest, ResetWritesThePresets)
{
    const TutorialTipRecord& adopt = CTutorialTip::GetRecord(eTTipInstruct1);
    EXPECT_EQ(adopt.flags, 1);
    EXPECT_EQ(adopt.arrow, 2);
    EXPECT_EQ(adopt.x, m_pState->GetCentringOffset() + 340);
    EXPECT_EQ(adopt.y, 480);
    const TutorialTipRecord& sink = CTutorialTip::GetRecord(eTTipInstruct9);
    EXPECT_EQ(sink.worldAnchored, 1);
    EXPECT_EQ(sink.cameraX, 500);
    EXPECT_EQ(sink.cameraY, 1027);
    EXPECT_EQ(CTutorialTip::GetRecord(eTTipInstruct17).x, m_pState->GetCentringOffset() > 0 ? 143 : 70);

    CTutorialTip::SetTarget(eTipBlockedPath, vyoPoint(900, 1200));
    const TutorialTipRecord& blocked = CTutorialTip::GetRecord(eTipBlockedPath);
    EXPECT_EQ(blocked.flags, CTutorialTip::c_iFlagCentreCamera);
    EXPECT_EQ(blocked.arrow, 3);
    EXPECT_EQ(blocked.x, 900);
    EXPECT_EQ(blocked.worldAnchored, 1);
}

} // namespace
