// Compiles on its own: the header brings everything it uses.
#include "Villagers/FamilyTree.h"
