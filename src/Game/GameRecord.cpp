/*
 * Converts the flag, game-wide and settings structs to and from their saved bytes, with one field
 * table per record serving both directions. The readers fill a local copy and hand it over only
 * once the whole record has been read, so a failure leaves the caller's data alone. ReadGameWide
 * and ReadSettings also mend some values on the way. The Check functions judge the raw bytes and
 * change no game data; they refuse values, such as a bad game speed, that the readers would let
 * through.
 */
#include "Game/GameRecord.h"
#include "Game/GameSpeed.h"
#include "Game/RecordChecks.h"
#include <cstring>

#define FLAG_FIELD(m, t, n) VYO_FIELD(GameFlag, m, t, n)
// The field sizes add up to 4 + 1 + 3 + 4 + 4 = 16 bytes, which c_uFlagSize repeats; 22 flags then
// fill the 352 bytes ahead of the achievements block.
const vyoRecordField GameFlag_c_fields[] = {
    FLAG_FIELD(value, eField_I32, 1),
    FLAG_FIELD(set, eField_U8, 1),
    FLAG_FIELD(pad, eField_U8, 3),
    FLAG_FIELD(a, eField_I32, 1),
    FLAG_FIELD(b, eField_I32, 1),
};
const size_t GameFlag_c_uNumFields = vyoCountOf(GameFlag_c_fields);

#define WIDE_FIELD(m, t, n) VYO_FIELD(GameWideFields, m, t, n)
const vyoRecordField GameWide_c_fields[] = {
#include "Game/GameWideFields.inc"
};
const size_t GameWide_c_uNumFields = vyoCountOf(GameWide_c_fields);

#define SETTINGS_FIELD(m, t, n) VYO_FIELD(SettingsRecord, m, t, n)
const vyoRecordField Settings_c_fields[] = {
#include "Game/SettingsFields.inc"
};
const size_t Settings_c_uNumFields = vyoCountOf(Settings_c_fields);

namespace {

constexpr u32 c_uFlagSize = 16;
// The game-wide block comes last and takes what is left of the record: 154388 - 154276 = 112
// bytes.
constexpr u32 c_uWideSize = GameRecord_c_uSize - eRecord_GameWide;

// A volume from a file that is not a number from 0 to 1 is not one the game
// wrote: it gets the fresh game's value.
void CheckVolume(f32& fVolume, f32 fFresh)
{
    // Written as a negated range test so that a NaN, for which both comparisons are false, gets
    // the fresh value too; testing for below 0 or above 1 would let it through.
    if (!(fVolume >= 0.0f && fVolume <= 1.0f))
        fVolume = fFresh;
}

template <size_t N>
void Terminate(char (&sz)[N], size_t uMax)
{
    // uMax is the number of characters to keep, held within the array: the family name has 24
    // bytes and a uMax of 20, so its terminator goes to index 20.
    size_t uEnd = uMax < N - 1 ? uMax : N - 1;
    sz[uEnd] = '\0';
}

} // namespace

bool WriteGameFlags(const GameFlag* pFlags, u8* pOut)
{
    vyoByteWriter w(pOut, GameRecord_c_iNumFlags * c_uFlagSize);
    for (i32 i = 0; i < GameRecord_c_iNumFlags; ++i)
        WriteRecord(w, &pFlags[i], GameFlag_c_fields, GameFlag_c_uNumFields);
    return !w.Failed();
}

bool ReadGameFlags(GameFlag* pFlags, const u8* pIn)
{
    vyoByteReader r(pIn, GameRecord_c_iNumFlags * c_uFlagSize);
    GameFlag flags[GameRecord_c_iNumFlags];
    for (GameFlag& f : flags)
        ReadRecord(r, &f, GameFlag_c_fields, GameFlag_c_uNumFields);
    if (r.Failed())
        return false;
    std::memcpy(pFlags, flags, sizeof flags);
    return true;
}

bool CheckGameFlags(const u8* pIn)
{
    constexpr u32 c_uFlags = GameRecord_c_iNumFlags;
    constexpr i64 c_iMaxI32 = 0x7FFFFFFF;
    // Every "set" is a flag; the values that count (trash bags, the hours of
    // the routine marks, the step counter) never go below 0.
    static const RecordRule c_rules[] = {
        {offsetof(GameFlag, set), c_uFlagSize, c_uFlags, RecordRule_c_uUncounted, eField_U8, 0, 1},
        {eGameFlag_Trash * c_uFlagSize, 0, 1, RecordRule_c_uUncounted, eField_I32, 0, c_iMaxI32},
        {eGameFlag_RoutineMarkB * c_uFlagSize, c_uFlagSize, 2, RecordRule_c_uUncounted, eField_I32, 0, c_iMaxI32},
        {eGameFlag_StepCounter * c_uFlagSize, 0, 1, RecordRule_c_uUncounted, eField_I32, 0, c_iMaxI32},
    };
    // A flag number times 16 is the offset of that flag's value, because value is its first field.
    // The routine-mark rule starts at flag 4, byte 64, and its count of 2 takes in flag 5 as well.
    return RecordRulesHold(pIn, c_rules, vyoCountOf(c_rules));
}

bool WriteGameWide(const GameWideFields& wide, u8* pOut)
{
    vyoByteWriter w(pOut, c_uWideSize);
    return WriteRecord(w, &wide, GameWide_c_fields, GameWide_c_uNumFields) && !w.Failed();
}

bool ReadGameWide(GameWideFields& wide, const u8* pIn)
{
    vyoByteReader r(pIn, c_uWideSize);
    GameWideFields read = wide;
    if (!ReadRecord(r, &read, GameWide_c_fields, GameWide_c_uNumFields))
        return false;
    std::memcpy(read.pad1, wide.pad1, sizeof read.pad1);
    Terminate(read.familyName, GameRecord_c_iFamilyNameMax);
    CheckVolume(read.effectsVolume, 0.5f);
    CheckVolume(read.musicVolume, 0.5f);
    CheckVolume(read.storyVolume, 1.0f);
    wide = read;
    return true;
}

bool CheckGameWide(const u8* pIn)
{
    constexpr i32 c_iHouseholdSlots = 30;
    vyoByteReader r(pIn, c_uWideSize);
    GameWideFields w{};
    if (!ReadRecord(r, &w, GameWide_c_fields, GameWide_c_uNumFields))
        return false;
    // -1 is accepted beside the slots 0 to 29; 30 is the first id refused.
    for (i32 iBaby : w.babyIds)
        if (iBaby < -1 || iBaby >= c_iHouseholdSlots)
            return false;
    for (u8 uSwitch : w.musicSwitches)
        if (uSwitch > 1)
            return false;
    // The search covers 21 bytes, 20 characters and the terminator, so a name whose first zero is
    // at index 21 is refused although the array is longer.
    return std::memchr(w.familyName, 0, GameRecord_c_iFamilyNameMax + 1) && w.unused0 == 0 && w.recordMark >= 0
        && w.recordMark <= GameRecord_c_iMark && w.dateCount >= 0 && w.routineStreakReached <= 1 && w.firstEmailShown <= 1
        && w.gameSpeed >= 0 && w.gameSpeed <= CGameSpeed::c_iHighestStored && w.dayNightSwap <= 1 && w.reserved == 0;
}

bool WriteSettings(const SettingsRecord& settings, u8* pOut)
{
    vyoByteWriter w(pOut, SettingsRecord_c_uSize);
    return WriteRecord(w, &settings, Settings_c_fields, Settings_c_uNumFields) && !w.Failed();
}

bool ReadSettings(SettingsRecord& settings, const u8* pIn, u32 uLength)
{
    // Both bounds must hold before the copy below, since uLength is also the number of bytes
    // written into the 272-byte buffer.
    if (uLength < SettingsRecord_c_uMinSize || uLength > SettingsRecord_c_uSize)
        return false;
    // A shorter payload is laid over zeros and then read at full size: with 152 bytes given, bytes
    // 152 to 271 read as 0.
    u8 full[SettingsRecord_c_uSize] = {};
    std::memcpy(full, pIn, uLength);
    vyoByteReader r(full, sizeof full);
    SettingsRecord read{};
    if (!ReadRecord(r, &read, Settings_c_fields, Settings_c_uNumFields))
        return false;
    // A name has 21 bytes, so the terminator goes into the last one and at most 20 characters
    // remain.
    for (auto& name : read.playerNames)
        Terminate(name, Settings_c_iNameSize - 1);
    // A bad slot falls back to 0 instead of failing the read, so the other settings are still
    // loaded.
    if (read.currentSlot != 0 && read.currentSlot != 1)
        read.currentSlot = 0;
    settings = read;
    return true;
}
