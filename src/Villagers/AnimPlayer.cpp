#include "Villagers/AnimPlayer.h"
#include "Villagers/VillagerAnims.h"
#include <cmath>

namespace {

// The frame number the clock stands at. A clock run far (or a speed that is
// not a number) must not overflow the conversion.
i32 FrameAt(f32 fClock)
{
    const f32 fAt = fClock + 0.5f;
    constexpr f32 c_fLimit = 1.0e9f;
    if (std::isnan(fAt))
        return 0;
    if (fAt > c_fLimit)
        return (i32)c_fLimit;
    if (fAt < -c_fLimit)
        return -(i32)c_fLimit;
    return (i32)fAt;
}

} // namespace

void CAnimPlayer::Start(i32 iAnim, bool bReverse, f32 fSpeed)
{
    m_iAnim = CVillagerAnims::FrameCount(iAnim) != 0 ? iAnim : -1;
    m_fClock = 0.0f;
    m_iLastFrame = -1;
    m_fSpeed = fSpeed == 0.0f ? CVillagerAnims::Speed(m_iAnim) : fSpeed;
    m_bReverse = bReverse;
    m_bFirstFrame = true;
}

void CAnimPlayer::Advance(i32& riCel, i32& riHeadFrame, i32& riHeadPose)
{
    if (m_iAnim < 0)
        return;
    m_fClock += m_fSpeed;
    const i32 iFrame = FrameAt(m_fClock);
    if (iFrame == m_iLastFrame)
        return;
    m_iLastFrame = iFrame;
    CVillagerAnims::GetFrame(m_iAnim, iFrame, m_bFirstFrame, m_bReverse, riCel, riHeadFrame, riHeadPose);
    m_bFirstFrame = false;
}

void CAnimPlayer::Stop()
{
    m_iAnim = -1;
}

void CAnimPlayer::SetSpeed(f32 fSpeed)
{
    // A walking speed past the formula's divisor comes as a negative or
    // endless value; both end at the maximum.
    if (fSpeed < 0.0f || std::isnan(fSpeed))
        fSpeed = 1.0f;
    m_fSpeed = fSpeed < m_fMaxSpeed ? fSpeed : m_fMaxSpeed;
}
