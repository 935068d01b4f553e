// The lying items in the world draw list: under everything that stands in
// the house, each at its point less 20 pixels each way; a mess a member
// carries is in its hand instead.
#include "Collectables/CollectableItem.h"
#include "Collectables/CollectableItemState.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Utils/SceneManager.h"

namespace {

constexpr i32 c_iLayer = 4;
constexpr i32 c_iHalf = 20;
constexpr i32 c_iCobwebLift = 80;
constexpr i32 c_iCobweb = 129;
constexpr i32 c_iMembers = 30;

// A mess a household member claimed is in its hand, except the cobweb and
// the smudges, which are cleaned where they are.
bool IsInHand(const CollectableSlot& slot)
{
    const bool bHeld = slot.iClaimant >= 0 && slot.iClaimant < c_iMembers;
    return bHeld && slot.iKind != c_iCobweb && CollectableItemData::GroupOf(slot.iKind) != 131;
}

} // namespace

void CCollectableItem::LoadImages()
{
    CollectableItemState& s = CollectableItemData::Get();
    if (!s.pStrip)
        s.pStrip = CImageManager::Instance()->GetStrip(eImage_CollectablesSmall);
    if (!s.pMound)
        s.pMound = CImageManager::Instance()->GetImage(eImage_FossilMound);
    CSceneManager::SetOwnerCallback(eSceneElement_Collectable, DrawItem);
}

// The images go with the world's other resources: a game started after
// this one takes them afresh instead of drawing from freed ones.
void CCollectableItem::Shutdown()
{
    CollectableItemState& s = CollectableItemData::Get();
    CImageManager* pImages = CImageManager::Instance();
    if (s.pStrip)
        pImages->Release(eImage_CollectablesSmall, false);
    if (s.pMound)
        pImages->Release(eImage_FossilMound, false);
    s.pStrip = nullptr;
    s.pMound = nullptr;
}

void CCollectableItem::QueueDraw()
{
    const CollectableItemState& s = CollectableItemData::Get();
    for (i32 i = 0; i < CollectableItem_c_iNumSlots; ++i) {
        const CollectableSlot& slot = s.slots[CollectableItemData::WalkSlot(i)];
        if (slot.bActive && (i < 2 || !IsInHand(slot)))
            CSceneManager::AddElement(eSceneElement_Collectable, i, c_iLayer, 0);
    }
}

void CCollectableItem::DrawItem(i32 iIndex)
{
    if (iIndex < 0 || iIndex >= CollectableItem_c_iNumSlots)
        return;
    const CollectableItemState& s = CollectableItemData::Get();
    const CollectableSlot& slot = s.slots[CollectableItemData::WalkSlot(iIndex)];
    if (!slot.bActive)
        return;
    const i32 iLift = slot.iKind == c_iCobweb ? c_iCobwebLift : 0;
    const vyoPoint pt(slot.pt.x - c_iHalf, slot.pt.y - c_iHalf - iLift);
    if (iIndex < 2 && CollectableItemData::IsFossil(slot.iKind)) {
        if (s.pMound)
            CSceneManager::DrawImage(s.pMound, pt, 1.0f);
        return;
    }
    if (s.pStrip)
        CSceneManager::DrawFrame(s.pStrip, pt, slot.iKind - CollectableItem_c_iFirstFoundKind, 1.0f);
}
