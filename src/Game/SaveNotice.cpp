#include "Game/SaveNotice.h"
#include "Game/theGameState.h"
#include "Platform/PlatformPaths.h"
#include "Utils/StatusLine.h"
#include "core/vyoLog.h"
#include "core/vyoSaveFile.h"
#include "core/vyoString.h"
#include <cerrno>
#include <cstdio>
#include <cstring>

bool CSaveNotice::sm_bFailing = false;
bool CSaveNotice::sm_bShownInHouse = false;

namespace {

// The player's texts. ours
constexpr const char* c_szNotSaved = "Your game cannot be saved: the game's folder cannot be written."; // ours
constexpr const char* c_szSavedAgain = "Your game is being saved again."; // ours

bool HouseOnScreen() { return theGameState::Exists() && theGameState::Instance()->GetSceneId() == eScene_Main; }

} // namespace

void CSaveNotice::Reset()
{
    sm_bFailing = false;
    sm_bShownInHouse = false;
}

void CSaveNotice::Report(bool bSaved, bool bConclusive)
{
    if (!bSaved && !sm_bFailing) {
        sm_bFailing = true;
        sm_bShownInHouse = HouseOnScreen();
        vyoLog::Instance()->Write("The player was told that the game is not being saved");
        CStatusLine::ShowText(c_szNotSaved);
    } else if (bSaved && bConclusive && sm_bFailing) {
        sm_bFailing = false;
        vyoLog::Instance()->Write("Saving works again; the player was told");
        CStatusLine::ShowText(c_szSavedAgain);
    }
}

bool CSaveNotice::ProbeFolder()
{
    const char* szFolder = PlatformDocumentsFolder();
    char szProbe[PlatformPaths_c_uMaxFolder + 32];
    IFileOps* ops = GetFileOps();
    bool bOk = szFolder[0] && StrFormat(szProbe, sizeof szProbe, "%s/%s", szFolder, SaveNotice_c_szProbeFile);
    errno = 0;
    FILE* f = bOk ? ops->Open(szProbe, "wb") : nullptr;
    if (f) {
        const u8 uByte = 1;
        bOk = ops->Write(&uByte, 1, f) == 1 && ops->Sync(f);
        bOk = ops->Close(f) && bOk;
        bOk = ops->Remove(szProbe) && bOk;
    }
    bOk = bOk && f;
    if (!bOk)
        vyoSaveFile::ReportFailure("The documents folder %s cannot be written (%s): the game is not saved until it can be",
                                   szFolder, errno ? std::strerror(errno) : "no reason given");
    Report(bOk, true);
    return bOk;
}

void CSaveNotice::OnHouseActivate(bool bActive)
{
    if (!bActive || !sm_bFailing || sm_bShownInHouse)
        return;
    sm_bShownInHouse = true;
    CStatusLine::ShowText(c_szNotSaved);
}
