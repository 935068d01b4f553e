/*
 * Draws and seeds go to whichever source g_pRandom points at, the C library's until another is
 * installed. The pointer does not own its source, so an installed one must outlive its use or be
 * replaced first.
 */
#include "core/vyoRandom.h"
#include <chrono>
#include <cstdlib>
#include <random>

namespace {

class CSystemRandom : public IRandomSource {
public:
    int Next(int n) override { return std::rand() % n; }
    void Seed(u32 uSeed) override { std::srand(uSeed); }
};

CSystemRandom g_SystemRandom;
IRandomSource* g_pRandom = &g_SystemRandom;

} // namespace

IRandomSource* SystemRandomSource() { return &g_SystemRandom; }
void SetRandomSource(IRandomSource* pSource) { g_pRandom = pSource ? pSource : &g_SystemRandom; }

int RandomInt(int n)
{
    // A remainder by zero is undefined, so a zero range is answered before any source sees it.
    if (n == 0)
        return 0;
    return g_pRandom->Next(n);
}

void SeedRandom(u32 uSeed) { g_pRandom->Seed(uSeed); }

u32 EntropySeed()
{
    try {
        std::random_device entropy;
        return (u32)entropy();
    } catch (...) {
        // Without the system's entropy the clock's finest count still tells
        // two starts in the same second apart.
        const u64 uTicks = (u64)std::chrono::steady_clock::now().time_since_epoch().count();
        return (u32)(uTicks ^ (uTicks >> 32));
    }
}
