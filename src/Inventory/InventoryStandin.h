#pragma once
// The items a test says the family owns, until the inventory exists.
#include "core/vyoTypes.h"

namespace InventoryStandin {

struct Record {
    bool owned[746] = {};
};

inline Record& State() { static Record s_record; return s_record; }
inline void Reset() { State() = Record(); }

} // namespace InventoryStandin
