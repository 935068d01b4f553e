/*
 * Checks that a saved game survives a round trip, damaged files and failing disk operations. A
 * save goes to a .tmp file first; a game slot's present file is then renamed to the backup slot,
 * the temporary file takes its place and the folder is synced. A read verifies header, length,
 * origin and trailer before it touches the caller's buffer or the time origin. Helpers build
 * expected files byte by byte, and the file operations can be replaced to make one step fail. The
 * save header is shared by the process, so a read through one state changes the origin for all.
 */
#include "TestGameState.h"
#include "core/vyoLog.h"
#include "core/vyoSaveFile.h"
#include "support/FakeTime.h"
#include "support/TempFolders.h"
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace {

constexpr i64 c_iStart = 1781827200; // 2026-06-19 00:00 UTC

// Each byte is 7 more than the one before, modulo 256, so seed 1 gives 1, 8, 15. The same seed
// gives the same start at any length, and the different small seeds used here differ at every
// position, which lets a test tell which save it got back.
std::vector<u8> Payload(size_t n, u8 seed)
{
    std::vector<u8> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = (u8)(seed + i * 7);
    return v;
}

// Lowest byte first: LE(272, 4) is 10 01 00 00 in hex. Shifting an unsigned value also gives
// negative origins their two's complement bytes.
std::string LE(u64 v, int bytes)
{
    std::string s;
    for (int i = 0; i < bytes; ++i)
        s.push_back((char)(u8)(v >> (8 * i)));
    return s;
}

std::string Bytes(const std::vector<u8>& v) { return std::string(v.begin(), v.end()); }

// The header is 4 + 8 + 4 = 16 bytes. The length is passed apart from the payload so that a test
// can make the two disagree.
std::string NewFile(i64 origin, u32 length, const std::vector<u8>& payload)
{
    return "vyog" + LE((u64)origin, 8) + LE(length, 4) + Bytes(payload);
}

// A file as the game writes it now: the trailer with the payload's checksum
// after the payload.
std::string Written(i64 origin, u32 length, const std::vector<u8>& payload)
{
    return NewFile(origin, length, payload) + "vyoc" + LE(vyoSaveFile::Checksum(payload.data(), payload.size()), 8);
}

// The older header is 12 bytes because its origin has 32 bits, which puts the length at offset 8
// and the payload at 12.
std::string OldFile(u32 origin, u32 length, const std::vector<u8>& payload)
{
    return "vyog" + LE(origin, 4) + LE(length, 4) + Bytes(payload);
}

class SaveFileTest : public ::testing::Test {
protected:
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_folders.Documents() + "/" + name); }
    std::vector<u8> ReadSlot(i32 slot, u32 length, bool& ok)
    {
        std::vector<u8> buf(length, 0xEE);
        ok = m_state.ReadSaveFile(buf.data(), length, slot);
        return buf;
    }

    // Order matters: members are built top to bottom, so the state finds the temporary folders and
    // the fake clock in place, and it is destroyed before them.
    TempFolders m_folders;
    FakeTime m_time{c_iStart};
    TestGameState m_state;
};

TEST_F(SaveFileTest, HeaderTablesMatchTheFileLayout)
{
    EXPECT_EQ(RecordFileSize(g_SaveHeaderFields, 3), c_uSaveHeaderSize);
    EXPECT_EQ(RecordFileOffset(g_SaveHeaderFields, 3, 1), 4u);
    EXPECT_EQ(RecordFileOffset(g_SaveHeaderFields, 3, 2), 12u);
    EXPECT_EQ(RecordFileSize(g_LegacySaveHeaderFields, 3), c_uLegacySaveHeaderSize);
    EXPECT_EQ(RecordFileOffset(g_LegacySaveHeaderFields, 3, 1), 4u);
    EXPECT_EQ(RecordFileOffset(g_LegacySaveHeaderFields, 3, 2), 8u);
}

TEST_F(SaveFileTest, WritesHeaderAndPayloadAndReadsThemBack)
{
    const auto data = Payload(272, 3);
    ASSERT_TRUE(m_state.WriteSaveFile(data.data(), 272, 0));
    EXPECT_EQ(m_folders.ReadFile("Kinhollow 20.vyo"), Written(c_iStart, 272, data));
    EXPECT_FALSE(Exists("Kinhollow 20.vyo.tmp"));

    // A later start reads the file and adopts its time origin.
    m_time.AdvanceSeconds(5000);
    // Building it sets the shared origin to the present time, 5000 seconds on. The read below goes
    // through m_state and still changes what the static call returns.
    TestGameState later;
    EXPECT_EQ(vyoGameState::GetTimeOrigin(), c_iStart + 5000);
    bool ok = false;
    EXPECT_EQ(ReadSlot(0, 272, ok), data);
    EXPECT_TRUE(ok);
    EXPECT_EQ(vyoGameState::GetTimeOrigin(), c_iStart);
    EXPECT_EQ(vyoGameState::GetElapsedSeconds(), 5000u);
}

TEST_F(SaveFileTest, GameSlotKeepsItsPreviousFileAsBackupButSettingsSlotDoesNot)
{
    const auto first = Payload(400, 1), second = Payload(400, 2);
    for (i32 slot : {0, 1}) {
        ASSERT_TRUE(m_state.WriteSaveFile(first.data(), 400, slot));
        // The second write is what tells the slots apart: slot 1 moves its first file to slot 21,
        // stored as number 221, while slot 0 replaces it without keeping a copy.
        ASSERT_TRUE(m_state.WriteSaveFile(second.data(), 400, slot));
    }
    EXPECT_EQ(m_folders.ReadFile("Kinhollow 21.vyo"), Written(c_iStart, 400, second));
    EXPECT_EQ(m_folders.ReadFile("Kinhollow 221.vyo"), Written(c_iStart, 400, first));
    EXPECT_EQ(m_folders.ReadFile("Kinhollow 20.vyo"), Written(c_iStart, 400, second));
    EXPECT_FALSE(Exists("Kinhollow 220.vyo"));
}

TEST_F(SaveFileTest, OldTwelveByteHeaderIsReadAndRewrittenInTheNewForm)
{
    const auto data = Payload(272, 9);
    const u32 oldOrigin = 1300000000u;
    // The file has no trailer and is 12 + 272 bytes long. Reading takes over its origin, and the
    // next write keeps that origin while the header grows to 16 bytes.
    m_folders.WriteFile("Kinhollow 20.vyo", OldFile(oldOrigin, 272, data));
    bool ok = false;
    EXPECT_EQ(ReadSlot(0, 272, ok), data);
    ASSERT_TRUE(ok);
    EXPECT_EQ(vyoGameState::GetTimeOrigin(), (i64)oldOrigin);
    EXPECT_EQ(vyoGameState::GetLastSaveLength(), 272u);

    ASSERT_TRUE(m_state.WriteSaveFile(data.data(), 272, 0));
    EXPECT_EQ(m_folders.ReadFile("Kinhollow 20.vyo"), Written(oldOrigin, 272, data));
}

TEST_F(SaveFileTest, OriginsPast2038SurviveTheRoundTrip)
{
    const i64 late = 4102444800; // 2100-01-01
    m_time.SetUnix(late);
    TestGameState state;
    const auto data = Payload(32, 5);
    ASSERT_TRUE(state.WriteSaveFile(data.data(), 32, 1));
    // Moves the origin away from the saved value; without this the last check would pass even if
    // the read restored nothing.
    vyoGameState::ShiftStartTime(100);
    bool ok = false;
    ReadSlot(1, 32, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(vyoGameState::GetTimeOrigin(), late);
}

TEST_F(SaveFileTest, BadFilesAreRefusedAndLeaveBufferAndOriginAlone)
{
    const auto data = Payload(272, 4);
    auto longer = data;
    longer.push_back(1);
    // Two lengths have to hold: the one in the header must equal what the caller asked for, and
    // the file must contain that much. The 273-byte case agrees with itself and is still refused
    // because 272 is wanted.
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"short header", "vyog" + LE(1, 6)},
        {"wrong magic", "vyoh" + LE(c_iStart, 8) + LE(272, 4) + Bytes(data)},
        {"payload one byte short", NewFile(c_iStart, 272, Payload(271, 4))},
        {"length field differs in both forms", NewFile(c_iStart, 273, longer)},
        {"old form, payload short", OldFile(1300000000u, 272, Payload(200, 4))},
        {"old form, length differs", OldFile(1300000000u, 100, data)},
        {"foreign file", std::string(400, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_folders.WriteFile("Kinhollow 21.vyo", c.content);
        const i64 origin = vyoGameState::GetTimeOrigin();
        std::vector<u8> buf(272, 0x5A);
        EXPECT_FALSE(m_state.ReadSaveFile(buf.data(), 272, 1));
        EXPECT_EQ(buf, std::vector<u8>(272, 0x5A));
        EXPECT_EQ(vyoGameState::GetTimeOrigin(), origin);
    }
    std::vector<u8> buf(272, 0x5A);
    EXPECT_FALSE(m_state.ReadSaveFile(buf.data(), 272, 7)) << "missing file";
}

TEST_F(SaveFileTest, TheTrailerAndTheTimeOriginGuardTheFile)
{
    const auto data = Payload(272, 8);
    const std::string good = Written(c_iStart, 272, data);
    std::string flipped = good;
    // Skips the 16-byte header and lands on payload byte 100; below, 16 + 272 = 288 is the first
    // byte of the trailer.
    flipped[16 + 100] ^= 0x01;
    std::string badMagic = good;
    badMagic[16 + 272] = 'X';
    // Files without a trailer still load, but once bytes follow the payload they have to form a
    // complete trailer of the exact size. BadChecksum is kept for an intact trailer whose sum does
    // not match; the other refusals here are Damaged.
    const struct {
        const char* what;
        std::string content;
        vyoSaveFile::eReadResult result;
    } cases[] = {
        {"as written", good, vyoSaveFile::eReadResult::Ok},
        {"written before the trailer", NewFile(c_iStart, 272, data), vyoSaveFile::eReadResult::Ok},
        {"one payload bit flipped", flipped, vyoSaveFile::eReadResult::BadChecksum},
        {"the trailer's magic damaged", badMagic, vyoSaveFile::eReadResult::Damaged},
        {"the trailer cut short", good.substr(0, good.size() - 1), vyoSaveFile::eReadResult::Damaged},
        {"a byte after the trailer", good + "x", vyoSaveFile::eReadResult::Damaged},
        {"bytes after the payload that are no trailer", NewFile(c_iStart, 272, data) + "abc", vyoSaveFile::eReadResult::Damaged},
        {"time origin 0", Written(0, 272, data), vyoSaveFile::eReadResult::Damaged},
        {"time origin 2^62", Written((i64)1 << 62, 272, data), vyoSaveFile::eReadResult::Damaged},
        {"time origin -2^62", Written(-((i64)1 << 62), 272, data), vyoSaveFile::eReadResult::Damaged},
        {"old form, time origin 0", OldFile(0, 272, data), vyoSaveFile::eReadResult::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_folders.WriteFile("Kinhollow 21.vyo", c.content);
        // An origin 99 seconds off shows whether the read took over the file's value: c_iStart
        // after success, c_iStart + 99 after a refusal.
        vyoSaveFile::ResetHeader(c_iStart + 99);
        std::vector<u8> buf(272, 0x5A);
        EXPECT_EQ(vyoSaveFile::ReadFile((m_folders.Documents() + "/Kinhollow 21.vyo").c_str(), buf.data(), 272, 272), c.result);
        const bool bOk = c.result == vyoSaveFile::eReadResult::Ok;
        EXPECT_EQ(buf, bOk ? data : std::vector<u8>(272, 0x5A));
        EXPECT_EQ(vyoGameState::GetTimeOrigin(), bOk ? c_iStart : c_iStart + 99);
    }
}

TEST_F(SaveFileTest, EverySingleBitFlipBehindTheHeaderIsRefused)
{
    const auto data = Payload(64, 2);
    ASSERT_TRUE(m_state.WriteSaveFile(data.data(), 64, 1));
    const std::string good = m_folders.ReadFile("Kinhollow 21.vyo");
    ASSERT_EQ(good.size(), c_uSaveHeaderSize + 64 + c_uSaveTrailerSize);
    size_t uLoaded = 0;
    // 76 bytes follow the header, 64 of payload and 12 of trailer, so 608 damaged files are tried.
    // The count is checked once at the end instead of once per file.
    for (size_t i = c_uSaveHeaderSize; i < good.size(); ++i) {
        for (int iBit = 0; iBit < 8; ++iBit) {
            std::string damaged = good;
            damaged[i] ^= (char)(1 << iBit);
            m_folders.WriteFile("Kinhollow 21.vyo", damaged);
            std::vector<u8> buf(64);
            uLoaded += m_state.ReadSaveFile(buf.data(), 64, 1) ? 1 : 0;
        }
    }
    EXPECT_EQ(uLoaded, 0u);
}

TEST_F(SaveFileTest, RangeReadAcceptsAShorterSettingsRecord)
{
    const struct {
        u32 length;
        bool accepted;
    } cases[] = {{152, true}, {200, true}, {272, true}, {151, false}, {273, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const auto data = Payload(c.length, 6);
        ASSERT_TRUE(m_state.WriteSaveFile(data.data(), c.length, 0));
        // Cleared so that the length checked below has to come from the read and not from the
        // write just before.
        vyoSaveFile::Header().uLength = 0;
        std::vector<u8> buf(272, 0xC3);
        ASSERT_EQ(m_state.ReadSaveFileRange(buf.data(), 152, 272, 0), c.accepted);
        if (!c.accepted)
            continue;
        EXPECT_EQ(vyoGameState::GetLastSaveLength(), c.length);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), buf.begin()));
        // Bytes past the record's length stay as the caller set them; for 152 that leaves 120
        // bytes of 0xC3.
        EXPECT_EQ(std::vector<u8>(buf.begin() + c.length, buf.end()), std::vector<u8>(272 - c.length, 0xC3));
    }
}

// File operations that fail at one chosen step.
// eStep_ShortOnDisk: every call succeeds, yet half the payload never
// reaches the file (a file system that loses data quietly).
enum eStep {
    eStep_OpenTemp,
    eStep_WriteHeader,
    eStep_WritePayload,
    eStep_Sync,
    eStep_Close,
    eStep_ShortOnDisk,
    eStep_RenameIntoPlace,
    eStep_RenameToBackup,
    eStep_SyncFolder,
    eStep_None,
};

// Replaces the file operations from construction to destruction and passes on to the real ones
// whatever it does not fail. A block around it keeps the failure away from later reads and saves.
class FailingFileOps : public IFileOps {
public:
    explicit FailingFileOps(eStep step) : m_step(step) { SetFileOps(this); }
    ~FailingFileOps() override { SetFileOps(nullptr); }

    FILE* Open(const char* path, const char* mode) override
    {
        // Writes are counted per opened file, 0 for the header and 1 for the payload. Restarting
        // here makes a second save fail at the same step.
        m_iWrites = 0;
        // Opening for reading is let through, so just the creation of the temporary file fails.
        if (m_step == eStep_OpenTemp && mode[0] == 'w')
            return nullptr;
        return IFileOps::Open(path, mode);
    }
    size_t Write(const void* p, size_t n, FILE* f) override
    {
        const bool fail = (m_step == eStep_WriteHeader && m_iWrites == 0) || (m_step == eStep_WritePayload && m_iWrites == 1);
        const bool lost = m_step == eStep_ShortOnDisk && m_iWrites == 1;
        ++m_iWrites;
        if (fail)
            return IFileOps::Write(p, n / 2, f); // a short write, as on a full disk
        // Claims all n bytes, so the loss cannot be seen from return values; the save has to look
        // at the file itself.
        if (lost)
            return IFileOps::Write(p, n / 2, f) > 0 ? n : 0;
        return IFileOps::Write(p, n, f);
    }
    bool Sync(FILE* f) override { return m_step != eStep_Sync && IFileOps::Sync(f); }
    // The file is really closed before failure is reported, so no handle stays open.
    bool Close(FILE* f) override { return IFileOps::Close(f) && m_step != eStep_Close; }
    bool Rename(const char* from, const char* to) override
    {
        // A source ending in .tmp is the swap into place; a rename from another source counts as
        // the backup step.
        const bool intoPlace = std::string(from).ends_with(".tmp");
        if ((m_step == eStep_RenameIntoPlace && intoPlace) || (m_step == eStep_RenameToBackup && !intoPlace))
            return false;
        m_events.push_back("rename " + Name(from) + " to " + Name(to));
        return IFileOps::Rename(from, to);
    }
    bool SyncFolder(const char* folder) override
    {
        m_events.push_back("sync folder " + std::string(folder));
        return m_step != eStep_SyncFolder && IFileOps::SyncFolder(folder);
    }

    // The renames and folder syncs, in order.
    std::vector<std::string> m_events;

private:
    static std::string Name(const char* path) { return std::filesystem::path(path).filename().string(); }

    eStep m_step;
    int m_iWrites = 0;
};

TEST_F(SaveFileTest, FailedWritesNeverLoseTheLastGoodGame)
{
    // The steps up to the swap, each of which must make the save report failure. A failed backup
    // or folder sync does not, and is tested further down.
    const eStep steps[] = {eStep_OpenTemp, eStep_WriteHeader, eStep_WritePayload, eStep_Sync,
                           eStep_Close,    eStep_ShortOnDisk,  eStep_RenameIntoPlace};
    const u32 n = 1000;
    const auto older = Payload(n, 1), good = Payload(n, 2), doomed = Payload(n, 3);
    for (eStep step : steps) {
        SCOPED_TRACE((int)step);
        ASSERT_TRUE(m_state.WriteSaveFile(older.data(), n, 1));
        ASSERT_TRUE(m_state.WriteSaveFile(good.data(), n, 1));
        {
            FailingFileOps fail(step);
            // Two failed saves in a row.
            EXPECT_FALSE(m_state.WriteSaveFile(doomed.data(), n, 1));
            // The second failure matters: if the first one had already moved the good game to the
            // backup, a careless second rotation would overwrite it there.
            EXPECT_FALSE(m_state.WriteSaveFile(doomed.data(), n, 1));
        }
        bool okMain = false, okBackup = false;
        const auto main = ReadSlot(1, n, okMain);
        const auto backup = ReadSlot(21, n, okBackup);
        // After a failed swap the good game may sit in either file; what counts is that one of
        // them still has it.
        EXPECT_TRUE((okMain && main == good) || (okBackup && backup == good));
        if (step != eStep_RenameIntoPlace) {
            // A save that fails before the swap leaves both files alone.
            EXPECT_TRUE(okMain && main == good);
            EXPECT_TRUE(okBackup && backup == older);
        }
        EXPECT_FALSE(Exists("Kinhollow 21.vyo.tmp"));
        std::filesystem::remove(m_folders.Documents() + "/Kinhollow 21.vyo");
        std::filesystem::remove(m_folders.Documents() + "/Kinhollow 221.vyo");
    }
}

TEST_F(SaveFileTest, TheFolderIsSyncedAfterTheRenames)
{
    const auto first = Payload(64, 1), second = Payload(64, 2);
    ASSERT_TRUE(m_state.WriteSaveFile(first.data(), 64, 1));
    FailingFileOps ops(eStep_None);
    ASSERT_TRUE(m_state.WriteSaveFile(second.data(), 64, 1));
    // The old file is moved away before the new one takes its name, and the folder is synced last
    // so that the sync covers both renames.
    const std::vector<std::string> expected = {
        "rename Kinhollow 21.vyo to Kinhollow 221.vyo",
        "rename Kinhollow 21.vyo.tmp to Kinhollow 21.vyo",
        "sync folder " + m_folders.Documents(),
    };
    EXPECT_EQ(ops.m_events, expected);
}

TEST_F(SaveFileTest, EveryFailedSaveIsToldInOneLineOnStandardErrorAndInTheLog)
{
    const struct {
        eStep step;
        const char* line; // the start of the one line
        bool bSaved;
    } cases[] = {
        {eStep_OpenTemp, "Could not write save file", false},
        {eStep_WriteHeader, "Could not write save file", false},
        {eStep_WritePayload, "Could not write save file", false},
        {eStep_Sync, "Could not write save file", false},
        {eStep_Close, "Could not write save file", false},
        {eStep_ShortOnDisk, "Could not write save file", false},
        {eStep_RenameIntoPlace, "Could not replace save file", false},
        {eStep_SyncFolder, "Saved ", true}, // the file is whole and in place
    };
    const auto data = Payload(100, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.step);
        // Closing the log lets the file be removed and started anew, so each case finds just its
        // own messages.
        vyoLog::Destroy();
        std::filesystem::remove(m_folders.Documents() + "/vyoLog.txt");
        testing::internal::CaptureStderr();
        {
            FailingFileOps fail(c.step);
            EXPECT_EQ(m_state.WriteSaveFile(data.data(), 100, 1), c.bSaved);
        }
        const std::string err = testing::internal::GetCapturedStderr();
        vyoLog::Destroy();
        const std::string log = m_folders.ReadFile("vyoLog.txt");
        EXPECT_TRUE(err.starts_with(c.line)) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(log.find(err.substr(0, err.size() - 1)), std::string::npos) << log;
    }
}

TEST_F(SaveFileTest, WhatIsNoFileInASlotsPlaceIsMovedAsideAndTheSaveGoesIn)
{
    const auto data = Payload(100, 4);
    const std::string folder = m_folders.Documents() + "/";
    const struct {
        const char* what;
        i32 slot;
        // Returns void because ASSERT_EQ in the fifo case needs that; a lambda without captures
        // converts to this pointer.
        void (*make)(const std::string& path);
    } cases[] = {
        {"a folder in the game slot", 1, [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a fifo in the game slot", 1, [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a link to a device in the game slot", 1, [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a folder in the settings slot", 0, [](const std::string& p) { std::filesystem::create_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "Kinhollow 2" + std::to_string(c.slot) + ".vyo";
        // Slot 1 is used three times, so the save and the .bad entry of the case before are
        // removed. A link is removed itself, not its target.
        std::filesystem::remove_all(folder + name);
        std::filesystem::remove_all(folder + name + ".bad");
        c.make(folder + name);
        vyoLog::Destroy();
        std::filesystem::remove(folder + "vyoLog.txt");
        EXPECT_TRUE(m_state.WriteSaveFile(data.data(), 100, c.slot));
        bool ok = false;
        EXPECT_EQ(ReadSlot(c.slot, 100, ok), data);
        EXPECT_TRUE(ok);
        // symlink_status looks at the link and not at the device behind it. A missing entry is no
        // regular file either, so the next check is needed too.
        EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder + name + ".bad")));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder + name + ".bad")));
        EXPECT_FALSE(Exists(name + ".tmp"));
        vyoLog::Destroy();
        const std::string log = m_folders.ReadFile("vyoLog.txt");
        EXPECT_NE(log.find("Moved " + folder + name + " aside to " + folder + name + ".bad"), std::string::npos) << log;
    }
}

TEST_F(SaveFileTest, AFolderThatCannotBeMovedAsideFailsTheSaveAndSaysSo)
{
    // The place a folder would be moved to is taken by a file.
    std::filesystem::create_directory(m_folders.Documents() + "/Kinhollow 21.vyo");
    // A folder cannot be renamed onto an existing regular file, which makes moving it aside fail
    // without any injected error.
    m_folders.WriteFile("Kinhollow 21.vyo.bad", "an earlier damaged save");
    const auto data = Payload(100, 4);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(m_state.WriteSaveFile(data.data(), 100, 1));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(err.starts_with("Could not replace save file")) << err;
    EXPECT_NE(err.find("Kinhollow 21.vyo: something that is no file is in its place"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(Exists("Kinhollow 21.vyo.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(m_folders.Documents() + "/Kinhollow 21.vyo"));
}

TEST_F(SaveFileTest, BackupThatCannotBeMadeStillLeavesTheNewSaveInPlace)
{
    const auto first = Payload(64, 1), second = Payload(64, 2);
    ASSERT_TRUE(m_state.WriteSaveFile(first.data(), 64, 1));
    testing::internal::CaptureStderr();
    {
        FailingFileOps fail(eStep_RenameToBackup);
        EXPECT_TRUE(m_state.WriteSaveFile(second.data(), 64, 1));
        EXPECT_TRUE(m_state.WriteSaveFile(second.data(), 64, 1));
    }
    const std::string err = testing::internal::GetCapturedStderr();
    bool ok = false;
    EXPECT_EQ(ReadSlot(1, 64, ok), second);
    EXPECT_TRUE(ok);
    // Said once for the run of failed backups, and again after one worked.
    EXPECT_TRUE(err.starts_with("Could not keep the previous save ")) << err;
    EXPECT_NE(err.find("Kinhollow 21.vyo as its backup "), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // One save with a working backup ends the run of failures, so the next failed backup is
    // reported again.
    ASSERT_TRUE(m_state.WriteSaveFile(first.data(), 64, 1));
    testing::internal::CaptureStderr();
    {
        FailingFileOps fail(eStep_RenameToBackup);
        EXPECT_TRUE(m_state.WriteSaveFile(second.data(), 64, 1));
    }
    const std::string again = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(again.begin(), again.end(), '\n'), 1) << again;
}

} // namespace
