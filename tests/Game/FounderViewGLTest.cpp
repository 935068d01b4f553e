// A new game from the title menu, drawn on a real GLES context and read
// back: the house opens on the founder, whose head sits on its neck and
// whose body ends at its feet.
#include "Game/HouseLink.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAnims.h"
#include "Villagers/VillagerManager.h"
#include "support/GLTestContext.h"
#include "support/FakeTime.h"
#include "support/HouseGame.h"

namespace {

class FounderViewGLTest : public GLTestContext {};

// Whether two read-back colours are the same paint, allowing for rounding.
bool Same(u32 a, u32 b)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = (int)((a >> shift) & 0xFF) - (int)((b >> shift) & 0xFF);
        if (d < -3 || d > 3)
            return false;
    }
    return true;
}

} // namespace

TEST_F(FounderViewGLTest, TheHouseOpensOnTheFounderWithItsHeadOnItsNeck)
{
    HouseGame game;
    // Midday, so that no night lies over the house.
    FakeTime noon(1781827200 + 12 * 3600);
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    ASSERT_TRUE(game.EnterHouse());
    CVillager& founder = CVillagerManager::GetMember(0);
    ASSERT_TRUE(founder.IsPresent());
    // Looks of two different colours, so that head and body can be told
    // apart, standing with the first head frame.
    founder.m_sIdentity.m_iFace = (founder.m_sIdentity.m_iBody + 25) % 50;
    founder.m_eAnimFrame = 0;
    founder.m_iHeadFrame = 0;
    const vyoPoint feet = founder.FeetPos();
    EXPECT_EQ(Camera.GetViewCenter(), feet);

    game.Draw();
    const vyoPoint origin = HouseLink::CameraOrigin();
    const CVillagerIdentity& id = founder.m_sIdentity;
    const vyoPoint base(feet.x - origin.x, feet.y - origin.y - founder.m_iHeight);
    vyoImageGrid* pGrid = nullptr;
    i32 iCell = 0;
    const vyoPoint bodyAnchor = CVillagerAnims::BodyImage(founder.m_eAnimFrame, 0, id.m_iSex, id.m_iBody, pGrid, iCell, 1.0f);
    const vyoPoint onBody = CVillagerAnims::HeadAnchor(founder.m_eAnimFrame, 0, id.m_iSex, id.m_iBody, 1.0f);
    const vyoPoint neck(base.x - bodyAnchor.x + onBody.x, base.y - bodyAnchor.y + onBody.y);
    const vyoPoint headAnchor = CVillagerAnims::HeadImage(founder.m_iHeadFrame, id.m_iSex, id.m_iFace, pGrid, iCell, 1.0f);

    // Beside the head, where only the body is painted, the body runs from
    // the neck down to the feet and no further.
    const i32 xBody = base.x + 35;
    const u32 body = ReadPixel(xBody, neck.y + 12);
    EXPECT_TRUE(Same(ReadPixel(xBody, base.y - 6), body));
    EXPECT_FALSE(Same(ReadPixel(xBody, base.y + 12), body));
    EXPECT_FALSE(Same(ReadPixel(xBody, neck.y - 12), body));
    // Right of the head's name, where the head is plainly painted: it ends
    // at the neck.
    const i32 xHead = neck.x - headAnchor.x + 46;
    const u32 head = ReadPixel(xHead, neck.y - 8);
    EXPECT_TRUE(Same(ReadPixel(xHead, neck.y - 20), head));
    EXPECT_FALSE(Same(ReadPixel(xHead, neck.y + 12), head));
    EXPECT_FALSE(Same(head, body));
}
