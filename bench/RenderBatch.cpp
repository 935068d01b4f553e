// Batching and flushing a frame of 5000 textured quads over 20 atlas pages
// (half opaque, half with alpha) on a hidden window's GLES 1.1 context.
#include "Platform/PlatformPaths.h"
#include "Platform/PlatformWindow.h"
#include "atlas/PvrWriter.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoSpriteBatcher.h"
#include "graphics/vyoTexturePages.h"
#include <GLES/gl.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Writes a throwaway bundle of small atlas pages to a temporary folder, loads it through the
// game's own page code and draws quads from it. A Scene owns the window, the folder and the
// entries; Open must succeed before anything is drawn, and the destructor takes it all down. One
// benchmark refills the batcher without ending a frame, the other runs whole frames to glFinish,
// so the two separate the cost of collecting quads from that of drawing them.
constexpr int c_iPages = 20;
// Must divide evenly by the page count: drawing in runs gives each page 5000 / 20 = 250 quads, and
// a remainder would push the last page index past the entries.
constexpr int c_iQuads = 5000;
constexpr int c_iPageSize = 256;

void WritePages(const std::string& folder)
{
    for (int p = 0; p < c_iPages; ++p) {
        // Even pages are opaque and stored as RGB565; odd ones are half-transparent white and keep
        // their alpha in RGBA8888.
        const bool bOpaque = p % 2 == 0;
        std::vector<u32> px((size_t)c_iPageSize * c_iPageSize, bOpaque ? 0xFF204080u : 0x80FFFFFFu);
        const std::vector<u8> pvr = atlas::MakePvr(px.data(), c_iPageSize, c_iPageSize,
                                                   bOpaque ? atlas::PvrFormat::RGB565 : atlas::PvrFormat::RGBA8888, !bOpaque);
        // One page index with one 64 x 64 entry "e<page>.png".
        const std::string name = "e" + std::to_string(p) + ".png";
        std::vector<u8> dat;
        // The page size goes in low byte first, so 256 becomes 0, 1. The name's length has a
        // single byte, which the six or seven characters used here fit easily.
        for (int v : {0, c_iPageSize & 255, c_iPageSize >> 8, 1, 0, (int)name.size()})
            dat.push_back((u8)v);
        for (char c : name)
            dat.push_back((u8)c);
        dat.push_back(0);
        // Six 16-bit values, low byte first: 64 is written as 64, 0.
        for (int v : {0, 0, 64, 64, 64, 64}) {
            dat.push_back((u8)v);
            dat.push_back((u8)(v >> 8));
        }
        const std::string base = folder + "/tp" + std::to_string(p);
        atlas::WriteFile(base + ".pvr", pvr);
        atlas::WriteFile(base + ".dat", dat);
    }
}

struct Scene {
    CPlatformWindow window;
    std::string folder;
    vyoAtlasEntry* entries[c_iPages] = {};

    bool Open()
    {
        // The last argument 0 keeps a driver already chosen in the environment. It has to be set
        // before the window is created.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        char tmpl[] = "/tmp/kh-bench-XXXXXX";
        if (!mkdtemp(tmpl) || !window.Create("bench", 800, 600, true))
            return false;
        folder = tmpl;
        WritePages(folder);
        // Here the 1 replaces any earlier value. The paths are reset and the texture pages shut
        // down after it, so that the lookups below use the new folder and not state from an
        // earlier run.
        setenv("KINHOLLOW_BUNDLE", folder.c_str(), 1);
        PlatformResetPaths();
        vyoTexturePages::Shutdown();
        for (int p = 0; p < c_iPages; ++p)
            if (!(entries[p] = vyoTexturePages::FindEntry(("e" + std::to_string(p) + ".png").c_str())))
                return false;
        vyoRenderer::Init(800, 600);
        return true;
    }
    ~Scene()
    {
        // The renderer and the pages go before the window, whose GL context they use.
        vyoRenderer::Shutdown();
        vyoTexturePages::Shutdown();
        window.Destroy();
        // With an error code, remove_all reports a failed removal there instead of throwing out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Quads of side pixels on the screen, each on the next page in turn
    // (every translucent quad opens a draw call) or in runs of one page.
    void DrawQuads(int side = 64, bool bRuns = false)
    {
        for (int i = 0; i < c_iQuads; ++i) {
            // The limits are 800 - 64 and 600 - 64, so a quad of up to 64 pixels lies wholly on
            // the screen.
            const int x = (i * 37) % 736, y = (i * 53) % 536;
            // In runs, quads 0 to 249 use page 0 and quad 250 starts page 1; otherwise quad 21 is
            // on page 1 and the page changes with every quad.
            const int page = bRuns ? i / (c_iQuads / c_iPages) : i % c_iPages;
            vyoRenderer::DrawQuadAlpha(entries[page], vyoPoint(x, y), vyoPoint(x + side, y + side), vyoPoint(0, 0),
                                       vyoPoint(64, 64), 0.9f);
        }
    }
};

void BM_BatchOnly(benchmark::State& state)
{
    Scene scene;
    if (!scene.Open()) {
        state.SkipWithError("no GLES 1.1 context");
        return;
    }
    vyoRenderer::BeginFrame(0, 800, 600);
    for (auto _ : state) {
        // Each pass starts from an empty batcher; no EndFrame runs here to flush the quads.
        vyoRenderer::GetBatcher()->Reset();
        scene.DrawQuads();
    }
    state.SetItemsProcessed(state.iterations() * c_iQuads);
    state.SetLabel("quads");
}
BENCHMARK(BM_BatchOnly)->Unit(benchmark::kMicrosecond);

void BM_FrameOf5000Quads(benchmark::State& state)
{
    Scene scene;
    if (!scene.Open()) {
        state.SkipWithError("no GLES 1.1 context");
        return;
    }
    for (auto _ : state) {
        vyoRenderer::BeginFrame(0, 800, 600);
        scene.DrawQuads((int)state.range(0), state.range(1) != 0);
        vyoRenderer::EndFrame();
        // Waits for GL to finish, so the drawing itself falls inside the measured time.
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * c_iQuads);
    // Read after the loop, so it describes the last frame, not a sum.
    state.counters["records"] = vyoRenderer::GetBatcher()->GetRecordCount();
    state.SetLabel("quads, llvmpipe; args: side in pixels, runs of one page");
}
// 64-pixel quads measure llvmpipe's fill rate, 8-pixel ones the batching
// and the draw calls.
BENCHMARK(BM_FrameOf5000Quads)->Args({64, 0})->Args({8, 0})->Args({8, 1})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
