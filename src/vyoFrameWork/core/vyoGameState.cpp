#include "core/vyoGameState.h"
#include "core/vyoLog.h"
#include "core/vyoPaths.h"
#include "core/vyoRandom.h"
#include "core/vyoSaveFile.h"
#include "core/vyoString.h"
#include "core/vyoTime.h"
#include "core/vyoFolders.h"
#include <cstdio>

vyoGameState* vyoGameState::sm_pInstance = nullptr;

namespace {

constexpr size_t c_uPathSize = 512;
typedef char PathBuffer[c_uPathSize];

// A path that does not fit its buffer becomes empty, so that opening it
// fails instead of naming some other file.
const char* CheckedPath(PathBuffer& buf, bool bFits)
{
    if (!bFits) {
        vyoLog::Instance()->Write("Path too long: %s", buf);
        buf[0] = '\0';
    }
    return buf;
}

const char* JoinPath(PathBuffer& buf, const char* szFolder, const char* szName)
{
    return CheckedPath(buf, StrFormat(buf, sizeof buf, "%s/%s", szFolder, szName ? szName : ""));
}

} // namespace

vyoGameState::vyoGameState()
{
    sm_pInstance = this;
    vyoResourcePaths::Install(this);
    vyoDialogHost::Install(this);
    const i64 iNow = GetUnixTime64();
    vyoSaveFile::ResetHeader(iNow);
    // Every start plays a game of its own, two copies started in the same
    // second too. On a clock a test set, the clock's time seeds it, so the
    // test's game is the same at every run.
    const bool bRealClock = GetTimeSource() == SystemTimeSource();
    SeedRandom(bRealClock ? EntropySeed() : (u32)(u64)iNow);
}

vyoGameState::~vyoGameState()
{
    if (sm_pInstance == this)
        sm_pInstance = nullptr;
    vyoResourcePaths::Withdraw(this);
    vyoDialogHost::Withdraw(this);
}

// --- paths ----------------------------------------------------------------

const char* vyoGameState::GetResourcePath(const char* szName)
{
    static PathBuffer s_buf;
    return JoinPath(s_buf, vyoFolders::BundleFolder(), szName);
}

const char* vyoGameState::GetDataPath(const char* szName)
{
    static PathBuffer s_buf;
    return JoinPath(s_buf, vyoFolders::BundleFolder(), szName);
}

const char* vyoGameState::GetSavePath(i32 iSlot)
{
    static PathBuffer s_buf;
    bool bFits = StrFormat(s_buf, sizeof s_buf, "%s/%s%d.vyo", vyoFolders::DocumentsFolder(), GetSaveName(), iSlot);
    return CheckedPath(s_buf, bFits);
}

const char* vyoGameState::GetSoundPath(const char* szName)
{
    // The framework's other platforms keep their sounds inside an
    // application folder in the home folder, or else in a sibling folder;
    // which one is probed once, with the first name asked for.
    static PathBuffer s_buf;
    PathBuffer rel;
    if (!m_bSoundPathProbed) {
        m_bSoundPathProbed = true;
        FILE* f = SoundName(rel, false, szName) ? std::fopen(MakeUserPath(rel, true), "rb") : nullptr;
        if (f)
            std::fclose(f);
        m_bSoundPathFallback = f == nullptr;
    }
    if (!SoundName(rel, m_bSoundPathFallback, szName) || !StrCopy(s_buf, MakeUserPath(rel, true)))
        s_buf[0] = '\0';
    return s_buf;
}

bool vyoGameState::SoundName(char (&rel)[512], bool bFallback, const char* szName)
{
    if (bFallback)
        return StrFormat(rel, sizeof rel, "..\\sounds\\%s", szName);
    return StrFormat(rel, sizeof rel, "%s.app/Contents/Resources/Sounds/%s", GetSaveName(), szName);
}

// --- dialog stack -----------------------------------------------------------

vyoDialog* vyoGameState::GetTopDialog() const
{
    return m_iDialogTop >= 0 ? m_dialogs[m_iDialogTop] : nullptr;
}

void vyoGameState::PushDialog(vyoDialog* pDialog)
{
    if (m_iDialogTop + 1 < c_iMaxDialogs)
        m_dialogs[++m_iDialogTop] = pDialog;
}

void vyoGameState::PopDialog()
{
    if (m_iDialogTop >= 0)
        m_dialogs[m_iDialogTop--] = nullptr;
}

// --- time origin ------------------------------------------------------------

u32 vyoGameState::GetElapsedSeconds()
{
    vyoSaveHeader& header = vyoSaveFile::Header();
    const i64 iNow = GetUnixTime64();
    if (iNow < header.iTimeOrigin)
        header.iTimeOrigin = iNow;
    return (u32)(u64)(iNow - header.iTimeOrigin);
}

void vyoGameState::ShiftStartTime(i32 iSeconds) { vyoSaveFile::Header().iTimeOrigin += iSeconds; }

i64 vyoGameState::GetTimeOrigin() { return vyoSaveFile::Header().iTimeOrigin; }

// --- save files -------------------------------------------------------------

bool vyoGameState::WriteSaveFile(const void* pData, u32 uLength, i32 iSlot)
{
    char szPath[c_uPathSize];
    char szBackup[c_uPathSize];
    if (!StrCopy(szPath, GetSavePath(iSlot)) || !szPath[0]) {
        vyoSaveFile::ReportFailure("Could not save slot %d: it has no usable path", iSlot);
        return false;
    }
    const bool bBackup = iSlot > 0;
    const bool bFits = !bBackup
        || (IsSlotUnusable(iSlot) ? StrFormat(szBackup, sizeof szBackup, "%s.bad", szPath)
                                  : StrCopy(szBackup, GetSavePath(iSlot + c_iBackupSlotOffset)) && szBackup[0]);
    if (!bFits) {
        vyoSaveFile::ReportFailure("Could not save slot %d: its backup has no usable path", iSlot);
        return false;
    }
    if (!vyoSaveFile::Write(szPath, bBackup ? szBackup : nullptr, pData, uLength))
        return false;
    ClearSlotMark(iSlot);
    return true;
}

bool vyoGameState::ReadSaveFile(void* pBuffer, u32 uLength, i32 iSlot)
{
    return ReadSaveFileRange(pBuffer, uLength, uLength, iSlot);
}

bool vyoGameState::ReadSaveFileRange(void* pBuffer, u32 uMin, u32 uMax, i32 iSlot)
{
    const char* szPath = GetSavePath(iSlot);
    if (!szPath[0])
        return false;
    const vyoSaveFile::eReadResult eResult = vyoSaveFile::ReadFile(szPath, pBuffer, uMin, uMax);
    if (eResult == vyoSaveFile::eReadResult::Ok)
        return true;
    // A missing file is no harm; anything else in the slot's place must
    // not become the backup.
    if (eResult != vyoSaveFile::eReadResult::Missing)
        MarkSlotUnusable(iSlot);
    return false;
}

u32 vyoGameState::GetLastSaveLength() { return vyoSaveFile::Header().uLength; }

void vyoGameState::MarkSlotUnusable(i32 iSlot)
{
    if (iSlot >= 0 && iSlot < c_iMaxMarkedSlots)
        m_uUnusableSlots |= (u64)1 << iSlot;
}

bool vyoGameState::IsSlotUnusable(i32 iSlot) const
{
    return iSlot >= 0 && iSlot < c_iMaxMarkedSlots && (m_uUnusableSlots >> iSlot) & 1;
}

void vyoGameState::ClearSlotMark(i32 iSlot)
{
    if (iSlot >= 0 && iSlot < c_iMaxMarkedSlots)
        m_uUnusableSlots &= ~((u64)1 << iSlot);
}
