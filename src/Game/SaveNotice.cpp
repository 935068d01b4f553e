/*
 * Turns the outcomes of save writes into at most one waiting notice for the player. Report moves
 * between failing and working and picks the notice, ProbeFolder feeds it the result of a trial
 * write, and UpdateInHouse shows what waits and clears it.
 */
#include "Game/SaveNotice.h"
#include "Game/GameScreens.h"
#include "Platform/PlatformPaths.h"
#include "core/vyoLog.h"
#include "core/vyoSaveFile.h"
#include "core/vyoString.h"
#include <cerrno>
#include <cstdio>
#include <cstring>

bool CSaveNotice::sm_bFailing = false;
bool CSaveNotice::sm_bFailureShown = false;
CSaveNotice::ePending CSaveNotice::sm_ePending = CSaveNotice::ePending_None;

namespace {

// The player's texts. ours
constexpr const char* c_szNotSaved = "Your game cannot be saved: the game's folder cannot be written. It is saved again as soon as it can be."; // ours
constexpr const char* c_szSavedAgain = "Your game is being saved again."; // ours

} // namespace

void CSaveNotice::Reset()
{
    sm_bFailing = false;
    sm_bFailureShown = false;
    sm_ePending = ePending_None;
}

void CSaveNotice::Report(bool bSaved, bool bConclusive)
{
    // Further failures in the same run change nothing, so the player is not told again at each
    // autosave.
    if (!bSaved && !sm_bFailing) {
        sm_bFailing = true;
        sm_ePending = ePending_NotSaved;
        vyoLog::Instance()->Write("The game is not being saved; the player is told");
    } else if (bSaved && bConclusive && sm_bFailing) {
        sm_bFailing = false;
        // A failure the player never saw needs no all-clear.
        sm_ePending = sm_bFailureShown ? ePending_SavedAgain : ePending_None;
        sm_bFailureShown = false;
        vyoLog::Instance()->Write("Saving works again");
    }
}

bool CSaveNotice::ProbeFolder()
{
    const char* szFolder = PlatformDocumentsFolder();
    char szProbe[PlatformPaths_c_uMaxFolder + 32];
    IFileOps* ops = GetFileOps();
    bool bOk = szFolder[0] && StrFormat(szProbe, sizeof szProbe, "%s/%s", szFolder, SaveNotice_c_szProbeFile);
    // Cleared so that an error left by an earlier call is not logged as the reason for this one.
    errno = 0;
    FILE* f = bOk ? ops->Open(szProbe, "wb") : nullptr;
    if (f) {
        const u8 uByte = 1;
        bOk = ops->Write(&uByte, 1, f) == 1 && ops->Sync(f);
        // Close and Remove stand before bOk in their conditions, so they run even after a failed
        // write and no open file or probe is left behind for want of trying.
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

void CSaveNotice::UpdateInHouse()
{
    if (sm_ePending == ePending_None)
        return;
    GameTextBox box;
    box.szText = sm_ePending == ePending_NotSaved ? c_szNotSaved : c_szSavedAgain;
    // Remembers which notice was shown, so Report knows whether a later success needs announcing.
    sm_bFailureShown = sm_ePending == ePending_NotSaved;
    sm_ePending = ePending_None;
    GameScreens::Get().ShowTextBox(box);
}
