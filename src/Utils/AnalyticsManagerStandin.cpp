/*
 * Adds up three kinds of call in one shared record and lets the other calls pass without effect.
 * The counting functions write through AnalyticsManagerStandin::State(), so whoever reads that
 * record sees the totals so far. The rest ignore their arguments, and the two that must answer
 * give a fixed 0 or false.
 */
#include "Utils/AnalyticsManager.h"
#include "Utils/AnalyticsManagerStandin.h"

void CAnalyticsManager::SaveEvents() { ++AnalyticsManagerStandin::State().iSaves; }
void CAnalyticsManager::Bedroom1Complete() { ++AnalyticsManagerStandin::State().iBedroom1Complete; }

void CAnalyticsManager::CoinsChanged(f64 fOld, f64 fNew)
{
    // Held by reference, so the writes land in the shared record. The count adds up while the
    // balances are overwritten: calls with 100 to 80 and then 80 to 95 add 2 and leave 80 and 95.
    AnalyticsManagerStandin::Record& r = AnalyticsManagerStandin::State();
    ++r.iCoinsChanged;
    r.fLastOldBalance = fOld;
    r.fLastNewBalance = fNew;
}

// Nothing below is reported until the analytics client is wired to the
// game: no campaign has given a product a value or asked for a store page.
void CAnalyticsManager::ChooseNewPeep(const CVillager&) {}
void CAnalyticsManager::ChooseNewPeepNoGender(const CVillager&) {}
void CAnalyticsManager::NewGenerationStarted() {}
void CAnalyticsManager::GenerationReached(u32, i32, i32) {}
void CAnalyticsManager::FamilyTreeReset() {}
i32 CAnalyticsManager::GetProductValue(const char*) { return 0; }
bool CAnalyticsManager::HandleStoreAction() { return false; }
void CAnalyticsManager::UpdateInterstitials() {}
void CAnalyticsManager::SetMessageTag(const char*) {}
void CAnalyticsManager::UsePraisingGlove(i32) {}
void CAnalyticsManager::UseScoldingGlove(i32) {}
void CAnalyticsManager::StartGame() {}
void CAnalyticsManager::TutorialPrompt(i32, bool) {}
void CAnalyticsManager::TapReplayTutorial(i32) {}
void CAnalyticsManager::TapHelp() {}
void CAnalyticsManager::StorePurchase(const char*, i32, i32) {}
void CAnalyticsManager::LottoWin(u32, i32, const char*, f64) {}
void CAnalyticsManager::NotEnoughCoins(const char*) {}
