#pragma once
// Counts the global allocations made while a counter lives, for tests that
// hold code to allocating nothing. A binary that uses it gets this file's
// replaced operator new (counting only while a counter lives).
#include "core/vyoRandom.h"

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    int Count() const;
};

// Hands out a fixed value without recording anything: a recording source
// would allocate as its record grows.
class FixedRandom : public IRandomSource {
public:
    FixedRandom() { SetRandomSource(this); }
    ~FixedRandom() override { SetRandomSource(nullptr); }
    int Next(int n) override { return n > 1 ? 1 : 0; }
    void Seed(u32) override {}
};
