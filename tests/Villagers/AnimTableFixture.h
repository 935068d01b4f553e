#pragma once
// Animation tables made for a test: written as "anims.dat" bytes into a
// temporary folder and loaded, so that the game's own loader fills the
// table. Every test leaves the built-ins behind.
#include "Villagers/VillagerAnims.h"
#include "support/TempFolders.h"
#include "core/vyoLog.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

inline std::vector<u8> AnimsBytes(const std::vector<CVillagerAnim>& anims)
{
    std::vector<u8> bytes(AnimsFile::EncodeAnims(anims.data(), (i32)anims.size(), nullptr, 0));
    AnimsFile::EncodeAnims(anims.data(), (i32)anims.size(), bytes.data(), bytes.size());
    return bytes;
}

inline void PutWord(std::vector<u8>& bytes, size_t uAt, u32 v)
{
    for (int i = 0; i < 4; ++i)
        bytes[uAt + i] = (u8)(v >> (8 * i));
}

class AnimTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vyoLog::Destroy();
        CVillagerAnims::Reset();
    }
    void TearDown() override
    {
        CVillagerAnims::Reset();
        vyoLog::Destroy();
    }
    std::string PathOf(const char* szName) const { return m_folders.Documents() + "/" + szName; }
    void Write(const char* szName, const std::vector<u8>& bytes) const
    {
        m_folders.WriteFile(szName, std::string(bytes.begin(), bytes.end()));
    }
    // Loads the animations given; the points file is left missing.
    bool LoadAnims(const std::vector<u8>& bytes)
    {
        Write("anims.dat", bytes);
        return CVillagerAnims::LoadFiles(PathOf("anims.dat").c_str(), PathOf("animpts.dat").c_str());
    }
    void UseTable(const std::vector<CVillagerAnim>& anims) { LoadAnims(AnimsBytes(anims)); }
    // The log so far (closing it).
    std::string Log()
    {
        vyoLog::Destroy();
        return m_folders.ReadFile("vyoLog.txt");
    }

    TempFolders m_folders;
};
