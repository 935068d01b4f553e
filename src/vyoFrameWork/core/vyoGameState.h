#pragma once
// The framework base of the game state: paths of resources, data and save
// files, the dialog stack, the frame rate, the process-wide time origin that
// every save file carries (so game time runs on while the game is closed),
// the random seed, and the writing and reading of save files. While it
// lives it is the resource paths and the dialog host the lower layers ask.
#include "core/vyoDialogHost.h"
#include "core/vyoResourcePaths.h"
#include "core/vyoTypes.h"

class vyoGameState : public vyoResourcePaths, public vyoDialogHost {
public:
    // A slot's backup is the slot number + this (slot 0 has none).
    static constexpr i32 c_iBackupSlotOffset = 20;

    // The singleton as the framework sees it: set by the constructor of the
    // derived game state, cleared by its destructor.
    static vyoGameState* Instance() { return sm_pInstance; }

    vyoGameState();
    ~vyoGameState() override;
    vyoGameState(const vyoGameState&) = delete;
    vyoGameState& operator=(const vyoGameState&) = delete;

    // Paths: each operation returns its own static buffer, overwritten by its
    // next call.
    const char* GetResourcePath(const char* szName) override;
    virtual const char* GetSoundPath(const char* szName);
    virtual const char* GetDataPath(const char* szName);
    virtual const char* GetSavePath(i32 iSlot);

    virtual const char* GetTitle() = 0;
    virtual const char* GetSaveName() = 0;
    virtual i32 GetScreenWidth() = 0;
    virtual i32 GetScreenHeight() = 0;
    virtual i32 GetColorDepth() = 0;
    i32 GetCurrentScreen() override = 0;
    virtual i32 GetFrameRate() { return 30; }
    virtual bool IsWindowed() = 0;
    virtual bool Load(i32 iSlot) = 0;
    virtual bool Save(i32 iSlot) = 0;

    // The dialog stack: at most six entries; a push beyond is ignored.
    vyoDialog* GetTopDialog() const override;
    void PushDialog(vyoDialog* pDialog) override;
    void PopDialog() override;
    i32 GetDialogCount() const override { return m_iDialogTop + 1; }

    // Seconds since the time origin. When the wall clock lies before the
    // origin (it was set back), the origin moves to now.
    static u32 GetElapsedSeconds();
    // Moves the origin by a signed amount; a negative shift makes more time
    // appear to have passed.
    static void ShiftStartTime(i32 iSeconds);
    static i64 GetTimeOrigin();

    // Writes the 16-byte header and the payload as the slot's file; the
    // previous file of a slot > 0 becomes its backup (slot + 20), unless it
    // was found unusable: then it is moved aside as "<file>.bad" and the
    // backup, which the game fell back to, stays the second good copy.
    bool WriteSaveFile(const void* pData, u32 uLength, i32 iSlot);
    // Reads a payload of exactly uLength bytes. On success the file's time
    // origin is adopted; on failure the buffer and the origin are untouched.
    bool ReadSaveFile(void* pBuffer, u32 uLength, i32 iSlot);
    // The same for a payload of uMin..uMax bytes; pBuffer holds uMax bytes.
    // GetLastSaveLength then tells how many came.
    bool ReadSaveFileRange(void* pBuffer, u32 uMin, u32 uMax, i32 iSlot);
    static u32 GetLastSaveLength();
    // A slot whose file is there but cannot be used (it does not read, or
    // the game refused the record in it). The mark holds until the slot is
    // written again: reading the same file again changes nothing. Slots
    // from c_iMaxMarkedSlots on are never marked.
    static constexpr i32 c_iMaxMarkedSlots = 64;
    void MarkSlotUnusable(i32 iSlot);
    bool IsSlotUnusable(i32 iSlot) const;

private:
    bool SoundName(char (&rel)[512], bool bFallback, const char* szName);
    void ClearSlotMark(i32 iSlot);

    bool m_bSoundPathProbed = false;
    bool m_bSoundPathFallback = false;
    i32 m_iDialogTop = -1;
    vyoDialog* m_dialogs[c_iMaxDialogs] = {};
    u64 m_uUnusableSlots = 0; // bit n: slot n

    static vyoGameState* sm_pInstance;
};
