#pragma once
// All game randomness goes through RandomInt. The source is replaceable so
// that tests can script the values a draw returns.
#include "core/vyoTypes.h"

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A value in [0, n) for n > 0 (for negative n, the C remainder's range).
    virtual int Next(int n) = 0;
    virtual void Seed(u32 uSeed) = 0;
};

// The C library's rand() modulo n.
IRandomSource* SystemRandomSource();
// Installs a source; nullptr restores the C library's generator.
void SetRandomSource(IRandomSource* pSource);

// 0 when n is 0 (nothing is drawn); otherwise the source's value for n.
int RandomInt(int n);
void SeedRandom(u32 uSeed);
// A seed from the system's entropy, so that two copies started in the same
// second play different games.
u32 EntropySeed();
