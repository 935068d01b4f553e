#pragma once
// The built-in sound table (every effect by sound id, with its file and
// voices) and the music tracks' files. The sound bank loads from it, the
// sounds generator writes a file for every row.
#include "Utils/SoundIds.h"

constexpr i32 SoundTable_c_iNumRows = eSound_NumberOf + 1;

struct SoundTableRow {
    i32 id;
    const char* key;
    const char* file;    // as stored; the loader reads it ending "caf"
    i32 extraVoices;     // the effect gets extra voices + 1
    u8 loadOnDemand;     // loaded on first play instead of at start
};

class CSoundTable {
public:
    static const SoundTableRow* GetRows() { return sm_rows; }
    static i32 GetRowCount() { return SoundTable_c_iNumRows; }
    // The row at index id when its id matches, else the first row with that
    // id; null for an id without a row.
    static const SoundTableRow* FindRow(i32 iId);
    // Null for an id without a row.
    static const char* GetFileName(i32 iId);
    // 0 for an id without a row.
    static i32 GetVoices(i32 iId);
    static bool IsLoadOnDemand(i32 iId);

    // Null for an index outside 0..eMusicTrack_NumberOf - 1.
    static const char* GetMusicFile(i32 iTrack);

private:
    static const SoundTableRow sm_rows[SoundTable_c_iNumRows];
    static const char* const sm_musicFiles[eMusicTrack_NumberOf];
};
