#include "Scenes/HouseSceneParts.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

TEST(HouseSceneParts, EveryRowIsNamedOnceAndHasAHook)
{
    std::set<std::string> names;
    for (i32 i = 0; i < HouseSceneParts::Count(); ++i) {
        const HouseScenePart& p = HouseSceneParts::Rows()[i];
        ASSERT_NE(p.szName, nullptr);
        EXPECT_TRUE(names.insert(p.szName).second) << p.szName;
        EXPECT_TRUE(p.Update || p.QueueWorld || p.DrawOver || p.OnMouse || p.OnActivate || p.OnDialogClosed) << p.szName;
    }
}

// Touches go from the last row to the first: the camera drag must be the
// first row, or it would take touches meant for what is drawn over it.
TEST(HouseSceneParts, TheCameraDragIsOfferedTouchesLast)
{
    ASSERT_GT(HouseSceneParts::Count(), 0);
    EXPECT_STREQ(HouseSceneParts::Rows()[0].szName, "camera");
    for (i32 i = 1; i < HouseSceneParts::Count(); ++i)
        EXPECT_STRNE(HouseSceneParts::Rows()[i].szName, "camera");
}

// The house overlays draw straight onto the background tiles: no other part
// may draw or queue before them, or it would end up under the overlays.
TEST(HouseSceneParts, TheHouseOverlaysAreTheFirstToDraw)
{
    for (i32 i = 0; i < HouseSceneParts::Count(); ++i) {
        const HouseScenePart& p = HouseSceneParts::Rows()[i];
        if (p.QueueWorld || p.DrawOver) {
            EXPECT_STREQ(p.szName, "house overlays");
            return;
        }
    }
    ADD_FAILURE() << "no part draws";
}
