/*
 * Keeps a fixed array of effects whose index is the handle callers hold. Spawn fills the lowest
 * free slot, Update advances the live ones, and an effect ends by being overwritten with a default
 * record, which frees its slot. World effects are queued by slot number and drawn when the scene
 * manager calls back DrawEffect; DrawDirect draws the screen layer itself. LoadImages must run
 * before Spawn, because an effect copies its strip pointer when it starts.
 */
#include "Villagers/FloatingAnim.h"
#include "House/Camera.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Utils/SceneManager.h"
#include "Villagers/VillagerAttachment.h"
#include "core/vyoRandom.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"
#include <algorithm>

namespace {

struct EffectKind {
    i32 image;
    i32 frameCount;
    bool randomStart;
};

// Indexed by kind number, so the rows must stand in the order of eEffect.
constexpr EffectKind c_kinds[eEffect_NumberOf] = {
#define EFFECT_KIND(kind, image, frames, randomStart) {image, frames, randomStart},
#include "Villagers/FloatingAnimKinds.inc"
#undef EFFECT_KIND
};

// The kinds that start by the dozen (sparkles over collectables, footprints,
// raindrops) keep to the low slots, so they can never crowd out the rest.
constexpr i32 c_iCrowdSlots = 101;

// A slot number is good only while its effect runs; once freed, the next Spawn may hand it out
// again.
CFloatingEffect s_effects[FloatingAnim_c_iNumSlots];
i32 s_iStepCounter = 0;
vyoImageGrid* s_images[eEffect_NumberOf] = {};
const CFloatingEffect c_freeEffect;

bool IsLive(i32 iSlot) { return iSlot >= 0 && iSlot < FloatingAnim_c_iNumSlots && s_effects[iSlot].kind >= 0; }

bool KeepsToCrowdSlots(i32 iKind)
{
    return iKind == eEffect_Sparkle2 || iKind == eEffect_Footprints || iKind == eEffect_Raindrops;
}

// The kinds that show one object's picture and fade it out.
bool ShowsPicture(i32 iKind) { return iKind == eEffect_CarriedObject || iKind == eEffect_SmallCollectable; }

vyoPoint FrameSize(const CFloatingEffect& e)
{
    if (!e.image)
        return vyoPoint();
    return vyoPoint(e.image->GetCellDrawnWidth(), e.image->GetCellDrawnHeight());
}

void Move(CFloatingEffect& e)
{
    switch (e.motion) {
    case eEffectMotion_Rise:
        e.offset.y -= 2;
        break;
    case eEffectMotion_Fall:
        e.offset.y += 2;
        break;
    case eEffectMotion_Arc:
        // The offset takes the old velocity first: starting at -3, y goes -3, -5, -6, -6, -5.
        e.offset.x += e.velocity.x;
        e.offset.y += e.velocity.y;
        e.velocity.y += 1; // an arc falls faster each step
        break;
    case eEffectMotion_RiseFast:
        e.offset.y -= 10;
        break;
    default:
        break;
    }
}

void Step(CFloatingEffect& e)
{
    // With stepsPerFrame 3 the frame changes on every third step, that is every 21 updates. With 0
    // the test fails at once, just as with 1.
    if (++e.stepCount < e.stepsPerFrame)
        return;
    e.stepCount = 0;
    // Only a change to a further frame moves the effect, so a rise of 5 frames from frame 0 makes
    // 4 moves, 8 pixels.
    if (++e.frame < e.frameCount) {
        Move(e);
        return;
    }
    if (!e.loop) {
        e = CFloatingEffect();
        return;
    }
    e.frame = 0;
    // Each round starts again from pt; otherwise a looping effect would drift further away every
    // time.
    if (e.motion != eEffectMotion_None) {
        e.offset = vyoPoint();
        e.velocity = vyoPoint();
    }
}

// The pool's side of a villager's attachment.
class CFloatingAttachment : public IVillagerAttachment {
public:
    void Remove(i32 iIndex) override { CFloatingAnim::Remove(iIndex); }
    void SetPosition(i32 iIndex, vyoPoint pt) override { CFloatingAnim::SetPosition(iIndex, pt); }
};

CFloatingAttachment s_attachment;

} // namespace

void CFloatingAnim::LoadImages()
{
    CImageManager* pImages = CImageManager::Instance();
    // Strips already held are skipped, so a repeated call takes none twice and FreeImages can
    // release each one once.
    for (i32 i = 0; i < eEffect_NumberOf; ++i)
        if (!s_images[i])
            s_images[i] = pImages->GetStrip(c_kinds[i].image);
    CSceneManager::SetOwnerCallback(eSceneElement_Effect, DrawEffect);
}

void CFloatingAnim::FreeImages()
{
    // Drawing is cut off and the pool emptied before the release, since live effects hold plain
    // pointers to the strips.
    CSceneManager::SetOwnerCallback(eSceneElement_Effect, nullptr);
    Reset();
    CImageManager* pImages = CImageManager::Instance();
    for (i32 i = 0; i < eEffect_NumberOf; ++i) {
        if (s_images[i])
            pImages->Release(c_kinds[i].image, false);
        s_images[i] = nullptr;
    }
}

void CFloatingAnim::Reset()
{
    std::fill(std::begin(s_effects), std::end(s_effects), CFloatingEffect());
    s_iStepCounter = 0;
}

i32 CFloatingAnim::Spawn(i32 iKind, vyoPoint pt, i32 iStepsPerFrame, bool bLoop, i32 iMotion, i32 iLayer,
                         bool bCentred)
{
    if (iKind < 0 || iKind >= eEffect_NumberOf)
        return -1;
    // Crowd kinds search slots 0 to 100 only, which leaves 411 slots they cannot take. The other
    // kinds search from 0 too and may use the low slots.
    const i32 iLimit = KeepsToCrowdSlots(iKind) ? c_iCrowdSlots : FloatingAnim_c_iNumSlots;
    i32 iSlot = 0;
    while (iSlot < iLimit && s_effects[iSlot].kind >= 0)
        ++iSlot;
    if (iSlot == iLimit)
        return -1;

    const EffectKind& kind = c_kinds[iKind];
    CFloatingEffect& e = s_effects[iSlot];
    e = CFloatingEffect();
    e.kind = iKind;
    e.pt = pt;
    e.stepsPerFrame = iStepsPerFrame;
    e.loop = bLoop;
    e.layer = iLayer;
    e.centred = bCentred;
    e.image = s_images[iKind];
    e.frameCount = kind.frameCount;
    if (ShowsPicture(iKind)) {
        e.picture = iMotion;
    } else {
        e.motion = iMotion;
        if (iMotion == eEffectMotion_Arc) {
            // Two statements fix the order of the random draws; as arguments of one call their
            // order would be unspecified.
            const i32 iVx = RandomInt(20) - 10;
            const i32 iVy = RandomInt(20) - 10;
            e.velocity = vyoPoint(iVx, iVy);
        }
    }
    // Effects started together then don't run in step; one that doesn't loop plays only the rest
    // of its strip.
    if (kind.randomStart)
        e.frame = RandomInt(kind.frameCount);
    return iSlot;
}

i32 CFloatingAnim::SpawnSimple(i32 iKind, vyoPoint pt)
{
    return Spawn(iKind, pt, 1, false, eEffectMotion_None, 7, false);
}

void CFloatingAnim::Remove(i32 iSlot)
{
    if (iSlot >= 0 && iSlot < FloatingAnim_c_iNumSlots)
        s_effects[iSlot] = CFloatingEffect();
}

void CFloatingAnim::SetPosition(i32 iSlot, vyoPoint pt)
{
    if (iSlot >= 0 && iSlot < FloatingAnim_c_iNumSlots)
        s_effects[iSlot].pt = pt;
}

void CFloatingAnim::RemoveAllOfKind(i32 iKind)
{
    for (CFloatingEffect& e : s_effects)
        if (e.kind == iKind)
            e = CFloatingEffect();
}

i32 CFloatingAnim::CountOfKind(i32 iKind)
{
    return (i32)std::count_if(std::begin(s_effects), std::end(s_effects),
                              [iKind](const CFloatingEffect& e) { return e.kind == iKind; });
}

void CFloatingAnim::Update()
{
    // Six calls only count up; the seventh steps the pool.
    if (s_iStepCounter < FloatingAnim_c_iUpdatesPerStep - 1) {
        ++s_iStepCounter;
        return;
    }
    s_iStepCounter = 0;
    for (CFloatingEffect& e : s_effects)
        if (e.kind >= 0)
            Step(e);
}

void CFloatingAnim::QueueDraw()
{
    for (i32 i = 0; i < FloatingAnim_c_iNumSlots; ++i) {
        const CFloatingEffect& e = s_effects[i];
        if (e.kind < 0 || e.layer == FloatingAnim_c_iScreenLayer)
            continue;
        const i32 iHeight = FrameSize(e).y;
        // The last argument is the y of the frame's lower edge: at pt.y 100 and height 40 it is
        // 120 when centred, else 140. The motion's offset is left out, so a rising effect keeps
        // its value.
        CSceneManager::AddElement(eSceneElement_Effect, i, e.layer, e.pt.y + (e.centred ? iHeight / 2 : iHeight));
    }
}

void CFloatingAnim::DrawEffect(i32 iSlot)
{
    // The draw list holds only the slot number, and the effect may have ended since it was queued.
    if (!IsLive(iSlot))
        return;
    const CFloatingEffect& e = s_effects[iSlot];
    // The frame count comes from the table, not the strip, so a frame the strip lacks draws
    // nothing.
    if (!e.image || e.frame >= e.image->GetFrameCount())
        return;
    vyoPoint p(e.pt.x + e.offset.x, e.pt.y + e.offset.y);
    if (e.centred) {
        const vyoPoint size = FrameSize(e);
        p = vyoPoint(p.x - size.x / 2, p.y - size.y / 2);
    }
    if (e.layer == FloatingAnim_c_iScreenLayer) {
        if (vyoGraphics* pGraphics = vyoGraphics::Instance())
            pGraphics->DrawFrame(e.image, p.x, p.y, e.frame);
        return;
    }
    if (!ShowsPicture(e.kind)) {
        CSceneManager::DrawFrame(e.image, p, e.frame, 1.0f);
        return;
    }
    // The picture comes from the caller: one that the strip lacks shows
    // nothing.
    if (e.picture < 0 || e.picture >= e.image->GetFrameCount())
        return;
    // For these kinds the frame only drives the fade: frame 3 gives 0.7, and from frame 10 on
    // nothing is drawn.
    const f32 fAlpha = std::max(0.0f, 1.0f - 0.1f * (f32)e.frame);
    if (fAlpha > 0.0f)
        CSceneManager::DrawFrame(e.image, p, e.picture, fAlpha);
}

void CFloatingAnim::DrawDirect()
{
    for (i32 i = 0; i < FloatingAnim_c_iNumSlots; ++i)
        if (s_effects[i].kind >= 0 && s_effects[i].layer == FloatingAnim_c_iScreenLayer)
            DrawEffect(i);
}

bool CFloatingAnim::HitTest(vyoPoint pt, i32 iKind, i32 n)
{
    if (iKind < 0 || n < 1)
        return false;
    for (const CFloatingEffect& e : s_effects) {
        // n drops only on a match, as the kind is compared first. Matches count in slot order, not
        // by age: for n = 3 two are passed over and the third is tested.
        if (e.kind != iKind || --n > 0)
            continue;
        const vyoPoint size = FrameSize(e);
        vyoPoint corner = e.pt;
        if (e.layer != FloatingAnim_c_iScreenLayer) {
            const vyoPoint origin = Camera.GetOrigin();
            corner = vyoPoint(corner.x - origin.x, corner.y - origin.y);
        }
        if (e.centred)
            corner = vyoPoint(corner.x - size.x / 2, corner.y - size.y / 2);
        // All four edges count as hits. The test uses pt without the motion's offset.
        return pt.x >= corner.x && pt.x <= corner.x + size.x && pt.y >= corner.y && pt.y <= corner.y + size.y;
    }
    return false;
}

IVillagerAttachment& CFloatingAnim::Attachment() { return s_attachment; }

const CFloatingEffect& CFloatingAnim::GetEffect(i32 iSlot)
{
    return iSlot >= 0 && iSlot < FloatingAnim_c_iNumSlots ? s_effects[iSlot] : c_freeEffect;
}
