/*
 * Checks the scene table against the game's scene ids and against the loading scene's lifetime.
 * One test walks the rows and collects keys and destroy ranks; the others create the loading scene
 * themselves and look at it through the table. That scene and the lifecycle trace are global, so
 * each test destroys the scene it made and clears the trace before reading it.
 */
#include "Game/LifecycleTrace.h"
#include "Game/theGame.h"
#include "Game/theGameState.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/SceneTable.h"
#include "support/RankColumn.h"
#include <set>

TEST(SceneTable, RowsAreKeyedByTheSceneIdsThatHaveAScene)
{
    std::set<i32> keys;
    std::vector<i32> ranks;
    for (i32 i = 0; i < SceneTable::GetRowCount(); ++i) {
        const SceneRow& row = SceneTable::GetRow(i);
        // insert reports false for a key already in the set, so two rows sharing an id fail here.
        EXPECT_TRUE(keys.insert(row.iId).second) << row.szName;
        ranks.push_back(row.iDestroyRank);
        EXPECT_NE(row.iDestroyRank, 0) << row.szName;
        // A scene made at a step or at the start has its Create; one made
        // by its Get, or never, has none.
        const bool bMadeByTheGame = row.iCreatedAt == SceneTable_c_iAtStart ||
                                    (row.iCreatedAt >= 0 && row.iCreatedAt < theGame::c_iLoadingComplete);
        EXPECT_EQ(row.Create != nullptr, bMadeByTheGame) << row.szName;
        EXPECT_TRUE(bMadeByTheGame || row.iCreatedAt == SceneTable_c_iOnFirstUse ||
                    row.iCreatedAt == SceneTable_c_iNever)
            << row.szName;
    }
    ExpectDistinctRanks(ranks, "destroy");
    // The loop adds 13 ids, 0 to 15 without 2, 3 and 14; a row added or dropped must be matched
    // here.
    std::set<i32> expected = {SceneTable_c_iSplash};
    for (i32 iId = 0; iId <= 15; ++iId)
        if (iId != 2 && iId != 3 && iId != 14)
            expected.insert(iId);
    EXPECT_EQ(keys, expected);
}

TEST(SceneTable, OnlyTheHouseAndTheTitleMenuEndTheLoadingScene)
{
    struct Case {
        i32 iActivated;
        bool bEnds;
    } cases[] = {
        {eScene_Main, true}, {eScene_Menu, true}, {eScene_Villager, false}, {eScene_Loading, false},
        {eScene_Store, false}, {2, false}, {SceneTable_c_iSplash, false},
    };
    for (const Case& c : cases) {
        theLoadingScene::Create();
        // Cleared after Create, so that only what EndScenesReplacedBy causes is looked up below.
        LifecycleTrace::Clear();
        SceneTable::EndScenesReplacedBy(c.iActivated);
        EXPECT_EQ(theLoadingScene::Get() == nullptr, c.bEnds) << c.iActivated;
        EXPECT_EQ(LifecycleTrace::Find("theLoadingScene", eHook_DestroyScene), c.bEnds ? 0 : -1) << c.iActivated;
        // Gone already: nothing is ended twice.
        theLoadingScene::Destroy();
        // Drops whatever the Destroy above traced, so the count of 0 speaks for the second call
        // alone.
        LifecycleTrace::Clear();
        SceneTable::EndScenesReplacedBy(c.iActivated);
        EXPECT_EQ(LifecycleTrace::GetCount(), 0) << c.iActivated;
    }
}

TEST(SceneTable, TheLoadingBarIsSetOnlyWhileTheLoadingSceneExists)
{
    SceneTable::SetLoadingProgress(40); // no scene: nothing happens
    theLoadingScene* pLoading = theLoadingScene::Create();
    EXPECT_EQ(SceneTable::GetScene(eScene_Loading), pLoading);
    EXPECT_EQ(SceneTable::GetScene(SceneTable_c_iSplash), nullptr);
    SceneTable::SetLoadingProgress(60);
    EXPECT_EQ(pLoading->GetProgress(), 60);
    theLoadingScene::Destroy();
}
