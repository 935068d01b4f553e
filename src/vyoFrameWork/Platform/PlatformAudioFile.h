#pragma once
// Reads a sound file (".caf" effects, ".mp3" music, or anything else
// libsndfile recognises by its content) as interleaved 16-bit frames.
// Files with more than two channels or an unusable rate are refused.
#include "core/vyoTypes.h"

typedef struct sf_private_tag SNDFILE;

class CPlatformAudioFile {
public:
    static constexpr i32 c_iMinRate = 4000;
    static constexpr i32 c_iMaxRate = 192000;

    CPlatformAudioFile() = default;
    ~CPlatformAudioFile() { Close(); }
    CPlatformAudioFile(const CPlatformAudioFile&) = delete;
    CPlatformAudioFile& operator=(const CPlatformAudioFile&) = delete;

    bool Open(const char* szPath);
    void Close();
    bool IsOpen() const { return m_pFile != nullptr; }
    i32 GetChannels() const { return m_iChannels; }
    i32 GetRate() const { return m_iRate; }

    // Reads up to uFrames frames; fewer at the end of the file or on a
    // decoding error (a broken file ends early).
    u32 Read(i16* pOut, u32 uFrames);
    // Moves to a frame from the start; false when the file cannot seek.
    bool Seek(i64 iFrame);

private:
    SNDFILE* m_pFile = nullptr;
    i32 m_iChannels = 0;
    i32 m_iRate = 0;
};
