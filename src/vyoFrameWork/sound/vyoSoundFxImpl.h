#pragma once
// The implementation half of vyoSoundFx: the decoded sound, its voices in
// the mixer and the answer to the mute broadcast.
#include "core/vyoEventHandler.h"
#include "sound/vyoMixer.h"
#include "sound/vyoMuteVolume.h"
#include "sound/vyoSoundFx.h"
#include <vector>

class vyoSoundFxImpl : public vyoEventHandler {
public:
    vyoSoundFxImpl(const char* szName, i32 iVoices);
    ~vyoSoundFxImpl() override;

    void Play(bool bLoop);
    void Stop();
    bool IsPlaying() const;
    void SetVolume(f32 fVolume);
    void PauseCurrent();
    void ResumeCurrent();
    i32 GetVoiceCount() const { return m_iVoiceCount; }

    bool OnNotify(i32 iCode, i32 iValue) override;

private:
    bool Load(const char* szName);
    void ApplyVolume();
    static void Cut(vyoMixVoice& voice);

    vyoMuteVolume m_volume;
    std::vector<i16> m_samples;  // one copy, shared by the voices
    vyoMixVoice m_voices[vyoSoundFx::c_iMaxVoices];
    i32 m_iVoiceCount = 0;
    i32 m_iCurrentVoice = 0;
};
