// Writes the generated sounds into the bundle folder given as the only
// argument: "<name>.caf" for every sound-table file and "<name>.mp3" for
// every music track (the table names with their last three characters
// replaced, as the game reads them).
#include "SoundSynth.h"
#include <sndfile.h>
#include <cstdio>
#include <set>
#include <string>

namespace {

struct SoundRow {
    int id;
    const char* key;
    const char* file;
};

const SoundRow kSounds[] = {
#define SOUND_ROW(id, key, file, extra, onDemand) {id, #key, file},
#include "Utils/SoundTable.inc"
#undef SOUND_ROW
};

const char* const kMusic[] = {
#define MUSIC_ROW(index, file) file,
#include "Utils/MusicTable.inc"
#undef MUSIC_ROW
};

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
    for (const SoundRow& row : kSounds) {
        std::string name = WithExtension(row.file, "caf");
        if (!written.insert(name).second)
            continue;  // rows that share a file
        if (!Write(dir + "/" + name, SF_FORMAT_CAF | SF_FORMAT_PCM_16, kEffectRate, MakeEffect(row.key, kEffectRate)))
            return 1;
    }
    for (int i = 0; i < (int)(sizeof kMusic / sizeof kMusic[0]); ++i) {
        std::string name = WithExtension(kMusic[i], "mp3");
        if (!Write(dir + "/" + name, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, kMusicRate,
                   MakeTune(i, kMusicRate, kMusicSeconds)))
            return 1;
    }
    printf("gen_sounds: %zu effects and %d tracks\n", written.size(), (int)(sizeof kMusic / sizeof kMusic[0]));
    return 0;
}
