#pragma once
// One villager of the household (or a visitor, or the spare that answers
// for a slot out of range).
#include "core/vyoTypes.h"

class CVillager {
public:
    // Room for a first name and its terminator.
    static constexpr i32 c_iNameSize = 28;

    // The first name; "" when the slot holds nobody.
    const char* GetFirstName() const { return m_szFirstName; }

private:
    char m_szFirstName[c_iNameSize] = {};
};
