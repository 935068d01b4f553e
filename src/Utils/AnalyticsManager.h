#pragma once
// The game's side of the engagement analytics: it names the events and
// their payloads, tells the analytics client what happened, carries out the
// client's campaign actions and paces the interstitial ads.
//
// Every payload value is a text. Balances are the bank balance with its
// interest brought up to date, rounded to the nearest thousand; play days
// are whole days of the play clock; game days whole days of the game clock.
#include "Platform/OutsideClients.h"
#include "core/vyoTypes.h"

class CVillager;

// The remote pacing of the interstitials ("GameConfig"), in seconds except
// the daily count and the days.
struct AnalyticsPacing {
    i32 iFirst = 3600; // play seconds before the first interstitial...
    i32 iFirstDays = 3; // ...unless the game was first played this many days ago
    i32 iMaxPerDay = 3; // interstitials per UTC day
    i32 iMin = 180; // play seconds between two interstitials
    i32 iSession = 20; // real seconds of this run before any interstitial
    i32 iTutorial = 900; // play seconds before one while the tutorial is unfinished
    i32 iVideo = 600; // play seconds between a rewarded video and the next one
};

class CAnalyticsManager {
public:
    // Longest product name kept and compared; longer names are cut to it
    // both when a campaign sets a value and when the store asks for one.
    static constexpr i32 c_iProductNameMax = 63;
    static constexpr i32 c_iMaxProducts = 32;
    static constexpr i32 c_iStoreTargetMax = 63;
    // The tip whose display ends the guided tutorial, and its index.
    static constexpr i32 c_iLastTutorialTip = 2336;
    // The ad network named in the rewarded-video events (our choice).
    static constexpr const char* c_szAdProvider = "localads";

    // The clients the manager talks to; any of them may be null (nothing is
    // sent to a missing one). The pointers must outlive their use.
    static void BindClients(const vyoOutsideClients& clients);
    static const vyoOutsideClients& Clients();
    // Back to the state at program start (tests): no clients, no values,
    // no pending moment, the pacing not yet copied.
    static void Reset();

    // Asks the analytics client to keep its queued events on disk (every
    // save); the user properties go out at the next resign.
    static void SaveEvents();
    // The application resigned: sends the user properties when due and the
    // queued events.
    static void OnResignActive();
    static void OnBecomeActive() {}
    static void SendUserProperties();
    // 3 x the salary of the working wife plus that of the working husband.
    static f64 GetFamilyIncome();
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
    // A baby was born / a villager died of iCause (eCauseOfDeath) at
    // game time uTime.
    static void Birth(u32 uTime);
    static void Death(u32 uTime, i32 iCause);
    static void MakeBabyAttempt(bool bPregnant);

    // The coin value a campaign action gave the product of identifier name
    // szItemName (compared in lower case); 0 when none.
    static i32 GetProductValue(const char* szItemName);
    static void SetProductValue(const char* szItemName, i32 iValue);
    // Opens the store page a campaign action asked for; true when it did
    // (the house scene then switches to the store).
    static bool HandleStoreAction();
    // The store target a campaign action left for HandleStoreAction; ""
    // when none.
    static const char* GetPendingStoreTarget();
    // The campaign button's action text: comma-separated parts, each
    // "openstore_<name>", "gift_<name>", "product_<name>_<n>" or
    // "url_<address>"; anything else is ignored part by part.
    static void HandleCampaignAction(const char* szActions);

    // The remote resources arrived: reads "GameConfig".
    static void OnRemoteResources();
    static void SetPacing(const AnalyticsPacing& pacing);
    // The values the pacing runs with (the defaults until the first copy).
    static const AnalyticsPacing& GetActivePacing();
    // The house scene's tick: shows an interstitial ad when a moment is
    // pending and the pacing allows one.
    static void UpdateInterstitials();
    // Marks an interstitial moment ("messageOK", "groceriesPlaced"...).
    static void SetMessageTag(const char* szMoment);
    static bool IsMomentPending();
    static bool IsInterstitialInProgress();
    static void ShowInterstitial();
    // The ad client reported the interstitial shown (true) or failed.
    static void InterstitialResult(bool bShown);
    static void RewardedVideoResult(bool bRewarded);
    static bool CanOfferRewardedVideo() { return true; }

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
    static void Bedroom1Complete();
    static void SellItem(i32 iItem, i32 iCoins);
    static void Collectable(const char* szName, i32 iCount);
    static void CollectionComplete(const char* szCategory);
    static void Achievement(const char* szName);

    // The rewarded-video offer and the ad callbacks.
    static void AdPrompt();
    static void AdViewed();
    static void AdComplete();
    static void AdFailed();
    // The application resigned / became active again.
    static void PauseGame();
    static void UnpauseGame();
};

