#pragma once
// The house view: the world point shown at the screen's top-left corner and
// how it moves (dragging, flinging, easing toward a target, scrolling while
// something is dragged near the view's edges). Screen = world - origin.
#include "core/vyoTypes.h"

// The view rectangle on the screen: from x 64 (the item bar's column) to the
// screen width, from y 0 to 562.
extern vyoPoint ViewOffset;
extern vyoPoint ViewSize;

constexpr i32 Camera_c_iMaxFling = 120;

class CCamera {
public:
    CCamera();

    void Init(bool bTakeScreenWidth);
    void SetVelocity(vyoPoint v);
    void MoveToward(vyoPoint ptOrigin);
    void Fling(vyoPoint v);
    void Stop();
    void Update();
    void ClampToWorld();
    void CenterOn(vyoPoint ptWorld, bool bEased);
    void EdgeScroll(vyoPoint ptWorld);
    vyoPoint GetViewCenter() const;
    vyoPoint RandomPointInView() const;
    bool IsInView(vyoPoint ptWorld) const;

    vyoPoint GetOrigin() const { return m_ptOrigin; }
    void SetOrigin(vyoPoint pt) { m_ptOrigin = pt; }
    bool IsEasing() const { return m_bEasing; }
    bool IsInitialised() const { return m_bInitialised; }
    // The velocity, or the target origin while easing.
    vyoPoint GetVelocity() const { return m_ptVelocity; }
    vyoPoint GetFlingVelocity() const { return m_ptFlingVelocity; }
    i32 GetViewWidth() const { return m_iViewWidth; }
    i32 GetViewHeight() const { return m_iViewHeight; }
    vyoRect GetEdgeZone() const { return vyoRect{m_iEdgeLeft, m_iEdgeTop, m_iEdgeRight, m_iEdgeBottom}; }
    i32 MaxOriginX() const { return 2048 - m_iViewWidth - 64; }
    i32 MaxOriginY() const { return 2048 - m_iViewHeight; }

private:
    void RecomputeView();
    void RunFling();

    vyoPoint m_ptOrigin;
    bool m_bEasing = false;
    vyoPoint m_ptVelocity;   // a target origin while easing
    bool m_bInitialised = false;
    i32 m_iViewWidth = 0;
    i32 m_iViewHeight = 0;
    i32 m_iEdgeLeft = 0;
    i32 m_iEdgeRight = 0;
    i32 m_iEdgeTop = 0;
    i32 m_iEdgeBottom = 0;
    vyoPoint m_ptFlingVelocity;
    vyoPoint m_ptFlingPosition;
};

extern CCamera Camera;
