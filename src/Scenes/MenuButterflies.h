#pragma once
// The butterflies of the title screen.
class CMenuButterflies {
public:
    // Deletes them at shutdown.
    static void Destroy();
};
