// The item bar in the running house scene: a touched slot is selected and
// drawn highlighted over the house until the next touch on the bar.
#include "Game/theGameState.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemToolbar.h"
#include "Scenes/MainScene.h"
#include "Utils/TextManager.h"
#include "toolkit/vyoTextControl.h"
#include <memory>
#include <string>
#include "core/vyoInputQueue.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"

namespace {

class ItemBarDrawTest : public GLTestContext {};

struct Rgb {
    i32 r, g, b;
};
Rgb Channels(u32 uPixel) { return Rgb{(i32)(uPixel & 0xFF), (i32)((uPixel >> 8) & 0xFF), (i32)((uPixel >> 16) & 0xFF)}; }

void Tap(vyoPoint pt)
{
    vyoInputQueue::Instance()->PushButton(true, pt.x, pt.y);
    vyoInputQueue::Instance()->PushButton(false, pt.x, pt.y);
}

} // namespace

TEST_F(ItemBarDrawTest, TouchedSlotIsHighlightedOverTheHouse)
{
    HouseGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    ASSERT_TRUE(game.EnterHouse());
    game.Frame();
    const vyoPoint ptGlove(36, 36);
    // The glove's icon fills the middle of its slot; the highlight shows
    // at the slot's left edge.
    const vyoPoint ptEdge(2, 36);
    const Rgb before = Channels(ReadPixel(ptEdge.x, ptEdge.y));
    const Rgb outside = Channels(ReadPixel(120, 36));

    Tap(ptGlove);
    game.Frame();
    EXPECT_EQ(CItemToolbar::GetSelectedItem(), 1) << "the praising glove";
    const Rgb after = Channels(ReadPixel(ptEdge.x, ptEdge.y));
    // A translucent magenta over whatever lay there.
    EXPECT_GE(after.r, before.r);
    EXPECT_GE(after.b, before.b);
    EXPECT_LE(after.g, before.g);
    EXPECT_GT(after.r + after.b - 2 * after.g, before.r + before.b - 2 * before.g + 40);
    const Rgb stillOutside = Channels(ReadPixel(120, 36));
    EXPECT_EQ(stillOutside.r, outside.r);
    EXPECT_EQ(stillOutside.g, outside.g);
    EXPECT_EQ(stillOutside.b, outside.b);

    // A second touch on the bar while the glove is held ends the selection.
    Tap(ptGlove);
    game.Frame();
    EXPECT_EQ(CItemToolbar::GetSelectedItem(), 0);
    const Rgb again = Channels(ReadPixel(ptEdge.x, ptEdge.y));
    EXPECT_EQ(again.r, before.r);
    EXPECT_EQ(again.g, before.g);
    EXPECT_EQ(again.b, before.b);
}

TEST_F(ItemBarDrawTest, LabelNamesTheItemUnlessItsSlotIsHeld)
{
    HouseGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    ASSERT_TRUE(game.EnterHouse());
    theMainScene* pScene = theMainScene::Get();
    ASSERT_NE(pScene, nullptr);
    std::unique_ptr<vyoTextControl> pLabel(CItemToolbar::CreateLabel(2, false, pScene));
    ASSERT_NE(pLabel, nullptr);
    const std::string groceries = CTextManager::Instance()->GetString(CInventory::GetNameTextId(4));
    EXPECT_EQ(pLabel->GetText(), groceries);

    Tap(vyoPoint(36, 2 * 73 + 36));
    game.Frame();
    EXPECT_STREQ(pLabel->GetText(), "") << "held";
    Tap(vyoPoint(36, 3 * 73 + 36));
    game.Frame();
    EXPECT_STREQ(pLabel->GetText(), "") << "moved to slot 3: slot 2 is empty";

    // Taken back before it is deleted: the bar no longer writes to it.
    EXPECT_EQ(CItemToolbar::CreateLabel(2, true, pScene), nullptr);
    pLabel.reset();
    CItemToolbar::Move(3, 2);
    game.Frame();
}
