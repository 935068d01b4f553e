/*
 * Builds a constant table of scene rows from SceneTable.inc and creates, finds, replaces and
 * deletes scenes by walking it. Each row holds plain function pointers made for its scene class,
 * so the loops need not know the class. Row order sets the order of creation, while the destroy
 * rank alone sets the order of deletion.
 */
#include "Scenes/SceneTable.h"
#include "Game/LifecycleTrace.h"
#include "Game/RankOrder.h"
#include "Game/theGameState.h"
#include "Scenes/AchievementsScene.h"
#include "Scenes/AdoptionScene.h"
#include "Scenes/AlignVillagerScene.h"
#include "Scenes/CollectionScene.h"
#include "Scenes/DatingScene.h"
#include "Scenes/FamilyTreeScene.h"
#include "Scenes/HelpScene.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/MainScene.h"
#include "Scenes/MenuScene.h"
#include "Scenes/ScrollingStoreScene.h"
#include "Scenes/SplashScene.h"
#include "Scenes/StoryScene.h"
#include "Scenes/VillagerScene.h"
#include "core/vyoAssert.h"

namespace {

// A row stores a function returning void, so this wrapper drops the pointer that T::Create
// returns.
template <class T>
void CreateOf()
{
    T::Create();
}

// Function pointers with different return types do not convert, so the T* is turned into a
// vyoScene* here.
template <class T>
vyoScene* GetOf()
{
    return T::Get();
}

#define SCENE(key, T, createdAt, destroyRank, ends) {key, #T, CreateOf<T>, GetOf<T>, T::Destroy, createdAt, destroyRank, ends}
// For classes without a Create: the null pointer makes CreateScenes pass the row over.
#define SCENE_GOT(key, T, createdAt, destroyRank, ends) {key, #T, nullptr, GetOf<T>, T::Destroy, createdAt, destroyRank, ends}

constexpr SceneRow c_scenes[] = {
#include "Scenes/SceneTable.inc"
};
constexpr i32 c_iNumScenes = (i32)vyoCountOf(c_scenes);
static_assert(RanksAreDistinct(c_scenes, &SceneRow::iDestroyRank), "two scenes share a deletion rank");

constexpr i32 HighestSceneId()
{
    i32 iHighest = -1;
    for (const SceneRow& row : c_scenes)
        iHighest = row.iId > iHighest ? row.iId : iHighest;
    return iHighest;
}

#undef SCENE
#undef SCENE_GOT

const SceneRow* FindRow(i32 iKey)
{
    for (const SceneRow& row : c_scenes)
        if (row.iId == iKey)
            return &row;
    return nullptr;
}

} // namespace

namespace SceneTable {

i32 GetRowCount() { return c_iNumScenes; }
i32 GetHighestSceneId() { return HighestSceneId(); }

const SceneRow& GetRow(i32 i)
{
    VYO_ASSERT(i >= 0 && i < c_iNumScenes);
    return c_scenes[i];
}

vyoScene* GetScene(i32 iScene)
{
    // The splash scene's key is no scene id.
    const SceneRow* pRow = iScene < 0 ? nullptr : FindRow(iScene);
    return pRow ? pRow->Get() : nullptr;
}

void CreateScenes(i32 iCreatedAt)
{
    for (const SceneRow& row : c_scenes) {
        if (row.iCreatedAt != iCreatedAt || !row.Create)
            continue;
        LifecycleTrace::Record(row.szName, eHook_CreateScene);
        row.Create();
    }
}

void EndScenesReplacedBy(i32 iScene)
{
    const SceneRow* pRow = iScene < 0 ? nullptr : FindRow(iScene);
    // The negative keys are looked up here too: -1 finds the splash row, while -2 finds nothing as
    // long as no row uses it as its key.
    const SceneRow* pEnded = pRow ? FindRow(pRow->iEnds) : nullptr;
    if (!pEnded || !pEnded->Get())
        return;
    LifecycleTrace::Record(pEnded->szName, eHook_DestroyScene);
    pEnded->Destroy();
}

void DestroyAll()
{
    // Runs for each row whether or not its scene exists, so every Destroy must cope with a missing
    // scene.
    ForEachByRank(c_scenes, c_iNumScenes, &SceneRow::iDestroyRank, [](const SceneRow& row) {
        LifecycleTrace::Record(row.szName, eHook_DestroyScene);
        row.Destroy();
    });
}

void SetLoadingProgress(i32 iPercent)
{
    if (theLoadingScene* pLoading = theLoadingScene::Get())
        pLoading->SetProgress(iPercent);
}

} // namespace SceneTable
