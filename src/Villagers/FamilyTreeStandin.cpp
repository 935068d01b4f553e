// No family tree yet: the loaded family counts as one generation (see the
// seam), which holds no entry, no news and no room for children.
#include "Villagers/FamilyTree.h"
#include "Villagers/FamilyTreeStandin.h"

i32 CFamilyTree::GenerationCount() { return FamilyTreeStandin::State().iGenerations; }
const CFamilyGeneration* CFamilyTree::Generation(i32) { return nullptr; }
const CFamilyGeneration* CFamilyTree::CurrentGeneration() { return nullptr; }
i32 CFamilyTree::GetEvictMark() { return 0; }
bool CFamilyTree::IsEnded(bool) { return false; }
bool CFamilyTree::IsNew() { return false; }
void CFamilyTree::ClearNew() {}
bool CFamilyTree::NeedsSpouse() { return false; }
i32 CFamilyTree::LivingChildren() { return 0; }
i32 CFamilyTree::ChildPlacesLeft() { return 0; }
bool CFamilyTree::StartGeneration(const CVillager&, i32) { return false; }
bool CFamilyTree::StartNewGeneration(const CVillager&) { return false; }
void CFamilyTree::DropOldest() {}
void CFamilyTree::AddSpouse(const CVillager&, const CVillager&) {}
bool CFamilyTree::AddChild(const CVillager&) { return false; }
void CFamilyTree::Refresh() {}
void CFamilyTree::Reset() {}
