#include "Utils/AnalyticsManager.h"
#include "Utils/AnalyticsManagerStandin.h"

void CAnalyticsManager::SaveEvents() { ++AnalyticsManagerStandin::State().iSaves; }

void CAnalyticsManager::CoinsChanged(f64 fOld, f64 fNew)
{
    AnalyticsManagerStandin::Record& r = AnalyticsManagerStandin::State();
    ++r.iCoinsChanged;
    r.fLastOldBalance = fOld;
    r.fLastNewBalance = fNew;
}
