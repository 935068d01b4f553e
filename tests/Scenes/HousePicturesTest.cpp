// The house as the player sees it, rendered headless on the generated
// bundle at night, in the rain and with things lying on the floor, written
// as PNG files into the test output folder (test-tmp/pictures in the build
// folder), for people to look at. The pictures are checked as far as numbers can: the night darkens the
// house, the rain greys it and draws its drops, each thing on the floor is
// drawn where it lies.
#include "Achievements/Achievement.h"
#include "Collectables/CollectableItemState.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/Daylight.h"
#include "House/Weather.h"
#include "Villagers/FloatingAnim.h"
#include "support/GLTestContext.h"
#include "support/HouseGame.h"
#include "support/PngFile.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// Draws from a fixed sequence, so that every run paints the same pictures;
// a constant answer would stack every rain drop on one spot.
class SequenceDraws : public IRandomSource {
public:
    SequenceDraws() { SetRandomSource(this); }
    ~SequenceDraws() override { SetRandomSource(nullptr); }
    int Next(int n) override
    {
        m_u = m_u * 1664525u + 1013904223u;
        return n > 0 ? (int)((m_u >> 8) % (u32)n) : 0;
    }
    void Seed(u32) override {}

private:
    u32 m_u = 12345;
};

std::string PictureFolder()
{
    const std::string folder = std::string(KH_TEST_TMP) + "/pictures";
    std::filesystem::create_directories(folder);
    return folder;
}

class HousePicturesTest : public GLTestContext {
protected:
    void TearDown() override
    {
        // A clean floor completes the clean-house goals, whose banners
        // would hold back the next test's pop-ups.
        CollectableItemData::Get() = CollectableItemState();
        CAchievement::Reset();
        CDaylight::SetHourOffset(0.0f);
        GLTestContext::TearDown();
    }
    // The frame buffer as RGBA rows from the top, written to szName.
    std::vector<u8> Picture(const char* szName)
    {
        const std::vector<u32> all = ReadAll();
        std::vector<u8> rgba((size_t)m_iWidth * m_iHeight * 4);
        for (int y = 0; y < m_iHeight; ++y) // GL's rows come from the bottom
            std::memcpy(&rgba[(size_t)y * m_iWidth * 4], &all[(size_t)(m_iHeight - 1 - y) * m_iWidth], (size_t)m_iWidth * 4);
        EXPECT_TRUE(PngFile::Write(PictureFolder() + "/" + szName, m_iWidth, m_iHeight, rgba.data())) << szName;
        return rgba;
    }
    // How many pixels of the 40 x 40 square at screen point pt differ.
    size_t ChangedSquare(const std::vector<u8>& a, const std::vector<u8>& b, vyoPoint pt) const
    {
        size_t n = 0;
        for (int y = std::max(0, pt.y); y < std::min(m_iHeight, pt.y + 40); ++y)
            for (int x = std::max(0, pt.x); x < std::min(m_iWidth, pt.x + 40); ++x) {
                const size_t i = ((size_t)y * m_iWidth + x) * 4;
                n += std::memcmp(&a[i], &b[i], 3) != 0 ? 1 : 0;
            }
        return n;
    }
    // The mean of the red, green and blue bytes over the house's view.
    static double Brightness(const std::vector<u8>& rgba, int iWidth)
    {
        double d = 0;
        size_t n = 0;
        for (int y = 0; y < 562; ++y)
            for (int x = 64; x < iWidth; ++x, ++n)
                for (int c = 0; c < 3; ++c)
                    d += rgba[((size_t)y * iWidth + x) * 4 + c];
        return d / (3.0 * n);
    }
};

} // namespace

TEST_F(HousePicturesTest, PngFilesReadBackAsWritten)
{
    const u8 digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(PngFile::Crc32(digits, sizeof digits), 0xCBF43926u);
    const u8 word[] = {'W', 'i', 'k', 'i', 'p', 'e', 'd', 'i', 'a'};
    EXPECT_EQ(PngFile::Adler32(word, sizeof word), 0x11E60398u);
    // Big enough for two stored blocks.
    const i32 w = 200, h = 100;
    std::vector<u8> rgba((size_t)w * h * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = (u8)(i * 7 + i / 800);
    const std::string path = PictureFolder() + "/pattern.png";
    ASSERT_TRUE(PngFile::Write(path, w, h, rgba.data()));
    i32 rw = 0, rh = 0;
    std::vector<u8> back;
    ASSERT_TRUE(PngFile::Read(path, rw, rh, back));
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    EXPECT_EQ(back, rgba);
    EXPECT_FALSE(PngFile::Write(path, 0, h, rgba.data()));
}

TEST_F(HousePicturesTest, TheHouseAtNightAndInTheRain)
{
    HouseGame game; // midnight on a device on UTC, a clock that stands still
    SequenceDraws draws;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.FramesUntil(eScene_Menu, 200));
    ASSERT_TRUE(game.EnterHouse());
    ASSERT_EQ(m_iWidth, theGameState::Instance()->GetScreenWidth());

    ASSERT_FALSE(CDaylight::IsDay());
    game.Frame();
    const std::vector<u8> night = Picture("house_night.png");

    CDaylight::SetHourOffset(12.0f);
    game.Frame();
    const std::vector<u8> day = Picture("house_day.png");
    EXPECT_LT(Brightness(night, m_iWidth), 0.5 * Brightness(day, m_iWidth)) << "the night darkens the house";

    CWeather::SetKind(eWeather_Rain);
    game.Time().AdvanceSeconds(40); // past the rain's ease-in
    for (int i = 0; i < 3; ++i)
        game.Frame();
    ASSERT_EQ(CWeather::GetState().amount, 1.0f);
    const std::vector<u8> rain = Picture("house_rain.png");
    EXPECT_LT(Brightness(rain, m_iWidth), Brightness(day, m_iWidth)) << "the rain's grey veil";
    // The veil shifts every pixel alike; the drops are grey streaks that
    // stand out from the ground around them.
    size_t uStreaks = 0;
    for (size_t i = 4; i < rain.size(); i += 4)
        if (std::abs((int)rain[i] - (int)rain[i - 4]) > 6 && day[i] == day[i - 4])
            ++uStreaks;
    EXPECT_GT(uStreaks, 1000u);
}

// A sock, a wrapper, a cobweb and a smudge, weeds, a bone lying as a mound
// and a sparkling insect, by day in the rain: each is drawn where it lies.
TEST_F(HousePicturesTest, ThingsLyingOnTheFloorInTheRain)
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
    SequenceDraws draws;
    game.Frame();
    const std::vector<u8> bare = Picture("floor_bare.png");

    const vyoPoint o = Camera.GetOrigin();
    struct Item {
        i32 iSlot, iKind, dx, dy;
    };
    const Item items[] = {{0, 117, 150, 200}, {1, 122, 250, 200}, {2, 126, 350, 300}, {3, 127, 420, 320},
                          {4, 129, 500, 300}, {5, 132, 600, 200}, {30, 107, 180, 320}, {31, 85, 280, 330}};
    // Above the clean-house goal's banner, which a clean floor brings.
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    for (const Item& it : items)
        s.slots[it.iSlot] = {true, it.iKind, uNow + 100000, vyoPoint(o.x + it.dx, o.y + it.dy), -1, 0};
    // The insect's sparkle, which comes now and then by a draw.
    CFloatingAnim::SpawnSimple(3, vyoPoint(o.x + 280 - 5, o.y + 330 - 10));
    for (int i = 0; i < 3; ++i)
        game.Frame();
    const std::vector<u8> floor = Picture("floor_items_rain.png");
    for (const Item& it : items) {
        SCOPED_TRACE(it.iKind);
        // Each 40 x 40 square lies 20 pixels up and left of the item's
        // point.
        const i32 iLift = it.iKind == 129 ? 80 : 0;
        EXPECT_GT(ChangedSquare(bare, floor, vyoPoint(it.dx - 20, it.dy - 20 - iLift)), 40u);
    }
}
