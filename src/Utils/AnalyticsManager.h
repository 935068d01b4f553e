#pragma once
// The game's side of the engagement analytics: it names the events and
// their payloads and tells the analytics client what happened.
#include "core/vyoTypes.h"

class CAnalyticsManager {
public:
    // Asks the analytics client to keep its queued events on disk (every
    // save).
    static void SaveEvents();
    // The family's balance went from fOld to fNew.
    static void CoinsChanged(f64 fOld, f64 fNew);
};
