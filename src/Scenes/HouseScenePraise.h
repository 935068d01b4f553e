#pragma once
// Praise and scolding: the player's only say in what a villager chooses to
// do. Praise raises the learned weight of the behaviour the villager is
// doing and restarts it with a little cheer (the third praise of one
// behaviour in a row is nagging: it runs off); scolding lowers the weight
// and sends the villager off.
class CVillager;

namespace HouseScenePraise {
void Praise(CVillager& v);
void Scold(CVillager& v);
// Whether praise leaves behaviour iBehavior alone (chores the player's
// praise would only interrupt, running off, being confused...).
bool IsExempt(int iBehavior);
} // namespace HouseScenePraise
