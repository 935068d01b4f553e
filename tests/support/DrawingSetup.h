#pragma once
// The drawing stack as the tests that draw the bundle's pictures set it up:
// the bundle folder pointed at the generated bundle, the renderer and 80
// texture-page slots at the given size, and the drawing facade. Stop takes
// it down in the reverse order, with the image manager that drawing filled.
// A fixture that draws and reads pixels back derives from GLDrawTest, which
// opens the GL context first.
#include "support/GLTestContext.h"
#include "support/ScopedBundle.h"
#include <optional>

class DrawingSetup {
public:
    void Start(i32 iWidth, i32 iHeight);
    void Stop();

private:
    std::optional<ScopedBundle> m_bundle;
};

class GLDrawTest : public GLTestContext {
protected:
    void SetUp() override
    {
        GLTestContext::SetUp();
        m_drawing.Start(m_iWidth, m_iHeight);
    }
    void TearDown() override
    {
        m_drawing.Stop();
        GLTestContext::TearDown();
    }

    DrawingSetup m_drawing;
};
