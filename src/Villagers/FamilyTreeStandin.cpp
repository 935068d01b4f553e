/*
 * Answers from one shared record: with no children, six places are left.
 */
#include "Villagers/FamilyTree.h"
#include "Villagers/FamilyTreeStandin.h"

i32 CFamilyTree::GenerationCount() { return FamilyTreeStandin::State().iGenerations; }
i32 CFamilyTree::ChildPlacesLeft() { return 6 - FamilyTreeStandin::State().iChildren; }
