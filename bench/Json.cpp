// Parsing a 64 KiB backend reply.
#include "net/Json.h"
#include <benchmark/benchmark.h>
#include <string>

// Builds one long JSON reply in memory, then times parsing it and freeing the tree together.
static std::string MakeReply(size_t uTarget)
{
    std::string s = "{\"session_id\":\"a1b2c3\",\"messages\":[";
    // Messages are added until fewer than 100 bytes are left to the target, so the size is close
    // to it, not exact. The target must be above 100, or the unsigned subtraction wraps.
    for (int i = 0; s.size() < uTarget - 100; ++i) {
        if (i)
            s += ",";
        s += "{\"id\":" + std::to_string(1000 + i) + ",\"read\":false,\"score\":" + std::to_string(i * 0.25) +
             ",\"message\":\"News of the island, number " + std::to_string(i) + ", with a few words more.\"}";
    }
    return s + "]}";
}

static void BM_Parse64KiBReply(benchmark::State& state)
{
    const std::string reply = MakeReply(64 * 1024);
    for (auto _ : state) {
        JsonNode* p = JsonParse(reply.c_str());
        benchmark::DoNotOptimize(p);
        JsonFree(p);
    }
    // Counts the reply's real length, not the nominal 64 KiB.
    state.SetBytesProcessed(state.iterations() * (int64_t)reply.size());
}
BENCHMARK(BM_Parse64KiBReply)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
