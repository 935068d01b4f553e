#pragma once
// What the maid and the gardener decide from the messes lying about when
// their scripts run.
#include "core/vyoTypes.h"

namespace ServiceWorkers {

// Whether the maid also dusts: little rubbish lies about (socks and
// wrappers together).
bool MaidDusts(i32 iSocksAndWrappers);
// How many points of open ground the gardener walks to and bends at, for
// the weeds lying in the yard.
i32 YardWalks(i32 iWeeds);

} // namespace ServiceWorkers
