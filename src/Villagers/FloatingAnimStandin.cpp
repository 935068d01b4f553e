// No effects yet: nothing to load or free.
#include "Villagers/FloatingAnim.h"

void CFloatingAnim::LoadImages() {}
void CFloatingAnim::FreeImages() {}
