// Temporary: the tile images wait for the framework's image handles; until
// they are there no tile is created, so nothing is drawn.
#include "House/WorldMap.h"

vyoImage* WorldMapCreateTileImage(const char*)
{
    return nullptr;
}

void WorldMapReleaseTileImage(vyoImage*)
{
}

void WorldMapDrawTileImage(vyoImage*, i32, i32)
{
}
