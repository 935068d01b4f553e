/*
 * Runs a push button in two halves: an event half that turns mouse events into state, and a
 * control half that places and draws from that state. The event half holds the fields both work
 * on, with the hot rectangle kept relative to the scene and turned into screen coordinates when
 * asked for. A change of caption or position has to end in PlaceRect, or hit tests and drawing
 * would go on using the old rectangle.
 */
#include "toolkit/vyoButton.h"
#include "core/vyoString.h"
#include "graphics/vyoFont.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageStrip.h"
#include "sound/vyoSoundFx.h"
#include "toolkit/vyoScene.h"

// A caption-only button's hot area reaches this far around the caption.
static constexpr i32 s_iCaptionMargin = 2;
// A pressed caption moves right and down by this much.
static constexpr i32 s_iPressedShift = 2;

vyoButtonImpl::vyoButtonImpl(vyoButton* pOwner, i32 iId, vyoImageStrip* pStrip, vyoPoint pos, vyoScene* pScene)
    : m_iId(iId), m_pos(pos), m_pScene(pScene), m_pOwner(pOwner), m_pStrip(pStrip)
{
    PlaceRect();
}

void vyoButtonImpl::PlaceRect()
{
    if (m_pStrip) {
        const vyoRect cell = GetSize();
        m_rect = vyoRect{m_pos.x, m_pos.y, m_pos.x + cell.Width(), m_pos.y + cell.Height()};
        return;
    }
    const vyoFont* pFont = GetControlFont(m_pCaptionFont);
    if (!pFont || m_szCaption[0] == '\0')
        return;
    m_rect = vyoRect{m_pos.x - s_iCaptionMargin, m_pos.y - s_iCaptionMargin,
                     m_pos.x + pFont->GetTextWidth(m_szCaption, 1.0f) + s_iCaptionMargin,
                     m_pos.y + pFont->GetLineHeight() + s_iCaptionMargin};
}

bool vyoButtonImpl::OnMouse(i32 iType, vyoPoint pt)
{
    vyoHintControlImpl* pHint = m_pOwner->GetHintImpl();
    // Leaving the button resets only the look. m_bPressed survives until the release, so dragging
    // off and back on shows the button pressed again and a release there still clicks; a release
    // outside cancels the press.
    if (!IsInSceneRect(m_pScene, m_rect, pt)) {
        pHint->Disarm();
        m_iState = eButtonState_Normal;
        if (iType == eMouse_Up)
            m_bPressed = false;
        return false;
    }
    if (iType == eMouse_Move) {
        pHint->Arm(pt);
        m_iState = m_bPressed ? eButtonState_Pressed : eButtonState_Normal;
        return false;
    }
    if (iType == eMouse_Down) {
        pHint->Disarm();
        m_bPressed = true;
        m_iState = eButtonState_Pressed;
        return true;
    }
    if (iType != eMouse_Up)
        return false;
    // The scene's handler may delete this button: nothing is touched after it.
    const bool bClick = m_bPressed;
    // Press and state are cleared before the scene is told, because the members may be gone once
    // OnNotify returns.
    m_bPressed = false;
    m_iState = eButtonState_Normal;
    if (bClick && m_pClickSound)
        m_pClickSound->Play(false);
    // Without a scene nobody can answer for a drop, so only a real click counts as consumed.
    if (!m_pScene)
        return bClick;
    if (bClick) {
        m_pScene->OnNotify(eNotify_ControlClicked, m_iId);
        return true;
    }
    return m_pScene->OnNotify(eNotify_ControlDropped, m_iId);
}

vyoButton::vyoButton(i32 iId, vyoImageStrip* pStrip, vyoPoint pos, vyoScene* pScene)
    : vyoHintControl(iId), m_pImpl(new vyoButtonImpl(this, iId, pStrip, pos, pScene))
{
}

vyoButton::~vyoButton()
{
    // The event manager was given a pointer to the event half, so it must be withdrawn before the
    // delete. The tooltip half is released afterwards by the base destructor.
    if (m_pImpl->m_bRegistered)
        SetHandlerRegistered(m_pImpl, m_pImpl->m_bRegistered, false, 0);
    delete m_pImpl;
}

void vyoButton::SetCaption(const char* szText, vyoColor normal, vyoColor hover, vyoColor pressed, vyoFont* pFont)
{
    StrCopy(m_pImpl->m_szCaption, szText ? szText : "");
    m_pImpl->m_captionColors[eButtonState_Normal] = normal;
    m_pImpl->m_captionColors[eButtonState_Hover] = hover;
    m_pImpl->m_captionColors[eButtonState_Pressed] = pressed;
    m_pImpl->m_pCaptionFont = pFont;
    // Must come last: the new text and font decide the size of a button without a strip.
    m_pImpl->PlaceRect();
}

void vyoButton::MoveTo(i32 x, i32 y)
{
    m_pImpl->m_pos = vyoPoint(x, y);
    m_pImpl->PlaceRect();
}

void vyoButton::GetRect(vyoRect* pRect)
{
    *pRect = OffsetRect(m_pImpl->m_rect, GetSceneOrigin(m_pImpl->m_pScene));
}

// The caption rectangle returned without a strip already includes the margin on both sides.
vyoRect vyoButtonImpl::GetSize() const
{
    if (!m_pStrip)
        return m_rect;
    vyoRect cell = {0, 0, 0, 0};
    m_pStrip->GetCellRect(0, 0, &cell, false);
    return cell;
}

i32 vyoButton::GetWidth()
{
    return m_pImpl->GetSize().Width();
}

i32 vyoButton::GetHeight()
{
    return m_pImpl->GetSize().Height();
}

// Registration also decides visibility, since Draw skips an unregistered button. The reset drops a
// press begun earlier, so it cannot turn into a click after the button is activated again.
void vyoButton::SetActive(bool bOn)
{
    SetHandlerRegistered(m_pImpl, m_pImpl->m_bRegistered, bOn, eEventMask_Mouse);
    m_pImpl->ResetState();
}

void vyoButton::Draw()
{
    if (!m_pImpl->m_bRegistered)
        return;
    switch (m_pImpl->m_iState) {
    case eButtonState_Hover:
        DrawHover();
        break;
    case eButtonState_Pressed:
        DrawPressed();
        break;
    default:
        DrawNormal();
        break;
    }
}

// Centres the caption in the screen rectangle. For a box from x 100 to 200 and text 60 wide, x is
// 100 + (200 - 60 - 100) / 2 = 120, or 122 when pressed; the caption offset is added last. A
// caption wider than the box gives a negative half and sticks out on both sides.
bool vyoButton::GetCaptionPosition(i32 iState, vyoPoint* pAt)
{
    const vyoFont* pFont = GetControlFont(m_pImpl->m_pCaptionFont);
    if (!pFont || m_pImpl->m_szCaption[0] == '\0')
        return false;
    vyoRect box;
    GetRect(&box);
    const i32 w = pFont->GetTextWidth(m_pImpl->m_szCaption, 1.0f);
    const i32 h = pFont->GetLineHeight();
    i32 x = box.x1 + (box.x2 - w - box.x1) / 2;
    i32 y = box.y1 + (box.y2 - h - box.y1) / 2;
    if (iState == eButtonState_Pressed) {
        x += s_iPressedShift;
        y += s_iPressedShift;
    }
    *pAt = vyoPoint(x + m_pImpl->m_captionOffset.x, y + m_pImpl->m_captionOffset.y);
    return true;
}

// The state serves both as the strip's frame number and as the index into the caption colours, so
// it must be one of the values below eButtonState_NumberOf.
void vyoButton::DrawState(i32 iState)
{
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    if (!pGraphics)
        return;
    vyoRect box;
    GetRect(&box);
    if (m_pImpl->m_pStrip)
        pGraphics->DrawFrame(m_pImpl->m_pStrip, box.x1, box.y1, iState);
    vyoPoint at;
    if (GetCaptionPosition(iState, &at))
        pGraphics->DrawText(m_pImpl->m_szCaption, at.x, at.y, m_pImpl->m_captionColors[iState],
                            GetControlFont(m_pImpl->m_pCaptionFont), 1.0f);
}
