#pragma once
// The family news that the e-mails to the player are written from.
#include "core/vyoTypes.h"

class CEmailNews {
public:
    // Forgets every recorded event (an old record, a cleared queue).
    static void Reset();
    // Records family event iKind (1-6) of a villager, with a name or none
    // (nullptr).
    static void AddNews(i32 iKind, i32 iVillager, const char* szName);
};
