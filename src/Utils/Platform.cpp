/*
 * Passes game events on to the clients held by CAnalyticsManager, to the bank and to the user
 * defaults. It keeps no state of its own, so calls need no order among themselves. A prompt or ad
 * client that is not set makes its call do nothing.
 */
#include "Utils/Platform.h"
#include "Game/Bank.h"
#include "Inventory/Inventory.h"
#include "Utils/AnalyticsManager.h"
#include "core/vyoIni.h"
#include "core/vyoUserDefaults.h"
#include <cstring>

void CPlatform::RateAppSignificantEvent()
{
    if (IRatePromptClient* p = CAnalyticsManager::Clients().pRatePrompt)
        p->SignificantEvent(true);
}

void CPlatform::SetTermsAccepted()
{
    vyoUserDefaults::SetBool(c_szTermsKey, true);
    vyoUserDefaults::Synchronize();
}

bool CPlatform::AreTermsAccepted() { return vyoUserDefaults::GetBool(c_szTermsKey, false); }

bool CPlatform::IsPhoneIdiom()
{
    char szIdiom[16];
    ReadIniString(szIdiom, 15, "DeviceIdiom", "phone", "vyo.ini");
    // The comparison is exact, so "Tablet" with a capital still gives the phone layout.
    return std::strcmp(szIdiom, "tablet") != 0;
}

i32 CPlatform::CreditProductValue(i32 iItem)
{
    // Campaign values are looked up by the item's name, not its number.
    i32 iValue = CAnalyticsManager::GetProductValue(CInventory::GetItemName(iItem));
    // A negative value counts as none, so the bank is never charged here.
    if (iValue <= 0)
        return 0;
    CBank::AddCoins(false, (f32)iValue);
    return iValue;
}

void CPlatform::ReportBalance() { CBank::PayInterest(); }
void CPlatform::ReportAchievement(const char* szTitle) { CAnalyticsManager::Achievement(szTitle); }
void CPlatform::ReportCollectable(const char* szCollection, i32 iCount) { CAnalyticsManager::Collectable(szCollection, iCount); }
void CPlatform::ReportCollectionComplete(const char* szCategory) { CAnalyticsManager::CollectionComplete(szCategory); }

void CPlatform::ShowRewardedVideo()
{
    if (IAdMediationClient* p = CAnalyticsManager::Clients().pAds)
        p->ShowRewardedVideo(c_szRewardedPlacement);
}
