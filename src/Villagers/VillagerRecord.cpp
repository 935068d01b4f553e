// The saved villager: its field tables, the repair of a damaged record and
// CVillager's save and load.
#include "Villagers/VillagerRecord.h"
#include "Villagers/VillagerAI.h"
#include "core/vyoLog.h"
#include <algorithm>
#include <cstring>
#include <initializer_list>

// Moves a villager into and out of a fixed-size byte record by way of staging structs and tables
// that describe their fields. Saving first reads what the record holds, replaces the parts the
// villager owns and writes the result back, so the buffer must hold readable bytes beforehand.
// Loading repairs the head before copying it into the villager, then rebuilds the behaviour
// profiles and lays the saved weights over them. Which weight layout to read is judged from the
// bytes themselves, and saving keeps that test truthful. A struct and its table must change
// together.
#define HEAD_FIELD(m, t, n) VYO_FIELD(VillagerRecordHead, m, t, n),
const vyoRecordField VillagerRecord_c_headFields[] = {
#include "Villagers/VillagerRecordFields.inc"
};
#undef HEAD_FIELD
// The count is taken here, where the array's size is known; the header declares the array without
// one, so other files cannot work it out.
const size_t VillagerRecord_c_uNumHeadFields = vyoCountOf(VillagerRecord_c_headFields);

// The 442 weights take 884 bytes from offset 360 and end at 1244; the 732 filler bytes then bring
// the count to 1976, and its four bytes end the record at 1980.
const vyoRecordField VillagerRecord_c_weightFields[] = {
    VYO_FIELD(VillagerRecordWeights, weights, eField_U16, VillagerRecord_c_iNumWeights),
    VYO_FIELD(VillagerRecordWeights, unwritten1244, eField_Char, 732),
    VYO_FIELD(VillagerRecordWeights, count, eField_I32, 1),
};
const size_t VillagerRecord_c_uNumWeightFields = vyoCountOf(VillagerRecord_c_weightFields);

// Here 403 weights of four bytes end at 1972, so four filler bytes put the count at 1976, the same
// place as in the current layout.
const vyoRecordField VillagerRecord_c_oldWeightFields[] = {
    VYO_FIELD(VillagerRecordOldWeights, weights, eField_I32, VillagerRecord_c_iOldNumWeights),
    VYO_FIELD(VillagerRecordOldWeights, unwritten1972, eField_Char, 4),
    VYO_FIELD(VillagerRecordOldWeights, count, eField_I32, 1),
};
const size_t VillagerRecord_c_uNumOldWeightFields = vyoCountOf(VillagerRecord_c_oldWeightFields);

namespace {

constexpr i32 c_iNumLooks = 50;
constexpr i32 c_iMaxNameIndex = 157;
constexpr i32 c_iMaxVoiceSeed = 99;
constexpr i32 c_iMaxBabies = 3;

template <typename Fields>
void ReadPart(const u8* pRecord, u32 uOffset, Fields& out, const vyoRecordField* pFields, size_t uCount)
{
    // The reader is given only what is left of the record: 1620 bytes when the offset is 360. The
    // offset must not exceed the record size, or the unsigned subtraction would wrap.
    vyoByteReader r(pRecord + uOffset, Villager_c_uRecordSize - uOffset);
    ReadRecord(r, &out, pFields, uCount);
}

template <typename Fields>
void WritePart(u8* pRecord, u32 uOffset, const Fields& in, const vyoRecordField* pFields, size_t uCount)
{
    vyoByteWriter w(pRecord + uOffset, Villager_c_uRecordSize - uOffset);
    WriteRecord(w, &in, pFields, uCount);
}

// Each repair answers whether it changed the value.
bool Clamp(i32& v, i32 iLow, i32 iHigh)
{
    const i32 iOld = v;
    v = std::clamp(v, iLow, iHigh);
    return v != iOld;
}

// Serves values whose nearest bound would be no better than any other: a name index of 200 becomes
// the fallback 1, not 157. The fallback must itself lie in range, or the next repair would report
// a change again.
bool Replace(i32& v, i32 iLow, i32 iHigh, i32 iFallback)
{
    if (v >= iLow && v <= iHigh)
        return false;
    v = iFallback;
    return true;
}

// Only a buffer with no zero byte at all is changed, and it loses its last character. The size
// must be that of the array itself, which is why callers pass sizeof on the member.
bool Terminate(char* sz, size_t uSize)
{
    if (std::memchr(sz, 0, uSize))
        return false;
    sz[uSize - 1] = '\0';
    return true;
}

bool RepairIdentity(CVillagerIdentity& id)
{
    bool b = Clamp(id.m_iAge, 0, INT32_MAX / 2);
    // The results are joined with |= because it always runs the right-hand side; a
    // short-circuiting || would skip the remaining repairs after the first change.
    b |= Replace(id.m_iSex, 0, 1, 0);
    b |= Replace(id.m_iNameIndex, 0, c_iMaxNameIndex, 1);
    b |= Replace(id.m_iVoiceSeed, 0, c_iMaxVoiceSeed, 1);
    b |= Terminate(id.m_szName, sizeof id.m_szName);
    b |= Terminate(id.m_szFatherName, sizeof id.m_szFatherName);
    b |= Terminate(id.m_szMotherName, sizeof id.m_szMotherName);
    b |= Terminate(id.m_szPartnerName, sizeof id.m_szPartnerName);
    for (i32* pLook : {&id.m_iFace, &id.m_iBody, &id.m_iFatherFace, &id.m_iFatherBody, &id.m_iMotherFace, &id.m_iMotherBody,
                       &id.m_iPartnerBody, &id.m_iPartnerFace})
        b |= Clamp(*pLook, 0, c_iNumLooks - 1);
    return b;
}

bool RepairStats(CVillagerStats& s)
{
    bool b = Clamp(s.m_iHealth, 0, 100);
    b |= Replace(s.m_iCauseOfDeath, eCauseOfDeath_None, eCauseOfDeath_ActOfNature, eCauseOfDeath_None);
    b |= Clamp(s.m_iPendingSeconds, 0, INT32_MAX);
    b |= Clamp(s.m_iPregnantSince, 0, INT32_MAX);
    b |= Clamp(s.m_iBabies, 0, c_iMaxBabies);
    b |= Replace(s.m_eLastPraised, 0, BehaviorProfile_c_iNumProfiles - 1, 0);
    b |= Clamp(s.m_iPraiseStreak, 0, INT32_MAX);
    return b;
}

bool RepairJob(CVillagerJob& j)
{
    bool b = false;
    if (j.m_iProfession < -1 || j.m_iProfession >= VillagerJob_c_iNumProfessions) {
        j.m_iProfession = -1;
        b = true;
    }
    // The profession is settled first because it decides the ranges below. A record with an
    // unknown profession and level 3 ends with profession -1, level -1 and progress 0.
    if (j.m_iProfession < 0) {
        b |= Replace(j.m_iLevel, -1, -1, -1);
        b |= Replace(j.m_iProgress, 0, 0, 0);
    } else {
        b |= Clamp(j.m_iLevel, 0, VillagerJob_c_iTopLevel);
        b |= Clamp(j.m_iProgress, 0, VillagerJob_c_iPromotionProgress);
    }
    return b;
}

bool RepairThings(i32 (&things)[VillagerLikes_c_iNumPlaces])
{
    bool b = false;
    for (i32& t : things)
        b |= Replace(t, -1, VillagerLikes_c_iNumThings - 1, -1);
    return b;
}

bool RepairFlags(u8* pBytes, i32 n)
{
    bool b = false;
    for (i32 i = 0; i < n; ++i) {
        // The test must come before the byte is normalised: a 7 counts as damage and becomes 1,
        // while a 0 or 1 passes unchanged.
        b |= pBytes[i] > 1;
        pBytes[i] = pBytes[i] != 0;
    }
    return b;
}

} // namespace

namespace VillagerRecord {

void ReadHead(const u8* pRecord, VillagerRecordHead& head)
{
    ReadPart(pRecord, 0, head, VillagerRecord_c_headFields, VillagerRecord_c_uNumHeadFields);
}

void WriteHead(u8* pRecord, const VillagerRecordHead& head)
{
    WritePart(pRecord, 0, head, VillagerRecord_c_headFields, VillagerRecord_c_uNumHeadFields);
}

bool Repair(VillagerRecordHead& head)
{
    bool b = RepairFlags(&head.inUse, 1);
    b |= RepairFlags(&head.movedOut, 1);
    // The count stops short of the padding byte at the end of the array, so its content is never
    // reported as damage.
    b |= RepairFlags(head.sickBytes, eSickness_NumberOf);
    b |= RepairFlags(head.illnessBytes, 2);
    b |= RepairIdentity(head.identity);
    b |= RepairStats(head.stats);
    b |= RepairJob(head.job);
    b |= RepairThings(head.likes.m_iThings);
    b |= RepairThings(head.dislikes.m_iThings);
    return b;
}

// These offsets are the weights 1, 3 and 5 of the current layout, the same three that Save keeps
// from all being zero.
bool HasCurrentWeights(const u8* pRecord)
{
    // The older layout's 32-bit weights leave the high halves at 362, 366
    // and 370 zero; a current record holds weights there.
    for (u32 uOffset : {362u, 366u, 370u})
        if (pRecord[uOffset] != 0 || pRecord[uOffset + 1] != 0)
            return true;
    return false;
}

} // namespace VillagerRecord

bool CVillager::Save(u8* pRecord) const
{
    VillagerRecordHead head;
    VillagerRecord::ReadHead(pRecord, head);
    // A copy is written as not in use, so its record does not load as a second villager.
    head.inUse = m_bIsCopy ? 0 : (u8)m_bInUse;
    head.movedOut = (u8)m_bMovedOut;
    head.movedOutTime = m_iMovedOutTime;
    head.identity = m_sIdentity;
    head.stats = m_sStats;
    head.job = m_sJob;
    head.likes = m_sLikes;
    head.dislikes = m_sDislikes;
    for (i32 i = 0; i < eSickness_NumberOf; ++i)
        head.sickBytes[i] = (u8)m_sStats.m_bSick[i];
    head.illnessBytes[0] = (u8)m_sStats.m_bIllnessA;
    head.illnessBytes[1] = (u8)m_sStats.m_bIllnessB;
    VillagerRecord::WriteHead(pRecord, head);

    VillagerRecordWeights tail;
    ReadPart(pRecord, VillagerRecord_c_uWeightsOffset, tail, VillagerRecord_c_weightFields, VillagerRecord_c_uNumWeightFields);
    for (i32 k = 0; k < VillagerRecord_c_iNumWeights; ++k) {
        const CBehaviorProfile& p = m_sProfiles[k];
        // Without the upper limit the cast would wrap: a weight of 70000 under a larger maximum
        // would be stored as 4464 instead of 65535.
        tail.weights[k] = (u16)std::clamp(std::min(p.weight, p.maxWeight), 0, 0xFFFF);
    }
    // The layout is told by these three weights: all of them nothing would
    // read back as the older layout and scramble every weight, so the first
    // is kept at the least weight its profile allows (what the load would
    // make of any smaller one, so that a save of a load saves the same).
    if (tail.weights[1] == 0 && tail.weights[3] == 0 && tail.weights[5] == 0)
        tail.weights[1] = (u16)std::clamp(m_sProfiles[1].minWeight, 1, 0xFFFF);
    tail.count = VillagerRecord_c_iNumWeights;
    WritePart(pRecord, VillagerRecord_c_uWeightsOffset, tail, VillagerRecord_c_weightFields, VillagerRecord_c_uNumWeightFields);
    return true;
}

bool CVillager::Load(const u8* pRecord)
{
    VillagerRecordHead head;
    VillagerRecord::ReadHead(pRecord, head);
    // The repair works on the staging head, so out-of-range values never reach the villager's own
    // members.
    if (VillagerRecord::Repair(head))
        vyoLog::Instance()->Write("Villager %d: the saved record held fields out of range; they were repaired", m_iId);
    m_sIdentity = head.identity;
    m_sStats = head.stats;
    for (i32 i = 0; i < eSickness_NumberOf; ++i)
        m_sStats.m_bSick[i] = head.sickBytes[i] != 0;
    m_sStats.m_bIllnessA = head.illnessBytes[0] != 0;
    m_sStats.m_bIllnessB = head.illnessBytes[1] != 0;
    m_sJob = head.job;
    m_sLikes = head.likes;
    m_sDislikes = head.dislikes;
    m_bInUse = head.inUse != 0;
    m_bMovedOut = head.movedOut != 0;
    m_iMovedOutTime = head.movedOutTime;
    // This comes after the record's flag is copied so that it overrides it: an object that was a
    // copy ends up not in use and is an ordinary villager again.
    if (m_bIsCopy) {
        m_bInUse = false;
        m_bIsCopy = false;
    }
    LoadWeights(pRecord);
    return true;
}

void CVillager::LoadWeights(const u8* pRecord)
{
    // This must run first, since it overwrites every weight. Profiles the record does not cover
    // keep these starting values: with a count of 403, those from 403 on.
    InitBehaviorProfiles();
    if (VillagerRecord::HasCurrentWeights(pRecord)) {
        VillagerRecordWeights tail;
        ReadPart(pRecord, VillagerRecord_c_uWeightsOffset, tail, VillagerRecord_c_weightFields,
                 VillagerRecord_c_uNumWeightFields);
        i32 n = tail.count;
        // The count bounds the loop over both arrays, so a damaged one cannot be used as it is;
        // 500 or 0 falls back to 403.
        if (n < VillagerRecord_c_iOldNumWeights || n > VillagerRecord_c_iNumWeights)
            n = VillagerRecord_c_iOldNumWeights;
        for (i32 k = 0; k < n; ++k) {
            m_sProfiles[k].weight = tail.weights[k];
            CVillagerAI::ClampLoadedWeight(m_sProfiles[k]);
        }
        return;
    }
    VillagerRecordOldWeights tail;
    ReadPart(pRecord, VillagerRecord_c_uWeightsOffset, tail, VillagerRecord_c_oldWeightFields,
             VillagerRecord_c_uNumOldWeightFields);
    for (i32 k = 0; k < VillagerRecord_c_iOldNumWeights; ++k) {
        // Only the low half is kept, so 0x00012345 loads as 0x2345 and a negative value cannot
        // come through.
        m_sProfiles[k].weight = (i32)(u16)(tail.weights[k] & 0xFFFF);
        CVillagerAI::ClampLoadedWeight(m_sProfiles[k]);
    }
}
