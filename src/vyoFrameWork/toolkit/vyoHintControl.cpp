/*
 * Times, places and paints a tooltip, and provides the plain control that owns one. Arming fixes
 * the start time and the anchor point; each draw then derives the opacity from the clock and the
 * box from the text measured in SetText. A plain control registers the tooltip's own event half,
 * while controls that override SetActive can register theirs instead and call Arm and Disarm from
 * it.
 */
#include "toolkit/vyoHintControl.h"
#include "core/vyoInputQueue.h"
#include "core/vyoString.h"
#include "core/vyoTime.h"
#include "graphics/vyoFont.h"
#include "graphics/vyoGraphics.h"

i32 vyoHintControl::sm_iDefaultDelay = HintControl_c_iDefaultDelay;

// Where the tooltip sits relative to the point that armed it.
static constexpr vyoPoint s_hintOffset(34, 30);
// The grow equals border plus inset, so the text starts exactly at the corner of the measured text
// box.
static constexpr i32 s_iBoxGrow = 8;
static constexpr i32 s_iBorder = 2;
static constexpr i32 s_iTextInset = 6;

// Replaces the colour's own alpha: 0x66000000 at opacity 128 becomes 0x80000000.
static vyoColor WithAlpha(vyoColor color, i32 iAlpha)
{
    return (color & 0x00FFFFFFu) | ((vyoColor)iAlpha << 24);
}

vyoHintControlImpl::vyoHintControlImpl(i32 iId, const vyoRect& rect, vyoScene* pScene)
    : m_iId(iId), m_rect(rect), m_pScene(pScene), m_iDelay(vyoHintControl::GetDefaultHintDelay()),
      m_offset(s_hintOffset), m_textColor(vyoHintControl::c_defaultTextColor),
      m_borderColor(vyoHintControl::c_defaultBorderColor), m_fillColor(vyoHintControl::c_defaultFillColor)
{
}

bool vyoHintControlImpl::OnMouse(i32, vyoPoint pt)
{
    // Any mouse event over the rectangle with no button held arms the tooltip, anchored at the
    // rectangle's corner rather than at the pointer. The event is never consumed, so other
    // handlers can still react.
    if (IsInSceneRect(m_pScene, m_rect, pt) && !GetMouseButton()) {
        const vyoRect onScreen = OffsetRect(m_rect, GetSceneOrigin(m_pScene));
        Arm(vyoPoint(onScreen.x1, onScreen.y1));
    } else
        Disarm();
    return false;
}

void vyoHintControlImpl::Arm(vyoPoint at)
{
    // Repeated moves over a control must not restart the clock or drag the tooltip along.
    if (m_bArmed)
        return;
    m_bArmed = true;
    m_uArmTime = GetTickMs() + (u32)m_iDelay;
    m_point = vyoPoint(at.x + m_offset.x, at.y + m_offset.y);
}

// Armed at tick 1000 with a delay of 500, the arming time is 1500: opacity is 255 up to 2250, 127
// at 2625 and 0 at 3000. The first call after that disarms, which lets a later mouse move arm it
// again.
i32 vyoHintControlImpl::GetAlphaAt(u32 uNow)
{
    if (!m_bArmed)
        return -1;
    // Signed, so that the span before the arming time (the delay) and a
    // wrapping tick clock both compare correctly.
    const i32 iSince = (i32)(uNow - m_uArmTime);
    if (iSince > HintControl_c_iShowMs + HintControl_c_iFadeMs) {
        Disarm();
        return -1;
    }
    if (iSince <= HintControl_c_iShowMs)
        return 255;
    return (i32)(255.0f * (1.0f - (f32)(iSince - HintControl_c_iShowMs) / (f32)HintControl_c_iFadeMs));
}

// Shifts the box back by what it overhangs: on a screen 800 wide, a box from 760 to 830 becomes
// 730 to 800. Without graphics it is returned unshifted.
vyoRect vyoHintControlImpl::GetBox() const
{
    vyoRect box = {m_textBox.x1 + m_point.x - s_iBoxGrow, m_textBox.y1 + m_point.y - s_iBoxGrow,
                   m_textBox.x2 + m_point.x + s_iBoxGrow, m_textBox.y2 + m_point.y + s_iBoxGrow};
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    if (!pGraphics)
        return box;
    vyoPoint shift(0, 0);
    if (box.x1 < 0)
        shift.x = -box.x1;
    else if (box.x2 > pGraphics->GetWidth())
        shift.x = pGraphics->GetWidth() - box.x2;
    if (box.y1 < 0)
        shift.y = -box.y1;
    else if (box.y2 > pGraphics->GetHeight())
        shift.y = pGraphics->GetHeight() - box.y2;
    return OffsetRect(box, shift);
}

void vyoHintControlImpl::Draw()
{
    if (!m_bEnabled || m_szText[0] == '\0' || !m_bArmed)
        return;
    const i32 iAlpha = GetAlphaAt(GetTickMs());
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    if (iAlpha < 0 || !pGraphics)
        return;
    vyoRect box = GetBox();
    pGraphics->FillRect(&box, WithAlpha(m_borderColor, iAlpha));
    box = vyoRect{box.x1 + s_iBorder, box.y1 + s_iBorder, box.x2 - s_iBorder, box.y2 - s_iBorder};
    const vyoPoint textAt(box.x1 + s_iTextInset, box.y1 + s_iTextInset);
    pGraphics->FillRect(&box, WithAlpha(m_fillColor, iAlpha));
    if (vyoFont* pFont = GetControlFont(m_pFont))
        pGraphics->DrawText(m_szText, textAt.x, textAt.y, WithAlpha(m_textColor, iAlpha), pFont, 1.0f);
}

void vyoHintControlImpl::SetText(const char* szText, vyoColor textColor, vyoFont* pFont)
{
    StrCopy(m_szText, szText ? szText : "");
    if (textColor != 0)
        m_textColor = textColor;
    if (pFont)
        m_pFont = pFont;
    m_bEnabled = true;
    // Measured with the font just chosen or kept. The size is stored here only, so it does not
    // follow a later change of the default font.
    vyoFont* pMeasure = GetControlFont(m_pFont);
    const i32 iWidth = pMeasure ? pMeasure->GetTextWidth(m_szText, 1.0f) : 0;
    const i32 iHeight = pMeasure ? pMeasure->GetTextHeight(m_szText) : 0;
    m_textBox = vyoRect{-2, -2, iWidth + 2, iHeight + 2};
}

vyoHintControl::vyoHintControl(i32 iId, const vyoRect& rect, vyoScene* pScene, const char* szText, vyoColor color,
                               vyoFont* pFont)
    : m_iId(iId), m_pHint(new vyoHintControlImpl(iId, rect, pScene))
{
    m_pHint->SetText(szText, color != 0 ? color : c_defaultTextColor, pFont);
}

// The empty rectangle and null scene are enough here, because a derived control keeps its own and
// passes Arm a screen point.
vyoHintControl::vyoHintControl(i32 iId)
    : m_iId(iId), m_pHint(new vyoHintControlImpl(iId, vyoRect{0, 0, 0, 0}, nullptr))
{
}

vyoHintControl::~vyoHintControl()
{
    // The event manager must let go of the tooltip half before it is deleted.
    if (m_pHint->m_bRegistered)
        SetHandlerRegistered(m_pHint, m_pHint->m_bRegistered, false, 0);
    delete m_pHint;
}

void vyoHintControl::MoveTo(i32 x, i32 y)
{
    vyoRect& rect = m_pHint->m_rect;
    // The new rectangle is built completely before it is assigned, so Width and Height still read
    // the old corners through the reference.
    rect = vyoRect{x, y, x + rect.Width(), y + rect.Height()};
}

void vyoHintControl::GetRect(vyoRect* pRect)
{
    *pRect = OffsetRect(m_pHint->m_rect, GetSceneOrigin(m_pHint->m_pScene));
}

i32 vyoHintControl::GetWidth()
{
    return m_pHint->m_rect.Width();
}

i32 vyoHintControl::GetHeight()
{
    return m_pHint->m_rect.Height();
}

void vyoHintControl::SetActive(bool bOn)
{
    SetHandlerRegistered(m_pHint, m_pHint->m_bRegistered, bOn, eEventMask_Mouse);
}

void vyoHintControl::DrawHint()
{
    m_pHint->Draw();
}

void vyoHintControl::SetHint(const char* szText, vyoColor color, vyoFont* pFont)
{
    m_pHint->SetText(szText, color, pFont);
}
