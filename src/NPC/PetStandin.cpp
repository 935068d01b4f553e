// No pets yet: the spare pet neither moves nor reacts.
#include "NPC/Pet.h"

void CPet::OnTapped() {}
void CPet::OnPickedUp() {}
void CPet::OnDropped() {}
void CPet::SetFeetPosition(vyoPoint) {}
vyoPoint CPet::GetFeetPosition() const { return vyoPoint(); }
