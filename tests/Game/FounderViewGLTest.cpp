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

#include <iterator>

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

    // What the founder paints: each point read with the founder there and
    // again with the founder walked out of the view.
    const i32 x = neck.x;
    const vyoPoint points[] = {{x, neck.y - 8}, {x, neck.y - 20}, {x, neck.y + 12}, {x, base.y - 6}, {x, base.y + 12},
                               {x, neck.y - headAnchor.y - 12}};
    u32 withFounder[std::size(points)], without[std::size(points)];
    for (size_t i = 0; i < std::size(points); ++i)
        withFounder[i] = ReadPixel(points[i].x, points[i].y);
    founder.SetFeetPos(vyoPoint(feet.x + 700, feet.y));
    game.Draw();
    ASSERT_EQ(HouseLink::CameraOrigin(), origin) << "the view stays where it was";
    for (size_t i = 0; i < std::size(points); ++i)
        without[i] = ReadPixel(points[i].x, points[i].y);
    auto painted = [&](size_t i) { return !Same(withFounder[i], without[i]); };
    // The head is painted above the neck, the body from the neck down to the
    // feet and no further, and nothing lies above the head.
    EXPECT_TRUE(painted(0) && painted(1)) << "the head sits on the neck";
    EXPECT_TRUE(painted(2) && painted(3)) << "the body runs from the neck to the feet";
    EXPECT_FALSE(painted(4)) << "and ends at the feet";
    EXPECT_FALSE(painted(5)) << "nothing above the head";
    EXPECT_FALSE(Same(withFounder[0], withFounder[2])) << "head and body are told apart";
}
