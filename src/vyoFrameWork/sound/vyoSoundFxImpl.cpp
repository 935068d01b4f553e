/*
 * Decodes an effect into one sample buffer and plays it through a small ring of voices attached to
 * the mixer. Play moves to the next voice, sets its flags under the mixer lock and leaves the
 * sound to the audio thread; Stop, PauseCurrent and ResumeCurrent act on that same voice. The
 * constructor must load before it attaches, because the voices point into the buffer. With no
 * voices, the playback calls return early.
 */
#include "sound/vyoSoundFxImpl.h"
#include "core/vyoAudioFile.h"
#include "core/vyoEventManager.h"
#include "sound/vyoAudioSession.h"
#include "sound/vyoSoundFile.h"

namespace {

// Effects are short; a file claiming more is read only this far.
constexpr i32 c_iMaxEffectSeconds = 60;
constexpr u32 c_uReadChunk = 4096;

} // namespace

vyoSoundFxImpl::vyoSoundFxImpl(const char* szName, i32 iVoices)
{
    vyoAudioSession::Initialize();
    if (!Load(szName))
        return;
    // Clamped to 0..4: a request for 6 gives 4 and one for -1 gives 0.
    m_iVoiceCount = iVoices < 0 ? 0 : (iVoices > vyoSoundFx::c_iMaxVoices ? vyoSoundFx::c_iMaxVoices : iVoices);
    for (i32 i = 0; i < m_iVoiceCount; ++i) {
        if (!vyoMixer::Instance()->Attach(&m_voices[i])) {
            // When voice 2 is refused, 0 and 1 stay in use, and the destructor detaches just
            // those.
            m_iVoiceCount = i;
            break;
        }
    }
    if (m_iVoiceCount > 0)
        vyoEventManager::Instance()->Register(this, eEventMask_Notify, false);
}

vyoSoundFxImpl::~vyoSoundFxImpl()
{
    vyoEventManager::Instance()->Unregister(this);
    // The mixer holds raw pointers to the voices, so they leave it before the members are freed.
    for (i32 i = 0; i < m_iVoiceCount; ++i)
        vyoMixer::Instance()->Detach(&m_voices[i]);
}

// Decodes the whole file; an unreadable or empty one leaves the effect
// without voices.
bool vyoSoundFxImpl::Load(const char* szName)
{
    char szPath[512];
    std::unique_ptr<vyoAudioFile> pFile = vyoAudioFile::Make();
    if (!MakeSoundPath(szPath, sizeof szPath, szName, "caf") || !pFile->Open(szPath))
        return false;
    const i32 iChannels = pFile->GetChannels();
    const u32 uMaxFrames = (u32)(pFile->GetRate() * c_iMaxEffectSeconds);
    u32 uFrames = 0;
    while (uFrames < uMaxFrames) {
        u32 uWant = uMaxFrames - uFrames < c_uReadChunk ? uMaxFrames - uFrames : c_uReadChunk;
        m_samples.resize((size_t)(uFrames + uWant) * iChannels);
        u32 uGot = pFile->Read(m_samples.data() + (size_t)uFrames * iChannels, uWant);
        uFrames += uGot;
        // A short read is taken as the end of the file.
        if (uGot < uWant)
            break;
    }
    m_samples.resize((size_t)uFrames * iChannels);
    m_samples.shrink_to_fit();
    if (uFrames == 0)
        return false;
    // The pointers are taken only now, since resize and shrink_to_fit may move the samples.
    for (vyoMixVoice& voice : m_voices) {
        voice.pSamples = m_samples.data();
        voice.uFrames = uFrames;
        voice.iChannels = iChannels;
        voice.uStep = vyoMixer::StepFor(pFile->GetRate());
    }
    return true;
}

void vyoSoundFxImpl::Cut(vyoMixVoice& voice)
{
    voice.bPlaying.store(false);
    voice.bPaused = false;
    voice.uPos = 0;
}

void vyoSoundFxImpl::ApplyVolume()
{
    vyoMixerLock lock;
    for (i32 i = 0; i < m_iVoiceCount; ++i)
        m_voices[i].fVolume = m_volume.fVolume;
}

void vyoSoundFxImpl::Play(bool bLoop)
{
    if (m_iVoiceCount == 0 || m_volume.bMuted)
        return;
    ApplyVolume();
    vyoMixerLock lock;
    m_iCurrentVoice = m_iCurrentVoice + 1 >= m_iVoiceCount ? 0 : m_iCurrentVoice + 1;
    // Cutting the voice after the new one, the oldest in the ring, leaves a rewound slot for the
    // next Play. With four voices and voice 3 current, Play starts 0 and cuts 1, while 2 and 3
    // sound on.
    if (m_iVoiceCount >= 2)
        Cut(m_voices[(m_iCurrentVoice + 1) % m_iVoiceCount]);
    vyoMixVoice& voice = m_voices[m_iCurrentVoice];
    voice.bLooping = bLoop;
    voice.bPaused = false;
    voice.bPlaying.store(true);
}

void vyoSoundFxImpl::Stop()
{
    if (m_iVoiceCount == 0)
        return;
    vyoMixerLock lock;
    if (m_voices[m_iCurrentVoice].bPlaying.load())
        Cut(m_voices[m_iCurrentVoice]);
}

bool vyoSoundFxImpl::IsPlaying() const
{
    // A paused voice still counts as playing.
    for (i32 i = 0; i < m_iVoiceCount; ++i)
        if (m_voices[i].bPlaying.load())
            return true;
    return false;
}

void vyoSoundFxImpl::SetVolume(f32 fVolume)
{
    if (m_iVoiceCount == 0)
        return;
    m_volume.Set(fVolume);
    ApplyVolume();
}

void vyoSoundFxImpl::PauseCurrent()
{
    if (m_iVoiceCount == 0 || !IsPlaying())
        return;
    vyoMixerLock lock;
    m_voices[m_iCurrentVoice].bPaused = true;
}

void vyoSoundFxImpl::ResumeCurrent()
{
    if (m_iVoiceCount == 0)
        return;
    vyoMixerLock lock;
    m_voices[m_iCurrentVoice].bPaused = false;
}

// Never consumed, so that every effect hears the broadcast.
bool vyoSoundFxImpl::OnNotify(i32 iCode, i32 iValue)
{
    if (iCode == eNotify_SoundMute && m_iVoiceCount > 0 && m_volume.OnMuteNotify(iValue))
        ApplyVolume();
    return false;
}
