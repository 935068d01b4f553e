#pragma once
// A house for furniture tests: an empty content map, strips of a few kinds
// in a fake atlas, footprint files for them, the camera at the world's
// origin and no household. Pieces are added and placed through the
// furniture manager; Place stamps one straight where a test wants it.
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/HouseTestState.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "Utils/ImageManager.h"
#include "core/vyoSaveFile.h"
#include "support/FootprintBytes.h"
#include "support/Household.h"
#include "support/ScopedBundle.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace FurnitureHouseKinds {
// The starting couch: 4 frames of 96 x 80, price 45.
constexpr i32 c_iCouch = 451;
// An adult bed: 4 frames of 128 x 96, price 850.
constexpr i32 c_iBed = 439;
// The large pool: 4 frames of 96 x 80, price 14150.
constexpr i32 c_iPool = 486;
// The fish bowl: 2 frames of 16 x 16 on a footprint of one cell.
constexpr i32 c_iBowl = 515;
} // namespace FurnitureHouseKinds

class FurnitureHouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace FurnitureHouseKinds;
        m_iTimeOrigin = vyoSaveFile::Header().iTimeOrigin;
        CFurnitureManager::FreeFootprints();
        CImageManager::DestroyInstance();
        FurnitureState::ResetAll();
        Household::Clear();
        Camera.Init(true);
        Camera.SetOrigin(vyoPoint(0, 0));
        m_atlas.Add("Furniture/CouchTrashedBeigeStd.png", 4 * 24, 24, 4 * 96, 80);
        m_atlas.Add("Furniture/BedAdultOrangeStd.png", 4 * 32, 24, 4 * 128, 96);
        m_atlas.Add("Furniture/PoolLargeStd.png", 4 * 24, 24, 4 * 96, 80);
        m_atlas.Add("Furniture/FishBowlStd.png", 2 * 8, 8, 2 * 16, 16);
        // Each kind leaves its own terrain, so the order in which
        // overlapping pieces were stamped shows in the map.
        WriteFootprint(c_iCouch, Solid(0, -40, 6, 3, 7, 21), true);
        WriteFootprint(c_iBed, Solid(0, -48, 8, 4, 9, 19), true);
        WriteFootprint(c_iPool, Solid(0, -40, 6, 3, 11, 0), true);
        WriteFootprint(c_iBowl, Solid(0, 0, 1, 1, 13, 0), false);
    }
    void TearDown() override
    {
        // Sending villagers away may have created the game state, which
        // takes the clock's time origin into the save header: both go, so
        // the tests after this one start as they would alone.
        theGameState::Destroy();
        vyoSaveFile::Header().iTimeOrigin = m_iTimeOrigin;
        CFurnitureManager::Reset();
        FurnitureState::ResetAll();
        Household::Clear();
        CFurnitureManager::FreeFootprints();
        CImageManager::DestroyInstance();
    }

    // A footprint of w x h blocking cells of one terrain and object.
    static TestFootprintView Solid(i32 iOriginX, i32 iOriginY, i32 w, i32 h, i32 iTerrain, i32 iObject)
    {
        TestFootprintView v{iOriginX, iOriginY, w, h, {}};
        v.cells.assign((size_t)(w * h), CContentMap::EncodeCell(MakeCell(true, iTerrain, iObject)));
        return v;
    }
    void WriteFootprint(i32 iItem, const TestFootprintView& view, bool bTwoViews)
    {
        const u32 uMagic = bTwoViews ? FootprintFile_c_uTwoViews : FootprintFile_c_uOneView;
        m_state.WriteData(CFurnitureManager::GetFootprintFileName(iItem),
                          FootprintFileBytes(uMagic, view, bTwoViews ? &view : nullptr));
    }

    static FurnitureManagerState& S() { return FurnitureState::Get(); }
    static FurnitureRecord& R(i32 i) { return FurnitureState::Get().aRecords[i]; }
    // A new piece stamped into the map at (x, y); its index.
    static i32 Place(i32 iItem, i32 x, i32 y, i32 iRotation = 0)
    {
        CFurnitureManager::AddToInventory(iItem);
        const i32 i = CFurnitureManager::GetRecordCount() - 1;
        R(i).x = x;
        R(i).y = y;
        R(i).iRotation = iRotation;
        R(i).uFlags |= eFurnitureFlag_Placed;
        CFurnitureManager::StampInMap(i);
        return i;
    }
    static std::vector<u32> MapCells()
    {
        return std::vector<u32>(ContentMap.GetCells(), ContentMap.GetCells() + ContentMap_c_iCells);
    }

    i64 m_iTimeOrigin = 0;
    HouseTestState m_state;
    // No hit masks: a piece is hit wherever its frame is.
    ScopedBundle m_noMasks{KH_TEST_TMP "/furniture-without-masks"};
    FakeAtlas m_atlas;
};
