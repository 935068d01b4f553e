// The house lets the last scene's texture pages go when it comes up, and
// only then: its round every third second keeps what it draws loaded, so a
// page is not read and decoded again every few seconds.
#include "Game/theGameState.h"
#include "Scenes/HouseSceneTimed.h"
#include "graphics/vyoTexturePages.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"

namespace {

class HousePagesTest : public GLTestContext {};

} // namespace

TEST_F(HousePagesTest, TheRoundKeepsThePagesTheHouseDraws)
{
    HouseGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    ASSERT_TRUE(game.EnterHouse());
    game.Frame();
    game.Frame();
    const i32 iResident = vyoTexturePages::GetResidentCount();
    ASSERT_GT(iResident, 0);
    HouseSceneTimed::RunBlock();
    EXPECT_EQ(vyoTexturePages::GetResidentCount(), iResident);
    HouseSceneTimed::OnActivate(true);
    EXPECT_LT(vyoTexturePages::GetResidentCount(), iResident);
}
