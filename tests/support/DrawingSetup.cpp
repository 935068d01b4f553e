/*
 * Brings the drawing stack up in order and takes it down again, resetting the platform's paths
 * after each change of the bundle folder.
 */
#include "support/DrawingSetup.h"
#include "Platform/PlatformPaths.h"
#include "Utils/ImageManager.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoRenderer.h"
#include "graphics/vyoTexturePages.h"

void DrawingSetup::Start(i32 iWidth, i32 iHeight)
{
    m_bundle.emplace(KH_BUNDLE_DIR);
    PlatformResetPaths();
    // The pages of an earlier test may still be up.
    vyoTexturePages::Shutdown();
    vyoRenderer::Init(iWidth, iHeight);
    vyoTexturePages::Init(80);
    vyoGraphics::Create(iWidth, iHeight, "test", true, 32);
}

void DrawingSetup::Stop()
{
    // Goes first, while the graphics facade and the texture pages are still up.
    CImageManager::DestroyInstance();
    vyoGraphics::Destroy();
    vyoTexturePages::Shutdown();
    vyoRenderer::Shutdown();
    m_bundle.reset();
    PlatformResetPaths();
}
