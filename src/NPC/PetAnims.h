#pragma once
// The pets' pictures: 19 animations over the pet image grid (76 frames per
// kind), the still frame of each pose, and per frame the points where a
// pet's feet and its held things sit ("petanimpts.dat" may override them).
#include "NPC/PetAnimsFile.h"
#include "core/vyoTypes.h"

class CPet;

constexpr i32 PetAnims_c_iNumAnims = 19;
constexpr i32 PetAnims_c_iMaxAnimFrames = 34;
// A frame entry's frame that keeps the pet's / draws a walk phase, and a
// direction that keeps the pet's / turns it to a random diagonal.
constexpr i32 PetAnims_c_iKeep = -1;
constexpr i32 PetAnims_c_iRandom = -2;
// The pose that hides a pet.
constexpr i32 Pet_c_iPoseHidden = 4;
constexpr i32 Pet_c_iSitFrame = 64;
constexpr i32 Pet_c_iLieFrame = 67;

enum ePetAnimMode : i32 { ePetAnim_Once = 0, ePetAnim_Loop = 1, ePetAnim_PingPong = 2 };

enum ePetAnim : i32 {
    ePetAnim_WalkNE = 0,
    ePetAnim_Jump = 8,
    ePetAnim_TurtleFeeding = 11,
    ePetAnim_TwirlLeft = 12,
    ePetAnim_TwirlRight = 13,
    ePetAnim_SpecialNE = 14,
    ePetAnim_SpecialNW = 15,
    ePetAnim_SpiderClimbUp = 16,
    ePetAnim_SpiderClimbDown = 17,
    ePetAnim_EatN = 18,
};

struct PetAnimEntry {
    i32 frame;
    i32 spare;
    i32 direction;
};

struct PetAnimation {
    char name[32];
    PetAnimEntry frames[PetAnims_c_iMaxAnimFrames];
    i32 frameCount;
    f32 speed;
    i32 mode;
};

class CPetAnims {
public:
    // The built-in points, then "petanimpts.dat" over them; false when the
    // file was missing or refused (the built-ins stay).
    static bool Load();
    // The built-in points again (tests, and before a load).
    static void ResetToBuiltins();
    // Applies a file's bytes over the current points (what Load does with
    // the file), with one log line for anything refused or repaired.
    static ePetAnimFile ApplyFileBytes(const u8* pData, size_t uSize);

    static const PetAnimation* GetAnim(i32 iAnim);
    static const PetAnimFrameRecord& GetFrame(i32 iFrame);
    // Point B (the offset from the feet to the sprite's top-left) / point
    // A of frame iFrame, half iHalf, kind index iKind, times fScale to the
    // nearest whole pixel; piImage and piColumn (may be null) receive the
    // grid cell the frame is drawn from.
    static vyoPoint GetAttachPoint(i32 iFrame, i32 iHalf, i32 iKind, f32 fScale, i32* piImage, i32* piColumn);
    static vyoPoint GetAttachPointA(i32 iFrame, i32 iHalf, i32 iKind, f32 fScale);
    // The still frame of pose iPose for a pet facing iDirection.
    static i32 PoseFrame(i32 iPose, i32 iDirection);
    // The animation's entry for step n (n >= 0), by its mode and reverse.
    static i32 EntryIndex(const PetAnimation& anim, i32 n, bool bReverse);
    // Shows step n of animation iAnim on the pet: its frame and direction.
    static void ApplyFrame(CPet& pet, i32 iAnim, i32 n, bool bRestart, bool bReverse);
};
