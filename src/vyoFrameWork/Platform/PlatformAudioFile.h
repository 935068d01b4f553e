#pragma once
// Reads a sound file (".caf" effects, ".mp3" music, or anything else
// libsndfile recognises by its content) as interleaved 16-bit frames.
// Files with more than two channels or an unusable rate are refused.
//
// Every format is read as float and converted here: 1.0 is full scale and
// anything beyond ±1 is clipped, so float files keep their own level and a
// decoder's overshoot never wraps round. A file is read until the decoder
// has nothing more, whatever length its header claims: an MP3 without a
// Xing header plays to its last frame, and a CAF whose data chunk has an
// unknown size or is cut short plays what it holds.
#include "core/vyoAudioFile.h"
#include "core/vyoTypes.h"
#include <memory>

typedef struct sf_private_tag SNDFILE;
struct CAudioByteView;

class CPlatformAudioFile final : public vyoAudioFile {
public:
    static constexpr i32 c_iMinRate = 4000;
    static constexpr i32 c_iMaxRate = 192000;

    CPlatformAudioFile();
    ~CPlatformAudioFile() override;
    CPlatformAudioFile(const CPlatformAudioFile&) = delete;
    CPlatformAudioFile& operator=(const CPlatformAudioFile&) = delete;

    bool Open(const char* szPath) override;
    void Close() override;
    bool IsOpen() const override { return m_pFile != nullptr; }
    i32 GetChannels() const override { return m_iChannels; }
    i32 GetRate() const override { return m_iRate; }

    // Reads up to uFrames frames; fewer only at the end of the data or on a
    // decoding error (a broken file ends early).
    u32 Read(i16* pOut, u32 uFrames) override;
    // Moves to a frame from the start; false when the file cannot seek.
    bool Seek(i64 iFrame) override;

private:
    SNDFILE* m_pFile = nullptr;
    // The bytes libsndfile reads when it cannot be given the plain file.
    std::unique_ptr<CAudioByteView> m_pView;
    i32 m_iChannels = 0;
    i32 m_iRate = 0;
};
