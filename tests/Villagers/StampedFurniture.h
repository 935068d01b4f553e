#pragma once
// Blocking pieces stamped straight into the content map the way placed
// furniture is, for tests of walks that furniture stands in the way of.
// While the fixture lives, the furniture manager's lifting of every piece
// off the map and its stamping them back act on these pieces.
#include "House/ContentMap.h"
#include "Inventory/FurnitureManagerStandin.h"
#include <memory>
#include <vector>

class StampedFurniture {
public:
    StampedFurniture()
    {
        sm_pInstance = this;
        FurnitureManagerStandin::State().pRemoveAllFromMap = [] { sm_pInstance->LiftAll(); };
        FurnitureManagerStandin::State().pRestampAll = [] {
            sm_pInstance->LiftAll();
            sm_pInstance->StampAll();
        };
    }
    ~StampedFurniture()
    {
        LiftAll();
        FurnitureManagerStandin::State().pRemoveAllFromMap = nullptr;
        FurnitureManagerStandin::State().pRestampAll = nullptr;
        sm_pInstance = nullptr;
    }
    StampedFurniture(const StampedFurniture&) = delete;
    StampedFurniture& operator=(const StampedFurniture&) = delete;

    // A blocking piece over rows r0..r1 and columns c0..c1, stamped at once.
    void Add(i32 r0, i32 c0, i32 r1, i32 c1)
    {
        auto piece = std::make_unique<Piece>();
        const i32 iWidth = c1 - c0 + 1, iHeight = r1 - r0 + 1;
        ContentCell cell;
        cell.blocking = true;
        piece->cells.assign((size_t)(iWidth * iHeight), CContentMap::EncodeCell(cell));
        piece->view = FootprintView{0, 0, iWidth, iHeight, piece->cells.data()};
        piece->at = CContentMap::CellToWorld(r0, c0);
        Stamp(*piece);
        m_pieces.push_back(std::move(piece));
    }
    // Whether every piece stands on the map.
    bool AllStamped() const
    {
        for (const auto& p : m_pieces)
            if (!p->covered)
                return false;
        return true;
    }

private:
    struct Piece {
        std::vector<u32> cells;
        FootprintView view;
        vyoPoint at;
        std::unique_ptr<CoveredCells> covered;
    };

    static void Stamp(Piece& p) { p.covered = ContentMap.StampFootprint(p.view, p.at, true); }
    void StampAll()
    {
        for (auto& p : m_pieces)
            Stamp(*p);
    }
    // Last first, so that the map comes back exactly.
    void LiftAll()
    {
        for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it)
            if ((*it)->covered) {
                ContentMap.RestoreFootprint((*it)->view, (*it)->at, *(*it)->covered);
                (*it)->covered.reset();
            }
    }

    std::vector<std::unique_ptr<Piece>> m_pieces;
    static inline StampedFurniture* sm_pInstance = nullptr;
};
