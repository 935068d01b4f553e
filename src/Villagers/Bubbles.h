#pragma once
// The stream of bubbles that rises from a piece of furniture while it is
// used: up to 200 drifting bubbles of different sizes.
#include "core/vyoTypes.h"

constexpr i32 Bubbles_c_iMaxParticles = 200;

// One bubble; its place is the stream's origin when it rose plus its offset.
struct CBubbleParticle {
    i32 image = 0; // 0 or 1: which of the two bubble strips
    bool alive = false;
    i32 delay = 0; // steps before the frame starts advancing
    vyoPoint origin;
    i32 frame = 0;
    i32 lastFrame = 0; // the bubble bursts when its frame reaches this
    f32 vx = 0.0f;
    f32 vy = 0.0f;
    f32 dx = 0.0f;
    f32 dy = 0.0f;
    i32 size = 100; // percent of the strip's size
};

class CBubbles {
public:
    // The stream starts rising at the world point pt / stops (the live
    // bubbles finish).
    static void Start(vyoPoint pt);
    static void Stop();
    // No bubbles, stream off (a new game).
    static void Reset();
    // One house-scene update: the bubbles drift and play their frames, new
    // ones rise while the stream is on.
    static void Update();
    // Draws the live bubbles.
    static void Draw();

    static bool IsOn();
    // One more than the highest particle in use.
    static i32 GetCount();
    static const CBubbleParticle& GetParticle(i32 i);
};
