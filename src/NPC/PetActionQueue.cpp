/*
 * Keeps a pet's plan in a fixed array whose filled steps lie together at the front, with the first
 * empty one marking the end. The Push methods add zeroed, unstarted steps; the pet's Think starts
 * the head, runs it on later updates and pops it once its deadline has passed, which moves the
 * rest up. Starting and running hand most of the work back to the pet, with the step as the record
 * of speed, target and time.
 */
#include "NPC/PetActionQueue.h"
#include "House/ContentMap.h"
#include "NPC/Pet.h"
#include "Utils/EnvironmentalSound.h"
#include "core/vyoGameState.h"
#include <cstring>
#include <bit>

namespace {

u32 Now() { return vyoGameState::GetElapsedSeconds(); }

PetActionStep MakeStep(i32 iKind)
{
    PetActionStep s{};
    s.iKind = iKind;
    return s;
}

bool HasDeadline(i32 iKind)
{
    return iKind == ePetStep_Wander || iKind == ePetStep_Pose || iKind == ePetStep_GoToVillager ||
           iKind == ePetStep_GoToPet || iKind == ePetStep_PlayAnim;
}

// Steps hold only integers, so a float travels as its bit pattern; a plain conversion would turn a
// volume of 0.5 into 0.
i32 FloatBits(f32 f) { return std::bit_cast<i32>(f); }
f32 BitsFloat(i32 i) { return std::bit_cast<f32>(i); }

} // namespace

i32 CPetActionQueue::Count() const
{
    i32 n = 0;
    while (n < c_iMaxSteps && m_steps[n].iKind != ePetStep_None)
        ++n;
    return n;
}

void CPetActionQueue::Push(const PetActionStep& step, bool bFirst)
{
    if (bFirst) {
        // The ranges overlap, hence memmove. A head that was already running keeps its started
        // flag at place 1, while the step put before it waits for Think to start it.
        std::memmove(&m_steps[1], &m_steps[0], sizeof(PetActionStep) * (c_iMaxSteps - 1));
        m_steps[0] = step;
        return;
    }
    for (PetActionStep& s : m_steps)
        if (s.iKind == ePetStep_None) {
            s = step;
            return;
        }
}

void CPetActionQueue::PushWander(i32 iSeconds, i32 iSpeed)
{
    PetActionStep s = MakeStep(ePetStep_Wander);
    s.iP1 = iSpeed;
    s.iDuration = iSeconds;
    Push(s, false);
}

void CPetActionQueue::PushAnim(i32 iSeconds, i32 iPose)
{
    PetActionStep s = MakeStep(ePetStep_Pose);
    s.iP1 = iPose;
    s.iP2 = s.iP3 = -1;
    s.iDuration = iSeconds;
    Push(s, false);
}

void CPetActionQueue::PushGoTo(vyoPoint ptFeet, i32 iSpeed, bool bFirst)
{
    PetActionStep s = MakeStep(ePetStep_GoTo);
    s.iP1 = iSpeed;
    s.iP2 = ptFeet.x;
    s.iP3 = ptFeet.y;
    Push(s, bFirst);
}

void CPetActionQueue::PushGoToVillager(i32 iVillager, i32 iSpeed, bool bFirst)
{
    PetActionStep s = MakeStep(ePetStep_GoToVillager);
    s.iP1 = iSpeed;
    s.iP5 = iVillager;
    Push(s, bFirst);
}

void CPetActionQueue::PushGoToPet(i32 iPet, i32 iSpeed, bool bFirst)
{
    PetActionStep s = MakeStep(ePetStep_GoToPet);
    s.iP1 = iSpeed;
    s.iP5 = iPet;
    Push(s, bFirst);
}

void CPetActionQueue::PushSound(i32 iSound, i32 iMode, f32 fVolume)
{
    PetActionStep s = MakeStep(ePetStep_Sound);
    s.iP1 = iSound;
    s.iP2 = FloatBits(fVolume);
    s.iP3 = iMode;
    Push(s, false);
}

void CPetActionQueue::PushFollowPath(vyoPoint pt, i32 iSpeed)
{
    PetActionStep s = MakeStep(ePetStep_FollowPath);
    s.iP1 = iSpeed;
    s.iP2 = pt.x;
    s.iP3 = pt.y;
    Push(s, true);
}

void CPetActionQueue::PushPlayAnim(i32 iSeconds, i32 iAnim, bool bReverse, f32 fSpeed)
{
    PetActionStep s = MakeStep(ePetStep_PlayAnim);
    s.iP1 = iAnim;
    s.iP2 = bReverse ? 1 : 0;
    s.iP3 = FloatBits(fSpeed);
    s.iDuration = iSeconds;
    Push(s, false);
}

// A step that starts again (after a path step in front of it ended) gets
// its whole duration from the new start.
void CPetActionQueue::StartStep(CPet& pet)
{
    PetActionStep& s = m_steps[0];
    s.iStarted = 1;
    if (HasDeadline(s.iKind)) {
        // Counted from the start, not from the push, so time spent waiting in the queue is not
        // lost. A negative duration counts as 0.
        s.uDeadline = Now() + (u32)(s.iDuration > 0 ? s.iDuration : 0);
        s.iTimed = 1;
    }
    switch (s.iKind) {
    case ePetStep_None:
        // Reached when Pop has taken the last step: without this the pet would keep its last
        // velocity and animation.
        pet.m_iVx = pet.m_iVy = 0;
        pet.m_clock.Stop();
        std::strcpy(pet.m_szStatus, "Nothing");
        break;
    case ePetStep_Wander:
        pet.StartWander(s);
        break;
    case ePetStep_Pose:
        pet.StartPose(s);
        break;
    case ePetStep_GoTo:
        pet.StartGoTo(s);
        break;
    case ePetStep_GoToVillager:
    case ePetStep_GoToPet:
        pet.StartGoToTarget(s);
        break;
    case ePetStep_PlayAnim:
        pet.m_clock.Play(s.iP1, s.iP2 != 0, BitsFloat(s.iP3));
        break;
    default:
        break;
    }
}

void CPetActionQueue::RunStep(CPet& pet)
{
    PetActionStep& s = m_steps[0];
    switch (s.iKind) {
    case ePetStep_Wander:
        pet.RunWander(s);
        break;
    case ePetStep_GoTo:
        pet.RunGoTo(s);
        break;
    case ePetStep_FollowPath:
        pet.RunFollowPath(s);
        break;
    case ePetStep_GoToVillager:
    case ePetStep_GoToPet:
        pet.RunGoToTarget(s);
        break;
    case ePetStep_Sound:
        CEnvironmentalSound::AddEmitter(s.iP1, pet.m_iIndex, s.iP3, vyoPoint(pet.m_iX, pet.m_iY), 0.0f,
                                        BitsFloat(s.iP2));
        // Heard once: the step is over at the next update.
        s.uDeadline = Now();
        s.iTimed = 1;
        break;
    // Poses and animations need no work here: they last until their deadline, and the pet's update
    // advances the clock by itself.
    default:
        break;
    }
}

bool CPetActionQueue::IsStepExpired(u32 uNow) const
{
    const PetActionStep& s = m_steps[0];
    // The deadline must lie strictly in the past: a 2-second pose started during second 100 has
    // deadline 102 and expires at 103, so it is held for between 2 and 3 seconds. A step without
    // iTimed stays until something else removes it.
    return s.iKind != ePetStep_None && s.iTimed && s.uDeadline < uNow;
}

void CPetActionQueue::Pop(CPet& pet, bool bStart)
{
    std::memmove(&m_steps[0], &m_steps[1], sizeof(PetActionStep) * (c_iMaxSteps - 1));
    // The move leaves the last place as it was, so a full queue would hold its final step twice
    // without this.
    m_steps[c_iMaxSteps - 1] = PetActionStep{};
    if (bStart)
        StartStep(pet);
}

// A pet that stands where it cannot stay is moved off first; with nowhere
// open to go it keeps its place rather than jump to the world's corner.
void CPetActionQueue::Clear(CPet& pet)
{
    const vyoPoint feet = pet.GetFeetPosition();
    if (ContentMap.IsBlocking(feet)) {
        vyoPoint to(0, 0);
        // A pet on a path is put at the point that the path step was given, not at a random one.
        // This has to be read before the steps are wiped below.
        if (m_steps[0].iKind == ePetStep_FollowPath)
            to = vyoPoint(m_steps[0].iP2, m_steps[0].iP3);
        else
            to = ContentMap.RandomOpenPointInRect(feet, 1000, 1000, true, true, 0);
        if (to != vyoPoint(0, 0))
            pet.SetFeetPosition(to);
    }
    for (PetActionStep& s : m_steps)
        s = PetActionStep{};
    pet.m_szStatus[0] = '\0';
    pet.m_iPose = 2;
    pet.m_iVx = pet.m_iVy = pet.m_iRemX = pet.m_iRemY = 0;
    pet.m_clock.Stop();
}
