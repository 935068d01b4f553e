#include "AudioTestFiles.h"
#include "Platform/PlatformAudioFile.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <sndfile.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

class AudioFileTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_folders.Home() + "/" + name; }
    TempFolders m_folders;
};

struct FloatFormat {
    const char* name;
    int format;
};

const FloatFormat kFloatFormats[] = {
    {"WAV float", SF_FORMAT_WAV | SF_FORMAT_FLOAT},
    {"WAV double", SF_FORMAT_WAV | SF_FORMAT_DOUBLE},
    {"CAF float", SF_FORMAT_CAF | SF_FORMAT_FLOAT},
    {"CAF double", SF_FORMAT_CAF | SF_FORMAT_DOUBLE},
};

TEST_F(AudioFileTest, FloatSamplesKeepTheirLevel)
{
    // A quiet stereo sine (peak 0.5 left, 0.25 right): read at its own
    // level, neither as near silence nor stretched to the file's peak.
    const size_t frames = 4410;
    std::vector<double> sine(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        double s = sin(2.0 * M_PI * 441.0 * (double)i / 44100.0);
        sine[2 * i] = 0.5 * s;
        sine[2 * i + 1] = 0.25 * s;
    }
    for (const FloatFormat& f : kFloatFormats) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(WriteDoubles(Path("sine"), f.format, 2, sine));
        std::vector<i16> got = DecodeAll(Path("sine"));
        ASSERT_EQ(got.size(), sine.size());
        int peak = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            ASSERT_NEAR(got[i], sine[i] * 32768.0, 1.0) << "sample " << i;
            peak = std::max(peak, std::abs((int)got[i]));
        }
        EXPECT_EQ(peak, 16384);
    }
}

TEST_F(AudioFileTest, FloatSamplesBeyondFullScaleClip)
{
    const std::vector<double> in = {0.0, 0.25, -0.5, 1.0, -1.0, 1.5, -1.5, 1e9, -1e9, NAN, 0.5};
    const std::vector<i16> want = {0, 8192, -16384, 32767, -32768, 32767, -32768, 32767, -32768, 0, 16384};
    for (const FloatFormat& f : kFloatFormats) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(WriteDoubles(Path("loud"), f.format, 1, in));
        EXPECT_EQ(DecodeAll(Path("loud")), want);
    }
}

TEST_F(AudioFileTest, VbrMp3WithoutXingHeaderDecodesEveryFrame)
{
    const std::string path = Path("vbr.mp3");
    HeaderlessMp3 mp3 = WriteHeaderlessVbrMp3(path);
    ASSERT_TRUE(mp3.bWritten);
    EXPECT_TRUE(mp3.bHadXing);
    // The fixture shows the fault: libsndfile alone guesses far short.
    ASSERT_LT(LibsndfileFrames(path), (i64)mp3.DecodedLength() * 8 / 10);

    // Tags around the frames change nothing: an ID3v2 tag in front (ten
    // bytes of header, then the frames) and an ID3v1 tag at the end.
    const std::string frames = ReadFileBytes(path);
    const std::string title = std::string("TIT2\0\0\0\x06\0\0\0title", 16);
    const std::string id3v2 = std::string("ID3\x03\0\0\0\0\0\x40", 10) + title + std::string(64 - title.size(), '\0');
    const std::string id3v1 = "TAG" + std::string(125, 'x');
    for (const std::string& tagged : {id3v2 + frames + id3v1, frames}) {
        WriteFileBytes(path, tagged);
        std::vector<i16> all = DecodeAll(path);
        ASSERT_NEAR((double)all.size(), (double)mp3.DecodedLength(), (double)HeaderlessMp3::c_uFrameSamples);
    }
    std::vector<i16> all = DecodeAll(path);

    // Seeking past the guess lands where sequential reading does. The
    // decoder needs a few frames to fill its bit reservoir again, and its
    // filters then differ from a sequential run by rounding only.
    const size_t at = all.size() * 9 / 10;
    const size_t settle = 4 * HeaderlessMp3::c_uFrameSamples;
    CPlatformAudioFile file;
    ASSERT_TRUE(file.Open(path.c_str()));
    ASSERT_TRUE(file.Seek((i64)at));
    std::vector<i16> after(all.size() - at);
    ASSERT_EQ(file.Read(after.data(), (u32)after.size()), (u32)after.size());
    EXPECT_LE(MaxDifference(after.data() + settle, all.data() + at + settle, after.size() - settle), 1);
}

struct CafCase {
    const char* name;
    int format;
    int channels;
    bool unknownSize;    // the data chunk's size set to -1
    size_t cutBytes;     // bytes cut from the end of the file
    size_t framesLeft;   // of 6000 written; 0 when the file stays refused
};

TEST_F(AudioFileTest, CafWithUnknownOrShortDataPlaysWhatItHolds)
{
    const CafCase cases[] = {
        {"unknown size", SF_FORMAT_PCM_16, 1, true, 0, 6000},
        // A little cut leaves the file longer than its data chunk claims;
        // a deep one leaves it shorter.
        {"cut a little", SF_FORMAT_PCM_16, 1, false, 1001, 5499},
        {"cut deep, inside a frame", SF_FORMAT_PCM_16, 1, false, 8001, 1999},
        {"unknown size and cut", SF_FORMAT_PCM_16, 2, true, 8003, 3999},
        {"float, unknown size", SF_FORMAT_FLOAT, 2, true, 0, 6000},
        {"float, cut deep", SF_FORMAT_FLOAT, 1, false, 10001, 3499},
    };
    for (const CafCase& c : cases) {
        SCOPED_TRACE(c.name);
        // 16-bit values, written as floats n / 32768 for the float files.
        std::vector<i16> ramp(6000 * (size_t)c.channels);
        for (size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = (i16)(i * 7 - 20000);
        std::vector<double> asFloat(ramp.begin(), ramp.end());
        for (double& v : asFloat)
            v /= 32768.0;
        const int format = SF_FORMAT_CAF | c.format;
        ASSERT_TRUE(c.format == SF_FORMAT_FLOAT ? WriteDoubles(Path("d.caf"), format, c.channels, asFloat)
                                                : WriteShorts(Path("d.caf"), format, c.channels, ramp));
        std::string bytes = ReadFileBytes(Path("d.caf"));
        size_t data = bytes.find("data");
        ASSERT_NE(data, std::string::npos);
        if (c.unknownSize)
            bytes.replace(data + 4, 8, std::string(8, '\xFF'));
        bytes.resize(bytes.size() - c.cutBytes);
        WriteFileBytes(Path("d.caf"), bytes);

        std::vector<i16> got = DecodeAll(Path("d.caf"));
        std::vector<i16> want(ramp.begin(), ramp.begin() + (std::ptrdiff_t)(c.framesLeft * c.channels));
        EXPECT_EQ(got, want);
    }
}

TEST_F(AudioFileTest, CafWithADamagedChunkBeforeItsDataStaysRefused)
{
    ASSERT_TRUE(WriteShorts(Path("d.caf"), SF_FORMAT_CAF | SF_FORMAT_PCM_16, 1, std::vector<i16>(100, 5)));
    std::string bytes = ReadFileBytes(Path("d.caf"));
    // The chunk after the header ("desc") claims far more than the file
    // holds; stepping over it must not run past the end of the numbers.
    ASSERT_EQ(bytes.substr(8, 4), "desc");
    bytes.replace(12, 8, std::string("\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xF8", 8));
    WriteFileBytes(Path("d.caf"), bytes);
    CPlatformAudioFile file;
    EXPECT_FALSE(file.Open(Path("d.caf").c_str()));
}

} // namespace
