#include "NPC/PetAnims.h"
#include "NPC/PetAnimsFile.h"
#include "support/TempFolders.h"
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A file of the given length word whose body is the built-in table with
// every point B of kind 0 moved to (iMark, iMark), cut to uBody bytes.
std::vector<u8> MarkedFile(u32 uLength, size_t uBody, i32 iMark)
{
    static PetAnimFrameRecord frames[PetAnims_c_iNumFrames];
    PetAnimDefaults(frames, 64, 64);
    for (PetAnimFrameRecord& f : frames)
        f.halves[0].b[0] = vyoPoint(iMark, iMark);
    std::vector<u8> bytes(4 + PetAnims_c_uTableBytes);
    for (int i = 0; i < 4; ++i)
        bytes[i] = (u8)(uLength >> (8 * i));
    PetAnimWriteTable(frames, bytes.data() + 4);
    bytes.resize(4 + uBody);
    return bytes;
}

i32 MarkedFrames(i32 iMark)
{
    i32 n = 0;
    for (i32 i = 0; i < PetAnims_c_iNumFrames; ++i)
        n += CPetAnims::GetFrame(i).halves[0].b[0] == vyoPoint(iMark, iMark);
    return n;
}

TEST(PetAnimsFile, TheLengthWordDecidesHowMuchIsLaidOver)
{
    const struct {
        const char* szWhat;
        u32 uLength;
        size_t uBody;
        ePetAnimFile eResult;
        i32 iMarked;
    } cases[] = {
        {"the whole table", PetAnims_c_uTableBytes, PetAnims_c_uTableBytes, ePetAnimFile_Applied, 76},
        {"one byte too many: ignored", PetAnims_c_uTableBytes + 1, PetAnims_c_uTableBytes, ePetAnimFile_TooLong, 0},
        {"frame 0 only", PetAnims_c_uTableBytes / 76, PetAnims_c_uTableBytes, ePetAnimFile_Applied, 1},
        {"a file shorter than its word: only what is there", PetAnims_c_uTableBytes, 468 * 3 + 100,
         ePetAnimFile_Truncated, 3},
        {"length 0", 0, PetAnims_c_uTableBytes, ePetAnimFile_Applied, 0},
    };
    for (const auto& c : cases) {
        CPetAnims::ResetToBuiltins();
        const std::vector<u8> file = MarkedFile(c.uLength, c.uBody, 33);
        EXPECT_EQ(CPetAnims::ApplyFileBytes(file.data(), file.size()), c.eResult) << c.szWhat;
        EXPECT_EQ(MarkedFrames(33), c.iMarked) << c.szWhat;
    }
    EXPECT_EQ(CPetAnims::ApplyFileBytes(nullptr, 0), ePetAnimFile_NoLength);
    const u8 two[2] = {1, 2};
    EXPECT_EQ(CPetAnims::ApplyFileBytes(two, 2), ePetAnimFile_NoLength);
    CPetAnims::ResetToBuiltins();
}

// The frame's image and column choose the grid cell a pet is drawn from.
TEST(PetAnimsFile, AFrameThatNamesNoCellOfThePetGridKeepsItsBuiltins)
{
    std::vector<u8> file = MarkedFile(PetAnims_c_uTableBytes, PetAnims_c_uTableBytes, 33);
    auto put = [&](size_t at, i32 v) { std::memcpy(&file[4 + at], &v, 4); };
    put(468 * 5 + 4, 9);          // frame 5: another image
    put(468 * 6 + 8, 76);         // frame 6: column past the grid
    put(468 * 7 + 8, -1);         // frame 7: a negative column
    put(468 * 8 + 12 + 4, 90000); // frame 8: a point A far outside any picture
    CPetAnims::ResetToBuiltins();
    TempFolders folders; // the repair is logged
    EXPECT_EQ(CPetAnims::ApplyFileBytes(file.data(), file.size()), ePetAnimFile_Applied);
    EXPECT_EQ(MarkedFrames(33), 72);
    for (i32 i : {5, 6, 7, 8}) {
        EXPECT_EQ(CPetAnims::GetFrame(i).halves[0].image, PetAnims_c_iGridImage) << i;
        EXPECT_EQ(CPetAnims::GetFrame(i).halves[0].column, i) << i;
    }
    CPetAnims::ResetToBuiltins();
}

TEST(PetAnimsFile, TheBuiltinsHoldTheKindsPointsAndTheTarantulaClimbs)
{
    CPetAnims::ResetToBuiltins();
    // Cats and dogs by pair, the small pets alike, the tarantula higher on
    // its climbing frames once loaded.
    EXPECT_EQ(CPetAnims::GetAttachPoint(0, 0, 0, 1.0f, nullptr, nullptr), vyoPoint(45, 48));
    EXPECT_EQ(CPetAnims::GetAttachPoint(16, 0, 0, 1.0f, nullptr, nullptr), vyoPoint(45, 38));
    EXPECT_EQ(CPetAnims::GetAttachPoint(24, 0, 5, 1.0f, nullptr, nullptr), vyoPoint(45, 38));
    EXPECT_EQ(CPetAnims::GetAttachPoint(40, 0, 5, 1.0f, nullptr, nullptr), vyoPoint(45, 48));
    EXPECT_EQ(CPetAnims::GetAttachPoint(3, 0, 11, 1.0f, nullptr, nullptr), vyoPoint(46, 48));
    i32 iImage = 0, iColumn = 0;
    EXPECT_EQ(CPetAnims::GetAttachPoint(70, 0, 13, 0.5f, &iImage, &iColumn), vyoPoint(23, 35)); // 69 halved
    EXPECT_EQ(iImage, 7);
    EXPECT_EQ(iColumn, 70);
    TempFolders folders;
    CPetAnims::Load(); // no file in this bundle: the built-ins, then the climb
    EXPECT_EQ(CPetAnims::GetAttachPoint(70, 0, 13, 1.0f, nullptr, nullptr), vyoPoint(45, 69 + 15));
    CPetAnims::ResetToBuiltins();
}

} // namespace
