/*
 * Holds the one shared ad state; a reset overwrites it in place, so references stay valid.
 */
#include "Platform/AdState.h"

namespace {
vyoAdState g_AdState;
}

vyoAdState& GetAdState() { return g_AdState; }
void ResetAdState() { g_AdState = vyoAdState(); }
