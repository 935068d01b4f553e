// The island-event table: one row per id, the pools and group files the
// events belong to, the pick among the events of a pool, and the events
// that never fire.
#include "Events/IslandEvent.h"
#include "Events/IslandEventManager.h"
#include "Events/IslandEventPools.h"
#include "Events/IslandEventTable.h"
#include "Game/Bank.h"
#include "support/Household.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>
#include <cstring>
#include <set>

namespace {

constexpr i32 c_aiDoubled[] = {1, 2, 2, 4};
constexpr i32 c_aiGap[] = {1, 2, 4, 5};
constexpr i32 c_aiSwapped[] = {1, 3, 2, 4};
constexpr i32 c_aiInOrder[] = {1, 2, 3, 4};
// The table's own rows pass the same check at compile time
// (Events/IslandEventTable.h), so a doubled row does not build.
static_assert(!IslandEventTable::IdsRunInOrder(c_aiDoubled, 4), "a doubled id is refused");
static_assert(!IslandEventTable::IdsRunInOrder(c_aiGap, 4), "a missing id is refused");
static_assert(!IslandEventTable::IdsRunInOrder(c_aiSwapped, 4), "an id out of place is refused");
static_assert(IslandEventTable::IdsRunInOrder(c_aiInOrder, 4));
static_assert(eIslandEvent_TheSecretAdmirer == 1 && eIslandEvent_TheNeighborHammock == 29 &&
              eIslandEvent_LoanReturned == 121);

// The events that can never happen, whatever the family.
constexpr i32 c_aiDisabledForGood[] = {29, 52, 95, 97, 98, 109, 117, 118, 119, 120, 121};

bool IsDisabledForGood(i32 iId)
{
    for (i32 i : c_aiDisabledForGood)
        if (i == iId)
            return true;
    return false;
}

} // namespace

TEST(IslandEventTable, EveryIdFrom1To121HasOneRowWithANameOfItsOwn)
{
    i32 aiRows[IslandEventTable_c_iNumEvents + 2] = {};
    std::set<std::string> names;
    for (const IslandEventRow& row : IslandEventTable_c_rows) {
        ASSERT_GE(row.iId, 1);
        ASSERT_LE(row.iId, IslandEventTable_c_iNumEvents);
        ++aiRows[row.iId];
        EXPECT_TRUE(names.insert(row.szName).second) << row.szName;
        EXPECT_NE(row.Create, nullptr) << row.iId;
    }
    for (i32 iId = 1; iId <= IslandEventTable_c_iNumEvents; ++iId)
        EXPECT_EQ(aiRows[iId], 1) << iId;
    EXPECT_STREQ(IslandEventTable::Row(eIslandEvent_TheEarthquake).szName, "TheEarthquake");
}

// Each group file holds a run of the list of events; e-mail events are
// the notices, letters and bills of the first two groups (but the joke of
// event 12) and seven letters of the last.
TEST(IslandEventTable, EachRowNamesTheGroupAndPoolOfItsEvent)
{
    const struct {
        eIslandEventGroup eGroup;
        std::set<i32> ids;
    } groups[] = {
        {eIslandEventGroup_NoticesAndSpam, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
        {eIslandEventGroup_BillsAndPrizes, {10, 11, 13, 14, 15, 16, 17, 18, 19, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                            40, 41, 42, 43}},
    };
    const std::set<i32> lateLetters = {103, 105, 108, 113, 114, 119, 120};
    for (const IslandEventRow& row : IslandEventTable_c_rows) {
        eIslandEventGroup eExpected = row.iId <= 63   ? eIslandEventGroup_HouseNotesAndCallers
                                      : row.iId <= 84 ? eIslandEventGroup_SellersAndPackages
                                      : row.iId <= 97 ? eIslandEventGroup_ServicesAndTroubles
                                                      : eIslandEventGroup_StrangersAndLetters;
        for (const auto& g : groups)
            if (g.ids.count(row.iId))
                eExpected = g.eGroup;
        EXPECT_EQ(row.eGroup, eExpected) << row.szName;
        const bool bEmail = (row.iId <= 43 && row.iId != 12) || lateLetters.count(row.iId) > 0;
        EXPECT_EQ(row.ePool, bEmail ? eIslandEventPool_Email : eIslandEventPool_Popup) << row.szName;
    }
}

// The manager makes one event per row; what it makes answers its row's
// pool, so a class written later that disagrees with its row shows here.
TEST(IslandEventManager, HoldsOneEventPerRowOfItsRowsPool)
{
    CIslandEventManager* pManager = CIslandEventManager::Instance();
    EXPECT_EQ(CIslandEventManager::Get(), pManager);
    EXPECT_EQ(pManager->GetEvent(0), nullptr);
    EXPECT_EQ(pManager->GetEvent(IslandEventTable_c_iNumEvents + 1), nullptr);
    std::set<CIslandEvent*> events;
    for (const IslandEventRow& row : IslandEventTable_c_rows) {
        CIslandEvent* pEvent = pManager->GetEvent(row.iId);
        ASSERT_NE(pEvent, nullptr) << row.szName;
        EXPECT_TRUE(events.insert(pEvent).second);
        EXPECT_EQ(pEvent->IsEmail(), row.ePool == eIslandEventPool_Email) << row.szName;
    }
    CIslandEventManager::Destroy();
}

namespace {

// An event that fires or not as told, in a pool as told, and counts the
// times it was asked.
class ToldEvent : public CIslandEvent {
public:
    ToldEvent(bool bFires, bool bEmail) : m_bFires(bFires), m_bEmail(bEmail) {}
    bool CanFire() override
    {
        ++m_iAsked;
        return m_bFires;
    }
    bool IsEmail() override { return m_bEmail; }
    i32 GetTitle() override { return -1; }
    i32 GetDescription() override { return -1; }
    i32 m_iAsked = 0;

private:
    bool m_bFires;
    bool m_bEmail;
};

} // namespace

// Every event is asked whether it can fire, whatever its pool; those that
// can are kept in id order and drawn with one draw over their count.
TEST(IslandEventPools, ThePickDrawsAmongTheEventsOfItsPoolThatCanFire)
{
    ToldEvent popupA(true, false), popupB(true, false), popupIdle(false, false), email(true, true);
    CIslandEvent* apEvents[IslandEventTable_c_iNumEvents + 1] = {};
    apEvents[0] = &popupIdle; // entry 0 is never an event
    apEvents[3] = &popupB;
    apEvents[7] = &email;
    apEvents[40] = &popupIdle;
    apEvents[90] = &popupA;
    i32 aiIds[IslandEventTable_c_iNumEvents] = {};
    ASSERT_EQ(IslandEventPools::CollectEligible(apEvents, false, aiIds), 2);
    EXPECT_EQ(aiIds[0], 3);
    EXPECT_EQ(aiIds[1], 90);
    EXPECT_EQ(email.m_iAsked, 1);
    EXPECT_EQ(popupIdle.m_iAsked, 1);
    ASSERT_EQ(IslandEventPools::CollectEligible(apEvents, true, aiIds), 1);
    EXPECT_EQ(aiIds[0], 7);

    const struct {
        bool bEmail;
        i32 iDraw, iCount;
        eIslandEvent eExpected;
    } draws[] = {{false, 0, 2, (eIslandEvent)3}, {false, 1, 2, (eIslandEvent)90}, {true, 0, 1, (eIslandEvent)7}};
    for (const auto& d : draws) {
        ScriptedRandom random;
        random.Push(d.iDraw, d.iCount);
        EXPECT_EQ(IslandEventPools::Draw(apEvents, d.bEmail), d.eExpected);
        EXPECT_EQ(random.Remaining(), 0u);
    }
    // With nothing eligible there is no draw (the script has none to give).
    apEvents[7] = nullptr;
    ScriptedRandom none;
    EXPECT_EQ(IslandEventPools::Draw(apEvents, true), eIslandEvent_None);
}

// Eleven events never fire: they are never among those drawn, in either
// pool, and cannot be shown by id, for an empty house and for a household
// with every kind of member and coins to spare.
TEST(IslandEventManager, TheEventsDisabledForGoodAreNeverDrawn)
{
    const f64 fBalance = CBank::GetBalance();
    CIslandEventManager* pManager = CIslandEventManager::Instance();
    CIslandEvent* apEvents[IslandEventTable_c_iNumEvents + 1] = {};
    for (i32 iId = 1; iId <= IslandEventTable_c_iNumEvents; ++iId)
        apEvents[iId] = pManager->GetEvent(iId);
    for (bool bFamily : {false, true}) {
        Household::Clear();
        CBank::SetBalance(0);
        if (bFamily) {
            Household::Put(0, 400, 0).m_sJob.m_iProfession = 40;
            Household::Put(1, 400, 1).m_sJob.m_iProfession = 2;
            Household::Put(2, 100, 0);
            Household::Put(3, 1200, 1);
            CBank::SetBalance(100000);
        }
        for (bool bEmail : {false, true}) {
            i32 aiIds[IslandEventTable_c_iNumEvents] = {};
            const i32 n = IslandEventPools::CollectEligible(apEvents, bEmail, aiIds);
            for (i32 i = 0; i < n; ++i)
                EXPECT_FALSE(IsDisabledForGood(aiIds[i])) << aiIds[i] << (bFamily ? " with a family" : " alone");
        }
        for (i32 iId : c_aiDisabledForGood) {
            EXPECT_FALSE(pManager->GetEvent(iId)->CanFire()) << iId;
            EXPECT_FALSE(CIslandEventManager::FireEvent(nullptr, iId)) << iId;
        }
    }
    Household::Clear();
    CBank::SetBalance(fBalance);
    CIslandEventManager::Destroy();
}
