// No likes or dislikes yet: nothing is liked, disliked or added.
#include "Villagers/VillagerLikes.h"

bool CVillagerLikes::Add(i32) { return false; }
i32 CVillagerLikes::AddRandom() { return -1; }
bool CVillagerLikes::Has(i32) const { return false; }
const char* CVillagerLikes::Text() const { return ""; }

void CVillagerDislikes::Clear() {}
bool CVillagerDislikes::Remove(i32) { return false; }
bool CVillagerDislikes::Has(i32) const { return false; }
const char* CVillagerDislikes::Text() const { return ""; }
void CVillagerLikes::Randomize() {}
void CVillagerDislikes::Randomize(const CVillagerLikes&) {}
