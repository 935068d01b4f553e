/*
 * Forwards playback calls to the implementation object and keeps the effect known to the audio
 * session while it lives. The mute flag is one for all effects, and a change of it goes out as a
 * broadcast.
 */
#include "sound/vyoSoundFx.h"
#include "core/vyoEventHandler.h"
#include "sound/vyoAudioSession.h"
#include "sound/vyoMuteVolume.h"
#include "sound/vyoSoundFxImpl.h"

namespace {
bool s_bAllMuted = false;
}

vyoSoundFx::vyoSoundFx(const char* szName, i32 iVoices) : m_pImpl(new vyoSoundFxImpl(szName, iVoices))
{
    vyoAudioSession::AddEffect(this);
}

vyoSoundFx::~vyoSoundFx()
{
    // Leaves the session first, so that it is not left with a pointer to an effect being torn
    // down.
    vyoAudioSession::RemoveEffect(this);
    if (m_pImpl->IsPlaying())
        m_pImpl->Stop();
    delete m_pImpl;
}

void vyoSoundFx::Play(bool bLoop) { m_pImpl->Play(bLoop); }
void vyoSoundFx::Stop() { m_pImpl->Stop(); }
bool vyoSoundFx::IsPlaying() const { return m_pImpl->IsPlaying(); }
void vyoSoundFx::SetVolume(f32 fVolume) { m_pImpl->SetVolume(fVolume); }
i32 vyoSoundFx::GetVoiceCount() const { return m_pImpl->GetVoiceCount(); }
void vyoSoundFx::PauseCurrent() { m_pImpl->PauseCurrent(); }
void vyoSoundFx::ResumeCurrent() { m_pImpl->ResumeCurrent(); }

void vyoSoundFx::SetAllMuted(bool bMuted) { vyoMuteVolume::SetAllMuted(s_bAllMuted, bMuted, eNotify_SoundMute); }

bool vyoSoundFx::IsAllMuted() { return s_bAllMuted; }
