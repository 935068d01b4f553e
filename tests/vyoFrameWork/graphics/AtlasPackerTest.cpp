/*
 * Runs small made-up images through the atlas packer and checks the pages it builds. Staged images
 * go through PackPages, then MakeIndex, RenderPage and MakePvr turn a page into bytes that
 * vyoTexturePage and vyoTexture read back, so packer and loader are held to the same formats.
 * KeepPermanentOnly has to run before packing, since it changes the flags that decide which images
 * share a page. The last test covers the step before all this, reading staged files from disk.
 */
#include "atlas/AtlasPacker.h"
#include "common/KhiWriter.h"
#include "graphics/vyoTexture.h"
#include "graphics/vyoTexturePages.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

using namespace atlas;

// Builds an image of one solid colour. The name passes through EntryName, so tests look it up in
// its converted form: "Furniture/bbq pair.png" is found as "bbq_pair.png".
StagedImage Image(const std::string& name, uint32_t w, uint32_t h, uint32_t flags, uint32_t color = 0xFF336699)
{
    StagedImage img;
    img.name = EntryName(name);
    img.width = w;
    img.height = h;
    img.flags = flags;
    img.rgba.assign((size_t)w * h, color);
    return img;
}

// Searches by converted name and returns a pointer into pages, so the vector must outlive the
// result. *pPage is set only on a hit, which is why callers start it at nullptr.
const PlacedImage* Find(const std::vector<Page>& pages, const std::string& name, const Page** pPage)
{
    for (const Page& page : pages)
        for (const PlacedImage& p : page.images)
            if (p.image->name == name) {
                *pPage = &page;
                return &p;
            }
    return nullptr;
}

// Edges are half-open, so images that merely touch don't overlap: with x 1 and width 60, a
// neighbour at x 61 fails 61 < 61. The casts keep the comparison signed.
bool Overlap(const PlacedImage& a, const PlacedImage& b)
{
    return a.x < b.x + (int)b.image->width && b.x < a.x + (int)a.image->width && a.y < b.y + (int)b.image->height &&
           b.y < a.y + (int)a.image->height;
}

} // namespace

TEST(AtlasPacker, PagesKeepTheStagedKinds)
{
    // One image for each combination that matters: opaque ones expect RGB565, those with alpha
    // RGBA8888, and the one preferring PVRTC expects PVRTC4 although it is opaque too.
    std::vector<StagedImage> images = {
        Image("Furniture/bbq pair.png", 40, 30, Staged_Opaque),
        Image("glass-door.png", 20, 20, 0),
        Image("later.png", 20, 20, Staged_OnDemand),
        Image("tile.png", 64, 64, Staged_PreferPvrtc | Staged_Opaque),
        Image("MapX0Y0.jpg", 300, 200, Staged_OwnPage | Staged_Opaque | Staged_OnDemand),
        Image("small.png", 8, 8, Staged_Opaque),
    };
    std::vector<std::string> skipped;
    const std::vector<Page> pages = PackPages(images, skipped);
    EXPECT_TRUE(skipped.empty());
    struct Expect {
        const char* name;
        bool opaque, onDemand;
        PvrFormat format;
    } expected[] = {
        {"bbq_pair.png", true, false, PvrFormat::RGB565},  {"glass_door.png", false, false, PvrFormat::RGBA8888},
        {"later.png", false, true, PvrFormat::RGBA8888},   {"tile.png", true, false, PvrFormat::PVRTC4},
        {"MapX0Y0.jpg", true, true, PvrFormat::RGB565},    {"small.png", true, false, PvrFormat::RGB565},
    };
    for (const Expect& e : expected) {
        const Page* page = nullptr;
        ASSERT_NE(Find(pages, e.name, &page), nullptr) << e.name;
        EXPECT_EQ((page->flags & Staged_Opaque) != 0, e.opaque) << e.name;
        EXPECT_EQ((page->flags & Staged_OnDemand) != 0, e.onDemand) << e.name;
        EXPECT_EQ(page->format, e.format) << e.name;
    }
    const Page* own = nullptr;
    // The result can be ignored here because the loop above has already asserted that each of
    // these names is found.
    Find(pages, "MapX0Y0.jpg", &own);
    EXPECT_EQ(own->images.size(), 1u) << "an own-page image is alone";
    // 300 x 200 needs a 512 page, as 256 is narrower than the image.
    EXPECT_EQ(own->size, 512);
    const Page* a = nullptr;
    const Page* b = nullptr;
    Find(pages, "bbq_pair.png", &a);
    Find(pages, "small.png", &b);
    // Compares addresses within pages, so it means the very same page and not just equal settings.
    EXPECT_EQ(a, b) << "images of one kind share a page";
}

TEST(AtlasPacker, OnlyListedImagesKeepAPermanentPage)
{
    std::vector<StagedImage> images = {
        Image("fonts/Segoe24.png", 64, 16, 0),
        Image("TITLE.jpg", 40, 30, Staged_Opaque),        // listed as "title.png"
        Image("chair.png", 20, 20, 0),                    // not listed
        Image("stays_away.png", 20, 20, Staged_OnDemand), // listed, but staged on-demand
        Image("MapX0Y0.jpg", 64, 64, Staged_OwnPage | Staged_Opaque),
    };
    // Changes images in place, marking what isn't listed as on-demand, and returns the listed
    // names that have no staged image. "stays_away.png" isn't reported, because it is staged even
    // though it stays on-demand.
    const std::vector<std::string> missing =
        KeepPermanentOnly(images, {"Segoe24.png", "title.png", "stays_away.png", "gone.png"});
    EXPECT_EQ(missing, std::vector<std::string>{"gone.png"});
    struct Expect {
        const char* name;
        bool onDemand;
    } expected[] = {
        {"Segoe24.png", false}, {"TITLE.jpg", false}, {"chair.png", true}, {"stays_away.png", true}, {"MapX0Y0.jpg", true},
    };
    std::vector<std::string> skipped;
    const std::vector<Page> pages = PackPages(images, skipped);
    for (const Expect& e : expected) {
        const Page* page = nullptr;
        ASSERT_NE(Find(pages, e.name, &page), nullptr) << e.name;
        // Reads the flag back through the loader's own parser, which proves that it survives in
        // the index bytes and not only in page->flags.
        vyoTexturePage read(0);
        const std::vector<uint8_t> index = MakeIndex(*page);
        ASSERT_TRUE(read.ParseIndex(index.data(), index.size())) << e.name;
        EXPECT_EQ(read.IsOnDemand(), e.onDemand) << e.name;
    }
    const Page* a = nullptr;
    const Page* b = nullptr;
    Find(pages, "Segoe24.png", &a);
    Find(pages, "chair.png", &b);
    // Both images were staged with flags 0 and so were of one kind; only the on-demand mark added
    // to "chair.png" keeps them apart.
    EXPECT_NE(a, b) << "a permanent page holds only what is listed";
}

TEST(AtlasPacker, ManyImagesFillSeveralPagesWithoutOverlap)
{
    std::vector<StagedImage> images;
    // Widths run from 60 to 149 and heights from 40 to 159, about 8 million pixels in all. A 2048
    // x 2048 page holds 4.2 million, so one page can't take them.
    for (int i = 0; i < 800; ++i)
        images.push_back(Image("i" + std::to_string(i) + ".png", 60 + i % 90, 40 + (i * 7) % 120, 0));
    std::vector<std::string> skipped;
    const std::vector<Page> pages = PackPages(images, skipped);
    size_t placed = 0;
    for (const Page& page : pages) {
        EXPECT_LE(page.size, c_iMaxPageSize);
        EXPECT_EQ(page.size & (page.size - 1), 0) << "power of two";
        for (size_t i = 0; i < page.images.size(); ++i) {
            const PlacedImage& p = page.images[i];
            // Starting at 1 leaves room for the repeated border pixel to the left and above.
            EXPECT_GE(p.x, 1);
            EXPECT_GE(p.y, 1);
            EXPECT_LE(p.x + (int)p.image->width, page.size);
            EXPECT_LE(p.y + (int)p.image->height, page.size);
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(p, page.images[j])) << p.image->name << " and " << page.images[j].image->name;
        }
        placed += page.images.size();
    }
    // Overlap checks alone would pass if images were dropped, so the total has to match as well.
    EXPECT_EQ(placed, images.size());
    EXPECT_GT(pages.size(), 1u);
    // Too large for any page: left out and named.
    std::vector<StagedImage> huge = {Image("huge.png", 2048, 16, 0)};
    EXPECT_TRUE(PackPages(huge, skipped).empty());
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0], "huge.png");
}

TEST(AtlasPacker, IndexAndTextureReadBackInTheGamesFormats)
{
    std::vector<StagedImage> images = {Image("a.png", 10, 6, 0, 0xFF0000FF), Image("b.png", 5, 9, 0, 0x8000FF00)};
    // Only b.png gets an offset and a drawn width. Its drawn height is left alone and should come
    // back as the image's own 9.
    images[1].offsetX = -3;
    images[1].offsetY = 4;
    images[1].drawnWidth = 20;
    std::vector<std::string> skipped;
    const std::vector<Page> pages = PackPages(images, skipped);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<uint8_t> index = MakeIndex(pages[0]);
    vyoTexturePage page(0);
    ASSERT_TRUE(page.ParseIndex(index.data(), index.size()));
    ASSERT_EQ(page.GetEntryCount(), 2);
    EXPECT_EQ(page.GetPageSize(), pages[0].size);
    // Pixels are in rows of the page's size, so the one at x, y is at y * size + x.
    const std::vector<uint32_t> px = RenderPage(pages[0]);
    for (const PlacedImage& p : pages[0].images) {
        vyoAtlasEntry* e = page.FindEntry(p.image->name.c_str());
        ASSERT_NE(e, nullptr) << p.image->name;
        EXPECT_EQ(e->x, p.x);
        EXPECT_EQ(e->y, p.y);
        EXPECT_EQ(e->width, (i16)p.image->width);
        EXPECT_EQ(px[(size_t)p.y * pages[0].size + p.x], p.image->rgba[0]);
        // The repeated border keeps filtering from pulling in a neighbour.
        EXPECT_EQ(px[(size_t)(p.y - 1) * pages[0].size + p.x - 1], p.image->rgba[0]);
    }
    vyoAtlasEntry* b = page.FindEntry("b.png");
    EXPECT_EQ(b->drawnWidth, 20);
    EXPECT_EQ(b->drawnHeight, 9);
    ASSERT_EQ(b->frameCount, 1) << "a draw offset travels in a frame";
    EXPECT_EQ(b->frames[0].offsetX, -3);
    EXPECT_EQ(b->frames[0].offsetY, 4);
    EXPECT_EQ(page.FindEntry("a.png")->frameCount, 0);
    // Every format the packer writes passes the loader's checks.
    for (PvrFormat f : {PvrFormat::RGBA8888, PvrFormat::RGBA4444, PvrFormat::RGB565, PvrFormat::PVRTC4}) {
        // The last argument tells MakePvr whether there is alpha, which is so for each format here
        // but RGB565.
        const std::vector<uint8_t> pvr = MakePvr(px.data(), pages[0].size, pages[0].size, f, f != PvrFormat::RGB565);
        vyoPvrHeader h;
        EXPECT_EQ(vyoTexture::CheckPvr(pvr.data(), pvr.size(), &h), ePvrCheck_Ok) << (int)f;
        EXPECT_EQ(vyoTexture::IsOpaqueFormat(h), f == PvrFormat::RGB565);
    }
}

TEST(AtlasPacker, StagedFilesAreValidated)
{
    const std::string dir = std::string(KH_TEST_TMP);
    const std::string good = dir + "/packer-good.khi", bad = dir + "/packer-bad.khi";
    khi::Image img;
    img.name = "Art/my picture.png";
    img.width = 3;
    img.height = 2;
    // The file's flags are separate constants from the Staged_ ones, so this also checks how
    // ReadKhi carries them over.
    img.flags = khi::Opaque | khi::OnDemand;
    img.offsetX = -2;
    img.rgba = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(khi::Write(good, img));
    StagedImage out;
    std::string reason;
    ASSERT_TRUE(ReadKhi(good, out, reason)) << reason;
    EXPECT_EQ(out.name, "my_picture.png");
    EXPECT_EQ(out.flags, (uint32_t)(Staged_Opaque | Staged_OnDemand));
    EXPECT_EQ(out.offsetX, -2);
    EXPECT_EQ(out.rgba[5], 6u);
    // Cut inside the pixels, a name longer than an entry's, a zero width.
    ASSERT_EQ(truncate(good.c_str(), 96 + 20), 0);
    // The 3 x 2 image has 24 bytes of pixels; keeping 20 loses the last one.
    EXPECT_FALSE(ReadKhi(good, out, reason));
    // Size and pixels are still valid, so only the name can cause the refusal.
    img.name = std::string(49, 'n');
    ASSERT_TRUE(khi::Write(bad, img));
    EXPECT_FALSE(ReadKhi(bad, out, reason));
    img.name = "zero.png";
    img.width = 0;
    // Emptied to agree with 0 x 2, leaving the zero width as the sole reason to refuse.
    img.rgba.clear();
    ASSERT_TRUE(khi::Write(bad, img));
    EXPECT_FALSE(ReadKhi(bad, out, reason));
    EXPECT_FALSE(ReadKhi(dir + "/no-such.khi", out, reason));
    std::remove(good.c_str());
    std::remove(bad.c_str());
}
