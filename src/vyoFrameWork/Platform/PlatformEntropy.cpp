#include "Platform/PlatformEntropy.h"
#include <chrono>
#include <sys/random.h>
#include <unistd.h>

u32 PlatformEntropySeed()
{
    u32 uSeed = 0;
    if (getrandom(&uSeed, sizeof uSeed, GRND_NONBLOCK) == (ssize_t)sizeof uSeed)
        return uSeed;
    // Without the system's entropy (a kernel too old, a pool not ready yet),
    // the clock's finest count and the process id still tell two starts in
    // the same second apart.
    const u64 uTicks = (u64)std::chrono::steady_clock::now().time_since_epoch().count();
    return (u32)(uTicks ^ (uTicks >> 32)) ^ ((u32)getpid() * 2654435761u);
}
