// The furniture in the world draw list: which records are queued, on which
// layer and depth, and a full house fitting in the list with everything
// else a frame queues.
#include "support/FurnitureHouse.h"
#include "NPC/PetManager.h"
#include "Utils/SceneManager.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/VillagerManager.h"

#include <map>

namespace {

using namespace FurnitureHouseKinds;

class FurnitureDrawTest : public FurnitureHouse {
protected:
    // What the list holds for the furniture: record index -> key.
    static std::map<i32, i32> Queued()
    {
        CSceneManager::Begin(vyoPoint(0, 0), 1.0f);
        CFurnitureManager::QueueDrawElements();
        std::map<i32, i32> queued;
        for (i32 i = 0; i < CSceneManager::GetElementCount(); ++i) {
            const SceneElement& e = CSceneManager::GetElement(i);
            EXPECT_EQ(e.ownerType, eSceneElement_Furniture);
            queued[e.ownerIndex] = e.key;
        }
        return queued;
    }
    static i32 Key(i32 iLayer, i32 iDepth) { return (iLayer << 16) + iDepth; }
};

TEST_F(FurnitureDrawTest, ThePlacedPiecesAreQueuedByLayerAndDepth)
{
    Camera.SetOrigin(vyoPoint(0, 100));
    const i32 iCouch = Place(c_iCouch, 400, 600);
    const i32 iBowl = Place(c_iBowl, 300, 500);
    CFurnitureManager::AddToInventory(c_iBed);
    // A pet living in the house is the pet manager's to draw.
    CFurnitureManager::AddToInventory(572);
    R(3).uFlags |= eFurnitureFlag_Placed;
    R(3).aUsers[0] = 4;
    EXPECT_EQ(Queued(), (std::map<i32, i32>{{iCouch, Key(5, 600)}, {iBowl, Key(6, 500)}}));

    // In edit mode the selected piece rises to layer 6; the dragged one
    // leaves the world for the bar when it comes near the screen's top.
    CFurnitureManager::SetEditMode(true);
    S().iSelected = iCouch;
    CFurnitureManager::ShowRotationArrows();
    EXPECT_EQ(Queued()[iCouch], Key(6, 600));
    CFurnitureManager::BeginMove();
    EXPECT_EQ(Queued()[iCouch], Key(5, 600)) << "dragged, it keeps its own layer";
    R(iCouch).y = 100 + 84;
    EXPECT_EQ(Queued().count(iCouch), 0u);

    // A piece dragged out of the bar joins the world once it is clear of it.
    CFurnitureManager::DropFurniture();
    const i32 iBed = R(1).mId == c_iBed ? 1 : -1;
    ASSERT_EQ(iBed, 1) << "the couch let go moved to the end";
    S().iSelected = iBed;
    CFurnitureManager::BeginMove();
    R(iBed).y = 100 + 84;
    EXPECT_EQ(Queued().count(iBed), 0u);
    R(iBed).y = 100 + 85;
    EXPECT_EQ(Queued()[iBed], Key(5, 185));

    S().iSoldId = c_iBowl;
    S().ptSold = vyoPoint(1800, 1900);
    EXPECT_EQ(Queued()[-1], Key(5, 1900)) << "the piece carried away after a sale";
}

// Everything a frame of a full house queues fits: every piece, every
// villager slot, pet, bird, settled flake and floating effect.
TEST_F(FurnitureDrawTest, AFullHouseFitsInTheDrawList)
{
    for (i32 i = 0; i < Furniture_c_iMaxRecords; ++i) {
        CFurnitureManager::AddToInventory(c_iBowl);
        R(i).uFlags |= eFurnitureFlag_Placed;
        R(i).y = 200 + i;
    }
    S().iSoldId = c_iCouch;
    CSceneManager::Begin(vyoPoint(0, 0), 1.0f);
    CFurnitureManager::QueueDrawElements();
    ASSERT_EQ(CSceneManager::GetElementCount(), Furniture_c_iMaxRecords + 1);
    const i32 c_iBirds = 9, c_iSettledFlakes = 256;
    const std::pair<i32, i32> others[] = {{eSceneElement_Villager, VillagerManager_c_iNumSlots},
                                          {eSceneElement_Pet, CPetManager::c_iMaxPets},
                                          {eSceneElement_Bird, c_iBirds},
                                          {eSceneElement_Weather, c_iSettledFlakes},
                                          {eSceneElement_Effect, FloatingAnim_c_iNumSlots}};
    i32 iExpected = Furniture_c_iMaxRecords + 1;
    for (auto [iType, n] : others) {
        for (i32 i = 0; i < n; ++i)
            ASSERT_TRUE(CSceneManager::AddElement(iType, i, 5, i)) << iType << " " << i;
        iExpected += n;
    }
    EXPECT_EQ(CSceneManager::GetElementCount(), iExpected);
}

} // namespace
