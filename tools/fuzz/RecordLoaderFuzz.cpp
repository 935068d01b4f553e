// Feeds arbitrary bytes to the game state's loader as a save file, in
// memory: the save files live in file operations of this target's own, so
// that an input costs the parsing and the checks, not the disk. The first
// byte chooses how: bit 0 the settings slot instead of the game slot; bit 1
// a well-formed header of the right length in front of the bytes, so that
// the record checks behind it are reached; bit 2 (game slot) a game in
// progress, so that the blocks are read instead of the missing backup;
// bit 3 (with bit 1) a trailer whose checksum matches, as the game writes
// it, instead of none, as older files have.
// Whatever loads must save and load again: a check that refuses what the
// game itself writes would lose the game at its next start.
#include "FuzzSupport.h"
#include "Game/GameRecord.h"
#include "Game/theGameState.h"
#include "Villagers/StartJournal.h"
#include "core/vyoSaveFile.h"
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr u32 c_uGameStartOffset = eRecord_Statistics;

// Files kept in memory, by path. A handle is the open file's state.
class MemoryFileOps : public IFileOps {
public:
    void Clear() { m_files.clear(); }
    void Put(const std::string& path, std::vector<u8> bytes) { m_files[path] = std::move(bytes); }

    FILE* Open(const char* szPath, const char* szMode) override
    {
        const bool bWrite = szMode[0] == 'w';
        if (!bWrite && !m_files.count(szPath))
            return nullptr;
        if (bWrite)
            m_files[szPath].clear();
        m_handle = {szPath, 0, bWrite};
        return reinterpret_cast<FILE*>(&m_handle);
    }
    size_t Write(const void* pData, size_t uSize, FILE* pFile) override
    {
        std::vector<u8>& bytes = m_files[Handle(pFile).path];
        bytes.insert(bytes.end(), static_cast<const u8*>(pData), static_cast<const u8*>(pData) + uSize);
        return uSize;
    }
    size_t Read(void* pData, size_t uSize, FILE* pFile) override
    {
        OpenFile& h = Handle(pFile);
        const std::vector<u8>& bytes = m_files[h.path];
        const size_t uTake = h.uPos < bytes.size() ? std::min(uSize, bytes.size() - h.uPos) : 0;
        if (uTake)
            std::memcpy(pData, bytes.data() + h.uPos, uTake);
        h.uPos += uTake;
        return uTake;
    }
    bool Sync(FILE*) override { return true; }
    bool Close(FILE*) override { return true; }
    bool Rename(const char* szFrom, const char* szTo) override
    {
        auto it = m_files.find(szFrom);
        if (it == m_files.end())
            return false;
        std::vector<u8> bytes = std::move(it->second);
        m_files.erase(it);
        m_files[szTo] = std::move(bytes);
        return true;
    }
    bool Remove(const char* szPath) override { return m_files.erase(szPath) > 0; }
    bool SyncFolder(const char*) override { return true; }
    i64 Size(const char* szPath) override
    {
        auto it = m_files.find(szPath);
        return it == m_files.end() ? -1 : (i64)it->second.size();
    }
    eFileKind Kind(const char* szPath) override { return m_files.count(szPath) ? eFileKind::File : eFileKind::Missing; }

private:
    struct OpenFile {
        std::string path;
        size_t uPos;
        bool bWrite;
    };
    static OpenFile& Handle(FILE* pFile) { return *reinterpret_cast<OpenFile*>(pFile); }

    std::map<std::string, std::vector<u8>> m_files;
    OpenFile m_handle;
};

MemoryFileOps g_files;

void PutLE(std::vector<u8>& out, u64 v, int iBytes)
{
    for (int i = 0; i < iBytes; ++i)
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
    PutLE(file, (u64)c_iEarliestTimeOrigin, 8);
    PutLE(file, payload.size(), 4);
    file.insert(file.end(), payload.begin(), payload.end());
    if (uMode & 8) {
        file.insert(file.end(), {'v', 'y', 'o', 'c'});
        PutLE(file, vyoSaveFile::Checksum(payload.data(), payload.size()), 8);
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Folder();
    theGameState::Instance();
    SetFileOps(&g_files);
    // The behaviours the placed household starts plan walks that search
    // the whole house map for a point; a load tells nothing more for them,
    // and they would take most of every input's time.
    StartJournal::SetScriptsOn(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    if (uSize == 0)
        return 0;
    FuzzSupport::KeepLogSmall();
    const u8 uMode = pData[0];
    theGameState* pState = theGameState::Instance();
    const i32 iSlot = (uMode & 1) ? 0 : 1;
    // No backup: a broken game file must fail on its own.
    g_files.Clear();
    g_files.Put(pState->GetSavePath(iSlot), SaveFile(pData + 1, uSize - 1, uMode));
    const bool bLoaded = pState->Load(iSlot);
    if (bLoaded && iSlot == 1)
        pState->Settings().currentSlot = 1;
    if (bLoaded && (!pState->Save(iSlot) || !pState->Load(iSlot)))
        __builtin_trap();
    // Nothing of the input stays allocated, so that the fuzzer never takes
    // the files for a leak and runs the input again to find it.
    g_files.Clear();
    return 0;
}
