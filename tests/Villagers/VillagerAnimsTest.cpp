// The animation table's answers: the built-ins, the random rules of a
// frame's head and body, the head-frame rules, the poses and the points and
// images the drawing reads.
#include "AnimTableFixture.h"
#include "Utils/ImageManager.h"
#include "support/ScriptedRandom.h"
#include <set>

namespace {

// Holds the three values GetFrame changes through its references, so that one comparison covers
// them all.
struct Shown {
    i32 iCel, iHeadFrame, iHeadPose;
    bool operator==(const Shown&) const = default;
};

} // namespace

class VillagerAnimsTest : public AnimTableTest {};

// Lookups are exact in case and length: "jump" and "Jump " with a space behind it both miss. A
// miss, an empty name and a null name all give -1, and an index outside the table has no frames.
TEST_F(VillagerAnimsTest, BuiltinTableIsFoundByExactNameAndIndex)
{
    EXPECT_EQ(CVillagerAnims::Count(), 29);
    const std::pair<const char*, i32> names[] = {
        {"Walk NE", 0}, {"Bend", 4},      {"Jump", 12}, {"Disco", 15}, {"Shake Head", 20},
        {"Lie SW", 28}, {"jump", -1},     {"Jump ", -1}, {"", -1},     {"SleepNW", -1},
    };
    for (const auto& [szName, iIndex] : names)
        EXPECT_EQ(CVillagerAnims::FindByName(szName), iIndex) << szName;
    EXPECT_EQ(CVillagerAnims::FindByName(nullptr), -1);
    EXPECT_EQ(CVillagerAnims::FrameCount(15), 16);
    EXPECT_EQ(CVillagerAnims::FrameCount(7), 1);
    for (i32 iOut : {-1, 29, 129, 1000})
        EXPECT_EQ(CVillagerAnims::FrameCount(iOut), 0) << iOut;
    // The floats are compared exactly, so the table has to hold the nearest float to each
    // quotient; a rounded decimal could fail.
    EXPECT_EQ(CVillagerAnims::Speed(4), 1.0f / 14);
    EXPECT_EQ(CVillagerAnims::Speed(13), 19.0f / 70);
    EXPECT_EQ(CVillagerAnims::Speed(0), 0.0f);
    const CVillagerAnim* pDisco = CVillagerAnims::Get(15);
    ASSERT_NE(pDisco, nullptr);
    EXPECT_EQ(pDisco->m_aFrames[13].iCel, 48);
    EXPECT_EQ(pDisco->m_aFrames[13].iHeadPose, 1);
    EXPECT_EQ(CVillagerAnims::Get(2)->m_aFrames[8].iCel, 0) << "frames past the count are zero";
    // CheckAnim returns null when it finds nothing to refuse, so each built-in keeps to the record
    // rules as well.
    for (i32 i = 0; i < 29; ++i)
        EXPECT_EQ(AnimsFile::CheckAnim(*CVillagerAnims::Get(i)), nullptr) << i;
}

// In a frame, -1 keeps the value shown before and -2 draws one; for the head, -3 also draws but
// may close the eyes. The pose is settled before the head, because the head is picked from the
// choices of the new pose.
TEST_F(VillagerAnimsTest, FrameValuesKeepDrawOrSetTheBodyAndHead)
{
    struct Case {
        const char* szWhat;
        VillagerAnimFrame frame;
        bool bFirst;
        Shown before;
        std::vector<std::pair<int, int>> draws; // value, n
        Shown after;
    };
    // Past the first frame, a random pose changes only on a roll below 30 and a random head only
    // on a roll below 5; on the first frame both are drawn without that roll, and a changed pose
    // also skips it for the head. Example: head -2 with pose 0 after pose 3 draws index 2 of 0, 1,
    // 4, 5 and shows 4. A kept head is drawn again if it does not suit the new pose, but a head
    // the frame sets outright stays, like head 1 with pose 3. Poses outside 0..7 become 2.
    const Case cases[] = {
        {"all set", {40, 5, 6}, false, {1, 2, 3}, {}, {40, 5, 6}},
        {"all kept", {-1, -1, -1}, false, {1, 2, 3}, {}, {1, 2, 3}},
        {"random cel", {-2, -1, -1}, false, {33, 2, 3}, {{6, 8}}, {6, 2, 3}},
        {"random pose on the first frame", {-1, -1, -2}, true, {1, 2, 3}, {{3, 4}}, {1, 2, 3}},
        {"random pose below 30", {-1, 1, -2}, false, {1, 2, 3}, {{29, 100}, {0, 4}}, {1, 1, 0}},
        {"random pose kept from 30", {-1, 1, -2}, false, {1, 2, 3}, {{30, 100}}, {1, 1, 3}},
        {"pose outside 0..7", {-1, -1, 9}, false, {1, 2, 3}, {}, {1, 2, 2}},
        {"kept pose outside 0..7", {-1, 4, -1}, false, {1, 2, -5}, {}, {1, 4, 2}},
        {"head kept above 4", {-1, -2, -1}, false, {1, 2, 3}, {{5, 100}}, {1, 2, 3}},
        {"head picked at 4", {-1, -2, -1}, false, {1, 2, 3}, {{4, 100}, {0, 4}}, {1, 3, 3}},
        {"head picked on the first frame", {-1, -2, -1}, true, {1, 2, 3}, {{3, 4}}, {1, 5, 3}},
        {"head picked when the pose changes", {-1, -2, 0}, false, {1, 2, 3}, {{2, 4}}, {1, 4, 0}},
        {"closed eyes allowed", {-1, -3, 1}, false, {1, 2, 3}, {{1, 2}}, {1, 7, 1}},
        {"closed eyes passed over", {-1, -3, 1}, false, {1, 2, 3}, {{0, 2}, {3, 4}}, {1, 5, 1}},
        {"kept head fits the new pose", {-1, -1, 2}, false, {1, 4, 3}, {}, {1, 4, 2}},
        {"kept head re-picked for the new pose", {-1, -1, 0}, false, {1, 2, 3}, {{1, 4}}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szWhat);
        // The table is replaced by one animation of one frame, so animation 0, frame 0 is the case
        // itself.
        UseTable({MakeVillagerAnim("Case", 1.0f, eAnimMode_Once, {c.frame})});
        ScriptedRandom random;
        // Each entry is the value to hand out and the number of choices the draw must be made
        // from. Draws are used up in this order.
        for (auto [iValue, n] : c.draws)
            random.Push(iValue, n);
        Shown s = c.before;
        CVillagerAnims::GetFrame(0, 0, c.bFirst, false, s.iCel, s.iHeadFrame, s.iHeadPose);
        EXPECT_EQ(s, c.after) << s.iCel << " " << s.iHeadFrame << " " << s.iHeadPose;
        // Nothing may be left over: a skipped roll would shift each later random choice in the
        // game.
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

// Two separate rules: which head frames may stay with a pose, and which are offered when a new one
// is drawn. The lists differ. Pose 0 keeps only 0, 1 and 3 but can draw 4 or 5, and pose 4 accepts
// none yet draws 0 or 3.
TEST_F(VillagerAnimsTest, HeadFramesFitTheirPoses)
{
    const std::pair<i32, std::set<i32>> valid[] = {
        {-1, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {0, {0, 1, 3}}, {1, {1, 2, 4, 5, 6, 7}}, {2, {2, 4, 5, 6, 7}},
        {3, {0, 2, 3}}, {4, {}}, {5, {1, 2, 4, 5, 6, 7}}, {6, {1, 2, 4, 5, 6, 7}}, {7, {}}, {8, {}},
    };
    // Frames 0 to 8 are tried against each pose, so those missing from a set have to be refused,
    // not just those listed accepted.
    for (const auto& [iPose, frames] : valid)
        for (i32 f = 0; f <= 8; ++f)
            EXPECT_EQ(CVillagerAnims::IsValidHeadFrame(f, iPose), frames.count(f) == 1) << iPose << " " << f;

    // Every choice of each pose, in the order drawn; with closed eyes
    // allowed, poses 1, 2 and 6 draw once more first.
    const std::pair<i32, std::vector<i32>> picks[] = {
        {0, {0, 1, 4, 5}}, {1, {0, 1, 4, 5}}, {5, {0, 1, 4, 5}}, {4, {0, 3}},
        {6, {1, 2, 4, 5, 6}}, {2, {3, 2, 6, 5}}, {3, {3, 2, 6, 5}}, {9, {3, 2, 6, 5}},
    };
    for (const auto& [iPose, choices] : picks) {
        const bool bCanClose = iPose == 1 || iPose == 2 || iPose == 6;
        for (i32 i = 0; i < (i32)choices.size(); ++i) {
            for (bool bMayClose : {false, true}) {
                ScriptedRandom random;
                // The extra draw has two outcomes, and 0 leaves the eyes open, so the normal
                // choice follows. Poses that cannot close their eyes must not make this draw.
                if (bMayClose && bCanClose)
                    random.Push(0, 2);
                random.Push(i, (i32)choices.size());
                EXPECT_EQ(CVillagerAnims::PickHeadFrame(iPose, bMayClose), choices[i]) << iPose << " " << i;
            }
        }
        // A single 1 is enough for either path: it closes the eyes, frame 7, where that is
        // possible, and otherwise picks the second choice.
        ScriptedRandom random({1});
        EXPECT_EQ(CVillagerAnims::PickHeadFrame(iPose, true), bCanClose ? 7 : choices[1]) << iPose;
    }
}

// A pose either fixes both values, draws the head pose out of four, or, for pose 4, leaves both
// alone. Pose 0 with a draw of 3 gives cel 2 and head pose 3.
TEST_F(VillagerAnimsTest, PosesSetTheirCelAndHeadPose)
{
    struct Case {
        i32 iPose;
        std::vector<int> draws;
        i32 iCel, iHeadPose;
    };
    const Case cases[] = {
        {1, {}, 32, 3},   {9, {}, 54, 1},   {23, {}, 55, 2},  {4, {}, 17, 7}, // pose 4 keeps both
        {0, {3}, 2, 3},   {5, {1}, 1, 1},   {24, {0}, 2, 0},  {-1, {2}, 2, 2},
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        for (int v : c.draws)
            random.Push(v, 4);
        // No other row expects 17 or 7, so a value that PoseFrame failed to set shows up at once.
        i32 iCel = 17, iHeadPose = 7;
        CVillagerAnims::PoseFrame(c.iPose, iCel, iHeadPose);
        EXPECT_EQ(iCel, c.iCel) << c.iPose;
        EXPECT_EQ(iHeadPose, c.iHeadPose) << c.iPose;
    }
    // Asked() lists the size of each draw, so this also pins that there is just one, out of 4.
    ScriptedRandom random({2});
    EXPECT_EQ(CVillagerAnims::RandomHeadPose(), 2);
    EXPECT_EQ(random.Asked(), std::vector<int>{4});
}

TEST_F(VillagerAnimsTest, BodyArtAndPointsPerCelAndSex)
{
    struct Case {
        i32 iCel, iSex, iImage, iStrip;
        vyoPoint anchor, offset;
    };
    // Cels are split over several strips per sex, and the strip cell counts from the strip's first
    // cel: cel 46 is 46 - 32 = 14 and cel 53 is 53 - 47 = 6. Cel 56 has one image for both sexes,
    // with the sex as its cell. Cels 31 and 32, 46 and 47, and 55 and 56 lie on either side of a
    // change of strip.
    const Case cases[] = {
        {0, 0, 682, 0, {45, 19}, {45, 70}},    {31, 1, 678, 31, {45, 19}, {45, 70}},
        {32, 0, 683, 0, {45, 19}, {51, 55}},   {32, 1, 679, 0, {45, 19}, {52, 55}},
        {33, 0, 683, 1, {45, 19}, {62, 56}},   {33, 1, 679, 1, {45, 19}, {62, 55}},
        {35, 1, 679, 3, {45, 19}, {67, 51}},   {39, 0, 683, 7, {45, 19}, {45, 66}},
        {43, 1, 679, 11, {45, 19}, {45, 69}},  {46, 0, 683, 14, {45, 19}, {45, 70}},
        {46, 1, 679, 14, {45, 19}, {47, 70}},  {47, 0, 684, 0, {45, 19}, {45, 47}},
        {53, 1, 680, 6, {45, 19}, {45, 47}},   {54, 0, 684, 7, {25, 19}, {47, 37}},
        {55, 1, 680, 8, {65, 19}, {41, 36}},   {56, 0, 22, 0, {82, 42}, {82, 143}},
        {56, 1, 22, 1, {82, 42}, {82, 143}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.iCel) + " sex " + std::to_string(c.iSex));
        for (i32 iVariant : {0, 1}) {
            const VillagerPointBlock& block = CVillagerAnims::BodyBlock(c.iCel, iVariant, c.iSex);
            EXPECT_EQ(block.m_iImage, c.iImage);
            EXPECT_EQ(block.m_iStripFrame, c.iStrip);
            // Looks run from 0 to 49; the first, one between and the last have to agree.
            for (i32 iLook : {0, 17, 49}) {
                EXPECT_EQ(block.m_aAnchors[iLook], c.anchor);
                EXPECT_EQ(block.m_aOffsets[iLook], c.offset);
            }
        }
    }
}

TEST_F(VillagerAnimsTest, HeadArtAndTheFemaleCorrections)
{
    struct Case {
        i32 iFrame, iSex, iFace, iImage, iStrip;
        vyoPoint offset;
    };
    // Frames up to 11 use the strip of their sex with the frame as the cell. Frames 12 to 14 share
    // image 21, three cells for each sex: frame 13 of sex 1 is 13 - 12 + 3 = 4. The offset
    // corrections apply to sex 1 and depend on the face: frame 11 moves from 36 to 34 at face 6,
    // while face 5 and frame 10 stay.
    const Case cases[] = {
        {0, 0, 6, 681, 0, {28, 36}},   {11, 0, 6, 681, 11, {28, 36}}, {11, 1, 5, 677, 11, {28, 36}},
        {11, 1, 6, 677, 11, {28, 34}}, {11, 1, 48, 677, 11, {28, 34}}, {10, 1, 6, 677, 10, {28, 36}},
        {12, 0, 1, 21, 0, {50, 66}},   {14, 0, 1, 21, 2, {50, 66}},   {12, 1, 1, 21, 3, {50, 57}},
        {13, 1, 23, 21, 4, {49, 66}},  {14, 1, 48, 21, 5, {50, 52}},  {12, 1, 8, 21, 3, {50, 66}},
        {13, 1, 2, 21, 4, {50, 66}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.iFrame) + " sex " + std::to_string(c.iSex) + " face " + std::to_string(c.iFace));
        const VillagerPointBlock& block = CVillagerAnims::HeadBlock(c.iFrame, c.iSex);
        EXPECT_EQ(block.m_iImage, c.iImage);
        EXPECT_EQ(block.m_iStripFrame, c.iStrip);
        EXPECT_EQ(block.m_aOffsets[c.iFace], c.offset);
    }
}

TEST_F(VillagerAnimsTest, ImagesComeScaledFromTheImageManagerWithoutAReference)
{
    CImageManager* pManager = CImageManager::Instance();
    // The count is taken before and after, because the caller of BodyImage gets the grid without a
    // reference and so must not release it. The direct GetStrip calls in this test are each paired
    // with a Release.
    const i32 iBefore = pManager->GetRefCount(eImage_FemaleActions);
    vyoImageGrid* pGrid = nullptr;
    i32 iCell = -1;
    EXPECT_EQ(CVillagerAnims::BodyImage(46, 0, 1, 3, pGrid, iCell, 1.0f), vyoPoint(47, 70));
    EXPECT_EQ(iCell, 14);
    EXPECT_NE(pGrid, nullptr);
    EXPECT_EQ(pManager->GetRefCount(eImage_FemaleActions), iBefore);
    vyoImageGrid* pSame = pManager->GetStrip(eImage_FemaleActions);
    EXPECT_EQ(pGrid, pSame);
    pManager->Release(eImage_FemaleActions, false);

    // (int)(value x scale + 0.5), looks above 49 as 49.
    EXPECT_EQ(CVillagerAnims::BodyImage(0, 0, 0, 70, pGrid, iCell, 0.5f), vyoPoint(23, 35));
    EXPECT_EQ(CVillagerAnims::HeadAnchor(55, 0, 0, 49, 0.5f), vyoPoint(33, 10));
    EXPECT_EQ(CVillagerAnims::HeadAnchor(0, 0, 0, 0, 0.8f), vyoPoint(36, 15));
    // Look 60 is read as 49, which has no correction for frame 11, so y stays 36; look 48 has one
    // and gives 34.
    EXPECT_EQ(CVillagerAnims::HeadImage(11, 1, 60, pGrid, iCell, 1.0f), vyoPoint(28, 36));
    EXPECT_EQ(CVillagerAnims::HeadImage(11, 1, 48, pGrid, iCell, 1.0f), vyoPoint(28, 34));
    EXPECT_EQ(pGrid, pManager->GetStrip(eImage_FemaleHeads));
    pManager->Release(eImage_FemaleHeads, false);
    EXPECT_EQ(iCell, 11);
    EXPECT_EQ(CVillagerAnims::HeadImage(13, 0, 0, pGrid, iCell, 2.0f), vyoPoint(100, 132));
    EXPECT_EQ(iCell, 1);
    // The image manager is one shared instance. Destroying it here keeps the strips loaded above
    // out of later tests.
    CImageManager::DestroyInstance();
}
