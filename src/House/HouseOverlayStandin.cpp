// No overlays yet: the house shows its background only.
#include "House/HouseOverlay.h"
#include "House/HouseOverlayStandin.h"

void CHouseOverlay::LoadImages() {}
void CHouseOverlay::FreeImages() {}
void CHouseOverlay::Rebuild() { ++HouseOverlayStandin::State().iRebuilds; }
void CHouseOverlay::Draw() {}
void CHouseOverlay::SetTipImage(vyoImage*, i32, i32) {}
void CHouseOverlay::ClearTipImage() {}
void CHouseOverlay::DrawTipImage() {}
