/*
 * Puts the shared game state into a known condition before a collectable test and clears much of
 * it again afterwards. Tests fill the slots behind S() by hand, run the collectable code, then
 * read the same slots back. Derived fixtures must call this SetUp first, since it wipes slots and
 * map cells.
 */
#pragma once
// The lying items of one test: an empty floor, an empty household, no
// services owned, the clock at its start and no behaviour scripts.
#include "Achievements/Achievement.h"
#include "Collectables/CollectableItem.h"
#include "Collectables/CollectableItemState.h"
#include "Game/GameClock.h"
#include "House/ContentMap.h"
#include "House/Weather.h"
#include "Inventory/Inventory.h"
#include "Utils/StatusLine.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/StartJournal.h"
#include "Villagers/VillagerFixture.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoSaveFile.h"


constexpr u32 c_uNow = 100000;
class CollectableItemTest : public VillagerTest {
protected:
    void SetUp() override
    {
        VillagerTest::SetUp();
        StartJournal::SetScriptsOn(false);
        ContentMap.Clear();
        CFloatingAnim::Reset();
        CStatusLine::Clear();
        CInventory::Reset();
        CWeather::Reset();
        CAchievement::Reset();
        SetElapsed(c_uNow);
        CGameClock::Init(CGameClock::c_iNormalSpeed);
        S() = CollectableItemState();
    }
    void TearDown() override
    {
        S() = CollectableItemState();
        // Scripts are switched off for the whole process, so leaving this out would carry over
        // into later tests.
        StartJournal::SetScriptsOn(true);
        ContentMap.Clear();
        CFloatingAnim::Reset();
        VillagerTest::TearDown();
    }
    static CollectableItemState& S() { return CollectableItemData::Get(); }
    // Moves the save's time origin, not the clock: 100000 puts the origin 100000 seconds before
    // m_time's present.
    void SetElapsed(u32 uNow) { vyoSaveFile::Header().iTimeOrigin = m_time.UnixTime() - (i64)uNow; }
    // Expiry and claim time stay 0; claimant -1 means unclaimed.
    static CollectableSlot Mess(i32 iKind, vyoPoint pt, i32 iClaimant = -1) { return {true, iKind, 0, pt, iClaimant, 0}; }
    // Open ground under every cell of the rectangle.
    static void OpenGround(i32 x1, i32 y1, i32 x2, i32 y2)
    {
        ContentCell cell;
        cell.terrain = ContentMap_c_iTerrainOpenGround;
        // Bounds are inclusive points, 8 to a cell: x 1588 to 1600 opens columns 198 to 200.
        for (i32 r = y1 / 8; r <= y2 / 8; ++r)
            for (i32 c = x1 / 8; c <= x2 / 8; ++c)
                ContentMap.SetCellInfo(r, c, cell);
    }
    static CVillager& Member(i32 iSlot, vyoPoint ptFeet)
    {
        CVillager& v = CVillagerManager::GetVillager(iSlot);
        v.m_iId = iSlot;
        v.m_bInUse = true;
        v.SetFeetPos(ptFeet);
        return v;
    }
    // Counts messes and collectables alike.
    static i32 Lying()
    {
        i32 n = 0;
        for (const CollectableSlot& s : S().slots)
            n += s.bActive ? 1 : 0;
        return n;
    }
};
