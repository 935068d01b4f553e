// The villagers in the world draw list: shadow, selection, body, head and
// what they hold, scaled by age; a swimmer shows a ripple instead of a body.
#include "Game/GameClock.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "House/WorldMap.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Utils/SceneManager.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/VillagerAnims.h"
#include "Villagers/VillagerManagerState.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"
#include "graphics/vyoRenderer.h"

namespace {

// Villagers are queued into the scene list as slot numbers, and the scene list hands a number back
// through a callback when that villager is to be drawn. LoadImages fetches the shared images and
// registers the callback, so it must run before queued villagers can appear; FreeImages undoes
// both. One villager is drawn back to front: shadow and selection circle, the held item if the
// villager faces away, ripple, body, head, and otherwise the held item last. The images sit in the
// manager state, and a null one just leaves its part out of the picture.
constexpr i32 c_iWaterTerrain = 5;
constexpr i32 c_iHiddenPose = 4;
constexpr i32 c_iCarriedLayer = 9;
constexpr i32 c_iWaterLayer = 2;
constexpr i32 c_iElderHeadAge = 900;
constexpr i32 c_iDiveCel = 54;
constexpr i32 c_iWalkCels = 8;
constexpr i32 c_iFirstCollectable = eCarrying_FirstCollectable;

VillagerManagerState& S() { return VillagerManagerState::Get(); }

// The scene list knows only the slot, so full opacity is passed; a copy's fade replaces it inside
// DrawVillager.
void DrawVillagerElement(i32 iIndex) { CVillagerManager::DrawVillager(iIndex, 1.0f); }

bool OnWater(vyoPoint ptFeet) { return CWorldMap::IsInside(ptFeet) && ContentMap.GetTerrain(ptFeet) == c_iWaterTerrain; }

void DrawFrameIfAny(vyoImageGrid* pGrid, vyoPoint pt, i32 iFrame)
{
    // A frame outside the grid draws nothing, so callers can pass a computed index without
    // checking it first.
    if (pGrid && iFrame >= 0 && iFrame < pGrid->GetFrameCount())
        CSceneManager::DrawFrame(pGrid, pt, iFrame, 1.0f);
}

void PrepareBlend()
{
    if (theGameState::Exists() && theGameState::Instance()->GetSceneId() == eScene_Story)
        vyoRenderer::SetBlendFunc(770, 771);
}

// The body and head of v at the base point (its feet, lifted by its
// height); a swimmer's head sits on the base point itself.
void DrawBodyAndHead(const CVillager& v, vyoPoint base, i32 iCel, bool bSwimming, f32 fAlpha)
{
    const CVillagerIdentity& id = v.m_sIdentity;
    vyoPoint head = base;
    if (!bSwimming) {
        vyoImageGrid* pBody = nullptr;
        i32 iCell = 0;
        const vyoPoint anchor = CVillagerAnims::BodyImage(iCel, 0, id.m_iSex, id.m_iBody, pBody, iCell, v.Scale());
        // Subtracting the anchor puts that spot of the scaled cel on the base point.
        const vyoPoint at(base.x - anchor.x, base.y - anchor.y);
        if (pBody) {
            PrepareBlend();
            CSceneManager::DrawGridCell(pBody, at, id.m_iBody, iCell, v.Scale(), fAlpha);
        }
        // Measured from where the body is drawn, so the head follows each body cel and still finds
        // its place when the body image is null.
        const vyoPoint onBody = CVillagerAnims::HeadAnchor(iCel, 0, id.m_iSex, id.m_iBody, v.Scale());
        head = vyoPoint(at.x + onBody.x, at.y + onBody.y);
    }
    vyoImageGrid* pHead = nullptr;
    i32 iCell = 0;
    const vyoPoint anchor = CVillagerAnims::HeadImage(v.m_iHeadFrame, id.m_iSex, id.m_iFace, pHead, iCell, v.HeadScale());
    if (!pHead)
        return;
    // From age 900 the head comes from the second half of the row: with 10 columns, cell 2 becomes
    // 7.
    if (id.m_iAge >= c_iElderHeadAge)
        iCell += pHead->GetColumns() / 2;
    // The shift can run past the row (with 10 columns, cell 6 becomes 11); the head is then left
    // out.
    if (iCell >= pHead->GetColumns())
        return;
    PrepareBlend();
    CSceneManager::DrawGridCell(pHead, vyoPoint(head.x - anchor.x, head.y - anchor.y), id.m_iFace, iCell, v.HeadScale(), fAlpha);
}

void DrawSwimRipple(vyoPoint ptFeet, vyoPoint base)
{
    // The ripple bypasses the scene manager, so the camera origin is taken off by hand; the splash
    // below gets world coordinates.
    const vyoPoint view = Camera.GetOrigin();
    if (S().pRipple)
        vyoGraphics::Instance()->DrawFrameAlpha(S().pRipple, base.x - 32 - view.x, base.y - 32 - view.y,
                                                (i32)(vyoGameState::GetElapsedSeconds() % 4), 0.4f);
    // Rolled on each draw of a swimmer, even while the clock is frozen; a roll under 5 of 100 adds
    // a splash.
    const i32 iRoll = RandomInt(100);
    if (iRoll < 5 && !CGameClock::IsFrozen()) {
        const i32 dx = RandomInt(7);
        const i32 dy = RandomInt(7);
        CFloatingAnim::SpawnSimple(eEffect_Splash, vyoPoint(ptFeet.x - 32 + dx, base.y - 32 + dy));
    }
}

void DrawShadow(const CVillager& v, vyoPoint ptFeet, bool bInWater, f32 fAlpha)
{
    // A carried villager's shadow is half as large and 20 lower: at scale 1 it starts 17 left of
    // the feet and 4 below them.
    const f32 s = v.m_bCarried ? v.Scale() / 2.0f : v.Scale();
    const i32 iLift = v.m_bCarried ? 20 : 0;
    if (S().pShadow && !bInWater)
        CSceneManager::DrawImageScaled(S().pShadow, vyoPoint(ptFeet.x - (i32)(34.0f * s), ptFeet.y - (i32)(32.0f * s) + iLift),
                                       false, s, fAlpha);
    // The circle ignores the villager's scale and, unlike the shadow, is also drawn over water.
    if (v.m_bSelected && S().pFocusCircle)
        CSceneManager::DrawImageScaled(S().pFocusCircle, vyoPoint(ptFeet.x - 34, ptFeet.y - 32 + iLift), false, 1.0f, fAlpha);
}

} // namespace

void CVillagerManager::LoadImages()
{
    CImageManager* pImages = CImageManager::Instance();
    S().pShadow = pImages->GetImage(eImage_PeepShadow1);
    S().pFocusCircle = pImages->GetImage(eImage_FocusCircle);
    S().pCarrying = pImages->GetStrip(eImage_Carrying);
    S().pSmallCollectables = pImages->GetStrip(eImage_CollectablesSmall);
    S().pRipple = pImages->GetStrip(eImage_Ripple);
    CSceneManager::SetOwnerCallback(eSceneElement_Villager, DrawVillagerElement);
}

void CVillagerManager::FreeImages()
{
    // The handles stay with the image manager, which frees them at shutdown.
    S().pShadow = S().pFocusCircle = nullptr;
    S().pCarrying = S().pSmallCollectables = S().pRipple = nullptr;
    CSceneManager::SetOwnerCallback(eSceneElement_Villager, nullptr);
}

void CVillagerManager::QueueDraw()
{
    // Culling applies only at a view scale of exactly 1; at other scales each present villager not
    // in the hidden pose is queued.
    const bool bCull = CSceneManager::GetViewScale() == 1.0f;
    for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i) {
        const CVillager& v = S().villagers[i];
        if (!v.IsPresent() || v.m_iPose == c_iHiddenPose)
            continue;
        const vyoPoint size = v.Size();
        if (bCull && !Camera.IsInView(vyoPoint(v.m_iX, v.m_iY)) && !Camera.IsInView(vyoPoint(v.m_iX + size.x, v.m_iY + size.y)))
            continue;
        const vyoPoint feet = v.FeetPos();
        // Tested before the terrain, so a villager carried over water stays in the carried layer
        // instead of dropping to the water layer.
        if (v.m_bCarried)
            CSceneManager::AddElement(eSceneElement_Villager, i, c_iCarriedLayer, 0);
        else if (ContentMap.GetTerrain(feet) == c_iWaterTerrain)
            CSceneManager::AddElement(eSceneElement_Villager, i, c_iWaterLayer, v.m_iY + 18);
        else
            CSceneManager::AddElement(eSceneElement_Villager, i, v.m_iDrawLayer, feet.y);
    }
}

void CVillagerManager::DrawVillager(i32 n, f32 fAlpha)
{
    // The cast checks both bounds at once: -1 becomes a huge unsigned number and is refused.
    if ((u32)n >= (u32)VillagerManager_c_iNumSlots)
        return;
    const CVillager& v = S().villagers[n];
    const vyoPoint feet = v.FeetPos();
    // The walking cels exist once per facing.
    const i32 iCel = v.m_eAnimFrame < c_iWalkCels && v.m_iHeadPose < 4 ? v.m_eAnimFrame + c_iWalkCels * v.m_iHeadPose
                                                                        : v.m_eAnimFrame;
    const bool bInWater = OnWater(feet);
    if (v.m_bIsCopy) {
        // A farewell copy fades out over 30 frames of its animation.
        const i32 t = (i32)v.m_sAnim.m_fClock;
        // This replaces the alpha passed in: 0.75 at frame 0, 0.375 at frame 15, nothing from
        // frame 30 on.
        fAlpha = t <= 30 ? (1.0f - (f32)t / 30.0f) * 0.75f : 0.0f;
    }
    if (!v.m_bIsCopy && v.m_iPose != 6 && v.m_iHeight >= 0)
        DrawShadow(v, feet, bInWater, fAlpha);
    const vyoPoint base(feet.x, feet.y - v.m_iHeight);
    const f32 z = CSceneManager::GetViewScale();
    // The offset is cut to whole pixels at the view scale before the villager's own scale applies:
    // at view scale 1.5, 33 gives 49, and at villager scale 0.5 that gives 24.
    const vyoPoint held(v.m_iX + (i32)(v.Scale() * (f32)(i32)(z * 7.0f)),
                        v.m_iY - v.m_iHeight + (i32)(v.Scale() * (f32)(i32)(z * 33.0f)));
    const i32 p = v.m_iHeadPose;
    const bool bFacesAway = p == 0 || p == 3 || p == 4;
    if (bFacesAway && !bInWater)
        DrawHeldItem(v, held);
    // A carried villager or one in the dive cel keeps the whole body over water.
    const bool bSwimming = bInWater && !v.m_bCarried && iCel != c_iDiveCel;
    if (bSwimming)
        DrawSwimRipple(feet, base);
    DrawBodyAndHead(v, base, iCel, bSwimming, fAlpha);
    if (!bInWater && !bFacesAway)
        DrawHeldItem(v, held);
}

void CVillagerManager::DrawHeldItem(const CVillager& v, vyoPoint pt)
{
    i32 y = pt.y;
    if (v.m_iPose == 2 || v.m_iPose == 9 || v.m_iPose == 17 || v.m_iPose == 18)
        y += 10;
    else if (v.m_iPose == 23)
        y += 20;
    const i32 x = pt.x;
    // The belly is drawn besides anything carried; two babies add a second, shifted copy and three
    // or more a third.
    if (v.m_sStats.m_iPregnantSince != 0) {
        DrawFrameIfAny(S().pCarrying, vyoPoint(x - 10, y - 10), eCarrying_PregnancyBelly);
        if (v.m_sStats.m_iBabies >= 2)
            DrawFrameIfAny(S().pCarrying, vyoPoint(x - 15, y - 5), eCarrying_PregnancyBelly);
        if (v.m_sStats.m_iBabies >= 3)
            DrawFrameIfAny(S().pCarrying, vyoPoint(x - 10, y - 1), eCarrying_PregnancyBelly);
    }
    const i32 k = v.m_eCarrying;
    // The belly is left out here because it is drawn from the pregnancy fields above, not from the
    // carried item.
    if (k == eCarrying_Nothing || k == eCarrying_PregnancyBelly || k < 0)
        return;
    // One number range covers two strips: the first collectable becomes frame 0 of the small
    // collectables.
    if (k < c_iFirstCollectable)
        DrawFrameIfAny(S().pCarrying, vyoPoint(x - 10, y - 10), k);
    else
        DrawFrameIfAny(S().pSmallCollectables, vyoPoint(x, y), k - c_iFirstCollectable);
}
