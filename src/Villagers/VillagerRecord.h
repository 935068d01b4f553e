#pragma once
// The saved form of one villager: 1980 little-endian bytes in the game
// record's household block. The first 360 bytes (flags, identity,
// attributes, job, likes and dislikes) are the same in both layouts; the
// rest holds the learned behaviour weights, as 442 16-bit values followed by
// bytes that are never written and the stored count, or, in the older
// layout, as 403 32-bit values of which only the low 16 bits count.
#include "Villagers/Villager.h"
#include "core/vyoRecord.h"
#include "core/vyoTypes.h"
#include <cstddef>

constexpr i32 VillagerRecord_c_iNumWeights = BehaviorProfile_c_iNumProfiles;
constexpr i32 VillagerRecord_c_iOldNumWeights = 403;
constexpr u32 VillagerRecord_c_uWeightsOffset = 360;
constexpr u32 VillagerRecord_c_uCountOffset = 1976;

struct VillagerRecordHead {
    u8 inUse;
    u8 movedOut;
    u8 unwritten2[2];
    i32 movedOutTime;
    CVillagerIdentity identity;
    CVillagerStats stats;
    CVillagerJob job;
    CVillagerLikes likes;
    CVillagerDislikes dislikes;
    // The sickness flags and the padding byte after them, and the two
    // illness modes, as saved.
    u8 sickBytes[eSickness_NumberOf + 1];
    u8 illnessBytes[2];
};

struct VillagerRecordWeights {
    u16 weights[VillagerRecord_c_iNumWeights];
    u8 unwritten1244[732];
    i32 count;
};

struct VillagerRecordOldWeights {
    i32 weights[VillagerRecord_c_iOldNumWeights];
    u8 unwritten1972[4];
    i32 count;
};

extern const vyoRecordField VillagerRecord_c_headFields[];
extern const size_t VillagerRecord_c_uNumHeadFields;
extern const vyoRecordField VillagerRecord_c_weightFields[];
extern const size_t VillagerRecord_c_uNumWeightFields;
extern const vyoRecordField VillagerRecord_c_oldWeightFields[];
extern const size_t VillagerRecord_c_uNumOldWeightFields;

namespace VillagerRecord {
// Reads the head of a record as it stands / writes it back.
void ReadHead(const u8* pRecord, VillagerRecordHead& head);
void WriteHead(u8* pRecord, const VillagerRecordHead& head);
// Puts every field of the head back into range; whether anything changed.
bool Repair(VillagerRecordHead& head);
// Whether the record holds the current weight layout.
bool HasCurrentWeights(const u8* pRecord);
} // namespace VillagerRecord
