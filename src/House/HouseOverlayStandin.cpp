// No overlays yet: the house shows its background only.
#include "House/HouseOverlay.h"

void CHouseOverlay::LoadImages() {}
void CHouseOverlay::FreeImages() {}
void CHouseOverlay::Rebuild() {}
void CHouseOverlay::Draw() {}
void CHouseOverlay::SetTipImage(vyoImage*, i32, i32) {}
void CHouseOverlay::ClearTipImage() {}
void CHouseOverlay::DrawTipImage() {}
