/*
 * Turns an animation key into its name by indexing an array expanded from the same rows as the
 * enum.
 */
#include "Villagers/Behaviours/AnimKeys.h"

namespace AnimKeys {

namespace {
constexpr const char* c_aNames[eAnimKey_NumberOf] = {
#define ANIM_KEY(key, name) name,
#include "Villagers/Behaviours/AnimKeys.inc"
#undef ANIM_KEY
};
} // namespace

const char* Name(eAnimKey eKey) { return eKey >= 0 && eKey < eAnimKey_NumberOf ? c_aNames[eKey] : ""; }

} // namespace AnimKeys
