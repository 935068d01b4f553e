#pragma once
// Pieces stood in the house by hand for the use-slot tests: their records
// are written straight into the furniture state and their footprints are
// small files of hot-spot cells; the household is laid out by hand and
// game time follows a fake wall clock.
#include "Game/GameClock.h"
#include "House/HouseTestState.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/FurnitureState.h"
#include "NPC/PetManager.h"
#include "Utils/ImageManager.h"
#include "Utils/SoundBank.h"
#include "Villagers/Bubbles.h"
#include "Villagers/FloatingAnim.h"
#include "core/vyoGameState.h"
#include "support/FakeTime.h"
#include "support/FootprintBytes.h"
#include "support/Household.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"

#include <gtest/gtest.h>
#include <initializer_list>

constexpr i32 c_iBed = 439; // a strip of four frames
constexpr i32 c_iTv = 499;
constexpr i32 c_iPetBowls = 622;
constexpr i32 c_iBubbleMaker = 481;
// The hot spot the tests search for, beside the use spots.
constexpr i32 c_iSearched = 50;

class FurnitureUseSlotsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FurnitureState::ResetAll();
        CFurnitureManager::FreeFootprints();
        CImageManager::DestroyInstance();
        m_atlas.Add("Furniture/BedAdultOrangeStd.png", 4 * 24, 24, 4 * 96, 80);
        Household::Clear();
        CFloatingAnim::Reset();
        CBubbles::Reset();
        CSoundBank::ClearPlayRecord();
        CPetManager::Reset();
        vyoGameState::ShiftStartTime((i32)(m_time.UnixTime() - vyoGameState::GetTimeOrigin()));
        CGameClock::Init(CGameClock::c_iNormalSpeed);
    }
    void TearDown() override
    {
        FurnitureState::ResetAll();
        CFurnitureManager::FreeFootprints();
        CImageManager::DestroyInstance();
        CFloatingAnim::Reset();
        CBubbles::Reset();
        Household::Clear();
        CPetManager::Reset();
    }

    // A one-row view of the given objects (0: a plain cell of the piece).
    static TestFootprintView Row(std::initializer_list<i32> objects, i32 iOriginX = 0, i32 iOriginY = 0)
    {
        TestFootprintView v{iOriginX, iOriginY, (i32)objects.size(), 1, {}};
        for (i32 iObject : objects)
            v.cells.push_back(CContentMap::EncodeCell(MakeCell(true, 1, iObject)));
        return v;
    }
    // Kind iItem's footprint: view a, and b for rotations 2 and 3.
    void GiveFootprint(i32 iItem, const TestFootprintView& a, const TestFootprintView* pB = nullptr)
    {
        m_state.WriteData(CFurnitureManager::GetFootprintFileName(iItem),
                          FootprintFileBytes(pB ? FootprintFile_c_uTwoViews : FootprintFile_c_uOneView, a, pB));
        CFurnitureManager::LoadFootprints(iItem, true);
    }
    // A placed piece at (x, y); its index. Serials are index + 1.
    static i32 Place(i32 iItem, i32 x, i32 y, i32 iRotation = 0)
    {
        FurnitureManagerState& s = FurnitureState::Get();
        const i32 i = s.iRecordCount++;
        FurnitureRecord& r = s.aRecords[i];
        r.mId = iItem;
        r.iSerial = i + 1;
        r.uFlags = eFurnitureFlag_Placed;
        r.iRotation = iRotation;
        r.x = x;
        r.y = y;
        s.iNextSerial = i + 2;
        return i;
    }
    static FurnitureRecord& Record(i32 i) { return FurnitureState::Get().aRecords[i]; }
    // A member at home whose feet stand at ptFeet.
    static CVillager& Member(i32 iSlot, i32 iNameIndex, vyoPoint ptFeet = vyoPoint(0, 0))
    {
        CVillager& v = Household::Put(iSlot, 400, 0);
        v.m_iId = iSlot;
        v.m_sIdentity.m_iNameIndex = iNameIndex;
        v.SetFeetPos(ptFeet);
        return v;
    }
    // Real seconds pass; at normal speed game seconds pass alike.
    void Pass(i64 iSeconds) { m_time.AdvanceSeconds(iSeconds); }

    FakeTime m_time;
    HouseTestState m_state;
    FakeAtlas m_atlas;
};
