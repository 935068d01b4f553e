#pragma once
// A seed for the game's random source from the operating system's entropy,
// so that two copies started in the same second play different games.
#include "core/vyoTypes.h"

u32 PlatformEntropySeed();
