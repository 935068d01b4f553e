/*
 * Expands the rows of the two .inc lists into constant arrays at compile time. The lookups by
 * sound id go through FindRow, so an id without a row ends as null, 0 or false.
 */
#include "Utils/SoundTable.h"

const SoundTableRow CSoundTable::sm_rows[SoundTable_c_iNumRows] = {
#define SOUND_ROW(id, key, file, extraVoices, onDemand) {id, #key, file, extraVoices, onDemand},
#include "Utils/SoundTable.inc"
#undef SOUND_ROW
};

// The index argument is dropped here, so the music rows have to run in index order from 0.
const char* const CSoundTable::sm_musicFiles[eMusicTrack_NumberOf] = {
#define MUSIC_ROW(index, key, file) file,
#include "Utils/MusicTable.inc"
#undef MUSIC_ROW
};

const SoundTableRow* CSoundTable::FindRow(i32 iId)
{
    if (iId >= 0 && iId < SoundTable_c_iNumRows && sm_rows[iId].id == iId)
        return &sm_rows[iId];
    for (const SoundTableRow& row : sm_rows) {
        if (row.id == iId)
            return &row;
    }
    return nullptr;
}

const char* CSoundTable::GetFileName(i32 iId)
{
    const SoundTableRow* pRow = FindRow(iId);
    return pRow ? pRow->file : nullptr;
}

i32 CSoundTable::GetVoices(i32 iId)
{
    const SoundTableRow* pRow = FindRow(iId);
    // A row with 2 extra voices gives 3.
    return pRow ? pRow->extraVoices + 1 : 0;
}

bool CSoundTable::IsLoadOnDemand(i32 iId)
{
    const SoundTableRow* pRow = FindRow(iId);
    return pRow && pRow->loadOnDemand != 0;
}

const char* CSoundTable::GetMusicFile(i32 iTrack)
{
    return iTrack >= 0 && iTrack < eMusicTrack_NumberOf ? sm_musicFiles[iTrack] : nullptr;
}
