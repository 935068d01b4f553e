// The framework reaches the platform's folders, audio device and sound-file
// reader only through the interfaces in core/, which the platform installs
// before main; without them it runs on without files or sound.
#include "Platform/PlatformPaths.h"
#include "core/vyoAudioDevice.h"
#include "core/vyoAudioFile.h"
#include "core/vyoFolders.h"
#include "core/vyoPaths.h"
#include "Platform/FrameworkBindings.h"
#include "sound/vyoAudioSession.h"
#include "sound/vyoMixer.h"
#include "sound/vyoSoundFile.h"
#include "support/ScopedEnv.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class FixedFolders final : public vyoFolders {
public:
    const char* Documents() override { return "/docs"; }
    const char* Home() override { return "/home"; }
    const char* Bundle() override { return "/bundle"; }
};

class RecordingDevice final : public vyoAudioDevice {
public:
    bool Open(i32 iRate, vyoMixFunction, void*) override
    {
        calls.push_back("open " + std::to_string(iRate));
        return true;
    }
    void Close() override { calls.push_back("close"); }
    void SetPaused(bool bPaused) override { calls.push_back(bPaused ? "pause" : "resume"); }
    void Lock() override { calls.push_back("lock"); }
    void Unlock() override { calls.push_back("unlock"); }
    std::vector<std::string> calls;
};

class DeviceServices : public ::testing::Test {
protected:
    // Whatever a test installed, the platform's services come back; the
    // fakes outlive the session's shutdown, which closes the device.
    void TearDown() override
    {
        vyoAudioSession::Shutdown();
        BindDeviceServices();
    }
    FixedFolders m_folders;
    RecordingDevice m_device;
};

} // namespace

TEST_F(DeviceServices, ThePlatformsAreInstalledBeforeMain)
{
    ScopedEnv bundle("KINHOLLOW_BUNDLE", KH_BUNDLE_DIR);
    ASSERT_NE(vyoFolders::Current(), nullptr);
    ASSERT_NE(vyoAudioDevice::Current(), nullptr);
    EXPECT_STREQ(vyoFolders::BundleFolder(), PlatformBundleFolder());
    EXPECT_STREQ(vyoFolders::BundleFolder(), KH_BUNDLE_DIR);
    EXPECT_STREQ(vyoFolders::DocumentsFolder(), PlatformDocumentsFolder());
    EXPECT_STREQ(vyoFolders::HomeFolder(), PlatformHomeFolder());
    // The platform's reader opens the bundle's sounds.
    char szPath[512];
    ASSERT_TRUE(MakeSoundPath(szPath, sizeof szPath, "Ball.wav", "caf"));
    EXPECT_TRUE(vyoAudioFile::Make()->Open(szPath)) << szPath;
}

TEST_F(DeviceServices, TheFrameworkAsksTheInstalledFoldersAndDevice)
{
    vyoFolders::Install(&m_folders);
    EXPECT_STREQ(MakeUserPath("vyo.ini", false), "/docs/vyo.ini");
    EXPECT_STREQ(MakeUserPath("vyo.ini", true), "/home/vyo.ini");
    char szPath[64];
    ASSERT_TRUE(MakeSoundPath(szPath, sizeof szPath, "Ball.wav", "caf"));
    EXPECT_STREQ(szPath, "/bundle/Ball.caf");

    vyoAudioSession::Shutdown();
    vyoAudioDevice::Install(&m_device);
    vyoAudioSession::Initialize();
    vyoAudioSession::PauseAll();
    vyoAudioSession::ResumeAll();
    vyoMixer::Lock();
    vyoMixer::Unlock();
    vyoAudioSession::Shutdown();
    const std::vector<std::string> expected = {"open " + std::to_string(Mixer_c_iRate), "pause", "resume", "lock",
                                               "unlock", "close"};
    EXPECT_EQ(m_device.calls, expected);
}

TEST_F(DeviceServices, WithNothingInstalledThereAreNoFilesAndNoSound)
{
    ScopedEnv bundle("KINHOLLOW_BUNDLE", KH_BUNDLE_DIR);
    char szPath[512];
    ASSERT_TRUE(MakeSoundPath(szPath, sizeof szPath, "Ball.wav", "caf"));
    vyoFolders::Install(nullptr);
    vyoAudioDevice::Install(nullptr);
    vyoAudioFile::InstallMaker(nullptr);
    EXPECT_STREQ(vyoFolders::BundleFolder(), "");
    // A folder that is not there holds no files; its names never land at
    // the root.
    EXPECT_STREQ(MakeUserPath("vyo.ini", false), "");
    EXPECT_FALSE(vyoAudioDevice::Get().Open(Mixer_c_iRate, nullptr, nullptr));
    vyoAudioDevice::Get().Lock(); // nothing to lock, nothing happens
    vyoAudioDevice::Get().Unlock();
    std::unique_ptr<vyoAudioFile> pFile = vyoAudioFile::Make();
    EXPECT_FALSE(pFile->Open(szPath)) << szPath;
    EXPECT_FALSE(pFile->IsOpen());
}
