// The item bar: filling it on both layouts, selecting, moving and using
// items, the ball thrown out of it, and its saved block.
#include "House/HouseTestState.h"
#include "Inventory/ItemToolbar.h"
#include "core/vyoRecord.h"
#include "support/RecordingScreens.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Item ids used throughout the tests. A saved slot may hold an id from 1 to 224, and the outfit
// ids 73 to 80 lie inside that range, so the medicine-based ids 27 to 31 below stay clear of them.
constexpr i32 c_iGroceries = 4;
constexpr i32 c_iMedicine = 24;
constexpr i32 c_iBall = 3;

// The bar is reached through static calls and keeps its contents between tests, so SetUp resets it
// each time. GoogleTest builds m_state with the fixture before calling SetUp, so the house state
// already exists when Reset runs.
class ItemToolbarTest : public ::testing::Test {
protected:
    void SetUp() override { CItemToolbar::Reset(); }

    // The centre of slot i on the narrow layout, and a point in the house.
    static vyoPoint SlotPoint(i32 i) { return vyoPoint(36, i * 73 + 36); }
    // x = 400 lies far to the right of the bar, whose touch area ends at x = 72.
    static constexpr vyoPoint c_ptHouse = vyoPoint(400, 300);

    // A full tap: press and release on the same slot. Most items stay selected afterwards, which
    // the tests rely on, but the ball does not. A failed ASSERT here leaves only this helper, and
    // the calling test goes on.
    static void Select(i32 i)
    {
        ASSERT_TRUE(CItemToolbar::OnTouchDown(SlotPoint(i)));
        ASSERT_TRUE(CItemToolbar::OnTouchUp(SlotPoint(i)));
    }
    // What the eight slots hold, {id, count} each.
    static std::vector<std::pair<i32, i32>> Slots()
    {
        // The slots are read through Save, so each check on them also covers the saved layout:
        // eight pairs of i32, id first and then count, from the start of the block.
        u8 block[CItemToolbar::c_uRecordSize];
        EXPECT_TRUE(CItemToolbar::Save(block));
        vyoByteReader reader(block, sizeof block);
        std::vector<std::pair<i32, i32>> slots;
        for (i32 i = 0; i < 8; ++i) {
            i32 id = 0, count = 0;
            reader.ReadI32(id);
            reader.ReadI32(count);
            slots.emplace_back(id, count);
        }
        return slots;
    }
    static std::vector<u8> Block(std::initializer_list<std::pair<i32, i32>> slots)
    {
        // The vector starts zeroed, so slots the caller leaves out read as {0, 0}, which is an
        // empty slot.
        std::vector<u8> block(CItemToolbar::c_uRecordSize);
        vyoByteWriter writer(block.data(), block.size());
        for (const auto& [id, count] : slots) {
            writer.WriteI32(id);
            writer.WriteI32(count);
        }
        return block;
    }

    HouseTestState m_state;
};

using Slot = std::pair<i32, i32>;
const Slot c_empty{0, 0};
// A count of -1 means unlimited: using the item never lowers it.
const Slot c_praise{1, -1};
const Slot c_scold{2, -1};

} // namespace

TEST_F(ItemToolbarTest, NewBarHoldsTheGlovesAndGroceries)
{
    EXPECT_EQ(Slots(), (std::vector<Slot>{c_praise, c_scold, {c_iGroceries, 1}, c_empty, c_empty, c_empty, c_empty,
                                          c_empty}));
    EXPECT_EQ(CItemToolbar::GetSelectedItem(), 0);
}

TEST_F(ItemToolbarTest, EachLayoutFillsItsSlotsAndThenReportsFull)
{
    struct Case {
        i32 iScreenWidth;
        i32 iSlots;
        i32 iTop;
    };
    // The narrow bar covers y 0 to 510 (7 * 73 = 511), the wide one y 6 to 589 (6 + 8 * 73 = 590).
    for (const Case& c : {Case{800, 7, 0}, Case{1066, 8, 6}}) {
        m_state.m_iScreenWidth = c.iScreenWidth;
        CItemToolbar::Reset();
        // Slots 0 to 2 are taken after Reset, so filling starts at 3. Each slot gets its own id:
        // 27 to 30 on the narrow layout, 27 to 31 on the wide one.
        for (i32 i = 3; i < c.iSlots; ++i)
            EXPECT_TRUE(CItemToolbar::AddItem(c_iMedicine + i, 2)) << c.iScreenWidth << " slot " << i;
        EXPECT_FALSE(CItemToolbar::HasFreeSlot()) << c.iScreenWidth;
        EXPECT_FALSE(CItemToolbar::AddItem(c_iMedicine, 1)) << c.iScreenWidth;
        CItemToolbar::HoldItem(c_iBall);
        EXPECT_EQ(CItemToolbar::GetSelectedItem(), 0) << "a full bar holds nothing more";
        EXPECT_TRUE(CItemToolbar::HasItem(c_iMedicine + c.iSlots - 1)) << c.iScreenWidth;
        // The block has eight pairs on either layout. The narrow bar never fills the eighth, so it
        // is saved as empty.
        EXPECT_EQ(Slots()[7].first, c.iSlots == 8 ? c_iMedicine + 7 : 0) << c.iScreenWidth;
        // The bar's touch area ends with its last slot.
        const i32 iBottom = c.iTop + 73 * c.iSlots;
        EXPECT_TRUE(CItemToolbar::HitTest(vyoPoint(0, c.iTop)));
        EXPECT_TRUE(CItemToolbar::HitTest(vyoPoint(72, iBottom - 1)));
        EXPECT_FALSE(CItemToolbar::HitTest(vyoPoint(72, iBottom)));
        EXPECT_FALSE(CItemToolbar::HitTest(vyoPoint(73, c.iTop)));
        EXPECT_FALSE(CItemToolbar::HitTest(vyoPoint(10, c.iTop - 1)));
    }
}

TEST_F(ItemToolbarTest, TouchOnAnEmptySlotPassesThrough)
{
    EXPECT_FALSE(CItemToolbar::OnTouchDown(SlotPoint(4)));
    EXPECT_FALSE(CItemToolbar::OnTouchUp(SlotPoint(4)));
    EXPECT_FALSE(CItemToolbar::OnTouchDown(c_ptHouse)) << "nothing held";
    EXPECT_FALSE(CItemToolbar::IsHolding());
    EXPECT_EQ(CItemToolbar::GetSelectedItem(), 0);
}

TEST_F(ItemToolbarTest, SelectionStaysUntilTheItemIsDraggedOut)
{
    Select(2);
    EXPECT_EQ(CItemToolbar::GetSelectedItem(), c_iGroceries);
    EXPECT_EQ(CItemToolbar::GetDraggedItem(), 0);
    // Pressing in the house while an item is selected turns the selection into a drag. Until then
    // GetDraggedItem is 0 although GetSelectedItem names the item.
    EXPECT_TRUE(CItemToolbar::OnTouchDown(c_ptHouse));
    EXPECT_EQ(CItemToolbar::GetDraggedItem(), c_iGroceries);
    EXPECT_TRUE(CItemToolbar::OnTouchUp(c_ptHouse));
    EXPECT_FALSE(CItemToolbar::IsHolding());
    EXPECT_EQ(CItemToolbar::GetDraggedItem(), 0);
}

TEST_F(ItemToolbarTest, DroppingOnAGloveChangesNothingAndOnAnotherSlotSwaps)
{
    // The medicine goes to slot 3, the first free one after the groceries.
    CItemToolbar::AddItem(c_iMedicine, 3);
    const std::vector<Slot> before = Slots();
    // Held, then a touch on the scolding glove's slot.
    Select(2);
    // The press alone ends the hold, so the next step starts with nothing held and needs no
    // release first.
    EXPECT_TRUE(CItemToolbar::OnTouchDown(SlotPoint(1)));
    EXPECT_EQ(Slots(), before);
    EXPECT_FALSE(CItemToolbar::IsHolding());
    // Pressed on slot 2 and released on the praising glove's slot.
    ASSERT_TRUE(CItemToolbar::OnTouchDown(SlotPoint(2)));
    EXPECT_TRUE(CItemToolbar::OnTouchUp(SlotPoint(0)));
    EXPECT_EQ(Slots(), before);
    // Released on the medicine: the two exchange places.
    ASSERT_TRUE(CItemToolbar::OnTouchDown(SlotPoint(2)));
    EXPECT_TRUE(CItemToolbar::OnTouchUp(SlotPoint(3)));
    EXPECT_EQ(Slots()[2], Slot(c_iMedicine, 3));
    EXPECT_EQ(Slots()[3], Slot(c_iGroceries, 1));
    EXPECT_FALSE(CItemToolbar::IsHolding());
    // The gloves never leave their slots.
    CItemToolbar::Move(0, 3);
    // Both directions are refused: a glove as the source above, and a glove's slot as the target
    // here.
    CItemToolbar::Move(3, 1);
    EXPECT_EQ(Slots()[0], c_praise);
    EXPECT_EQ(Slots()[1], c_scold);
}

TEST_F(ItemToolbarTest, LastUnitEmptiesTheSlotWhileGlovesNeverRunOut)
{
    CItemToolbar::AddItem(c_iMedicine, 2);
    Select(3);
    CItemToolbar::UseSelected();
    EXPECT_EQ(Slots()[3], Slot(c_iMedicine, 2)) << "only a dragged item is used";
    // The press in the house starts the drag that UseSelected needs. With units left the drag goes
    // on, so the item can be used again without another press. The last unit clears the slot, the
    // selection and the drag together.
    CItemToolbar::OnTouchDown(c_ptHouse);
    CItemToolbar::UseSelected();
    EXPECT_EQ(Slots()[3], Slot(c_iMedicine, 1));
    EXPECT_EQ(CItemToolbar::GetDraggedItem(), c_iMedicine);
    CItemToolbar::UseSelected();
    EXPECT_EQ(Slots()[3], c_empty);
    EXPECT_FALSE(CItemToolbar::IsHolding());
    EXPECT_EQ(CItemToolbar::GetDraggedItem(), 0);
    EXPECT_TRUE(CItemToolbar::HasFreeSlot());

    Select(0);
    CItemToolbar::OnTouchDown(c_ptHouse);
    // Three uses would empty any slot with a small count. The glove keeps its -1 and is still
    // being dragged.
    for (i32 n = 0; n < 3; ++n)
        CItemToolbar::UseSelected();
    EXPECT_EQ(Slots()[0], c_praise);
    EXPECT_EQ(CItemToolbar::GetDraggedItem(), 1);
}

TEST_F(ItemToolbarTest, TheBallIsThrownOutOfTheBar)
{
    RecordingScreens screens;
    // HoldItem puts the ball in the first free slot, 3, and selects it in the same call, as if the
    // finger were already down on it. That is why a release can follow without a press.
    CItemToolbar::HoldItem(c_iBall);
    EXPECT_EQ(CItemToolbar::GetSelectedItem(), c_iBall);
    EXPECT_TRUE(CItemToolbar::OnTouchUp(SlotPoint(3))) << "released on its own slot";
    EXPECT_FALSE(CItemToolbar::IsHolding()) << "the ball is not kept selected";
    EXPECT_EQ(screens.Count(RecordingScreens::eCall::ThrowBall), 0);

    // The release above dropped only the selection. The ball is still in slot 3 and can be pressed
    // again.
    ASSERT_TRUE(CItemToolbar::OnTouchDown(SlotPoint(3)));
    EXPECT_TRUE(CItemToolbar::OnTouchUp(c_ptHouse));
    EXPECT_EQ(Slots()[3], c_empty);
    EXPECT_FALSE(CItemToolbar::IsHolding());
    ASSERT_EQ(screens.Count(RecordingScreens::eCall::ThrowBall), 1);
    EXPECT_EQ(screens.Last(RecordingScreens::eCall::ThrowBall)->pt, c_ptHouse) << "thrown where the finger lifted";

    // Any other item released outside stays held.
    ASSERT_TRUE(CItemToolbar::OnTouchDown(SlotPoint(2)));
    // False leaves the release to whatever lies under the bar, yet the groceries remain selected.
    EXPECT_FALSE(CItemToolbar::OnTouchUp(c_ptHouse));
    EXPECT_EQ(CItemToolbar::GetSelectedItem(), c_iGroceries);
}

TEST_F(ItemToolbarTest, RemoveAndCancel)
{
    Select(2);
    // Cancelling only lets go of the item, while RemoveSelected below also takes it out of its
    // slot.
    CItemToolbar::CancelSelection();
    EXPECT_EQ(CItemToolbar::GetSelectedItem(), 0);
    EXPECT_EQ(Slots()[2], Slot(c_iGroceries, 1));
    Select(2);
    CItemToolbar::RemoveSelected();
    EXPECT_EQ(Slots()[2], c_empty);
    EXPECT_FALSE(CItemToolbar::IsHolding());
}

TEST_F(ItemToolbarTest, OutfitsAreFoundAsTheirWardrobeItem)
{
    CItemToolbar::AddItem(73, 1);
    // Only 73 is in the bar, but 18, 20, 75 and 77 are looked up as 73 and so are found. The ids
    // in the second loop do not lead to 73, not even its neighbour 74.
    for (i32 iItem : {18, 20, 75, 77, 73})
        EXPECT_TRUE(CItemToolbar::HasItem(iItem)) << iItem;
    for (i32 iItem : {21, 23, 78, 80, 74})
        EXPECT_FALSE(CItemToolbar::HasItem(iItem)) << iItem;
}

TEST_F(ItemToolbarTest, LabelsNeedAScene)
{
    EXPECT_EQ(CItemToolbar::CreateLabel(2, false, nullptr), nullptr);
    EXPECT_EQ(CItemToolbar::CreateLabel(9, false, nullptr), nullptr);
}

TEST_F(ItemToolbarTest, LoadKeepsGoodSlotsAndEmptiesOrClampsTheRest)
{
    // An unlimited count is valid on an ordinary item too, so the groceries' -1 must survive
    // loading and saving. The whole record is compared, byte for byte.
    const std::vector<u8> saved = Block({c_praise, c_scold, {c_iMedicine, 5}, {c_iGroceries, -1}, c_empty,
                                         {c_iBall, 1}, c_empty, c_empty});
    ASSERT_TRUE(CItemToolbar::Load(saved.data()));
    std::vector<u8> again(CItemToolbar::c_uRecordSize);
    ASSERT_TRUE(CItemToolbar::Save(again.data()));
    EXPECT_EQ(again, saved);

    struct Case {
        const char* what;
        Slot saved;
        Slot loaded;
    };
    // Ids 3 and 224 are the ends of the range kept beside the gloves; 225 already empties the
    // slot. A count of 0 drops the item, and one below -1 becomes a single unit, so {24, -7} loads
    // as {24, 1} and not as unlimited.
    const Case cases[] = {
        {"a furniture id", {451, 1}, c_empty},
        {"an upgrade id", {225, 1}, c_empty},
        {"the last consumable", {224, 3}, {224, 3}},
        {"the first item after the gloves", {3, 2}, {3, 2}},
        {"a negative id", {-4, 1}, c_empty},
        {"no units left", {c_iMedicine, 0}, c_empty},
        {"a count below unlimited", {c_iMedicine, -7}, {c_iMedicine, 1}},
        {"a count on an empty slot", {0, 9}, c_empty},
    };
    for (const Case& c : cases) {
        // The tested pair sits between good ones. Load still succeeds, and the groceries after it
        // show that a bad pair affects its own slot alone.
        const std::vector<u8> block = Block({c_praise, c_scold, c.saved, {c_iGroceries, 2}});
        ASSERT_TRUE(CItemToolbar::Load(block.data())) << c.what;
        EXPECT_EQ(Slots()[2], c.loaded) << c.what;
        EXPECT_EQ(Slots()[3], Slot(c_iGroceries, 2)) << c.what;
    }
    // Gloves missing from their slots are put back.
    const std::vector<u8> block = Block({{c_iMedicine, 1}, c_empty});
    // The praising glove replaces the medicine saved in slot 0, and the scolding glove fills the
    // empty slot 1.
    ASSERT_TRUE(CItemToolbar::Load(block.data()));
    EXPECT_EQ(Slots()[0], c_praise);
    EXPECT_EQ(Slots()[1], c_scold);
}
