#pragma once
// The furniture given to the family until the furniture manager exists.
#include "core/vyoTypes.h"

namespace FurnitureManagerStandin {

struct Record {
    i32 iAdded = 0;
    i32 iLastItem = 0;
};

inline Record& State() { static Record s_record; return s_record; }
inline void Reset() { State() = Record(); }

} // namespace FurnitureManagerStandin
