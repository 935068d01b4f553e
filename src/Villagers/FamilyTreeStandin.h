#pragma once
// What the family tree answers until it exists. A loaded family counts as
// one generation: with none it would be treated as a family without a tree
// and get new starting coins on every load.
#include "core/vyoTypes.h"

namespace FamilyTreeStandin {

struct Record {
    i32 iGenerations = 1;
};

inline Record& State() { static Record s_record; return s_record; }
inline void Reset() { State() = Record(); }

} // namespace FamilyTreeStandin
