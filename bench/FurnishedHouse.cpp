// A house with all 512 pieces, on the generated bundle (its content map,
// the kinds' footprint files and strips): stamping every piece and lifting
// them all again; picking up the first piece, which lifts and restamps the
// 511 stamped after it; a drop whose spiral tries every cell of the grid;
// queuing the pieces into the world draw list and sorting it; and a whole
// house frame with every piece drawn.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "Utils/SceneManager.h"
#include "support/FurnishedRooms.h"
#include "support/HouseGame.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Every kind of furniture but the pets in turn, placed
// (support/FurnishedRooms.h).
bool Furnish(HouseGame& game, benchmark::State& state)
{
    if (!FurnishedRooms::EnterAndFurnish(game)) {
        state.SkipWithError("the game did not reach the house");
        return false;
    }
    FurnitureManagerState& s = FurnitureState::Get();
    i32 iWithFootprint = 0;
    for (i32 i = 0; i < Furniture_c_iMaxRecords; ++i)
        iWithFootprint += CFurnitureManager::GetFootprintView(s.aRecords[i].mId, s.aRecords[i].iRotation) ? 1 : 0;
    state.counters["with footprint"] = iWithFootprint;
    if (iWithFootprint == 0) {
        state.SkipWithError("no footprints in the bundle: the benchmark would measure nothing");
        return false;
    }
    return true;
}

void BM_StampAndLiftAllPieces(benchmark::State& state)
{
    HouseGame game;
    if (!Furnish(game, state))
        return;
    for (auto _ : state) {
        for (i32 i = 0; i < Furniture_c_iMaxRecords; ++i)
            CFurnitureManager::StampInMap(i);
        CFurnitureManager::RemoveAllFromMap();
    }
    CFurnitureManager::Reset();
}
BENCHMARK(BM_StampAndLiftAllPieces)->Unit(benchmark::kMicrosecond);

// The first piece lifted out from under the other 511 and put back.
void BM_PickUpTheFirstOfAllPieces(benchmark::State& state)
{
    HouseGame game;
    if (!Furnish(game, state))
        return;
    CFurnitureManager::RestampAll();
    for (auto _ : state) {
        CFurnitureManager::UnstampFromMap(0, true);
        CFurnitureManager::StampInMap(0);
    }
    CFurnitureManager::Reset();
}
BENCHMARK(BM_PickUpTheFirstOfAllPieces)->Unit(benchmark::kMicrosecond);

// The couch let go where it cannot stand, in a house under water: the
// spiral tries all 65536 cells and the couch goes back where it came from.
void BM_DropWithNoSpotInTheWholeGrid(benchmark::State& state)
{
    HouseGame game;
    if (!Furnish(game, state))
        return;
    CFurnitureManager::Reset();
    for (i32 r = 0; r < ContentMap_c_iSize; ++r)
        for (i32 c = 0; c < ContentMap_c_iSize; ++c)
            ContentMap.SetCellInfo(r, c, ContentCell{false, ContentMap_c_iTerrainWater, 0, 0, 0});
    FurnitureManagerState& s = FurnitureState::Get();
    CFurnitureManager::AddToInventory(451);
    s.aRecords[0].uFlags |= eFurnitureFlag_Placed;
    s.aRecords[0].x = 800;
    s.aRecords[0].y = 800;
    CFurnitureManager::SetEditMode(true);
    for (auto _ : state) {
        s.iSelected = 0;
        CFurnitureManager::BeginMove();
        s.aRecords[0].x = 1000;
        s.aRecords[0].y = 1000;
        s.bPlacementValid = false;
        CFurnitureManager::DropFurniture();
    }
    if (s.aRecords[0].x != 800)
        state.SkipWithError("the spiral found a spot");
    CFurnitureManager::Reset();
    ContentMap.ReadCmap();
}
BENCHMARK(BM_DropWithNoSpotInTheWholeGrid)->Unit(benchmark::kMicrosecond);

void BM_QueueAndSortAllPieces(benchmark::State& state)
{
    HouseGame game;
    if (!Furnish(game, state))
        return;
    for (auto _ : state) {
        CSceneManager::Begin(vyoPoint(0, 0), 1.0f);
        CFurnitureManager::QueueDrawElements();
        // Sorted without drawing: the pieces' drawing is the renderer's
        // cost, measured with the frame.
        CSceneManager::SetOwnerCallback(eSceneElement_Furniture, nullptr);
        CSceneManager::DrawAll();
    }
    state.counters["elements"] = CSceneManager::GetElementCount();
    CFurnitureManager::Reset();
}
BENCHMARK(BM_QueueAndSortAllPieces)->Unit(benchmark::kMicrosecond);

// One measured frame, out of line so that an instruction count can take it
// alone (valgrind --tool=callgrind --toggle-collect='*DrawMeasuredFrame*').
[[gnu::noinline]] void DrawMeasuredFrame(HouseGame& game) { game.Draw(); }

// A frame of the house with all 512 pieces placed and stamped, drawn into
// the renderer's batcher as the shell draws it.
void BM_DrawFurnishedHouse(benchmark::State& state)
{
    HouseGame game;
    if (!Furnish(game, state))
        return;
    CFurnitureManager::RestampAll();
    game.Draw();
    for (auto _ : state)
        DrawMeasuredFrame(game);
    state.counters["elements"] = CSceneManager::GetElementCount();
    CFurnitureManager::Reset();
}
BENCHMARK(BM_DrawFurnishedHouse)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
