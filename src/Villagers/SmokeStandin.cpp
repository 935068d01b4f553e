// No smoke emitters yet.
#include "Villagers/Smoke.h"

void CSmoke::Update() {}
