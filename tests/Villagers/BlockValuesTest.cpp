// The checked values of the argument blocks: found kinds, facings, half
// sizes and the status text of "Confused".
#include "Utils/StringIds.h"
#include "Villagers/Behaviours/BlockValues.h"
#include <gtest/gtest.h>

namespace {

TEST(BlockValuesTest, FoundKindsFacingsAndHalfSizesStayInTheirRanges)
{
    // The pairs bracket two ranges, 79 to 114 and 134 to 169, trying both ends of each and their
    // outer neighbours.
    for (auto [kind, bFound] : {std::pair{78, false}, {79, true}, {114, true}, {115, false}, {133, false}, {134, true},
                                {169, true}, {170, false}, {-1, false}, {100000, false}})
        EXPECT_EQ(BlockValues::IsFoundItemKind(kind), bFound) << kind;
    // Codes wrap round in fours, below zero too: -1 and -5 both give 3, where the plain C++
    // remainder would be -1.
    for (auto [code, facing] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 3}, {-4, 0}, {-5, 3},
                                {2147483647, 3}, {-2147483647 - 1, 0}})
        EXPECT_EQ(BlockValues::Facing(code), facing) << code;
    // Halving drops the remainder, so 81 gives 40, and a negative side gives 0 instead of -40.
    for (auto [side, half] : {std::pair{80, 40}, {81, 40}, {1, 0}, {0, 0}, {-80, 0}})
        EXPECT_EQ(BlockValues::HalfSize(side), half) << side;
}

TEST(BlockValuesTest, AStatusTextWithoutARowIsConfused)
{
    const i32 aKnown[8] = {eString_TheresNowhereToSit};
    // The id is read from the first entry, so a block of zeros ends in the same fallback as a null
    // block.
    const i32 aNone[8] = {};
    const i32 aUnknown[8] = {2958 + 1000};
    const i32 aNegative[8] = {-5};
    EXPECT_EQ(BlockValues::StatusTextOrConfused(aKnown), eString_TheresNowhereToSit);
    EXPECT_EQ(BlockValues::StatusTextOrConfused(aNone), eString_Confused);
    EXPECT_EQ(BlockValues::StatusTextOrConfused(aUnknown), eString_Confused);
    EXPECT_EQ(BlockValues::StatusTextOrConfused(aNegative), eString_Confused);
    EXPECT_EQ(BlockValues::StatusTextOrConfused(nullptr), eString_Confused);
}

} // namespace
