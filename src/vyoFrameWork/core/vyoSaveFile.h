#pragma once
// The save-file format and the process-wide save header.
//
// A save file is little-endian: magic "vyog", the time origin (i64 seconds
// since 1970), the payload length (u32), then the payload, then a 12-byte
// trailer: magic "vyoc" and a 64-bit checksum of the payload. Older files
// have no trailer, or a 12-byte header with a 32-bit origin; they are read,
// never written. A reader that knows no trailer reads the payload and
// leaves the trailer alone, so older versions of the game still load these
// files.
//
// A read refuses a file whose checksum does not match its payload, whose
// bytes after the payload are no trailer, or whose time origin no clock
// could have given; a file without a trailer is left to the record checks.
//
// A write goes to "<path>.tmp" first, is flushed to disk and checked, and
// only then replaces the slot's file (whose old copy becomes the backup, or
// is moved aside when it was found unusable); the folder is synced after
// the renames so that the new names survive a power loss. At every moment
// one good copy of the last save exists. A save that fails says so in one
// line, in the log and on standard error (the log may be unwritable too).
#include "core/vyoTypes.h"
#include "core/vyoRecord.h"
#include <cstdio>

struct vyoSaveHeader {
    char magic[4];
    i64 iTimeOrigin;
    u32 uLength;
};

// The current layout (16 bytes) and the older one (12 bytes).
struct vyoLegacySaveHeader {
    char magic[4];
    u32 uTimeOrigin;
    u32 uLength;
};
struct vyoSaveTrailer {
    char magic[4];
    u64 uChecksum;
};
extern const vyoRecordField g_SaveHeaderFields[3];
extern const vyoRecordField g_LegacySaveHeaderFields[3];
extern const vyoRecordField g_SaveTrailerFields[2];
constexpr u32 c_uSaveHeaderSize = 16;
constexpr u32 c_uLegacySaveHeaderSize = 12;
constexpr u32 c_uSaveTrailerSize = 12;
// The time origins a header may carry: from 2000 to the year 3000. Any
// other (0, a negative one, one of the far future) is damage, which would
// make the clocks jump by decades.
constexpr i64 c_iEarliestTimeOrigin = 946684800;
constexpr i64 c_iLatestTimeOrigin = 32503680000;

// What is in a slot's place.
enum class eFileKind {
    Missing,
    File,
    Other, // a folder, a fifo, a device or a link to one
};

// The file operations a save goes through, replaceable so that tests can
// make any step fail.
class IFileOps {
public:
    virtual ~IFileOps() = default;
    virtual FILE* Open(const char* szPath, const char* szMode);
    virtual size_t Write(const void* pData, size_t uSize, FILE* pFile);
    virtual size_t Read(void* pData, size_t uSize, FILE* pFile);
    // Flushes the C library's buffer and the system's cache to the disk.
    virtual bool Sync(FILE* pFile);
    virtual bool Close(FILE* pFile);
    virtual bool Rename(const char* szFrom, const char* szTo);
    virtual bool Remove(const char* szPath);
    // Flushes the folder's entries (the renames in it) to the disk.
    virtual bool SyncFolder(const char* szFolder);
    // The file's size in bytes, or -1 when it does not exist or is no
    // regular file.
    virtual i64 Size(const char* szPath);
    virtual eFileKind Kind(const char* szPath);
};
IFileOps* SystemFileOps();
// Installs a seam; nullptr restores the system's file operations.
void SetFileOps(IFileOps* pOps);
IFileOps* GetFileOps();

namespace vyoSaveFile {

enum class eReadResult {
    Ok,
    Missing,     // nothing in the slot's place
    NotAFile,    // a folder, a fifo or a device in the slot's place
    Unreadable,  // a file that cannot be opened or read
    Damaged,     // a header, length, time origin or trailer that is wrong
    BadChecksum, // the payload is not what was written
};
// How the result reads in a sentence after "Save slot N ".
const char* DescribeResult(eReadResult eResult);

// The checksum of the trailer.
u64 Checksum(const void* pData, size_t uSize);

// The one header of the process; its time origin is the origin of the
// elapsed seconds.
vyoSaveHeader& Header();
void ResetHeader(i64 iTimeOrigin);

// Writes header and payload to szPath through a temporary file; szBackup
// (may be null) receives the file szPath held before.
bool Write(const char* szPath, const char* szBackup, const void* pData, u32 uLength);
// Reads a payload of uMin..uMax bytes into pBuffer (which holds uMax).
// Success adopts the file's header; failure leaves buffer and header alone.
eReadResult ReadFile(const char* szPath, void* pBuffer, u32 uMin, u32 uMax);
// The result of the last ReadFile (or Read), for the caller's message.
eReadResult LastReadResult();
bool Read(const char* szPath, void* pBuffer, u32 uMin, u32 uMax);
// Tells of a failed save: one line in the log and on standard error.
void ReportFailure(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));

} // namespace vyoSaveFile
