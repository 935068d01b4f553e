/*
 * Checks the list of scene elements that is filled during a frame and then drawn in sorted order
 * through one callback per element type. The fixture registers two callbacks that only note what
 * they were asked to draw, so the tests can compare the order. Begin sets the view's offset and
 * scale and has to come before elements are added.
 */
#include "Utils/SceneManager.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Pairs of element type and index. It is a global because the callbacks are plain functions that
// receive the index alone.
std::vector<std::pair<i32, i32>> g_drawn;

void DrawVillager(i32 i) { g_drawn.push_back({eSceneElement_Villager, i}); }
void DrawFurniture(i32 i) { g_drawn.push_back({eSceneElement_Furniture, i}); }

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_drawn.clear();
        CSceneManager::SetOwnerCallback(eSceneElement_Villager, DrawVillager);
        CSceneManager::SetOwnerCallback(eSceneElement_Furniture, DrawFurniture);
        CSceneManager::Begin(vyoPoint(-100, -50), 1.0f);
    }
    void TearDown() override
    {
        // The manager is static and would otherwise keep pointers to this test's functions.
        CSceneManager::SetOwnerCallback(eSceneElement_Villager, nullptr);
        CSceneManager::SetOwnerCallback(eSceneElement_Furniture, nullptr);
    }
};

} // namespace

TEST_F(SceneManagerTest, DrawsByLayerThenDepthKeepingEqualKeysInOrder)
{
    CSceneManager::AddElement(eSceneElement_Villager, 1, 2, 300);
    CSceneManager::AddElement(eSceneElement_Furniture, 2, 2, 250);
    CSceneManager::AddElement(eSceneElement_Villager, 3, 4, 0);
    CSceneManager::AddElement(eSceneElement_Villager, 4, 4, -8); // negative depth sorts lower in its layer
    CSceneManager::AddElement(eSceneElement_Furniture, 5, 3, 900);
    CSceneManager::AddElement(eSceneElement_Villager, 6, 4, 0);  // same key as 3: after it
    CSceneManager::AddElement(6, 7, 0, 0);                          // a type nobody draws
    CSceneManager::DrawAll();
    // Layer 2 comes first, with depth 250 before 300, then layer 3, then layer 4 with -8 before
    // the two zeros. Type 6 has the lowest layer but no callback, so it leaves no entry.
    std::vector<std::pair<i32, i32>> expected = {
        {9, 2}, {7, 1}, {9, 5}, {7, 4}, {7, 3}, {7, 6},
    };
    EXPECT_EQ(g_drawn, expected);
}

TEST_F(SceneManagerTest, FullListDropsFurtherElements)
{
    for (i32 i = 0; i < SceneManager_c_iMaxElements; ++i)
        ASSERT_TRUE(CSceneManager::AddElement(eSceneElement_Villager, i, 1, 0));
    // Layer 0 would sort ahead of the rest, so an element wrongly let in would change the count or
    // push out the last one checked below.
    EXPECT_FALSE(CSceneManager::AddElement(eSceneElement_Villager, 9999, 0, 0));
    EXPECT_EQ(CSceneManager::GetElementCount(), SceneManager_c_iMaxElements);
    CSceneManager::DrawAll();
    ASSERT_EQ(g_drawn.size(), (size_t)SceneManager_c_iMaxElements);
    EXPECT_EQ(g_drawn.back().second, SceneManager_c_iMaxElements - 1);
}

TEST_F(SceneManagerTest, WorldToScreenScalesThenOffsets)
{
    CSceneManager::Begin(vyoPoint(-100, -50), 0.5f);
    EXPECT_EQ(CSceneManager::GetViewPercent(), 50);
    // x is 301 * 0.5 - 100 = 50.5 and y is 201 * 0.5 - 50 = 50.5, both cut to 50. Offsetting
    // before scaling would give x = 100 instead.
    EXPECT_EQ(CSceneManager::WorldToScreen(vyoPoint(301, 201)), vyoPoint(50, 50));
    EXPECT_EQ(CSceneManager::GetElementCount(), 0);
}
