#pragma once
// The villagers' animation tables ("anims.dat") and attachment points
// ("animpts.dat").
#include "core/vyoTypes.h"

class vyoImageGrid;

// The body cels a villager can show.
enum eAnimFrame : i32 {
    eAnimFrame_NumberOf = 57,
};

class CVillagerAnims {
public:
    // Reads both files; false leaves the built-in defaults.
    static bool Load();

    // The head art of head frame iHeadFrame for sex iSex and head look iFace
    // (above 49 counts as 49): the image grid and its cell, and the head's
    // offset at fScale.
    static vyoPoint HeadImage(i32 iHeadFrame, i32 iSex, i32 iFace, vyoImageGrid*& rpGrid, i32& riCell, f32 fScale);
    // Whether head frame iHeadFrame fits head pose iHeadPose (pose -1 takes
    // any frame).
    static bool IsValidHeadFrame(i32 iHeadFrame, i32 iHeadPose);

    // Called by the villager record. The body art of cel iCel for sex iSex
    // and body look iBody: the image grid and its cell, and the body's
    // offset at fScale / where the head sits on that body.
    static vyoPoint BodyImage(i32 iCel, i32 iSex, i32 iBody, vyoImageGrid*& rpGrid, i32& riCell, f32 fScale);
    static vyoPoint HeadAnchor(i32 iCel, i32 iSex, i32 iBody, f32 fScale);
    // A head frame for head pose iHeadPose (bMayClose lets the eyes close) /
    // one of the four facings.
    static i32 PickHeadFrame(i32 iHeadPose, bool bMayClose);
    static i32 RandomHeadPose();
};
