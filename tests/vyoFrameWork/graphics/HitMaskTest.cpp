/*
 * Checks hit testing against run-length masks, set directly or read from a ".msk" file beside the
 * image name in the bundle. A mask begins with one word per row, either 0xFFFF for an empty row or
 * the index of that row's run list, and each list ends with a 0 word. The tests build such words
 * by hand, then ask single points of an image or of a grid frame.
 */
#include "graphics/vyoImageGrid.h"
#include "vyoFrameWork/graphics/AtlasTestFiles.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The start takes the low 10 bits and the length the 6 above, so one run covers at most 63 pixels
// and longer ones are split.
constexpr u16 MaskRun(u16 first, u16 length)
{
    return (u16)(first | (length << 10));
}

// A 4-row mask for an image 100 wide: row 0 empty, row 1 x 10..14, row 2
// x 0..2 and 30..92, row 3 full and on past the image's last column (x 0..125
// in two runs of 63).
std::vector<u16> GoodMask()
{
    // Four row words come first, so the first run list is at index 4. Row 2 starts at 6 with two
    // runs, and row 3 at 9.
    return {0xFFFF, 4, 6, 9, MaskRun(10, 5), 0, MaskRun(0, 3), MaskRun(30, 63), 0, MaskRun(0, 63), MaskRun(63, 63), 0};
}

void WriteWords(const TempBundle& bundle, const std::string& name, const std::vector<u16>& words)
{
    std::vector<u8> bytes;
    for (u16 w : words) {
        // The file stores each word with its low byte first.
        bytes.push_back((u8)(w & 0xFF));
        bytes.push_back((u8)(w >> 8));
    }
    bundle.WriteBytes(name, bytes);
}

} // namespace

TEST(HitMask, RunsDecideWhatHits)
{
    FakeAtlas atlas;
    atlas.Add("sofa.png", 100, 4);
    vyoImageData data("sofa.png");
    std::vector<u16> words = GoodMask();
    ASSERT_TRUE(data.SetMask(words.data(), words.size()));
    struct Case {
        i32 x, y;
        bool hit;
    } cases[] = {
        {10, 0, false}, // an empty row never hits
        {9, 1, false},  {10, 1, true},  {14, 1, true}, {15, 1, false},
        {0, 2, true},   {2, 2, true},   {3, 2, false}, {30, 2, true}, {92, 2, true}, {93, 2, false},
        {0, 3, true},   {99, 3, true},
        {100, 3, false}, // the mask runs on, the image ends at x 99
        {-1, 1, false}, {10, -1, false}, {10, 4, false}, {101, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(HitMask, WithoutMaskEveryPointHits)
{
    FakeAtlas atlas;
    atlas.Add("rug.png", 10, 10);
    vyoImageData data("rug.png");
    EXPECT_FALSE(data.HasMask());
    EXPECT_TRUE(data.HitTest(5, 5));
    // Without a mask even points outside the image hit.
    EXPECT_TRUE(data.HitTest(-50, 500));
}

TEST(HitMask, LoadsTheBundleFileAndRefusesBadOnes)
{
    TempBundle bundle;
    FakeAtlas atlas;
    atlas.Add("sofa.png", 100, 4);
    std::vector<u16> good = GoodMask();
    struct Case {
        const char* what;
        std::vector<u16> words;
        bool kept;
    } cases[] = {
        {"good", good, true},
        {"fewer words than rows", {0xFFFF, 0xFFFF}, false},
        {"row index past the end", {0xFFFF, 40, 0xFFFF, 0xFFFF}, false},
        {"row index inside the row words", {0xFFFF, 2, 0xFFFF, 0xFFFF, 0}, false},
        {"run list without its end", {0xFFFF, 4, 0xFFFF, 0xFFFF, MaskRun(1, 2)}, false},
        {"empty file", {}, false},
    };
    for (const Case& c : cases) {
        // Written before the image data is created, since creating it loads the mask.
        WriteWords(bundle, "sofa.png.msk", c.words);
        vyoImageData data("sofa.png");
        EXPECT_EQ(data.HasMask(), c.kept) << c.what;
        // A refused mask leaves the image without one: every point hits.
        EXPECT_EQ(data.HitTest(50, 0), !c.kept) << c.what;
    }
    // Three bytes do not make whole 16-bit words, so the file is refused.
    std::vector<u8> odd = {0xFF, 0xFF, 0xFF};
    bundle.WriteBytes("sofa.png.msk", odd);
    EXPECT_FALSE(vyoImageData("sofa.png").HasMask());
}

TEST(HitMask, ImageWithoutEntryButWithMaskNeverHits)
{
    TempBundle bundle;
    FakeAtlas atlas;
    WriteWords(bundle, "ghost.png.msk", {0xFFFF});
    vyoImageData data("ghost.png");
    EXPECT_TRUE(data.HasMask());
    EXPECT_FALSE(data.HitTest(0, 0));
}

TEST(HitMask, GridTestsTheCellOfTheWholeImage)
{
    TempBundle bundle;
    FakeAtlas atlas;
    atlas.Add("chair.png", 40, 2); // two frames of 20 x 2
    // Row 0: x 25..27 opaque (frame 1, x 5..7); row 1 empty.
    WriteWords(bundle, "chair.png.msk", {2, 0xFFFF, MaskRun(25, 3), 0});
    vyoImageGrid strip("chair.png", 2, 1);
    // Frame 1 begins at x 20 of the whole image, so x 5 tests mask column 25, the first of the
    // run.
    EXPECT_TRUE(strip.HitTestFrame(1, vyoPoint(5, 0)));
    EXPECT_TRUE(strip.HitTestFrame(1, vyoPoint(7, 0)));
    EXPECT_FALSE(strip.HitTestFrame(1, vyoPoint(8, 0)));
    EXPECT_FALSE(strip.HitTestFrame(0, vyoPoint(5, 0)));
    EXPECT_FALSE(strip.HitTestFrame(1, vyoPoint(5, 1)));
}
