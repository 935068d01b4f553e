#pragma once
// A fresh game state in its own documents folder, on a fake clock.
#include "Game/GameStats.h"
#include "Events/EmailNewsStandin.h"
#include "Game/theGameState.h"
#include "Inventory/FurnitureState.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoLog.h"
#include "core/vyoSaveFile.h"
#include "support/Household.h"
#include "support/FakeTime.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <string>

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStandins();
        theGameState::Destroy();
        m_pState = theGameState::Instance();
    }
    void TearDown() override
    {
        theGameState::Destroy();
        ResetStandins();
    }
    // What the game state tells and asks the parts that are not built yet.
    static void ResetStandins()
    {
        EmailNewsStandin::Reset();
        CFamilyTree::Clear();
        FurnitureState::ResetAll();
        Household::Clear();
    }
    // A new game that counts as started, saved in slot 1, with the family's
    // first generation as the adoption starts it.
    void StartGameInProgress()
    {
        m_pState->NewGame();
        CFamilyTree::StartNewGeneration(CVillagerManager::GetVillager(0));
        CGameStats::Set(CGameStats::eWord_GameStart, (i32)vyoGameState::GetElapsedSeconds() + 1);
        m_pState->Settings().currentSlot = 1;
    }
    std::string SlotFile(i32 iSlot) const { return "Kinhollow 2" + std::to_string(iSlot) + ".vyo"; }
    // Patches a byte of a saved game's payload (after the 16-byte header).
    // The trailer goes: the file then reads as one written before files had
    // a checksum, so that the record's own checks are what meets the patch.
    void PatchPayload(i32 iSlot, u32 uOffset, u8 uValue)
    {
        std::string bytes = m_folders.ReadFile(SlotFile(iSlot));
        ASSERT_GT(bytes.size(), 16 + uOffset);
        bytes[16 + uOffset] = (char)uValue;
        m_folders.WriteFile(SlotFile(iSlot), WithoutTrailer(bytes));
    }
    // The log so far, closed first so that all of it is on disk.
    std::string Log()
    {
        vyoLog::Destroy();
        return m_folders.ReadFile("vyoLog.txt");
    }
    static size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    static std::string WithoutTrailer(const std::string& bytes)
    {
        const bool bSealed = bytes.size() >= c_uSaveTrailerSize && bytes.compare(bytes.size() - c_uSaveTrailerSize, 4, "vyoc") == 0;
        return bSealed ? bytes.substr(0, bytes.size() - c_uSaveTrailerSize) : bytes;
    }

    TempFolders m_folders;
    FakeTime m_time;
    theGameState* m_pState = nullptr;
};
