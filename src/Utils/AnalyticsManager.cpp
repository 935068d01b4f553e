// The analytics events with their payloads and the user properties.
#include "Utils/AnalyticsManager.h"
#include "Collectables/CollectableItem.h"
#include "Game/Bank.h"
#include "Utils/AnalyticsState.h"
#include "Utils/PlayClock.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoString.h"

namespace {

// Pairs added beyond the eighth are dropped without notice by Payload::Text; the largest payload
// built here, the user properties, uses six.
constexpr i32 c_iMaxPayload = 8;
// Bytes for one value, the terminating zero included.
constexpr i32 c_iValueSize = 80;

// One event's payload, built on the stack: keys are the callers' literals,
// values are formatted into the payload's own buffers.
class Payload {
public:
    // The value is copied, so a caller may pass a temporary or a local buffer, and null becomes an
    // empty text. The key is kept only as a pointer and has to live until the payload is sent.
    // Returning the payload lets the calls chain, and the pairs go out in the order they were
    // added.
    Payload& Text(const char* szKey, const char* szValue)
    {
        if (m_iCount < c_iMaxPayload) {
            StrCopy(m_values[m_iCount], szValue ? szValue : "");
            m_params[m_iCount] = {szKey, m_values[m_iCount]};
            ++m_iCount;
        }
        return *this;
    }
    Payload& Int(const char* szKey, i64 iValue)
    {
        // The longest i64 takes 20 characters with its sign, so 24 bytes hold it with the
        // terminator.
        char sz[24];
        StrFormat(sz, sizeof sz, "%lld", (long long)iValue);
        return Text(szKey, sz);
    }
    Payload& Balance() { return Int("balance", AnalyticsBalance()); }
    // Whole days, the rest cut off: 200000 seconds give 2. It writes the same key as GameDays, so
    // a payload takes one of the two, depending on which clock the event goes by.
    Payload& PlayDays() { return Int("time_played", CPlayClock::Update() / 86400); }
    Payload& GameDays(u32 uTime) { return Int("time_played", uTime / 86400); }
    Payload& FamilySize() { return Int("family_size", CVillagerManager::FamilySize()); }
    Payload& Generation() { return Int("generation", CFamilyTree::GenerationCount()); }

    // Without an analytics client the payload is simply discarded. The client receives pointers
    // into this object, which are valid only while the payload exists.
    void Send(const char* szEvent) const
    {
        if (IEngagementAnalyticsClient* p = CAnalyticsManager::Clients().pAnalytics)
            p->LogEvent(szEvent, m_params, m_iCount);
    }
    // Hands over the same pairs as properties of the user instead of logging them as an event.
    void SendAsProperties() const
    {
        if (IEngagementAnalyticsClient* p = CAnalyticsManager::Clients().pAnalytics)
            p->SetUserProperties(m_params, m_iCount);
    }

private:
    vyoClientParam m_params[c_iMaxPayload] = {};
    char m_values[c_iMaxPayload][c_iValueSize] = {};
    i32 m_iCount = 0;
};

void Send(const char* szEvent) { Payload().Send(szEvent); }

void Track(const char* szEvent)
{
    if (IInstallAttributionClient* p = CAnalyticsManager::Clients().pAttribution)
        p->TrackEvent(szEvent, "0");
}

void Social(const char* szEvent, const vyoClientParam* pParams, i32 iCount)
{
    if (ISocialAppEventsClient* p = CAnalyticsManager::Clients().pSocial)
        p->LogEvent(szEvent, pParams, iCount);
}

// Logged beside the store event, with the price as a text. Values go in as bare pointers here,
// without Text's replacement of null, so the caller must pass a real string for szItem.
void Purchase(const char* szItem, i32 iCost)
{
    char szCost[16];
    StrFormat(szCost, sizeof szCost, "%d", iCost);
    const vyoClientParam record[] = {{"item", szItem}, {"currency", "coins"}, {"cost", szCost}, {"quantity", "1"}};
    if (IEngagementAnalyticsClient* p = CAnalyticsManager::Clients().pAnalytics)
        p->LogEvent("purchase_record", record, 4);
}

const char* CauseText(i32 iCause)
{
    switch (iCause) {
    case eCauseOfDeath_Disease: return "disease";
    case eCauseOfDeath_Starvation: return "starvation";
    case eCauseOfDeath_OldAge: return "old_age";
    case eCauseOfDeath_VocationalInjury: return "vocational_injury";
    case eCauseOfDeath_ActOfNature: return "act_of_nature";
    default: return "unknown";
    }
}

// The pairs shared by both choose_new_peep events; the caller may chain more before sending. The
// salary is three times the stored one, as in GetFamilyIncome, and is widened before the
// multiplication so that it cannot overflow an i32.
Payload PeepPayload(const CVillager& v)
{
    Payload p;
    p.Text("profession", v.m_sJob.ProfessionName()).Int("salary", 3 * (i64)v.m_sJob.m_iSalary).Text("want_kids", v.m_sStats.WantsKidsText());
    return p;
}

// "b<id>": the behaviour a glove judged.
struct BehaviourText {
    // Room for the "b", the 11 characters of the longest i32 and the terminator. The object lasts
    // until the end of the calling statement, and Text has copied the string by then.
    explicit BehaviourText(i32 iBehavior) { StrFormat(sz, sizeof sz, "b%d", iBehavior); }
    operator const char*() const { return sz; }
    char sz[16];
};

// The first kinds of the six collections the user properties count.
constexpr i32 c_collectionKinds[] = {103, 91, 79, 134, 146, 158};

} // namespace

i64 AnalyticsBalance()
{
    // Interest is paid before the balance is read, so asking for this figure can itself change the
    // bank.
    CBank::PayInterest();
    i64 iBalance = (i64)CBank::GetBalance();
    // Adding half a thousand before the integer division rounds to the nearest: 12499 gives 12000,
    // 12500 gives 13000.
    return (iBalance + 500) / 1000 * 1000;
}

void CAnalyticsManager::SaveEvents()
{
    // Only marks the properties as due, so several saves between two resigns lead to one sending.
    AnalyticsState().bUserPropertiesDue = true;
    if (IEngagementAnalyticsClient* p = Clients().pAnalytics)
        p->SaveQueuedEvents();
}

void CAnalyticsManager::OnResignActive()
{
    // The properties go to the client before it is told to send its queue. Clearing the flag means
    // that a second resign with no save in between sends only the queue.
    if (AnalyticsState().bUserPropertiesDue) {
        SendUserProperties();
        AnalyticsState().bUserPropertiesDue = false;
    }
    if (IEngagementAnalyticsClient* p = Clients().pAnalytics)
        p->SendQueuedEvents();
}

void CAnalyticsManager::SendUserProperties()
{
    // Counts complete collections, from 0 to 6.
    i32 iComplete = 0;
    for (i32 iKind : c_collectionKinds)
        iComplete += CCollectableItem::IsCollectionComplete(iKind) ? 1 : 0;
    Payload().Balance().PlayDays().Int("collections", iComplete).Int("income", (i64)GetFamilyIncome()).FamilySize().Generation().SendAsProperties();
}

// A missing wife or husband adds nothing. Salaries of 100 and 150 give 750.
f64 CAnalyticsManager::GetFamilyIncome()
{
    f64 fIncome = 0;
    if (const CVillager* pWife = CVillagerManager::GetWife())
        fIncome += 3.0 * pWife->m_sJob.m_iSalary;
    if (const CVillager* pHusband = CVillagerManager::GetHusband())
        fIncome += 3.0 * pHusband->m_sJob.m_iSalary;
    return fIncome;
}

void CAnalyticsManager::CoinsChanged(f64 fOld, f64 fNew)
{
    // Reports only the crossing: 1000 to 999 sends the event, 999 to 500 does not, and neither
    // does a fall to exactly 1000.
    if (fOld >= 1000 && fNew < 1000)
        Send("below_1000_coins");
    // Only a gain is reported as currency given, cut to whole coins; spending sends nothing from
    // here.
    if (fNew > fOld) {
        Payload given;
        given.Text("currency", "coins").Int("amount", (i32)(fNew - fOld)).Send("currency_given");
    }
}

void CAnalyticsManager::ChooseNewPeep(const CVillager& v)
{
    // The value is "1" for a stored sex of 0 and "0" for any other.
    PeepPayload(v).Int("gender", v.m_sIdentity.m_iSex == 0 ? 1 : 0).Send("choose_new_peep");
}

void CAnalyticsManager::ChooseNewPeepNoGender(const CVillager& v) { PeepPayload(v).Send("choose_new_peep"); }

void CAnalyticsManager::NewGenerationStarted() {}

void CAnalyticsManager::GenerationReached(u32 uTime, i32 iGeneration, i32 iFamilySize)
{
    // The number is padded to two digits and becomes part of the event name: generation 3 sends
    // "generation_03". The family size is the caller's figure, not the current count that
    // FamilySize reads.
    char szEvent[24];
    StrFormat(szEvent, sizeof szEvent, "generation_%02d", iGeneration);
    Payload().GameDays(uTime).Int("family_size", iFamilySize).Send(szEvent);
}

void CAnalyticsManager::FamilyTreeReset() { Payload().PlayDays().Generation().FamilySize().Balance().Send("evict_family"); }
void CAnalyticsManager::Birth(u32 uTime) { Payload().GameDays(uTime).FamilySize().Generation().Send("birth"); }

void CAnalyticsManager::Death(u32 uTime, i32 iCause)
{
    // The family size and generation are read now, while the time is the caller's, so what they
    // say depends on when in the handling of a death this is called.
    Payload().GameDays(uTime).FamilySize().Text("cause", CauseText(iCause)).Generation().Send("death");
}

void CAnalyticsManager::MakeBabyAttempt(bool bPregnant)
{
    Payload().PlayDays().Int("pregnant", bPregnant ? 1 : 0).FamilySize().Send("make_baby_attempt");
}

void CAnalyticsManager::UsePraisingGlove(i32 iBehavior) { Payload().Text("peep_action", BehaviourText(iBehavior)).Send("use_praising_glove"); }
void CAnalyticsManager::UseScoldingGlove(i32 iBehavior) { Payload().Text("peep_action", BehaviourText(iBehavior)).Send("use_scolding_glove"); }
void CAnalyticsManager::StartGame() { Send("start_game"); }

void CAnalyticsManager::TutorialPrompt(i32 iTipIndex, bool bLast)
{
    // Each tip has its own event name: index 38 sends "tutorial_prompt_38". The last tip sends
    // that one too, then reports the completion to the analytics, attribution and social clients.
    char szEvent[32];
    StrFormat(szEvent, sizeof szEvent, "tutorial_prompt_%d", iTipIndex);
    Payload().PlayDays().Send(szEvent);
    if (!bLast)
        return;
    Send("tutorial_completed");
    Track("tutorial_completion");
    Social("tutorial_completion", nullptr, 0);
}

void CAnalyticsManager::TapReplayTutorial(i32 iTipIndex)
{
    char szStep[16];
    StrFormat(szStep, sizeof szStep, "t%d", iTipIndex);
    Payload().Text("tutorial_step", szStep).Send("tap_replay_tutorial_instruction");
}

void CAnalyticsManager::TapHelp() { Payload().PlayDays().Send("tap_help"); }

void CAnalyticsManager::StorePurchase(const char* szItem, i32 iPricePaid, i32 iListPrice)
{
    Payload p;
    p.Text("item", szItem).Balance();
    // Any difference from the list price makes it a sale. A list price of 500 with 400 paid
    // reports a discount of 100; a price above the list would report a negative one.
    if (iPricePaid == iListPrice) {
        p.Send("store_purchase");
    } else {
        p.Int("discount", (i64)iListPrice - iPricePaid).Send("sale_purchase");
    }
    // Every purchase logs this second event as well, whichever name the first one had. Null is
    // replaced here because Purchase does not do it.
    Purchase(szItem ? szItem : "", iPricePaid);
}

void CAnalyticsManager::LottoWin(u32 uGameTime, i32 iCoinsWon, const char* szItem, f64)
{
    // An item takes precedence over coins: with an item named, "win" is "0" whatever iCoinsWon
    // holds; without one, "item" is empty.
    bool bItem = szItem && *szItem;
    Payload().GameDays(uGameTime).Int("win", bItem ? 0 : iCoinsWon).Balance().Text("item", bItem ? szItem : "").Send("lotto_win");
}

void CAnalyticsManager::NotEnoughCoins(const char* szItem) { Payload().Text("item", szItem).Send("not_enough_coins"); }

void CAnalyticsManager::Bedroom1Complete()
{
    Send("bedroom1complete");
    Track("bedroom1complete");
}

void CAnalyticsManager::SellItem(i32 iItem, i32 iCoins)
{
    // The item is reported by number, such as "item12", whereas the purchase events carry the text
    // the caller passes.
    char szItem[24];
    StrFormat(szItem, sizeof szItem, "item%d", iItem);
    Payload().Text("item", szItem).Int("coins", iCoins).Balance().Send("sell_item");
}

void CAnalyticsManager::Collectable(const char* szName, i32 iCount) { Payload().Text("collectable", szName).Int("count", iCount).Send("collectable"); }
void CAnalyticsManager::CollectionComplete(const char* szCategory) { Payload().Text("category", szCategory).Send("collection_complete"); }
void CAnalyticsManager::Achievement(const char* szName) { Payload().Text("name", szName).Send("achievement"); }
void CAnalyticsManager::AdPrompt() { Send("ui_ad_prompt"); }

// One viewing is reported to three clients, each under its own event name; a client that is not
// bound is skipped without affecting the others.
void CAnalyticsManager::AdViewed()
{
    Send("ui_ad_viewed");
    Track("ad_viewed");
    const vyoClientParam content[] = {{"value", "0"}, {"content_type", "reward_video"}, {"content", "ad"}, {"content_id", "ad"}, {"currency", "usd"}};
    Social("content_view", content, 5);
}

void CAnalyticsManager::AdComplete()
{
    Payload().Text("provider", c_szAdProvider).Text("ad_type", "rewarded_video").PlayDays().Send("ad_complete");
}

void CAnalyticsManager::AdFailed()
{
    // The reason is left empty: CAnalyticsBinding drops the text the shell passes, but the key
    // stays in the payload.
    Payload().Text("provider", c_szAdProvider).Text("ad_type", "rewarded_video").Text("reason", "").Send("ad_failed");
}

// Only logs the event; sending out the queue is the work of OnResignActive.
void CAnalyticsManager::PauseGame() { Payload().PlayDays().Send("pause_game"); }
void CAnalyticsManager::UnpauseGame() { Payload().PlayDays().Send("unpause_game"); }
