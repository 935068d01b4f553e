// Until the pets exist the family has none: every index answers the spare,
// and no pet is taken in. The pets' record block is kept as loaded by the
// record-block table, which these hooks are not in yet.
#include "NPC/PetManager.h"
#include "NPC/Pet.h"
#include "NPC/PetManagerStandin.h"

void CPetManager::Reset() {}
bool CPetManager::Load(const u8*) { return true; }
bool CPetManager::Save(u8*) { return true; }

CPet& CPetManager::GetPet(i32)
{
    static CPet s_spare;
    return s_spare;
}

bool CPetManager::IsValidPet(i32) { return false; }
i32 CPetManager::CountPets() { return 0; }
i32 CPetManager::AddPet(i32, i32, i32) { return -1; }
i32 CPetManager::HitTest(vyoPoint) { return -1; }
CPet* CPetManager::FindPetNear(vyoPoint, i32) { return nullptr; }
void CPetManager::Update() {}
void CPetManager::QueueDrawElements() {}
void CPetManager::OnFamilyMeal() {}

void CPetManager::NotifyFurnitureTouched(vyoPoint pt)
{
    ++PetManagerStandin::State().iFurnitureCalls;
    PetManagerStandin::State().ptFurniture = pt;
}
