// A path search, its walk and the map queries a walker makes every frame
// allocate nothing: this binary counts every global allocation while a test
// asks it to.
#include "House/ContentMap.h"
#include "House/PathFinder.h"
#include "House/WalkPath.h"
#include "HouseTestState.h"
#include "support/AllocationCounter.h"
#include <gtest/gtest.h>

namespace {

TEST(PathAllocation, SearchesAndWalksAllocateNothing)
{
    HouseTestState state;
    // The generated house when it is there, else a walled floor.
    if (!ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat"))
        for (i32 c = 20; c < 240; c += 20)
            for (i32 r = (c / 20) % 2 ? 1 : 10; r < ((c / 20) % 2 ? 245 : 255); ++r)
                ContentMap.SetCellInfo(r, c, MakeCell(true, 7));
    FixedRandom random;
    static CWalkPath s_aPaths[37];
    const vyoPoint ends[4] = {vyoPoint(795, 1500), vyoPoint(1700, 1740), vyoPoint(200, 1200), vyoPoint(1600, 900)};
    i32 iFound = 0;
    AllocationCounter counter;
    for (i32 i = 0; i < 37; ++i) {
        CWalkPath& path = s_aPaths[i];
        iFound += path.FindPath(ends[i % 4], ends[(i + 1) % 4], i % 2 == 0);
        while (path.NextPoint() != vyoPoint(-1, -1)) {
        }
        ContentMap.FindObject(122);
        ContentMap.RandomOpenPointInRect(ends[i % 4], 60, 60, false, false, 0);
        ContentMap.FindOpenPosition(vyoPoint(i * 50, i * 40), -1, false);
        ContentMap.IsOpenGround(ends[i % 4]);
    }
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_GT(iFound, 0);
}

} // namespace
