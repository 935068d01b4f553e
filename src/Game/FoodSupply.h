#pragma once
// The household's food stock, with a delivery of 500 food for every whole
// game day.
#include "core/vyoTypes.h"

class CFoodSupply {
public:
    static constexpr u32 c_uRecordSize = 16;
    static constexpr i32 c_iKinds = 4;
    static constexpr i32 c_iDailyDelivery = 500;
    static constexpr u32 c_uDaySeconds = 86400;

    static void Reset(bool bKeepKinds);
    // Adds n (negative takes); the stock never drops below 0 and saturates
    // at the largest i32.
    static void Add(i32 n);
    static void MarkFoodKind(i32 iKind);
    static void CheckDailyDelivery();
    static void Deliver(i32 iDays);
    static i32 GetFoodCount() { return sm_iFoodCount; }
    static u32 GetLastDelivery() { return sm_uLastDelivery; }

    static bool Save(u8* pOut);
    // Refuses a delivery switch or food-kind marks other than 0 and 1.
    static bool Check(const u8* pIn);
    static bool Load(const u8* pIn);

private:
    static i32 sm_iFoodCount;
    static bool sm_bDeliveryOn;
    static u32 sm_uLastDelivery;
    static u8 sm_kindServed[c_iKinds];
};
