#pragma once
// The butterflies of the house world: they flutter between flower spots
// along the world's edge by day in dry weather, rest on a spot for a while,
// flee from villagers and withdraw beyond the edge at night or in the wet.
// Made on first use and kept for the run; never saved.
#include "core/vyoTypes.h"

constexpr i32 ButterflyFlock_c_iCount = 9;
constexpr i32 ButterflyFlock_c_iNumSpotLists = 20;

enum eButterflyState : i32 {
    eButterfly_Flying = 1,
    eButterfly_Resting = 2,
    eButterfly_Wandering = 3,
};

struct Butterfly {
    u8 active = 0;
    i32 x = 0, y = 0;
    // The drawn size: the frame's size times the scale.
    i32 offsetX = 0, offsetY = 0;
    i32 spotList = -1;
    i32 targetX = 0, targetY = 0;
    i32 velocityX = 0, velocityY = 0;
    i32 colour = 0;
    i32 wingFrame = 0;
    i32 counter = 0;
    i32 scale = 100; // per cent
    i32 state = eButterfly_Resting;
};

class CButterflyFlock {
public:
    // The flock, made on first use with nine butterflies resting on their
    // first spots.
    static CButterflyFlock& Instance();
    // Forgets the flock, so that the next use makes it again (tests).
    static void Destroy();

    // First thing in the house-scene tick, unless the game is frozen.
    static void Update();
    // Right after the weather, over the world and the night mask.
    static void Draw();
    // Every butterfly nearer than 150 pixels on both axes flees.
    static void ScareNear(vyoPoint pt);

    void Reset();
    void Populate(i32 iCount);
    void ChooseSpot(i32 i);
    void Flee(i32 i);
    void Think(i32 i);
    void Steer(i32 i);
    void Step();
    void DrawAll() const;

    Butterfly& Get(i32 i) { return m_aFlies[(i >= 0 && i < ButterflyFlock_c_iCount) ? i : 0]; }
    // Spot list iList's spots and their count (0 outside the lists).
    static i32 SpotCount(i32 iList);
    static vyoPoint Spot(i32 iList, i32 iSpot);

private:
    CButterflyFlock();

    Butterfly m_aFlies[ButterflyFlock_c_iCount];
    class vyoImageGrid* m_pStrip = nullptr;
};
