#pragma once
// A bundle folder of the test's own for the sound bank and the music
// player, with the audio session kept off the device so that the test mixes
// by hand, and the log of the test's documents folder.
#include "Utils/MusicPlayer.h"
#include "Utils/SoundBank.h"
#include "core/vyoEventManager.h"
#include "core/vyoLog.h"
#include "sound/vyoAudioSession.h"
#include "sound/vyoMixer.h"
#include "sound/vyoSoundFx.h"
#include "sound/vyoSoundTrack.h"
#include "support/ScopedBundle.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <sndfile.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class SoundFolderTest : public ::testing::Test {
protected:
    SoundFolderTest() : m_bundleScope(MakeBundle()) {}

    void SetUp() override
    {
        vyoLog::Destroy();
        vyoAudioSession::SetUseDevice(false);
        vyoSoundFx::SetAllMuted(false);
        vyoSoundTrack::SetAllMuted(false);
        CSoundBank::SetMasterVolume(1.0f);
        CSoundBank::ClearPlayRecord();
        CMusicPlayer::SetVolume(1.0f);
    }
    void TearDown() override
    {
        CMusicPlayer::Free();
        CSoundBank::FreeAll();
        CSoundBank::SetMasterVolume(1.0f);
        CSoundBank::ClearPlayRecord();
        CMusicPlayer::SetVolume(1.0f);
        vyoAudioSession::Shutdown();
        vyoEventManager::Destroy();
        vyoLog::Destroy();
    }

    // Mono 16-bit PCM at 44100 Hz. The reader goes by the content, so a
    // ".mp3" name may hold PCM frames.
    void WriteSound(const std::string& name, const std::vector<i16>& samples) const
    {
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 1;
        info.format = SF_FORMAT_CAF | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open((m_bundle + "/" + name).c_str(), SFM_WRITE, &info);
        ASSERT_TRUE(f) << sf_strerror(nullptr);
        sf_writef_short(f, samples.data(), (sf_count_t)samples.size());
        sf_close(f);
    }
    void WriteLevel(const std::string& name, i16 iLevel, size_t uFrames) const
    {
        WriteSound(name, std::vector<i16>(uFrames, iLevel));
    }
    void WriteGarbage(const std::string& name) const
    {
        std::ofstream(m_bundle + "/" + name, std::ios::binary) << "not a sound at all, only some words";
    }
    // A table's file name as the loaders read it: "Coin.wav" with "caf" is
    // "Coin.caf".
    static std::string Renamed(const char* szName, const char* szExtension)
    {
        const std::string name = szName;
        return name.substr(0, name.size() - 3) + szExtension;
    }
    void RemoveFile(const std::string& name) const { std::filesystem::remove(m_bundle + "/" + name); }

    // The left channel of the next n mixed frames.
    static i16 MixOne()
    {
        i16 out[2] = {};
        vyoMixer::Instance()->Mix(out, 1);
        return out[0];
    }
    // Mixes n frames in steps, topping up the music as the main loop does.
    static void MixFrames(u32 n)
    {
        std::vector<i16> out(2 * 1024);
        while (n > 0) {
            vyoAudioSession::Pump();
            const u32 k = n < 1024 ? n : 1024;
            vyoMixer::Instance()->Mix(out.data(), k);
            n -= k;
        }
    }

    // How many lines of the log hold szText.
    size_t LogLinesWith(const std::string& text)
    {
        vyoLog::Destroy(); // flushes the log
        const std::string log = m_folders.ReadFile("vyoLog.txt");
        size_t n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    }

    TempFolders m_folders;
    std::string m_bundle;
    ScopedBundle m_bundleScope;

private:
    std::string MakeBundle()
    {
        m_bundle = m_folders.Home() + "/bundle";
        std::filesystem::create_directories(m_bundle);
        return m_bundle;
    }
};
