// No overlays yet: the house shows its background only.
#include "House/HouseOverlay.h"

void CHouseOverlay::LoadImages() {}
void CHouseOverlay::FreeImages() {}
void CHouseOverlay::Rebuild() {}
