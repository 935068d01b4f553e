// Measuring and wrapping a 2,000-character text in the game's default font.
#include "graphics/SegoeFonts.h"
#include "graphics/vyoFontImage.h"
#include "graphics/vyoGraphics.h"
#include <benchmark/benchmark.h>
#include <string>

namespace {

// The font image without the atlas: its size is all that measuring needs.
class BenchImage : public vyoFontImage {
public:
    i32 GetWidth() const override { return 512; }
    i32 GetHeight() const override { return 512; }
    void DrawPart(const vyoRect&, const vyoRect&, const vyoGlyphColor&) override {}
};

// Each call hands a new image to the caller and ignores the name.
vyoFontImage* BenchFactory(const char*) { return new BenchImage(); }

std::string Text2000()
{
    const std::string sentence = "The family gathers in the kitchen, and {name} bakes 1,000 cookies for the fair. ";
    std::string text;
    // The sentence has 80 characters, so 25 copies make exactly 2,000 and the resize below cuts
    // nothing; with a sentence of another length it would trim the last copy.
    while (text.size() < 2000)
        text += sentence;
    text.resize(2000);
    return text;
}

struct Fixture {
    Fixture()
    {
        // Set before the font loads, so that an image requested during the load comes from
        // BenchFactory.
        SetFontImageFactory(BenchFactory);
        font.Load("Segoe32Bold", g_aSegoe32BoldGlyphs, 0);
        gfx = vyoGraphics::Create(800, 600, "bench", true, 32);
    }
    vyoFont font;
    vyoGraphics* gfx;
    std::string text = Text2000();
};

Fixture& Get()
{
    // Built on the first call and then shared by every benchmark here. Each one calls Get before
    // its loop, which keeps the font's loading out of the measured time.
    static Fixture f;
    return f;
}

void BM_TextWidth(benchmark::State& state)
{
    Fixture& f = Get();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.font.GetTextWidth(f.text.c_str()));
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)f.text.size());
}
BENCHMARK(BM_TextWidth);

void BM_WrappedHeight(benchmark::State& state)
{
    Fixture& f = Get();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.font.GetWrappedHeight(f.text.c_str(), 500));
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)f.text.size());
}
BENCHMARK(BM_WrappedHeight);

void BM_BreakLines(benchmark::State& state)
{
    Fixture& f = Get();
    // More than twice the text's 2,000 characters, which leaves room for added breaks and the
    // terminator. It must stay an array: sizeof(out) below passes its full size.
    static char out[4096];
    for (auto _ : state) {
        f.font.BreakLines(f.text.c_str(), out, sizeof(out), 500, true);
        benchmark::DoNotOptimize(out[0]);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)f.text.size());
}
BENCHMARK(BM_BreakLines);

void BM_TextBoxMeasure(benchmark::State& state)
{
    Fixture& f = Get();
    // The same text and the same 500 as in the two benchmarks above, so the times can be set side
    // by side.
    for (auto _ : state)
        benchmark::DoNotOptimize(f.gfx->DrawTextBox(f.text.c_str(), 0, 0, 500, 0, &f.font, true, false, 0));
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)f.text.size());
}
BENCHMARK(BM_TextBoxMeasure);

} // namespace

BENCHMARK_MAIN();
