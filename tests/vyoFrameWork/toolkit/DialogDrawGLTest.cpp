// The stack drawn through the real renderer: the scene under its dialog,
// and the panel's opacity while fading and when shown non-blocking.
#include "ToolkitFixture.h"
#include "core/vyoEventManager.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoRenderer.h"
#include "support/GLTestContext.h"
#include "toolkit/demo/vyoToolkitDemoScene.h"
#include <cmath>

namespace {

// The demonstration's colours: the scene's backdrop and the dialog's panel.
constexpr f32 c_scene[3] = {0x10 / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f};
constexpr f32 c_panel[3] = {0.94f, 0.88f, 0.75f};

class DialogDrawGLTest : public GLTestContext {
protected:
    void SetUp() override
    {
        GLTestContext::SetUp();
        vyoRenderer::Init(m_iWidth, m_iHeight);
        vyoGraphics::Create(m_iWidth, m_iHeight, "Toolkit", true, 32);
    }
    void TearDown() override
    {
        vyoEventManager::Destroy();
        vyoGraphics::Destroy();
        vyoRenderer::Shutdown();
        GLTestContext::TearDown();
    }
    void DrawFrame(vyoScene& top)
    {
        vyoRenderer::BeginFrame(0, m_iWidth, m_iHeight);
        top.DoDraw();
        vyoRenderer::EndFrame();
    }
    void ExpectColour(i32 x, i32 y, const f32 (&rgb)[3], f32 fAlpha, const f32 (&under)[3])
    {
        const u32 px = ReadPixel(x, y);
        for (i32 i = 0; i < 3; ++i) {
            const f32 expected = (rgb[i] * fAlpha + under[i] * (1.0f - fAlpha)) * 255.0f;
            EXPECT_NEAR((f32)((px >> (8 * i)) & 0xFF), expected, 2.0f) << "channel " << i << " at " << x << ", " << y;
        }
    }

    FakeTime m_time;
    ToolkitGameState m_state;
};

TEST_F(DialogDrawGLTest, PanelCoversTheSceneAtItsAlpha)
{
#if defined(__SANITIZE_ADDRESS__)
    // Run by ctest in the sanitizer build, this process ends with the leak
    // checker's own thread crashing (signal 11 while it stops the driver's
    // threads at exit) after every check has passed; the release build runs
    // the test.
    GTEST_SKIP() << "the leak checker crashes at this process's exit";
#endif
    struct Case {
        u8 uFlags;
        i32 iTicks;
        f32 fAlpha;
    };
    const Case cases[] = {
        {0, 10, 1.0f}, // fully faded in
        {0, 5, 0.5f},  // half way
        {eDialogShow_NonBlocking, 10, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.uFlags << " after " << c.iTicks);
        vyoToolkitDemoArt art;
        vyoToolkitDemoScene scene(art);
        scene.SetActive(true);
        vyoToolkitDemoDialog* pDialog = new vyoToolkitDemoDialog(art);
        ASSERT_EQ(pDialog->Show(&scene, c.uFlags), 0);
        for (i32 i = 0; i < c.iTicks; ++i)
            pDialog->DoUpdate();

        DrawFrame(*pDialog);
        ExpectColour(700, 500, c_scene, 1.0f, c_scene);
        ExpectColour(400, 250, c_panel, c.fAlpha, c_scene);

        pDialog->Close();
        while (m_state.GetTopDialog())
            m_state.GetTopDialog()->DoUpdate();
        EXPECT_EQ(scene.GetDialogResult(), 0);
        scene.SetActive(false);
    }
}

} // namespace
