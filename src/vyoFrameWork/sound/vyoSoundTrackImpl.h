#pragma once
// The implementation half of vyoSoundTrack: the open file, the stream that
// the mixer plays and the answer to the mute broadcast.
#include "core/vyoAudioFile.h"
#include "core/vyoEventHandler.h"
#include "sound/vyoMixer.h"
#include "sound/vyoMuteVolume.h"
#include <vector>

class vyoSoundTrackImpl : public vyoEventHandler {
public:
    explicit vyoSoundTrackImpl(const char* szName);
    ~vyoSoundTrackImpl() override;

    void Play();
    void Stop();
    bool IsPlaying();
    void SetVolume(f32 fVolume);
    bool IsReadable() const { return m_pFile->IsOpen(); }
    void Suspend();
    void Resume();
    // Main thread: reads the file into every buffer the mixer has played.
    void Refill();

    bool OnNotify(i32 iCode, i32 iValue) override;

private:
    // Starts a new stream at the file frame iFrame.
    void StartStream(i64 iFrame);
    void StopStream();
    void ApplyVolume();

    std::unique_ptr<vyoAudioFile> m_pFile = vyoAudioFile::Make();
    vyoMixStream m_stream;
    std::vector<i16> m_buffers;   // the stream's three buffers
    bool m_bHasStream = false;    // attached to the mixer
    i64 m_iStreamStart = 0;       // file frame where the current stream began
    i64 m_iResumeFrame = 0;       // where a suspended track goes on
    bool m_bFinished = false;
    bool m_bPlaying = false;
    bool m_bSuspended = false;
    vyoMuteVolume m_volume;
};
