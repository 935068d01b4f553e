// What an event answers unless its own class says otherwise: a plain
// pop-up message without answers, about the villager CanFire picked.
#include "Events/IslandEvent.h"

CIslandEvent::~CIslandEvent() = default;
bool CIslandEvent::IsChoice() { return false; }
bool CIslandEvent::IsEmail() { return false; }
i32 CIslandEvent::GetChoiceA() { return -1; }
i32 CIslandEvent::GetChoiceB() { return -1; }
CVillager* CIslandEvent::GetVillager() { return m_pVillager; }
CVillager* CIslandEvent::GetSecondVillager() { return m_pSecondVillager; }
i32 CIslandEvent::GetPortraitPose() { return 0; }
i32 CIslandEvent::GetResult(i32) { return -1; }
void CIslandEvent::Apply() {}
void CIslandEvent::ApplyChoice(i32) {}
void CIslandEvent::Prepare() {}
void CIslandEvent::OnChoice(i32) {}
i32 CIslandEvent::GetAward() { return m_iAward; }
