// No weather yet: the sky stays clear and nothing is drawn.
#include "House/Weather.h"

void CWeather::LoadImages() {}
void CWeather::FreeImages() {}
void CWeather::SetKind(i32) {}
void CWeather::SetNextKind(i32) {}
i32 CWeather::GetKind() { return eWeather_Clear; }
void CWeather::Update() {}
void CWeather::Draw() {}
