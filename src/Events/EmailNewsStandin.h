#pragma once
// What the family news was given until it exists.
#include "core/vyoTypes.h"

namespace EmailNewsStandin {

struct Record {
    i32 iResets = 0;
    i32 iAdded = 0;
    i32 iLastKind = 0;
};

inline Record& State() { static Record s_record; return s_record; }
inline void Reset() { State() = Record(); }

} // namespace EmailNewsStandin
