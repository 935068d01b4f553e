// What the facade's image drawing costs before the renderer: frame lookups
// on a regular grid, a frame-table strip and a split grid, and the image
// manager's shortcut draws, into a sink that only counts.
#include "Utils/ImageManager.h"
#include "graphics/vyoDrawSink.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"
#include "graphics/vyoTexturePages.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Measures four facade draw calls by letting each finished quad end in a counter in place of a
// renderer. A Scene fills the shared entry list on first use, points the image lookup at it,
// installs its own sink and then creates the graphics object the benchmarks draw through. The
// quads counted by the sink become the items processed, so the reported rate follows draws that
// reached the sink, not loop turns.
class CountingSink : public vyoDrawSink {
public:
    bool DrawQuad(vyoAtlasEntry*, vyoPoint, vyoPoint, vyoPoint, vyoPoint, u8, f32, f32, f32, f32, f32) override
    {
        ++count;
        return true;
    }
    bool FillRect(vyoPoint, vyoPoint, f32, f32, f32, f32) override { return true; }
    bool DrawLine(f32, f32, f32, f32, f32, f32, f32, f32, f32, f32, f32, f32) override { return true; }
    bool IsClipEnabled() override { return false; }
    long count = 0;
};

// Shared by every Scene and kept between benchmarks. Holding each entry by pointer keeps its
// address the same when the vector grows, so pointers handed out by Find stay valid.
std::vector<std::unique_ptr<vyoAtlasEntry>> g_entries;

vyoAtlasEntry* Find(const char* szName)
{
    // A linear search by exact name; an unknown name gives null.
    for (auto& p : g_entries)
        if (std::strcmp(p->name, szName) == 0)
            return p.get();
    return nullptr;
}

vyoAtlasEntry* Add(const std::string& name, i16 w, i16 h, i16 frames = 0)
{
    auto p = std::make_unique<vyoAtlasEntry>();
    std::snprintf(p->name, sizeof(p->name), "%s", name.c_str());
    p->width = p->drawnWidth = w;
    p->height = p->drawnHeight = h;
    // With frames left at 0 the entry stays a plain picture without a frame table. Otherwise frame
    // i starts at x = i * 10, so the twelve frames of anim.png begin at 0 to 110 and fill its 120
    // pixels.
    if (frames) {
        p->flags = eAtlasFlag_Frames12;
        p->frameCount = frames;
        p->frames.reset(new vyoAtlasFrame[frames]);
        for (i16 i = 0; i < frames; ++i)
            p->frames[i] = {(i16)(i * 10), 0, 1, 2, 10, 10};
    }
    g_entries.push_back(std::move(p));
    return g_entries.back().get();
}

struct Scene {
    Scene()
    {
        // The library may run a benchmark function several times, each with a new Scene; the check
        // keeps the entries from being added twice.
        if (g_entries.empty()) {
            Add("grid.png", 400, 200);
            Add("anim.png", 120, 10, 12);
            for (int y = 0; y < 50; ++y)
                Add("bodiesx0y" + std::to_string(y) + ".png", 512, 24);
            Add("Furniture/PirateShipStd.png", 80, 40);
        }
        vyoImageData::SetEntryLookup(&Find);
        vyoDrawSink::Install(&sink);
        pGraphics = vyoGraphics::Create(800, 600, "bench", true, 32);
    }
    // The sink is a member, so it has to be uninstalled here, before it is destroyed with the
    // Scene.
    ~Scene()
    {
        CImageManager::DestroyInstance();
        vyoGraphics::Destroy();
        vyoDrawSink::Install(nullptr);
        vyoImageData::SetEntryLookup(nullptr);
    }
    CountingSink sink;
    vyoGraphics* pGraphics = nullptr;
};

void BM_DrawFrameGrid(benchmark::State& state)
{
    Scene scene;
    // Eight columns by four rows over 400 x 200 pixels make 32 cells of 50 x 50; the mask 31 in
    // the loop wraps the frame number over them.
    vyoImageGrid grid("grid.png", 8, 4);
    i32 n = 0;
    for (auto _ : state)
        scene.pGraphics->DrawFrameScaledAlpha(&grid, 10, 20, n++ & 31, 75, true, 0.5f);
    state.SetItemsProcessed(scene.sink.count);
}
BENCHMARK(BM_DrawFrameGrid);

void BM_DrawFrameTable(benchmark::State& state)
{
    Scene scene;
    vyoImageGrid strip("anim.png", 1, 1);
    i32 n = 0;
    for (auto _ : state)
        scene.pGraphics->DrawFrame(&strip, 10, 20, n++ % 12);
    state.SetItemsProcessed(scene.sink.count);
}
BENCHMARK(BM_DrawFrameTable);

void BM_DrawFrameSplit(benchmark::State& state)
{
    Scene scene;
    // Fifty files of 32 frames each give 1600 frames. A stride of 37 is longer than one file's 32
    // and shares no factor with 1600, so the draws jump about and still reach every frame before
    // repeating.
    vyoImageGrid bodies("bodies", ".png", 1, 50, 32, 50);
    i32 n = 0;
    for (auto _ : state)
        scene.pGraphics->DrawFrameZoomed(&bodies, 10, 20, (n++ * 37) % 1600, false, 1.0f, 0.8f);
    state.SetItemsProcessed(scene.sink.count);
}
BENCHMARK(BM_DrawFrameSplit);

void BM_ManagerShortcut(benchmark::State& state)
{
    Scene scene;
    CImageManager* pManager = CImageManager::Instance();
    for (auto _ : state)
        pManager->DrawFrameScaled(eImage_PirateShipStd, 1, 10, 20, 100, 1.0f);
    state.SetItemsProcessed(scene.sink.count);
}
BENCHMARK(BM_ManagerShortcut);

} // namespace

BENCHMARK_MAIN();
