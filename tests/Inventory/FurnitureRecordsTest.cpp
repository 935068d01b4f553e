// The furniture records: the saved block (its layout, what a load repairs,
// the renumbering), stamping into the content map and lifting a piece out
// from under others, and sending away the villagers who use it.
#include "support/FurnitureHouse.h"
#include "Villagers/VillagerPlans.h"
#include "core/vyoLog.h"

#include <cstring>

namespace {

using namespace FurnitureHouseKinds;

class FurnitureRecordsTest : public FurnitureHouse {
protected:
    void SetUp() override
    {
        FurnitureHouse::SetUp();
        m_block.assign(CFurnitureManager::c_uBlockSize, 0);
    }
    void PutWord(size_t uOffset, i32 v) { std::memcpy(&m_block[uOffset], &v, 4); }
    i32 Word(size_t uOffset) const
    {
        i32 v;
        std::memcpy(&v, &m_block[uOffset], 4);
        return v;
    }
    // Record i of the block: id, serial, flags, rotation, position.
    void PutRecord(i32 i, i32 id, i32 iSerial, u32 uFlags, i32 iRotation, i32 x, i32 y)
    {
        const size_t o = 4 + 64 * (size_t)i;
        for (auto [at, v] : {std::pair<size_t, i32>{0, id}, {4, iSerial}, {8, 5}, {12, (i32)uFlags}, {16, iRotation},
                             {20, x}, {24, y}})
            PutWord(o + at, v);
    }

    std::vector<u8> m_block;
};

TEST_F(FurnitureRecordsTest, TheSavedRecordIsSixtyFourBytesInTheDocumentedOrder)
{
    const char* names[] = {"id", "serial", "effect", "flags", "rotation", "x", "y", "reserved", "users", "userStamps"};
    const u32 offsets[] = {0, 4, 8, 12, 16, 20, 24, 28, 32, 48};
    ASSERT_EQ(Furniture_c_uNumSavedFields, std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_STREQ(Furniture_c_savedFields[i].szName, names[i]);
        EXPECT_EQ(RecordFileOffset(Furniture_c_savedFields, Furniture_c_uNumSavedFields, i), offsets[i]) << names[i];
    }
    EXPECT_EQ(RecordFileSize(Furniture_c_savedFields, Furniture_c_uNumSavedFields), 64u);
    EXPECT_EQ(CFurnitureManager::c_uBlockSize, 4u + 512u * 64u);
}

// Serials are the run's own: a loaded game numbers its pieces 1..n again,
// and the next piece bought goes on from there.
TEST_F(FurnitureRecordsTest, ALoadRenumbersTheSerialsAndStampsThePlacedPieces)
{
    PutWord(0, 3);
    PutRecord(0, c_iCouch, 7, eFurnitureFlag_Placed | eFurnitureFlag_InUse, 0, 400, 600);
    PutRecord(1, c_iBed, 12, 0, 2, 0, 0);
    PutRecord(2, c_iPool, 40, eFurnitureFlag_Placed, 1, 800, 100);
    const std::vector<u32> empty = MapCells();
    ASSERT_TRUE(CFurnitureManager::Check(m_block.data()));
    ASSERT_TRUE(CFurnitureManager::Load(m_block.data()));

    ASSERT_EQ(CFurnitureManager::GetRecordCount(), 3);
    for (i32 i = 0; i < 3; ++i) {
        EXPECT_EQ(R(i).iSerial, i + 1);
        EXPECT_EQ(R(i).iEffect, -1) << "an effect handle belongs to the run that saved it";
        EXPECT_FALSE(R(i).IsInUse());
    }
    EXPECT_EQ(R(1).iRotation, 2);
    EXPECT_TRUE(R(0).covered && R(2).covered) << "placed pieces stand in the map";
    EXPECT_FALSE(R(1).covered) << "a piece in the bar does not";
    EXPECT_EQ(R(2).y, 114) << "a piece saved on the roof line comes down";
    EXPECT_NE(MapCells(), empty);

    CFurnitureManager::AddToInventory(c_iBowl);
    EXPECT_EQ(R(3).iSerial, 4);
}

// A block written by this game loads back as it was saved, and the slots
// past the count are written as zeros, whatever the buffer held before.
TEST_F(FurnitureRecordsTest, ASaveZeroesTheUnusedSlotsAndLoadsBackTheSame)
{
    Place(c_iCouch, 400, 600, 3);
    CFurnitureManager::AddToInventory(c_iBed);
    std::vector<u8> saved(CFurnitureManager::c_uBlockSize, 0xAB);
    ASSERT_TRUE(CFurnitureManager::Save(saved.data()));
    m_block = saved;
    EXPECT_EQ(Word(0), 2);
    EXPECT_EQ(Word(4 + 16), 3);
    for (size_t i = 4 + 2 * 64; i < saved.size(); ++i)
        ASSERT_EQ(saved[i], 0) << "byte " << i;

    ASSERT_TRUE(CFurnitureManager::Load(saved.data()));
    std::vector<u8> again(CFurnitureManager::c_uBlockSize, 0xCD);
    ASSERT_TRUE(CFurnitureManager::Save(again.data()));
    EXPECT_EQ(again, saved);
}

TEST_F(FurnitureRecordsTest, CheckRefusesOnlyACountNoGameWrites)
{
    for (auto [iCount, bAccepted] : {std::pair{0, true}, {512, true}, {513, false}, {-1, false}, {INT32_MIN, false}}) {
        PutWord(0, iCount);
        EXPECT_EQ(CFurnitureManager::Check(m_block.data()), bAccepted) << iCount;
    }
}

// What a damaged block holds is mended record by record or dropped, with one
// log line; nothing reads or draws outside its table.
struct Damage {
    const char* szWhat;
    i32 id, iRotation, x, y;
    u32 uFlags;
    // What the record becomes; id 0: dropped.
    i32 iLoadedId, iLoadedRotation, iLoadedX, iLoadedY;
    u32 uLoadedFlags;
};

const Damage c_damages[] = {
    {"a rotation of -1 would draw view -1", c_iCouch, -1, 400, 600, 0, c_iCouch, 0, 400, 600, 0},
    {"a rotation past the strip", c_iCouch, 7, 400, 600, 0, c_iCouch, 0, 400, 600, 0},
    {"a rotation past a two-frame strip", c_iBowl, 3, 400, 600, 0, c_iBowl, 0, 400, 600, 0},
    {"a pet's frame outside its grid row", 572, 5, 400, 600, 0, 572, 64, 400, 600, 0},
    {"an id below the furniture", 429, 0, 400, 600, 0, 0, 0, 0, 0, 0},
    {"an id above the furniture", 746, 0, 400, 600, 0, 0, 0, 0, 0, 0},
    {"an id of nothing at all", -5, 0, 400, 600, 0, 0, 0, 0, 0, 0},
    {"flags no game sets", c_iCouch, 0, 400, 600, 0xFFFFFFF8u | eFurnitureFlag_New, c_iCouch, 0, 400, 600,
     eFurnitureFlag_New},
    {"a position whose arithmetic overflows", c_iCouch, 0, INT32_MIN, INT32_MAX, eFurnitureFlag_Placed, c_iCouch, 0,
     -2048, 4096, eFurnitureFlag_Placed},
};

TEST_F(FurnitureRecordsTest, ALoadMendsOrDropsEachDamagedRecord)
{
    for (const Damage& d : c_damages) {
        SCOPED_TRACE(d.szWhat);
        std::fill(m_block.begin(), m_block.end(), 0);
        PutWord(0, 2);
        PutRecord(0, d.id, 1, d.uFlags, d.iRotation, d.x, d.y);
        PutRecord(1, c_iBed, 2, 0, 1, 0, 0);
        vyoLog::Destroy();
        ASSERT_TRUE(CFurnitureManager::Load(m_block.data()));
        const i32 iKept = d.iLoadedId ? 2 : 1;
        ASSERT_EQ(CFurnitureManager::GetRecordCount(), iKept) << "the record is not turned into another piece";
        EXPECT_EQ(R(iKept - 1).mId, c_iBed) << "the record after it loads";
        EXPECT_EQ(R(iKept - 1).iSerial, iKept);
        if (d.iLoadedId) {
            EXPECT_EQ(R(0).mId, d.iLoadedId);
            EXPECT_EQ(R(0).iRotation, d.iLoadedRotation);
            EXPECT_EQ(R(0).x, d.iLoadedX);
            EXPECT_EQ(R(0).y, d.iLoadedY);
            EXPECT_EQ(R(0).uFlags, d.uLoadedFlags);
        }
        for (i32 i = iKept; i < 512; ++i)
            ASSERT_EQ(R(i).mId, 0);
    }
}

// A count the check would refuse still cannot overrun the records when the
// block reaches the load some other way.
TEST_F(FurnitureRecordsTest, ALoadHoldsTheCountToTheRecordsThereAre)
{
    PutWord(0, -7);
    ASSERT_TRUE(CFurnitureManager::Load(m_block.data()));
    EXPECT_EQ(CFurnitureManager::GetRecordCount(), 0);

    PutWord(0, 100000);
    for (i32 i = 0; i < 512; ++i)
        PutRecord(i, c_iBowl, 0, 0, 0, 0, 0);
    ASSERT_TRUE(CFurnitureManager::Load(m_block.data()));
    EXPECT_EQ(CFurnitureManager::GetRecordCount(), 512);
    EXPECT_EQ(S().iNextSerial, 513);
}

TEST_F(FurnitureRecordsTest, TheBarTakesNoPieceBeyondFiveHundredTwelveAndNoIdOfNothing)
{
    CFurnitureManager::AddToInventory(0);
    CFurnitureManager::AddToInventory(746);
    EXPECT_EQ(CFurnitureManager::GetRecordCount(), 0);
    for (i32 i = 0; i < 513; ++i)
        CFurnitureManager::AddToInventory(c_iBowl);
    EXPECT_EQ(CFurnitureManager::GetRecordCount(), 512);
    EXPECT_EQ(R(511).iSerial, 512);
}

// Lifting a piece out from under later, overlapping pieces leaves the map
// as if it had never stood there; its users leave what they were doing.
TEST_F(FurnitureRecordsTest, PickingUpABedInUseSendsItsUsersAwayAndRestoresTheMap)
{
    const std::vector<u32> empty = MapCells();
    Place(c_iCouch, 392, 600);
    const i32 iBed = Place(c_iBed, 400, 592);
    const i32 iPool = Place(c_iPool, 424, 608);
    // The same house without the bed, stamped from the empty map.
    const std::vector<u32> full = MapCells();
    CFurnitureManager::RemoveAllFromMap();
    ASSERT_EQ(MapCells(), empty);
    R(iBed).uFlags &= ~(u32)eFurnitureFlag_Placed;
    CFurnitureManager::RestampAll();
    const std::vector<u32> withoutBed = MapCells();
    R(iBed).uFlags |= eFurnitureFlag_Placed;
    CFurnitureManager::RestampAll();
    ASSERT_EQ(MapCells(), full);
    ASSERT_NE(withoutBed, MapCells()) << "the pieces overlap";

    CVillager& wife = Household::Put(0, 400, 1);
    CVillager& husband = Household::Put(1, 400, 0);
    CVillager& child = Household::Put(2, 100, 0);
    for (CVillager* v : {&wife, &husband, &child}) {
        v->m_iBehaviorCount = 4;
        v->m_aActions[0].kind = eAction_Pose;
        v->m_aActions[0].time = 30;
    }
    R(iBed).aUsers[0] = 0;
    R(iBed).aUserStamps[0] = 4;
    R(iBed).aUsers[1] = 1;
    R(iBed).aUserStamps[1] = 4;
    // The child held a slot in a behaviour it has since left.
    R(iBed).aUsers[2] = 2;
    R(iBed).aUserStamps[2] = 3;

    CFurnitureManager::SetEditMode(true);
    S().iSelected = iBed;
    CFurnitureManager::BeginMove();

    EXPECT_EQ(wife.m_aActions[0].kind, eAction_None);
    EXPECT_EQ(husband.m_aActions[0].kind, eAction_None);
    EXPECT_EQ(child.m_aActions[0].kind, eAction_Pose) << "a lapsed reservation sends nobody away";
    for (i32 user : R(iBed).aUsers)
        EXPECT_EQ(user, -1);
    EXPECT_EQ(MapCells(), withoutBed);
    EXPECT_FALSE(R(iBed).covered);
    EXPECT_TRUE(R(iPool).covered) << "the piece stamped after the bed stands again";
    EXPECT_TRUE(CFurnitureManager::IsDragging());
    EXPECT_EQ(S().iDragged, iBed);
}

TEST_F(FurnitureRecordsTest, MovingARecordShiftsThoseBetween)
{
    for (i32 id : {c_iCouch, c_iBed, c_iPool, c_iBowl})
        CFurnitureManager::AddToInventory(id);
    auto ids = [] { return std::vector<i32>{R(0).mId, R(1).mId, R(2).mId, R(3).mId}; };
    CFurnitureManager::MoveRecord(0, -1);
    EXPECT_EQ(ids(), (std::vector<i32>{c_iBed, c_iPool, c_iBowl, c_iCouch}));
    CFurnitureManager::MoveRecord(3, 1);
    EXPECT_EQ(ids(), (std::vector<i32>{c_iBed, c_iCouch, c_iPool, c_iBowl}));
    CFurnitureManager::MoveRecord(4, 0);
    CFurnitureManager::MoveRecord(-2, 0);
    EXPECT_EQ(ids(), (std::vector<i32>{c_iBed, c_iCouch, c_iPool, c_iBowl})) << "an index outside the list moves nothing";
}

} // namespace

namespace {

// Lifting any one piece of a crowded house, where pieces overlap in chains
// and some stand alone, leaves the map as stamping all the others from an
// empty map would.
TEST_F(FurnitureRecordsTest, LiftingAnyPieceOfACrowdedHouseRestoresTheMapExactly)
{
    const i32 kinds[] = {c_iCouch, c_iBed, c_iPool, c_iBowl};
    u32 uSeed = 7;
    for (i32 i = 0; i < 40; ++i) {
        uSeed = uSeed * 1103515245u + 12345u;
        Place(kinds[i % 4], 200 + (i32)((uSeed >> 8) % 240), 300 + (i32)((uSeed >> 20) % 160), i % 4);
    }
    for (i32 i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        CFurnitureManager::RemoveAllFromMap();
        R(i).uFlags &= ~(u32)eFurnitureFlag_Placed;
        CFurnitureManager::RestampAll();
        const std::vector<u32> without = MapCells();
        R(i).uFlags |= eFurnitureFlag_Placed;
        CFurnitureManager::RestampAll();
        std::vector<bool> stamped;
        for (i32 j = 0; j < 40; ++j)
            stamped.push_back(R(j).covered != nullptr);

        CFurnitureManager::UnstampFromMap(i, true);
        EXPECT_EQ(MapCells(), without);
        for (i32 j = 0; j < 40; ++j)
            ASSERT_EQ(R(j).covered != nullptr, stamped[j] && j != i) << j;
        CFurnitureManager::StampInMap(i);
    }
}

} // namespace

namespace {

// A footprint file may give its view any origin: the arithmetic on it stays
// in range (the sanitizer build watches), and a view that lands outside
// the grid stamps nothing.
TEST_F(FurnitureRecordsTest, AFootprintOriginFromAnywhereStampsNothingOutsideTheGrid)
{
    const std::vector<u32> empty = MapCells();
    for (auto [ox, oy] : {std::pair{INT32_MIN, INT32_MAX}, {INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MIN}}) {
        SCOPED_TRACE(testing::Message() << ox << ", " << oy);
        CFurnitureManager::Reset();
        CFurnitureManager::FreeFootprints();
        WriteFootprint(c_iBowl, Solid(ox, oy, 2, 2, 13, 0), false);
        const i32 i = Place(c_iBowl, 4096, -2048);
        EXPECT_EQ(MapCells(), empty);
        (void)CFurnitureManager::GetAlignedPosition(i);
        CFurnitureManager::UnstampFromMap(i, true);
        EXPECT_EQ(MapCells(), empty);
    }
}

} // namespace
