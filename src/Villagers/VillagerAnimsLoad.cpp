// The animation table's life: the built-ins from program start, then the
// two bundle files, each taken only when it is whole and every record in it
// can be played.
#include "House/HouseFile.h"
#include "House/HouseGameState.h"
#include "Villagers/VillagerAnims.h"
#include "Villagers/VillagerAnimsTable.h"
#include "core/vyoLog.h"
#include <string>

namespace {

AnimTable s_table;

void ResetAnims(AnimTable& table)
{
    for (i32 i = 0; i < VillagerAnims_c_iMaxAnims; ++i)
        table.aAnims[i] = i < VillagerAnims_c_iBuiltinCount ? AnimsFile::Builtin(i) : CVillagerAnim{};
    table.iCount = VillagerAnims_c_iBuiltinCount;
}

struct TableAtStart {
    TableAtStart() { CVillagerAnims::Reset(); }
} s_atStart;

// One byte more than the useful size shows a file that runs on.
u8 s_fileBytes[AnimsFile::c_uMaxPointsFile + 1];

bool LoadAnims(const char* szPath)
{
    HouseFileRead read = ReadHouseFile(szPath, s_fileBytes, AnimsFile::c_uMaxAnimsFile + 1);
    if (!read.bOpened) {
        vyoLog::Instance()->Write("anims.dat is missing; the built-in animations are kept");
        return false;
    }
    i32 iRecord = -1;
    const char* szWhy = AnimsFile::DecodeAnims(s_fileBytes, read.uBytes, s_table.aAnims, s_table.iCount, iRecord);
    if (!szWhy)
        return true;
    if (iRecord >= 0)
        vyoLog::Instance()->Write("anims.dat: record %d has %s; the built-in animations are kept", iRecord, szWhy);
    else
        vyoLog::Instance()->Write("anims.dat (%zu bytes) has %s; the built-in animations are kept", read.uBytes, szWhy);
    return false;
}

bool LoadPoints(const char* szPath)
{
    HouseFileRead read = ReadHouseFile(szPath, s_fileBytes, sizeof(s_fileBytes));
    if (!read.bOpened) {
        vyoLog::Instance()->Write("animpts.dat is missing; the fixed points are kept");
        return false;
    }
    const char* szWhy = AnimsFile::DecodePoints(s_fileBytes, read.uBytes, s_table.points);
    if (szWhy)
        vyoLog::Instance()->Write("animpts.dat (%zu bytes) is %s; the fixed points are kept", read.uBytes, szWhy);
    return !szWhy;
}

} // namespace

AnimTable& VillagerAnimsTable()
{
    return s_table;
}

void CVillagerAnims::Reset()
{
    ResetAnims(s_table);
    s_table.points = VillagerAnimPoints{};
    AnimsFile::ApplyFixedPoints(s_table.points);
}

bool CVillagerAnims::Load()
{
    // Both paths share one buffer of the game state's.
    std::string anims = HouseGameState()->GetDataPath("anims.dat");
    return LoadFiles(anims.c_str(), HouseGameState()->GetDataPath("animpts.dat"));
}

bool CVillagerAnims::LoadFiles(const char* szAnims, const char* szPoints)
{
    ResetAnims(s_table);
    const bool bAnims = LoadAnims(szAnims);
    const bool bPoints = LoadPoints(szPoints);
    AnimsFile::ApplyFixedPoints(s_table.points);
    return bAnims && bPoints;
}
