/*
 * Replaces the binary's global operator new and delete with malloc and free, adding one to a
 * shared count for each allocation made through them while an AllocationCounter lives. The
 * constructor zeroes the count and opens the gate, and the destructor shuts it. Counters must not
 * overlap, as they share one flag and one count.
 */
#include "support/AllocationCounter.h"
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_bCounting{false};
std::atomic<int> g_iAllocations{0};

void* CountedAllocNoThrow(std::size_t n) noexcept
{
    if (g_bCounting.load())
        g_iAllocations.fetch_add(1);
    // malloc(0) may return null, which would pass for a failed allocation, so a size of 0 asks for
    // one byte.
    return std::malloc(n ? n : 1);
}

void* CountedAlloc(std::size_t n)
{
    if (void* p = CountedAllocNoThrow(n))
        return p;
    throw std::bad_alloc();
}
} // namespace

AllocationCounter::AllocationCounter()
{
    g_iAllocations = 0;
    g_bCounting = true;
}

AllocationCounter::~AllocationCounter() { g_bCounting = false; }

int AllocationCounter::Count() const { return g_iAllocations.load(); }

void* operator new(std::size_t n) { return CountedAlloc(n); }
void* operator new[](std::size_t n) { return CountedAlloc(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return CountedAllocNoThrow(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return CountedAllocNoThrow(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
