/*
 * Takes birds through three states, flying, landed and restless, in the shared records of s_birds.
 * Spawn empties the records, draws whether birds come, and fills them through Launch for points in
 * view or Add for the others. Update gives every active bird one step: UpdateFlying lands it or
 * retires it, UpdateLanded plays its activity until the rest timer runs out, and TakeOff sends a
 * restless one up. ScareNear only makes birds restless, so startled ones leave through TakeOff
 * too. Update and QueueDrawElements do nothing while bSpawned is false.
 */
#include "NPC/Bird.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Utils/SceneManager.h"
#include "core/vyoAssert.h"
#include "core/vyoRandom.h"
#include <cmath>

namespace {

constexpr vyoRect c_aSpawnAreas[Bird_c_iMaxSpawnAreas] = {
    {93, 1150, 344, 1926}, {1274, 1784, 1482, 1946}, {1720, 1589, 1923, 1655}, {1553, 311, 1946, 757}};
// Most spawns bring no birds: only a draw of 0-7 out of 100 does.
constexpr i32 c_iSpawnChanceAbove = 7;
constexpr i32 c_iMaxPointDraws = 40;
// A bird leaves for good 21 pixels above the world's top.
constexpr i32 c_iGoneFixedY = -2100;
constexpr i32 c_iFlyingLayer = 8;
constexpr i32 c_iLandedLayer = 6;

struct Birds {
    BirdRecord birds[Bird_c_iMaxBirds];
    vyoImageGrid* pBird = nullptr;
    vyoImageGrid* pShadow = nullptr;
    vyoRect areas[Bird_c_iMaxSpawnAreas] = {};
    i32 iNumSpawnAreas = 0;
    bool bSpawned = false;
};
Birds s_birds;

f32 RandomScale() { return (f32)(80 + RandomInt(40)) / 100.0f; }
i32 RestTimer() { return 30 + RandomInt(90); }

BirdRecord* FreeRecord()
{
    for (BirdRecord& b : s_birds.birds)
        if (!b.active)
            return &b;
    return nullptr;
}

void StartRestless(BirdRecord& b)
{
    b.state = eBirdState_Restless;
    b.frame = 0;
}

// The velocity is the whole distance in pixels but is added to hundredths of a pixel, so an
// approach takes 100 updates. From x 300 to 500 the velocity is 200, and fixedX goes from 30000 to
// 50000, which is 500 again.
void UpdateFlying(BirdRecord& b)
{
    b.fixedX += b.velocityX;
    b.fixedY += b.velocityY;
    b.x = b.fixedX / 100;
    b.y = b.fixedY / 100;
    // The exact comparison works because Launch aims so that both coordinates meet the target on
    // the same update. A bird that took off has targetY -300 and never passes the first test.
    if (b.targetY >= 1 && b.x == b.targetX && b.y == b.targetY) {
        b.state = eBirdState_Landed;
        b.activity = b.landingActivity;
        b.frame = 0;
        b.timer = RestTimer();
        return;
    }
    if (b.fixedY <= c_iGoneFixedY) {
        b.active = 0;
        return;
    }
    if (b.counter++ >= 2) {
        b.counter = 0;
        b.frame = (b.frame + 1) % 4;
    }
}

// Each update gives a restless bird 5 chances in 100 to go, so birds startled together need not
// rise together.
void TakeOff(BirdRecord& b)
{
    if (RandomInt(100) > 4)
        return;
    b.state = eBirdState_Flying;
    const i32 iSpeed = 600 + RandomInt(400);
    const bool bLeft = RandomInt(2) == 1;
    b.velocityX = bLeft ? -iSpeed : iSpeed;
    // The climb grows with the distance to the top: from y 1200 it is -1500, or 15 pixels an
    // update, and the bird is gone after 82 updates.
    b.velocityY = -300 - b.y;
    b.targetX = b.x + b.velocityX;
    b.targetY = -300;
    // The fixed position is rebuilt here since hopping moves only x and y.
    b.fixedX = b.x * 100;
    b.fixedY = b.y * 100;
    b.facing = b.velocityX >= 1 ? CBird::c_iFacingRight : CBird::c_iFacingLeft;
}

void MaybeChooseActivity(BirdRecord& b)
{
    if (RandomInt(100) > 4)
        return;
    const i32 iActivity = RandomInt(3);
    // Hop and Peck share the counter, so a new activity must start it at 0; drawing the same
    // activity again leaves its rhythm alone.
    if (iActivity != b.activity)
        b.counter = 0;
    b.activity = iActivity;
}

void Turn(BirdRecord& b) { b.facing = b.facing == CBird::c_iFacingLeft ? CBird::c_iFacingRight : CBird::c_iFacingLeft; }

void Hop(BirdRecord& b)
{
    b.frame = 0;
    const i32 c = ++b.counter;
    // The height follows a parabola cut to whole pixels: 3, 4 and 1 for counts 1 to 3, then -4 at
    // count 4, which ends the hop.
    b.hopHeight = (i32)(5.0f * (f32)c - 1.5f * (f32)(c * c));
    const i32 iStep = b.facing == CBird::c_iFacingLeft ? -1 : 1;
    b.x += iStep;
    if (!ContentMap.IsOpenGround(vyoPoint(b.x, b.y))) {
        b.x -= iStep;
        Turn(b);
    } else if (RandomInt(100) <= 2) {
        Turn(b);
    }
    if (b.hopHeight <= 0) {
        // The hop ends on the ground, not at the height below it that the
        // last step reached.
        b.hopHeight = 0;
        b.counter = 0;
        b.activity = eBirdActivity_Stand;
        MaybeChooseActivity(b);
    }
}

void Peck(BirdRecord& b)
{
    if (b.counter++ >= 5) {
        b.counter = 0;
        if (b.frame == 1)
            b.frame = 0;
        else if (RandomInt(100) < 40)
            b.frame = 1;
    }
    MaybeChooseActivity(b);
}

void UpdateLanded(BirdRecord& b)
{
    // The timer is tested before it is lowered, so 30 runs out on the 31st update. The activity
    // still runs in the update that makes the bird restless.
    if (b.timer-- <= 0)
        StartRestless(b);
    switch (b.activity) {
    case eBirdActivity_Hop:
        Hop(b);
        break;
    case eBirdActivity_Peck:
        Peck(b);
        break;
    default:
        MaybeChooseActivity(b);
        break;
    }
}

void DrawCell(vyoImageGrid* pGrid, vyoPoint pt, i32 iFrame, f32 fScale)
{
    if (pGrid)
        CSceneManager::DrawGridCell(pGrid, pt, 0, iFrame, fScale, 1.0f);
}

// Draws points until one is open ground, but gives up after 40, so an area without any cannot hang
// the game. The returned point means something only when bFound is true.
vyoPoint OpenPointIn(const vyoRect& rc, bool& bFound)
{
    for (i32 i = 0; i < c_iMaxPointDraws; ++i) {
        const i32 x = rc.x1 + RandomInt(rc.x2 - rc.x1);
        const i32 y = rc.y1 + RandomInt(rc.y2 - rc.y1);
        if (ContentMap.IsOpenGround(vyoPoint(x, y))) {
            bFound = true;
            return vyoPoint(x, y);
        }
    }
    bFound = false;
    return vyoPoint();
}

void DrawBird(i32 iIndex) { CBird::DrawElement(iIndex); }

} // namespace

void CBird::Load()
{
    CImageManager* pImages = CImageManager::Instance();
    s_birds.pBird = pImages->GetStrip(eImage_Bird);
    s_birds.pShadow = pImages->GetStrip(eImage_BirdShadow);
    CSceneManager::SetOwnerCallback(eSceneElement_Bird, DrawBird);
    Spawn();
}

void CBird::Release()
{
    s_birds.pBird = s_birds.pShadow = nullptr;
    CSceneManager::SetOwnerCallback(eSceneElement_Bird, nullptr);
}

void CBird::AddSpawnArea(const vyoRect& rc)
{
    VYO_ASSERT(s_birds.iNumSpawnAreas < Bird_c_iMaxSpawnAreas);
    if (s_birds.iNumSpawnAreas < Bird_c_iMaxSpawnAreas)
        s_birds.areas[s_birds.iNumSpawnAreas++] = rc;
}

void CBird::Spawn()
{
    for (BirdRecord& b : s_birds.birds)
        b = BirdRecord();
    s_birds.bSpawned = false;
    s_birds.iNumSpawnAreas = 0;
    for (const vyoRect& rc : c_aSpawnAreas)
        AddSpawnArea(rc);
    if (RandomInt(100) > c_iSpawnChanceAbove) {
        s_birds.bSpawned = true;
        return;
    }
    const i32 iCount = RandomInt(4) + 5;
    const vyoRect& area = s_birds.areas[RandomInt(s_birds.iNumSpawnAreas)];
    for (i32 i = 0; i < iCount; ++i) {
        bool bFound = false;
        const vyoPoint pt = OpenPointIn(area, bFound);
        if (!bFound)
            return;
        // At most eight birds share nine records, so Launch fails here only for a point out of
        // view; that bird is put straight on the ground.
        if (!Launch(pt, eBirdActivity_Stand))
            Add(pt, true);
    }
    s_birds.bSpawned = true;
}

bool CBird::Launch(vyoPoint pt, i32 iLandingActivity)
{
    const vyoPoint origin = Camera.GetOrigin();
    const i32 iLeft = ViewOffset.x + origin.x, iRight = ViewSize.x + origin.x;
    const i32 iTop = ViewOffset.y + origin.y, iBottom = ViewSize.y + origin.y;
    if (pt.x < iLeft || pt.x > iRight || pt.y < iTop || pt.y > iBottom)
        return false;
    BirdRecord* p = FreeRecord();
    if (!p)
        return false;
    BirdRecord& b = *p;
    b = BirdRecord();
    b.active = 1;
    b.landingActivity = iLandingActivity;
    // The bird enters from the nearer side, 100 pixels outside the view, and 200 to 400 below its
    // landing point. With a view from 0 to 800, a point at 300 gives x -100, velocity 400 and a
    // bird facing right.
    const bool bFromLeft = pt.x < iLeft + (iRight - iLeft) / 2;
    const i32 x = bFromLeft ? iLeft - 100 : iRight + 100;
    b.facing = bFromLeft ? c_iFacingRight : c_iFacingLeft;
    const i32 y = pt.y + 200 + 100 * RandomInt(3);
    b.x = x;
    b.y = y;
    b.targetX = pt.x;
    b.targetY = pt.y;
    b.fixedX = x * 100;
    b.fixedY = y * 100;
    b.velocityX = pt.x - x;
    b.velocityY = pt.y - y;
    b.scale = RandomScale();
    b.state = eBirdState_Flying;
    return true;
}

bool CBird::Add(vyoPoint pt, bool bFlock)
{
    BirdRecord* p = FreeRecord();
    if (!p)
        return false;
    BirdRecord& b = *p;
    b = BirdRecord();
    b.active = 1;
    b.x = pt.x;
    b.y = pt.y;
    b.flock = bFlock ? 1 : 0;
    b.scale = RandomScale();
    b.timer = RestTimer();
    b.facing = RandomInt(100) < 50 ? c_iFacingLeft : c_iFacingRight;
    return true;
}

void CBird::Update()
{
    if (!s_birds.bSpawned)
        return;
    for (BirdRecord& b : s_birds.birds) {
        if (!b.active)
            continue;
        switch (b.state) {
        case eBirdState_Flying:
            UpdateFlying(b);
            break;
        case eBirdState_Restless:
            TakeOff(b);
            break;
        default:
            UpdateLanded(b);
            break;
        }
    }
}

i32 CBird::ScareNear(vyoPoint pt, i32 iDistance)
{
    i32 iCount = 0;
    for (i32 i = 0; i < Bird_c_iMaxBirds; ++i) {
        BirdRecord& b = s_birds.birds[i];
        if (!b.active || b.state != eBirdState_Landed)
            continue;
        // The limit itself is outside: a bird 30 across and 40 down is 50 away, startled at 51 but
        // not at 50.
        const f64 dx = (f64)b.x - pt.x, dy = (f64)b.y - pt.y;
        if (std::sqrt(dx * dx + dy * dy) >= (f64)iDistance)
            continue;
        if (!b.flock) {
            StartRestless(b);
            ++iCount;
            continue;
        }
        // A flock goes up together, however far its later birds are.
        for (i32 j = i; j < Bird_c_iMaxBirds; ++j) {
            BirdRecord& f = s_birds.birds[j];
            if (f.active && f.flock) {
                StartRestless(f);
                ++iCount;
            }
        }
        break;
    }
    return iCount;
}

void CBird::QueueDrawElements()
{
    if (!s_birds.bSpawned)
        return;
    for (i32 i = 0; i < Bird_c_iMaxBirds; ++i) {
        const BirdRecord& b = s_birds.birds[i];
        if (!b.active)
            continue;
        if (b.state == eBirdState_Flying)
            CSceneManager::AddElement(eSceneElement_Bird, i, c_iFlyingLayer, 0);
        else
            CSceneManager::AddElement(eSceneElement_Bird, i, c_iLandedLayer, b.y);
    }
}

// Frames of the strip: 0 standing and 1 pecking facing right, 2 and 3 the
// same facing left, 4-7 flying right, 8-11 flying left.
void CBird::DrawElement(i32 iIndex)
{
    if (iIndex < 0 || iIndex >= Bird_c_iMaxBirds)
        return;
    const BirdRecord& b = s_birds.birds[iIndex];
    if (b.state == eBirdState_Flying) {
        DrawCell(s_birds.pShadow, vyoPoint(b.x - 23, b.y + 18), 0, b.scale);
        // Left-facing cells follow the right-facing ones: flying frame 2 is cell 6 to the right
        // and 10 to the left.
        DrawCell(s_birds.pBird, vyoPoint(b.x - 23, b.y - 19), b.frame + (b.facing == c_iFacingLeft ? 8 : 4), b.scale);
        return;
    }
    DrawCell(s_birds.pShadow, vyoPoint(b.x - 23, b.y - 16 - b.hopHeight), 0, b.scale);
    DrawCell(s_birds.pBird, vyoPoint(b.x - 23, b.y - 19 - b.hopHeight), b.frame + (b.facing == c_iFacingLeft ? 2 : 0),
             b.scale);
}

const BirdRecord& CBird::Get(i32 i) { return s_birds.birds[(i >= 0 && i < Bird_c_iMaxBirds) ? i : 0]; }
// An index out of range gives bird 0 instead of an invalid reference, so a write through a bad
// index changes that bird.
BirdRecord& CBird::Edit(i32 i) { return s_birds.birds[(i >= 0 && i < Bird_c_iMaxBirds) ? i : 0]; }
bool CBird::HasSpawned() { return s_birds.bSpawned; }
i32 CBird::GetSpawnAreaCount() { return s_birds.iNumSpawnAreas; }
const vyoRect& CBird::GetSpawnArea(i32 i) { return s_birds.areas[(i >= 0 && i < Bird_c_iMaxSpawnAreas) ? i : 0]; }
