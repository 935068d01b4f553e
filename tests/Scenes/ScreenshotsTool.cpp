// Not a test: the pictures of a new game for the documents (title, house,
// decorate mode with a piece lifted, night, rain), written as small PNG
// files into the folder KH_SCREENS_DIR names. Disabled, so that test runs
// skip it; tools/screens/take-screens.sh runs it.
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/Daylight.h"
#include "House/Weather.h"
#include "Inventory/FurnitureManager.h"
#include "core/vyoInputQueue.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"
#include "support/PngFile.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Screens : public GLTestContext {
protected:
    // A few frames, then the picture at half size (four pixels averaged).
    void Shot(HouseGame& game, const char* szName, int iFrames = 3)
    {
        for (int i = 0; i < iFrames; ++i)
            game.Frame();
        const std::vector<u32> all = ReadAll();
        const int w = m_iWidth / 2, h = m_iHeight / 2;
        std::vector<u8> rgba((size_t)w * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 4; ++ch) {
                    int sum = 0;
                    for (int d = 0; d < 4; ++d) {
                        const int sx = 2 * x + d % 2, sy = m_iHeight - 1 - (2 * y + d / 2); // GL's rows come from the bottom
                        sum += (int)((all[(size_t)sy * m_iWidth + sx] >> (8 * ch)) & 0xFF);
                    }
                    rgba[((size_t)y * w + x) * 4 + ch] = ch == 3 ? 255 : (u8)(sum / 4);
                }
        const char* szDir = std::getenv("KH_SCREENS_DIR");
        ASSERT_NE(szDir, nullptr) << "KH_SCREENS_DIR names the folder of the pictures";
        ASSERT_TRUE(PngFile::Write(std::string(szDir) + "/" + szName, w, h, rgba.data()));
    }
    static void Press(bool bDown, i32 x, i32 y) { vyoInputQueue::Instance()->PushButton(bDown, x, y); }
};

} // namespace

TEST_F(Screens, DISABLED_ANewGame)
{
    HouseGame::DropEarlierPieces();
    HouseGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    Shot(game, "title.png", 20);
    ASSERT_TRUE(game.EnterHouse());
    CDaylight::ForceDay(3600);
    Shot(game, "house.png", 30);

    // The decorate mode: the bar down, the new game's couch lifted out of it.
    Press(true, 72 + 300, 8);
    Press(false, 72 + 300, 8);
    for (int i = 0; i < 25; ++i)
        game.Frame();
    Press(true, 72 + 52, 52);
    game.Frame();
    for (vyoPoint p : {vyoPoint(150, 150), vyoPoint(250, 300), vyoPoint(400, 380)}) {
        vyoInputQueue::Instance()->PushMove(p.x, p.y);
        game.Frame();
    }
    Shot(game, "decorate.png", 1);
    Press(false, 400, 380);
    game.Frame();
    Press(true, 700, 500);
    Press(false, 700, 500);
    Press(true, 72 + 300, 120);
    Press(false, 72 + 300, 120);
    for (int i = 0; i < 25; ++i)
        game.Frame();

    // Midnight with two lamps lit in the view.
    CDaylight::EndForcedDay();
    CDaylight::SetHourOffset(-CDaylight::GetHour());
    const vyoPoint o = Camera.GetOrigin();
    CDaylight::AddLightSource(4, vyoPoint(o.x + 300, o.y + 260));
    CDaylight::AddLightSource(6, vyoPoint(o.x + 560, o.y + 380));
    Shot(game, "night.png", 10);

    // Rain by day.
    CDaylight::SetHourOffset(0.0f);
    CDaylight::Reset();
    CDaylight::ForceDay(3600);
    CWeather::SetKind(eWeather_Rain);
    // The rain comes on over time: let the clock run a few minutes.
    for (int i = 0; i < 240; ++i) {
        game.Time().AdvanceTick(33);
        game.Time().AdvanceSeconds(1);
        game.Frame();
    }
    Shot(game, "rain.png", 3);
    CWeather::SetKind(eWeather_Clear);
}
