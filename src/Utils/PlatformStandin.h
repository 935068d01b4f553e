#pragma once
// What the device glue was told until it exists.
#include "core/vyoTypes.h"

namespace PlatformStandin {

struct Record {
    i32 iRateAppEvents = 0;
};

inline Record& State() { static Record s_record; return s_record; }
inline void Reset() { State() = Record(); }

} // namespace PlatformStandin
