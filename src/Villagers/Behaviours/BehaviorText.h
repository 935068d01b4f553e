#pragma once
// The doing text a behaviour script shows for its villager: a text of the
// string table (the usual form) or a literal of the script (the seasonal and
// party scripts). Either is cut to the 39 bytes the villager keeps, at a
// character boundary, so a long text never ends in half a character.
#include "core/vyoTypes.h"

class CVillager;

// The text of string iStringId; an id the table lacks gives its empty text.
void SetVillagerDoingText(CVillager& villager, i32 iStringId);
// A script's own text; null clears the text.
void SetVillagerDoingLiteral(CVillager& villager, const char* szText);

namespace BehaviorText {
// How many bytes of szText fit into iRoom bytes (the terminator included)
// without splitting a UTF-8 sequence.
i32 FittingBytes(const char* szText, i32 iRoom);
} // namespace BehaviorText
