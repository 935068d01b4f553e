#pragma once
// A sound effect: decoded once into memory from its ".caf" file and played
// on up to four voices in turn. A burst of plays keeps at most voices - 1
// sounding and cuts the oldest. A file that cannot be read gives a silent
// effect: Play, Stop and SetVolume then do nothing.
#include "core/vyoTypes.h"

class vyoSoundFxImpl;

class vyoSoundFx {
public:
    static constexpr i32 c_iMaxVoices = 4;

    // szName is the sound table's file name; its last three characters are
    // replaced by "caf" ("splash1.wav" is read as "splash1.caf").
    vyoSoundFx(const char* szName, i32 iVoices);
    ~vyoSoundFx();
    vyoSoundFx(const vyoSoundFx&) = delete;
    vyoSoundFx& operator=(const vyoSoundFx&) = delete;

    void Play(bool bLoop);
    // Stops the voice started last.
    void Stop();
    bool IsPlaying() const;
    void SetVolume(f32 fVolume);
    i32 GetVoiceCount() const;

    // Mutes (true) or restores every effect; broadcasts eNotify_SoundMute
    // only when the state changes.
    static void SetAllMuted(bool bMuted);
    static bool IsAllMuted();

    // Audio session only: pausing and resuming the voice started last.
    void PauseCurrent();
    void ResumeCurrent();

private:
    vyoSoundFxImpl* m_pImpl;
};
