// The footprints of the furniture kinds: loaded from the bundle once a piece
// of a kind exists and kept for the rest of the run. Rotation 0 uses the
// file's view A and rotation 1 its mirror; rotations 2 and 3 use view B and
// its mirror, but only on a strip of exactly four frames.
#include "House/FootprintFile.h"
#include "Inventory/FurnitureDefs.h"
#include "Inventory/FurnitureManager.h"
#include "Utils/ImageManager.h"
#include "graphics/vyoImageGrid.h"
#include <climits>

namespace {

struct KindFootprints {
    std::unique_ptr<FootprintFile> pFile;
    // The mirrored copies behind views 1 and 3.
    std::unique_ptr<OwnedFootprintView> pMirrored[2];
    const FootprintView* views[Furniture_c_iRotations] = {};
};

KindFootprints s_kinds[Furniture_c_iNumKinds];

struct StripFrames {
    vyoRect rcFrame = {0, 0, 0, 0};
    i32 iFrames = 0;
};

// Frame 0's rectangle and the frame count, as the strip's image grid gives
// them.
StripFrames FramesOf(i32 iImage)
{
    StripFrames strip;
    CImageManager* pImages = CImageManager::Instance();
    if (vyoImageGrid* pGrid = pImages->GetStrip(iImage)) {
        pGrid->GetFrameRect(0, &strip.rcFrame);
        strip.iFrames = pGrid->GetFrameCount();
        pImages->Release(iImage, false);
    }
    return strip;
}

i32 Saturate(i64 v) { return v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : (i32)v); }

} // namespace

void CFurnitureManager::LoadFootprints(i32 iItem, bool bReload)
{
    if (iItem < Furniture_c_iFirstId || iItem > Furniture_c_iLastId || IsPet(iItem))
        return;
    KindFootprints& kind = s_kinds[iItem - Furniture_c_iFirstId];
    if (kind.pFile && !bReload)
        return;
    kind = KindFootprints();
    kind.pFile = CContentMap::LoadFootprint(GetFootprintFileName(iItem));
    if (!kind.pFile)
        return;
    const StripFrames strip = FramesOf(GetDefinition(iItem).image);
    kind.views[0] = &kind.pFile->viewA;
    kind.pMirrored[0] = MirrorView(strip.rcFrame, kind.pFile->viewA);
    kind.views[1] = kind.pMirrored[0] ? &kind.pMirrored[0]->view : nullptr;
    if (strip.iFrames != Furniture_c_iRotations || !kind.pFile->bHasViewB)
        return;
    kind.views[2] = &kind.pFile->viewB;
    kind.pMirrored[1] = MirrorView(strip.rcFrame, kind.pFile->viewB);
    kind.views[3] = kind.pMirrored[1] ? &kind.pMirrored[1]->view : nullptr;
}

const FootprintView* CFurnitureManager::GetFootprintView(i32 iItem, i32 iRotation)
{
    if (iItem < Furniture_c_iFirstId || iItem > Furniture_c_iLastId || iRotation < 0
        || iRotation >= Furniture_c_iRotations)
        return nullptr;
    return s_kinds[iItem - Furniture_c_iFirstId].views[iRotation];
}

std::unique_ptr<OwnedFootprintView> CFurnitureManager::MirrorView(const vyoRect& rcFrame, const FootprintView& view)
{
    if (view.width <= 0 || view.height < 0 || !view.cells)
        return nullptr;
    auto pCopy = std::make_unique<OwnedFootprintView>();
    pCopy->cells = std::make_unique<u32[]>((size_t)view.width * (size_t)view.height);
    for (i32 r = 0; r < view.height; ++r)
        for (i32 c = 0; c < view.width; ++c)
            pCopy->cells[(size_t)r * view.width + c] = view.cells[(size_t)r * view.width + (view.width - 1 - c)];
    pCopy->view = view;
    pCopy->view.originX = Saturate(8 * (i64)view.width - ((i64)view.originX + rcFrame.Width()));
    pCopy->view.cells = pCopy->cells.get();
    return pCopy;
}

void CFurnitureManager::FreeFootprints()
{
    for (KindFootprints& kind : s_kinds)
        kind = KindFootprints();
}
