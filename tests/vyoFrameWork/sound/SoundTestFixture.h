#pragma once
// A bundle folder of its own with sound files written for the test, the
// audio session without a device, and mixing by hand.
#include "core/vyoEventHandler.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a 16-bit PCM file in the bundle folder. The format follows the
    // content, not the name, so a ".mp3" name may hold exact PCM frames.
    void WriteSound(const std::string& name, const std::vector<i16>& samples, int rate = 44100, int channels = 1,
                    bool caf = true) const;
    void WriteRaw(const std::string& name, const std::string& bytes) const;
    std::string BundlePath(const std::string& name) const { return m_bundle + "/" + name; }

    // Mixes n frames; returns the left channel (or both, interleaved).
    static std::vector<i16> MixLeft(u32 n);
    static std::vector<i16> MixStereo(u32 n);
    // Mixes n frames in steps, topping up the music like the main loop.
    static std::vector<i16> MixWithPump(u32 n, u32 step = 1024);

    // 0, 1, 2, ... wrapping at 32000.
    static std::vector<i16> Ramp(size_t n);

    TempFolders m_folders;
    std::string m_bundle;
};

// Records the notifications that reach it.
class NotifyRecorder : public vyoEventHandler {
public:
    NotifyRecorder();
    ~NotifyRecorder() override;
    bool OnNotify(i32 iCode, i32 iValue) override;
    std::vector<std::pair<i32, i32>> seen;
};
