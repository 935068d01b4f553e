/*
 * Chooses what a pet does next and turns a behaviour number into a queue of actions. ChooseFor
 * draws the number from a table per pet type, and Run hands it to the matching function. Such a
 * function clears the pet's plan, queues walks, poses, animations and sounds, and starts the first
 * step last. Where no target is found after the clearing, it returns early and the plan stays
 * empty.
 */
#include "NPC/PetBehaviors.h"
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "House/Daylight.h"
#include "House/Weather.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "NPC/Pet.h"
#include "NPC/PetAnims.h"
#include "NPC/PetManager.h"
#include "Utils/SoundIds.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"

namespace {

// The count travels with the pointer, though several functions below draw with a fixed number
// instead; shortening a list in PetSpots.inc means checking those numbers too.
struct SpotList {
    const vyoPoint* pSpots;
    i32 iCount;
};

// PetSpots.inc is included twice: this pass defines the point arrays, and the next one wraps each
// in a SpotList. The order matters, since the second pass takes the sizes of the arrays from the
// first.
#define PET_SPOTS(name, ...) constexpr vyoPoint c_a##name[] = {__VA_ARGS__};
#include "NPC/PetSpots.inc"
#undef PET_SPOTS
#define PET_SPOTS(name, ...) constexpr SpotList c_##name = {c_a##name, (i32)(sizeof c_a##name / sizeof(vyoPoint))};
#include "NPC/PetSpots.inc"
#undef PET_SPOTS

constexpr i32 c_iSpeed = 200;
constexpr i32 c_iRunSpeed = 350;
constexpr i32 c_iPoseSit = 2;
constexpr i32 c_iPoseLie = 9;
constexpr i32 c_iRestHotSpot = 135;
constexpr i32 c_iModeOneShot = 2;

// A missing expansion makes the tarantula rest and roam where it would
// have been.
struct Substitute {
    i32 iExpansion;
    vyoPoint pt;
};
// Both bedrooms share one point, so with all four expansions absent that point takes two of the
// four entries and is drawn twice as often as either of the others.
constexpr Substitute c_aSubstitutes[] = {{eItem_ExpansionBedroom1, {1260, 842}},
                                        {eItem_ExpansionBedroom2, {1260, 842}},
                                        {eItem_ExpansionLivingroom2, {829, 1054}},
                                        {eItem_ExpansionLivingroom1, {247, 964}}};

// Begging at the table: the spot reservations 14-18 with their point and
// pose.
struct BegSpot {
    i32 iReservation;
    vyoPoint pt;
    i32 iPose;
};
constexpr BegSpot c_aBegSpots[] = {
    {15, {1241, 1356}, 2}, {16, {1312, 1353}, 18}, {17, {1362, 1321}, 18}, {18, {1402, 1292}, 18}, {14, {1208, 1327}, 2}};

// iDay and iNight are the thresholds up to which a draw means resting; a draw above them picks
// from list. By day the first iCount entries take part, at night only the first three, so the
// order within a row matters. Entry 2 is roaming (8) in every row, which ChooseFor relies on in
// the wet.
struct TypeChoice {
    i32 iDay;
    i32 iNight;
    i32 list[6];
    i32 iCount;
};
constexpr TypeChoice c_aChoices[ePetType_NumberOf] = {
    {50, 30, {15, 7, 8, 11, 13}, 5},     // cat
    {30, 60, {15, 16, 8, 11, 6, 13}, 6}, // dog
    {40, 70, {15, 5, 8, 11}, 4},         // turtle
    {40, 70, {15, 18, 8, 11}, 4},        // lizard
    {40, 70, {15, 17, 8, 11}, 4},        // tarantula
    {40, 70, {15, 19, 8, 11, 13}, 5},    // hamster
};

bool IsWet()
{
    const i32 k = CWeather::GetKind();
    return k == eWeather_Rain || k == eWeather_Storm;
}

// Callers take an x of 0 or less as a sign that no open point was found.
vyoPoint OpenNear(vyoPoint pt, i32 iSize) { return ContentMap.RandomOpenPointInRect(pt, iSize, iSize, false, true, 0); }

// A negative sound number means the pet has no call, and nothing is queued.
void Call(CPet& pet)
{
    const i32 iSound = pet.GetCallSound();
    if (iSound >= 0)
        pet.GetActions().PushSound(iSound, c_iModeOneShot, 1.0f);
}

// Begin and Start bracket a plan: the helpers between them only queue steps, so a function that
// queues without reaching Start leaves them waiting.
void Begin(CPet& pet) { pet.GetActions().Clear(pet); }
void Go(CPet& pet, vyoPoint pt, i32 iSpeed = c_iSpeed) { pet.GetActions().PushGoTo(pt, iSpeed, false); }
void Pose(CPet& pet, i32 iSeconds, i32 iPose) { pet.GetActions().PushAnim(iSeconds, iPose); }
void Play(CPet& pet, i32 iSeconds, i32 iAnim) { pet.GetActions().PushPlayAnim(iSeconds, iAnim, false, 0.0f); }
void Start(CPet& pet) { pet.GetActions().StartStep(pet); }

// The restricted choice draws from just the first three spots of the cat, dog and lizard lists.
// The hamster has three either way, and the turtle and tarantula ignore the flag.
vyoPoint RestSpotByType(CPet& pet, bool bRestricted)
{
    switch (pet.m_iType) {
    case ePetType_Cat:
        return c_CatRest.pSpots[RandomInt(bRestricted ? 3 : 6)];
    case ePetType_Dog:
        return c_DogRest.pSpots[RandomInt(bRestricted ? 3 : 6)];
    case ePetType_Lizard:
        return c_LizardRest.pSpots[RandomInt(bRestricted ? 3 : 5)];
    case ePetType_Hamster:
        return c_HamsterRest.pSpots[RandomInt(3)];
    case ePetType_Turtle:
        // On a draw of 40 or more the turtle rests where it stands.
        if (RandomInt(100) >= 40)
            return pet.GetFeetPosition();
        return c_TurtleRest.pSpots[RandomInt(4)];
    default: {
        vyoPoint spots[8];
        const i32 n = CPetBehaviors::TarantulaSpots(false, spots, 8);
        return spots[RandomInt(n)];
    }
    }
}

void GoToSpotAndRest(CPet& pet, bool bRestricted)
{
    Begin(pet);
    // The x of 0 doubles as "nothing found yet", so both a failed furniture search and a search
    // without an open point fall through to the rest spots of the type.
    vyoPoint pt(0, 0);
    if (RandomInt(100) < 70) {
        FurnitureSpot spot{};
        if (CFurnitureManager::FindHotSpot(c_iRestHotSpot, pet.GetFeetPosition(), spot, false, 0))
            pt = OpenNear(spot.ptUse, 10);
    }
    if (pt.x <= 0)
        pt = OpenNear(RestSpotByType(pet, bRestricted), 20);
    if (pt.x <= 0)
        return;
    Go(pet, pt);
    Pose(pet, 30 + RandomInt(130), c_iPoseLie);
    Start(pet);
}

void RunAndHide(CPet& pet)
{
    Begin(pet);
    // The hiding places are fixed points, used without a search for open ground, and the pet goes
    // there at the faster speed.
    Go(pet, pet.m_iType == ePetType_Dog ? vyoPoint(1868, 138) : vyoPoint(109, 203), c_iRunSpeed);
    Pose(pet, 50 + RandomInt(130), Pet_c_iPoseHidden);
    Start(pet);
}

void LieDown(CPet& pet)
{
    Begin(pet);
    Pose(pet, 30 + RandomInt(130), c_iPoseLie);
    Start(pet);
}

void TurtleFeeding(CPet& pet)
{
    Begin(pet);
    const vyoPoint pt = OpenNear(c_Feeding.pSpots[RandomInt(4)], 100);
    if (pt.x <= 0)
        return;
    Go(pet, pt);
    Play(pet, 20 + RandomInt(30), ePetAnim_TurtleFeeding);
    Start(pet);
}

// Both axes always move by 30, one way or the other, so the result is one of four diagonal
// neighbours: (100, 200) can become (70, 230) but never (100, 230).
vyoPoint Jiggle(vyoPoint p)
{
    const i32 dx = RandomInt(2) == 1 ? -30 : 30;
    const i32 dy = RandomInt(2) == 1 ? -30 : 30;
    return vyoPoint(p.x + dx, p.y + dy);
}

void DogPlay(CPet& pet)
{
    Begin(pet);
    const vyoPoint base = c_DogPlay.pSpots[RandomInt(4)];
    // Separate statements fix the order of the two draws; as arguments of one call their order
    // would be left open by C++.
    const i32 ox = RandomInt(30);
    const i32 oy = RandomInt(30);
    const vyoPoint p = OpenNear(vyoPoint(base.x + ox, base.y + oy), 100);
    if (p.x <= 0)
        return;
    Go(pet, p);
    Play(pet, 3 + RandomInt(5), ePetAnim_TwirlLeft);
    const vyoPoint p2 = Jiggle(p);
    Go(pet, p2);
    Play(pet, 3 + RandomInt(4), ePetAnim_TwirlRight);
    // This leg starts from p2, not p, so the dog can end up 60 away from p on each axis or back
    // where it was.
    Go(pet, Jiggle(p2));
    Play(pet, 3 + RandomInt(3), ePetAnim_TwirlLeft);
    Pose(pet, 20 + RandomInt(20), c_iPoseLie);
    Start(pet);
}

void CatTrick(CPet& pet)
{
    Begin(pet);
    const vyoPoint s = c_CatTrick.pSpots[RandomInt(4)];
    // The trick belongs to the exact spot, so a blocked one ends the behaviour instead of being
    // swapped for a nearby point.
    if (ContentMap.IsBlocking(s))
        return;
    Go(pet, s);
    Play(pet, 4 + RandomInt(3), ePetAnim_SpecialNE);
    Pose(pet, 1 + RandomInt(3), c_iPoseSit);
    if (RandomInt(100) < 50)
        Play(pet, 2 + RandomInt(5), ePetAnim_SpecialNE);
    Start(pet);
}

void Roam(CPet& pet)
{
    Begin(pet);
    vyoPoint spot = c_Roam.pSpots[RandomInt(8)];
    // The tarantula replaces the spot drawn above with one from its own list, which depends on the
    // expansions owned.
    if (pet.m_iType == ePetType_Tarantula) {
        vyoPoint spots[8];
        const i32 n = CPetBehaviors::TarantulaSpots(true, spots, 8);
        spot = spots[RandomInt(n)];
    }
    const vyoPoint pt = OpenNear(spot, 100);
    if (pt.x <= 0)
        return;
    Go(pet, pt);
    for (i32 k = 1;; ++k) {
        pet.GetActions().PushWander(2 + RandomInt(10), c_iSpeed + RandomInt(50));
        if (RandomInt(100) <= 49) {
            Pose(pet, 2 + RandomInt(5), c_iPoseSit);
            if (RandomInt(100) <= 29)
                Pose(pet, 5 + RandomInt(20), c_iPoseLie);
        }
        // The limit is drawn anew in each round, which gives three to six rounds: the third ends
        // the loop on a draw of 0, the fourth on 0 or 1, and the sixth in any case. Lying down is
        // queued only after sitting.
        if (k >= RandomInt(4) + 3)
            break;
    }
    Start(pet);
}

void BegAtTable(CPet& pet)
{
    Begin(pet);
    // The array has one place for each entry of c_aBegSpots and must grow with it. Just the places
    // whose reservation is not -1 are candidates, so pets beg only where a seat is taken.
    const BegSpot* held[5];
    i32 n = 0;
    for (const BegSpot& b : c_aBegSpots)
        if (theGameState::Instance()->GetReservation(b.iReservation) != -1)
            held[n++] = &b;
    if (n == 0)
        return;
    const BegSpot& b = *held[RandomInt(n)];
    const vyoPoint pt = OpenNear(b.pt, 5);
    if (pt.x <= 0)
        return;
    Go(pet, pt);
    // Kinds 580 and 581 are rows 8 and 9 of the kind table, the Longhair_Puppy and the Chihuahua.
    // They perform on a draw below 60; other pets, and these two on higher draws, just call and
    // pose twice.
    const bool bTrickster = pet.m_iKind == 580 || pet.m_iKind == 581;
    if (RandomInt(100) >= 60 || !bTrickster) {
        for (i32 i = 0; i < 2; ++i) {
            Call(pet);
            Pose(pet, 5 + RandomInt(3), b.iPose);
        }
    } else {
        // The animation has to face the same way as the pose at this place, so pose 18 goes with
        // the NW special and pose 2 with the NE one.
        const i32 iTrick = b.iPose == 18 ? ePetAnim_SpecialNW : ePetAnim_SpecialNE;
        Play(pet, 2 + RandomInt(5), iTrick);
        Call(pet);
        Pose(pet, 2 + RandomInt(3), b.iPose);
        Play(pet, 2 + RandomInt(5), iTrick);
        Call(pet);
        Pose(pet, 2 + RandomInt(3), b.iPose);
    }
    Start(pet);
}

void GoToVillager(CPet& pet)
{
    Begin(pet);
    const i32 iVillager = CVillagerManager::RandomMember(false);
    if (iVillager < 0)
        return;
    pet.GetActions().PushGoToVillager(iVillager, c_iSpeed, false);
    Start(pet);
}

// The bowls: 126 is the water, 127 the food.
vyoPoint BowlTarget(const CPet& pet, const FurnitureSpot& spot, i32 iHotSpot)
{
    const bool bWater = iHotSpot == 126;
    const bool bTurned = spot.iRotation != 0;
    // The bowl's use point is first shifted to suit the bowl and its rotation: an unturned water
    // bowl at (500, 400) gives (502, 390).
    vyoPoint t = spot.ptUse;
    t.x += bTurned ? (bWater ? -22 : -19) : (bWater ? 2 : 3);
    t.y += bWater ? -10 : (bTurned ? -18 : -14);
    const i32 iKind = PetKinds::IndexOf(pet.m_iKind);
    const vyoPoint b = CPetAnims::GetAttachPoint(56, 0, iKind, 1.0f, nullptr, nullptr);
    const vyoPoint a = CPetAnims::GetAttachPointA(56, 0, iKind, 1.0f);
    // DrawElement puts the sprite's top-left at the feet minus b. With the feet at t + b - a the
    // top-left falls on t - a, so point a of the picture meets the bowl. For t (502, 390), b (46,
    // 48) and a (20, 10) the feet go to (528, 428).
    return vyoPoint(t.x + b.x - a.x, t.y + b.y - a.y);
}

// Queues steps only; ToTheBowls does the clearing before and the starting after.
void EatFromFullBowls(CPet& pet, vyoPoint target, i32 iHotSpot)
{
    const i32 iSound = iHotSpot == 126 ? eSound_slurp : eSound_eat;
    Go(pet, target);
    pet.GetActions().PushSound(iSound, c_iModeOneShot, 1.0f);
    Play(pet, 5 + RandomInt(7), ePetAnim_EatN);
    pet.GetActions().PushSound(iSound, c_iModeOneShot, 1.0f);
    Play(pet, 5 + RandomInt(7), ePetAnim_EatN);
}

void ToTheBowls(CPet& pet, vyoPoint ptNear, bool bFilled)
{
    const i32 iHotSpot = RandomInt(100) < 40 ? 126 : 127;
    FurnitureSpot spot{};
    // The search comes before Begin, so a pet that finds no bowl keeps its current plan.
    if (!CFurnitureManager::FindHotSpot(iHotSpot, ptNear, spot, true, 0))
        return;
    Begin(pet);
    const vyoPoint target = BowlTarget(pet, spot, iHotSpot);
    // When the caller does not report the bowls filled and the spot's effect is below 0, the pet
    // waits beside the bowl, from 14 left to 5 right and up to 9 below the target, and calls five
    // times. Otherwise it eats or drinks.
    if (!bFilled && spot.iEffect < 0) {
        const i32 dx = 5 - RandomInt(20);
        const i32 dy = RandomInt(10);
        Go(pet, vyoPoint(target.x + dx, target.y + dy));
        for (i32 i = 0; i < 5; ++i) {
            Pose(pet, 2 + RandomInt(3), c_iPoseSit);
            Call(pet);
        }
    } else {
        EatFromFullBowls(pet, target, iHotSpot);
    }
    Start(pet);
}

void FollowAnotherPet(CPet& pet)
{
    Begin(pet);
    i32 candidates[30];
    i32 n = 0;
    for (i32 i = 0; i < 30; ++i) {
        if (i == pet.m_iIndex || !CPetManager::IsValidPet(i))
            continue;
        // Pets whose own behaviour is 15 are left out, so a pet does not set off after one that is
        // itself following.
        if (CPetManager::GetPet(i).m_iBehavior != 15)
            candidates[n++] = i;
    }
    if (n == 0)
        return;
    pet.GetActions().PushGoToPet(candidates[RandomInt(n)], c_iSpeed, false);
    Start(pet);
}

void PlaySpecialAt(CPet& pet, vyoPoint pt)
{
    Go(pet, pt);
    Play(pet, 3 + RandomInt(8), RandomInt(2) == 0 ? ePetAnim_SpecialNE : ePetAnim_SpecialNW);
}

void DogSpecial(CPet& pet)
{
    Begin(pet);
    const vyoPoint p = OpenNear(c_DogSpecial.pSpots[RandomInt(3)], 30);
    if (p.x <= 0)
        return;
    PlaySpecialAt(pet, p);
    const vyoPoint q = OpenNear(p, 30);
    // The second special is optional: without an open point near the first, the plan holds a
    // single one.
    if (q.x > 0)
        PlaySpecialAt(pet, q);
    Start(pet);
}

// iAnimFor receives the index of the drawn spot, because the direction of the animation depends on
// which spot it is.
void SpecialAtSpot(CPet& pet, const SpotList& list, i32 iAnimFor(i32))
{
    Begin(pet);
    const i32 a = RandomInt(list.iCount);
    const vyoPoint s = list.pSpots[a];
    if (ContentMap.IsBlocking(s))
        return;
    Go(pet, s);
    Play(pet, 6 + RandomInt(4), iAnimFor(a));
    Start(pet);
}

i32 ClimbAnim(i32) { return ePetAnim_SpiderClimbUp; }
// The two lists are split the opposite way round: the lizard turns NW at spots 2 and up, the
// hamster at spots 0 and 1.
i32 LizardAnim(i32 a) { return a > 1 ? ePetAnim_SpecialNW : ePetAnim_SpecialNE; }
i32 HamsterAnim(i32 a) { return a < 2 ? ePetAnim_SpecialNW : ePetAnim_SpecialNE; }

} // namespace

i32 CPetBehaviors::TarantulaSpots(bool bRoam, vyoPoint* pOut, i32 iMax)
{
    i32 n = 0;
    for (const Substitute& s : c_aSubstitutes)
        if (!CInventory::IsOwned(s.iExpansion) && n < iMax)
            pOut[n++] = s.pt;
    // A single absent expansion is enough to replace the whole regular list, so the tarantula then
    // uses substitutes alone.
    if (n > 0)
        return n;
    const SpotList& list = bRoam ? c_Roam : c_TarantulaRest;
    for (i32 i = 0; i < list.iCount && n < iMax; ++i)
        pOut[n++] = list.pSpots[i];
    return n;
}

i32 CPetBehaviors::Choose(CPet& pet) { return ChooseFor(pet.m_iType, pet.m_iBehavior, CDaylight::IsDay(), IsWet()); }

// Returns 1 or 2 for resting, or an entry of the type's list; a type out of range is treated as a
// cat. A dog at night has threshold 60, halved to 30 if it rested last, so a draw of 31 or more
// picks among 15, 16 and 8.
i32 CPetBehaviors::ChooseFor(i32 iType, i32 iLast, bool bDay, bool bWet)
{
    if (iType < 0 || iType >= ePetType_NumberOf)
        iType = ePetType_Cat;
    const TypeChoice& c = c_aChoices[iType];
    i32 t = bDay ? c.iDay : c.iNight;
    if (iLast == 1 || iLast == 2)
        t /= 2;
    i32 iBehavior = 1;
    i32 iEntry = -1;
    if (RandomInt(100) > t) {
        iEntry = RandomInt(bDay ? c.iCount : 3);
        iBehavior = c.list[iEntry];
    }
    // Wet weather turns resting into its restricted form, and cats and hamsters also give up
    // roaming for it. iEntry stays -1 when resting was drawn, so it cannot match the roaming entry
    // by accident.
    if (bWet) {
        if (iBehavior == 1)
            iBehavior = 2;
        const bool bShy = iType == ePetType_Cat || iType == ePetType_Hamster;
        if (bShy && iEntry == 2)
            iBehavior = 2;
    }
    return iBehavior;
}

void CPetBehaviors::Run(CPet& pet, i32 iBehavior, vyoPoint ptParameter)
{
    switch (iBehavior) {
    case 1:
    case 2:
        GoToSpotAndRest(pet, iBehavior == 2);
        break;
    case 3:
        RunAndHide(pet);
        break;
    case 4:
        LieDown(pet);
        break;
    case 5:
        TurtleFeeding(pet);
        break;
    case 6:
        DogPlay(pet);
        break;
    case 7:
        CatTrick(pet);
        break;
    case 8:
        Roam(pet);
        break;
    case 9:
        BegAtTable(pet);
        break;
    case 11:
        GoToVillager(pet);
        break;
    case 13:
        ToTheBowls(pet, pet.GetFeetPosition(), false);
        break;
    // Only this case uses ptParameter: the bowl is sought near that point and taken as filled,
    // whereas behaviour 13 searches from the pet's feet.
    case 14:
        ToTheBowls(pet, ptParameter, true);
        break;
    case 15:
        FollowAnotherPet(pet);
        break;
    case 16:
        DogSpecial(pet);
        break;
    case 17:
        SpecialAtSpot(pet, c_TarantulaClimb, ClimbAnim);
        break;
    case 18:
        SpecialAtSpot(pet, c_LizardSpecial, LizardAnim);
        break;
    case 19:
        SpecialAtSpot(pet, c_HamsterSpecial, HamsterAnim);
        break;
    default:
        break;
    }
}
