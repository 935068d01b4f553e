#pragma once
// The island events: the pop-up happenings offered to the family.
class CIslandEventManager {
public:
    // Deletes the events at shutdown.
    static void Destroy();
};
