// The household's slots, counts and picks, hit tests, the household block,
// copies, workers and the placement after a load.
#include "VillagerFixture.h"
#include "House/Camera.h"
#include "NPC/Bird.h"
#include "support/ScriptedRandom.h"
#include <vector>

// Drives the household through CVillagerManager's static calls, with slots filled directly by
// Household::Put and read back with GetVillager. A villager is known by its slot number: members
// sit in the low slots, workers from VillagerManager_c_iFirstWorker up. The slot table is shared
// and outlives a single test, so tests put in the slots they need, clear the household or save the
// counters before acting. Where the manager draws at random, ScriptedRandom must be filled before
// the call with the values and their ranges in the order they will be asked for, or given a
// fallback value.
TEST_F(VillagerTest, FreeSlotSkipsSlotsKeptForPendingBabies)
{
    // Slots 0, 1 and 3 are taken, which leaves 2 as the lowest free slot and 4 as the next one.
    for (i32 i : {0, 1, 3})
        Household::Put(i, 400, 0);
    // A baby not yet born holds its slot by id. With 2 held and 3 taken the search must go on to
    // 4; writing -1 gives the hold up, and 2 is free again.
    m_pState->Wide().babyIds[0] = 2;
    EXPECT_EQ(CVillagerManager::FreeSlot(), 4);
    m_pState->Wide().babyIds[0] = -1;
    EXPECT_EQ(CVillagerManager::FreeSlot(), 2);
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        Household::Put(i, 400, 0);
    // With the member slots full the search does not spill over into the worker slots, and
    // AddVillager hands the same -1 on to its caller.
    EXPECT_EQ(CVillagerManager::FreeSlot(), -1);
    EXPECT_EQ(CVillagerManager::AddVillager(-1, -1, -1), -1);
}

// A founder, a baby or an adoptee made in the slot of someone who was
// browsing the web is not found doing it, and does what a villager in a
// slot never used does.
TEST_F(VillagerTest, ANewVillagerInAReusedSlotDoesNothingItsPredecessorStarted)
{
    constexpr i32 c_iBrowsing = 93;
    // A default-built villager gives the idle behavior to compare with, so the test holds whatever
    // number that is.
    const i32 iFresh = CVillager().m_eBehavior;
    CVillager candidate;
    const struct {
        const char* szHow;
        // Lambdas without captures convert to this plain function pointer. They all take the
        // candidate, though just the adoptee uses it, so that one loop can call them alike.
        i32 (*Make)(const CVillager& candidate);
    } ways[] = {
        {"founder", [](const CVillager&) { return CVillagerManager::AddVillager(-1, 0, 400); }},
        {"baby",
         [](const CVillager&) {
             return CVillagerManager::AddVillagerWithParents(-1, 1, 0, "Oto", "Ama", 1, 1, 0, vyoPoint(900, 900));
         }},
        {"adoptee", [](const CVillager& c) { return CVillagerManager::AddAdopted(c); }},
    };
    for (const auto& way : ways) {
        ScriptedRandom random;
        // The fallback answers whatever draws a way makes, so the test does not depend on how many
        // there are.
        random.SetFallback(0);
        // With the household emptied, each way must land in slot 0, which is where the leftover
        // behavior is planted. The ASSERT on the returned slot guards this: in another slot the
        // checks below would prove nothing.
        Household::Clear();
        CVillager& last = CVillagerManager::GetVillager(0);
        last.m_eBehavior = c_iBrowsing;
        // The count is raised as a real start would raise it. The newcomer must carry it on and
        // not go back to zero, even though its behavior is reset.
        const i32 iCount = ++last.m_iBehaviorCount;
        ASSERT_EQ(way.Make(candidate), 0) << way.szHow;
        const CVillager& v = CVillagerManager::GetVillager(0);
        EXPECT_EQ(v.m_eBehavior, iFresh) << way.szHow;
        EXPECT_EQ(v.m_iBehaviorCount, iCount) << way.szHow;
        EXPECT_EQ(CVillagerManager::FindMemberDoing(c_iBrowsing), nullptr) << way.szHow;
    }
}

TEST_F(VillagerTest, FamilySizeCountsMembersAwayAndBabiesExpected)
{
    // The sum is 1 for slot 0, 1 for the wife, 2 for the babies she expects and 1 for the member
    // who moved out, which makes 5. The dead member in slot 3 and the worker in slot 31 add
    // nothing. As adults at home just slots 0 and 1 remain, so the second count is 2.
    Household::Put(0, 500, 0);
    CVillager& wife = Household::Put(1, 500, 1);
    wife.m_sStats.m_iPregnantSince = 600;
    wife.m_sStats.m_iBabies = 2;
    Household::Put(2, 700, 0).m_bMovedOut = true;
    Household::Put(3, 900, 1).m_sStats.m_iHealth = 0;
    Household::Put(31, 400, 0); // a worker is not family
    EXPECT_EQ(CVillagerManager::FamilySize(), 5);
    EXPECT_EQ(CVillagerManager::CountAdults(), 2);
}

TEST_F(VillagerTest, BalancedBabySexCountsTheFamilyNotClearedSlots)
{
    // Cleared slots keep health and a sex of their own: boys here.
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
        CVillager& v = CVillagerManager::GetVillager(i);
        v.m_sIdentity.m_iSex = 0;
        v.m_sStats.m_iHealth = 90;
    }
    Household::Put(0, 500, 0);
    // One member of sex 0 stands against four of sex 1. If the cleared slots above were counted by
    // their health, sex 0 would be far ahead and the answer would change.
    for (i32 i : {1, 2, 3, 4})
        Household::Put(i, 500, 1);
    EXPECT_EQ(CVillagerManager::BalancedBabySex(), 1);
    // A hidden boy counts: two boys, four girls still ask for a boy.
    m_pState->Wide().babyIds[0] = 9;
    EXPECT_EQ(CVillagerManager::BalancedBabySex(), 1);
    // Slots 0, 10 and 11 and the held slot 9 now make four of sex 0 against four of sex 1. An even
    // household has no preference, which is reported as -1.
    for (i32 i : {10, 11})
        Household::Put(i, 100, 0);
    EXPECT_EQ(CVillagerManager::BalancedBabySex(), -1);
}

TEST_F(VillagerTest, TouchFindsTheVillagerNearestTheViewer)
{
    // With the camera at the origin, the tested points can be written in the same coordinates as
    // the villagers' positions.
    Camera.SetOrigin(vyoPoint(0, 0));
    CVillager& back = Household::Put(3, 400, 0);
    back.m_iX = 100;
    back.m_iY = 100;
    CVillager& front = Household::Put(1, 400, 1);
    front.m_iX = 110;
    front.m_iY = 120;
    CVillager& child = Household::Put(5, 0, 1);
    child.m_iX = 400;
    child.m_iY = 400;
    // The edges are tested from both sides. The back adult stands at y 100, so 76 still hits and
    // 75 misses; the child stands at y 400, so 372 hits and 371 misses. Point (120, 150) lies in
    // both adults' boxes, and slot 1 wins because its y of 120 is larger than 100.
    const struct {
        vyoPoint pt;
        i32 iSlot;
    } c_cases[] = {
        {{120, 150}, 1},        // both boxes: the larger feet y wins
        {{95, 101}, 3},         // only the back one
        {{100, 100 - 24}, 3},   // an adult's box reaches 24 above
        {{100, 100 - 25}, -1},
        {{400, 400 - 28}, 5},   // a child's 28
        {{400, 400 - 29}, -1},
        {{400 - 10, 445 + 10}, 5},
        {{400 + 28 + 11, 420}, -1},
    };
    for (const auto& c : c_cases)
        EXPECT_EQ(CVillagerManager::VillagerAtPoint(c.pt, true, false), c.iSlot) << c.pt.x << "," << c.pt.y;
    // The second argument asks for the villager found to be selected as well. The loop above has
    // selected the front villager on the way, so the two checks show that a selection moves on and
    // does not pile up.
    EXPECT_EQ(CVillagerManager::VillagerAtPoint(vyoPoint(400, 400), true, false), 5);
    EXPECT_TRUE(child.m_bSelected);
    EXPECT_FALSE(front.m_bSelected);
    // The dead, copies and workers without asking are never touched.
    back.m_sStats.m_iHealth = 0;
    EXPECT_EQ(CVillagerManager::VillagerAtPoint(vyoPoint(95, 101), false, false), -1);
    // FindVillagerAt can reach the dead when its last argument is true. Its middle argument names
    // a slot to leave out, so passing 3, the dead villager's own slot, finds nobody.
    EXPECT_EQ(CVillagerManager::FindVillagerAt(vyoPoint(95, 101), -1, true), &back);
    EXPECT_EQ(CVillagerManager::FindVillagerAt(vyoPoint(95, 101), -1, false), nullptr);
    EXPECT_EQ(CVillagerManager::FindVillagerAt(vyoPoint(95, 101), 3, true), nullptr);
    // Slot 32 belongs to the workers, who are hit just when the last argument of VillagerAtPoint
    // allows it.
    CVillager& worker = Household::Put(32, 400, 0);
    worker.m_iX = 700;
    worker.m_iY = 700;
    EXPECT_EQ(CVillagerManager::VillagerAtPoint(vyoPoint(710, 720), false, false), -1);
    EXPECT_EQ(CVillagerManager::VillagerAtPoint(vyoPoint(710, 720), false, true), 32);
}

TEST_F(VillagerTest, HouseholdBlockKeepsMembersAndDropsWorkers)
{
    ScriptedRandom rnd;
    rnd.SetFallback(5);
    // The reset comes first so that the two members made next land in slots 0 and 1, as the
    // ASSERTs require.
    CVillagerManager::ResetHousehold();
    ASSERT_EQ(CVillagerManager::AddVillager(-1, 1, 500), 0);
    ASSERT_EQ(CVillagerManager::AddVillager(-1, 0, 100), 1);
    // A name written by hand, with its terminator, makes the later comparison independent of the
    // name drawn for this villager.
    CVillagerManager::GetVillager(1).m_sIdentity.m_szName[0] = 'T';
    CVillagerManager::GetVillager(1).m_sIdentity.m_szName[1] = '\0';
    CVillagerManager::SpawnWorkers(eBehavior_DoMaidServices);
    // The worker has to be there before the save. Without this check, its absence after the load
    // could simply mean that it never came.
    ASSERT_TRUE(CVillagerManager::IsPresent(35, true));
    std::vector<u8> block(VillagerManager_c_uRecordSize, 0);
    ASSERT_TRUE(CVillagerManager::Save(block.data()));
    ASSERT_TRUE(CVillagerManager::Load(block.data()));
    EXPECT_TRUE(CVillagerManager::IsPresent(0, false));
    EXPECT_EQ(CVillagerManager::GetVillager(0).m_sIdentity.m_iAge, 500);
    EXPECT_EQ(CVillagerManager::GetVillager(1).m_sIdentity.m_iSex, 0);
    EXPECT_STREQ(CVillagerManager::GetVillager(1).GetFirstName(), "T");
    EXPECT_FALSE(CVillagerManager::IsPresent(2, false));
    EXPECT_FALSE(CVillagerManager::IsPresent(35, true));
    // Bytes no record describes come back as they were loaded.
    block[2] = 0x5A;
    // This byte lies far inside the record of slot 29, which nobody uses here, while the one above
    // sits near the start of slot 0's record. Both a used and an unused record are covered.
    block[29 * Villager_c_uRecordSize + 1500] = 0xA5;
    ASSERT_TRUE(CVillagerManager::Load(block.data()));
    // The second buffer starts as zeros, so the two marks can reach it only if Load kept them and
    // Save wrote them back. Comparing the whole block also catches any other byte that changed on
    // the way.
    std::vector<u8> again(VillagerManager_c_uRecordSize, 0);
    ASSERT_TRUE(CVillagerManager::Save(again.data()));
    EXPECT_EQ(again, block);
}

TEST_F(VillagerTest, CloneIsACopyInAFreeSlotThatIsNeverSaved)
{
    ScriptedRandom rnd;
    rnd.SetFallback(5);
    CVillager& source = Household::Put(0, 600, 1);
    // Face 17 and x 321 are marks that show the source's values were taken over.
    source.m_sIdentity.m_iFace = 17;
    source.m_iX = 321;
    Household::Put(1, 400, 0);
    const i32 k = CVillagerManager::CloneVillager(source);
    ASSERT_EQ(k, 2);
    CVillager& copy = CVillagerManager::GetVillager(k);
    // The copy goes by its own slot number and not by the source's 0, while the source remembers
    // in m_iCopyId where its copy is.
    EXPECT_EQ(copy.m_iId, 2);
    EXPECT_TRUE(copy.m_bIsCopy);
    EXPECT_EQ(source.m_iCopyId, 2);
    EXPECT_EQ(copy.m_sIdentity.m_iFace, 17);
    EXPECT_EQ(copy.m_iX, 321);
    EXPECT_EQ(copy.m_eBehavior, 242);
    // The owner pointer has to lead to the copy itself, not to whatever the source's data held.
    EXPECT_EQ(copy.m_pOwner, &copy);
    std::vector<u8> record(Villager_c_uRecordSize, 0);
    copy.Save(record.data());
    EXPECT_EQ(record[0], 0);
}

TEST_F(VillagerTest, WorkersComeInUniformAtTheirSlots)
{
    // Each case gives the behavior that calls the workers, the first and last slot they fill, and
    // the sex and body they share. Behavior 100 fills the five slots 30 to 34, the other two fill
    // a single slot.
    const struct {
        i32 iBehavior;
        i32 iFirst;
        i32 iLast;
        i32 iSex;
        i32 iBody;
    } c_cases[] = {{401, 35, 35, 1, 24}, {402, 36, 36, 0, 36}, {100, 30, 34, 0, 25}};
    for (const auto& c : c_cases) {
        // Workers of the case before would still stand in their slots and upset the presence check
        // at the end of the loop.
        Household::Clear();
        ScriptedRandom rnd;
        // The first draw sets the first worker's age: 380 + 150 = 530. The two draws of 100 go
        // into its position. Any later worker gets the fallback, so the inner loop checks ages
        // just against the minimum of 380.
        rnd.Push(150, 200);
        rnd.Push(20, 100);
        rnd.Push(30, 100);
        rnd.SetFallback(2);
        CVillagerManager::SpawnWorkers(static_cast<eBehavior>(c.iBehavior));
        for (i32 i = c.iFirst; i <= c.iLast; ++i) {
            const CVillager& w = CVillagerManager::GetVillager(i);
            EXPECT_TRUE(w.IsPresent()) << i;
            EXPECT_EQ(w.m_sIdentity.m_iSex, c.iSex) << i;
            EXPECT_EQ(w.m_sIdentity.m_iBody, c.iBody) << i;
            EXPECT_EQ(w.m_eBehavior, c.iBehavior) << i;
            EXPECT_GE(w.m_sIdentity.m_iAge, 380) << i;
        }
        const CVillager& first = CVillagerManager::GetVillager(c.iFirst);
        EXPECT_EQ(first.m_sIdentity.m_iAge, 530) << c.iBehavior;
        EXPECT_EQ(vyoPoint(first.m_iX, first.m_iY), vyoPoint(1460, 1556)) << c.iBehavior;
        // Going through the worker slots from first to last shows both that the wanted ones are
        // filled and that no other worker came along.
        for (i32 i = VillagerManager_c_iFirstWorker; i < VillagerManager_c_iNumSlots; ++i)
            EXPECT_EQ(CVillagerManager::IsPresent(i, true), i >= c.iFirst && i <= c.iLast) << i;
    }
}

TEST_F(VillagerTest, PlaceAllStagesEachDeathOnce)
{
    CVillager& mourner = Household::Put(0, 500, 0);
    // Nothing the mourner could choose, whatever an earlier test left in
    // her slot: placing her starts nothing of her own.
    for (CBehaviorProfile& p : mourner.m_sProfiles)
        p.enabled = false;
    CVillager& first = Household::Put(2, 900, 1);
    first.m_sStats.m_iHealth = 0;
    CVillager& second = Household::Put(5, 900, 0);
    second.m_sStats.m_iHealth = 0;
    // A dead copy is no death in the family. PlaceAll must free its slot and stage nothing for it.
    CVillager& copy = Household::Put(7, 900, 0);
    copy.m_sStats.m_iHealth = 0;
    copy.m_bIsCopy = true;
    // Behavior counts carry over from earlier use of a slot, so the test compares the rise and not
    // a fixed number.
    const i32 iFirstCount = first.m_iBehaviorCount;
    const i32 iSecondCount = second.m_iBehaviorCount;
    CVillagerManager::PlaceAll();
    // Two deaths staged in slot order: the first gathers the family to
    // mourn before its body is laid down, the second only lies in repose.
    ASSERT_EQ(StartJournal::GetCount(), 3);
    // Latest counts back from the newest entry, so of three entries Latest(2) is the oldest and
    // Latest(0) the last one started.
    const StartEntry mourning = StartJournal::Latest(2);
    EXPECT_EQ(mourning.iBehavior, 240);
    EXPECT_EQ(mourning.pVillager, &mourner);
    EXPECT_EQ(StartJournal::Latest(1).pVillager, &first);
    EXPECT_EQ(StartJournal::Latest(0).pVillager, &second);
    EXPECT_EQ(first.m_eBehavior, 241);
    EXPECT_EQ(second.m_eBehavior, 241);
    EXPECT_EQ(first.m_iBehaviorCount, iFirstCount + 1);
    EXPECT_EQ(second.m_iBehaviorCount, iSecondCount + 1);
    EXPECT_FALSE(copy.m_bInUse);
    // The house scene places everyone again while the bodies lie in repose.
    CVillagerManager::PlaceAll();
    // The journal still holds three entries: a body already in repose is not started a second
    // time.
    EXPECT_EQ(StartJournal::GetCount(), 3);
    EXPECT_TRUE(CVillagerManager::IsDeathStaged(5));
}

TEST_F(VillagerTest, PicksChooseAmongTheMatchesInSlotOrder)
{
    // The ages are 100, 500 and 1200 for the members at home in slots 0, 2 and 4. Slot 6 would
    // match by age in places, but has moved out and must not be picked.
    Household::Put(0, 100, 0);
    Household::Put(2, 500, 1).m_sJob.m_iProfession = -1;
    Household::Put(4, 1200, 0);
    Household::Put(6, 150, 1).m_bMovedOut = true;
    ScriptedRandom rnd;
    // The range of the draw is the number of matches, and the value is a position among them. Here
    // 0, 2 and 4 match, so position 1 is slot 2; with adults only, 2 and 4 are left and position 1
    // is slot 4.
    rnd.Push(1, 3);
    EXPECT_EQ(CVillagerManager::RandomMember(false), 2);
    rnd.Push(1, 2);
    EXPECT_EQ(CVillagerManager::RandomMember(true), 4);
    rnd.Push(0, 1);
    EXPECT_EQ(CVillagerManager::RandomChild(), 0);
    i32 iCount = 0;
    // Ages 100 and 500 lie between 7 and 1100, while 1200 does not. The draw is therefore out of
    // 2, and the count of matches comes back through the pointer.
    rnd.Push(0, 2);
    EXPECT_EQ(CVillagerManager::RandomMemberInAgeRange(7, 1100, -1, &iCount), &CVillagerManager::GetVillager(0));
    EXPECT_EQ(iCount, 2);
    rnd.Push(0, 1);
    EXPECT_EQ(CVillagerManager::RandomMemberByFlags(4, 0, &iCount), &CVillagerManager::GetVillager(4));
    EXPECT_EQ(iCount, 1);
    // Two match, three are asked for: nobody starts.
    CVillagerManager::StartBehaviorForAll(eBehavior_PlayFoosball, 280, 7, -1, &iCount, 3);
    // The count reports the matches found even though too few were there for the behavior to
    // start.
    EXPECT_EQ(iCount, 2);
    EXPECT_NE(CVillagerManager::GetVillager(2).m_eBehavior, 150);
    EXPECT_EQ(rnd.Remaining(), 0u);
}

TEST_F(VillagerTest, PairingPointsAreKeptForTheCouple)
{
    CVillagerManager::SetPairingPoints(vyoPoint(10, 20), vyoPoint(30, 40));
    EXPECT_EQ(CVillagerManager::GetPairingPoint(0), vyoPoint(10, 20));
    EXPECT_EQ(CVillagerManager::GetPairingPoint(1), vyoPoint(30, 40));
    // Just indices 0 and 1 name a partner; asking for 2 yields a default point and not some
    // neighbouring memory.
    EXPECT_EQ(CVillagerManager::GetPairingPoint(2), vyoPoint());
}

// A member startles a landed bird closer than 150 pixels to the top-left of
// its sprite box; the first bird startled ends the round.
TEST_F(VillagerTest, AMemberStartlesALandedBirdCloserThan150Pixels)
{
    // The limit is a straight-line distance and 150 itself is outside. On the diagonal, 106² +
    // 106² = 22472 is below 150² = 22500 and startles, while 107² + 107² = 22898 does not.
    const struct {
        vyoPoint bird; // the member stands at (1000, 1000)
        bool bStartled;
    } cases[] = {
        {{1149, 1000}, true}, {{1150, 1000}, false}, {{1000, 851}, true},
        {{1106, 1106}, true}, {{1107, 1107}, false}, {{5000, 1000}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bird.x) + "," + std::to_string(c.bird.y));
        // The birds live in a table shared by the program. Emptying it puts the bird of this case
        // at index 0, where the state is read below.
        for (i32 i = 0; i < Bird_c_iMaxBirds; ++i)
            CBird::Edit(i) = BirdRecord();
        ScriptedRandom rnd;
        rnd.SetFallback(0);
        CVillager& v = Household::Put(0, 400, 0);
        v.m_iX = v.m_iY = 1000;
        ASSERT_TRUE(CBird::Add(c.bird, false));
        EXPECT_EQ(CVillagerManager::ScareBirds(), c.bStartled);
        EXPECT_EQ(CBird::Get(0).state, c.bStartled ? eBirdState_Restless : eBirdState_Landed);
    }
    // The table is emptied once more so that no bird is left for the tests that follow.
    for (i32 i = 0; i < Bird_c_iMaxBirds; ++i)
        CBird::Edit(i) = BirdRecord();
}
