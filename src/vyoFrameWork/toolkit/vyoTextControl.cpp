/*
 * Keeps all state of a text control in a separate event handler object, while the outer control
 * offers the calls that change it. A tap reaches OnMouse, which switches the focus through the
 * owner; characters then pass from OnKey to Type, which edits the buffer and broadcasts the
 * change. Focus moves between fields by broadcast: the one gaining it announces its id, and any
 * other focused field lets go on hearing it. The rectangle is relative to the scene, so the scene
 * origin is added for drawing and for GetRect, and taken off for taps.
 */
#include "toolkit/vyoTextControl.h"
#include "core/vyoEventManager.h"
#include "core/vyoString.h"
#include "core/vyoTime.h"
#include "graphics/vyoFont.h"
#include "graphics/vyoGraphics.h"
#include "toolkit/vyoScene.h"
#include <cstring>

static constexpr i32 s_iEventMask = eEventMask_Mouse | eEventMask_Key | eEventMask_Notify;
// An edit field is this much wider than its text, room for the caret.
static constexpr i32 s_iCaretRoom = 2;
static constexpr i32 c_iBackspace = 8;
static constexpr i32 c_iTab = 9;
// Tab and line feed both end typing and are never stored in the text.
static constexpr i32 c_iEndOfInput = 10;

static void SetKeyboardRequested(bool bOn)
{
    if (vyoGraphics* pGraphics = vyoGraphics::Instance())
        pGraphics->SetKeyboardRequested(bOn);
}

vyoTextControlImpl::vyoTextControlImpl(vyoTextControl* pOwner, i32 iId, vyoScene* pScene)
    : m_iId(iId), m_pScene(pScene), m_pOwner(pOwner)
{
}

// Counted anew on each call, so shortening the text needs only an earlier terminator.
i32 vyoTextControlImpl::Length() const
{
    return (i32)strlen(m_szText);
}

bool vyoTextControlImpl::OnMouse(i32 iType, vyoPoint pt)
{
    if (!m_bEditable || !m_bRegistered)
        return false;
    vyoHintControlImpl* pHint = m_pOwner->GetHintImpl();
    // Outside the rectangle the hint is dropped, and a release there also ends the press.
    if (!IsInSceneRect(m_pScene, m_rect, pt)) {
        pHint->Disarm();
        if (iType == eMouse_Up)
            m_bPressed = false;
        return false;
    }
    if (iType == eMouse_Down) {
        pHint->Disarm();
        m_bPressed = true;
        return true;
    }
    // A focused field arms no hint, so none is asked for while the user types.
    if (iType == eMouse_Move) {
        if (!m_bFocused)
            pHint->Arm(pt);
        return false;
    }
    if (iType != eMouse_Up)
        return false;
    m_bPressed = false;
    // Only a tap in the middle half of the width toggles the focus.
    const i32 iQuarter = m_rect.Width() / 4;
    // The tap is in screen coordinates and m_rect is relative to the scene. With x1 = 100 and x2 =
    // 200 the quarter is 25, so x from 125 to 175 counts, both ends included.
    const i32 x = pt.x - GetSceneOrigin(m_pScene).x;
    if (x < m_rect.x1 + iQuarter || x > m_rect.x2 - iQuarter)
        return false;
    if (m_bFocused)
        m_pOwner->KillFocus();
    else
        m_pOwner->SetFocus();
    return true;
}

bool vyoTextControlImpl::OnKey(i32 iType, i32, i32 iChar)
{
    if (!m_bEditable || !m_bRegistered || iType != eKey_Char || !m_bFocused)
        return false;
    Type(iChar);
    return true;
}

// Paths that leave the text as it was return early, so the broadcast at the end goes out only
// after a real change.
void vyoTextControlImpl::Type(i32 iChar)
{
    i32 iLength = Length();
    if (iChar == c_iBackspace) {
        if (iLength == 0)
            return;
        m_szText[iLength - 1] = '\0';
    } else if (iChar == c_iTab || iChar == c_iEndOfInput) {
        m_pOwner->KillFocus();
        return;
    } else if (iLength < m_iMaxLength && iChar >= 32 && iChar <= 255) {
        // The limit never exceeds TextControl_c_iMaxLength, so the terminator fits: at length 1199
        // the character goes to index 1199 and the zero to 1200, the last element.
        m_szText[iLength] = (char)iChar;
        m_szText[iLength + 1] = '\0';
    } else
        return;
    vyoEventManager::Instance()->DispatchNotify(eNotify_TextChanged, m_iId);
}

// A field also hears its own announcement; comparing ids keeps it from dropping the focus it has
// just taken.
bool vyoTextControlImpl::OnNotify(i32 iCode, i32 iValue)
{
    // Another field took the focus.
    if (iCode == eNotify_TextFocus && iValue != m_iId)
        m_pOwner->KillFocus();
    return false;
}

vyoTextControl::vyoTextControl(vyoScene* pScene, vyoPoint pos, const char* szText, i32 iAlign, vyoFont* pFont,
                               f32 fScale)
    : vyoHintControl(-1), m_pImpl(new vyoTextControlImpl(this, 0, pScene))
{
    Init(pos, szText, pFont, iAlign, false, fScale);
}

vyoTextControl::vyoTextControl(vyoScene* pScene, i32 iId, vyoPoint pos, const char* szText, vyoFont* pFont,
                               i32 iAlign, bool bEditable, f32 fScale)
    : vyoHintControl(iId), m_pImpl(new vyoTextControlImpl(this, iId, pScene))
{
    Init(pos, szText, pFont, iAlign, bEditable, fScale);
}

void vyoTextControl::Init(vyoPoint pos, const char* szText, vyoFont* pFont, i32 iAlign, bool bEditable, f32 fScale)
{
    m_pImpl->m_pFont = pFont;
    m_pImpl->m_iAlign = iAlign;
    m_pImpl->m_bEditable = bEditable;
    m_pImpl->m_fScale = fScale;
    SetText(szText);
    const vyoFont* pMeasure = GetControlFont(pFont);
    // Without text or a font there is nothing to measure: the rectangle stays empty and pos is not
    // kept, so such a control needs SetBounds to get a place.
    if (m_pImpl->m_szText[0] == '\0' || !pMeasure)
        return;
    const i32 w = pMeasure->GetTextWidth(m_pImpl->m_szText, fScale);
    const i32 h = pMeasure->GetTextHeight(m_pImpl->m_szText);
    // pos.x is the anchor named by the alignment. With pos.x = 100 and a width of 40, the left
    // edge is 100, 80 or 60 for left, centre or right.
    i32 x1 = pos.x;
    if (iAlign == eTextAlign_Centre)
        x1 = pos.x - w / 2;
    else if (iAlign == eTextAlign_Right)
        x1 = pos.x - w;
    m_pImpl->m_rect = vyoRect{x1, pos.y, x1 + w + (bEditable ? s_iCaretRoom : 0), pos.y + h};
}

vyoTextControl::~vyoTextControl()
{
    // A field that goes while typing must not leave the keyboard asked for.
    if (m_pImpl->m_bFocused)
        SetKeyboardRequested(false);
    // Must come before the delete, or events could still be sent to a freed handler.
    if (m_pImpl->m_bRegistered)
        SetHandlerRegistered(m_pImpl, m_pImpl->m_bRegistered, false, 0);
    delete m_pImpl;
}

void vyoTextControl::MoveTo(i32 x, i32 y, bool bAnchored)
{
    vyoRect& rect = m_pImpl->m_rect;
    const i32 w = rect.Width();
    const i32 h = rect.Height();
    i32 x1 = x;
    if (bAnchored && m_pImpl->m_iAlign == eTextAlign_Centre)
        x1 = (x + w / 2) - w;
    else if (bAnchored && m_pImpl->m_iAlign == eTextAlign_Right)
        x1 = x - w;
    rect = vyoRect{x1, y, x1 + w, y + h};
}

void vyoTextControl::SetColor(vyoColor text, vyoColor background)
{
    m_pImpl->m_textColor = text;
    m_pImpl->m_backColor = background;
    m_pImpl->m_caretColor = text;
}

// Null counts as empty text. A field's limit rises to fit what is set: with a limit of 10, a text
// of 15 makes it 15. The rectangle is not measured again and no change is broadcast.
void vyoTextControl::SetText(const char* szText)
{
    StrCopy(m_pImpl->m_szText, szText ? szText : "");
    const i32 iLength = m_pImpl->Length();
    if (m_pImpl->m_bEditable && iLength > m_pImpl->m_iMaxLength)
        m_pImpl->m_iMaxLength = iLength;
}

void vyoTextControl::GetText(char* pBuffer, i32 n) const
{
    if (!pBuffer || n <= 0)
        return;
    StrCopyMax(pBuffer, (size_t)n, m_pImpl->m_szText, (size_t)(n - 1));
}

void vyoTextControl::SetEditable(bool bEditable, i32 iMaxLength)
{
    // The limit is held to 0..TextControl_c_iMaxLength, then raised to the present length so that
    // existing text is not cut: asking for 8 with 12 characters gives 12.
    i32 iMax = iMaxLength < 0 ? 0 : (iMaxLength > TextControl_c_iMaxLength ? TextControl_c_iMaxLength : iMaxLength);
    const i32 iLength = m_pImpl->Length();
    if (iLength > iMax)
        iMax = iLength;
    m_pImpl->m_iMaxLength = iMax;
    m_pImpl->m_bEditable = bEditable;
    if (!m_pImpl->m_bRegistered)
        return;
    // A read-only control stays registered, so it keeps drawing; it only
    // gives up the focus.
    if (bEditable)
        Register(true);
    else
        KillFocus();
}

void vyoTextControl::SetFocus()
{
    vyoTextControlImpl* p = m_pImpl;
    if (!p->m_bEditable || p->m_bFocused)
        return;
    p->m_bFocused = true;
    p->m_bCaretShown = true;
    p->m_uBlinkTime = GetTickMs() + TextControl_c_uCaretBlinkMs;
    // Handlers run inside this call. A field losing the focus withdraws its keyboard request, so
    // ours must follow; the focus is tested again because a listener may have taken it away
    // meanwhile.
    vyoEventManager::Instance()->DispatchNotify(eNotify_TextFocus, p->m_iId);
    if (p->m_bFocused)
        SetKeyboardRequested(true);
}

// Does nothing on an unfocused field, so the scene hears eNotify_TextDone once for each loss of
// focus.
void vyoTextControl::KillFocus()
{
    vyoTextControlImpl* p = m_pImpl;
    if (!p->m_bFocused)
        return;
    p->m_bFocused = false;
    p->m_bCaretShown = false;
    // Cleared before the scene hears of it, so a field the scene focuses in
    // answer keeps the keyboard.
    SetKeyboardRequested(false);
    if (p->m_pScene)
        p->m_pScene->OnNotify(eNotify_TextDone, p->m_iId);
}

void vyoTextControl::GetRect(vyoRect* pRect)
{
    *pRect = OffsetRect(m_pImpl->m_rect, GetSceneOrigin(m_pImpl->m_pScene));
}

void vyoTextControl::Register(bool bOn)
{
    SetHandlerRegistered(m_pImpl, m_pImpl->m_bRegistered, bOn, s_iEventMask);
}

void vyoTextControl::SetActive(bool bOn)
{
    // A field of a scene that goes away stops typing.
    if (!bOn)
        KillFocus();
    Register(bOn);
}

void vyoTextControl::Draw()
{
    vyoTextControlImpl* p = m_pImpl;
    vyoGraphics* pGraphics = vyoGraphics::Instance();
    if (!p->m_bRegistered || !pGraphics)
        return;
    const vyoPoint origin = GetSceneOrigin(p->m_pScene);
    if ((p->m_backColor >> 24) != 0) {
        vyoRect back = OffsetRect(p->m_rect, origin);
        pGraphics->FillRect(&back, p->m_backColor);
    }
    vyoFont* pFont = GetControlFont(p->m_pFont);
    if (!pFont)
        return;
    i32 iLength = p->Length();
    const i32 y = p->m_rect.y1;
    i32 x;
    i32 w;
    // Measures again after each character removed. The cut is made in the stored text, so GetText
    // returns the shortened text too. Labels leave on the first pass, whatever their width.
    for (;;) {
        w = iLength > 0 ? pFont->GetTextWidth(p->m_szText, p->m_fScale) : 0;
        x = p->m_rect.x1;
        // Centring uses the room left over: x1 = 10, x2 = 110 and w = 40 give 10 + (110 - 50) / 2
        // = 40.
        if (p->m_iAlign == eTextAlign_Centre)
            x = p->m_rect.x1 + (p->m_rect.x2 - (p->m_rect.x1 + w)) / 2;
        else if (p->m_iAlign == eTextAlign_Right)
            x = p->m_rect.x2 - w;
        // An edit field never shows more than fits: the text loses its end.
        if (!p->m_bEditable || iLength == 0 || x + w <= p->m_rect.x2)
            break;
        p->m_szText[--iLength] = '\0';
    }
    if (iLength > 0)
        pGraphics->DrawText(p->m_szText, x + origin.x, y + origin.y, p->m_textColor, pFont, p->m_fScale);
    if (!p->m_bFocused)
        return;
    if (p->m_bCaretShown) {
        // The caret stands right after the last character; with empty text w is 0, so it sits at
        // the alignment position.
        const i32 cx = x + w + origin.x;
        const i32 cy = y + origin.y;
        pGraphics->DrawAxisLine(cx, cy, cx, cy + (i32)((f32)pFont->GetLineHeight() * p->m_fScale), p->m_caretColor);
    }
    const u32 uNow = GetTickMs();
    // The signed difference stays right when the tick counter wraps: a due time of 0xFFFFFFF0 and
    // a clock of 5 give 21, which is past due.
    if ((i32)(uNow - p->m_uBlinkTime) > 0) {
        p->m_uBlinkTime = uNow + TextControl_c_uCaretBlinkMs;
        p->m_bCaretShown = !p->m_bCaretShown;
    }
}
