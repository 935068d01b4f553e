// Feeds arbitrary bytes to the villagers' animation loader. The first byte
// chooses the file: bit 0 clear, the bytes are "anims.dat" (with the
// bundle's points); set, they are "animpts.dat" (with the bundle's
// animations). Bit 1 puts a well-formed header in front of an "anims.dat"
// (length and count of the whole records that follow), so that the record
// checks behind it are reached.
#include "Villagers/VillagerAnims.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string s_folder;

void WriteFile(const std::string& path, const u8* pData, size_t uSize)
{
    FILE* pFile = std::fopen(path.c_str(), "wb");
    if (!pFile)
        return;
    std::fwrite(pData, 1, uSize, pFile);
    std::fclose(pFile);
}

std::vector<u8> WithHeader(const u8* pData, size_t uSize)
{
    const u32 uCount = (u32)(uSize / VillagerAnims_c_uAnimBytes);
    const u32 uLength = uCount * VillagerAnims_c_uAnimBytes;
    std::vector<u8> out;
    for (u32 v : {uLength, uCount})
        for (int i = 0; i < 4; ++i)
            out.push_back((u8)(v >> (8 * i)));
    out.insert(out.end(), pData, pData + uSize);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static char szFolder[] = "/tmp/kh-fuzz-anims-XXXXXX";
    if (!mkdtemp(szFolder))
        return 1;
    s_folder = szFolder;
    setenv("XDG_DATA_HOME", szFolder, 1);
    setenv("HOME", szFolder, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    if (uSize == 0)
        return 0;
    const u8 uMode = pData[0];
    const bool bPoints = (uMode & 1) != 0;
    const std::string path = s_folder + (bPoints ? "/animpts.dat" : "/anims.dat");
    if (!bPoints && (uMode & 2)) {
        const std::vector<u8> file = WithHeader(pData + 1, uSize - 1);
        WriteFile(path, file.data(), file.size());
    } else {
        WriteFile(path, pData + 1, uSize - 1);
    }
    const std::string anims = bPoints ? std::string(KH_FUZZ_BUNDLE "/anims.dat") : path;
    const std::string points = bPoints ? path : std::string(KH_FUZZ_BUNDLE "/animpts.dat");
    CVillagerAnims::LoadFiles(anims.c_str(), points.c_str());
    // Play a frame of every animation the table took.
    for (i32 i = 0; i < CVillagerAnims::Count(); ++i) {
        i32 iCel = 0, iHeadFrame = 0, iHeadPose = 0;
        CVillagerAnims::GetFrame(i, i, (i & 1) != 0, (i & 2) != 0, iCel, iHeadFrame, iHeadPose);
    }
    return 0;
}
