// The falling leaves are set up with the world's images but never fall.
// Their set-up holds back the random positional sounds, so those stay
// silent until the first change of the weather in a run.
#include "House/FallingLeaves.h"
#include "Utils/EnvironmentalSound.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"

namespace {
constexpr i32 c_leaves[] = {eImage_Leaf1, eImage_Leaf2, eImage_Leaf3};
bool s_bLoaded = false;
} // namespace

void CFallingLeaves::LoadImages()
{
    CEnvironmentalSound::HoldRandom();
    if (s_bLoaded)
        return;
    for (i32 iImage : c_leaves)
        CImageManager::Instance()->GetImage(iImage);
    s_bLoaded = true;
}

void CFallingLeaves::FreeImages()
{
    if (!s_bLoaded)
        return;
    for (i32 iImage : c_leaves)
        CImageManager::Instance()->Release(iImage, false);
    s_bLoaded = false;
}
