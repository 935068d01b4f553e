// The slow dynamics of the attribute block that the life step runs: health,
// hunger, energy, mood and sickness, each reading the household and the
// world around the villager.
#include "Collectables/CollectableItem.h"
#include "Game/Bank.h"
#include "Game/FoodSupply.h"
#include "House/Daylight.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Inventory/RoomUpgrades.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "Villagers/VillagerStats.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include <algorithm>

namespace {

// Each update turns the villager's condition and surroundings into a bounded change of one
// attribute. Household gathers the spouses, family size and a sick member's kind, which the mood
// and sickness updates take as an argument. Mood is a running sum that drives happiness and is
// then halved for the next update. The updates read fields that others write, such as happiness
// and hunger in the health update, so the order in which they run affects the result.
constexpr i32 c_iMoodLimit = 500;


// A row adds iMood when iOwnedAlone is owned, or when one of items is owned and one of things is
// liked. Negative entries are empty places and are skipped.
struct MoodItem {
    i32 iMood;
    i32 iOwnedAlone; // an item that counts without any like; -1 none
    i32 items[4];
    i32 things[3];
};

#define ITEMS(a, b, c, d) {a, b, c, d}
#define THINGS(a, b, c) {a, b, c}
const MoodItem c_moodItems[] = {
#define MOOD_ITEM(mood, alone, items, things) {mood, alone, items, things},
#include "Villagers/MoodItems.inc"
#undef MOOD_ITEM
};
#undef ITEMS
#undef THINGS

bool OwnsAny(const i32 (&items)[4])
{
    for (i32 iItem : items)
        if (iItem >= 0 && CInventory::IsOwned(iItem))
            return true;
    return false;
}

bool LikesAny(const CVillagerLikes& likes, const i32 (&things)[3])
{
    for (i32 iThing : things)
        if (iThing >= 0 && likes.Has(iThing))
            return true;
    return false;
}

// The mood's running sum; every step is clamped at once, so a step that
// hits a limit loses what went past it.
class MoodSum {
public:
    explicit MoodSum(i32 m) : m_i(m) {}
    // The order of the steps matters: from 480, adding 50 and then -100 gives 400, not 430,
    // because the first step stops at 500.
    void Add(i32 n) { m_i = std::clamp(m_i + n, -c_iMoodLimit, c_iMoodLimit); }
    i32 Value() const { return m_i; }

private:
    i32 m_i;
};

// The bank pays any interest due before the balance is looked at.
f64 Coins()
{
    CBank::PayInterest();
    return CBank::GetBalance();
}

void AddMoneyMood(MoodSum& m)
{
    // The bands add up: 50 coins cost 30 and 75, 60000 coins gain 35 and 25, and 1000 to 8000
    // change nothing.
    if (Coins() < 1000)
        m.Add(-30);
    if (Coins() < 100)
        m.Add(-75);
    if (Coins() > 8000)
        m.Add(35);
    if (Coins() > 50000)
        m.Add(25);
    if (Coins() > 100000)
        m.Add(15);
}

void AddMessMood(MoodSum& m, bool bLikesTidiness)
{
    const i32 n = CCollectableItem::GetSockCount() + CCollectableItem::GetWrapperCount() +
                  CCollectableItem::GetWeedCount() + CCollectableItem::GetDirtSmudgeCount();
    // Liking tidiness halves both thresholds: 12 pieces cost such a villager 80 and others 40.
    // Without that liking, 5 to 9 pieces change nothing.
    if (n >= 10 || (n >= 5 && bLikesTidiness)) {
        m.Add(-40);
        if (n >= 20 || (n >= 10 && bLikesTidiness))
            m.Add(-40);
    } else if (n == 0) {
        m.Add(50);
    } else if (n <= 4) {
        m.Add(25);
    }
}

void AddHomeMood(MoodSum& m, const CVillagerLikes& likes)
{
    // The loop relies on the expansion item ids being consecutive between these two.
    constexpr i32 c_iFirstExpansion = eItem_ExpansionDeck;
    constexpr i32 c_iLastExpansion = eItem_ExpansionReardeck;
    for (i32 iItem = c_iFirstExpansion; iItem <= c_iLastExpansion; ++iItem)
        if (CInventory::IsOwned(iItem))
            m.Add(5);
    const i32 iPlaced = CFurnitureManager::CountPlaced();
    m.Add(iPlaced <= 30 ? iPlaced : 30);
    // A row counts once, however many of its items are owned or of its things are liked.
    for (const MoodItem& row : c_moodItems)
        if ((row.iOwnedAlone >= 0 && CInventory::IsOwned(row.iOwnedAlone)) || (OwnsAny(row.items) && LikesAny(likes, row.things)))
            m.Add(row.iMood);
    // A villager who likes cooking, office work or crafts is unhappy in a
    // bare career room and very happy in a well-fitted one.
    struct CareerRoom {
        i32 iThing;
        i32 iTrack;
    };
    constexpr CareerRoom c_rooms[] = {
        {39, CRoomUpgrades::eTrack_Kitchen}, {82, CRoomUpgrades::eTrack_Office}, {81, CRoomUpgrades::eTrack_Workshop}};
    for (const CareerRoom& room : c_rooms) {
        if (!likes.Has(room.iThing))
            continue;
        const i32 c = CRoomUpgrades::CountTrack(room.iTrack);
        // No upgrade gives -500, one changes nothing and two give 500, so a single room can move
        // the sum across half its range.
        if (c != 1)
            m.Add(500 * (c - 1));
    }
}

void AddFamilyMood(MoodSum& m, const CVillagerStats& self, const CHouseholdFacts& household)
{
    const CVillager* pW = household.pWife;
    const CVillager* pH = household.pHusband;
    // Spouses are recognised by address, so self must be the block inside the manager's own
    // villager; a copy would be treated as another family member and get the flat 50.
    const bool bIsHusband = pH && &pH->m_sStats == &self;
    const bool bIsWife = pW && &pW->m_sStats == &self;
    if (bIsHusband)
        m.Add(10 * pH->m_sJob.m_iLevel);
    else if (bIsWife)
        m.Add(10 * pW->m_sJob.m_iLevel);
    else
        m.Add(50);
    // Living alone costs 75, while a family of two gains 20 and one of four gains 100.
    if (household.iFamilySize == 1)
        m.Add(-75);
    else
        m.Add(40 * household.iFamilySize - 60);
    if (pW && pH && (bIsHusband || bIsWife)) {
        // A couple that agrees on children is happier.
        i32 d = pH->m_sStats.m_iWantsKids / 20 - pW->m_sStats.m_iWantsKids / 20;
        // Wishes are compared in steps of 20: 85 and 35 become 4 and 1, a difference of 3, which
        // costs 30. Equal steps gain 60.
        d = d < 0 ? -d : d;
        m.Add((2 - d) * 30);
    }
}

} // namespace

CHouseholdFacts CVillagerStats::Household()
{
    CHouseholdFacts facts;
    facts.pWife = CVillagerManager::GetWife();
    facts.pHusband = CVillagerManager::GetHusband();
    facts.iFamilySize = CVillagerManager::FamilySize();
    for (i32 iSlot = 0; iSlot < VillagerManager_c_iNumMembers; ++iSlot) {
        const CVillagerStats& s = CVillagerManager::GetMember(iSlot).m_sStats;
        // The first sick member in slot order decides the kind; later ones are not looked at.
        if (CVillagerManager::IsPresent(iSlot, false) && s.IsSick()) {
            facts.iSickMemberKind = s.ContagiousKind();
            break;
        }
    }
    return facts;
}

void CVillagerStats::UpdateHealth()
{
    i32 d = 0;
    if (m_iHappiness <= 10)
        --d;
    if (m_iHunger >= 90)
        --d;
    // Adds to the test above, so hunger of 100 or more costs 2.
    if (m_iHunger >= 100)
        --d;
    const i32 b = BoostTotal();
    if (b == 4)
        ++d;
    else if (b == 1)
        --d;
    if (IsSick()) {
        const i32 iChance = (m_bIllnessA || m_bIllnessB) ? 40 : 15;
        const i32 r = RandomInt(100);
        if (r < iChance)
            --d;
    }
    AddHealth(std::clamp(d, -5, 5), eCauseOfDeath_None);
}

// Hunger slows down above 80: 80 goes to 85, and 85 to 87.
void CVillagerStats::GetHungrier() { SetHunger(m_iHunger + (m_iHunger <= 80 ? 5 : 2)); }

void CVillagerStats::UpdateEnergy()
{
    const f32 x = CDaylight::GetHour();
    const bool bDaytime = x >= 5.1f && x <= 17.0f;
    i32 c = 0;
    // Below 10 energy the night drain no longer applies, though the penalties further down still
    // do.
    if (m_iEnergy >= 10) {
        // Tired at night, rested by day while not full of energy already.
        c = (x < 5.0f || x >= 20.0f) ? -4 : 0;
        if (m_iEnergy <= 70 && bDaytime)
            c += 8;
    } else {
        c = bDaytime ? 8 : 0;
    }
    // Each true comparison counts as 1, so health of 10 or less costs 2. With all four true, a
    // sick villager at night reaches -11, which the clamp holds at -6.
    c -= (m_iHappiness <= 10) + (m_iHealth <= 25) + (m_iHealth <= 10) + (m_iHunger >= 90);
    if (IsSick())
        c -= 3;
    AddEnergy(std::clamp(c, -6, 10));
}

void CVillagerStats::UpdateMood(const CVillager& v, const CHouseholdFacts& household)
{
    MoodSum m(m_iMood);
    // Very low happiness lifts the mood and very high happiness lowers it, which pulls both back
    // from the ends.
    if (m_iHappiness <= 24)
        m.Add(100);
    if (m_iHappiness >= 86)
        m.Add(-100);
    // A boost total of 2 is neutral; each step above or below it is worth 10.
    m.Add(10 * BoostTotal() - 20);
    AddMoneyMood(m);
    const i32 iFood = CFoodSupply::GetFoodCount();
    if (iFood <= 250)
        m.Add(-100);
    if (iFood <= 50)
        m.Add(-100);
    if (IsSick())
        m.Add(-150);
    constexpr i32 c_iThingTidiness = 74;
    AddMessMood(m, v.m_sLikes.Has(c_iThingTidiness));
    AddHomeMood(m, v.m_sLikes);
    AddFamilyMood(m, *this, household);
    if (m_iHunger >= 90)
        m.Add(-100);
    if (m_iHealth <= 10)
        m.Add(-100);

    // Happiness follows the mood, but not while the family starves or the
    // villager is sick, and it moves slowly near its ends.
    i32 f = m.Value() / 100;
    // With a sum of 300, f is 3, but it becomes -2 when food is 5 or less or the villager is sick.
    if (f >= 1 && (iFood <= 5 || IsSick()))
        f = -2;
    // This comes after the replacement above, so that -2 also shrinks to -1 below 20. Integer
    // division turns a step of 1 into 0.
    if (f < 0 && m_iHappiness < 20)
        f /= 2;
    if (f > 0 && m_iHappiness > 80)
        f /= 2;
    SetHappiness(m_iHappiness + f);
    // Only half is kept, so an old influence fades with each update: a sum of 400 starts the next
    // one at 200.
    m_iMood = m.Value() / 2;
}

void CVillagerStats::UpdateSickness(const CHouseholdFacts& household)
{
    i32 n = 0;
    for (bool bSick : m_bSick)
        n += bSick;
    // While this flag is set, the return below skips both new infections and the timed cure at the
    // end.
    if (m_bIllnessA) {
        if (n == 0) {
            const i32 r = RandomInt(100);
            if (r < 50) {
                const i32 iKind = RandomInt(eSickness_NumberOf);
                m_bSick[iKind] = true;
                // An end time of 0 lies in the past, so once the flag clears, the timed cure can
                // remove this kind on a later update.
                m_uSickUntil[iKind] = 0;
            }
        }
        const i32 iEnd = RandomInt(100);
        if (iEnd < 3)
            m_bIllnessA = false;
        return;
    }
    if (m_bIllnessB) {
        if (n < 2) {
            const i32 r = RandomInt(100);
            if (r < 50) {
                // A kind not yet caught; a broken random source cannot keep
                // the loop going for ever.
                i32 iKind = RandomInt(eSickness_NumberOf);
                for (i32 iTry = 0; m_bSick[iKind] && iTry < 64; ++iTry)
                    iKind = RandomInt(eSickness_NumberOf);
                // If 64 redraws all hit a caught kind, this walks to the next free one. It ends
                // because n is below 2, given at least two kinds.
                while (m_bSick[iKind])
                    iKind = (iKind + 1) % eSickness_NumberOf;
                m_bSick[iKind] = true;
                m_uSickUntil[iKind] = 0;
            }
        }
        const i32 iEnd = RandomInt(250);
        if (iEnd < 3)
            m_bIllnessB = false;
        return;
    }
    if (n == 0) {
        const i32 s = household.iSickMemberKind;
        // The chance is out of 1000: 25 with a sick member in the house, 10 without. A boost total
        // of 5 brings these to 20 and 5.
        i32 p = s != -1 ? 25 : 10;
        const i32 b = BoostTotal();
        if (b == 3)
            p -= 2;
        else if (b == 5)
            p -= 5;
        const i32 r = RandomInt(1000);
        if (r >= p)
            return;
        const i32 iWhat = RandomInt(100);
        // Of 100 cases, 3 set one flag, 7 the other and 90 catch an ordinary sickness. A flag
        // alone brings no sickness until a later update.
        if (iWhat < 3) {
            m_bIllnessB = true;
        } else if (iWhat < 10) {
            m_bIllnessA = true;
        } else {
            const i32 iKind = s != -1 ? s : RandomInt(eSickness_NumberOf);
            CatchSickness(iKind);
        }
        return;
    }
    // Sick without a mode: the first sickness runs out once its time is up.
    i32 k = 0;
    // No bound is needed: n is not 0 here, so some entry is set. Only the first one found is
    // checked, so at most one kind is cured per update.
    while (!m_bSick[k])
        ++k;
    if (m_uSickUntil[k] < vyoGameState::GetElapsedSeconds())
        Cure(k);
}
