#pragma once
// The small flock of birds that sometimes comes down on the garden: birds
// that land in view fly in from the side, the others are simply there; they
// stand, hop and peck, fly off after a while, and are startled away by
// villagers who come near. Nothing of them is saved.
#include "core/vyoTypes.h"

constexpr i32 Bird_c_iMaxBirds = 9;
constexpr i32 Bird_c_iMaxSpawnAreas = 4;

enum eBirdState : i32 {
    eBirdState_Landed = 1,
    eBirdState_Restless = 2,
    eBirdState_Flying = 3,
};

enum eBirdActivity : i32 {
    eBirdActivity_Stand = 0,
    eBirdActivity_Hop = 1,
    eBirdActivity_Peck = 2,
};

struct BirdRecord {
    i32 x = 0, y = 0;
    // Where a flying bird lands; a target y below 1: it is flying off.
    i32 targetX = 0, targetY = 0;
    // The position and velocity in hundredths of a pixel while flying.
    i32 fixedX = 0, fixedY = 0;
    i32 velocityX = 0, velocityY = 0;
    u8 active = 0;
    // Placed on the ground rather than flown in: startled together.
    u8 flock = 0;
    i32 counter = 0;
    // Updates left before a landed bird grows restless.
    i32 timer = 0;
    i32 frame = 0;
    f32 scale = 1.0f;
    i32 facing = 0; // 0 right, 3 left
    i32 state = eBirdState_Landed;
    i32 activity = eBirdActivity_Stand;
    i32 landingActivity = eBirdActivity_Stand;
    i32 hopHeight = 0;
};

class CBird {
public:
    static constexpr i32 c_iFacingRight = 0;
    static constexpr i32 c_iFacingLeft = 3;

    // Takes the two strips, then spawns (the world data's loading step);
    // Release frees nothing, the image manager owns the strips.
    static void Load();
    static void Release();
    // Clears every bird and maybe brings a flock down (a load, a new game
    // and the house scene becoming active).
    static void Spawn();
    static void AddSpawnArea(const vyoRect& rc);
    // A bird flies in to land on pt (in view only); false when it cannot.
    static bool Launch(vyoPoint pt, i32 iLandingActivity);
    // A bird stands on pt; false when every record is taken.
    static bool Add(vyoPoint pt, bool bFlock);
    // Once per house-scene tick unless the game is frozen.
    static void Update();
    // Startles the landed birds nearer than iDistance; a flock bird takes
    // every later flock bird with it. Answers how many were startled.
    static i32 ScareNear(vyoPoint pt, i32 iDistance);
    // Puts the birds into the world draw list / draws one of them.
    static void QueueDrawElements();
    static void DrawElement(i32 iIndex);

    static const BirdRecord& Get(i32 i);
    static BirdRecord& Edit(i32 i);
    static bool HasSpawned();
    static i32 GetSpawnAreaCount();
    static const vyoRect& GetSpawnArea(i32 i);
};
