// The things lying on the floor as the player sees them, rendered headless
// on the generated bundle by day in the rain and written as a PNG file into
// the test output folder (test-tmp/pictures in the build folder), for people
// to look at: a sock, a wrapper, a cobweb and a smudge, weeds, a bone lying
// as a mound and a sparkling insect. The numbers check that each one is
// drawn where it lies.
#include "Collectables/CollectableItem.h"
#include "Collectables/CollectableItemState.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/Daylight.h"
#include "House/Weather.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"
#include "support/PngFile.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include <cstring>
#include <filesystem>

namespace {

class FloorPicturesTest : public GLTestContext {
protected:
    void TearDown() override
    {
        CollectableItemData::Get() = CollectableItemState();
        CDaylight::SetHourOffset(0.0f);
        GLTestContext::TearDown();
    }
    std::vector<u8> Picture(const char* szName)
    {
        const std::vector<u32> all = ReadAll();
        std::vector<u8> rgba((size_t)m_iWidth * m_iHeight * 4);
        for (int y = 0; y < m_iHeight; ++y) // GL's rows come from the bottom
            std::memcpy(&rgba[(size_t)y * m_iWidth * 4], &all[(size_t)(m_iHeight - 1 - y) * m_iWidth], (size_t)m_iWidth * 4);
        const std::string folder = std::string(KH_TEST_TMP) + "/pictures";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(PngFile::Write(folder + "/" + szName, m_iWidth, m_iHeight, rgba.data())) << szName;
        return rgba;
    }
    // How many pixels of the 40 x 40 square at screen point pt differ.
    size_t Changed(const std::vector<u8>& a, const std::vector<u8>& b, vyoPoint pt) const
    {
        size_t n = 0;
        for (int y = std::max(0, pt.y); y < std::min(m_iHeight, pt.y + 40); ++y)
            for (int x = std::max(0, pt.x); x < std::min(m_iWidth, pt.x + 40); ++x) {
                const size_t i = ((size_t)y * m_iWidth + x) * 4;
                n += std::memcmp(&a[i], &b[i], 3) != 0 ? 1 : 0;
            }
        return n;
    }
};

} // namespace

TEST_F(FloorPicturesTest, SocksWrappersWeedsABoneAndAnInsectInTheRain)
{
    HouseGame game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    ASSERT_TRUE(game.EnterHouse());
    CDaylight::SetHourOffset(12.0f);
    CWeather::SetKind(eWeather_Rain);
    game.Time().AdvanceSeconds(40);
    CollectableItemState& s = CollectableItemData::Get();
    for (CollectableSlot& slot : s.slots)
        slot = CollectableSlot();
    s.uMessTimer = 0xFFFFFFFFu; // no mess pass
    SetRandomSource(nullptr);
    game.Frame();
    const std::vector<u8> bare = Picture("floor_bare.png");

    const vyoPoint o = Camera.GetOrigin();
    struct Item {
        i32 iSlot, iKind, dx, dy;
    };
    const Item items[] = {{0, 117, 150, 200}, {1, 122, 250, 200}, {2, 126, 350, 300}, {3, 127, 420, 320},
                          {4, 129, 500, 300}, {5, 132, 600, 200}, {30, 107, 200, 420}, {31, 85, 450, 450}};
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    for (const Item& it : items)
        s.slots[it.iSlot] = {true, it.iKind, uNow + 100000, vyoPoint(o.x + it.dx, o.y + it.dy), -1, 0};
    for (int i = 0; i < 40; ++i)
        game.Frame(); // the insect sparkles now and then
    const std::vector<u8> floor = Picture("floor_items_rain.png");
    for (const Item& it : items) {
        SCOPED_TRACE(it.iKind);
        const i32 iLift = it.iKind == 129 ? 80 : 0;
        EXPECT_GT(Changed(bare, floor, vyoPoint(it.dx - 20, it.dy - 20 - iLift)), 40u);
    }
}
