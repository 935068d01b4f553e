#pragma once
// Blocking pieces of real placed furniture, for tests of walks that
// furniture stands in the way of: each piece is a kind of its own whose
// footprint (one view of solid cells) is written into a data folder of the
// fixture's, placed and stamped through the furniture manager, so that its
// lifting of every piece off the map and stamping them back act on them.
#include "House/ContentMap.h"
#include "House/HouseGameState.h"
#include "Inventory/FurnitureDefs.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "support/FootprintBytes.h"
#include "support/TempFolders.h"
#include <string>

class StampedFurniture : public IHouseGameState {
public:
    StampedFurniture()
    {
        CFurnitureManager::Reset();
        FurnitureState::ResetAll();
        SetHouseGameState(this);
    }
    ~StampedFurniture() override
    {
        CFurnitureManager::Reset();
        FurnitureState::ResetAll();
        CFurnitureManager::FreeFootprints();
        SetHouseGameState(nullptr);
    }
    StampedFurniture(const StampedFurniture&) = delete;
    StampedFurniture& operator=(const StampedFurniture&) = delete;

    // A blocking piece over rows r0..r1 and columns c0..c1, stamped at once;
    // its cells carry object (hot spot) iObject.
    void Add(i32 r0, i32 c0, i32 r1, i32 c1, i32 iObject = 0)
    {
        const i32 iItem = Furniture_c_iFirstId + m_iPieces++;
        TestFootprintView view{0, 0, c1 - c0 + 1, r1 - r0 + 1, {}};
        ContentCell cell;
        cell.blocking = true;
        cell.object = iObject;
        view.cells.assign((size_t)(view.width * view.height), CContentMap::EncodeCell(cell));
        m_folders.WriteFile(CFurnitureManager::GetFootprintFileName(iItem),
                            FootprintFileBytes(FootprintFile_c_uOneView, view, nullptr));
        CFurnitureManager::LoadFootprints(iItem, true);
        CFurnitureManager::AddToInventory(iItem);
        const i32 iIndex = FurnitureState::Get().iRecordCount - 1;
        FurnitureRecord& r = FurnitureState::Get().aRecords[iIndex];
        r.uFlags |= eFurnitureFlag_Placed;
        r.iRotation = 0;
        const vyoPoint at = CContentMap::CellToWorld(r0, c0);
        r.x = at.x;
        r.y = at.y;
        CFurnitureManager::StampInMap(iIndex);
    }
    // Whether every piece stands on the map.
    bool AllStamped() const
    {
        const FurnitureManagerState& s = FurnitureState::Get();
        for (i32 i = 0; i < s.iRecordCount; ++i)
            if (!s.aRecords[i].covered)
                return false;
        return true;
    }

    const char* GetDataPath(const char* szName) override
    {
        m_path = m_folders.Documents() + "/" + szName;
        return m_path.c_str();
    }
    i32 GetScreenWidth() override { return 800; }
    bool IsSilent() override { return false; }

private:
    TempFolders m_folders;
    std::string m_path;
    i32 m_iPieces = 0;
};
