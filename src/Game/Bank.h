#pragma once
// The family's coin account. Every price and reward goes through AddCoins.
#include "core/vyoTypes.h"

class vyoFont;

class CBank {
public:
    static constexpr f64 c_fMaxBalance = 4000000000.0;
    static constexpr f32 c_fDefaultRate = 0.03f;
    static constexpr u32 c_uDaySeconds = 86400;
    static constexpr u32 c_uRecordSize = 12;

    static void Reset();
    static void SetBalance(f64 fBalance);
    static f64 GetBalance() { return sm_fBalance; }
    static f32 GetRate() { return sm_fRate; }
    static u32 GetLastInterest() { return sm_uLastInterest; }
    // Adds a signed amount (negative = spending) and clamps the balance in
    // the direction of the change. An amount that is not finite changes
    // nothing and is logged, once per game.
    static void AddCoins(bool bCountsAsEarning, f32 fAmount);
    static f64 GetDailyInterest();
    // Pays the interest due for whole game days, at most two of them.
    static void PayInterest();
    static void FormatAmount(char* szDst, i32 iMaxLen, bool bWithDecimals, f64 fAmount);

    enum eDrawFlags {
        eDraw_Coin = 4,       // the coin icon left of the amount
        eDraw_Value = 8,      // draw iValue instead of the balance
        eDraw_Centred = 0x10, // the point is the middle of the text, not its right end
    };
    // Draws the balance (or iValue) as a whole number after an optional
    // prefix, right-aligned at the point.
    static void DrawBalance(vyoPoint pt, i32 iFlags, vyoColor color, vyoFont* pFont, const char* szPrefix, i32 iValue);

    static bool Save(u8* pOut);
    // Refuses a packed record with bits the packing never sets or a balance
    // above the cap, and an older float record whose rate is not a number
    // from 0 to below 1 (a packed record with a damaged mark); the older
    // form is otherwise read with its repairs.
    static bool Check(const u8* pIn);
    static bool Load(const u8* pIn);

private:
    static f64 sm_fBalance;
    static f32 sm_fRate;
    static u32 sm_uLastInterest;
    static bool sm_bRefusalLogged;
};
