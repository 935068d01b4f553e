// No potion effects yet.
#include "Game/Potion.h"

void CPotion::OnDetach(CVillager&, i32) {}
