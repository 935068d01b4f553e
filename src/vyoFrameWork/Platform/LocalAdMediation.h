#pragma once
// A local ad-mediation client. It shows nothing; it answers with the
// callbacks a real client sends, after short waits measured on the tick
// clock and delivered from Pump on the main loop: a rewarded video becomes
// available after Init, an interstitial loads after it is asked for, a shown
// interstitial closes again, and a shown rewarded video grants "Coins".
#include "Platform/OutsideClients.h"

class CLocalAdMediation : public IAdMediationClient {
public:
    static constexpr u32 c_uAvailableDelayMs = 2000;
    static constexpr u32 c_uInterstitialLoadMs = 1000;
    static constexpr u32 c_uInterstitialShowMs = 100;
    static constexpr u32 c_uInterstitialCloseMs = 2000;
    static constexpr u32 c_uVideoMs = 3000;
    // Our choice of the reward of one rewarded video.
    static constexpr i32 c_iRewardCoins = 50;
    static constexpr i32 c_iMaxPending = 8;

    void SetUserId(const char* szId) override;
    void SetListener(IAdMediationListener* pListener) override { m_pListener = pListener; }
    void Init(const char* szAppKey, const char* const* pUnits, i32 iUnitCount) override;
    void LoadInterstitial() override;
    void ShowInterstitial(const char* szPlacement) override;
    void ShowRewardedVideo(const char* szPlacement) override;
    void Pump() override;

private:
    enum eAnswer {
        eAnswer_VideoAvailable,
        eAnswer_Reward,
        eAnswer_VideoShowFailed,
        eAnswer_InterstitialLoaded,
        eAnswer_InterstitialShown,
        eAnswer_InterstitialShowFailed,
        eAnswer_InterstitialClosed,
    };
    struct Pending {
        eAnswer eKind;
        u32 uDueMs;
    };

    // Records a show request; false (with the failure answer scheduled) when
    // nothing is ready or another ad is on the screen.
    bool BeginShow(const char* szCall, const char* szPlacement, bool bReady, eAnswer eFailure);
    void Schedule(eAnswer eKind, u32 uDelayMs);
    bool TakeDue(eAnswer& eKind);
    void Deliver(eAnswer eKind);

    IAdMediationListener* m_pListener = nullptr;
    Pending m_pending[c_iMaxPending] = {};
    i32 m_iPending = 0;
    bool m_bInitialised = false;
    bool m_bVideoAvailable = false;
    bool m_bInterstitialLoading = false;
    bool m_bInterstitialReady = false;
    bool m_bShowing = false;
};
