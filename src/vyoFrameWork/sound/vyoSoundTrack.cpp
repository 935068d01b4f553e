/*
 * Passes playback calls to the implementation object and lists the track with the audio session
 * from construction to destruction. One flag records whether music is muted; changing it notifies
 * the tracks, and a new track reads it through IsAllMuted.
 */
#include "sound/vyoSoundTrack.h"
#include "core/vyoEventHandler.h"
#include "sound/vyoAudioSession.h"
#include "sound/vyoMuteVolume.h"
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
    // Deregistering comes before the delete, since Refill, Suspend and Resume go through m_pImpl.
    vyoAudioSession::RemoveTrack(this);
    m_pImpl->Stop();
    delete m_pImpl;
}

void vyoSoundTrack::Play() { m_pImpl->Play(); }
void vyoSoundTrack::Stop() { m_pImpl->Stop(); }
bool vyoSoundTrack::IsPlaying() { return m_pImpl->IsPlaying(); }
void vyoSoundTrack::SetVolume(f32 fVolume) { m_pImpl->SetVolume(fVolume); }
bool vyoSoundTrack::IsReadable() const { return m_pImpl->IsReadable(); }
void vyoSoundTrack::Suspend() { m_pImpl->Suspend(); }
void vyoSoundTrack::Resume() { m_pImpl->Resume(); }
void vyoSoundTrack::Refill() { m_pImpl->Refill(); }

void vyoSoundTrack::SetAllMuted(bool bMuted) { vyoMuteVolume::SetAllMuted(s_bAllMuted, bMuted, eNotify_MusicMute); }

bool vyoSoundTrack::IsAllMuted() { return s_bAllMuted; }
