/*
 * Plays nothing: Play counts the request and keeps its id, SetMasterVolume keeps the volume, both
 * in one shared record that can be read back.
 */
#include "Utils/SoundBank.h"
#include "Utils/SoundBankStandin.h"

void CSoundBank::LoadAll() {}
void CSoundBank::FreeAll() {}

void CSoundBank::Play(i32 iSound)
{
    ++SoundBankStandin::State().iPlayed;
    SoundBankStandin::State().iLastSound = iSound;
}

void CSoundBank::PlayAtVolume(i32, f32) {}
void CSoundBank::Stop(i32) {}
void CSoundBank::SetMasterVolume(f32 fVolume) { SoundBankStandin::State().fMasterVolume = fVolume; }
void CSoundBank::ApplyMasterVolume() {}
void CSoundBank::SilenceAllExceptBongos() {}
