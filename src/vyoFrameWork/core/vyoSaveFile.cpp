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

namespace {

IFileOps g_SystemFileOps;
IFileOps* g_pFileOps = &g_SystemFileOps;

const char c_magic[4] = {'v', 'y', 'o', 'g'};

vyoSaveHeader g_Header = {{'v', 'y', 'o', 'g'}, 0, 0};

// A save file's bytes, read whole: at most the longer header and uMax.
struct FileImage {
    std::unique_ptr<u8[]> bytes;
    size_t uSize = 0;
};

bool LoadFile(const char* szPath, u32 uMax, FileImage& out)
{
    IFileOps* ops = GetFileOps();
    const i64 iSize = ops->Size(szPath);
    if (iSize < 0)
        return false;
    const u64 uCap = (u64)c_uSaveHeaderSize + uMax;
    const size_t uWant = (size_t)((u64)iSize < uCap ? (u64)iSize : uCap);
    out.bytes.reset(new (std::nothrow) u8[uWant ? uWant : 1]);
    if (!out.bytes)
        return false;
    FILE* f = ops->Open(szPath, "rb");
    if (!f)
        return false;
    out.uSize = ops->Read(out.bytes.get(), uWant, f);
    ops->Close(f);
    return true;
}

// Finds the payload behind one header layout. The length must lie in
// [uMin, uMax] and the whole payload must be there.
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
    uPayloadAt = reader.Position();
    return reader.Remaining() >= header.uLength;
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
    if (!WriteRecord(writer, &g_Header, g_SaveHeaderFields, 3))
        return false;
    FILE* f = ops->Open(szPath, "wb");
    if (!f)
        return false;
    bool bOk = WriteAll(ops, f, head, sizeof head) && WriteAll(ops, f, pData, uLength) && ops->Sync(f);
    bOk = ops->Close(f) && bOk;
    return bOk && ops->Size(szPath) == (i64)c_uSaveHeaderSize + uLength;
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
    if (szBackup && ops->Size(szPath) >= 0)
        ops->Rename(szPath, szBackup);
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

bool Read(const char* szPath, void* pBuffer, u32 uMin, u32 uMax)
{
    if (!szPath || !pBuffer || uMin > uMax)
        return false;
    FileImage file;
    if (!LoadFile(szPath, uMax, file))
        return false;
    // The current header first; a file whose header does not fit is tried
    // as the older 12-byte form.
    vyoSaveHeader header{};
    size_t uAt = 0;
    bool bFound = ParsePayload(file, false, uMin, uMax, header, uAt) || ParsePayload(file, true, uMin, uMax, header, uAt);
    if (!bFound)
        return false;
    std::memcpy(pBuffer, file.bytes.get() + uAt, header.uLength);
    g_Header = header;
    return true;
}

} // namespace vyoSaveFile
