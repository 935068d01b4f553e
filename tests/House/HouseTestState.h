#pragma once
// Answers for the game state in house tests: a data folder of its own, a
// settable screen width and silent flag. Installs itself for its lifetime
// and starts every test on an empty content map.
#include "House/ContentMap.h"
#include "House/HouseGameState.h"
#include "support/TempFolders.h"
#include <string>

class HouseTestState : public IHouseGameState {
public:
    HouseTestState() { SetHouseGameState(this); ContentMap.Clear(); }
    ~HouseTestState() override { SetHouseGameState(nullptr); ContentMap.Clear(); }

    const char* GetDataPath(const char* szName) override
    {
        m_path = m_folders.Documents() + "/" + szName;
        return m_path.c_str();
    }
    i32 GetScreenWidth() override { return m_iScreenWidth; }
    bool IsSilent() override { return m_bSilent; }

    void WriteData(const std::string& name, const std::string& bytes) const { m_folders.WriteFile(name, bytes); }
    std::string ReadData(const std::string& name) const { return m_folders.ReadFile(name); }

    i32 m_iScreenWidth = 800;
    bool m_bSilent = false;

private:
    TempFolders m_folders;
    std::string m_path;
};

// A cell built field by field.
inline ContentCell MakeCell(bool bBlocking, i32 iTerrain, i32 iObject = 0, i32 iRoom = 0, i32 iExtra = 0)
{
    ContentCell c;
    c.blocking = bBlocking;
    c.terrain = iTerrain;
    c.object = iObject;
    c.room = iRoom;
    c.extra = iExtra;
    return c;
}

// Fills the cells of rows r0..r1 and columns c0..c1.
inline void FillCells(i32 r0, i32 c0, i32 r1, i32 c1, const ContentCell& cell)
{
    for (i32 r = r0; r <= r1; ++r)
        for (i32 c = c0; c <= c1; ++c)
            ContentMap.SetCellInfo(r, c, cell);
}
