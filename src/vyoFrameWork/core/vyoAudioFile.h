#pragma once
// A sound file read as interleaved 16-bit frames, as the sound effects and
// the music streams see it. The platform layer's decoder implements it and
// installs its maker at start-up (FrameworkBindings); while none is
// installed, Make answers a reader that opens nothing, so every sound is
// unreadable and plays as silence.
#include "core/vyoTypes.h"
#include <memory>

class vyoAudioFile {
public:
    typedef std::unique_ptr<vyoAudioFile> (*Maker)();

    virtual ~vyoAudioFile() = default;
    virtual bool Open(const char* szPath) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual i32 GetChannels() const = 0;
    virtual i32 GetRate() const = 0;
    // Reads up to uFrames frames; fewer only at the end of the data or on a
    // decoding error.
    virtual u32 Read(i16* pOut, u32 uFrames) = 0;
    // Moves to a frame from the start; false when the file cannot seek.
    virtual bool Seek(i64 iFrame) = 0;

    // nullptr removes the maker.
    static void InstallMaker(Maker pfnMake);
    // A closed reader of the installed maker's kind.
    static std::unique_ptr<vyoAudioFile> Make();
};
