/*
 * Streams a music file through three buffers that the main thread fills and the mixer drains. Play
 * and Resume both go through StartStream, which resets the counters, fills the buffers and then
 * attaches the stream; after that Refill must be called often enough to keep the queue from
 * running dry. The end travels back through bRunning, which IsPlaying polls to release the stream.
 * Suspend drops the stream but remembers the file frame for Resume.
 */
#include "sound/vyoSoundTrackImpl.h"
#include "core/vyoEventManager.h"
#include "sound/vyoAudioSession.h"
#include "sound/vyoSoundFile.h"
#include "sound/vyoSoundTrack.h"

vyoSoundTrackImpl::vyoSoundTrackImpl(const char* szName)
{
    vyoAudioSession::Initialize();
    char szPath[512];
    if (MakeSoundPath(szPath, sizeof szPath, szName, "mp3") && m_pFile->Open(szPath)) {
        // Half a second per buffer.
        m_stream.uCapacity = (u32)(m_pFile->GetRate() / 2);
        m_stream.iChannels = m_pFile->GetChannels();
        m_stream.uStep = vyoMixer::StepFor(m_pFile->GetRate());
        // A stereo file at 44100 Hz gives 22050 frames a buffer, so 22050 * 2 * 3 = 132300 samples
        // in all.
        m_buffers.resize((size_t)m_stream.uCapacity * m_stream.iChannels * Mixer_c_iStreamBuffers);
        for (i32 i = 0; i < Mixer_c_iStreamBuffers; ++i)
            m_stream.apBuffers[i] = m_buffers.data() + (size_t)i * m_stream.uCapacity * m_stream.iChannels;
    }
    // Mute broadcasts are sent only on a change, so a track made during a mute has to read the
    // flag.
    if (vyoSoundTrack::IsAllMuted())
        m_volume.Mute();
    vyoEventManager::Instance()->Register(this, eEventMask_Notify, false);
}

vyoSoundTrackImpl::~vyoSoundTrackImpl()
{
    vyoEventManager::Instance()->Unregister(this);
    StopStream();
    m_pFile->Close();
}

void vyoSoundTrackImpl::StartStream(i64 iFrame)
{
    // The old stream must be detached before its buffers and counters are reused.
    StopStream();
    if (!m_pFile->IsOpen())
        return;
    if (!m_pFile->Seek(iFrame)) {
        // A file that cannot seek starts over rather than play from nowhere.
        iFrame = 0;
        if (!m_pFile->Seek(0))
            return;
    }
    m_iStreamStart = iFrame;
    m_stream.uFilled.store(0);
    m_stream.uPlayed.store(0);
    m_stream.uFramesPlayed.store(0);
    m_stream.uPos = 0;
    m_stream.bEnded.store(false);
    m_stream.fVolume = m_volume.fVolume;
    // Filled before attaching, so the mixer finds frames waiting at its first pass.
    Refill();
    m_stream.bRunning.store(true);
    m_bHasStream = vyoMixer::Instance()->Attach(&m_stream);
    m_bFinished = false;
}

void vyoSoundTrackImpl::StopStream()
{
    if (!m_bHasStream)
        return;
    vyoMixer::Instance()->Detach(&m_stream);
    m_stream.bRunning.store(false);
    m_bHasStream = false;
}

void vyoSoundTrackImpl::Refill()
{
    if (m_stream.uCapacity == 0 || m_stream.bEnded.load())
        return;
    while (m_stream.uFilled.load() - m_stream.uPlayed.load() < (u32)Mixer_c_iStreamBuffers) {
        u32 uFilled = m_stream.uFilled.load();
        // With 5 filled and 3 played, two buffers are waiting and slot 5 % 3 = 2 is free.
        u32 uBuffer = uFilled % Mixer_c_iStreamBuffers;
        u32 uGot = m_pFile->Read(m_stream.apBuffers[uBuffer], m_stream.uCapacity);
        if (uGot > 0) {
            m_stream.auFrames[uBuffer] = uGot;
            // The release store publishes the samples and the frame count written above it.
            m_stream.uFilled.store(uFilled + 1, std::memory_order_release);
        }
        if (uGot < m_stream.uCapacity) {
            m_stream.bEnded.store(true, std::memory_order_release);
            return;
        }
    }
}

void vyoSoundTrackImpl::Play()
{
    if (!m_pFile->IsOpen())
        return;
    m_bSuspended = false;
    StartStream(0);
    m_bPlaying = m_bHasStream;
}

void vyoSoundTrackImpl::Stop()
{
    // A suspended track has no stream yet must still be stoppable.
    if (!m_bHasStream && !m_bSuspended)
        return;
    m_bPlaying = false;
    m_bSuspended = false;
    StopStream();
}

bool vyoSoundTrackImpl::IsPlaying()
{
    if (!m_bPlaying)
        return false;
    // Without a stream, as when suspended, the track still counts as playing.
    if (m_bHasStream && !m_stream.bRunning.load())
        m_bFinished = true;
    if (!m_bFinished)
        return true;
    StopStream();
    m_bPlaying = false;
    return false;
}

void vyoSoundTrackImpl::ApplyVolume()
{
    if (!m_bHasStream)
        return;
    vyoMixerLock lock;
    m_stream.fVolume = m_volume.fVolume;
}

void vyoSoundTrackImpl::SetVolume(f32 fVolume)
{
    m_volume.Set(fVolume);
    ApplyVolume();
}

// The track keeps its place and stays playing; it has no stream until it
// is resumed, and then goes on from the frame last heard.
void vyoSoundTrackImpl::Suspend()
{
    if (m_bSuspended || !IsPlaying())
        return;
    m_iResumeFrame = m_iStreamStart;
    if (m_bHasStream) {
        StopStream();
        // Read after the detach, when the count no longer moves: a stream begun at frame 1000 with
        // 22050 played resumes at 23050.
        m_iResumeFrame += (i64)m_stream.uFramesPlayed.load();
    }
    m_bSuspended = true;
}

void vyoSoundTrackImpl::Resume()
{
    if (!m_bSuspended)
        return;
    m_bSuspended = false;
    StartStream(m_iResumeFrame);
    if (!m_bHasStream)
        m_bPlaying = false;
}

bool vyoSoundTrackImpl::OnNotify(i32 iCode, i32 iValue)
{
    if (iCode == eNotify_MusicMute && m_volume.OnMuteNotify(iValue))
        ApplyVolume();
    return false;
}
