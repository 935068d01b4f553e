/*
 * Builds the surroundings of a toolkit test, takes them down again, and feeds it input. Image
 * handles ask for atlas entries by name through a static callback, which finds the running test in
 * sm_pCurrent and searches the entries that MakeStrip and MakeGrid added. Mouse input is queued
 * and then pumped, while typed characters go straight to the event manager. The singletons are
 * shared by all tests, so TearDown has to leave none of this test's objects installed in them.
 */
#include "ToolkitFixture.h"
#include <cstring>
#include "core/vyoEventManager.h"
#include "core/vyoInputQueue.h"
#include "core/vyoString.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageStrip.h"
#include "graphics/vyoTexturePages.h"
#include "toolkit/vyoDialog.h"
#include "toolkit/vyoHintControl.h"
#include "toolkit/vyoTiledBackground.h"

ToolkitTest* ToolkitTest::sm_pCurrent = nullptr;

void ToolkitTest::SetUp()
{
    // Set before the lookup is installed, since the static FindTestEntry finds the entries through
    // it.
    sm_pCurrent = this;
    vyoImageData::SetEntryLookup(&ToolkitTest::FindTestEntry);
    vyoDrawSink::Install(&m_sink);
    m_fontRecorder.AddImage("ToolkitFont.png", 4096, 16);
    ASSERT_TRUE(m_font.Load("ToolkitFont.png", FontRecorder::Table(), 0));
    m_pState = new ToolkitGameState();
    vyoGraphics::Create(800, 600, "Toolkit", true, 32);
    vyoInputQueue::Instance()->Reset();
    vyoTiledBackground::SetFrameMargins(0, 0, 0, 0);
    vyoHintControl::SetDefaultHintDelay(HintControl_c_iDefaultDelay);
}

void ToolkitTest::TearDown()
{
    // Taken down roughly in the reverse order of SetUp: graphics before the game state, and the
    // image handles before the entry lookup goes.
    vyoInputQueue::Instance()->Reset();
    vyoEventManager::Destroy();
    vyoGraphics::Destroy();
    delete m_pState;
    m_pState = nullptr;
    m_grids.clear();
    vyoImageData::SetEntryLookup(nullptr);
    vyoDrawSink::Install(nullptr);
    sm_pCurrent = nullptr;
}

vyoAtlasEntry* ToolkitTest::FindTestEntry(const char* szName)
{
    if (!sm_pCurrent || !szName)
        return nullptr;
    for (auto& pEntry : sm_pCurrent->m_entries) {
        if (strcmp(pEntry->name, szName) == 0)
            return pEntry.get();
    }
    return nullptr;
}

const char* ToolkitTest::AddEntry(i32 iWidth, i32 iHeight)
{
    auto pEntry = std::make_unique<vyoAtlasEntry>();
    // The number of entries so far makes the name unique within a test: toolkit_test_0.png, then
    // toolkit_test_1.png.
    StrFormat(pEntry->name, sizeof(pEntry->name), "toolkit_test_%d.png", (int)m_entries.size());
    pEntry->width = pEntry->drawnWidth = (i16)iWidth;
    pEntry->height = pEntry->drawnHeight = (i16)iHeight;
    m_entries.push_back(std::move(pEntry));
    // The name lives inside the heap-allocated entry, so the pointer stays good when the vector
    // grows.
    return m_entries.back()->name;
}

vyoImageStrip* ToolkitTest::MakeStrip(i32 iCellW, i32 iCellH, i32 iColumns)
{
    vyoImageStrip* pStrip = new vyoImageStrip(AddEntry(iCellW * iColumns, iCellH), iColumns);
    // Kept as a pointer to the grid base class, so one list owns strips and grids alike.
    m_grids.emplace_back(pStrip);
    return pStrip;
}

vyoImageGrid* ToolkitTest::MakeGrid(i32 iCellW, i32 iCellH, i32 iColumns, i32 iRows)
{
    vyoImageGrid* pGrid = new vyoImageGrid(AddEntry(iCellW * iColumns, iCellH * iRows), iColumns, iRows);
    m_grids.emplace_back(pGrid);
    return pGrid;
}

void ToolkitTest::Pump()
{
    vyoGraphics::Instance()->PumpInput();
}

void ToolkitTest::Press(i32 x, i32 y)
{
    vyoInputQueue::Instance()->PushButton(true, x, y);
    Pump();
}

void ToolkitTest::Release(i32 x, i32 y)
{
    vyoInputQueue::Instance()->PushButton(false, x, y);
    Pump();
}

void ToolkitTest::Tap(i32 x, i32 y)
{
    // Press pumps before the release is queued, so the two arrive in separate pumps.
    Press(x, y);
    Release(x, y);
}

void ToolkitTest::Hover(i32 x, i32 y)
{
    vyoInputQueue::Instance()->PushMove(x, y);
    Pump();
}

void ToolkitTest::Type(const char* szChars)
{
    for (const char* p = szChars; *p; ++p)
        vyoEventManager::Instance()->DispatchKey(eKey_Char, 0, (u8)*p);
}

void ToolkitTest::Tick(vyoScene& scene)
{
    // An open dialog takes the update in place of the scene, which then stands still.
    if (vyoDialog* pTop = m_pState->GetTopDialog())
        pTop->DoUpdate();
    else
        scene.DoUpdate();
    Pump();
}
