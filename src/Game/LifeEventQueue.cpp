/*
 * Keeps the waiting messages packed at the front of a fixed array, where type 0 marks a free
 * entry. Queue writes into the first free entry and copies the names there; ShowNext works on
 * entry 0, hands it to the screen and the family news, then shifts the rest forward. Code that
 * removes entries must leave no gap, because Queue stops its scan at the first free one.
 */
#include "Game/LifeEventQueue.h"
#include "Events/EmailNews.h"
#include "Game/GameScreens.h"
#include "Game/PendingEvents.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoAssert.h"
#include "core/vyoString.h"

namespace {

// The messages, and behind the last one an entry that is always empty.
LifeEventMessage s_messages[LifeEventQueue_c_iMaxMessages + 1] = {};

void CopyName(char (&dst)[LifeEventQueue_c_iNameSize], const char* szSrc)
{
    StrCopyMax(dst, sizeof dst, szSrc, LifeEventQueue_c_iNameSize - 1);
}

const char* VillagerName(i32 iVillager) { return CVillagerManager::GetVillager(iVillager).GetFirstName(); }

void SetNames(LifeEventMessage& m, i32 iVillager, i32 iSecondVillager)
{
    m.firstName[0] = m.secondName[0] = '\0';
    if (iVillager != -1)
        CopyName(m.firstName, VillagerName(iVillager));
    if (iSecondVillager != -1)
        CopyName(m.secondName, VillagerName(iSecondVillager));
}

// A death clears everything but other deaths, which move up front.
void KeepOnlyDeaths()
{
    // Packs the deaths in place: iKept never runs ahead of i, so no entry is overwritten before it
    // has been looked at. Deaths at 2 and 5 end up at 0 and 1 in the same order.
    i32 iKept = 0;
    for (i32 i = 0; i < LifeEventQueue_c_iMaxMessages; ++i) {
        if (s_messages[i].type != eLifeEvent_Death)
            continue;
        LifeEventMessage m = s_messages[i];
        m.villager = -1;
        m.secondName[0] = '\0';
        s_messages[iKept++] = m;
    }
    // Clearing the type is enough to free an entry; Queue rewrites the other fields when it uses
    // it again.
    for (i32 i = iKept; i < LifeEventQueue_c_iMaxMessages; ++i)
        s_messages[i].type = 0;
}

} // namespace

void CLifeEventQueue::Queue(i32 iType, i32 iVillager, i32 iSecondVillager)
{
    // Done before the search for a free entry, so a death finds room even in a full queue unless
    // all 20 messages are deaths.
    if (iType == eLifeEvent_Death)
        KeepOnlyDeaths();
    i32 iFree = -1;
    for (i32 i = 0; i < LifeEventQueue_c_iMaxMessages; ++i) {
        const LifeEventMessage& m = s_messages[i];
        // Entries are packed, so the scan has met every queued promotion by the time it reaches a
        // free entry.
        if (iType == eLifeEvent_Promotion && m.type == eLifeEvent_Promotion && m.villager == iVillager)
            return;
        if (m.type == 0) {
            iFree = i;
            break;
        }
    }
    if (iFree < 0)
        return;
    LifeEventMessage& m = s_messages[iFree];
    m.type = iType;
    // Without a villager index ShowNext doesn't look the name up again, and a death keeps the name
    // copied here.
    m.villager = iType == eLifeEvent_Death ? -1 : iVillager;
    SetNames(m, iVillager, iSecondVillager);
}

i32 CLifeEventQueue::ShowNext(bool bPeekOnly)
{
    LifeEventMessage& first = s_messages[0];
    i32 iType = first.type;
    if (iType == 0 || bPeekOnly)
        return iType;
    // The first name is fetched afresh at showing time; the second stays as it was when queued.
    if (first.villager != -1)
        CopyName(first.firstName, VillagerName(first.villager));
    if (iType != eLifeEvent_Notice) {
        CSoundBank::Play(eSound_LifeEventSting);
        GameScreens::Get().ShowLifeEvent(iType, first.firstName[0] ? first.firstName : nullptr,
                                         first.secondName[0] ? first.secondName : nullptr);
    }
    // Must run before the shift, since first refers to entry 0 and would then hold the next
    // message. iType is a copy and stays right for the return.
    CEmailNews::AddNews(iType, first.villager, iType == 1 ? nullptr : first.firstName);
    // Shift every entry one place forward; the always-empty entry behind the
    // last one makes the last slot free.
    s_messages[LifeEventQueue_c_iMaxMessages].type = 0;
    for (i32 i = 0; i < LifeEventQueue_c_iMaxMessages; ++i)
        s_messages[i] = s_messages[i + 1];
    return iType;
}

const LifeEventMessage& CLifeEventQueue::Get(i32 i)
{
    VYO_ASSERT(i >= 0 && i < LifeEventQueue_c_iMaxMessages);
    // Where the assert doesn't stop a bad index, the caller gets the empty entry behind the last
    // one instead of memory outside the array.
    return s_messages[(i >= 0 && i < LifeEventQueue_c_iMaxMessages) ? i : LifeEventQueue_c_iMaxMessages];
}

void CLifeEventQueue::Clear()
{
    for (LifeEventMessage& m : s_messages)
        m.type = 0;
}

void CLifeEventQueue::ClearAllQueues()
{
    CPendingEvents::Clear();
    Clear();
    CEmailNews::Reset();
}
