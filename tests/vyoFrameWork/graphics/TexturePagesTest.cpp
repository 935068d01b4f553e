/*
 * Writes small bundles of index files (tpN.dat) and textures (tpN.pvr), then checks how
 * vyoTexturePages reads them, finds entries by name and keeps textures loaded. Finding an entry
 * reads the indexes if that has not happened yet, while on-demand textures wait for
 * EnsureResident. The page list is static and outlives a test, so the fixtures shut it down
 * afterwards, and tests that change the bundle midway shut it down first. Later tests run the same
 * lookups over the generated bundle, and the last ones check the record tables and the index
 * parser directly.
 */
#include "AtlasTestFiles.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoResourcePaths.h"
#include "graphics/vyoAtlasIndex.h"
#include "graphics/vyoTexturePages.h"
#include "support/FakeTime.h"
#include "support/GLTestContext.h"
#include "support/ScopedBundle.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace {

using atlas::PvrFormat;

constexpr u32 c_uWhite = 0xFFFFFFFF;

// The answer of a walk over the pages in page and entry order, which the
// name index must give too.
vyoAtlasEntry* WalkPages(const char* szName)
{
    // Calls GetPageCount, which is not relied on to read the indexes, so callers load them first.
    for (i32 p = 0; p < vyoTexturePages::GetPageCount(); ++p)
        if (vyoAtlasEntry* e = vyoTexturePages::GetPage(p)->FindEntry(szName))
            return e;
    return nullptr;
}

// Every name as it stands and as callers may spell it: another case, another
// extension, behind a folder, with spaces; and names that must find nothing.
std::vector<std::string> Spellings(const std::vector<std::string>& names)
{
    // Requests that should find nothing come first, among them the empty name and one of 48
    // characters, one less than the length refused as too long for the name field.
    std::vector<std::string> out = {"", "x", "missing.png", "Folder/missing.png", std::string(48, 'm')};
    for (const std::string& n : names) {
        std::string upper = n, spaced = n, other = n;
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        std::replace(spaced.begin(), spaced.end(), '_', ' ');
        // Names of four characters or fewer, such as "AB", have no extension to swap and stay as
        // they are. A longer name without an extension loses real letters, which is fine, as the
        // result is only a request put to both searches.
        if (other.size() > 4)
            other.replace(other.size() - 4, 4, ".xyz");
        // Seven spellings for each name. The names must not be empty, because substr(1) throws on
        // an empty string.
        for (const std::string& v : {n, upper, spaced, other, "Folder/" + n, n + "x", n.substr(1)})
            out.push_back(v);
    }
    return out;
}

// Compares entry pointers, not names, so among alike names both searches must settle on the very
// same entry. The indexes must be loaded before the call.
void ExpectIndexAnswersAsTheWalk(const std::vector<std::string>& names)
{
    for (const std::string& req : Spellings(names))
        EXPECT_EQ(vyoTexturePages::FindEntry(req.c_str()), WalkPages(req.c_str())) << '"' << req << '"';
}

class AtlasPages : public GLTestContext {
protected:
    void TearDown() override
    {
        // The pages go first, while the GL context their textures belong to still exists.
        vyoTexturePages::Shutdown();
        GLTestContext::TearDown();
    }
    void WriteIndex(i32 iPage, const IndexBuilder& b) { m_bundle.WriteBytes("tp" + std::to_string(iPage) + ".dat", b.bytes); }
    // Writes pages 0 to iCount - 1, each with a single entry named after its page, so that a test
    // can tell pages apart by name. The true argument marks them as on-demand.
    void WriteOnDemandPages(i32 iCount)
    {
        for (i32 i = 0; i < iCount; ++i)
            WriteSimplePage(m_bundle, i, "p" + std::to_string(i) + ".png", 8, true, PvrFormat::RGBA8888, c_uWhite);
    }
    bool Loaded(i32 iPage) { return vyoTexturePages::GetPage(iPage)->IsTextureLoaded(); }

    TempBundle m_bundle;
};

} // namespace

TEST_F(AtlasPages, ReadsBothFrameRecordSizes)
{
    // Flag 0x02 announces a table of 8-byte frames and 0x10 one of 12-byte frames; 0x01 marks
    // premultiplied colour and 0x04 a rotated entry. The 8-byte frame keeps its offsets in
    // unsigned bytes, so 250 must come back as 250 and not as -6, while the 12-byte frame has room
    // for negative ones.
    IndexBuilder b;
    b.Header(0, 256, 4);
    b.Entry("walk.png", 0x02, 1, 2, 16, 16, 32, 32).I16(2).Frame8(10, 20, 3, 4, 16, 16).Frame8(30, 20, 250, 5, 8, 8);
    b.Entry("run.png", 0x10 | 0x01, 5, 6, 20, 30, 20, 30).I16(1).Frame12(100, 2, -5, -6, 20, 30);
    // A frame count outside 1..999 means no table, and no records follow.
    b.Entry("many.png", 0x02, 0, 0, 8, 8, 8, 8).I16(1000);
    b.Entry("after.png", 0x04, 40, 50, 12, 6, 12, 6);
    WriteIndex(0, b);
    m_bundle.WriteTexture(0, 256, PvrFormat::RGBA8888, c_uWhite);

    vyoAtlasEntry* walk = vyoTexturePages::FindEntry("walk.png");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->frameCount, 2);
    EXPECT_EQ(walk->frames[1].x, 30);
    EXPECT_EQ(walk->frames[1].offsetX, 250);
    EXPECT_EQ(walk->frames[1].offsetY, 5);
    EXPECT_EQ(walk->frames[1].width, 8);
    EXPECT_EQ(walk->drawnWidth, 32);
    EXPECT_EQ(walk->offsetX, 0);
    EXPECT_EQ(walk->page, 0);

    vyoAtlasEntry* run = vyoTexturePages::FindEntry("run.png");
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->IsPremultiplied());
    ASSERT_EQ(run->frameCount, 1);
    EXPECT_EQ(run->frames[0].x, 100);
    EXPECT_EQ(run->frames[0].offsetX, -5);
    EXPECT_EQ(run->frames[0].offsetY, -6);
    EXPECT_EQ(run->frames[0].height, 30);

    vyoAtlasEntry* many = vyoTexturePages::FindEntry("many.png");
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(many->frameCount, 0);
    EXPECT_EQ(many->frames, nullptr);

    // This entry is found only if the parser read no frame records for "many.png". Skipping 1000
    // of them would have run past the end of the data.
    vyoAtlasEntry* after = vyoTexturePages::FindEntry("after.png");
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->IsRotated());
    // Position and size come back as stored; the rotation flag does not swap width and height.
    EXPECT_EQ(after->x, 40);
    EXPECT_EQ(after->y, 50);
    EXPECT_EQ(after->height, 6);
    EXPECT_TRUE(Loaded(0)) << "a permanent page loads its texture with the index";
}

TEST_F(AtlasPages, NamesMatchWithoutFolderCaseOrExtension)
{
    // No texture is written for this page: names must be found from the index alone.
    IndexBuilder b;
    b.Header(0, 64, 4).Entry("bbq_pair.png", 0, 0, 0, 8, 8, 8, 8).Entry("CHAIR.jpg", 0, 8, 0, 8, 8, 8, 8);
    b.Entry("a_b_c.png", 0, 16, 0, 8, 8, 8, 8).Entry("AB", 0, 24, 0, 8, 8, 8, 8);
    WriteIndex(0, b);
    // For "Furniture/bbq pair.png" the folder and the extension drop out, and the space matches
    // the underscore, as does the hyphen in "a b-c". "chair.pn" fails because its short ending is
    // not taken for an extension.
    struct Case {
        const char* request;
        const char* found; // nullptr: no match
    } cases[] = {
        {"Furniture/bbq pair.png", "bbq_pair.png"},
        {"bbq_pair.jpg", "bbq_pair.png"},
        {"chair.png", "CHAIR.jpg"},
        {"Chair.PNG", "CHAIR.jpg"},
        {"chair.pn", nullptr},
        {"chairs.png", nullptr},
        {"x/a b-c.png", "a_b_c.png"},
        {"x/y/bbq pair.png", nullptr}, // only the first folder is dropped
        {"ab", "AB"},
        {"ac", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        vyoAtlasEntry* e = vyoTexturePages::FindEntry(c.request);
        if (c.found) {
            ASSERT_NE(e, nullptr) << c.request;
            EXPECT_STREQ(e->name, c.found) << c.request;
        } else {
            EXPECT_EQ(e, nullptr) << c.request;
        }
    }
    // A request longer than the name field and a null request must both come back as no match.
    EXPECT_EQ(vyoTexturePages::FindEntry(std::string(100, 'a').c_str()), nullptr);
    EXPECT_EQ(vyoTexturePages::FindEntry(nullptr), nullptr);
}

TEST_F(AtlasPages, AlikeNamesFindTheFirstInPageAndEntryOrder)
{
    // Without case and extension, "dup.png", "DUP.jpg" and "Dup.bmp" are one name. The first is
    // entry 0 of page 0, so "dup.tga" must find that one, although no entry has its extension.
    // "later" exists only on page 1, where entry 2 comes before entry 3.
    IndexBuilder p0, p1;
    p0.Header(0, 64, 3).Entry("dup.png", 0, 0, 0, 8, 8, 8, 8).Entry("DUP.jpg", 0, 8, 0, 8, 8, 8, 8);
    p0.Entry("ab", 0, 16, 0, 8, 8, 8, 8);
    p1.Header(0, 64, 4).Entry("Dup.bmp", 0, 0, 0, 8, 8, 8, 8).Entry("AB", 0, 8, 0, 8, 8, 8, 8);
    p1.Entry("later.png", 0, 16, 0, 8, 8, 8, 8).Entry("LATER.gif", 0, 24, 0, 8, 8, 8, 8);
    WriteIndex(0, p0);
    WriteIndex(1, p1);
    m_bundle.WriteTexture(0, 64, PvrFormat::RGBA8888, c_uWhite);
    m_bundle.WriteTexture(1, 64, PvrFormat::RGBA8888, c_uWhite);
    vyoTexturePages::LoadIndexes();
    struct Case {
        const char* request;
        i32 page, entry;
    } cases[] = {{"dup.tga", 0, 0}, {"DUP.png", 0, 0}, {"ab", 0, 2}, {"later.jpg", 1, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(vyoTexturePages::FindEntry(c.request), vyoTexturePages::GetPage(c.page)->GetEntry(c.entry)) << c.request;
    ExpectIndexAnswersAsTheWalk({"dup.png", "DUP.jpg", "ab", "Dup.bmp", "AB", "later.png", "LATER.gif"});
}

TEST_F(AtlasPages, PageListEndsAtTheFirstMissingIndex)
{
    // Pages 0 to 5 exist, 6 is missing and 7 exists again. The list stops at 6, so page 7 is never
    // read and its entry cannot be found. Page 3 is then overwritten with a name that page 0 also
    // has.
    WriteOnDemandPages(6);
    WriteSimplePage(m_bundle, 7, "late.png", 8, true, PvrFormat::RGBA8888, c_uWhite);
    WriteSimplePage(m_bundle, 3, "p0.png", 8, true, PvrFormat::RGBA8888, c_uWhite); // also on page 0
    vyoAtlasEntry* e = vyoTexturePages::FindEntry("p0.png");
    EXPECT_EQ(vyoTexturePages::GetPageCount(), 6);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->page, 0) << "the lower page wins";
    EXPECT_EQ(vyoTexturePages::FindEntry("late.png"), nullptr);
    EXPECT_EQ(vyoTexturePages::GetPageSize(5), 8);
    // Page 6 lies just past the end of the list: its size is -1 and it cannot be made resident.
    EXPECT_EQ(vyoTexturePages::GetPageSize(6), -1);
    EXPECT_FALSE(vyoTexturePages::EnsureResident(6));
}

TEST_F(AtlasPages, MissingFirstIndexLeavesAnEmptyPageZero)
{
    // Page 0 is the exception to the rule that a missing index ends the list. It stays in place
    // with no entries, so the later pages keep their numbers.
    WriteSimplePage(m_bundle, 1, "one.png", 8, false, PvrFormat::RGBA8888, c_uWhite);
    vyoAtlasEntry* e = vyoTexturePages::FindEntry("one.png");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->page, 1);
    EXPECT_EQ(vyoTexturePages::GetPage(0)->GetEntryCount(), 0);
    EXPECT_EQ(vyoTexturePages::GetPageCount(), 2);
}

TEST_F(AtlasPages, LeastRecentlyUsedOnDemandPageGivesWay)
{
    // There are 80 slots for on-demand pages, and the two pages beyond that force two
    // replacements. The clock is faked and moved by hand so that each use gets its own time and
    // the oldest page is never in doubt.
    FakeTime clock(1781827200);
    WriteOnDemandPages(82);
    vyoTexturePages::LoadIndexes();
    ASSERT_EQ(vyoTexturePages::GetPageCount(), 82);
    EXPECT_FALSE(Loaded(0)) << "on-demand pages wait until drawn";
    for (i32 i = 0; i < 80; ++i) {
        clock.AdvanceSeconds(1);
        ASSERT_TRUE(vyoTexturePages::EnsureResident(i));
    }
    EXPECT_EQ(vyoTexturePages::GetResidentCount(), 80);
    // Drawing a resident page only refreshes its time.
    const u32 name0 = vyoTexturePages::GetTextureName(0);
    clock.AdvanceSeconds(10);
    ASSERT_TRUE(vyoTexturePages::EnsureResident(0));
    EXPECT_EQ(vyoTexturePages::GetTextureName(0), name0);
    // The 81st page takes the slot of page 1, now the longest unused.
    clock.AdvanceSeconds(1);
    ASSERT_TRUE(vyoTexturePages::EnsureResident(80));
    EXPECT_TRUE(Loaded(80));
    EXPECT_TRUE(Loaded(0));
    EXPECT_FALSE(Loaded(1));
    EXPECT_TRUE(Loaded(2));
    // The slots were filled in page order, so page 1 sat in slot 1, and page 80 now holds that
    // slot.
    EXPECT_EQ(vyoTexturePages::GetSlotPage(1), 80);
    clock.AdvanceSeconds(1);
    // Page 0 was refreshed and page 1 is already out, so page 2 is the oldest and goes next. The
    // count stays at 80.
    ASSERT_TRUE(vyoTexturePages::EnsureResident(81));
    EXPECT_FALSE(Loaded(2));
    EXPECT_EQ(vyoTexturePages::GetResidentCount(), 80);
}

TEST_F(AtlasPages, PermanentPagesSurviveUnloadAll)
{
    FakeTime clock;
    // Page 0 is permanent and in RGB565, which has no alpha channel and so counts as opaque. Page
    // 1 is on-demand.
    WriteSimplePage(m_bundle, 0, "keep.png", 8, false, PvrFormat::RGB565, c_uWhite);
    WriteSimplePage(m_bundle, 1, "come.png", 8, true, PvrFormat::RGBA8888, c_uWhite);
    vyoTexturePages::LoadIndexes();
    ASSERT_TRUE(Loaded(0));
    EXPECT_TRUE(vyoTexturePages::IsOpaque(0));
    EXPECT_NE(vyoTexturePages::GetTextureName(0), 0u);
    ASSERT_TRUE(vyoTexturePages::EnsureResident(0));
    EXPECT_EQ(vyoTexturePages::GetResidentCount(), 0) << "a permanent page takes no slot";
    ASSERT_TRUE(vyoTexturePages::EnsureResident(1));
    EXPECT_TRUE(Loaded(1));
    // Only the on-demand page loses its texture. Its name reads 0 until the next EnsureResident
    // loads it again.
    vyoTexturePages::UnloadAll();
    EXPECT_TRUE(Loaded(0));
    EXPECT_FALSE(Loaded(1));
    EXPECT_EQ(vyoTexturePages::GetTextureName(1), 0u);
    EXPECT_EQ(vyoTexturePages::GetResidentCount(), 0);
    ASSERT_TRUE(vyoTexturePages::EnsureResident(1));
    EXPECT_TRUE(Loaded(1)) << "drawn again, it comes back";
}

TEST_F(AtlasPages, UnloadRangeWithOneEndTakesOnlyThatPage)
{
    FakeTime clock;
    WriteOnDemandPages(14);
    vyoTexturePages::LoadIndexes();
    for (i32 p : {11, 12, 13})
        vyoTexturePages::EnsureResident(p);
    // An end of -1 means the range is just its first page, not everything from 12 on.
    vyoTexturePages::UnloadRange(12, -1);
    EXPECT_TRUE(Loaded(11));
    EXPECT_FALSE(Loaded(12));
    EXPECT_TRUE(Loaded(13));
    // The last page is part of the range, so 13 goes too. Pages 10 and 12 have no texture at this
    // point, and the call must cope with that.
    vyoTexturePages::UnloadRange(10, 13);
    EXPECT_FALSE(Loaded(11));
    EXPECT_FALSE(Loaded(13));
}

TEST_F(AtlasPages, BrokenIndexesAreRefusedAndLaterPagesStillLoad)
{
    // Two kinds of damage are told apart. When the structure cannot be read, the whole index is
    // refused and page 0 keeps nothing, not even entries read before the fault. When a single
    // entry or frame lies outside the page, such as x 60 plus width 8 on a page of 64, only that
    // entry is dropped and "in.png" after it survives.
    struct Case {
        const char* what;
        IndexBuilder index;
        i32 entries; // what page 0 keeps
    } cases[] = {
        {"empty file", IndexBuilder(), 0},
        {"header cut short", IndexBuilder().U8(0).U8(64), 0},
        {"negative count", IndexBuilder().Header(0, 64, -1), 0},
        {"count beyond the file", IndexBuilder().Header(0, 64, 50).Entry("in.png", 0, 0, 0, 8, 8, 8, 8), 0},
        {"page size zero", IndexBuilder().Header(0, 0, 1).Entry("in.png", 0, 0, 0, 0, 0, 0, 0), 0},
        {"negative page size", IndexBuilder().Header(0, -64, 1).Entry("in.png", 0, 0, 0, 8, 8, 8, 8), 0},
        {"name longer than its field", IndexBuilder().Header(0, 64, 1).Entry(std::string(49, 'n'), 0, 0, 0, 8, 8, 8, 8), 0},
        {"entry cut short", IndexBuilder().Header(0, 64, 2).Entry("in.png", 0, 0, 0, 8, 8, 8, 8).U8(6).U8('a').U8('b').U8('c').U8('d').U8('e').U8('f').U8(0).I16(0).I16(0), 0},
        {"frame table longer than the file", IndexBuilder().Header(0, 64, 1).Entry("in.png", 2, 0, 0, 8, 8, 8, 8).I16(5).Frame8(0, 0, 0, 0, 8, 8).Frame8(0, 0, 0, 0, 8, 8), 0},
        {"entry outside the page", IndexBuilder().Header(0, 64, 2).Entry("out.png", 0, 60, 0, 8, 8, 8, 8).Entry("in.png", 0, 0, 0, 8, 8, 8, 8), 1},
        {"negative position", IndexBuilder().Header(0, 64, 2).Entry("out.png", 0, -1, 0, 8, 8, 8, 8).Entry("in.png", 0, 0, 0, 8, 8, 8, 8), 1},
        {"frame outside the page", IndexBuilder().Header(0, 64, 2).Entry("out.png", 0x10, 0, 0, 8, 8, 8, 8).I16(1).Frame12(64, 0, 0, 0, 8, 8).Entry("in.png", 0, 0, 0, 8, 8, 8, 8), 1},
        {"rotated entry fitting only turned", IndexBuilder().Header(0, 64, 1).Entry("in.png", 4, 0, 40, 40, 20, 40, 20), 1},
    };
    WriteSimplePage(m_bundle, 1, "next.png", 8, false, PvrFormat::RGBA8888, c_uWhite);
    for (const Case& c : cases) {
        // The indexes are read once and then kept, so the pages are shut down to make each case
        // read its own page 0.
        vyoTexturePages::Shutdown();
        WriteIndex(0, c.index);
        // Page 1 must load in each case: a refused page 0 does not end the list as a missing later
        // page would.
        EXPECT_NE(vyoTexturePages::FindEntry("next.png"), nullptr) << c.what;
        EXPECT_EQ(vyoTexturePages::GetPage(0)->GetEntryCount(), c.entries) << c.what;
        EXPECT_EQ(vyoTexturePages::FindEntry("in.png") != nullptr, c.entries > 0) << c.what;
        EXPECT_EQ(vyoTexturePages::FindEntry("out.png"), nullptr) << c.what;
    }
}

TEST_F(AtlasPages, LyingTextureLeavesThePageWithoutOne)
{
    // The index is fine; the texture claims more data than the file holds.
    WriteSimplePage(m_bundle, 0, "cut.png", 64, false, PvrFormat::RGB565, c_uWhite);
    // RGB565 takes two bytes a pixel, so 64 by 64 pixels need 8192 bytes. The halved file still
    // announces the full size but holds only about half of it.
    std::vector<u32> px(64 * 64, c_uWhite);
    std::vector<u8> pvr = atlas::MakePvr(px.data(), 64, 64, PvrFormat::RGB565, false);
    pvr.resize(pvr.size() / 2);
    m_bundle.WriteBytes("tp0.pvr", pvr);
    vyoAtlasEntry* e = vyoTexturePages::FindEntry("cut.png");
    ASSERT_NE(e, nullptr) << "the entries stay usable";
    EXPECT_EQ(vyoTexturePages::GetTextureName(0), 0u);
    // Opacity comes from the loaded texture, so it is false here although the format is RGB565.
    // The page size comes from the index and stays 64.
    EXPECT_FALSE(vyoTexturePages::IsOpaque(0));
    EXPECT_EQ(vyoTexturePages::GetPageSize(0), 64);
}

class BundlePages : public GLTestContext {
protected:
    void TearDown() override
    {
        vyoTexturePages::Shutdown();
        GLTestContext::TearDown();
    }
};

TEST_F(BundlePages, GeneratedAtlasLoads)
{
    // The packer's pages in the build's bundle, in the game's formats.
    setenv("KINHOLLOW_BUNDLE", KH_BUNDLE_DIR, 0);
    // The last argument 0 above keeps a bundle folder that is already set in the environment. The
    // paths are reset after that and before the pages load, so that the indexes come from this
    // folder.
    PlatformResetPaths();
    vyoTexturePages::Shutdown();
    vyoTexturePages::LoadIndexes();
    ASSERT_GE(vyoTexturePages::GetPageCount(), 1);
    for (i32 p = 0; p < vyoTexturePages::GetPageCount(); ++p) {
        EXPECT_GT(vyoTexturePages::GetPageSize(p), 0) << p;
        // Each page is checked straight after it is made resident, since a later on-demand page
        // may take its slot.
        ASSERT_TRUE(vyoTexturePages::EnsureResident(p));
        EXPECT_NE(vyoTexturePages::GetTextureName(p), 0u) << "page " << p;
        const vyoTexturePage* page = vyoTexturePages::GetPage(p);
        for (i32 i = 0; i < page->GetEntryCount(); ++i) {
            const vyoAtlasEntry* e = const_cast<vyoTexturePage*>(page)->GetEntry(i);
            // Getting the same entry back also shows that no earlier entry of the bundle has an
            // alike name, which would hide this one.
            EXPECT_EQ(vyoTexturePages::FindEntry(e->name), e) << e->name;
        }
    }
}

// Puts a fixed folder in front of the name. The returned pointer refers to m_path and holds only
// until the next call or the end of the object.
class FixedPaths : public vyoResourcePaths {
public:
    const char* GetResourcePath(const char* szName) override
    {
        m_path = "/resources/" + std::string(szName);
        return m_path.c_str();
    }
    std::string m_path;
};

TEST(AtlasPagePaths, ComeFromTheInstalledPathsElseTheBundleFolder)
{
    TempBundle bundle;
    char path[256];
    // With no paths object installed, the path comes from the bundle folder that TempBundle set
    // up.
    ASSERT_TRUE(vyoTexturePages::MakePagePath(path, sizeof path, 3, "dat"));
    EXPECT_EQ(std::string(path), bundle.Folder() + "/tp3.dat");

    FixedPaths paths;
    vyoResourcePaths::Install(&paths);
    ASSERT_TRUE(vyoTexturePages::MakePagePath(path, sizeof path, 12, "pvr"));
    // The installed pointer refers to a local object, so it is taken out again before the test
    // ends.
    vyoResourcePaths::Install(nullptr);
    EXPECT_STREQ(path, "/resources/tp12.pvr");
}

TEST_F(BundlePages, NameIndexAnswersAsAWalkOverThePages)
{
    ScopedBundle bundle(KH_BUNDLE_DIR);
    vyoTexturePages::Shutdown();
    vyoTexturePages::LoadIndexes();
    std::vector<std::string> names;
    for (i32 p = 0; p < vyoTexturePages::GetPageCount(); ++p)
        for (i32 i = 0; i < vyoTexturePages::GetPage(p)->GetEntryCount(); ++i)
            names.push_back(vyoTexturePages::GetPage(p)->GetEntry(i)->name);
    // An empty or tiny bundle would let the comparison pass without testing much.
    ASSERT_GT(names.size(), 100u) << "the generated bundle's entries";
    ExpectIndexAnswersAsTheWalk(names);
}

TEST(AtlasIndexParsing, RecordTablesMatchTheFileLayout)
{
    // The sizes are those of packed records, without padding. The header is one byte and two
    // 16-bit values, so 5 bytes with the last value at 3. An entry after its name is one byte and
    // six 16-bit values, so 13 bytes with the last at 11.
    struct Case {
        const vyoRecordField* fields;
        size_t count;
        u32 size;
        u32 lastOffset; // where the table's last field starts in the file
    } cases[] = {
        {AtlasIndex_c_aHeaderFields, std::size(AtlasIndex_c_aHeaderFields), 5, 3},
        {AtlasIndex_c_aEntryFields, std::size(AtlasIndex_c_aEntryFields), 13, 11},
        {AtlasIndex_c_aFrame8Fields, std::size(AtlasIndex_c_aFrame8Fields), 8, 7},
        {AtlasIndex_c_aFrame12Fields, std::size(AtlasIndex_c_aFrame12Fields), 12, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordFileSize(c.fields, c.count), c.size) << c.fields[0].szName;
        EXPECT_EQ(RecordFileOffset(c.fields, c.count, c.count - 1), c.lastOffset) << c.fields[0].szName;
    }
}

TEST(AtlasIndexParsing, EveryCutAndCorruptionStaysInBounds)
{
    // A valid index with both frame-table kinds; cut at every length and
    // with bytes overwritten, parsing must refuse or keep in-page entries
    // only (the sanitizer build watches the reads).
    IndexBuilder b;
    b.Header(1, 128, 3);
    b.Entry("walk.png", 0x02, 0, 0, 16, 16, 16, 16).I16(2).Frame8(0, 0, 1, 1, 8, 8).Frame8(8, 0, 1, 1, 8, 8);
    b.Entry("run.png", 0x10, 16, 0, 20, 20, 20, 20).I16(1).Frame12(16, 0, -2, -2, 20, 20);
    b.Entry("still.png", 0, 40, 40, 30, 30, 30, 30);
    const std::vector<u8>& good = b.bytes;
    // One page object is parsed again and again, so each call must replace what the previous one
    // left. After a refusal that means no entries.
    vyoTexturePage page(0);
    ASSERT_TRUE(page.ParseIndex(good.data(), good.size()));
    ASSERT_EQ(page.GetEntryCount(), 3);
    for (size_t n = 0; n < good.size(); ++n) {
        EXPECT_FALSE(page.ParseIndex(good.data(), n)) << "cut at " << n;
        EXPECT_EQ(page.GetEntryCount(), 0);
    }
    // The fixed start value makes each run damage the same bytes, so a failure can be repeated.
    // Three overwrites are made per round, with the position and the new value taken from the
    // upper bits, as the low bits of such a generator repeat quickly.
    u32 seed = 7;
    for (int round = 0; round < 2000; ++round) {
        std::vector<u8> bad = good;
        for (int k = 0; k < 3; ++k) {
            seed = seed * 1664525u + 1013904223u;
            bad[(seed >> 8) % bad.size()] = (u8)(seed >> 24);
        }
        // A refusal is a correct answer to damaged data. The checks below are for indexes that
        // still parse.
        if (!page.ParseIndex(bad.data(), bad.size()))
            continue;
        for (i32 i = 0; i < page.GetEntryCount(); ++i) {
            const vyoAtlasEntry* e = page.GetEntry(i);
            EXPECT_LT(std::strlen(e->name), sizeof e->name);
            EXPECT_GE(e->x, 0);
            // A rotated entry may lie on the page with its sides swapped, so the shorter side is
            // used, a bound that holds either way.
            EXPECT_LE(e->x + std::min(e->width, e->height), page.GetPageSize());
            EXPECT_TRUE(e->frameCount == 0 || e->frames != nullptr);
        }
    }
}
