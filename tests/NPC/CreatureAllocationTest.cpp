/*
 * Fills the house with pets and birds and creates the butterfly flock, then runs their updates
 * inside an allocation counter's scope, so setup stays outside the measurement.
 */
#include "CreatureFixture.h"
#include "NPC/Pet.h"
#include "NPC/PetManager.h"
#include "Utils/TextManager.h"
#include "support/AllocationCounter.h"

namespace {

// The creatures move in every tick of the house: none of it may allocate.
TEST_F(CreatureTest, ATickOfThirtyPetsBirdsAndButterfliesAllocatesNothing)
{
    FixedRandom random;
    CPetManager::Reset();
    for (i32 i = 0; i < CPetManager::c_iMaxPets; ++i)
        ASSERT_EQ(CPetManager::AddPet(CPetManager::c_iFirstKind + i % 14, 300 + 40 * i, 900), i);
    CBird::Load();
    for (i32 i = 0; i < Bird_c_iMaxBirds; ++i)
        CBird::Add(vyoPoint(150 + 20 * i, 1300), true);
    CButterflyFlock::Instance();
    CTextManager::Instance(); // the game's lives from the start
    i32 iMoved = 0;
    {
        AllocationCounter counter;
        for (i32 i = 0; i < 3000; ++i) {
            // One second per 30 updates: the 3000 updates span 100 seconds, so pet steps timed in
            // seconds can expire and be replaced while counting.
            if (i % 30 == 0)
                m_time.AdvanceSeconds(1);
            CPetManager::Update();
            CBird::Update();
            CButterflyFlock::Update();
            iMoved += CPetManager::GetPet(i % 30).m_iVx != 0;
        }
        EXPECT_EQ(counter.Count(), 0);
    }
    // Without this, a count of zero could come from pets that stood idle throughout.
    EXPECT_GT(iMoved, 0) << "the pets did walk";
    CPetManager::Reset();
    CTextManager::DestroyInstance();
}

} // namespace
