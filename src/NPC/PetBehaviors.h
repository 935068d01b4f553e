#pragma once
// The pets' 20 behaviours: each clears the pet's plan (unless noted) and
// queues a short one; the choice goes by type, time of day and weather.
#include "core/vyoTypes.h"

class CPet;

constexpr i32 PetBehaviors_c_iCount = 20;

namespace CPetBehaviors {
// The behaviour an idle pet starts next / for a pet of type iType whose
// last behaviour was iLast, by day or night, in the wet or not.
i32 Choose(CPet& pet);
i32 ChooseFor(i32 iType, i32 iLast, bool bDay, bool bWet);
// Runs behaviour iBehavior (0-19; others and the empty slots 0, 10 and 12
// do nothing). Behaviour 14 goes to the bowls at ptParameter.
void Run(CPet& pet, i32 iBehavior, vyoPoint ptParameter);
// The tarantula's rest or roam list with the substitutes for the house
// expansions that are missing: the points and their count.
i32 TarantulaSpots(bool bRoam, vyoPoint* pOut, i32 iMax);
} // namespace CPetBehaviors
