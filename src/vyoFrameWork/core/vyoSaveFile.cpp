#include "core/vyoSaveFile.h"
#include "core/vyoLog.h"
#include "core/vyoString.h"
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

const vyoRecordField g_SaveHeaderFields[3] = {
    VYO_FIELD(vyoSaveHeader, magic, eField_Char, 4),
    VYO_FIELD(vyoSaveHeader, iTimeOrigin, eField_I64, 1),
    VYO_FIELD(vyoSaveHeader, uLength, eField_U32, 1),
};

const vyoRecordField g_LegacySaveHeaderFields[3] = {
    VYO_FIELD(vyoLegacySaveHeader, magic, eField_Char, 4),
    VYO_FIELD(vyoLegacySaveHeader, uTimeOrigin, eField_U32, 1),
    VYO_FIELD(vyoLegacySaveHeader, uLength, eField_U32, 1),
};

const vyoRecordField g_SaveTrailerFields[2] = {
    VYO_FIELD(vyoSaveTrailer, magic, eField_Char, 4),
    VYO_FIELD(vyoSaveTrailer, uChecksum, eField_U64, 1),
};

// --- file operations ----------------------------------------------------

FILE* IFileOps::Open(const char* szPath, const char* szMode) { return std::fopen(szPath, szMode); }
size_t IFileOps::Write(const void* pData, size_t uSize, FILE* pFile) { return std::fwrite(pData, 1, uSize, pFile); }
size_t IFileOps::Read(void* pData, size_t uSize, FILE* pFile) { return std::fread(pData, 1, uSize, pFile); }
bool IFileOps::Sync(FILE* pFile) { return std::fflush(pFile) == 0 && fsync(fileno(pFile)) == 0; }
bool IFileOps::Close(FILE* pFile) { return std::fclose(pFile) == 0; }
bool IFileOps::Rename(const char* szFrom, const char* szTo) { return std::rename(szFrom, szTo) == 0; }
bool IFileOps::Remove(const char* szPath) { return std::remove(szPath) == 0; }

bool IFileOps::SyncFolder(const char* szFolder)
{
    const int fd = open(szFolder, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool bOk = fsync(fd) == 0;
    return close(fd) == 0 && bOk;
}

i64 IFileOps::Size(const char* szPath)
{
    struct stat st;
    if (stat(szPath, &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return (i64)st.st_size;
}

eFileKind IFileOps::Kind(const char* szPath)
{
    struct stat st;
    if (stat(szPath, &st) == 0)
        return S_ISREG(st.st_mode) ? eFileKind::File : eFileKind::Other;
    // A link that leads nowhere is in the way all the same.
    return lstat(szPath, &st) == 0 ? eFileKind::Other : eFileKind::Missing;
}

namespace {

IFileOps g_SystemFileOps;
IFileOps* g_pFileOps = &g_SystemFileOps;

const char c_magic[4] = {'v', 'y', 'o', 'g'};

vyoSaveHeader g_Header = {{'v', 'y', 'o', 'g'}, 0, 0};
vyoSaveFile::eReadResult g_eLastRead = vyoSaveFile::eReadResult::Missing;

using vyoSaveFile::eReadResult;

const char c_trailerMagic[4] = {'v', 'y', 'o', 'c'};

// A save file's bytes, read whole: at most the longer header, uMax and the
// trailer. uFileSize is the size the file has on disk.
struct FileImage {
    std::unique_ptr<u8[]> bytes;
    size_t uSize = 0;
    u64 uFileSize = 0;
};

eReadResult LoadFile(const char* szPath, u32 uMax, FileImage& out)
{
    IFileOps* ops = GetFileOps();
    const eFileKind kind = ops->Kind(szPath);
    if (kind != eFileKind::File)
        return kind == eFileKind::Missing ? eReadResult::Missing : eReadResult::NotAFile;
    const i64 iSize = ops->Size(szPath);
    if (iSize < 0)
        return eReadResult::Unreadable;
    out.uFileSize = (u64)iSize;
    const u64 uCap = (u64)c_uSaveHeaderSize + uMax + c_uSaveTrailerSize;
    const size_t uWant = (size_t)((u64)iSize < uCap ? (u64)iSize : uCap);
    out.bytes.reset(new (std::nothrow) u8[uWant ? uWant : 1]);
    if (!out.bytes)
        return eReadResult::Unreadable;
    FILE* f = ops->Open(szPath, "rb");
    if (!f)
        return eReadResult::Unreadable;
    out.uSize = ops->Read(out.bytes.get(), uWant, f);
    ops->Close(f);
    return out.uSize == uWant ? eReadResult::Ok : eReadResult::Unreadable;
}

// Finds the payload behind one header layout. The length must lie in
// [uMin, uMax], the whole payload must be there and the time origin must be
// one a clock gives.
bool ParsePayload(const FileImage& file, bool bLegacy, u32 uMin, u32 uMax, vyoSaveHeader& header, size_t& uPayloadAt)
{
    vyoByteReader reader(file.bytes.get(), file.uSize);
    if (bLegacy) {
        vyoLegacySaveHeader old{};
        if (!ReadRecord(reader, &old, g_LegacySaveHeaderFields, 3))
            return false;
        std::memcpy(header.magic, old.magic, 4);
        header.iTimeOrigin = (i64)old.uTimeOrigin;
        header.uLength = old.uLength;
    } else if (!ReadRecord(reader, &header, g_SaveHeaderFields, 3)) {
        return false;
    }
    if (std::memcmp(header.magic, c_magic, 4) != 0 || header.uLength < uMin || header.uLength > uMax)
        return false;
    if (header.iTimeOrigin < c_iEarliestTimeOrigin || header.iTimeOrigin > c_iLatestTimeOrigin)
        return false;
    uPayloadAt = reader.Position();
    return reader.Remaining() >= header.uLength;
}

// What follows the payload of a current file: nothing (a file written
// before the trailer) or a trailer whose checksum matches.
eReadResult CheckTrailer(const FileImage& file, size_t uPayloadAt, u32 uLength)
{
    const u64 uEnd = (u64)uPayloadAt + uLength;
    if (file.uFileSize == uEnd)
        return eReadResult::Ok;
    if (file.uFileSize != uEnd + c_uSaveTrailerSize || file.uSize != uEnd + c_uSaveTrailerSize)
        return eReadResult::Damaged;
    vyoByteReader reader(file.bytes.get() + uEnd, c_uSaveTrailerSize);
    vyoSaveTrailer trailer{};
    if (!ReadRecord(reader, &trailer, g_SaveTrailerFields, 2) || std::memcmp(trailer.magic, c_trailerMagic, 4) != 0)
        return eReadResult::Damaged;
    const bool bMatches = trailer.uChecksum == vyoSaveFile::Checksum(file.bytes.get() + uPayloadAt, uLength);
    return bMatches ? eReadResult::Ok : eReadResult::BadChecksum;
}

// What the system said about the step that failed; a seam that fails
// without setting errno says nothing.
const char* Reason(int iError) { return iError ? std::strerror(iError) : "no reason given"; }

// The folder a path lies in ("." for a bare name).
bool FolderOf(const char* szPath, char (&szFolder)[1024])
{
    const char* pSlash = std::strrchr(szPath, '/');
    if (!pSlash)
        return StrCopy(szFolder, ".");
    if (pSlash == szPath)
        return StrCopy(szFolder, "/");
    return StrFormat(szFolder, sizeof szFolder, "%.*s", (int)(pSlash - szPath), szPath);
}

bool WriteAll(IFileOps* ops, FILE* f, const void* pData, size_t uSize)
{
    return uSize == 0 || ops->Write(pData, uSize, f) == uSize;
}

// Writes the whole file at szPath and makes sure it reached the disk.
bool WriteChecked(const char* szPath, const void* pData, u32 uLength)
{
    IFileOps* ops = GetFileOps();
    u8 head[c_uSaveHeaderSize];
    vyoByteWriter writer(head, sizeof head);
    u8 tail[c_uSaveTrailerSize];
    vyoByteWriter tailWriter(tail, sizeof tail);
    vyoSaveTrailer trailer{{'v', 'y', 'o', 'c'}, vyoSaveFile::Checksum(pData, uLength)};
    if (!WriteRecord(writer, &g_Header, g_SaveHeaderFields, 3) || !WriteRecord(tailWriter, &trailer, g_SaveTrailerFields, 2))
        return false;
    FILE* f = ops->Open(szPath, "wb");
    if (!f)
        return false;
    bool bOk = WriteAll(ops, f, head, sizeof head) && WriteAll(ops, f, pData, uLength) && WriteAll(ops, f, tail, sizeof tail) &&
               ops->Sync(f);
    bOk = ops->Close(f) && bOk;
    return bOk && ops->Size(szPath) == (i64)c_uSaveHeaderSize + uLength + c_uSaveTrailerSize;
}

// Moves what is in the slot's place out of the way of the new file: a
// folder, fifo or device to "<slot>.bad" (the new file could never replace
// it), a file to the backup. Said once for each run of failed backups.
bool g_bBackupFailureTold = false;

bool StepAside(const char* szPath, const char* szBackup)
{
    IFileOps* ops = GetFileOps();
    const eFileKind kind = ops->Kind(szPath);
    if (kind == eFileKind::Other) {
        char szAside[1024];
        errno = 0;
        if (!StrFormat(szAside, sizeof szAside, "%s.bad", szPath) || !ops->Rename(szPath, szAside)) {
            vyoSaveFile::ReportFailure("Could not replace save file %s: something that is no file is in its place and cannot be moved aside (%s)",
                                       szPath, Reason(errno));
            return false;
        }
        vyoLog::Instance()->Write("Moved %s aside to %s: it was no file", szPath, szAside);
        return true;
    }
    if (!szBackup || kind != eFileKind::File)
        return true;
    errno = 0;
    if (ops->Rename(szPath, szBackup)) {
        g_bBackupFailureTold = false;
        return true;
    }
    // The new save still goes in: the backup keeps an older game.
    if (!g_bBackupFailureTold)
        vyoSaveFile::ReportFailure("Could not keep the previous save %s as its backup %s (%s); the backup holds an older game",
                                   szPath, szBackup, Reason(errno));
    g_bBackupFailureTold = true;
    return true;
}

} // namespace

IFileOps* SystemFileOps() { return &g_SystemFileOps; }
void SetFileOps(IFileOps* pOps) { g_pFileOps = pOps ? pOps : &g_SystemFileOps; }
IFileOps* GetFileOps() { return g_pFileOps; }

namespace vyoSaveFile {

vyoSaveHeader& Header() { return g_Header; }

// The documents folder may be unwritable, and with it the log: standard
// error always gets the line too.
void ReportFailure(const char* szFormat, ...)
{
    char szLine[1200];
    va_list args;
    va_start(args, szFormat);
    std::vsnprintf(szLine, sizeof szLine, szFormat, args);
    va_end(args);
    vyoLog::Instance()->Write("%s", szLine);
    std::fprintf(stderr, "%s\n", szLine);
}

void ResetHeader(i64 iTimeOrigin)
{
    std::memcpy(g_Header.magic, c_magic, 4);
    g_Header.iTimeOrigin = iTimeOrigin;
    g_Header.uLength = 0;
}

bool Write(const char* szPath, const char* szBackup, const void* pData, u32 uLength)
{
    if (!szPath || (!pData && uLength)) {
        ReportFailure("Could not write save file %s: nothing to write", szPath ? szPath : "(none)");
        return false;
    }
    char szTemp[1024];
    char szFolder[1024];
    if (!StrFormat(szTemp, sizeof szTemp, "%s.tmp", szPath) || !FolderOf(szPath, szFolder)) {
        ReportFailure("Could not write save file %s: its name is too long", szPath);
        return false;
    }
    IFileOps* ops = GetFileOps();
    g_Header.uLength = uLength;
    errno = 0;
    if (!WriteChecked(szTemp, pData, uLength)) {
        const int iError = errno;
        ops->Remove(szTemp);
        ReportFailure("Could not write save file %s (%s)", szTemp, Reason(iError));
        return false;
    }
    // The new file is safe on disk: only now does the old one step aside.
    // Until the last rename the backup holds the previous save.
    if (!StepAside(szPath, szBackup)) {
        ops->Remove(szTemp);
        return false;
    }
    errno = 0;
    if (!ops->Rename(szTemp, szPath)) {
        const int iError = errno;
        ops->Remove(szTemp);
        ReportFailure("Could not replace save file %s (%s)", szPath, Reason(iError));
        return false;
    }
    // A rename lives in the folder: until the folder reaches the disk, a
    // power loss may bring back the old names. The new file is in place
    // and whole either way, so the save itself stands.
    errno = 0;
    if (!ops->SyncFolder(szFolder))
        ReportFailure("Saved %s, but could not sync its folder (%s)", szPath, Reason(errno));
    return true;
}

namespace {
eReadResult ReadWhole(const char* szPath, void* pBuffer, u32 uMin, u32 uMax);
} // namespace

eReadResult ReadFile(const char* szPath, void* pBuffer, u32 uMin, u32 uMax)
{
    g_eLastRead = ReadWhole(szPath, pBuffer, uMin, uMax);
    return g_eLastRead;
}

eReadResult LastReadResult() { return g_eLastRead; }

namespace {

eReadResult ReadWhole(const char* szPath, void* pBuffer, u32 uMin, u32 uMax)
{
    if (!szPath || !pBuffer || uMin > uMax)
        return eReadResult::Missing;
    FileImage file;
    const eReadResult eLoaded = LoadFile(szPath, uMax, file);
    if (eLoaded != eReadResult::Ok)
        return eLoaded;
    // The current header first; a file whose header does not fit is tried
    // as the older 12-byte form, which never had a trailer.
    vyoSaveHeader header{};
    size_t uAt = 0;
    eReadResult eResult = eReadResult::Damaged;
    if (ParsePayload(file, false, uMin, uMax, header, uAt))
        eResult = CheckTrailer(file, uAt, header.uLength);
    else if (ParsePayload(file, true, uMin, uMax, header, uAt))
        eResult = eReadResult::Ok;
    if (eResult != eReadResult::Ok)
        return eResult;
    std::memcpy(pBuffer, file.bytes.get() + uAt, header.uLength);
    g_Header = header;
    return eReadResult::Ok;
}

} // namespace

bool Read(const char* szPath, void* pBuffer, u32 uMin, u32 uMax)
{
    return ReadFile(szPath, pBuffer, uMin, uMax) == eReadResult::Ok;
}

const char* DescribeResult(eReadResult eResult)
{
    switch (eResult) {
    case eReadResult::Ok:
        return "was read";
    case eReadResult::Missing:
        return "is missing";
    case eReadResult::NotAFile:
        return "is no file (a folder, a fifo or a device is in its place)";
    case eReadResult::Unreadable:
        return "cannot be read";
    case eReadResult::Damaged:
        return "is damaged (its header, length, time origin or trailer is wrong)";
    case eReadResult::BadChecksum:
        return "is damaged (its checksum does not match)";
    }
    return "cannot be read";
}

// FNV-1a over 64-bit words: each step is a bijection of the running value,
// so any change within one word always changes the sum. The length goes in
// last, so that zeros added at the end change it too.
u64 Checksum(const void* pData, size_t uSize)
{
    constexpr u64 c_uPrime = 0x100000001b3ull;
    u64 uSum = 0xcbf29ce484222325ull;
    const u8* p = static_cast<const u8*>(pData);
    size_t i = 0;
    for (; i + 8 <= uSize; i += 8) {
        u64 uWord;
        std::memcpy(&uWord, p + i, 8);
        uSum = (uSum ^ uWord) * c_uPrime;
    }
    u64 uLast = 0;
    if (i < uSize)
        std::memcpy(&uLast, p + i, uSize - i);
    uSum = (uSum ^ uLast) * c_uPrime;
    uSum = (uSum ^ (u64)uSize) * c_uPrime;
    return uSum ^ (uSum >> 29);
}

} // namespace vyoSaveFile
