#pragma once
// Smoke emitters of the house: each puffs floating smoke effects near its
// point at its rate while it is on.
class CSmoke {
public:
    // One house-scene update: due emitters puff.
    static void Update();
};
