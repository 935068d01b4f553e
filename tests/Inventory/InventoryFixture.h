#pragma once
// A new game's inventory on a fake clock and calendar, with the parts it
// asks (the family tree, the achievements, the analytics) on their seams.
#include "Achievements/Achievement.h"
#include "Game/GameClock.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryRecord.h"
#include "support/FamilyTreeSetup.h"
#include "core/vyoLog.h"
#include "support/FakeTime.h"
#include "support/RecordingClients.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Noon UTC of a day of 2026 (day 0 is 1 January; 2026 has 365 days).
inline i64 NoonOfDay2026(i32 iDay) { return 1767225600 + (i64)iDay * 86400 + 43200; }

class InventoryTest : public ::testing::Test {
protected:
    // What the inventory reported to analytics.
    RecordingClients m_clients;
    void SetUp() override
    {
        vyoLog::Destroy();
        CFamilyTree::Clear();
        CAchievement::Reset();
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        CInventory::ResetRun();
        NewGame({0, 0, 0, 0, 0, 0});
    }
    void TearDown() override
    {
        CInventory::ResetRun();
        CFamilyTree::Clear();
        CAchievement::Reset();
        vyoLog::Destroy();
    }
    // A new game whose outfit offers take these six draws, in the order the
    // store draws them: boys' and girls' cheapest, middle, dearest.
    static void NewGame(std::initializer_list<int> looks)
    {
        ScriptedRandom random;
        const int tierSizes[] = {32, 32, 12, 12, 6, 6};
        int i = 0;
        for (int look : looks)
            random.Push(look, tierSizes[i++]);
        CInventory::Reset();
        EXPECT_EQ(random.Remaining(), 0u);
    }
    void SetGenerations(i32 n) { FamilyTreeSetup::Make(n, 0); }
    // Every entry of a category, as the store reads it.
    static std::vector<i32> Entries(i32 iCategory)
    {
        std::vector<i32> ids;
        const i32 n = CInventory::GetCategorySize(iCategory);
        for (i32 i = 0; i < n; ++i)
            ids.push_back(CInventory::GetCategoryItem(iCategory, i));
        return ids;
    }
    std::string Log()
    {
        vyoLog::Destroy();
        return m_folders.ReadFile("vyoLog.txt");
    }

    TempFolders m_folders;
    FakeTime m_time{NoonOfDay2026(100)};
};
