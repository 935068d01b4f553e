#pragma once
// What the analytics manager was told until it exists.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct AnalyticsManagerStandinRecord {
    i32 iSaves = 0;
    i32 iCoinsChanged = 0;
    f64 fLastOldBalance = 0;
    f64 fLastNewBalance = 0;
    i32 iBedroom1Complete = 0;
};
using AnalyticsManagerStandin = CStandinSeam<AnalyticsManagerStandinRecord>;
