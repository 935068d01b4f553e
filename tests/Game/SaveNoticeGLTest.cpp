// The whole road of a save failure, in the running game: a documents folder
// that cannot be written at the start is told to the player in a box over
// the house, once.
#include "Game/theGameState.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoLog.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"
#include "toolkit/vyoDialog.h"
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class SaveNoticeGLTest : public GLTestContext {};

} // namespace

TEST_F(SaveNoticeGLTest, AFolderThatCannotBeWrittenIsToldOverTheHouse)
{
    HouseGame game;
    // A plain file where the documents folder should be.
    const std::string documents = PlatformDocumentsFolder();
    vyoLog::Destroy();
    std::filesystem::remove_all(documents);
    std::ofstream(documents) << "not a folder";

    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    EXPECT_EQ(vyoGameState::Instance()->GetTopDialog(), nullptr) << "the title menu is not interrupted";
    ASSERT_TRUE(game.EnterHouse());
    game.Frame();
    vyoDialog* pBox = vyoGameState::Instance()->GetTopDialog();
    ASSERT_NE(pBox, nullptr) << "the box over the house";
    // It stays the one box: the house does not tick under it, and the
    // failure is not told again.
    for (int i = 0; i < 5; ++i)
        game.Frame();
    EXPECT_EQ(vyoGameState::Instance()->GetTopDialog(), pBox);
    game.Draw();
    std::filesystem::remove(documents);
}
