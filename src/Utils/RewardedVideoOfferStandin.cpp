// No rewarded videos yet: the offer never shows and takes no touch.
#include "Utils/RewardedVideoOffer.h"

void CRewardedVideoOffer::Init() {}
void CRewardedVideoOffer::Update() {}
void CRewardedVideoOffer::Draw() {}
bool CRewardedVideoOffer::OnMouseDown(vyoPoint) { return false; }
bool CRewardedVideoOffer::OnMouseUp(vyoPoint) { return false; }
bool CRewardedVideoOffer::IsPressed() { return false; }
bool CRewardedVideoOffer::OnDialogClosed(vyoDialog*, i32) { return false; }
