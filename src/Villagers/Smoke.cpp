/*
 * Runs a fixed pool of smoke emitters. Each update polls the pool, and an emitter that is on and
 * due spawns one floating effect and draws the time of its next. GetEmitter hands out pointers
 * into the pool, and the attachment moves or stops the same emitters by index.
 */
#include "Villagers/Smoke.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/VillagerAttachment.h"
#include "core/vyoRandom.h"
#include "core/vyoTime.h"

namespace {

CSmokeEmitter s_emitters[Smoke_c_iNumEmitters];

void Puff(CSmokeEmitter& e, u32 uNow)
{
    // Rate 5 waits 5000 ms plus 0 to 1999 ms; Update admits only rates above 0, which the
    // divisions need.
    const i32 iJitter = RandomInt(10000 / e.rate);
    e.nextTime = uNow + (u32)(25000 / e.rate + iJitter);
    const i32 iX = RandomInt(5);
    const i32 iY = RandomInt(5);
    const i32 iStepsPerFrame = RandomInt(2) + 1;
    CFloatingAnim::Spawn(e.kind, vyoPoint(e.pt.x + iX - 60, e.pt.y + iY - 60), iStepsPerFrame, false,
                         eEffectMotion_RiseFast, 7, false);
    if (e.remaining > 0 && --e.remaining == 0)
        e.on = false;
}

class CSmokeAttachment : public IVillagerAttachment {
public:
    void Remove(i32 iIndex) override
    {
        if (CSmokeEmitter* pEmitter = CSmoke::GetEmitter(iIndex))
            pEmitter->on = false;
    }
    void SetPosition(i32 iIndex, vyoPoint pt) override
    {
        if (CSmokeEmitter* pEmitter = CSmoke::GetEmitter(iIndex))
            pEmitter->pt = pt;
    }
};

CSmokeAttachment s_attachment;

} // namespace

void CSmoke::Reset()
{
    for (CSmokeEmitter& e : s_emitters)
        e.on = false;
}

void CSmoke::Update()
{
    const u32 uNow = GetTickMs();
    // The signed difference stays right when the tick counter wraps.
    for (CSmokeEmitter& e : s_emitters)
        if (e.on && e.rate > 0 && (i32)(uNow - e.nextTime) > 0)
            Puff(e, uNow);
}

IVillagerAttachment& CSmoke::Attachment() { return s_attachment; }

CSmokeEmitter* CSmoke::GetEmitter(i32 i) { return i >= 0 && i < Smoke_c_iNumEmitters ? &s_emitters[i] : nullptr; }
