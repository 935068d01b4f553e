// The image side of the background tiles: atlas entries found by name and
// drawn through the graphics facade.
#include "House/WorldMap.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImage.h"

// A name the atlas does not hold gives no tile.
vyoImage* WorldMapCreateTileImage(const char* szName)
{
    vyoImage* pImage = new vyoImage(szName);
    if (pImage->GetEntry())
        return pImage;
    delete pImage;
    return nullptr;
}

void WorldMapReleaseTileImage(vyoImage* pImage)
{
    delete pImage;
}

void WorldMapDrawTileImage(vyoImage* pImage, i32 x, i32 y)
{
    if (vyoGraphics* pGraphics = vyoGraphics::Instance())
        pGraphics->DrawImage(pImage, x, y);
}
