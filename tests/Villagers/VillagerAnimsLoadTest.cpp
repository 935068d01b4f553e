// The animation files: the bundle's pair loads whole, and a damaged file
// leaves the built-in animations (or the fixed points) with one log line.
#include "AnimTableFixture.h"
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>

namespace {

// Reads the whole file in binary mode, so no byte is translated on the way. A file that cannot be
// opened gives an empty vector and no error, so the tests that index into the bytes or rely on
// their length check the size first.
std::vector<u8> ReadBundleFile(const char* szName)
{
    std::ifstream in(std::string(KH_BUNDLE_DIR) + "/" + szName, std::ios::binary);
    return std::vector<u8>(std::istreambuf_iterator<char>(in), {});
}

// The search goes on one character after each hit, so overlapping hits count too. The tests use it
// on log text to tell "logged once" from "logged on every retry".
size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Three good animations; the damage below lands in the second.
std::vector<CVillagerAnim> ThreeAnims()
{
    // The values sit on the limits on purpose: B uses cel -2 and cel 56, the two ends of the
    // allowed range, and head frame 14, the highest, while A uses head frame -3, the lowest. A
    // check that is too strict by one therefore fails on the undamaged file.
    return {MakeVillagerAnim("A", 0.5f, eAnimMode_Loop, {{1, 2, 3}, {4, -3, -2}}),
            MakeVillagerAnim("B", 0.25f, eAnimMode_PingPong, {{-2, -1, -1}, {56, 14, 7}}),
            MakeVillagerAnim("C", 1.0f, eAnimMode_Once, {{0, 0, 0}})};
}

// The file starts with a length word and a count word, 8 bytes together, and records of 236 bytes
// follow. The second record, number 1 in the log lines, begins at byte 244; the offsets added to
// this constant are those of the fields within a record.
constexpr size_t c_uSecond = 8 + 236;

// Copies the bit pattern rather than converting the value, so a NaN or an infinity reaches the
// file as it is.
void PutFloat(std::vector<u8>& bytes, size_t uAt, f32 f)
{
    u32 v;
    std::memcpy(&v, &f, 4);
    PutWord(bytes, uAt, v);
}

} // namespace

class VillagerAnimsLoadTest : public AnimTableTest {
protected:
    // Tells the built-in table from the three test animations. "B" being gone shows that nothing
    // of the earlier table survived, and "Lie SW" at 28 is the last built-in.
    void ExpectBuiltins()
    {
        EXPECT_EQ(CVillagerAnims::Count(), 29);
        EXPECT_EQ(CVillagerAnims::FindByName("B"), -1);
        EXPECT_EQ(CVillagerAnims::FindByName("Lie SW"), 28);
    }
};

TEST_F(VillagerAnimsLoadTest, BundleFilesHoldTheBuiltinsFirstAndEveryScriptName)
{
    ASSERT_TRUE(CVillagerAnims::LoadFiles(KH_BUNDLE_DIR "/anims.dat", KH_BUNDLE_DIR "/animpts.dat"));
    // More than the built-in count is needed: a load that failed and fell back would leave exactly
    // 29 and pass the comparison below.
    ASSERT_GT(CVillagerAnims::Count(), 29);
    ASSERT_LE(CVillagerAnims::Count(), VillagerAnims_c_iMaxAnims);
    // memcmp compares whole records, so the bytes after a name's terminator and the frames past
    // the count have to agree as well, not only what is shown.
    for (i32 i = 0; i < 29; ++i)
        EXPECT_EQ(std::memcmp(CVillagerAnims::Get(i), &AnimsFile::Builtin(i), sizeof(CVillagerAnim)), 0) << i;
    // Names have to be unique because scripts start animations by name: of two equal names,
    // FindByName could return only one index, and the other animation could not be reached.
    std::set<std::string> names;
    for (i32 i = 0; i < CVillagerAnims::Count(); ++i) {
        const char* szName = CVillagerAnims::Get(i)->m_szName;
        EXPECT_TRUE(names.insert(szName).second) << szName;
        EXPECT_EQ(CVillagerAnims::FindByName(szName), i) << szName;
    }
    // A few that behaviour scripts start and only the file holds.
    for (const char* szName : {"SleepNW", "SleepNE", "StandStillNW", "TwirlCW", "SitChairELookDown", "HeadDown",
                               "ElaineDance", "MoonwalkNE", "WaveAtPlayer"})
        EXPECT_GE(CVillagerAnims::FindByName(szName), 29) << szName;
    EXPECT_EQ(Count(Log(), ".dat"), 0u);
}

// Each case damages a copy of a good file in one place and expects three things: the table goes
// back to the built-ins, one line names the file, and that line gives the reason. The good file is
// loaded again after each case, so the next fallback is a visible change from 3 animations to 29.
TEST_F(VillagerAnimsLoadTest, DamagedAnimationFilesKeepTheBuiltins)
{
    const std::vector<u8> good = AnimsBytes(ThreeAnims());
    LoadAnims(good); // the points file is missing: false, but the animations are taken
    ASSERT_EQ(CVillagerAnims::Count(), 3);
    ASSERT_EQ(CVillagerAnims::FindByName("B"), 1);

    using Damage = std::function<void(std::vector<u8>&)>;
    // Builds a damage that overwrites one word. The offset and value are captured by copy because
    // the returned function runs later, in the loop, when the arguments are gone.
    auto word = [](size_t uAt, u32 v) { return Damage([=](std::vector<u8>& b) { PutWord(b, uAt, v); }); };
    std::vector<CVillagerAnim> many(130, ThreeAnims()[0]);
    struct Case {
        const char* szWhat;
        Damage damage;
        const char* szLogged;
    };
    // Offsets 0 and 4 are the length and the count. The wrapping count works because 236 is 4 x
    // 59, so 2^30 x 236 is 59 x 2^32, which is 0 in 32 bits; the product has to be formed in a
    // wider type to be refused. Eight zero bytes pass the length rule, as 0 x 236 is 0, so an
    // empty table needs its own check. The offsets with + 12 land in the second frame, which shows
    // that the check goes past the first one.
    const Case cases[] = {
        {"length one more", word(0, 3 * 236 + 1), "a length other than the count times 236"},
        {"length one less", word(0, 3 * 236 - 1), "a length other than the count times 236"},
        {"130 animations", [&](std::vector<u8>& b) { b = AnimsBytes(many); }, "more animations than the table holds"},
        // (3 + 2^30) x 236 wraps to 3 x 236 in 32 bits.
        {"count that wraps onto the length", word(4, 3 + (1u << 30)), "a length other than the count times 236"},
        {"no animations", [](std::vector<u8>& b) { b.assign(8, 0); }, "no animations"},
        {"short of its length", [](std::vector<u8>& b) { b.resize(b.size() - 10); }, "shorter than its length"},
        {"short header", [](std::vector<u8>& b) { b.resize(6); }, "shorter than its header"},
        {"empty", [](std::vector<u8>& b) { b.clear(); }, "shorter than its header"},
        {"no frames", word(c_uSecond + 224, 0), "record 1 has a frame count outside 1..16"},
        {"17 frames", word(c_uSecond + 224, 17), "record 1 has a frame count outside 1..16"},
        {"negative frames", word(c_uSecond + 224, (u32)-1), "record 1 has a frame count outside 1..16"},
        {"cel 57", word(c_uSecond + 32 + 12, 57), "record 1 has a body cel outside -2..56"},
        {"cel -3", word(c_uSecond + 32, (u32)-3), "record 1 has a body cel outside -2..56"},
        {"head frame 15", word(c_uSecond + 36 + 12, 15), "record 1 has a head frame outside -3..14"},
        {"head frame -4", word(c_uSecond + 36, (u32)-4), "record 1 has a head frame outside -3..14"},
        {"unterminated name", [](std::vector<u8>& b) { std::memset(&b[c_uSecond], 'x', 32); },
         "record 1 has a name without a terminator"},
        {"speed not a number",
         [](std::vector<u8>& b) { PutFloat(b, c_uSecond + 228, std::numeric_limits<f32>::quiet_NaN()); },
         "record 1 has a speed that is not a finite number"},
        {"endless speed",
         [](std::vector<u8>& b) { PutFloat(b, c_uSecond + 228, -std::numeric_limits<f32>::infinity()); },
         "record 1 has a speed that is not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szWhat);
        // A fresh copy for each case keeps the damages from adding up.
        std::vector<u8> bytes = good;
        c.damage(bytes);
        // The return value alone says little here, since the good file also returns false for want
        // of a points file. The table and the log below tell the two apart.
        EXPECT_FALSE(LoadAnims(bytes));
        ExpectBuiltins();
        // Both counts read the same text, so it is fetched once. Each expects exactly 1 on every
        // pass, so the text must cover the current pass only.
        const std::string log = Log();
        EXPECT_EQ(Count(log, "anims.dat"), 1u) << log;
        EXPECT_EQ(Count(log, c.szLogged), 1u) << log;
        // The good file loads again afterwards.
        LoadAnims(good);
        EXPECT_EQ(CVillagerAnims::Count(), 3);
    }
    // The last pass left three animations loaded, so a missing file also has to replace them with
    // the built-ins and not merely leave the table alone.
    std::remove(PathOf("anims.dat").c_str());
    EXPECT_FALSE(CVillagerAnims::LoadFiles(PathOf("anims.dat").c_str(), PathOf("animpts.dat").c_str()));
    ExpectBuiltins();
    EXPECT_EQ(Count(Log(), "anims.dat is missing"), 1u);
}

// Shows what the loader lets through: values in frames past the count, an odd mode, an odd head
// pose and bytes after the stated length. None of them may fail the load or write a log line.
TEST_F(VillagerAnimsLoadTest, LongerFilesAndUnusedFramesAreTakenAsTheyStand)
{
    std::vector<CVillagerAnim> anims = ThreeAnims();
    anims[1].m_aFrames[5] = {999, 999, 999}; // past its count: never shown
    anims[2].m_iMode = 7;
    anims[2].m_aFrames[0].iHeadPose = 40; // shown as pose 2
    std::vector<u8> bytes = AnimsBytes(anims);
    // The length word still says 3 x 236 = 708, so the file now holds 816 bytes where 716 are
    // needed. The surplus is not read as a fourth record.
    bytes.resize(bytes.size() + 100, 0xEE);
    Write("anims.dat", bytes);
    // With a valid points file beside it, LoadFiles can return true, which it does only when both
    // files are accepted.
    Write("animpts.dat", ReadBundleFile("animpts.dat"));
    EXPECT_TRUE(CVillagerAnims::LoadFiles(PathOf("anims.dat").c_str(), PathOf("animpts.dat").c_str()));
    EXPECT_EQ(CVillagerAnims::Count(), 3);
    EXPECT_EQ(CVillagerAnims::FindByName("C"), 2);
    EXPECT_EQ(Count(Log(), ".dat"), 0u);
}

// Fills the point runs with a value no drawing could use and checks which answers change. Body
// images, body offsets and head offsets keep their proper values, while the head anchors take the
// junk, which proves that the file was really read.
TEST_F(VillagerAnimsLoadTest, PointFilesOnlySupplyWhatTheDrawingDoesNotRead)
{
    // Every word of both point runs says 0x7FFFFFFF; the lengths are right.
    std::vector<u8> bytes = ReadBundleFile("animpts.dat");
    ASSERT_EQ(bytes.size(), AnimsFile::c_uMaxPointsFile);
    std::vector<u8> junk = bytes;
    // The file is a length word, the body points, a second length word and the head points. The
    // heads therefore start 8 bytes after the body's size, and their length word lies 4 bytes
    // before them.
    const size_t uHeads = 8 + VillagerAnims_c_uBodyPointBytes;
    // Starting at 4 spares the first length and the test below spares the second; overwriting
    // either would get the file refused before its points are taken.
    for (size_t at = 4; at + 4 <= junk.size(); at += 4)
        if (at != uHeads - 4)
            PutWord(junk, at, 0x7FFFFFFF);
    Write("animpts.dat", junk);
    Write("anims.dat", ReadBundleFile("anims.dat"));
    EXPECT_TRUE(CVillagerAnims::LoadFiles(PathOf("anims.dat").c_str(), PathOf("animpts.dat").c_str()));
    for (i32 iVariant : {0, 1}) {
        EXPECT_EQ(CVillagerAnims::BodyBlock(10, iVariant, 1).m_iImage, 678);
        EXPECT_EQ(CVillagerAnims::BodyBlock(40, iVariant, 0).m_aOffsets[33], vyoPoint(45, 69));
    }
    EXPECT_EQ(CVillagerAnims::HeadBlock(13, 1).m_aOffsets[1], vyoPoint(50, 55));
    EXPECT_EQ(CVillagerAnims::HeadBlock(13, 1).m_aAnchors[1], vyoPoint(0x7FFFFFFF, 0x7FFFFFFF)) << "read, unused";

    struct Case {
        const char* szWhat;
        std::function<void(std::vector<u8>&)> damage;
        const char* szLogged;
    };
    // The limits are 184452 bytes of body points and 24240 of head points. A body length may be
    // smaller than its limit but not larger by even one byte, while the head length has to match
    // exactly; 24236 is one word short.
    const Case cases[] = {
        {"body points longer than the table", [](std::vector<u8>& b) { PutWord(b, 0, 184453); },
         "body points longer than the table"},
        {"a head length of one word less", [&](std::vector<u8>& b) { PutWord(b, uHeads - 4, 24236); },
         "a head-point length other than 24240"},
        {"short of its heads", [](std::vector<u8>& b) { b.resize(b.size() - 1); }, "shorter than its head points"},
        {"short of its body", [](std::vector<u8>& b) { b.resize(1000); }, "shorter than its body points"},
        {"empty", [](std::vector<u8>& b) { b.clear(); }, "shorter than its first length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szWhat);
        // The damage starts from the real file, not from the junk. If part of a refused file were
        // taken, the anchor checked below could lose its 0x7FFFFFFF.
        std::vector<u8> bad = bytes;
        c.damage(bad);
        Write("animpts.dat", bad);
        EXPECT_FALSE(CVillagerAnims::LoadFiles(PathOf("anims.dat").c_str(), PathOf("animpts.dat").c_str()));
        EXPECT_EQ(CVillagerAnims::HeadBlock(13, 1).m_aAnchors[1], vyoPoint(0x7FFFFFFF, 0x7FFFFFFF))
            << "the points held stay";
        EXPECT_GT(CVillagerAnims::Count(), 29) << "the animations do not depend on the points";
        const std::string log = Log();
        EXPECT_EQ(Count(log, "animpts.dat"), 1u) << log;
        EXPECT_EQ(Count(log, c.szLogged), 1u) << log;
    }
}

// Points are decoded straight over the structure, in file order and without clearing it first. A
// body run shorter than the table changes only the bytes it covers and leaves the rest as it was.
TEST(VillagerAnimsFile, AShortBodyRunLandsOverThePointsFromTheirStart)
{
    // The structure takes over 200 KB, too much to put on the stack lightly. The marker values
    // below show which bytes were overwritten.
    static VillagerAnimPoints points;
    points.m_aCels[0].m_iWord = 0x55555555;
    points.m_aCels[0].m_aBlocks[0].m_iImage = 0x11111111;
    points.m_aCels[0].m_aBlocks[0].m_iStripFrame = 0x22222222;
    points.m_aHeads[1][14].m_aOffsets[49] = vyoPoint(5, 6);
    // Six bytes over the body, then the whole head run of zeros.
    std::vector<u8> bytes = {6, 0, 0, 0, 1, 0, 0, 0, 0xAB, 0xCD};
    bytes.resize(bytes.size() + 4 + VillagerAnims_c_uHeadPointBytes, 0);
    // The head length word follows the 4 bytes of the first length and the 6 of body, at byte 10.
    PutWord(bytes, 10, VillagerAnims_c_uHeadPointBytes);
    // Decoding answers with null on success.
    ASSERT_EQ(AnimsFile::DecodePoints(bytes.data(), bytes.size(), points), nullptr);
    EXPECT_EQ(points.m_aCels[0].m_iWord, 1);
    EXPECT_EQ((u32)points.m_aCels[0].m_aBlocks[0].m_iImage, 0x1111CDABu);
    EXPECT_EQ(points.m_aCels[0].m_aBlocks[0].m_iStripFrame, 0x22222222);
    EXPECT_EQ(points.m_aHeads[1][14].m_aOffsets[49], vyoPoint(0, 0));
}

// Pins the sizes on disk. An animation is 32 bytes of name, 16 frames of 12 bytes and three words:
// 32 + 192 + 12 = 236. A cel's points are one word and four blocks of 808, which makes 3236.
TEST(VillagerAnimsFile, RecordsTileTheDocumentedLayout)
{
    EXPECT_EQ(RecordFileSize(AnimsFile::c_animFields, 5), 236u);
    const u32 offsets[] = {0, 32, 224, 228, 232};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(RecordFileOffset(AnimsFile::c_animFields, 5, i), offsets[i]) << i;
    EXPECT_EQ(RecordFileSize(AnimsFile::c_celPointFields, 2), 3236u);
    EXPECT_EQ(RecordFileSize(AnimsFile::c_headPointFields, 1), 808u);
    // Two length words, 57 cels x 3236 = 184452, and 2 x 15 heads x 808 = 24240.
    EXPECT_EQ(AnimsFile::c_uMaxPointsFile, 8u + 184452u + 24240u);
    EXPECT_EQ(ReadBundleFile("animpts.dat").size(), AnimsFile::c_uMaxPointsFile);
    const std::vector<u8> anims = ReadBundleFile("anims.dat");
    ASSERT_GE(anims.size(), 8u);
    // The length is stored low byte first. The top byte is made unsigned before the shift, since a
    // value of 128 or more would otherwise reach the sign bit of an int. The length leaves out the
    // 8 bytes of header.
    const u32 uLength = anims[0] | anims[1] << 8 | anims[2] << 16 | (u32)anims[3] << 24;
    EXPECT_EQ(anims.size(), 8u + uLength);
}
