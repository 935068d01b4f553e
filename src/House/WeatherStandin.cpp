// No weather yet: nothing to load or free.
#include "House/Weather.h"

void CWeather::LoadImages() {}
void CWeather::FreeImages() {}
