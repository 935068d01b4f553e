/*
 * Creates sound readers through an installed function pointer, with a reader that refuses
 * everything as the fallback.
 */
#include "core/vyoAudioFile.h"

namespace {

class vyoUnreadableFile final : public vyoAudioFile {
public:
    bool Open(const char*) override { return false; }
    void Close() override {}
    bool IsOpen() const override { return false; }
    i32 GetChannels() const override { return 0; }
    i32 GetRate() const override { return 0; }
    u32 Read(i16*, u32) override { return 0; }
    bool Seek(i64) override { return false; }
};

vyoAudioFile::Maker s_pfnMake = nullptr;

} // namespace

void vyoAudioFile::InstallMaker(Maker pfnMake) { s_pfnMake = pfnMake; }

std::unique_ptr<vyoAudioFile> vyoAudioFile::Make()
{
    // A maker that returns null also falls through to the unreadable reader, so callers never
    // receive a null pointer.
    if (s_pfnMake)
        if (std::unique_ptr<vyoAudioFile> pFile = s_pfnMake())
            return pFile;
    return std::make_unique<vyoUnreadableFile>();
}
