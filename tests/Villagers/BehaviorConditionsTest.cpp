/*
 * Checks the behaviour conditions from two sides: the committed rows, read again here through
 * macros as field names, and the profiles that CBehaviorConditions::Get returns for the same ids.
 * The row tests settle ids, duplicates and which disabled ids carry settings. The value tests walk
 * tables that pair a field's name with a reader and an expected number, so one loop can check
 * fields of different types. NeverMet then searches each enabled profile for conditions that
 * contradict each other, and the last test pins exactly which ids those are.
 */
#include "Villagers/BehaviorConditions.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// The committed rows as written: which fields each id's row names.
struct ConditionRow {
    i32 id;
    bool enabled;
    // A vector and not a set, so that a field named twice in one row is still there twice for the
    // duplicate check.
    std::vector<std::string> fields;
};

const std::vector<ConditionRow>& CommittedRows()
{
    // SET keeps only the name and a comma, so SET(minAge, 7) leaves "minAge", in the braces. The
    // comma after the last name is legal there, and a row without settings gives an empty vector.
    static const std::vector<ConditionRow> rows = {
#define SET(field, value) #field,
#define BEHAVIOUR_CONDITIONS(rowId, rowEnabled, settings) {rowId, rowEnabled, {settings}},
#include "Villagers/BehaviorConditions.inc"
#undef BEHAVIOUR_CONDITIONS
#undef SET
    };
    return rows;
}

// Ids the choice may not pick that still get values of their own.
const std::set<i32> c_disabledWithValues = {35,  56,  70,  88,  107, 116, 194, 197, 229, 230,
                                            231, 232, 233, 234, 235, 237, 245, 257, 261};

// Counts in the profiles and not in the rows, so an enabled flag lost between the two shows up as
// a wrong total.
i32 EnabledCount()
{
    i32 count = 0;
    for (i32 i = 0; i < BehaviorProfile_c_iNumProfiles; ++i) {
        count += CBehaviorConditions::Get(i).enabled ? 1 : 0;
    }
    return count;
}

TEST(BehaviorConditions, EveryIdHasItsOwnProfileAnd231AreEnabled)
{
    // Has to stop the test on failure: the loop below indexes the rows up to the profile count and
    // would read past the end of a shorter table.
    ASSERT_EQ(CommittedRows().size(), static_cast<size_t>(BehaviorProfile_c_iNumProfiles));
    for (i32 i = 0; i < BehaviorProfile_c_iNumProfiles; ++i) {
        // Position i must hold id i, with no gap or swap, because the next test looks rows up by
        // using the id as an index.
        EXPECT_EQ(CommittedRows()[static_cast<size_t>(i)].id, i);
        EXPECT_EQ(CBehaviorConditions::Get(i).id, i);
    }
    EXPECT_EQ(EnabledCount(), 231);
}

TEST(BehaviorConditions, RowsNameEachFieldOnceAndOnlyEnabledIdsCarryConditions)
{
    for (const ConditionRow& row : CommittedRows()) {
        std::set<std::string> seen;
        for (const std::string& field : row.fields) {
            // The second part of insert's result is false when the name was already in the set,
            // which is made anew for each row.
            EXPECT_TRUE(seen.insert(field).second) << "id " << row.id << " sets " << field << " twice";
        }
        if (!row.enabled && !row.fields.empty()) {
            EXPECT_TRUE(c_disabledWithValues.count(row.id)) << "disabled id " << row.id << " carries conditions";
        }
    }
    // The other direction: a listed id whose row has lost its settings fails as well, so the list
    // cannot keep stale entries.
    for (i32 id : c_disabledWithValues) {
        EXPECT_FALSE(CommittedRows()[static_cast<size_t>(id)].fields.empty()) << id;
    }
}

// A field's name, how to read it and the value it must hold.
struct FieldValue {
    const char* szField;
    // A plain function pointer is enough because the lambdas that FIELD makes capture nothing.
    i32 (*read)(const CBehaviorProfile&);
    i32 value;
};
struct Sample {
    i32 id;
    FieldValue expect;
};
// Fills the first two members of FieldValue, and the table adds the value. The argument is pasted
// after "p.", so an element such as needsSickness[3] works as well as a plain field.
#define FIELD(name) #name, [](const CBehaviorProfile& p) { return static_cast<i32>(p.name); }

// Some ids come twice to show that a neighbouring field stays unset: 53 has needsLateNight 1 but
// needsNight 0, and 158 has needsSickness[3] 1 but needsSickness[2] 0.
const Sample c_samples[] = {
    // Time of day.
    {2, {FIELD(needsDay), 1}},
    {55, {FIELD(needsNight), 1}},
    {89, {FIELD(needsMorning), 1}},
    {148, {FIELD(needsEvening), 1}},
    {352, {FIELD(needsMidday), 1}},
    {53, {FIELD(needsLateNight), 1}},
    {53, {FIELD(needsNight), 0}},
    // Ranges, bounds of 0 left open.
    {216, {FIELD(minHealth), 300}},
    {58, {FIELD(minHappiness), 9}},
    {251, {FIELD(maxHappiness), 35}},
    {145, {FIELD(minHunger), 5}},
    {18, {FIELD(maxHunger), 85}},
    {34, {FIELD(minEnergy), 65}},
    {175, {FIELD(maxEnergy), 35}},
    {181, {FIELD(maxDirtiness), 25}},
    {188, {FIELD(minDirtiness), 40}},
    {98, {FIELD(minBladder), 35}},
    {412, {FIELD(minAge), 7}},
    {403, {FIELD(maxAge), 360}},
    {76, {FIELD(minAge), 1100}},
    {287, {FIELD(minAge), 0}},
    // Career.
    {71, {FIELD(jobCategory), 1}},
    {201, {FIELD(jobCategory), 2}},
    {203, {FIELD(jobCategory), 3}},
    // Pressing needs.
    {25, {FIELD(urgentBelowHealth), 15}},
    {24, {FIELD(urgentAboveEnergy), 2}},
    {299, {FIELD(urgentBelowEnergy), 35}},
    {291, {FIELD(urgentAboveHunger), 75}},
    {253, {FIELD(urgentAboveHappiness), 75}},
    {252, {FIELD(urgentBelowHappiness), 35}},
    {169, {FIELD(urgentAboveDirtiness), 75}},
    {176, {FIELD(urgentBelowDirtiness), 10}},
    {98, {FIELD(urgentAboveBladder), 60}},
    // Household, house, sickness and pregnancy.
    {430, {FIELD(exclusiveBehavior), 431}},
    {437, {FIELD(requiredHouseState), 85}},
    {98, {FIELD(excludedHouseState), 49}},
    {404, {FIELD(notSick), 0}},
    {43, {FIELD(sick), 1}},
    {158, {FIELD(needsSickness[3]), 1}},
    {158, {FIELD(needsSickness[2]), 0}},
    {24, {FIELD(needsSicklyAny), 1}},
    {283, {FIELD(needsPregnant), 1}},
    {441, {FIELD(needsNotPregnant), 1}},
    {294, {FIELD(needsIdleMember), 1}},
    {253, {FIELD(needsPregnantMember), 1}},
    // Weather: kind 0 is a kind, -1 the default none.
    {436, {FIELD(requiredWeather), 0}},
    {135, {FIELD(requiredWeather), 3}},
    {134, {FIELD(requiredWeather), -1}},
    // Likes, spots, objects and items.
    {153, {FIELD(likedThing), 120}},
    {248, {FIELD(avoidedThing), 45}},
    {263, {FIELD(freeSpotGroup), 45}},
    {254, {FIELD(takenSpotGroup), 14}},
    {152, {FIELD(requiredObject), 47}},
    {225, {FIELD(requiredItem2), 502}},
    {55, {FIELD(workersNeedNoObject18), 1}},
    // Disabled ids keep their values.
    {35, {FIELD(avoidedThing), 33}},
    {116, {FIELD(needsSickness[0]), 1}},
    {261, {FIELD(requiredItem2), 264}},
    {231, {FIELD(notSick), 0}},
    {70, {FIELD(urgentBelowHunger), 28}},
    // The defaults where no row speaks.
    {2, {FIELD(weight), 1500}},
    {2, {FIELD(minWeight), 50}},
    {2, {FIELD(maxWeight), 45000}},
    {2, {FIELD(jobCategory), -1}},
    {2, {FIELD(notSick), 1}},
    {0, {FIELD(likedThing), -1}},
    {0, {FIELD(enabled), 0}},
};
// Fields that no choosable row sets, and the weights, which no row sets.
const FieldValue c_keptDefaults[] = {
    {FIELD(maxHealth), 0},         {FIELD(maxBladder), 0},         {FIELD(notJobCategory), -1},
    {FIELD(urgentAboveHealth), 0}, {FIELD(urgentBelowHunger), 0},  {FIELD(urgentBelowBladder), 0},
    {FIELD(requiredItem), 0},      {FIELD(needsSicklySevere), 0},  {FIELD(excludedWeather), -1},
    {FIELD(freeSpot), 0},          {FIELD(weight), 1500},          {FIELD(minWeight), 50},
    {FIELD(maxWeight), 45000},
};
#undef FIELD

TEST(BehaviorConditions, SampledValuesOfEveryKindOfField)
{
    for (const Sample& s : c_samples) {
        EXPECT_EQ(s.expect.read(CBehaviorConditions::Get(s.id)), s.expect.value) << "id " << s.id << " "
                                                                                  << s.expect.szField;
    }
}

TEST(BehaviorConditions, FieldsNoChoosableRowSetsKeepTheirDefaults)
{
    for (i32 i = 0; i < BehaviorProfile_c_iNumProfiles; ++i) {
        const CBehaviorProfile& p = CBehaviorConditions::Get(i);
        // Disabled ids may differ from these defaults: 70 holds 28 in urgentBelowHunger, where the
        // default is 0.
        if (!p.enabled) {
            continue;
        }
        for (const FieldValue& kept : c_keptDefaults) {
            EXPECT_EQ(kept.read(p), kept.value) << "id " << i << " " << kept.szField;
        }
    }
}

// Why a profile can never be met, or null. The three parts of the day lie
// apart (sunrise..10, 10..16, 17..sunset + 5 hours), day and night exclude
// each other, the attributes run 0..100, a sick villager is never one
// without sickness, and only the wife, an adult, ever carries a child.
const char* NeverMet(const CBehaviorProfile& p)
{
    // The flags add up as integers, so one set gives 1 and passes, while two or three give more.
    if (p.needsMorning + p.needsMidday + p.needsEvening > 1) {
        return "two parts of the day at once";
    }
    if (p.needsDay && (p.needsNight || p.needsLateNight)) {
        return "day and night at once";
    }
    // Each pair is minimum, then maximum. Age is checked apart because it is not held to 100: id
    // 76 has a minAge of 1100.
    const i32 bounds[][2] = {{p.minHealth, p.maxHealth},       {p.minHappiness, p.maxHappiness},
                             {p.minHunger, p.maxHunger},       {p.minEnergy, p.maxEnergy},
                             {p.minDirtiness, p.maxDirtiness}, {p.minBladder, p.maxBladder}};
    for (const auto& b : bounds) {
        // A maximum of 0 leaves the range open, so {35, 0} passes, as does {40, 40}, but {60, 40}
        // is empty. A minimum above 100 fails whatever the maximum is, as with the minHealth of
        // 300 in id 216.
        if (b[0] > 100 || (b[1] != 0 && b[0] > b[1])) {
            return "a range no attribute reaches";
        }
    }
    if (p.maxAge != 0 && p.minAge > p.maxAge) {
        return "an empty age range";
    }
    // The default of notSick is 1, so a row that sets sick must also clear notSick to be met.
    if (p.sick && p.notSick) {
        return "sick and not sick";
    }
    // A maxAge from 1 to 280 shuts out the adult that a pregnancy needs; 0 sets no limit and 281
    // passes.
    if (p.needsPregnant && (p.needsNotPregnant || (p.maxAge != 0 && p.maxAge <= 280))) {
        return "a pregnancy nobody can have";
    }
    // The first contradiction found gives the reason, so changing the order of the checks can
    // change the texts compared in the last test.
    return nullptr;
}

TEST(BehaviorConditions, IdsThatCanNeverBeChosen)
{
    // 24 and 43 ask for sickness but keep the default that forbids it.
    const std::set<i32> expected = {24, 43, 120, 121, 142, 143, 144, 216, 287, 294, 296};
    std::set<i32> found;
    i32 disabled = 0;
    for (i32 i = 0; i < BehaviorProfile_c_iNumProfiles; ++i) {
        const CBehaviorProfile& p = CBehaviorConditions::Get(i);
        // Disabled ids are only counted; a contradiction in one of them does not matter, since it
        // may not be chosen anyway.
        if (!p.enabled) {
            ++disabled;
        } else if (NeverMet(p) != nullptr) {
            found.insert(i);
        }
    }
    // Compares whole sets, so a newly impossible id fails the test, and so does a listed one that
    // has become possible.
    EXPECT_EQ(found, expected);
    EXPECT_EQ(disabled, BehaviorProfile_c_iNumProfiles - 231);
    // Compares the text and not the pointer, and a null result fails without a crash.
    EXPECT_STREQ(NeverMet(CBehaviorConditions::Get(287)), "a pregnancy nobody can have");
    EXPECT_STREQ(NeverMet(CBehaviorConditions::Get(216)), "a range no attribute reaches");
    EXPECT_STREQ(NeverMet(CBehaviorConditions::Get(296)), "two parts of the day at once");
}

} // namespace
