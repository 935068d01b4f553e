// The campaign buttons' actions and the per-product values they set. The
// action text comes from outside the game: it is split into bounded parts,
// each checked for its shape, and nothing of it ever becomes a format, a
// path or a command (an address only goes to the browser launcher, which
// opens nothing but http and https).
#include "Game/GameScreens.h"
#include "Inventory/Inventory.h"
#include "Platform/vyoBrowser.h"
#include "Utils/AnalyticsState.h"
#include "core/vyoString.h"
#include <cstdlib>
#include <cstring>

namespace {

// The longest part looked at; a longer one is ignored whole.
constexpr i32 c_iMaxPart = 511;
constexpr i32 c_iFirstItem = 1;
constexpr i32 c_iLastItem = 745;

// The store item whose identifier name is szName (any case); 0 when none.
i32 FindItem(const char* szName)
{
    if (!*szName)
        return 0;
    for (i32 i = c_iFirstItem; i <= c_iLastItem; ++i) {
        const char* szItem = CInventory::GetItemName(i);
        if (szItem && *szItem && StrCompareNoCase(szItem, szName) == 0)
            return i;
    }
    return 0;
}

// The lower-cased key of a product name, cut to the one bound that both
// setting and reading use.
void ProductKey(char (&szKey)[CAnalyticsManager::c_iProductNameMax + 1], const char* szName, size_t uLength)
{
    StrCopyMax(szKey, sizeof szKey, szName, uLength);
    StrToLower(szKey);
}

AnalyticsProduct* FindProduct(const char* szKey)
{
    AnalyticsManagerState& st = AnalyticsState();
    for (i32 i = 0; i < st.iProducts; ++i) {
        if (std::strcmp(st.products[i].szName, szKey) == 0)
            return &st.products[i];
    }
    return nullptr;
}

bool StartsWith(const char* s, const char* szPrefix, const char*& pRest)
{
    size_t n = std::strlen(szPrefix);
    if (std::strncmp(s, szPrefix, n) != 0)
        return false;
    pRest = s + n;
    return true;
}

// "product_<name>_<n>": the name runs to the last '_'.
void HandleProduct(const char* szRest)
{
    const char* pLast = std::strrchr(szRest, '_');
    if (!pLast)
        return;
    char szKey[CAnalyticsManager::c_iProductNameMax + 1];
    ProductKey(szKey, szRest, (size_t)(pLast - szRest));
    if (szKey[0])
        CAnalyticsManager::SetProductValue(szKey, std::atoi(pLast + 1));
}

// The items one action text gave: a text that names an item twice still
// gives it once.
struct GiftsGiven {
    static constexpr i32 c_iMax = 16;
    i32 items[c_iMax] = {};
    i32 iCount = 0;

    bool Take(i32 iItem)
    {
        for (i32 i = 0; i < iCount; ++i) {
            if (items[i] == iItem)
                return false;
        }
        if (iCount >= c_iMax)
            return false;
        items[iCount++] = iItem;
        return true;
    }
};

void HandlePart(const char* szPart, GiftsGiven& gifts)
{
    const char* szRest = nullptr;
    if (StartsWith(szPart, "openstore_", szRest)) {
        StrCopy(AnalyticsState().szStoreTarget, szRest);
    } else if (StartsWith(szPart, "gift_", szRest)) {
        // Only an item of the store is granted, once per text; the store's
        // own grant decides whether the family may have it now.
        i32 iItem = FindItem(szRest);
        if (iItem != 0 && gifts.Take(iItem)) {
            GameScreens::Get().GrantStoreItem(iItem);
        }
    } else if (StartsWith(szPart, "product_", szRest)) {
        HandleProduct(szRest);
    } else if (StartsWith(szPart, "url_", szRest)) {
        vyoBrowser::OpenURL(szRest);
    }
}

} // namespace

void CAnalyticsManager::HandleCampaignAction(const char* szActions)
{
    if (!szActions)
        return;
    char szPart[c_iMaxPart + 1];
    GiftsGiven gifts;
    const char* p = szActions;
    for (;;) {
        const char* pEnd = std::strchr(p, ',');
        size_t uLength = pEnd ? (size_t)(pEnd - p) : std::strlen(p);
        if (uLength <= (size_t)c_iMaxPart) {
            StrCopyMax(szPart, sizeof szPart, p, uLength);
            HandlePart(szPart, gifts);
        }
        if (!pEnd)
            break;
        p = pEnd + 1;
    }
}

i32 CAnalyticsManager::GetProductValue(const char* szItemName)
{
    if (!szItemName)
        return 0;
    char szKey[c_iProductNameMax + 1];
    ProductKey(szKey, szItemName, std::strlen(szItemName));
    const AnalyticsProduct* pProduct = FindProduct(szKey);
    return pProduct ? pProduct->iValue : 0;
}

void CAnalyticsManager::SetProductValue(const char* szItemName, i32 iValue)
{
    if (!szItemName)
        return;
    char szKey[c_iProductNameMax + 1];
    ProductKey(szKey, szItemName, std::strlen(szItemName));
    if (!szKey[0])
        return;
    if (AnalyticsProduct* pProduct = FindProduct(szKey)) {
        pProduct->iValue = iValue;
        return;
    }
    AnalyticsManagerState& st = AnalyticsState();
    if (st.iProducts >= c_iMaxProducts)
        return;
    AnalyticsProduct& added = st.products[st.iProducts++];
    StrCopy(added.szName, szKey);
    added.iValue = iValue;
}

const char* CAnalyticsManager::GetPendingStoreTarget() { return AnalyticsState().szStoreTarget; }

bool CAnalyticsManager::HandleStoreAction()
{
    AnalyticsManagerState& st = AnalyticsState();
    if (!st.szStoreTarget[0])
        return false;
    i32 iItem = FindItem(st.szStoreTarget);
    st.szStoreTarget[0] = '\0';
    if (iItem == 0)
        return false;
    GameScreens::Get().OpenStoreAt(iItem);
    return true;
}
