/*
 * Makes test sounds with libsndfile and reads them back through CPlatformAudioFile, so that
 * decoded samples can be compared with known ones. The two sample writers share one template and
 * differ only in the libsndfile write function they hand it. The MP3 fixture goes further: it
 * encodes a signal, reads the bytes back, walks the MPEG frame headers and rewrites the file
 * without its leading tag frame. Failures come back as false, -1, an empty result or an unset
 * bWritten, so the calling test has to check them.
 */
#include "AudioTestFiles.h"
#include "Platform/PlatformAudioFile.h"
#include <sndfile.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

namespace {

// The caller owns the handle and must close it with sf_close; it is null when libsndfile refuses
// the format or the path.
SNDFILE* OpenForWriting(const std::string& path, int format, int channels)
{
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = channels;
    info.format = format;
    return sf_open(path.c_str(), SFM_WRITE, &info);
}

template <typename T>
bool WriteSamples(const std::string& path, int format, int channels, const std::vector<T>& samples,
                  sf_count_t (*write)(SNDFILE*, const T*, sf_count_t))
{
    SNDFILE* f = OpenForWriting(path, format, channels);
    if (!f)
        return false;
    // The sf_writef functions count frames, not single samples: 10 stereo samples are 5 frames.
    // The division drops an incomplete last frame.
    sf_count_t frames = (sf_count_t)(samples.size() / channels);
    bool ok = write(f, samples.data(), frames) == frames;
    // sf_close comes first in the condition so that the handle is closed even after a short write.
    return sf_close(f) == 0 && ok;
}

// Length of an MPEG-1 layer III frame from its header; 0 when the bytes are
// not one (the fixture is written as nothing else).
size_t Mpeg1Layer3FrameBytes(const unsigned char* h)
{
    static const int kKbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRate[4] = {44100, 48000, 32000, 0};
    // Accepts the second bytes 0xFA and 0xFB, which differ only in the bit that tells whether a
    // CRC follows.
    if (h[0] != 0xFF || (h[1] & 0xFE) != 0xFA)
        return 0;
    const int kbps = kKbps[h[2] >> 4];
    const int rate = kRate[(h[2] >> 2) & 3];
    if (kbps == 0 || rate == 0)
        return 0;
    // At 128 kbit/s and 44100 Hz this is 18432000 / 44100 = 417 bytes, or 418 with the padding bit
    // set. The division must round down, or the walk would miss the next header.
    return (size_t)(144000 * kbps / rate + ((h[2] >> 1) & 1));
}

// The frames of an MPEG stream, as offsets; empty when the bytes do not
// divide into whole frames.
std::vector<size_t> MpegFrames(const std::string& bytes)
{
    std::vector<size_t> frames;
    size_t at = 0;
    // One to three bytes left at the end stop the loop short of the size, so the stream counts as
    // not whole.
    while (at + 4 <= bytes.size()) {
        size_t len = Mpeg1Layer3FrameBytes((const unsigned char*)bytes.data() + at);
        if (len == 0 || at + len > bytes.size())
            return {};
        frames.push_back(at);
        at += len;
    }
    return at == bytes.size() ? frames : std::vector<size_t>{};
}

} // namespace

bool WriteShorts(const std::string& path, int format, int channels, const std::vector<i16>& samples)
{
    return WriteSamples(path, format, channels, samples, sf_writef_short);
}

bool WriteDoubles(const std::string& path, int format, int channels, const std::vector<double>& samples)
{
    return WriteSamples(path, format, channels, samples, sf_writef_double);
}

std::vector<i16> DecodeAll(const std::string& path)
{
    CPlatformAudioFile file;
    std::vector<i16> all;
    if (!file.Open(path.c_str()))
        return all;
    // The channel count is known only after Open. Read counts in frames, so the buffer and the
    // insert both multiply by the channels.
    std::vector<i16> chunk(1000 * (size_t)file.GetChannels());
    while (u32 n = file.Read(chunk.data(), 1000))
        all.insert(all.end(), chunk.begin(), chunk.begin() + (std::ptrdiff_t)n * file.GetChannels());
    return all;
}

int MaxDifference(const i16* a, const i16* b, size_t n)
{
    // The subtraction is done in int because 32767 - (-32768) = 65535 does not fit an i16. With n
    // of 0 the result is 0.
    int most = 0;
    for (size_t i = 0; i < n; ++i)
        most = std::max(most, std::abs((int)a[i] - (int)b[i]));
    return most;
}

HeaderlessMp3 WriteHeaderlessVbrMp3(const std::string& path)
{
    HeaderlessMp3 mp3;
    std::vector<i16> pcm(44100 * 4);
    unsigned noise = 1;
    for (size_t i = 0; i < pcm.size(); ++i) {
        double tone = sin(2.0 * M_PI * 440.0 * (double)i / 44100.0);
        // A fixed seed and wrapping unsigned arithmetic give the same noise on each run.
        noise = noise * 1103515245u + 12345u;
        // The noise term runs from -1 to just under 1, so the loud second peaks at about 0.3 + 0.5
        // = 0.8 and the conversion to i16 cannot overflow.
        double v = i < 44100 ? 0.3 * tone + 0.5 * ((double)((noise >> 16) & 0x7FFF) / 16384.0 - 1.0) : 0.3 * tone;
        pcm[i] = (i16)lrint(v * 32767.0);
    }
    SNDFILE* f = OpenForWriting(path, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1);
    if (!f)
        return mp3;
    // The command's answer says nothing (it is 0 for any mode); the guess
    // falling short, which the tests check, shows the bit rate varies.
    int mode = SF_BITRATE_MODE_VARIABLE;
    sf_command(f, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    bool ok = sf_writef_short(f, pcm.data(), (sf_count_t)pcm.size()) == (sf_count_t)pcm.size();
    if (sf_close(f) != 0 || !ok)
        return mp3;

    // The writer puts a Xing frame first; the header is the first frame
    // whose side data holds "Xing" or "Info".
    std::string bytes = ReadFileBytes(path);
    std::vector<size_t> frames = MpegFrames(bytes);
    // The second offset doubles as the length of the first frame, so at least two frames are
    // needed.
    if (frames.size() < 2)
        return mp3;
    // Only the first 64 bytes are searched, which keeps the same letters further into the frame
    // from passing for a tag. In a mono MPEG-1 frame the tag follows 4 header bytes and 17 of side
    // data.
    std::string first = bytes.substr(0, frames[1]).substr(0, 64);
    mp3.bHadXing = first.find("Xing") != std::string::npos || first.find("Info") != std::string::npos;
    if (mp3.bHadXing) {
        bytes.erase(0, frames[1]);
        WriteFileBytes(path, bytes);
    }
    // Counted again after the cut, so the tag frame is not included. Without a tag the file stays
    // as written and bWritten can still be true.
    mp3.uAudioFrames = MpegFrames(bytes).size();
    mp3.bWritten = mp3.uAudioFrames > 0;
    return mp3;
}

i64 LibsndfileFrames(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f)
        return -1;
    // The count sits in the local info, which outlives the handle.
    sf_close(f);
    return (i64)info.frames;
}
