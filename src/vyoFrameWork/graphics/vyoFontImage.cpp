#include "graphics/vyoFontImage.h"

namespace {
vyoFontImageFactory s_pFactory = nullptr;
}

vyoFontImage* CreateFontImage(const char* szName)
{
    if (!szName)
        return nullptr;
    return s_pFactory ? s_pFactory(szName) : CreateAtlasFontImage(szName);
}

void SetFontImageFactory(vyoFontImageFactory pFactory)
{
    s_pFactory = pFactory;
}
