#pragma once
// The e-mails of relatives who moved out: the time of the next one is kept
// in the game record (elapsed seconds, 0 for none); when it has come and
// somebody has moved out, a relative's e-mail waits among the pending
// events.
#include "core/vyoTypes.h"

class CRelativeMail {
public:
    // When the stored time lies before now, the next e-mail comes 20 to 35
    // hours from now.
    static void Schedule();
    // Queues a relative's e-mail when its time has come and somebody has
    // moved out, and schedules the next; with nobody moved out, none is due.
    static void Check();
};
