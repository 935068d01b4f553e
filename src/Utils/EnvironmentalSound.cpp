/*
 * Keeps a fixed table of sound emitters and, on each Update, starts, adjusts or silences them by
 * their distance from the view centre. AddEmitter fills a slot without making a sound; the first
 * Update that finds the emitter loud enough and allowed to start plays it. StopOwner and the
 * attachment work on the same table by owner and by slot index. The hold flag keeps random
 * emitters from starting but leaves those already playing alone.
 */
#include "Utils/EnvironmentalSound.h"
#include "House/Camera.h"
#include "Utils/SoundBank.h"
#include "Villagers/VillagerAttachment.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include <algorithm>
#include <cmath>

namespace {

// At this distance an emitter is heard at exactly its own volume. A volume of 0.5 gives 0.25 at
// 400 and reaches the cap of 1 at 100 or nearer.
constexpr f32 c_fReferenceDistance = 200.0f;

SoundEmitter s_emitters[EnvironmentalSound_c_iNumEmitters];
bool s_bHoldRandom = false;

bool IsIndex(i32 i) { return i >= 0 && i < EnvironmentalSound_c_iNumEmitters; }

// Leaves inUse set, so a later Update may start the emitter again.
void Silence(SoundEmitter& e)
{
    CSoundBank::Stop(e.sound);
    e.playing = false;
}

bool MayStart(const SoundEmitter& e, i32 iElapsed)
{
    if (e.mode == eEmitter_Random && s_bHoldRandom)
        return false;
    // Loop emitters are stored with chance 0 and so start as soon as they are audible, with no
    // roll and no time check.
    if (e.chance == 0.0f)
        return true;
    // The roll has steps of a hundredth: a draw of 250 becomes 2.5, which passes a chance of 3 but
    // not one of 2. The time is in whole seconds, so a start within the same second as the last
    // one is refused.
    const f32 fRoll = (f32)RandomInt(10000) / 100.0f;
    return fRoll < e.chance && iElapsed > e.lastStart;
}

void UpdateOne(SoundEmitter& e, vyoPoint listener)
{
    const f32 dx = (f32)(e.pos.x - listener.x);
    const f32 dy = (f32)(e.pos.y - listener.y);
    const f32 fLoud = CEnvironmentalSound::Loudness(e.volume, std::sqrt(dx * dx + dy * dy));
    if (e.playing) {
        if (fLoud < CEnvironmentalSound::c_fAudible)
            Silence(e);
        else
            CSoundBank::SetVolume(e.sound, fLoud);
        return;
    }
    if (fLoud < CEnvironmentalSound::c_fAudible)
        return;
    const i32 iElapsed = (i32)vyoGameState::GetElapsedSeconds();
    if (!MayStart(e, iElapsed))
        return;
    CSoundBank::PlayEx(e.sound, e.mode == eEmitter_Loop, fLoud);
    e.playing = true;
    e.lastStart = iElapsed;
    // Frees the slot as soon as the sound has started. Later updates skip it, so the sound keeps
    // its starting loudness.
    if (e.mode == eEmitter_Once)
        e.inUse = false;
}

class CEmitterAttachment : public IVillagerAttachment {
public:
    void Remove(i32 iIndex) override
    {
        // AddEmitter answers -1 when it has no slot, and that value may be passed here without
        // harm.
        if (!IsIndex(iIndex))
            return;
        CSoundBank::Stop(s_emitters[iIndex].sound);
        s_emitters[iIndex] = SoundEmitter();
    }
    void SetPosition(i32 iIndex, vyoPoint pt) override
    {
        if (IsIndex(iIndex))
            s_emitters[iIndex].pos = pt;
    }
};

CEmitterAttachment s_attachment;
const SoundEmitter c_spare;

} // namespace

f32 CEnvironmentalSound::Loudness(f32 fVolume, f32 fDistance)
{
    // Avoids the division by zero; at the centre the result is 1 whatever the volume.
    if (fDistance <= 0.0f)
        return 1.0f;
    return std::min(1.0f, fVolume * c_fReferenceDistance / fDistance);
}

i32 CEnvironmentalSound::AddEmitter(i32 iSound, i32 iOwner, i32 iMode, vyoPoint pt, f32 fChance, f32 fVolume)
{
    // The search for a match comes before the mode check and changes nothing: the emitter found
    // keeps its owner, mode, chance and volume.
    for (i32 i = 0; i < EnvironmentalSound_c_iNumEmitters; ++i) {
        const SoundEmitter& e = s_emitters[i];
        if (e.inUse && e.sound == iSound && e.pos.x == pt.x && e.pos.y == pt.y)
            return i;
    }
    if (iMode < eEmitter_Loop || iMode > eEmitter_Once)
        return -1;
    for (i32 i = 0; i < EnvironmentalSound_c_iNumEmitters; ++i) {
        SoundEmitter& e = s_emitters[i];
        if (e.inUse)
            continue;
        // A slot freed by a one-time sound still has playing set. Without this reset the new
        // emitter would pass for one already playing and would not start while audible.
        e = SoundEmitter();
        e.inUse = true;
        e.sound = iSound;
        // A loop belongs to nobody, so StopOwner with a villager's id passes it by and only
        // c_iAllOwners stops it.
        e.owner = iMode == eEmitter_Loop ? -1 : iOwner;
        e.mode = iMode;
        e.pos = pt;
        e.chance = iMode == eEmitter_Loop ? 0.0f : fChance;
        e.volume = fVolume;
        return i;
    }
    return -1;
}

void CEnvironmentalSound::Update()
{
    const vyoPoint listener = Camera.GetViewCenter();
    for (SoundEmitter& e : s_emitters)
        if (e.inUse)
            UpdateOne(e, listener);
}

void CEnvironmentalSound::StopOwner(i32 iOwner)
{
    for (SoundEmitter& e : s_emitters)
        if (e.inUse && e.playing && (iOwner == c_iAllOwners || e.owner == iOwner))
            Silence(e);
}

void CEnvironmentalSound::HoldRandom() { s_bHoldRandom = true; }
void CEnvironmentalSound::ReleaseRandom() { s_bHoldRandom = false; }
bool CEnvironmentalSound::IsHoldingRandom() { return s_bHoldRandom; }

IVillagerAttachment& CEnvironmentalSound::Attachment() { return s_attachment; }

// An index out of range gets the default record, so the reference can be read in every case.
const SoundEmitter& CEnvironmentalSound::GetEmitter(i32 i) { return IsIndex(i) ? s_emitters[i] : c_spare; }

void CEnvironmentalSound::Clear()
{
    for (SoundEmitter& e : s_emitters)
        e = SoundEmitter();
    s_bHoldRandom = false;
}
