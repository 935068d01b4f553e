#pragma once
// What a group file of island events includes. Each row of the group gets
// one line: ISLAND_EVENT_CLASS(group, name) once its class CEvent<name> is
// written above it, ISLAND_EVENT_STANDIN(group, name) until then. A stand-in
// never fires, so it is never drawn; it only answers its row's pool.
#include "Events/IslandEvent.h"
#include "Events/IslandEventTable.h"

class CIslandEventStandin final : public CIslandEvent {
public:
    explicit CIslandEventStandin(eIslandEvent eId) : m_eId(eId) {}
    bool CanFire() override { return false; }
    i32 GetTitle() override { return -1; }
    i32 GetDescription() override { return -1; }
    bool IsEmail() override { return IslandEventTable::Row(m_eId).ePool == eIslandEventPool_Email; }

private:
    eIslandEvent m_eId;
};

#define KH_ISLAND_EVENT_OF_GROUP(group, name)                                                    \
    static_assert(IslandEventTable::Row(eIslandEvent_##name).eGroup == eIslandEventGroup_##group, \
                  "CEvent" #name " belongs in another group's file")

#define ISLAND_EVENT_STANDIN(group, name) \
    KH_ISLAND_EVENT_OF_GROUP(group, name); \
    CIslandEvent* IslandEvents::Create##name() { return new CIslandEventStandin(eIslandEvent_##name); }

#define ISLAND_EVENT_CLASS(group, name)    \
    KH_ISLAND_EVENT_OF_GROUP(group, name); \
    CIslandEvent* IslandEvents::Create##name() { return new CEvent##name(); }
