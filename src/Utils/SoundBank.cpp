/*
 * Holds one entry per sound id, each owning its effect and remembering its own volume. LoadAll
 * creates the effects that are not marked for loading on demand, and PlayEx, which the other play
 * calls go through, creates those at first use. What is heard is the entry's volume times the
 * master volume. FreeAll stops and deletes everything, after which the entries are as at program
 * start.
 */
#include "Utils/SoundBank.h"
#include "Utils/SoundTable.h"
#include "core/vyoLog.h"
#include "sound/vyoSoundFx.h"

namespace {

struct BankEntry {
    vyoSoundFx* pEffect = nullptr;
    bool bLoop = false;
    // Before the master volume: the master is applied on top of it every
    // time, never folded into it.
    f32 fVolume = 1.0f;
    // Set by a play and cleared by a stop, not when the sound runs out by itself; IsPlaying asks
    // the effect instead.
    bool bPlaying = false;
};

BankEntry g_entries[eSound_NumberOf];
f32 g_fMaster = 1.0f;
i32 g_iLastPlayed = -1;
i32 g_iPlayCount = 0;

bool IsSoundId(i32 iSound) { return iSound >= 0 && iSound < eSound_NumberOf; }

// Null for an id outside the table or an entry without an effect.
BankEntry* LoadedEntry(i32 iSound)
{
    if (!IsSoundId(iSound) || !g_entries[iSound].pEffect)
        return nullptr;
    return &g_entries[iSound];
}

void Load(BankEntry& entry, const SoundTableRow& row, i32 iVoices)
{
    entry.pEffect = new vyoSoundFx(row.file, iVoices);
    entry.bPlaying = false;
    if (entry.pEffect->GetVoiceCount() == 0)
        vyoLog::Instance()->Write("Sound %d (%s) cannot be read; it plays silence", row.id, row.file);
}

// Needs a loaded entry. A master of 0.5 and an entry at 0.8 are heard at 0.4.
void SetHeardVolume(BankEntry& entry) { entry.pEffect->SetVolume(g_fMaster * entry.fVolume); }

} // namespace

void CSoundBank::LoadAll()
{
    for (i32 i = 0; i < eSound_NumberOf; ++i) {
        const SoundTableRow* pRow = CSoundTable::FindRow(i);
        // Skipping entries that have an effect lets LoadAll run again without leaking them.
        if (!pRow || !pRow->file || pRow->loadOnDemand || g_entries[i].pEffect)
            continue;
        // A row with 2 extra voices gets 3, so every sound loaded here has its basic one.
        Load(g_entries[i], *pRow, pRow->extraVoices + 1);
    }
}

void CSoundBank::FreeAll()
{
    Stop(-1);
    for (BankEntry& entry : g_entries) {
        delete entry.pEffect;
        // Resets the volume and flags along with the pointer, so nothing points at the deleted
        // effect.
        entry = BankEntry();
    }
}

void CSoundBank::Play(i32 iSound) { PlayEx(iSound, false, 1.0f); }
void CSoundBank::PlayAtVolume(i32 iSound, f32 fVolume) { PlayEx(iSound, false, fVolume); }
void CSoundBank::PlayLooped(i32 iSound, bool bLoop) { PlayEx(iSound, bLoop, 1.0f); }

void CSoundBank::PlayEx(i32 iSound, bool bLoop, f32 fVolume)
{
    if (!IsSoundId(iSound))
        return;
    // Recorded before loading is tried, so a valid id counts as played even when it has no effect.
    g_iLastPlayed = iSound;
    ++g_iPlayCount;
    BankEntry& entry = g_entries[iSound];
    if (!entry.pEffect) {
        const SoundTableRow* pRow = CSoundTable::FindRow(iSound);
        // A sound not marked for on-demand loading stays silent here until LoadAll has created it.
        if (!pRow || !pRow->file || !pRow->loadOnDemand)
            return;
        // One voice only, and the effect then stays loaded until FreeAll.
        Load(entry, *pRow, 1);
    }
    entry.fVolume = fVolume;
    entry.bLoop = bLoop;
    entry.bPlaying = true;
    // The volume before the start, so that no voice begins at the level
    // the effect was left at.
    SetHeardVolume(entry);
    entry.pEffect->Play(bLoop);
}

void CSoundBank::Stop(i32 iSound)
{
    if (iSound == -1) {
        for (BankEntry& entry : g_entries) {
            // Only effects started since their last stop are touched, while stopping a single id
            // stops its effect regardless of the flag.
            if (entry.pEffect && entry.bPlaying) {
                entry.bPlaying = false;
                entry.pEffect->Stop();
            }
        }
        return;
    }
    if (BankEntry* pEntry = LoadedEntry(iSound)) {
        pEntry->bPlaying = false;
        pEntry->pEffect->Stop();
    }
}

void CSoundBank::SetVolume(i32 iSound, f32 fVolume)
{
    if (BankEntry* pEntry = LoadedEntry(iSound)) {
        // The volume is stored without the master so that a later master change can be applied to
        // it. The next play replaces it.
        pEntry->fVolume = fVolume;
        SetHeardVolume(*pEntry);
    }
}

bool CSoundBank::IsPlaying(i32 iSound)
{
    const BankEntry* pEntry = LoadedEntry(iSound);
    return pEntry && pEntry->pEffect->IsPlaying();
}

// Only stores the value: sounds already playing change at ApplyMasterVolume, others when next
// played or given a volume.
void CSoundBank::SetMasterVolume(f32 fVolume) { g_fMaster = fVolume; }

void CSoundBank::ApplyMasterVolume()
{
    for (BankEntry& entry : g_entries)
        if (entry.pEffect)
            SetHeardVolume(entry);
}

void CSoundBank::SilenceAllExceptBongos()
{
    for (i32 i = 0; i < eSound_NumberOf; ++i) {
        BankEntry& entry = g_entries[i];
        if (!entry.pEffect || (i >= eSound_Bongo4 && i <= eSound_Bongo8))
            continue;
        // Storing 0 keeps ApplyMasterVolume from bringing the sound back; it stays silent until a
        // play or SetVolume gives it a new volume.
        entry.fVolume = 0.0f;
        entry.pEffect->SetVolume(0.0f);
    }
}

f32 CSoundBank::GetMasterVolume() { return g_fMaster; }
// The entry's own volume without the master; an entry that was never loaded answers 1.
f32 CSoundBank::GetVolume(i32 iSound) { return IsSoundId(iSound) ? g_entries[iSound].fVolume : 0.0f; }

i32 CSoundBank::GetVoiceCount(i32 iSound)
{
    const BankEntry* pEntry = LoadedEntry(iSound);
    return pEntry ? pEntry->pEffect->GetVoiceCount() : 0;
}

i32 CSoundBank::GetLastPlayed() { return g_iLastPlayed; }
i32 CSoundBank::GetPlayCount() { return g_iPlayCount; }

void CSoundBank::ClearPlayRecord()
{
    g_iLastPlayed = -1;
    g_iPlayCount = 0;
}
