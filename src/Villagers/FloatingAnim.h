#pragma once
// The short-lived effects started at points of the house world: sparkles,
// splashes, steam, smoke and the like. A pool of 512; each effect steps
// through the frames of its kind's strip every seventh update, may move,
// loop or end, and is drawn through the world draw list (layer 10: straight
// on the screen).
#include "core/vyoTypes.h"

class IVillagerAttachment;
class vyoImageGrid;

// The effect kinds, named after their strips.
enum eEffect : i32 {
    eEffect_Splash = 0,
    eEffect_ChopGreens = 1,
    eEffect_CoinSparkle = 2,
    eEffect_Sparkle2 = 3,
    eEffect_Sparkle = 4,
    eEffect_Dust = 5,
    eEffect_Algae = 6,
    eEffect_Rainbow = 7,
    eEffect_Bubble = 8,
    eEffect_Candle = 9,
    eEffect_Petals = 10,
    eEffect_Foam = 11,
    eEffect_CarriedObject = 12,
    eEffect_SprayRed = 13,
    eEffect_SharpSparkle = 14,
    eEffect_BlurrySparkle = 15,
    eEffect_SmallCollectable = 16,
    eEffect_Footprints = 17,
    eEffect_Raindrops = 18,
    eEffect_Smoke = 19,
    eEffect_ReefFish1 = 20,
    eEffect_ReefFish2 = 21,
    eEffect_ReefFish3 = 22,
    eEffect_Bees = 23,
    eEffect_Bubbles = 24,
    eEffect_TVBig = 25,
    eEffect_TVSmall = 26,
    eEffect_ComputerEast = 27,
    eEffect_ComputerWest = 28,
    eEffect_Email = 29,
    eEffect_EmailBig = 30,
    eEffect_WaterSpray = 31,
    eEffect_FaucetWater = 32,
    eEffect_BoilingWater = 33,
    eEffect_Salad = 34,
    eEffect_Sawdust = 35,
    eEffect_Shower = 36,
    eEffect_Steam = 37,
    eEffect_DrippingWater = 38,
    eEffect_ComputerWestLarge = 39,
    eEffect_ComputerEastLarge = 40,
    eEffect_TVSmallEast = 41,
    eEffect_TVBigEast = 42,
    eEffect_LightSmoke = 43,
    eEffect_Roaches = 44,
    eEffect_WasherSE = 45,
    eEffect_WasherSW = 46,
    eEffect_FishTankSE = 47,
    eEffect_FishTankSW = 48,
    eEffect_FireplaceSE = 49,
    eEffect_FireplaceSW = 50,
    eEffect_PinballSE = 51,
    eEffect_PinballSW = 52,
    eEffect_PachinkoSE = 53,
    eEffect_PachinkoSW = 54,
    eEffect_SlotMachineSE = 55,
    eEffect_SlotMachineSW = 56,
    eEffect_BBQMeatSE = 57,
    eEffect_BBQMeatSW = 58,
    eEffect_Ants1 = 59,
    eEffect_Ants2 = 60,
    eEffect_Ants3 = 61,
    eEffect_PetBowlsSE = 62,
    eEffect_PetBowlsSW = 63,
    eEffect_MealSE = 64,
    eEffect_MealSW = 65,
    eEffect_PatioDrinks = 66,
    eEffect_Memoirs = 67,
    eEffect_NumberOf = 68,
};

// How an effect moves while it plays.
enum eEffectMotion : i32 {
    eEffectMotion_None = -1,
    eEffectMotion_Rise = 0,
    eEffectMotion_Fall = 1,
    eEffectMotion_Arc = 2,
    eEffectMotion_Still = 3,
    eEffectMotion_RiseFast = 4,
};

// The layer whose effects are drawn straight on the screen, in screen
// pixels.
constexpr i32 FloatingAnim_c_iScreenLayer = 10;
constexpr i32 FloatingAnim_c_iNumSlots = 512;
// Effects step on every seventh update.
constexpr i32 FloatingAnim_c_iUpdatesPerStep = 7;

// One running effect; kind -1 marks a free slot.
struct CFloatingEffect {
    i32 kind = -1;
    i32 motion = eEffectMotion_None;
    vyoPoint pt; // world pixels, screen pixels on the screen layer
    bool centred = false; // pt is the frame's centre, not its top-left
    i32 frame = 0;
    i32 frameCount = 0;
    i32 stepsPerFrame = 0; // 0 and 1 both mean one step
    i32 stepCount = 0; // steps since the frame changed
    vyoPoint offset; // moved by the motion
    vyoPoint velocity; // of an arc
    i32 picture = -1; // the frame shown by the kinds that show one object
    bool loop = false;
    i32 layer = 0;
    vyoImageGrid* image = nullptr;
};

class CFloatingAnim {
public:
    // Their strips: loaded in the first loading step, freed at shutdown.
    static void LoadImages();
    static void FreeImages();

    // Frees every effect (a new game, the house scene's activation).
    static void Reset();
    // Starts an effect of iKind at pt (its centre with bCentred, else its
    // top-left) taking iStepsPerFrame steps per frame, on the draw layer
    // iLayer; answers its slot, -1 when the pool is full. iMotion is an
    // eEffectMotion, except that the carried-object and small-collectable
    // kinds read it as the frame to show.
    static i32 Spawn(i32 iKind, vyoPoint pt, i32 iStepsPerFrame, bool bLoop, i32 iMotion, i32 iLayer, bool bCentred);
    // Spawn with one step per frame, no loop, no motion, on layer 7.
    static i32 SpawnSimple(i32 iKind, vyoPoint pt);
    // Frees slot iSlot (ends a furniture piece's running effect).
    static void Remove(i32 iSlot);
    // Moves slot iSlot to pt.
    static void SetPosition(i32 iSlot, vyoPoint pt);
    // Frees every effect of iKind.
    static void RemoveAllOfKind(i32 iKind);
    // The effects of iKind; -1 counts the free slots.
    static i32 CountOfKind(i32 iKind);

    // One house-scene update.
    static void Update();
    // Puts the effects of the world layers into the world draw list, and the
    // draw list's callback that draws one of them.
    static void QueueDraw();
    static void DrawEffect(i32 iSlot);
    // Draws the effects of the screen layer.
    static void DrawDirect();
    // Whether the screen point lies on the n-th effect (from 1) of iKind.
    static bool HitTest(vyoPoint pt, i32 iKind, i32 n);

    // The pool as a villager attachment: Remove and SetPosition by slot.
    static IVillagerAttachment& Attachment();
    // Slot iSlot as it stands; a free spare for a slot out of range.
    static const CFloatingEffect& GetEffect(i32 iSlot);
};
