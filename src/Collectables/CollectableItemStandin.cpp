// No collectables yet: nothing lies about and nothing has been found. Their
// record block is kept as loaded by the record-block table, which these
// hooks are not in yet.
#include "Collectables/CollectableItem.h"
#include "Collectables/CollectableItemStandin.h"
#include "Villagers/Villager.h"

void CCollectableItem::Reset() {}
// Reports success without reading the block, so the state stays as it was.
bool CCollectableItem::Load(const u8*) { return true; }
bool CCollectableItem::Save(u8*) { return true; }
void CCollectableItem::LoadImages() {}
void CCollectableItem::Shutdown() {}
void CCollectableItem::Update() {}
void CCollectableItem::QueueDraw() {}
void CCollectableItem::DrawItem(i32) {}
void CCollectableItem::SpawnItem(i32, vyoPoint, bool) {}
void CCollectableItem::AddSocks(i32) {}
void CCollectableItem::AddWrappers(i32) {}
void CCollectableItem::AddDirtSmudges(i32) {}
void CCollectableItem::AddWeeds(i32) {}
void CCollectableItem::RemoveMessGroup(i32) {}

// Only the messes a test laid out lie about.
bool CCollectableItem::ClaimNearestMess(CVillager& villager, i32 iKind, vyoPoint& ptOut)
{
    // The search goes in array order and takes the first match; the villager's position plays no
    // part. When none is free, ptOut is left unchanged.
    for (CollectableItemStandinMess& m : CollectableItemStandin::State().messes)
        if (m.iKind == iKind && m.iClaimedBy == -1) {
            // Marking the mess keeps it from being handed out twice. A villager who asks again
            // gets a further mess of that kind, if there is one.
            m.iClaimedBy = villager.m_iId;
            ptOut = m.pt;
            return true;
        }
    return false;
}

void CCollectableItem::RemoveClaimedMess(i32 iKind, i32 iVillager)
{
    // The loop does not stop at the first match: if a villager claimed two messes of this kind,
    // both go and iRemoved rises by 2.
    for (CollectableItemStandinMess& m : CollectableItemStandin::State().messes)
        if (m.iKind == iKind && m.iClaimedBy == iVillager) {
            // The default record has kind -1 and no claimant, so the entry no longer matches a
            // real kind and can be laid out again.
            m = CollectableItemStandinMess();
            ++CollectableItemStandin::State().iRemoved;
        }
}
i32 CCollectableItem::GetCount(i32) { return 0; }
bool CCollectableItem::IsUncommon(i32) { return false; }
bool CCollectableItem::IsRare(i32) { return false; }
// The arguments are ignored, so the answer is zero for any kind and any choice of flags.
i32 CCollectableItem::CountFound(i32, bool, bool, bool) { return 0; }
i32 CCollectableItem::CountFoundAll() { return 0; }
bool CCollectableItem::IsCollectionComplete(i32) { return false; }
void CCollectableItem::ClearCollection() {}
i32 CCollectableItem::GetSockCount() { return 0; }
i32 CCollectableItem::GetWrapperCount() { return 0; }
i32 CCollectableItem::GetWeedCount() { return 0; }
i32 CCollectableItem::GetCobwebCount() { return 0; }
i32 CCollectableItem::GetDirtSmudgeCount() { return 0; }
