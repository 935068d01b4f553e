#include "sound/vyoSoundTrack.h"
#include "core/vyoEventManager.h"
#include "sound/vyoAudioSession.h"
#include "sound/vyoSoundTrackImpl.h"

namespace {
bool s_bAllMuted = false;
}

vyoSoundTrack::vyoSoundTrack(const char* szName) : m_pImpl(new vyoSoundTrackImpl(szName))
{
    vyoAudioSession::AddTrack(this);
}

vyoSoundTrack::~vyoSoundTrack()
{
    vyoAudioSession::RemoveTrack(this);
    m_pImpl->Stop();
    delete m_pImpl;
}

void vyoSoundTrack::Play() { m_pImpl->Play(); }
void vyoSoundTrack::Stop() { m_pImpl->Stop(); }
bool vyoSoundTrack::IsPlaying() { return m_pImpl->IsPlaying(); }
void vyoSoundTrack::SetVolume(f32 fVolume) { m_pImpl->SetVolume(fVolume); }
void vyoSoundTrack::Suspend() { m_pImpl->Suspend(); }
void vyoSoundTrack::Resume() { m_pImpl->Resume(); }
void vyoSoundTrack::Refill() { m_pImpl->Refill(); }

void vyoSoundTrack::SetAllMuted(bool bMuted)
{
    if (bMuted == s_bAllMuted)
        return;
    s_bAllMuted = bMuted;
    vyoEventManager::Instance()->DispatchNotify(eNotify_MusicMute, bMuted ? 1 : 0);
}

bool vyoSoundTrack::IsAllMuted() { return s_bAllMuted; }
