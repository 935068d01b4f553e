// The goals: their table, their progress records and the saved block.
#include "Achievements/Achievement.h"
#include "Achievements/AchievementQueue.h"
#include "Game/GameClock.h"
#include "Utils/Platform.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "core/vyoAssert.h"
#include "core/vyoLog.h"
#include "core/vyoRecord.h"
#include <cstring>

namespace {

struct AchievementDef {
    i32 id;
    i32 target;
    i32 coins; // 0 pays the default
    i32 title; // the description is the next string
};

constexpr AchievementDef c_achievementList[] = {
#define ACHIEVEMENT(id, key, target, coins, title) {id, target, coins, title},
#include "Achievements/AchievementTable.inc"
#undef ACHIEVEMENT
};

constexpr bool RowsAreTheirIds()
{
    for (i32 i = 0; i < (i32)vyoCountOf(c_achievementList); ++i)
        if (c_achievementList[i].id != i)
            return false;
    return true;
}
static_assert(vyoCountOf(c_achievementList) == CAchievement::c_iNumGoals, "one row per goal");
static_assert(RowsAreTheirIds(), "each row's id is its place in the table");

// One saved record per id of the block; only the goals' are used.
struct AchievementProgress {
    u8 done;
    u8 pad[3];
    i32 progress;
    u32 time; // game seconds at completion
};

#define PROGRESS_FIELD(m, t, n) VYO_FIELD(AchievementProgress, m, t, n)
const vyoRecordField c_progressFields[] = {
    PROGRESS_FIELD(done, eField_U8, 1),
    PROGRESS_FIELD(pad, eField_U8, 3),
    PROGRESS_FIELD(progress, eField_I32, 1),
    PROGRESS_FIELD(time, eField_U32, 1),
};
#undef PROGRESS_FIELD

AchievementProgress g_aRecords[CAchievement::c_iNumRecords] = {};

// The goals that count completions, and the goal that counts the
// collecting goals.
constexpr AchievementId c_aMetaGoals[] = {eAchievement_Completed10Goals, eAchievement_Completed25Goals,
                                          eAchievement_Completed50Goals};

bool IsMetaGoal(i32 id) { return id >= eAchievement_Completed10Goals && id <= eAchievement_Completed50Goals; }

bool IsCollectingGoal(i32 id)
{
    return (id >= eAchievement_CollectedInsects && id <= eAchievement_Sold15Rare) ||
           (id >= eAchievement_BuiltPterodactylSkeleton && id <= eAchievement_CollectedOrnaments);
}

// The goals' calls answer false for an id outside the table, logging it:
// a caller's fault, which must not read or write past the records.
bool IsGoal(i32 id, const char* szCall)
{
    if (id >= 0 && id < CAchievement::c_iNumGoals)
        return true;
    vyoLog::Instance()->Write("CAchievement::%s: no goal %d", szCall, id);
    return false;
}

bool IsGoalQuiet(i32 id) { return id >= 0 && id < CAchievement::c_iNumGoals; }

// A block from an older layout used records beyond the goals.
bool IsOlderLayout()
{
    for (i32 i = CAchievement::c_iNumGoals; i < CAchievement::c_iNumRecords; ++i)
        if (g_aRecords[i].done != 0 || g_aRecords[i].progress != 0)
            return true;
    return false;
}

} // namespace

void CAchievement::Reset()
{
    for (AchievementProgress& r : g_aRecords) {
        r.done = 0;
        r.progress = 0;
    }
    AchievementQueue::Clear();
}

bool CAchievement::Check(const u8*) { return true; }

bool CAchievement::Load(const u8* pBlock)
{
    vyoByteReader r(pBlock, c_uBlockSize);
    for (AchievementProgress& rec : g_aRecords)
        ReadRecord(r, &rec, c_progressFields, vyoCountOf(c_progressFields));
    AchievementQueue::Clear();
    if (IsOlderLayout()) {
        for (i32 i = eAchievement_BuiltPterodactylSkeleton; i < c_iNumRecords; ++i) {
            g_aRecords[i].done = 0;
            g_aRecords[i].progress = 0;
        }
    }
    // What no game writes: a done byte other than 0 or 1 is taken as done,
    // a negative progress as none; the padding is written as zeros.
    for (AchievementProgress& rec : g_aRecords) {
        rec.done = rec.done != 0;
        if (rec.progress < 0)
            rec.progress = 0;
        std::memset(rec.pad, 0, sizeof rec.pad);
    }
    return !r.Failed();
}

bool CAchievement::Save(u8* pBlock)
{
    vyoByteWriter w(pBlock, c_uBlockSize);
    for (const AchievementProgress& rec : g_aRecords)
        WriteRecord(w, &rec, c_progressFields, vyoCountOf(c_progressFields));
    return !w.Failed();
}

bool CAchievement::AddProgress(AchievementId eAchievement, i32 n)
{
    if (!IsGoal(eAchievement, "AddProgress"))
        return false;
    AchievementProgress& rec = g_aRecords[eAchievement];
    if (rec.done)
        return true;
    // Saturates: a goal never wraps back below its target.
    const i64 iSum = (i64)rec.progress + n;
    rec.progress = iSum > INT32_MAX ? INT32_MAX : (iSum < INT32_MIN ? INT32_MIN : (i32)iSum);
    if (rec.progress >= c_achievementList[eAchievement].target)
        SetComplete(eAchievement);
    return true;
}

bool CAchievement::ResetProgress(AchievementId eAchievement)
{
    if (!IsGoal(eAchievement, "ResetProgress"))
        return false;
    if (!g_aRecords[eAchievement].done)
        g_aRecords[eAchievement].progress = 0;
    return true;
}

bool CAchievement::ClearProgress(AchievementId eAchievement)
{
    if (!IsGoal(eAchievement, "ClearProgress"))
        return false;
    return ResetProgress(eAchievement);
}

bool CAchievement::SetComplete(AchievementId eAchievement)
{
    if (!IsGoal(eAchievement, "SetComplete"))
        return false;
    AchievementProgress& rec = g_aRecords[eAchievement];
    if (rec.done)
        return true;
    // A full queue loses the banner (and its reward), not the goal.
    AchievementQueue::Push(eAchievement);
    VYO_ASSERT(c_achievementList[eAchievement].id == eAchievement);
    rec.done = 1;
    rec.time = CGameClock::Now();
    // Every completion counts, also a counting goal's own.
    for (AchievementId eMeta : c_aMetaGoals)
        AddProgress(eMeta, 1);
    if (IsCollectingGoal(eAchievement))
        AddProgress(eAchievement_CompletedCollectingGoals, 1);
    if (IsMetaGoal(eAchievement))
        CPlatform::ReportAchievement(CTextManager::Instance()->GetString(c_achievementList[eAchievement].title));
    return true;
}

bool CAchievement::IsComplete(AchievementId eAchievement)
{
    return IsGoal(eAchievement, "IsComplete") && g_aRecords[eAchievement].done != 0;
}

i32 CAchievement::GetProgress(AchievementId eAchievement)
{
    return IsGoalQuiet(eAchievement) ? g_aRecords[eAchievement].progress : 0;
}

u32 CAchievement::GetCompletionTime(AchievementId eAchievement)
{
    return IsGoalQuiet(eAchievement) ? g_aRecords[eAchievement].time : 0;
}

i32 CAchievement::GetReward(AchievementId eAchievement)
{
    if (!IsGoalQuiet(eAchievement))
        return 0;
    const i32 iCoins = c_achievementList[eAchievement].coins;
    return iCoins == 0 ? c_iDefaultCoins : iCoins;
}

i32 CAchievement::GetTarget(AchievementId eAchievement)
{
    return IsGoalQuiet(eAchievement) ? c_achievementList[eAchievement].target : 0;
}

i32 CAchievement::GetTitle(AchievementId eAchievement)
{
    return IsGoalQuiet(eAchievement) ? c_achievementList[eAchievement].title : 0;
}
