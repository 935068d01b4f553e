// A full save and a full load of the game record of a full household, each
// with its file write or read in a temporary documents folder; the floor a
// save cannot go below (the same bytes written, flushed to the disk and
// renamed into place); and the save's own work without the disk (file
// operations that keep nothing).
#include "Game/GameStats.h"
#include "Game/GameRecord.h"
#include "Game/theGameState.h"
#include "core/vyoSaveFile.h"
#include "support/FullHousehold.h"
#include "support/HouseGame.h"
#include "support/TempFolders.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What a save file of the game record holds without its trailer: the
// header and the record.
constexpr u32 c_uFileBytes = c_uSaveHeaderSize + GameRecord_c_uSize;

// A game in progress in slot 1, with every household slot in use.
theGameState* StartedGame()
{
    theGameState::Destroy();
    theGameState* pState = theGameState::Instance();
    pState->NewGame();
    FullHousehold::Make();
    CGameStats::Set(CGameStats::eWord_GameStart, (i32)vyoGameState::GetElapsedSeconds() + 1);
    pState->Settings().currentSlot = 1;
    return pState;
}

void BM_SaveGameRecord(benchmark::State& state)
{
    TempFolders folders;
    theGameState* pGame = StartedGame();
    for (auto _ : state) {
        bool bSaved = pGame->Save(1);
        benchmark::DoNotOptimize(bSaved);
    }
    state.SetBytesProcessed((i64)state.iterations() * GameRecord_c_uSize);
    theGameState::Destroy();
}
BENCHMARK(BM_SaveGameRecord)->Unit(benchmark::kMicrosecond);

// The same number of bytes in one write, flushed, renamed over the file of
// the previous round: what any crash-safe save of this size costs.
bool WriteFloor(const std::string& path, const std::vector<u8>& bytes)
{
    const std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    bool bOk = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    bOk = f && std::fflush(f) == 0 && fsync(fileno(f)) == 0 && bOk;
    bOk = f && std::fclose(f) == 0 && bOk;
    return std::rename(temp.c_str(), path.c_str()) == 0 && bOk;
}

void BM_SaveFloor(benchmark::State& state)
{
    TempFolders folders;
    std::vector<u8> bytes(c_uFileBytes, 0x5A);
    for (auto _ : state) {
        if (!WriteFloor(folders.Documents() + "/floor.vyo", bytes)) {
            state.SkipWithError("the floor file could not be written");
            break;
        }
    }
    state.SetBytesProcessed((i64)state.iterations() * GameRecord_c_uSize);
}
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMicrosecond);

// A save and the floor in turns, so that both meet the same disk: the time
// is the save's, "floor" the floor's and "ratio" the median of the ratios
// of each pair.
void BM_SaveAgainstFloor(benchmark::State& state)
{
    TempFolders folders;
    theGameState* pGame = StartedGame();
    std::vector<u8> bytes(c_uFileBytes, 0x5A);
    std::vector<f64> ratios, floors;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool bFloor = WriteFloor(folders.Documents() + "/floor.vyo", bytes);
        const auto t1 = std::chrono::steady_clock::now();
        const bool bSaved = pGame->Save(1);
        const auto t2 = std::chrono::steady_clock::now();
        if (!bFloor || !bSaved) {
            state.SkipWithError("a file could not be written");
            break;
        }
        const f64 fFloor = std::chrono::duration<f64>(t1 - t0).count();
        const f64 fSave = std::chrono::duration<f64>(t2 - t1).count();
        state.SetIterationTime(fSave);
        floors.push_back(fFloor * 1e6);
        ratios.push_back(fSave / fFloor);
    }
    const auto median = [](std::vector<f64> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["floor_us"] = median(floors);
    state.counters["ratio"] = median(ratios);
    theGameState::Destroy();
}
BENCHMARK(BM_SaveAgainstFloor)->UseManualTime()->Unit(benchmark::kMicrosecond);

// File operations that accept every byte and keep none: the save's work
// apart from the disk.
class DiscardingFileOps : public IFileOps {
public:
    FILE* Open(const char*, const char*) override { return reinterpret_cast<FILE*>(this); }
    size_t Write(const void*, size_t uSize, FILE*) override
    {
        m_uSize += uSize;
        return uSize;
    }
    size_t Read(void*, size_t, FILE*) override { return 0; }
    bool Sync(FILE*) override { return true; }
    bool Close(FILE*) override { return true; }
    bool Rename(const char*, const char*) override { return true; }
    bool Remove(const char*) override { return true; }
    bool SyncFolder(const char*) override { return true; }
    i64 Size(const char*) override
    {
        const i64 iSize = (i64)m_uSize;
        m_uSize = 0;
        return iSize;
    }

private:
    size_t m_uSize = 0;
};

void BM_SaveWithoutDisk(benchmark::State& state)
{
    TempFolders folders;
    theGameState* pGame = StartedGame();
    DiscardingFileOps ops;
    SetFileOps(&ops);
    for (auto _ : state) {
        bool bSaved = pGame->Save(1);
        benchmark::DoNotOptimize(bSaved);
    }
    SetFileOps(nullptr);
    state.SetBytesProcessed((i64)state.iterations() * GameRecord_c_uSize);
    theGameState::Destroy();
}
BENCHMARK(BM_SaveWithoutDisk)->Unit(benchmark::kMicrosecond);

void BM_SaveAll(benchmark::State& state)
{
    TempFolders folders;
    theGameState* pGame = StartedGame();
    for (auto _ : state) {
        bool bSaved = pGame->SaveAll();
        benchmark::DoNotOptimize(bSaved);
    }
    theGameState::Destroy();
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMicrosecond);

// The game saved in slot 1 once, then loaded from it in every iteration.
bool SaveThenLoadRepeatedly(benchmark::State& state, theGameState* pGame)
{
    if (!pGame->Save(1)) {
        state.SkipWithError("the game could not be saved");
        return false;
    }
    for (auto _ : state) {
        bool bLoaded = pGame->Load(1);
        benchmark::DoNotOptimize(bLoaded);
    }
    return true;
}

void BM_LoadGameRecord(benchmark::State& state)
{
    TempFolders folders;
    theGameState* pGame = StartedGame();
    if (!SaveThenLoadRepeatedly(state, pGame))
        return;
    state.SetBytesProcessed((i64)state.iterations() * GameRecord_c_uSize);
    theGameState::Destroy();
}
BENCHMARK(BM_LoadGameRecord)->Unit(benchmark::kMicrosecond);

// A long game's full household loaded in the running house: every villager
// picks a walk on the house's own map as the load places it.
void BM_LoadFullGame(benchmark::State& state)
{
    HouseGame game;
    if (!(game.Start() && game.FramesUntil(eScene_Menu, 200) && game.EnterHouse())) {
        state.SkipWithError("the game did not reach the house");
        return;
    }
    FullHousehold::Make();
    theGameState* pGame = theGameState::Instance();
    pGame->Settings().currentSlot = 1;
    if (!SaveThenLoadRepeatedly(state, pGame))
        return;
    state.counters["members"] = CVillagerManager::FamilySize();
}
BENCHMARK(BM_LoadFullGame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
