#include "AnalyticsFixture.h"
#include "support/OpenerRecorder.h"
#include "Scenes/ScrollingStoreSceneStandin.h"
#include "core/vyoLog.h"
#include <chrono>
#include <thread>

namespace {

using CampaignTest = AnalyticsTest;

const std::string c_long100(100, 'x');

TEST_F(CampaignTest, EachPartIsCheckedOnItsOwn)
{
    // The last underscore parts a product's name from its number: product_Sofa_Big_5 stores 5
    // under sofa_big and nothing under sofa. Names are found in any letter case, and a later part
    // overrides an earlier one, so lamp ends at -2.
    struct Case {
        std::string szActions;
        const char* szStoreTarget;
        // A name that was never stored reads as 0, so an expected 0 means the part was ignored.
        std::vector<std::pair<std::string, i32>> values; // product values afterwards
    } cases[] = {
        {"openstore_sofa", "sofa", {}},
        {"openstore_sofa,openstore_lamp", "lamp", {}},
        {"product_Sofa_Big_5", "", {{"sofa_big", 5}, {"SOFA_BIG", 5}, {"sofa", 0}}},
        {"product_lamp_7,product_lamp_-2", "", {{"lamp", -2}}},
        {"product_lamp", "", {{"lamp", 0}}},        // no number: ignored
        {"product__9", "", {{"", 0}}},             // no name: ignored
        {"product_rug_12abc", "", {{"rug", 12}}},  // the number as C reads it
        {"openstore_bed,product_bed_3,nonsense,,gift_nothing_known", "bed", {{"bed", 3}}},
        {"OPENSTORE_bed,Product_bed_3,giftbed,url", "", {{"bed", 0}}}, // prefixes are exact
        {"openstore_" + std::string(600, 'a'), "", {}}, // an over-long part is ignored whole
        {"product_" + c_long100 + "_8", "", {{c_long100, 8}, {c_long100.substr(0, 63), 8}}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szActions.substr(0, 80));
        // Without this, values would leak between cases: lamp is -2 after the fourth case and must
        // read 0 in the fifth.
        CAnalyticsManager::Reset();
        CAnalyticsManager::HandleCampaignAction(c.szActions.c_str());
        EXPECT_STREQ(CAnalyticsManager::GetPendingStoreTarget(), c.szStoreTarget);
        for (const auto& [name, value] : c.values)
            EXPECT_EQ(CAnalyticsManager::GetProductValue(name.c_str()), value) << name;
    }
    // A null text must be accepted; the check is simply that the call returns.
    CAnalyticsManager::HandleCampaignAction(nullptr);
}

TEST_F(CampaignTest, AStoreTargetIsUsedOnceAndAnUnknownOneOpensNothing)
{
    CAnalyticsManager::HandleCampaignAction("openstore_no_such_item");
    EXPECT_FALSE(CAnalyticsManager::HandleStoreAction());
    // The failed attempt has used up the target too, so an unknown name is not tried again on the
    // next call.
    EXPECT_STREQ(CAnalyticsManager::GetPendingStoreTarget(), "");
    EXPECT_FALSE(CAnalyticsManager::HandleStoreAction());
}

// Item names are the store's own, matched without regard to case; each
// known item is granted once per text, unknown names grant nothing.
TEST_F(CampaignTest, AGiftGrantsEachKnownItemOnce)
{
    ScrollingStoreSceneStandin::Reset();
    CAnalyticsManager::HandleCampaignAction("gift_Ball,gift_ball,gift_RewardSpray,gift_NoSuchThing,gift_");
    // A reference to the live record, so the later check sees the count move from 2 to 3 without
    // fetching it again.
    const ScrollingStoreSceneStandinRecord& r = ScrollingStoreSceneStandin::State();
    ASSERT_EQ(r.iGranted, 2);
    EXPECT_EQ(r.granted[0], 3);
    EXPECT_EQ(r.granted[1], 1);
    // The repeat within the first text was dropped, but a new text grants the same item again.
    CAnalyticsManager::HandleCampaignAction("gift_Ball");
    EXPECT_EQ(r.iGranted, 3);
    ScrollingStoreSceneStandin::Reset();
}

TEST_F(CampaignTest, AStoreActionOpensTheCategoryOfAKnownItem)
{
    ScrollingStoreSceneStandin::Reset();
    CAnalyticsManager::HandleCampaignAction("openstore_whoopassspray");
    EXPECT_TRUE(CAnalyticsManager::HandleStoreAction());
    EXPECT_EQ(ScrollingStoreSceneStandin::State().iLastCategoryItem, 2);
    EXPECT_EQ(ScrollingStoreSceneStandin::State().iCategoryCalls, 1);
    // The first call consumed the target, so this one opens nothing and the category count stays
    // at 1.
    EXPECT_FALSE(CAnalyticsManager::HandleStoreAction());
    EXPECT_EQ(ScrollingStoreSceneStandin::State().iCategoryCalls, 1);
    ScrollingStoreSceneStandin::Reset();
}

TEST_F(CampaignTest, ProductNamesOfAnyLengthAreFoundAgain)
{
    // Names longer than the kept bound are cut alike when set and when read.
    const std::string a = std::string(70, 'n') + "a";
    CAnalyticsManager::SetProductValue(a.c_str(), 40);
    EXPECT_EQ(CAnalyticsManager::GetProductValue(a.c_str()), 40);
    // Names are cut to 63 characters and matched in any case, so this one and the 71-character
    // name above share a single entry, and 9 replaces 40. The table therefore has one place taken
    // before the loop below fills it.
    const std::string upper(127, 'N');
    CAnalyticsManager::SetProductValue(upper.c_str(), 9);
    EXPECT_EQ(CAnalyticsManager::GetProductValue(std::string(127, 'n').c_str()), 9);
    // A full table keeps its values and takes no more.
    for (i32 i = 0; i < CAnalyticsManager::c_iMaxProducts + 5; ++i)
        CAnalyticsManager::SetProductValue(("p" + std::to_string(i)).c_str(), i + 1);
    EXPECT_EQ(CAnalyticsManager::GetProductValue(upper.c_str()), 9);
    EXPECT_EQ(CAnalyticsManager::GetProductValue("p0"), 1);
    // With that one place taken, p0 up to number c_iMaxProducts - 2 fit; this name came after the
    // table was full and reads as 0.
    EXPECT_EQ(CAnalyticsManager::GetProductValue(("p" + std::to_string(CAnalyticsManager::c_iMaxProducts)).c_str()), 0);
}

TEST_F(CampaignTest, OnlyWebAddressesReachTheBrowser)
{
    OpenerRecorder recorder(m_folders.Home());
    // Refused addresses do not stop the text: the https one after them is opened, and openstore_x
    // at the end still sets its target.
    CAnalyticsManager::HandleCampaignAction(
        "url_file:///etc/passwd,url_javascript:alert(1),url_;id,url_https://example.com/a?b=%s%n,openstore_x");
    recorder.WaitForArguments();
    // The refused ones would have been started before the good one.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Read a second time after the pause, so a late start for a refused address would show up as
    // an extra line.
    std::string got = recorder.WaitForArguments();
    // The %s%n arrives unchanged, which shows the address is passed on as plain text and not used
    // as a format.
    EXPECT_EQ(got, "https://example.com/a?b=%s%n\n");
    EXPECT_STREQ(CAnalyticsManager::GetPendingStoreTarget(), "x");
    vyoLog::Destroy();
}

} // namespace
