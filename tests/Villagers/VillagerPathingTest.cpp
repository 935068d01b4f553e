// The blocked-way search on small maps: house walls are cells written into
// the content map, furniture is stamped pieces that the search lifts off
// the map and puts back.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "StampedFurniture.h"
#include "Villagers/Villager.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

vyoPoint CellCentre(i32 iRow, i32 iColumn) { return vyoPoint(iColumn * 8 + 4, iRow * 8 + 4); }

void Wall(i32 r0, i32 c0, i32 r1, i32 c1)
{
    ContentCell cell;
    cell.blocking = true;
    for (i32 r = r0; r <= r1; ++r)
        for (i32 c = c0; c <= c1; ++c)
            ContentMap.SetCellInfo(r, c, cell);
}

void Ring(i32 r0, i32 c0, i32 r1, i32 c1, const std::function<void(i32, i32, i32, i32)>& add)
{
    add(r0, c0, r0, c1);
    add(r1, c0, r1, c1);
    add(r0 + 1, c0, r1 - 1, c0);
    add(r0 + 1, c1, r1 - 1, c1);
}

class VillagerPathingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theGameState::Destroy();
        ContentMap.Clear();
        m_v = std::make_unique<CVillager>();
        m_v->m_sIdentity.m_iAge = 400;
        m_v->m_bInUse = true;
    }
    void TearDown() override
    {
        m_furniture.reset();
        ContentMap.Clear();
        theGameState::Destroy();
    }

    TempFolders m_folders;
    std::unique_ptr<CVillager> m_v;
    std::unique_ptr<StampedFurniture> m_furniture = std::make_unique<StampedFurniture>();
};

// Where the way is blocked is the last point of the furniture-free way
// that the villager can still reach: before a piece standing on it, before
// two pieces meeting corner to corner across it (the way passes between
// them without touching either), or the feet when the very first step is
// closed. A way the house's own walls close has no blocking spot. Every
// time, the furniture is back on the map afterwards and the villager's own
// path leads through none of it.
TEST_F(VillagerPathingTest, TheBlockingSpotIsTheLastReachablePointOfTheFurnitureFreeWay)
{
    struct Case {
        const char* szName;
        std::function<void(StampedFurniture&)> build;
        vyoPoint feet, target;
        bool bFound;
        vyoPoint blocker;
    };
    const Case cases[] = {
        {"open floor", [](StampedFurniture& f) { f.Add(10, 10, 12, 14); }, CellCentre(50, 20), CellCentre(50, 60),
         true, vyoPoint(-1, -1)},
        {"a ring of pieces round the target",
         [](StampedFurniture& f) { Ring(48, 58, 52, 62, [&](i32 a, i32 b, i32 c, i32 d) { f.Add(a, b, c, d); }); },
         CellCentre(50, 20), CellCentre(50, 60), false, CellCentre(50, 57)},
        {"a piece in the only door",
         [](StampedFurniture& f) {
             Wall(1, 100, 49, 100);
             Wall(52, 100, 254, 100);
             f.Add(50, 100, 51, 100);
         },
         CellCentre(50, 80), CellCentre(50, 120), false, CellCentre(50, 99)},
        {"pieces meeting corner to corner",
         [](StampedFurniture& f) {
             for (i32 r = 1; r <= 100; ++r)
                 f.Add(r, 101 - r, r, 101 - r);
         },
         CellCentre(30, 20), CellCentre(70, 60), false, CellCentre(55, 45)},
        {"a piece right at the feet", [](StampedFurniture& f) { f.Add(1, 21, 254, 21); }, CellCentre(50, 20),
         CellCentre(50, 60), false, CellCentre(50, 20)},
        {"house walls round the target",
         [](StampedFurniture& f) {
             Ring(48, 58, 52, 62, Wall);
             f.Add(20, 30, 22, 33);
         },
         CellCentre(50, 20), CellCentre(50, 60), false, vyoPoint(-1, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        m_furniture.reset();
        ContentMap.Clear();
        m_furniture = std::make_unique<StampedFurniture>();
        c.build(*m_furniture);
        m_v->SetFeetPos(c.feet);
        vyoPoint ptBlocker(7, 7);
        EXPECT_EQ(m_v->FindPathOrBlocker(c.target, ptBlocker), c.bFound);
        if (c.bFound)
            EXPECT_EQ(m_v->m_sPath.GetPoint(m_v->m_sPath.GetCount() - 1), c.target);
        else
            EXPECT_EQ(ptBlocker, c.blocker);
        EXPECT_TRUE(m_furniture->AllStamped());
        for (i32 i = 0; i < m_v->m_sPath.GetCount(); ++i)
            EXPECT_FALSE(ContentMap.IsBlocking(m_v->m_sPath.GetPoint(i))) << i;
    }
}

} // namespace
