#include "Inventory/FurnitureState.h"

namespace {
FurnitureManagerState s_state;
}

FurnitureManagerState& FurnitureState::Get() { return s_state; }

void FurnitureState::ResetAll()
{
    FurnitureManagerState& s = s_state;
    for (FurnitureRecord& r : s.aRecords)
        r = FurnitureRecord();
    for (FurnitureAutoOff& a : s.aAutoOff)
        a = FurnitureAutoOff();
    s.iAutoOffCount = 0;
    s.iRecordCount = 0;
    s.iNextSerial = 1;
    s.iSelected = s.iDragged = -1;
    s.bDragging = s.bSelected = false;
    s.ptDragStart = vyoPoint();
    s.bPlacementValid = s.bOverSellArea = false;
    s.fPulsePhase = s.fLift = 0.0f;
    s.iSoldId = -1;
    s.iSoldFrame = 0;
    s.ptSold = vyoPoint();
    s.bar = FurnitureBarLayout();
    s.rcArrowA = s.rcArrowB = vyoRect{};
    s.iBarY = -112;
    s.iBarSpeed = 0;
    s.bEditMode = s.bFingerScrolling = false;
    s.iLastFingerX = 0;
    s.iScroll = 0;
    s.fScrollVelocity = 0.0f;
    s.iContentWidth = 104;
    s.iMaxScroll = 0;
    s.bAutoScroll = false;
    s.iAutoScrollTarget = 0;
}
