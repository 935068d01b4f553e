/*
 * Adds the speed to a running time on each update and shows an animation step only when the
 * rounded time reaches a new one.
 */
#include "NPC/PetAnimClock.h"
#include "NPC/PetAnims.h"
#include <cmath>

void CPetAnimClock::Play(i32 iAnim, bool bReverse, f32 fSpeed)
{
    const PetAnimation* pAnim = CPetAnims::GetAnim(iAnim);
    if (!pAnim || pAnim->frameCount <= 0) {
        Stop();
        return;
    }
    anim = iAnim;
    reverse = bReverse ? 1 : 0;
    time = 0.0f;
    lastStep = -1;
    speed = fSpeed != 0.0f ? fSpeed : pAnim->speed;
    restart = 1;
}

void CPetAnimClock::SetSpeed(f32 fSpeed)
{
    // Written as a negation so that a NaN also becomes 1.
    if (!(fSpeed >= 0.0f))
        fSpeed = 1.0f;
    if (fSpeed > maxSpeed)
        fSpeed = maxSpeed;
    if (fSpeed < minSpeed)
        fSpeed = minSpeed;
    speed = fSpeed;
}

void CPetAnimClock::Advance(CPet& pet)
{
    if (anim < 0)
        return;
    time += speed;
    // At speed 0.25 six updates give steps 0, 1, 1, 1, 1, 2: after the first, each step lasts four
    // updates.
    const i32 iStep = (i32)std::trunc(time + 0.5f);
    if (iStep == lastStep)
        return;
    lastStep = iStep;
    CPetAnims::ApplyFrame(pet, anim, iStep < 0 ? 0 : iStep, restart != 0, reverse != 0);
    restart = 0;
}
