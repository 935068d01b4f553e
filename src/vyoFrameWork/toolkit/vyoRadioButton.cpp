/*
 * Runs a check box whose event half flips the mark on a completed press and release, and whose
 * control half picks the matching grid frame and draws the label. Both work on the event half's
 * fields; its rectangle covers the frame alone, so the label's width plays no part in hit tests.
 */
#include "toolkit/vyoRadioButton.h"
#include "core/vyoString.h"
#include "graphics/vyoFont.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"
#include "toolkit/vyoScene.h"

// The label starts this far right of the box.
static constexpr i32 s_iLabelGap = 4;

// Half the columns belong to each side: six columns give three frames per state, while one or two
// columns leave the default of one.
vyoRadioButtonImpl::vyoRadioButtonImpl(vyoRadioButton* pOwner, i32 iId, vyoImageGrid* pGrid, vyoPoint pos,
                                       vyoScene* pScene)
    : m_pOwner(pOwner), m_iId(iId), m_pos(pos), m_pScene(pScene), m_pGrid(pGrid)
{
    // A grid of one column still has one frame per state.
    if (pGrid && pGrid->GetColumns() / 2 > 1)
        m_iFramesPerState = pGrid->GetColumns() / 2;
}

// A press stays remembered while the pointer is away, so returning and releasing still flips the
// mark; a release out of reach drops it. Within reach, presses and releases are consumed, even a
// release that had no press before it.
bool vyoRadioButtonImpl::OnMouse(i32 iType, vyoPoint pt)
{
    vyoHintControlImpl* pHint = m_pOwner->GetHintImpl();
    if (!IsInSceneRect(m_pScene, m_rect, pt, RadioButton_c_iReach)) {
        pHint->Disarm();
        m_iState = 0;
        if (iType == eMouse_Up)
            m_bPressed = false;
        return false;
    }
    bool bConsumed = true;
    bool bClick = false;
    if (iType == eMouse_Move) {
        pHint->Arm(pt);
        bConsumed = false;
    } else if (iType == eMouse_Down) {
        pHint->Disarm();
        m_bPressed = true;
    } else if (iType == eMouse_Up && m_bPressed) {
        m_bPressed = false;
        // Flipped before the scene is notified, so its handler already reads the new value from
        // IsChecked.
        m_bChecked = !m_bChecked;
        bClick = true;
    }
    // Worked out after the branches, so a release shows 1 and a held button 2.
    m_iState = m_bPressed ? 2 : 1;
    // The scene's handler may delete this control: nothing is touched after it.
    if (bClick && m_pScene)
        m_pScene->OnNotify(eNotify_ControlClicked, m_iId);
    return bConsumed;
}

vyoRadioButton::vyoRadioButton(i32 iId, vyoImageGrid* pGrid, vyoPoint pos, vyoScene* pScene, const char* szLabel,
                               vyoColor labelColor, vyoFont* pLabelFont)
    : vyoHintControl(iId), m_pImpl(new vyoRadioButtonImpl(this, iId, pGrid, pos, pScene))
{
    StrCopy(m_pImpl->m_szLabel, szLabel ? szLabel : "");
    m_pImpl->m_labelColor = labelColor;
    m_pImpl->m_pLabelFont = pLabelFont;
    PlaceRect();
}

vyoRadioButton::~vyoRadioButton()
{
    // The event half must be withdrawn from the manager before it is deleted.
    if (m_pImpl->m_bRegistered)
        SetHandlerRegistered(m_pImpl, m_pImpl->m_bRegistered, false, 0);
    delete m_pImpl;
}

// Without a grid the size is zero; the rectangle shrinks to the position, yet the control still
// reacts within its reach of that point.
vyoRect vyoRadioButton::GetFrameSize() const
{
    vyoRect cell = {0, 0, 0, 0};
    if (m_pImpl->m_pGrid)
        m_pImpl->m_pGrid->GetCellRect(0, 0, &cell, false);
    return cell;
}

void vyoRadioButton::PlaceRect()
{
    const vyoRect cell = GetFrameSize();
    const vyoPoint pos = m_pImpl->m_pos;
    m_pImpl->m_rect = vyoRect{pos.x, pos.y, pos.x + cell.Width(), pos.y + cell.Height()};
}

void vyoRadioButton::MoveTo(i32 x, i32 y)
{
    m_pImpl->m_pos = vyoPoint(x, y);
    PlaceRect();
}

void vyoRadioButton::GetRect(vyoRect* pRect)
{
    *pRect = OffsetRect(m_pImpl->m_rect, GetSceneOrigin(m_pImpl->m_pScene));
}

i32 vyoRadioButton::GetWidth()
{
    const i32 iFrame = GetFrameSize().Width();
    const vyoFont* pFont = GetControlFont(m_pImpl->m_pLabelFont);
    const i32 iLabel = (pFont && m_pImpl->m_szLabel[0] != '\0') ? pFont->GetTextWidth(m_pImpl->m_szLabel, 1.0f) : 0;
    // Half a frame is allowed between box and label: a frame of 20 and a label of 50 give 80.
    return iFrame + iFrame / 2 + iLabel;
}

i32 vyoRadioButton::GetHeight()
{
    return GetFrameSize().Height();
}

void vyoRadioButton::SetActive(bool bOn)
{
    SetHandlerRegistered(m_pImpl, m_pImpl->m_bRegistered, bOn, eEventMask_Mouse);
    // A press cannot carry over a change of activation; the check mark is kept.
    m_pImpl->m_iState = 0;
    m_pImpl->m_bPressed = false;
}

// Clamps the state to the frames available, then skips the unchecked half if checked. With six
// columns, pressed and checked is 2 + 3 = 5; with four, pressed falls back to frame 1, or 3 when
// checked.
i32 vyoRadioButton::GetFrame() const
{
    const i32 iPerState = m_pImpl->m_iFramesPerState;
    const i32 iState = m_pImpl->m_iState < iPerState - 1 ? m_pImpl->m_iState : iPerState - 1;
    return iState + (m_pImpl->m_bChecked ? iPerState : 0);
}

void vyoRadioButton::Draw()
{
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    // An inactive control is not drawn at all, label included.
    if (!m_pImpl->m_bRegistered || !pGraphics)
        return;
    vyoRect box;
    GetRect(&box);
    if (m_pImpl->m_pGrid)
        pGraphics->DrawFrame(m_pImpl->m_pGrid, box.x1, box.y1, GetFrame());
    vyoFont* pFont = GetControlFont(m_pImpl->m_pLabelFont);
    if (!pFont || m_pImpl->m_szLabel[0] == '\0')
        return;
    const i32 y = box.y1 + (box.y2 - pFont->GetLineHeight() - box.y1) / 2;
    pGraphics->DrawText(m_pImpl->m_szLabel, box.x2 + s_iLabelGap, y, m_pImpl->m_labelColor, pFont, 1.0f);
}
