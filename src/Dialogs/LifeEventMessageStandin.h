#pragma once
// The life-event messages shown until the dialog exists.
#include "core/vyoTypes.h"

namespace LifeEventMessageStandin {

struct Record {
    i32 iShown = 0;
    i32 iLastType = 0;
};

inline Record& State() { static Record s_record; return s_record; }
inline void Reset() { State() = Record(); }

} // namespace LifeEventMessageStandin
