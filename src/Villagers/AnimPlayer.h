#pragma once
// A villager's player of the animation table: it steps one animation and
// writes the body cel, head frame and head pose it shows.
#include "core/vyoTypes.h"

class CAnimPlayer {
public:
    // Starts animation iAnim (none for an index the table lacks or an
    // animation without frames); fSpeed 0 plays at the animation's own speed.
    void Start(i32 iAnim, bool bReverse, f32 fSpeed);
    // One game frame: moves the clock on and, when the shown frame changes,
    // writes the frame's cel, head frame and head pose.
    void Advance(i32& riCel, i32& riHeadFrame, i32& riHeadPose);
    // Stops the animation; the villager keeps what it shows.
    void Stop();
    // The playing speed: a negative one counts as 1, and no speed passes the
    // player's maximum.
    void SetSpeed(f32 fSpeed);

    i32 m_iAnim = -1; // -1: none
    f32 m_fClock = 0.0f; // frames played
    f32 m_fSpeed = 0.0f; // frames per game frame
    f32 m_fMaxSpeed = 0.7f;
    bool m_bReverse = false;
    i32 m_iLastFrame = -1; // -1 after a start
    bool m_bFirstFrame = false;
};
