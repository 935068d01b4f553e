// Writes the generated sounds into the bundle folder given as the only
// argument: "<name>.caf" for every sound-table file and "<name>.mp3" for
// every music track (the table names with their last three characters
// replaced, as the game reads them).
#include "SoundSynth.h"
#include "Utils/SoundTable.h"
#include <sndfile.h>
#include <cstdio>
#include <set>
#include <string>

namespace {

constexpr int kEffectRate = 22050;
constexpr int kMusicRate = 22050;
constexpr double kMusicSeconds = 8.0;

std::string WithExtension(const char* name, const char* ext)
{
    std::string s(name);
    return s.size() < 3 ? s : s.substr(0, s.size() - 3) + ext;
}

bool Write(const std::string& path, int format, int rate, const std::vector<int16_t>& samples)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) {
        fprintf(stderr, "gen_sounds: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    sf_count_t n = sf_writef_short(f, samples.data(), (sf_count_t)samples.size());
    sf_close(f);
    return n == (sf_count_t)samples.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: gen_sounds <bundle folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::set<std::string> written;
    for (i32 i = 0; i < CSoundTable::GetRowCount(); ++i) {
        const SoundTableRow& row = CSoundTable::GetRows()[i];
        std::string name = WithExtension(row.file, "caf");
        if (!written.insert(name).second)
            continue;  // rows that share a file
        if (!Write(dir + "/" + name, SF_FORMAT_CAF | SF_FORMAT_PCM_16, kEffectRate, MakeEffect(row.key, kEffectRate)))
            return 1;
    }
    for (i32 i = 0; i < eMusicTrack_NumberOf; ++i) {
        std::string name = WithExtension(CSoundTable::GetMusicFile(i), "mp3");
        if (!Write(dir + "/" + name, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, kMusicRate,
                   MakeTune(i, kMusicRate, kMusicSeconds)))
            return 1;
    }
    printf("gen_sounds: %zu effects and %d tracks\n", written.size(), (int)eMusicTrack_NumberOf);
    return 0;
}
