// Temporary: stands in for the texture-atlas font image until the image
// handles and the renderer are in. No entry is found, so fonts stay unloaded.
#include "graphics/vyoFontImage.h"

vyoFontImage* CreateAtlasFontImage(const char*)
{
    return nullptr;
}
