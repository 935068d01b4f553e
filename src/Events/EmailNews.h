#pragma once
// The family news that the e-mails to the player are written from, and the
// e-mails themselves.
#include "core/vyoTypes.h"

class vyoScene;

class CEmailNews {
public:
    // The family news' block of the game record. Load and Save answer false
    // when they fail.
    static bool Load(const u8* pBlock);
    static bool Save(u8* pBlock);
    // Forgets every recorded event (a new game, an old record, a cleared
    // queue).
    static void Reset();
    // Records family event iKind (1-6) of a villager, with a name or none
    // (nullptr).
    static void AddNews(i32 iKind, i32 iVillager, const char* szName);
    // Shows over pScene the e-mail household member iVillager writes to the
    // player; nothing when iVillager is not a present member.
    static void ShowEmail(vyoScene* pScene, i32 iVillager);
};

// Shows over pScene the e-mail of a member who moved out; nothing when
// nobody has.
void ShowRelativeEmail(vyoScene* pScene);
