// The saved villager: where each field lies, what a save leaves alone, the
// two weight layouts and the repair of a damaged record.
#include "VillagerFixture.h"
#include "Villagers/VillagerRecord.h"
#include "core/vyoString.h"
#include "support/ScriptedRandom.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

using Record = std::vector<u8>;

u32 FileOffsetOf(const char* szName)
{
    for (size_t i = 0; i < VillagerRecord_c_uNumHeadFields; ++i)
        if (std::string(VillagerRecord_c_headFields[i].szName) == szName)
            return RecordFileOffset(VillagerRecord_c_headFields, VillagerRecord_c_uNumHeadFields, i);
    ADD_FAILURE() << "no field " << szName;
    return 0;
}

void PutI32(Record& r, u32 uOffset, i32 v)
{
    for (int i = 0; i < 4; ++i)
        r[uOffset + i] = (u8)((u32)v >> (8 * i));
}

i32 GetI32(const Record& r, u32 uOffset)
{
    u32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= (u32)r[uOffset + i] << (8 * i);
    return (i32)v;
}

class VillagerRecordTest : public VillagerTest {
protected:
    // A member made by the game itself, its draws answered alike.
    CVillager& Member(i32 iSlot)
    {
        ScriptedRandom rnd;
        rnd.SetFallback(7);
        CVillager& v = CVillagerManager::GetVillager(iSlot);
        v.Create(-1, 1, 400, "Rowan", "Ilse", 3, 4, ((u64)5 << 32) | 6, vyoPoint());
        StrCopy(v.m_sIdentity.m_szName, "Maren");
        v.m_sJob.m_iProfession = 12;
        v.m_sJob.m_iLevel = 2;
        v.m_sJob.m_iProgress = 100;
        return v;
    }
    Record Saved(const CVillager& v, u8 uFill = 0)
    {
        Record r(Villager_c_uRecordSize, uFill);
        EXPECT_TRUE(v.Save(r.data()));
        return r;
    }
    // Loads into slot 1, its draws answered alike.
    CVillager& Loaded(const Record& r)
    {
        ScriptedRandom rnd;
        rnd.SetFallback(3);
        CVillager& v = CVillagerManager::GetVillager(1);
        v.Reset();
        EXPECT_TRUE(v.Load(r.data()));
        return v;
    }
};

} // namespace

TEST_F(VillagerRecordTest, FieldsLieAtTheirDocumentedOffsets)
{
    EXPECT_EQ(RecordFileSize(VillagerRecord_c_headFields, VillagerRecord_c_uNumHeadFields), 360u);
    EXPECT_EQ(RecordFileSize(VillagerRecord_c_weightFields, VillagerRecord_c_uNumWeightFields), 1620u);
    EXPECT_EQ(RecordFileSize(VillagerRecord_c_oldWeightFields, VillagerRecord_c_uNumOldWeightFields), 1620u);
    const struct {
        const char* szField;
        u32 uOffset;
    } c_offsets[] = {
        {"inUse", 0}, {"movedOut", 1}, {"movedOutTime", 4},
        {"identity.m_iAge", 8}, {"identity.m_iSex", 12}, {"identity.m_iNameIndex", 16}, {"identity.m_iVoiceSeed", 20},
        {"identity.m_szName", 24}, {"identity.m_iFace", 52}, {"identity.m_iBody", 56}, {"identity.m_szFatherName", 60},
        {"identity.m_szMotherName", 86}, {"identity.m_iFatherFace", 112}, {"identity.m_iFatherBody", 116},
        {"identity.m_iMotherFace", 120}, {"identity.m_iMotherBody", 124}, {"identity.m_iPartnerFlag", 128},
        {"identity.m_szPartnerName", 132}, {"identity.m_iPartnerBody", 160}, {"identity.m_iPartnerFace", 164},
        {"stats.m_iPendingSeconds", 168}, {"stats.m_uAgeClock", 172}, {"stats.m_iLifeStep", 176}, {"stats.m_iHealth", 180},
        {"stats.m_iCauseOfDeath", 184}, {"stats.m_iPregnantSince", 204}, {"stats.m_iBabies", 208},
        {"stats.m_iJumpHeight", 216}, {"stats.m_iEnergy", 220}, {"stats.m_iHappiness", 224}, {"stats.m_iMood", 228},
        {"stats.m_iHunger", 232}, {"stats.m_iDirtiness", 236}, {"stats.m_iBladder", 240}, {"stats.m_iFertility", 244},
        {"stats.m_iWantsKids", 248}, {"stats.m_eLastPraised", 252}, {"stats.m_iPraiseStreak", 256}, {"sickBytes", 260},
        {"stats.m_uSickUntil", 268}, {"illnessBytes", 296}, {"stats.m_ucBoost", 300}, {"stats.m_uBoostUntil", 304},
        {"job.m_iProfession", 320}, {"job.m_iLevel", 324}, {"job.m_iProgress", 328}, {"job.m_iSalary", 332},
        {"likes.m_iThings", 336}, {"dislikes.m_iThings", 348},
    };
    for (const auto& c : c_offsets)
        EXPECT_EQ(FileOffsetOf(c.szField), c.uOffset) << c.szField;
}

TEST_F(VillagerRecordTest, SaveLeavesTheUndescribedBytesAndACopyIsNotInUse)
{
    CVillager& v = Member(0);
    Record r = Saved(v, 0xAA);
    for (u32 i : {2u, 3u})
        EXPECT_EQ(r[i], 0xAA) << i;
    for (u32 i = 1244; i < 1976; ++i)
        ASSERT_EQ(r[i], 0xAA) << i;
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(GetI32(r, 1976), 442);
    EXPECT_EQ(GetI32(r, 8), 400);
    EXPECT_EQ(std::string((const char*)&r[24]), "Maren");
    EXPECT_EQ(std::string((const char*)&r[60]), "Rowan");
    EXPECT_EQ(GetI32(r, 120), 5);
    EXPECT_EQ(GetI32(r, 124), 6);

    v.m_bIsCopy = true;
    EXPECT_EQ(Saved(v, 0xAA)[0], 0);
}

TEST_F(VillagerRecordTest, WeightsRoundTripCappedAtTheirMaximum)
{
    CVillager& v = Member(0);
    // Each weight lies within its profile's bounds (the highest minimum is
    // 1000), so the round trip keeps it as it was.
    for (i32 k = 0; k < BehaviorProfile_c_iNumProfiles; ++k)
        v.m_sProfiles[k].weight = 1000 + k;
    v.m_sProfiles[7].weight = 50000;
    const Record r = Saved(v);
    CVillager& w = Loaded(r);
    for (i32 k = 0; k < BehaviorProfile_c_iNumProfiles; ++k)
        ASSERT_EQ(w.m_sProfiles[k].weight, k == 7 ? 45000 : 1000 + k) << k;
    EXPECT_STREQ(w.GetFirstName(), "Maren");
    EXPECT_EQ(w.m_sIdentity.m_iMotherFace, 5);
    EXPECT_EQ(Saved(w), r);
}

// The weights of profiles 1, 3 and 5 tell the layout: when all three weigh
// nothing the record must still read back as the current layout.
TEST_F(VillagerRecordTest, ARecordWhoseMarkerWeightsAreNothingKeepsItsLayout)
{
    CVillager& v = Member(0);
    // Weights within every profile's bounds, so that the load keeps them.
    for (i32 k = 0; k < BehaviorProfile_c_iNumProfiles; ++k)
        v.m_sProfiles[k].weight = 1000 + k;
    for (i32 k : {1, 3, 5})
        v.m_sProfiles[k].weight = 0;
    const Record r = Saved(v);
    EXPECT_EQ(GetI32(r, 1976), VillagerRecord_c_iNumWeights) << "saved in the current layout";
    CVillager& w = Loaded(r);
    // The first marker is saved as the least weight its profile allows, so
    // that the load keeps it and a save of the load saves the same.
    EXPECT_EQ(w.m_sProfiles[1].weight, w.m_sProfiles[1].minWeight);
    for (i32 k = 2; k < BehaviorProfile_c_iNumProfiles; ++k)
        ASSERT_EQ(w.m_sProfiles[k].weight, k == 3 || k == 5 ? 0 : 1000 + k) << k;
    EXPECT_EQ(Saved(w), r);
}

TEST_F(VillagerRecordTest, StoredCountsOutsideTheirRangeReadTheOldCount)
{
    CVillager& v = Member(0);
    for (CBehaviorProfile& p : v.m_sProfiles)
        p.weight = 9000;
    // 442 restores every weight; 500 and 100 are not believed and restore
    // 403, the rest keep the fresh weights that vary around 1500.
    for (i32 iCount : {442, 500, 100}) {
        Record r = Saved(v);
        PutI32(r, 1976, iCount);
        CVillager& w = Loaded(r);
        EXPECT_EQ(w.m_sProfiles[402].weight, 9000) << iCount;
        EXPECT_EQ(w.m_sProfiles[403].weight == 9000, iCount == 442) << iCount;
    }
}

TEST_F(VillagerRecordTest, OldLayoutReadsLowHalvesOf403Weights)
{
    Record r = Saved(Member(0));
    for (i32 k = 0; k < VillagerRecord_c_iOldNumWeights; ++k)
        PutI32(r, 360 + 4 * k, (k == 9 ? 0x70000 : 0) | (200 + k));
    PutI32(r, 1976, 442);
    CVillager& w = Loaded(r);
    EXPECT_EQ(w.m_sProfiles[0].weight, 200);
    EXPECT_EQ(w.m_sProfiles[9].weight, 209);
    EXPECT_EQ(w.m_sProfiles[402].weight, 602);
    EXPECT_NE(w.m_sProfiles[403].weight, 200 + 403);
}

// A damaged or edited save must not hand a behaviour a weight that praise
// and scolding could never give it; a 0 is the start of a behaviour the
// family has not grown into and stays. Both layouts are read alike.
TEST_F(VillagerRecordTest, LoadedWeightsOutsideTheirBoundsAreClamped)
{
    struct Case {
        i32 iId;
        i32 iStored;
        i32 iLoaded;
    };
    // Id 98 may not fall below 1000, 26 below 300, 315-324 below 10, most
    // others below 50.
    const Case c_cases[] = {
        {0, 49, 50},      {1, 50, 50},      {2, 45000, 45000}, {3, 45001, 45000}, {4, 65535, 45000},
        {26, 299, 300},   {98, 999, 1000},  {315, 9, 10},      {316, 10, 10},     {5, 0, 0},
    };
    // The old layout's four-byte weights of ids 0-2 leave the high halves
    // that mark the current layout 0.
    for (bool bOldLayout : {false, true}) {
        Record r = Saved(Member(0));
        for (const Case& c : c_cases) {
            if (bOldLayout) {
                PutI32(r, 360 + 4 * (u32)c.iId, c.iStored);
            } else {
                r[360 + 2 * c.iId] = (u8)c.iStored;
                r[361 + 2 * c.iId] = (u8)(c.iStored >> 8);
            }
        }
        CVillager& w = Loaded(r);
        for (const Case& c : c_cases)
            EXPECT_EQ(w.m_sProfiles[c.iId].weight, c.iLoaded) << c.iId << (bOldLayout ? " old layout" : "");
    }
}

TEST_F(VillagerRecordTest, DamagedFieldsAreRepairedAndGoodOnesKept)
{
    const Record good = Saved(Member(0));
    const Record again = Saved(Loaded(good));
    for (u32 i = 0; i < Villager_c_uRecordSize; ++i)
        ASSERT_EQ(again[i], good[i]) << i;
    struct Case {
        const char* szWhat;
        u32 uOffset;
        i32 iValue;
        u32 uCheckOffset;
        i32 iExpected;
    };
    const Case c_cases[] = {
        {"sex", 12, 7, 12, 0},
        {"face above the rows", 52, 80, 52, 49},
        {"body below the rows", 56, -3, 56, 0},
        {"mother's look", 124, 1000, 124, 49},
        {"name index", 16, 9999, 16, 1},
        {"voice seed", 20, -4, 20, 1},
        {"health", 180, 250, 180, 100},
        {"cause of death", 184, 17, 184, -1},
        {"babies", 208, 9, 208, 3},
        {"profession above the table", 320, 200, 320, -1},
        {"profession below none", 320, -5, 324, -1},
        {"level", 324, 12, 324, 7},
        {"like", 336, 500, 336, -1},
        {"dislike", 352, -9, 352, -1},
        {"praised behaviour", 252, 9000, 252, 0},
    };
    for (const Case& c : c_cases) {
        Record r = good;
        PutI32(r, c.uOffset, c.iValue);
        EXPECT_EQ(GetI32(Saved(Loaded(r)), c.uCheckOffset), c.iExpected) << c.szWhat;
    }
}

TEST_F(VillagerRecordTest, NamesAndFlagBytesAreMadeSafe)
{
    Record r = Saved(Member(0));
    std::memset(&r[24], 'x', 28);
    std::memset(&r[60], 'y', 26);
    r[262] = 2; // a sickness byte
    r[0] = 5;
    CVillager& w = Loaded(r);
    EXPECT_EQ(std::strlen(w.GetFirstName()), 27u);
    EXPECT_EQ(std::strlen(w.m_sIdentity.m_szFatherName), 25u);
    EXPECT_TRUE(w.m_sStats.m_bSick[2]);
    EXPECT_TRUE(w.m_bInUse);
    const Record again = Saved(w);
    EXPECT_EQ(again[262], 1);
    EXPECT_EQ(again[0], 1);
}

TEST_F(VillagerRecordTest, LoadingIntoACopySlotLeavesItUnused)
{
    const Record r = Saved(Member(0));
    ScriptedRandom rnd;
    rnd.SetFallback(1);
    CVillager& v = CVillagerManager::GetVillager(2);
    v.m_bIsCopy = true;
    EXPECT_TRUE(v.Load(r.data()));
    EXPECT_FALSE(v.m_bInUse);
    EXPECT_FALSE(v.m_bIsCopy);
}
