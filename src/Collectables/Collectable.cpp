// The carrying registry: the observers of each kind a villager may hold,
// and collecting what lies at a dropped villager's feet.
#include "Collectables/Collectable.h"
#include "Collectables/CollectableItem.h"
#include "Collectables/CollectableItemState.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerPlans.h"
#include "core/vyoAssert.h"

namespace {

// Passes each question about a carried object to the observers registered for its kind. The
// registry is an array indexed by kind, filled once on first use and not changed afterwards.
// Taking and putting down go straight to the kind's own entry. A dropped villager instead makes
// the code ask the observers what lies at its feet, and the kind that comes back picks the plan or
// behavior that follows.
constexpr i32 c_iMaxObservers = 3;

struct KindObservers {
    ICollectable* apObservers[c_iMaxObservers] = {};
    i32 iNumObservers = 0;
};

struct Registry {
    KindObservers kinds[CCollectable::c_iNumKinds];

    // Both ends belong to the range. The five ranges below join up to cover 79 to 169 without an
    // overlap, so each of those kinds gets one observer.
    void Register(i32 iFirst, i32 iLast, ICollectable& observer)
    {
        for (i32 i = iFirst; i <= iLast; ++i) {
            KindObservers& k = kinds[i];
            VYO_ASSERT(k.iNumObservers < c_iMaxObservers);
            k.apObservers[k.iNumObservers++] = &observer;
        }
    }

    // The lying items answer for the collections and the messes.
    Registry()
    {
        ICollectable& items = CCollectableItem::Instance();
        Register(103, 114, items);
        Register(91, 102, items);
        Register(79, 90, items);
        Register(134, 169, items);
        Register(115, 133, items);
    }
};

// Built on first use, after the item object it registers.
Registry& TheRegistry()
{
    static Registry s_registry;
    return s_registry;
}

bool IsKind(i32 iKind) { return iKind >= 0 && iKind < CCollectable::c_iNumKinds; }

// FindItemAt claims what it finds, so the search must stop at the first hit or a second item could
// be claimed too. It is given only the point, so the item object is asked the same again for each
// of its kinds while nothing is found.
i32 FindAt(CVillager& villager, vyoPoint pt)
{
    for (const KindObservers& k : TheRegistry().kinds)
        for (i32 i = 0; i < k.iNumObservers; ++i) {
            const i32 iFound = k.apObservers[i]->FindItemAt(villager, pt);
            if (iFound != -1)
                return iFound;
        }
    return -1;
}

void StartCollecting(CVillager& villager, i32 iKind)
{
    const i32 aBlock[1] = {iKind};
    if (iKind < 79) {
        CVillagerPlans::PlanToHoldItem(villager, iKind);
        CVillagerPlans::StartStep(villager, villager);
    } else if (CollectableItemData::CleanerOf(iKind) >= 0) {
        villager.SetBehavior((eBehavior)CollectableItemData::CleanerOf(iKind), aBlock);
    } else if (CollectableItemData::IsFossil(iKind) && !CInventory::IsOwned(eItem_RockHoundCertificate)) {
        const i32 aConfused[1] = {eString_Confused};
        villager.SetBehavior(eBehavior_BeConfused, aConfused);
        CStatusLine::ShowText(CTextManager::Instance()->GetString(eString_NeedsSpecialTraining));
    } else {
        villager.SetBehavior(eBehavior_CollectItemForScientists, aBlock);
    }
}

} // namespace

// A kind outside the index is refused by both calls: the empty hand (-1)
// is no kind to hold or put down.
bool CCollectable::StartCarrying(CVillager& villager, i32 iKind)
{
    if (!IsKind(iKind))
        return false;
    const KindObservers& k = TheRegistry().kinds[iKind];
    // Without this test a kind nobody watches, such as 10, would fall through the loop and be
    // refused.
    if (k.iNumObservers == 0)
        return true;
    for (i32 i = 0; i < k.iNumObservers; ++i)
        if (k.apObservers[i]->StartCarrying(villager, iKind))
            return true;
    return false;
}

void CCollectable::StopCarrying(CVillager& villager, i32 iKind)
{
    if (!IsKind(iKind))
        return;
    const KindObservers& k = TheRegistry().kinds[iKind];
    for (i32 i = 0; i < k.iNumObservers; ++i)
        k.apObservers[i]->StopCarrying(villager, iKind);
}

bool CCollectable::CollectAt(CVillager& villager)
{
    const i32 iKind = FindAt(villager, villager.FeetPos());
    if (iKind == -1)
        return false;
    // The old plans go only once something was found, so a villager dropped on bare floor keeps
    // them, and before the new step starts, so that it is not wiped.
    CVillagerPlans::Clear(villager, villager, false);
    StartCollecting(villager, iKind);
    return true;
}
