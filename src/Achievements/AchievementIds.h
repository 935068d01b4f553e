#pragma once
// Achievement (goal) ids, named by the achievement table's key column.
#include "core/vyoTypes.h"

enum AchievementId : i32 {
#define ACHIEVEMENT(id, key, target, coins, title) key = id,
#include "Achievements/AchievementTable.inc"
#undef ACHIEVEMENT
};
