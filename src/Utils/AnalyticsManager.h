#pragma once
// The game's side of the engagement analytics: it names the events and
// their payloads, tells the analytics client what happened, carries out the
// client's campaign actions and paces the interstitial ads.
#include "core/vyoTypes.h"

class CVillager;

class CAnalyticsManager {
public:
    // Asks the analytics client to keep its queued events on disk (every
    // save).
    static void SaveEvents();
    // The family's balance went from fOld to fNew.
    static void CoinsChanged(f64 fOld, f64 fNew);

    // A candidate joined the family from the adoption scene: its
    // profession, salary, wish for children and sex.
    static void ChooseNewPeep(const CVillager& candidate);
    // The same from the dating scene, without the sex.
    static void ChooseNewPeepNoGender(const CVillager& candidate);
    // A new generation began with an adopted child; reports nothing.
    static void NewGenerationStarted();
    // The family tree reached generation iGeneration at game time uTime,
    // with iFamilySize members.
    static void GenerationReached(u32 uTime, i32 iGeneration, i32 iFamilySize);
    // The family tree was emptied after an eviction.
    static void FamilyTreeReset();

    // The coin value a campaign action gave the product of identifier name
    // szItemName (compared in lower case); 0 when none.
    static i32 GetProductValue(const char* szItemName);
    // Opens the store page a campaign action asked for; true when it did
    // (the house scene then switches to the store).
    static bool HandleStoreAction();
    // The house scene's tick: shows an interstitial ad when a moment is
    // pending and the pacing allows one.
    static void UpdateInterstitials();
    // Marks an interstitial moment ("messageOK", "groceriesPlaced"...).
    static void SetMessageTag(const char* szMoment);

    // The player praised or scolded behaviour iBehavior.
    static void UsePraisingGlove(i32 iBehavior);
    static void UseScoldingGlove(i32 iBehavior);
    // The title menu's Play button.
    static void StartGame();
    // Tutorial tip iTipIndex (0-53) was shown; bLast for the tip that ends
    // the guided tutorial.
    static void TutorialPrompt(i32 iTipIndex, bool bLast);
    // The player replayed the instruction of tip iTipIndex.
    static void TapReplayTutorial(i32 iTipIndex);
    // The game menu's Help button, with the whole days played.
    static void TapHelp();

    // A store purchase of szItem: a sale purchase when iPricePaid is below
    // iListPrice.
    static void StorePurchase(const char* szItem, i32 iPricePaid, i32 iListPrice);
    // The lottery paid iCoinsWon coins or the item szItem ("" for coins).
    static void LottoWin(u32 uGameTime, i32 iCoinsWon, const char* szItem, f64 fBalance);
    // The family could not afford szItem.
    static void NotEnoughCoins(const char* szItem);
    // The first bedroom expansion was bought.
    static void Bedroom1Complete();
};
