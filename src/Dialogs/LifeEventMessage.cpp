/*
 * Maps a life-event kind to a row of titles, quotations and pictures, then shows the result in a
 * message box. The title is formatted with up to two names, while picture and quotation are drawn
 * at random from the row. A kind without a row ends in a plain text box.
 */
#include "Dialogs/LifeEventMessage.h"
#include "Dialogs/MessageBoxDlg.h"
#include "Utils/ImageIds.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/VillagerKinds.h"
#include "core/vyoRandom.h"

#include <iterator>

namespace {

constexpr i32 c_iMaxTitle = 300;

// Each iFirstQuote starts a run of iNumQuotes consecutive string ids, 13 for the wedding.
// iNumPictures must not exceed the size of aiPictures, which is one.
constexpr LifeEventMessageRow c_rows[] = {
    {eLifeEvent_Wedding, eString_AnnouncingTheMarriage, eString_Text1911, 13, {eImage_Wedding}, 1},
    {eLifeEvent_Birth, eString_ANewBaby, eString_Text1925, 11, {eImage_Birth}, 1},
    {eLifeEvent_Promotion, eString_GotAPromotion, eString_Text1937, 15, {eImage_Promotion}, 1},
    {eLifeEvent_Death, eString_HasPassedAway, eString_Text1966, 13, {eImage_Death}, 1},
    {eLifeEvent_College, eString_IsGoingToCollege, eString_Text1953, 12, {eImage_College}, 1},
};

const LifeEventMessageRow* FindRow(i32 iKind)
{
    for (const LifeEventMessageRow& row : c_rows) {
        if (row.iKind == iKind)
            return &row;
    }
    return nullptr;
}

} // namespace

const LifeEventMessageRow* LifeEventMessageRows(i32* pCount)
{
    *pCount = static_cast<i32>(std::size(c_rows));
    return c_rows;
}

void ShowLifeEventMessage(vyoScene* pScene, i32 iKind, const char* szName, const char* szSecondName)
{
    const LifeEventMessageRow* pRow = FindRow(iKind);
    if (!pRow) {
        ShowTextMessageBox(pScene, "Life Event not found!", 0, theMessageBoxDlg::c_iTypeOk);
        return;
    }
    // One byte more than the title limit, for the terminator.
    char szTitle[c_iMaxTitle + 1];
    CTextManager::Instance()->FormatString(szTitle, sizeof szTitle, pRow->iTitle, szName, true, 0, szSecondName,
                                           true);
    const i32 iPicture = pRow->aiPictures[RandomInt(pRow->iNumPictures)];
    const i32 iQuote = pRow->iFirstQuote + RandomInt(pRow->iNumQuotes);
    ShowPictureMessageBox(pScene, szTitle, iPicture, DialogString(iQuote), 0, true);
}
