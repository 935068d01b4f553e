#include "graphics/vyoGraphics.h"
#include "graphics/vyoRenderer.h"
#include "support/GLTestContext.h"
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class GraphicsClipTest : public GLTestContext {
protected:
    void SetUp() override
    {
        {
#if defined(__SANITIZE_ADDRESS__)
            // The GL driver keeps a few allocations of its own for the whole
            // process; they are not ours to free.
            __lsan::ScopedDisabler driverAllocations;
#endif
            GLTestContext::SetUp();
        }
        vyoRenderer::Init(800, 600);
    }
    void TearDown() override
    {
        vyoGraphics::Destroy();
        vyoRenderer::Shutdown();
        GLTestContext::TearDown();
    }
};

TEST_F(GraphicsClipTest, FacadeClipSwitchesTheRenderersClip)
{
    vyoGraphics* g = vyoGraphics::Create(800, 600, "t", false, 32);
    EXPECT_FALSE(vyoRenderer::IsClipEnabled());
    g->SetClipRect(vyoPoint(64, 0), vyoPoint(800, 562));
    EXPECT_TRUE(vyoRenderer::IsClipEnabled());
    g->ClearClipRect();
    EXPECT_FALSE(vyoRenderer::IsClipEnabled());
    EXPECT_EQ(g->GetClipRect(), (vyoRect{0, 0, 800, 600}));
}

} // namespace
