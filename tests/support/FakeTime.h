#pragma once
// A settable clock for tests: tick milliseconds, wall-clock seconds and a
// local calendar with a fixed offset from UTC and a daylight-saving flag.
// Installs itself for its lifetime.
#include "core/vyoTime.h"

class FakeTime : public ITimeSource {
public:
    explicit FakeTime(i64 iUnix = 1781827200 /* 2026-06-19 00:00 UTC */, u32 uTick = 1000);
    ~FakeTime() override;

    u32 TickMs() override { return m_uTick; }
    i64 UnixTime() override { return m_iUnix; }
    bool ToLocal(i64 t, std::tm& out) override;
    bool ToUtc(i64 t, std::tm& out) override;

    void SetTick(u32 uTick) { m_uTick = uTick; }
    void AdvanceTick(u32 uMs) { m_uTick += uMs; }
    void SetUnix(i64 iUnix) { m_iUnix = iUnix; }
    void AdvanceSeconds(i64 iSeconds) { m_iUnix += iSeconds; }
    // Local time = UTC + offset seconds; bDst marks daylight-saving time.
    void SetLocalZone(i32 iOffsetSeconds, bool bDst) { m_iOffset = iOffsetSeconds; m_bDst = bDst; }

private:
    i64 m_iUnix;
    u32 m_uTick;
    i32 m_iOffset = 0;
    bool m_bDst = false;
};
