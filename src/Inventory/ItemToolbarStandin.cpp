// Until the item bar exists it holds nothing and takes no touch; its record
// block is kept as loaded by the record-block table, which these hooks are
// not in yet.
#include "Inventory/ItemToolbar.h"

void CItemToolbar::Reset() {}
bool CItemToolbar::Load(const u8*) { return true; }
bool CItemToolbar::Save(u8*) { return true; }
bool CItemToolbar::AddItem(i32, i32) { return false; }
void CItemToolbar::HoldItem(i32) {}
bool CItemToolbar::HasFreeSlot() { return false; }
bool CItemToolbar::HasItem(i32) { return false; }
i32 CItemToolbar::GetSelectedItem() { return 0; }
i32 CItemToolbar::GetDraggedItem() { return 0; }
bool CItemToolbar::IsHolding() { return false; }
void CItemToolbar::UseSelected() {}
void CItemToolbar::RemoveSelected() {}
void CItemToolbar::CancelSelection() {}
bool CItemToolbar::OnTouchDown(vyoPoint) { return false; }
bool CItemToolbar::OnTouchUp(vyoPoint) { return false; }
bool CItemToolbar::HitTest(vyoPoint) { return false; }
vyoTextControl* CItemToolbar::CreateLabel(i32, bool, theMainScene*) { return nullptr; }
void CItemToolbar::Draw() {}
void CItemToolbar::DrawOverlay() {}
