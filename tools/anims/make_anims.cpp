// Writes the villagers' animation files into the bundle: "anims.dat" with
// the built-in animations in their order followed by those only the file
// holds, and "animpts.dat" with the points the game fixes after loading.
// Refuses (exit 1) a row the game would refuse, a doubled name or a table
// that does not fit.
//
// Usage: make_anims <bundle folder>
#include "Villagers/VillagerAnimsFile.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

struct Row {
    const char* szName;
    CVillagerAnim anim;
};

const Row c_rows[] = {
#define VILLAGER_ANIM(name, speed, mode, ...) {name, MakeVillagerAnim(name, speed, eAnimMode_##mode, {__VA_ARGS__})},
#include "Villagers/VillagerAnimsBuiltin.inc"
#include "anims/LoadedAnims.inc"
#undef VILLAGER_ANIM
};

bool WriteFile(const std::string& path, const std::vector<u8>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool bOk = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f && std::fclose(f) != 0)
        bOk = false;
    if (!bOk)
        std::fprintf(stderr, "make_anims: cannot write %s\n", path.c_str());
    return bOk;
}

bool CheckRows(std::vector<CVillagerAnim>& anims)
{
    std::set<std::string> names;
    for (const Row& row : c_rows) {
        const char* szWhy = AnimsFile::CheckAnim(row.anim);
        if (std::strlen(row.szName) >= (size_t)VillagerAnims_c_iNameSize)
            szWhy = "a name longer than 31 characters";
        else if (!names.insert(row.szName).second)
            szWhy = "a name used before";
        if (szWhy) {
            std::fprintf(stderr, "make_anims: \"%s\" has %s\n", row.szName, szWhy);
            return false;
        }
        anims.push_back(row.anim);
    }
    if (anims.size() > (size_t)VillagerAnims_c_iMaxAnims) {
        std::fprintf(stderr, "make_anims: %zu animations do not fit the table\n", anims.size());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <bundle folder>\n", argv[0]);
        return 2;
    }
    const std::string bundle = argv[1];
    std::vector<CVillagerAnim> anims;
    if (!CheckRows(anims))
        return 1;

    std::vector<u8> animBytes(AnimsFile::EncodeAnims(anims.data(), (i32)anims.size(), nullptr, 0));
    AnimsFile::EncodeAnims(anims.data(), (i32)anims.size(), animBytes.data(), animBytes.size());

    static VillagerAnimPoints s_points;
    AnimsFile::ApplyFixedPoints(s_points);
    std::vector<u8> pointBytes(AnimsFile::EncodePoints(s_points, nullptr, 0));
    AnimsFile::EncodePoints(s_points, pointBytes.data(), pointBytes.size());

    if (!WriteFile(bundle + "/anims.dat", animBytes) || !WriteFile(bundle + "/animpts.dat", pointBytes))
        return 1;
    std::printf("make_anims: %zu animations\n", anims.size());
    return 0;
}
