/*
 * Flies one shared flock between the fixed spots of the spot lists and draws it by day. Step lets
 * some butterflies Think, which may pick a new spot in fair weather and calls Flee otherwise, then
 * moves each active one by its velocity. Steer, called only on some wing changes, turns the
 * distance to the target into a small speed. Instance creates the flock on first use, so Update,
 * Draw or ScareNear after Destroy starts a new one.
 */
#include "NPC/ButterflyFlock.h"
#include "House/Camera.h"
#include "House/Daylight.h"
#include "House/Weather.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "core/vyoRandom.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"
#include <cstdlib>
#include <memory>
#include <algorithm>

namespace {

struct SpotList {
    i32 iCount;
    vyoPoint spots[5];
};
constexpr SpotList c_aSpotLists[ButterflyFlock_c_iNumSpotLists] = {
#include "NPC/ButterflySpots.inc"
};

constexpr i32 c_iScareDistance = 150;
// Fleeing heads beyond the edge the butterfly is near.
constexpr i32 c_iNearEdgeLow = 99;
constexpr i32 c_iNearEdgeHigh = 1901;
constexpr i32 c_iBeyondLow = -140;
constexpr i32 c_iBeyondHigh = 2188;
constexpr i32 c_iMaxSpeed = 5;
constexpr i32 c_iRestRange = 5;

std::unique_ptr<CButterflyFlock> s_pFlock;

bool IsFairWeather()
{
    const i32 iKind = CWeather::GetKind();
    return (iKind == eWeather_Clear || iKind == eWeather_Sunbeams) && CDaylight::IsDay();
}

} // namespace

CButterflyFlock::CButterflyFlock()
{
    m_pStrip = CImageManager::Instance()->GetStrip(eImage_Butterflygreen);
    Reset();
    Populate(ButterflyFlock_c_iCount);
}

CButterflyFlock& CButterflyFlock::Instance()
{
    if (!s_pFlock)
        s_pFlock.reset(new CButterflyFlock());
    return *s_pFlock;
}

void CButterflyFlock::Destroy()
{
    if (s_pFlock && s_pFlock->m_pStrip)
        CImageManager::Instance()->Release(eImage_Butterflygreen, false);
    s_pFlock.reset();
}

i32 CButterflyFlock::SpotCount(i32 iList)
{
    return iList >= 0 && iList < ButterflyFlock_c_iNumSpotLists ? c_aSpotLists[iList].iCount : 0;
}

vyoPoint CButterflyFlock::Spot(i32 iList, i32 iSpot)
{
    if (iSpot < 0 || iSpot >= SpotCount(iList))
        return vyoPoint();
    return c_aSpotLists[iList].spots[iSpot];
}

void CButterflyFlock::Reset()
{
    for (Butterfly& b : m_aFlies)
        b = Butterfly();
}

void CButterflyFlock::Populate(i32 iCount)
{
    vyoRect frame{0, 0, 0, 0};
    if (m_pStrip)
        m_pStrip->GetFrameRect(0, &frame);
    for (i32 i = 0; i < iCount && i < ButterflyFlock_c_iCount; ++i) {
        // ChooseSpot comes first because the start position is its target; the state it sets is
        // replaced by resting.
        ChooseSpot(i);
        Butterfly& b = m_aFlies[i];
        b.active = 1;
        b.velocityX = b.velocityY = 0;
        b.x = b.targetX;
        b.y = b.targetY;
        b.state = eButterfly_Resting;
        b.colour = RandomInt(5);
        b.scale = 30 + RandomInt(40);
        b.offsetX = frame.Width() * b.scale / 100;
        b.offsetY = frame.Height() * b.scale / 100;
    }
}

void CButterflyFlock::ChooseSpot(i32 i)
{
    Butterfly& b = Get(i);
    if (b.spotList < 0) {
        // The first pick spreads the flock: butterflies 0-3 start in lists 0-5, 4-6 in 6-11 and
        // later ones in 13-18, wrapped at the list count.
        const i32 iFirst = i <= 3 ? 0 : (i <= 6 ? 6 : 13);
        b.spotList = (iFirst + RandomInt(6)) % ButterflyFlock_c_iNumSpotLists;
    } else if (RandomInt(100) >= 11) {
        const i32 iSteps = RandomInt(4);
        const bool bBack = RandomInt(2) == 1;
        // Going back adds the list count less the steps, since % of a negative number would give a
        // negative index. Three back from list 1 is the last list but one.
        b.spotList = (b.spotList + (bBack ? ButterflyFlock_c_iNumSpotLists - iSteps : iSteps)) %
                     ButterflyFlock_c_iNumSpotLists;
    }
    const vyoPoint spot = Spot(b.spotList, RandomInt(SpotCount(b.spotList)));
    b.targetX = spot.x;
    b.targetY = spot.y;
    b.state = RandomInt(3) == 0 ? eButterfly_Wandering : eButterfly_Flying;
}

void CButterflyFlock::Flee(i32 i)
{
    Butterfly& b = Get(i);
    if (!b.active || b.spotList < 0)
        return;
    // The edges are tested in this order and only one coordinate is replaced. Away from them the
    // target stays, and the butterfly flies on to it.
    if (b.y >= c_iNearEdgeHigh)
        b.targetY = c_iBeyondHigh;
    else if (b.y <= c_iNearEdgeLow)
        b.targetY = c_iBeyondLow;
    else if (b.x >= c_iNearEdgeHigh)
        b.targetX = c_iBeyondHigh;
    else if (b.x <= c_iNearEdgeLow)
        b.targetX = c_iBeyondLow;
    b.state = eButterfly_Flying;
}

void CButterflyFlock::Think(i32 i)
{
    Butterfly& b = Get(i);
    if (!IsFairWeather()) {
        Flee(i);
        return;
    }
    // A resting butterfly comes here on every step and leaves with 3 chances in 100; a wandering
    // one comes in 3 of 100 steps and then changes spot 5 times in 100.
    if ((b.state == eButterfly_Wandering && RandomInt(100) <= 4) ||
        (b.state == eButterfly_Resting && RandomInt(100) <= 2))
        ChooseSpot(i);
}

void CButterflyFlock::Steer(i32 i)
{
    Butterfly& b = Get(i);
    const i32 jitterX = RandomInt(240);
    // The jitter shifts the aim by -119 to 120 pixels. At 500 pixels away the result is 7 to 12,
    // cut to 5 below; right at the target it is -2 to 2, so the butterfly flutters about it.
    b.velocityX = (b.targetX - jitterX - b.x + 120) / 50;
    const i32 jitterY = RandomInt(240);
    b.velocityY = (b.targetY - jitterY - b.y + 120) / 50;
    if (b.state != eButterfly_Flying) {
        b.velocityX *= 1 + RandomInt(2);
        b.velocityY *= 1 + RandomInt(2);
    }
    b.velocityX = std::clamp(b.velocityX, -c_iMaxSpeed, c_iMaxSpeed);
    b.velocityY = std::clamp(b.velocityY, -c_iMaxSpeed, c_iMaxSpeed);
    // Only a flying butterfly settles. Its velocity must be cleared, as Step adds it while resting
    // too.
    if (b.state == eButterfly_Flying && std::abs(b.x - b.targetX) <= c_iRestRange &&
        std::abs(b.y - b.targetY) <= c_iRestRange) {
        b.state = eButterfly_Resting;
        b.velocityX = b.velocityY = 0;
    }
}

void CButterflyFlock::Step()
{
    for (i32 i = 0; i < ButterflyFlock_c_iCount; ++i) {
        Butterfly& b = m_aFlies[i];
        if (!b.active)
            continue;
        if (b.state == eButterfly_Resting || RandomInt(100) <= 2)
            Think(i);
        b.x += b.velocityX;
        b.y += b.velocityY;
        const i32 iOld = b.counter++;
        const bool bResting = b.state == eButterfly_Resting;
        // A butterfly leaving its rest may bring a count well above 2, so the test is >= and it
        // reacts at once. Otherwise the wings change on every third step, or every 41st at rest.
        if ((!bResting && iOld >= 2) || (bResting && iOld >= 40)) {
            b.counter = 0;
            b.wingFrame += RandomInt(3);
            if (b.wingFrame > 1)
                b.wingFrame = 0;
            if ((b.state == eButterfly_Flying && RandomInt(100) <= 49) || b.state == eButterfly_Wandering)
                Steer(i);
        }
    }
}

void CButterflyFlock::DrawAll() const
{
    vyoGraphics* g = vyoGraphics::Instance();
    if (!g || !m_pStrip || !CDaylight::IsDay())
        return;
    const vyoPoint origin = Camera.GetOrigin();
    for (i32 i = 0; i < ButterflyFlock_c_iCount; ++i) {
        const Butterfly& b = m_aFlies[i];
        if (!b.active)
            continue;
        const bool bRight = (b.state == eButterfly_Resting && i % 2 == 0) ||
                            (b.state != eButterfly_Resting && b.velocityX >= 0);
        // Each colour has four cells, the right-facing pair second: colour 3, wing 1, facing right
        // is 12 + 1 + 2 = 15.
        const i32 iFrame = b.wingFrame + 4 * b.colour + (bRight ? 2 : 0);
        g->DrawFrameScaled(m_pStrip, b.x - origin.x - b.offsetX, b.y - origin.y - b.offsetY, iFrame, b.scale, true);
    }
}

void CButterflyFlock::Update() { Instance().Step(); }
void CButterflyFlock::Draw() { Instance().DrawAll(); }

void CButterflyFlock::ScareNear(vyoPoint pt)
{
    CButterflyFlock& flock = Instance();
    for (i32 i = 0; i < ButterflyFlock_c_iCount; ++i) {
        const Butterfly& b = flock.m_aFlies[i];
        // The range is a square: 149 off on both axes still counts, 150 on either does not.
        if (b.active && std::abs(b.x - pt.x) < c_iScareDistance && std::abs(b.y - pt.y) < c_iScareDistance)
            flock.Flee(i);
    }
}
