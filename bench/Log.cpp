// Writing lines to the game's log, each handed to the system as it is
// written, with and without the calendar stamp in front.
#include "core/vyoLog.h"
#include "core/vyoTypes.h"
#include "support/TempFolders.h"
#include <benchmark/benchmark.h>

namespace {

void BM_LogLine(benchmark::State& state)
{
    TempFolders folders;
    vyoLog::Destroy();
    vyoLog::Instance()->SetTimestamps(state.range(0) != 0);
    i32 i = 0;
    for (auto _ : state)
        vyoLog::Instance()->Write("Texture page %d: entry \"%s\" lies outside the page, dropped", ++i, "chair.png");
    state.SetItemsProcessed(state.iterations());
    vyoLog::Destroy();
}
BENCHMARK(BM_LogLine)->Arg(1)->Arg(0)->ArgName("stamped");

} // namespace

BENCHMARK_MAIN();
