#pragma once
// Shared set-up of the toolkit tests: a fake clock, a small game state with
// a settable current scene, the graphics facade (no window), and a clean
// registry and touch queue for every test. Touches go in through the queue
// and are delivered by the facade's pump, as the shell does it.
#include "support/FakeTime.h"
#include "vyoFrameWork/core/TestGameState.h"
#include "graphics/vyoDrawSink.h"
#include "graphics/vyoImageStrip.h"
#include "graphics/vyoTexturePages.h"
#include "vyoFrameWork/graphics/FontTestFont.h"
#include "toolkit/vyoScene.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The framework tests' game state with a current scene that tests change.
class ToolkitGameState : public TestGameState {
public:
    i32 GetCurrentScreen() override { return m_iScreen; }

    i32 m_iScreen = 0;
};

struct ToolkitNote {
    i32 iCode;
    i32 iValue;
    bool operator==(const ToolkitNote&) const = default;
};

// A scene that records what reaches it.
class ToolkitScene : public vyoScene {
public:
    void Draw() override
    {
        if (m_pDrawLog)
            m_pDrawLog->push_back('S');
    }
    void Update() override { ++m_iUpdates; }
    bool OnMouse(i32 iType, vyoPoint) override
    {
        m_mouse.push_back(iType);
        return false;
    }
    bool OnNotify(i32 iCode, i32 iValue) override
    {
        m_notes.push_back({iCode, iValue});
        return iCode == 9 ? m_bConsumeDropped : false;
    }
    void OnDialogClosed(vyoDialog* pDialog, i32 iResult) override
    {
        m_closed.push_back(iResult);
        m_pLastClosed = pDialog;
    }

    i32 m_iUpdates = 0;
    std::string* m_pDrawLog = nullptr;
    std::vector<i32> m_mouse;
    std::vector<ToolkitNote> m_notes;
    std::vector<i32> m_closed;
    vyoDialog* m_pLastClosed = nullptr;
    bool m_bConsumeDropped = false;
};

// Takes the facade's drawing in place of the renderer and keeps the quads
// and filled rectangles, so drawing is checked without a GL context.
class ToolkitDrawSink : public vyoDrawSink {
public:
    struct Quad {
        vyoAtlasEntry* pEntry;
        vyoPoint destTL;
        vyoPoint destBR;
        vyoPoint srcTL;
        f32 fAlpha;
    };
    struct Fill {
        vyoRect rect;
        f32 fAlpha;
    };
    bool DrawQuad(vyoAtlasEntry* pEntry, vyoPoint destTL, vyoPoint destBR, vyoPoint srcTL, vyoPoint, u8, f32, f32,
                  f32, f32 a, f32) override
    {
        m_quads.push_back({pEntry, destTL, destBR, srcTL, a});
        return true;
    }
    bool FillRect(vyoPoint tl, vyoPoint br, f32, f32, f32, f32 a) override
    {
        m_fills.push_back({vyoRect{tl.x, tl.y, br.x, br.y}, a});
        return true;
    }
    bool DrawLine(f32, f32, f32, f32, f32, f32, f32, f32, f32, f32, f32, f32) override { return true; }
    bool IsClipEnabled() override { return false; }
    void Clear()
    {
        m_quads.clear();
        m_fills.clear();
    }

    std::vector<Quad> m_quads;
    std::vector<Fill> m_fills;
};

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Queue a touch and deliver it as the next update would.
    void Tap(i32 x, i32 y);
    void Press(i32 x, i32 y);
    void Release(i32 x, i32 y);
    void Hover(i32 x, i32 y);
    void Type(const char* szChars);
    void Pump();
    // One update of the shell: the top dialog when one is open, else the
    // scene, then the pump.
    void Tick(vyoScene& scene);

    // Pictures without a texture: atlas entries of a given size that the
    // image handles find by name. The fixture owns the handles.
    vyoImageStrip* MakeStrip(i32 iCellW, i32 iCellH, i32 iColumns);
    vyoImageGrid* MakeGrid(i32 iCellW, i32 iCellH, i32 iColumns, i32 iRows);
    static vyoAtlasEntry* FindTestEntry(const char* szName);

    FakeTime m_time;
    ToolkitDrawSink m_sink;
    // The hand-made font of the font tests: line height 10, lower case 5
    // pixels wide, upper case 6. Nobody's default until a test makes it so.
    FontRecorder m_fontRecorder;
    vyoFont m_font;
    ToolkitGameState* m_pState = nullptr;

private:
    const char* AddEntry(i32 iWidth, i32 iHeight);

    std::vector<std::unique_ptr<vyoAtlasEntry>> m_entries;
    std::vector<std::unique_ptr<vyoImageGrid>> m_grids;
    static ToolkitTest* sm_pCurrent;
};
