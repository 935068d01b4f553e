#pragma once
// What the analytics manager was told until it exists.
#include "core/vyoTypes.h"

namespace AnalyticsManagerStandin {

struct Record {
    i32 iSaves = 0;
    i32 iCoinsChanged = 0;
    f64 fLastOldBalance = 0;
    f64 fLastNewBalance = 0;
};

inline Record& State() { static Record s_record; return s_record; }
inline void Reset() { State() = Record(); }

} // namespace AnalyticsManagerStandin
