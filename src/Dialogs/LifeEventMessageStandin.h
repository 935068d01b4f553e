#pragma once
// The life-event messages shown until the dialog exists.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct LifeEventMessageStandinRecord {
    i32 iShown = 0;
    i32 iLastType = 0;
};
using LifeEventMessageStandin = CStandinSeam<LifeEventMessageStandinRecord>;
