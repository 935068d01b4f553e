// Until the tips exist none is queued or shown; a test may say that one was
// displayed or that one is on the screen. Their record block is kept as
// loaded by the record-block table, which these hooks are not in yet.
#include "TutorialTips/TutorialTip.h"
#include "TutorialTips/TutorialTipStandin.h"

void CTutorialTip::Reset() {}
bool CTutorialTip::Load(const u8*) { return true; }
bool CTutorialTip::Save(u8*) { return true; }
void CTutorialTip::ConfigureTip(i32, i32, i32, i32, i32, bool, i32, i32) {}
void CTutorialTip::SetTarget(i32, vyoPoint) {}
void CTutorialTip::Queue(i32, i32, bool) {}
i32 CTutorialTip::ShowQueued(i32, vyoScene*) { return -1; }
i32 CTutorialTip::Display(i32, vyoScene*) { return -1; }
bool CTutorialTip::HasQueuedNonGuided(i32) { return false; }
bool CTutorialTip::WasDisplayed(i32 iTip) { return iTip >= 0 && iTip == TutorialTipStandin::State().iDisplayedTip; }
bool CTutorialTip::IsShowing() { return TutorialTipStandin::State().bShowing; }
i32 CTutorialTip::GetCurrentTip() { return -1; }
bool CTutorialTip::IsGuidedInstruction(i32) { return false; }
void CTutorialTip::ReplayCurrent() {}
void CTutorialTip::SkipAll(bool) {}
void CTutorialTip::CloseDialog() {}
bool CTutorialTip::OnDialogClosed(vyoDialog*) { return false; }
