// Temporary: stands in for the renderer and the atlas pages until they are
// in the build. Nothing is found and nothing is drawn.
#include "graphics/vyoRenderer.h"
#include "graphics/vyoTexturePages.h"

vyoAtlasEntry* vyoTexturePages::FindEntry(const char*) { return nullptr; }
bool vyoRenderer::DrawQuad(vyoAtlasEntry*, vyoPoint, vyoPoint, vyoPoint, vyoPoint, u8, f32, f32, f32, f32, f32) { return false; }
bool vyoRenderer::FillRect(vyoPoint, vyoPoint, f32, f32, f32, f32) { return false; }
bool vyoRenderer::DrawLine(f32, f32, f32, f32, f32, f32, f32, f32, f32, f32, f32, f32) { return false; }
bool vyoRenderer::IsClipEnabled() { return false; }
