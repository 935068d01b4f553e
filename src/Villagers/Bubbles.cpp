/*
 * Runs one stream of bubbles held in s_stream, which the static methods of CBubbles share. Update
 * moves the live bubbles, trims the used range and, while the stream is on, adds a puff of one to
 * three at intervals of just over 100 ms. New bubbles take the first dead slot, so count marks the
 * end of the range to walk and dead slots may lie inside it. Draw paints that range relative to
 * the camera. Each bubble copies the origin as it rises, so Start can move the stream without
 * dragging along those already in the air.
 */
#include "Villagers/Bubbles.h"
#include "House/Camera.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "core/vyoRandom.h"
#include "core/vyoTime.h"
#include "graphics/vyoGraphics.h"
#include <algorithm>

namespace {

constexpr i32 c_images[2] = {eImage_Bubbles1, eImage_Bubbles2};
constexpr i32 c_iLastFrame = 10;
constexpr u32 c_uSpawnIntervalMs = 100;

struct BubbleStream {
    bool on = false;
    vyoPoint origin;
    u32 nextSpawn = 0;
    i32 count = 0;
    CBubbleParticle particles[Bubbles_c_iMaxParticles];
};

BubbleStream s_stream;
const CBubbleParticle c_deadParticle;

void Drift(CBubbleParticle& p)
{
    p.dx += p.vx;
    p.dy += p.vy;
    if (p.delay > 0) {
        --p.delay;
    } else if (RandomInt(13) <= 2 && ++p.frame >= p.lastFrame) {
        p.alive = false;
        return;
    }
    if (RandomInt(100) <= 9) {
        const i32 iLift = RandomInt(2) + 1;
        p.dy -= (f32)iLift;
    }
    if (RandomInt(100) <= 6) {
        const i32 iSway = RandomInt(4);
        p.dx -= (f32)iSway + 0.5f;
    }
    // The rise slows.
    if (p.vy < 0.0f && RandomInt(10) <= 3)
        p.vy += 0.2f;
}

// fRise and fSway are the bases of the whole puff's velocities.
void Rise(f32 fRise, f32 fSway)
{
    auto it = std::find_if(std::begin(s_stream.particles), std::end(s_stream.particles),
                           [](const CBubbleParticle& p) { return !p.alive; });
    // With all 200 slots alive the new bubble is dropped.
    if (it == std::end(s_stream.particles))
        return;
    CBubbleParticle& p = *it;
    p.image = RandomInt(2);
    p.alive = true;
    p.origin = s_stream.origin;
    const i32 iVx = RandomInt(4);
    p.vx = (f32)iVx * 0.7f + fSway;
    const i32 iVy = RandomInt(4);
    p.vy = (f32)iVy * 0.7f + fRise;
    const i32 iDx = RandomInt(30);
    // Scatters the start over -14 to 15 across and, below, -19 to 20 down.
    p.dx = (f32)(15 - iDx);
    const i32 iDy = RandomInt(40);
    p.dy = (f32)(20 - iDy);
    p.frame = RandomInt(5);
    p.lastFrame = c_iLastFrame;
    const i32 iSize = RandomInt(40);
    p.size = 120 - iSize;
    p.delay = RandomInt(50);
    // Taking slot 7 lifts count to at least 8; without this Update and Draw would pass the bubble
    // by.
    s_stream.count = std::max(s_stream.count, (i32)(it - std::begin(s_stream.particles)) + 1);
}

} // namespace

void CBubbles::Start(vyoPoint pt)
{
    s_stream.on = true;
    s_stream.origin = pt;
}

void CBubbles::Stop() { s_stream.on = false; }

void CBubbles::Reset()
{
    const bool bOn = s_stream.on;
    const vyoPoint origin = s_stream.origin;
    s_stream = BubbleStream();
    s_stream.on = bOn;
    s_stream.origin = origin;
}

void CBubbles::Update()
{
    for (i32 i = 0; i < s_stream.count; ++i)
        if (s_stream.particles[i].alive)
            Drift(s_stream.particles[i]);
    // Trims dead slots from the end alone; gaps lower down wait for reuse.
    while (s_stream.count > 0 && !s_stream.particles[s_stream.count - 1].alive)
        --s_stream.count;

    const u32 uNow = GetTickMs();
    // The signed difference survives the tick counter wrapping: at tick 5 with nextSpawn at
    // 4294967290 it is 11, so the puff is due.
    if (!s_stream.on || (i32)(uNow - s_stream.nextSpawn) <= 0)
        return;
    const i32 iNew = RandomInt(3) + 1;
    // Drawn once per puff so its bubbles move together: the rise base runs from -6.0 to -0.5, the
    // sway base from -5.0 to 1.0.
    const i32 iRise = RandomInt(12);
    const i32 iSway = RandomInt(21);
    for (i32 i = 0; i < iNew; ++i)
        Rise((f32)iRise * 0.5f - 6.0f, (f32)iSway * 0.3f - 5.0f);
    s_stream.nextSpawn = uNow + c_uSpawnIntervalMs;
}

void CBubbles::Draw()
{
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    if (!pGraphics || s_stream.count == 0)
        return;
    // The manager keeps the strips; no reference is held across frames.
    CImageManager* pImages = CImageManager::Instance();
    vyoImageGrid* pStrips[2];
    for (i32 i = 0; i < 2; ++i) {
        pStrips[i] = pImages->GetStrip(c_images[i]);
        pImages->Release(c_images[i], false);
    }
    const vyoPoint camera = Camera.GetOrigin();
    for (i32 i = 0; i < s_stream.count; ++i) {
        const CBubbleParticle& p = s_stream.particles[i];
        if (!p.alive || !pStrips[p.image])
            continue;
        pGraphics->DrawFrameScaled(pStrips[p.image], p.origin.x + (i32)p.dx - camera.x,
                                   p.origin.y + (i32)p.dy - camera.y, p.frame, p.size, false);
    }
}

bool CBubbles::IsOn() { return s_stream.on; }

i32 CBubbles::GetCount() { return s_stream.count; }

const CBubbleParticle& CBubbles::GetParticle(i32 i)
{
    // An index outside the array yields the shared dead particle, so the reference is valid for
    // any i.
    return i >= 0 && i < Bubbles_c_iMaxParticles ? s_stream.particles[i] : c_deadParticle;
}
