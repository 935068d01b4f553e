// Feeds arbitrary bytes to the game state's loader as a save file. The
// first byte chooses how: bit 0 the settings slot instead of the game slot;
// bit 1 a well-formed header of the right length in front of the bytes, so
// that the record checks behind it are reached; bit 2 (game slot) a game in
// progress, so that the blocks are read instead of the missing backup.
// Whatever loads must save and load again: a check that refuses what the
// game itself writes would lose the game at its next start.
#include "FuzzSupport.h"
#include "Game/GameRecord.h"
#include "Game/theGameState.h"
#include "FuzzFolders.h"
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr u32 c_uGameStartOffset = eRecord_Statistics;

void PutU32(std::vector<u8>& out, u32 v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back((u8)(v >> (8 * i)));
}

// The payload as the chosen slot expects it: the bytes cut or padded with
// zeros to the record's length.
std::vector<u8> Payload(const u8* pData, size_t uSize, bool bSettings, bool bInProgress)
{
    const size_t uLength = bSettings ? (uSize < SettingsRecord_c_uMinSize ? SettingsRecord_c_uMinSize
                                                                          : (uSize > SettingsRecord_c_uSize ? SettingsRecord_c_uSize : uSize))
                                     : GameRecord_c_uSize;
    std::vector<u8> payload(uLength, 0);
    std::memcpy(payload.data(), pData, uSize < uLength ? uSize : uLength);
    if (!bSettings && bInProgress && payload[c_uGameStartOffset] == 0)
        payload[c_uGameStartOffset] = 1;
    return payload;
}

std::vector<u8> SaveFile(const u8* pData, size_t uSize, u8 uMode)
{
    const bool bSettings = (uMode & 1) != 0;
    if (!(uMode & 2))
        return std::vector<u8>(pData, pData + uSize);
    std::vector<u8> payload = Payload(pData, uSize, bSettings, (uMode & 4) != 0);
    std::vector<u8> file = {'v', 'y', 'o', 'g'};
    PutU32(file, 0); // time origin: the epoch, then the wall clock moves it
    PutU32(file, 0);
    PutU32(file, (u32)payload.size());
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Folder();
    theGameState::Instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    if (uSize == 0)
        return 0;
    FuzzSupport::KeepLogSmall();
    const u8 uMode = pData[0];
    const std::vector<u8> file = SaveFile(pData + 1, uSize - 1, uMode);
    theGameState* pState = theGameState::Instance();
    const i32 iSlot = (uMode & 1) ? 0 : 1;
    // No backup: a broken game file must fail on its own.
    std::remove(std::string(pState->GetSavePath(iSlot + vyoGameState::c_iBackupSlotOffset)).c_str());
    const std::string path = pState->GetSavePath(iSlot);
    FILE* pFile = std::fopen(path.c_str(), "wb");
    if (!pFile)
        return 0;
    std::fwrite(file.data(), 1, file.size(), pFile);
    std::fclose(pFile);
    if (!pState->Load(iSlot))
        return 0;
    if (iSlot == 1)
        pState->Settings().currentSlot = 1;
    if (!pState->Save(iSlot) || !pState->Load(iSlot))
        __builtin_trap();
    return 0;
}
