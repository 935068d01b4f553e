#pragma once
// The villagers' animation table ("anims.dat") and attachment points
// ("animpts.dat"): named sequences of body cels, head frames and head poses,
// and where each body cel and head is drawn for each sex and look. One
// global table, holding the built-in animations from program start; Load
// replaces them with a well-formed "anims.dat".
#include "Villagers/VillagerAnimsFile.h"

class vyoImageGrid;

class CVillagerAnims {
public:
    // Reads both files from the data folder; false when either was missing
    // or refused (the built-ins, or the points already held, stay).
    static bool Load();
    static bool LoadFiles(const char* szAnims, const char* szPoints);
    // Back to the built-in animations and the fixed points (tests).
    static void Reset();

    // The animations in use, and one of them (null outside the table).
    static i32 Count();
    static const CVillagerAnim* Get(i32 iAnim);
    // 0 when iAnim lies outside the table.
    static i32 FrameCount(i32 iAnim);
    static f32 Speed(i32 iAnim);
    // The first animation with exactly that name, -1 for none.
    static i32 FindByName(const char* szName);

    // Writes frame number iFrame of animation iAnim: the body cel, head
    // frame and head pose, each kept, drawn at random or set as the frame
    // says. bFirst marks the first frame after a start.
    static void GetFrame(i32 iAnim, i32 iFrame, bool bFirst, bool bReverse, i32& riCel, i32& riHeadFrame,
                         i32& riHeadPose);
    // The body cel and head pose of a pose id (an unknown id takes pose 0);
    // the table's -1 keeps what the caller passes in.
    static void PoseFrame(i32 iPose, i32& riCel, i32& riHeadPose);
    // One of the four facings, 0..3.
    static i32 RandomHeadPose();
    // Whether head frame iHeadFrame fits head pose iHeadPose (pose -1 takes
    // any frame).
    static bool IsValidHeadFrame(i32 iHeadFrame, i32 iHeadPose);
    // A head frame for the pose; bMayClose allows the closed-eyes frame 7.
    static i32 PickHeadFrame(i32 iHeadPose, bool bMayClose);

    // The body art of cel iCel for sex iSex and body look iBody (above 49
    // counts as 49): the image grid and its column, and the body's offset at
    // fScale.
    static vyoPoint BodyImage(i32 iCel, i32 iVariant, i32 iSex, i32 iBody, vyoImageGrid*& rpGrid, i32& riCell,
                              f32 fScale);
    // Where the head sits on body cel iCel, at fScale.
    static vyoPoint HeadAnchor(i32 iCel, i32 iVariant, i32 iSex, i32 iBody, f32 fScale);
    // The head art of head frame iHeadFrame for sex iSex and head look iFace
    // (above 49 counts as 49): the image grid and its cell, and the head's
    // offset at fScale.
    static vyoPoint HeadImage(i32 iHeadFrame, i32 iSex, i32 iFace, vyoImageGrid*& rpGrid, i32& riCell, f32 fScale);

    // The point blocks behind those answers (arguments out of range are
    // brought into it).
    static const VillagerPointBlock& BodyBlock(i32 iCel, i32 iVariant, i32 iSex);
    static const VillagerPointBlock& HeadBlock(i32 iHeadFrame, i32 iSex);
};
