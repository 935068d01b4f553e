#pragma once
// What the family news was given until it exists.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct EmailNewsStandinRecord {
    i32 iResets = 0;
    i32 iAdded = 0;
    i32 iLastKind = 0;
};
using EmailNewsStandin = CStandinSeam<EmailNewsStandinRecord>;
