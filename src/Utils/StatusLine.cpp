/*
 * Keeps one message in a shared buffer. Each Show method overwrites the text and then calls
 * Restart, which sets the expiry on the elapsed-seconds clock; Update compares against the same
 * clock and Clear resets both.
 */
#include "Utils/StatusLine.h"

#include "Utils/TextManager.h"
#include "core/vyoGameState.h"
#include "core/vyoString.h"

namespace {

// Formatted texts keep one character less than copied ones.
constexpr size_t c_uFormattedSize = StatusLine_c_iMaxText;

} // namespace

char CStatusLine::sm_szText[StatusLine_c_iMaxText + 1] = {};
u32 CStatusLine::sm_uExpiry = 0;

void CStatusLine::Restart()
{
    sm_uExpiry = vyoGameState::GetElapsedSeconds() + StatusLine_c_uShowSeconds;
}

void CStatusLine::ShowString(i32 iStringId, i32 iNumber)
{
    const char* szText = CTextManager::Instance()->GetString(iStringId);
    if (iNumber >= 0)
        StrFormat(sm_szText, c_uFormattedSize, "%s %d", szText, iNumber);
    else
        StrCopy(sm_szText, szText);
    Restart();
}

void CStatusLine::ShowWithPrefix(i32 iStringId, bool bFemale)
{
    CTextManager* pText = CTextManager::Instance();
    StrFormat(sm_szText, c_uFormattedSize, "%s%s", pText->GetString(bFemale ? eSayShe : eSayHe),
              pText->GetString(iStringId));
    Restart();
}

void CStatusLine::ShowFormatted(i32 iStringId, const char* szName, bool bFemale, const char* szName2)
{
    // The male flag is the opposite of bFemale. The number is fixed at 0 and the first half of a
    // {a/2/b} pair is taken.
    CTextManager::Instance()->FormatString(sm_szText, (i32)c_uFormattedSize, iStringId, szName, !bFemale, 0, szName2,
                                           true);
    Restart();
}

void CStatusLine::ShowText(const char* szText)
{
    StrCopy(sm_szText, szText ? szText : "");
    Restart();
}

void CStatusLine::Clear()
{
    sm_szText[0] = '\0';
    sm_uExpiry = 0;
}

void CStatusLine::Update()
{
    // Expiry 0 means nothing is timed. A message set at second 10 expires at 15, still stands at
    // 15 and goes at 16.
    if (sm_uExpiry != 0 && sm_uExpiry < vyoGameState::GetElapsedSeconds())
        Clear();
}
