// Writes "petanimpts.dat" into the bundle: the length word 35568 and the 76
// frame records of the pets' attachment points, as the game builds them
// for our placeholder pet grid (frames of 64 x 64).
//
// Usage: make_petanimpts <bundle folder>
#include "NPC/PetAnimsFile.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_petanimpts <bundle folder>\n");
        return 2;
    }
    static PetAnimFrameRecord frames[PetAnims_c_iNumFrames];
    PetAnimDefaults(frames, 64, 64);
    std::vector<u8> bytes(4 + PetAnims_c_uTableBytes);
    const u32 uLength = PetAnims_c_uTableBytes;
    for (int i = 0; i < 4; ++i)
        bytes[i] = (u8)(uLength >> (8 * i));
    PetAnimWriteTable(frames, bytes.data() + 4);
    const std::string path = std::string(argv[1]) + "/petanimpts.dat";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool bOk = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f && std::fclose(f) != 0)
        bOk = false;
    if (!bOk) {
        std::fprintf(stderr, "make_petanimpts: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
