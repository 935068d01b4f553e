/*
 * Keeps the pets in a fixed array of slots whose index serves as their handle, and saves, loads,
 * updates, hit-tests and draws them. Reset registers DrawPet with the scene manager;
 * QueueDrawElements then adds each pet to show under its slot index, and DrawElement draws the pet
 * for that index. The images are fetched on the first draw and kept until FreeImages. House events
 * reach the pets as behaviour numbers or as a cleared plan.
 */
#include "NPC/PetManager.h"
#include "House/Camera.h"
#include "NPC/Pet.h"
#include "NPC/PetAnims.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "Utils/SceneManager.h"
#include "core/vyoLog.h"
#include "core/vyoRecord.h"
#include <cmath>
#include <cstring>

namespace {

struct Pets {
    CPet pets[CPetManager::c_iMaxPets];
    // GetPet returns this pet for an index out of range, so callers always get a valid reference
    // and their writes stay out of the saved slots.
    CPet spare;
    vyoImage* pShadow = nullptr;
    vyoImageGrid* pGrid = nullptr;
};
Pets s_pets;

// These numbers must match the cases in CPetBehaviors::Run.
constexpr i32 c_iBehaviorBeg = 9;
constexpr i32 c_iBehaviorFilledBowls = 14;
constexpr i32 c_iCarriedFrame = 56;

void DrawPet(i32 iIndex) { CPetManager::DrawElement(iIndex); }

bool FindImages()
{
    CImageManager* pImages = CImageManager::Instance();
    if (!s_pets.pShadow)
        s_pets.pShadow = pImages->GetImage(eImage_PeepShadow1);
    if (!s_pets.pGrid)
        s_pets.pGrid = pImages->GetStrip(eImage_PetGrid);
    // Only the grid is required; without the shadow image the pets are still drawn. An image that
    // was not found is asked for again at the next draw.
    return s_pets.pGrid != nullptr;
}

void DrawShadow(const CPet& pet, vyoPoint feet)
{
    // Frames 68-75 are the tarantula's climb, where it gets no shadow.
    if (pet.m_iType == ePetType_Tarantula && pet.m_iFrame > 67)
        return;
    const bool bSmall = pet.m_iType == ePetType_Hamster || pet.m_iType == ePetType_Tarantula;
    const f32 s = bSmall ? 0.6f : 0.8f;
    i32 w = 34, h = 32;
    // A carried pet's shadow is drawn lower: at scale 0.8 it starts 1 above the feet (2 * 0.8 cut
    // to 1) instead of 25 (32 * 0.8 cut to 25).
    if (pet.m_bCarried)
        h = 2;
    else if (pet.m_iDirection == ePetDir_SE || pet.m_iDirection == ePetDir_NW)
        w = 24;
    const vyoPoint at(feet.x - (i32)(s * (f32)w), feet.y - (i32)(s * (f32)h));
    if (s_pets.pShadow)
        CSceneManager::DrawImageScaled(s_pets.pShadow, at, false, s, 1.0f);
}

} // namespace

void CPetManager::Reset()
{
    for (i32 i = 0; i < c_iMaxPets; ++i)
        RemovePet(i);
    s_pets.spare.Reset(-1);
    CSceneManager::SetOwnerCallback(eSceneElement_Pet, DrawPet);
}

// Only an active flag that no game writes marks the block as damaged; a
// record that names no pet is dropped when it loads.
bool CPetManager::Check(const u8* pBlock)
{
    // The flag is the first byte of a record, so the step has to equal the 24 bytes that Save
    // writes for each pet.
    for (i32 i = 0; i < c_iMaxPets; ++i)
        if (pBlock[i * PetManager_c_uRecordBytes] > 1)
            return false;
    return true;
}

bool CPetManager::Save(u8* pBlock)
{
    // Clearing the block first gives any bytes behind the last record a fixed value.
    std::memset(pBlock, 0, c_uBlockSize);
    vyoByteWriter w(pBlock, c_uBlockSize);
    for (const CPet& pet : s_pets.pets) {
        w.WriteU8(pet.m_bActive ? 1 : 0);
        // The zero fields are padding that keeps the later fields at their offsets; Load reads
        // them and throws them away.
        w.WriteU8(0);
        w.WriteU16((u16)pet.m_iType);
        w.WriteU16((u16)pet.m_iKind);
        w.WriteU16(0);
        w.WriteF32(pet.m_fSpeedScale);
        w.WriteI32(pet.m_adoption.reserved0);
        w.WriteU32(pet.m_adoption.adoptedAt);
        w.WriteI32(pet.m_adoption.reserved1);
    }
    return !w.Failed();
}

// A record that names no pet kind is dropped; a type that is not its
// kind's is taken from the kind; a speed that is no number is the kind's.
bool CPetManager::Load(const u8* pBlock)
{
    // Slots whose record is empty or dropped are not written below, so they stay as Reset leaves
    // them.
    Reset();
    vyoByteReader r(pBlock, c_uBlockSize);
    i32 iDropped = 0;
    for (CPet& pet : s_pets.pets) {
        u8 uActive = 0, uPad = 0;
        u16 uType = 0, uKind = 0, uPad2 = 0;
        f32 fSpeed = 1.0f;
        PetAdoption adoption;
        // All fields are read before any record is skipped; otherwise the reader would stand in
        // the middle of a record when the next slot begins.
        r.ReadU8(uActive);
        r.ReadU8(uPad);
        r.ReadU16(uType);
        r.ReadU16(uKind);
        r.ReadU16(uPad2);
        r.ReadF32(fSpeed);
        r.ReadI32(adoption.reserved0);
        r.ReadU32(adoption.adoptedAt);
        r.ReadI32(adoption.reserved1);
        if (uActive == 0)
            continue;
        const i32 iType = PetKinds::TypeOf(uKind);
        if (uActive != 1 || iType < 0) {
            ++iDropped;
            continue;
        }
        pet.m_bActive = 1;
        pet.m_iKind = uKind;
        pet.m_iType = iType;
        const bool bTurtle = iType == ePetType_Turtle;
        // A speed must be finite, above 0 and at most 1. A saved 1.5 becomes 0.12 for a turtle and
        // 1 for other pets.
        pet.m_fSpeedScale = std::isfinite(fSpeed) && fSpeed > 0.0f && fSpeed <= 1.0f ? fSpeed : (bTurtle ? 0.12f : 1.0f);
        pet.m_clock.minSpeed = bTurtle ? 0.12f : 0.0f;
        pet.m_adoption = adoption;
    }
    if (iDropped > 0)
        vyoLog::Instance()->Write("Pets: %d saved records name no pet and were dropped", iDropped);
    // Dropped records do not count as a failure; only a reader that ran out of data does.
    return !r.Failed();
}

CPet& CPetManager::GetPet(i32 iIndex)
{
    return iIndex >= 0 && iIndex < c_iMaxPets ? s_pets.pets[iIndex] : s_pets.spare;
}

bool CPetManager::IsValidPet(i32 iIndex) { return iIndex >= 0 && iIndex < c_iMaxPets && s_pets.pets[iIndex].m_bActive; }

i32 CPetManager::CountPets()
{
    i32 n = 0;
    for (const CPet& pet : s_pets.pets)
        n += pet.m_bActive ? 1 : 0;
    return n;
}

void CPetManager::RemovePet(i32 iIndex)
{
    if (iIndex < 0 || iIndex >= c_iMaxPets)
        return;
    CPet& pet = s_pets.pets[iIndex];
    pet.Reset(iIndex);
    pet.m_bCarried = 0;
    pet.m_actions.Clear(pet);
}

// Takes the lowest free slot and returns its index, or -1 if the kind is no pet or all slots are
// in use.
i32 CPetManager::AddPet(i32 iKind, i32 x, i32 y)
{
    const i32 iType = PetKinds::TypeOf(iKind);
    if (iType < 0)
        return -1;
    for (i32 i = 0; i < c_iMaxPets; ++i) {
        if (s_pets.pets[i].m_bActive)
            continue;
        s_pets.pets[i].m_iIndex = i;
        s_pets.pets[i].Adopt(iType, iKind, x, y);
        return i;
    }
    return -1;
}

i32 CPetManager::HitTest(vyoPoint pt)
{
    const vyoPoint o = Camera.GetOrigin();
    i32 iBest = -1, iBestFeet = 0;
    for (i32 i = 0; i < c_iMaxPets; ++i) {
        const CPet& pet = s_pets.pets[i];
        if (!pet.m_bActive)
            continue;
        // The point is in screen coordinates, so the camera origin is taken off. A pet at (500,
        // 400) with the origin at (100, 50) is hit from (400, 364) to (456, 410).
        const i32 x1 = pet.m_iX - o.x, y1 = pet.m_iY - o.y + 14;
        if (pt.x < x1 || pt.x > x1 + 56 || pt.y < y1 || pt.y > pet.m_iY - o.y + 60)
            continue;
        const i32 iFeet = pet.GetFeetPosition().y;
        // Where pets overlap, the one with the lowest feet on screen wins, in line with the feet y
        // that QueueDrawElements passes on. On a tie the lower slot keeps the hit.
        if (iBest < 0 || iFeet > iBestFeet) {
            iBest = i;
            iBestFeet = iFeet;
        }
    }
    return iBest;
}

// Works in world coordinates with a margin of 10 around the 56 x 60 picture, and returns the first
// match in slot order, not the nearest. Callers pass a pet's own index as iSkipIndex to leave it
// out.
CPet* CPetManager::FindPetNear(vyoPoint pt, i32 iSkipIndex)
{
    for (i32 i = 0; i < c_iMaxPets; ++i) {
        CPet& pet = s_pets.pets[i];
        if (i == iSkipIndex || !pet.m_bActive)
            continue;
        if (pt.x >= pet.m_iX - 10 && pt.x <= pet.m_iX + 66 && pt.y >= pet.m_iY - 10 && pt.y <= pet.m_iY + 70)
            return &pet;
    }
    return nullptr;
}

void CPetManager::Update()
{
    for (CPet& pet : s_pets.pets)
        if (pet.m_bActive)
            pet.Update();
}

void CPetManager::QueueDrawElements()
{
    const bool bZoomed = CSceneManager::GetViewScale() != 1.0f;
    for (i32 i = 0; i < c_iMaxPets; ++i) {
        const CPet& pet = s_pets.pets[i];
        if (!pet.m_bActive || pet.IsHidden())
            continue;
        // Two opposite corners are tested, so a pet partly in view at either of them is still
        // queued. When the view is scaled, the test is passed over and every visible pet is
        // queued.
        const bool bSeen = Camera.IsInView(vyoPoint(pet.m_iX, pet.m_iY)) ||
                           Camera.IsInView(vyoPoint(pet.m_iX + 56, pet.m_iY + 60));
        if (bSeen || bZoomed)
            CSceneManager::AddElement(eSceneElement_Pet, i, pet.m_iLayer, pet.GetFeetPosition().y);
    }
}

void CPetManager::DrawElement(i32 iIndex)
{
    if (iIndex < 0 || iIndex >= c_iMaxPets || !FindImages())
        return;
    const CPet& pet = s_pets.pets[iIndex];
    i32 iFrame = pet.m_iFrame;
    // Frames 0-7 are walk steps relative to the direction, while higher ones are already grid
    // columns. Step 3 facing E becomes 3 + 8 = 11.
    if (iFrame >= 0 && iFrame <= 7)
        iFrame += PetKinds::DirectionBaseFrame(pet.m_iDirection);
    // This comes after the direction step so that the carried frame replaces any walk frame.
    if (pet.m_bCarried)
        iFrame = c_iCarriedFrame;
    const vyoPoint feet = pet.GetFeetPosition();
    // The shadow goes first so that the pet covers it, and it takes the feet without the hop
    // height, so it stays on the ground while the pet hops.
    DrawShadow(pet, feet);
    const i32 iKind = PetKinds::IndexOf(pet.m_iKind);
    i32 iColumn = iFrame;
    // iColumn starts as the frame itself and is passed by address, so the attachment table can
    // name another column to draw.
    const vyoPoint b = CPetAnims::GetAttachPoint(iFrame, 0, iKind, 1.0f, nullptr, &iColumn);
    CSceneManager::DrawGridCell(s_pets.pGrid, vyoPoint(feet.x - b.x, feet.y - pet.m_iHopHeight - b.y), iKind < 0 ? 0 : iKind,
                                iColumn, 1.0f, 1.0f);
}

void CPetManager::FreeImages()
{
    CImageManager* pImages = CImageManager::Instance();
    if (s_pets.pShadow)
        pImages->Release(eImage_PeepShadow1, false);
    if (s_pets.pGrid)
        pImages->Release(eImage_PetGrid, false);
    // With the pointers cleared, FindImages fetches the images again at the next draw instead of
    // using released ones.
    s_pets.pShadow = nullptr;
    s_pets.pGrid = nullptr;
}

void CPetManager::OnFamilyMeal()
{
    for (CPet& pet : s_pets.pets)
        if (pet.m_bActive)
            pet.StartBehavior(c_iBehaviorBeg, vyoPoint());
}

void CPetManager::NotifyFurnitureTouched(vyoPoint ptWorld)
{
    // Every active pet is sent, wherever it is; the bowl is sought around the touched point.
    for (CPet& pet : s_pets.pets)
        if (pet.m_bActive)
            pet.StartBehavior(c_iBehaviorFilledBowls, ptWorld);
}

void CPetManager::InterruptForRain()
{
    // Cats and hamsters are the two types that ChooseFor keeps from roaming in the wet; other pets
    // carry on with their plans.
    for (CPet& pet : s_pets.pets)
        if (pet.m_bActive && (pet.m_iType == ePetType_Cat || pet.m_iType == ePetType_Hamster))
            pet.m_actions.Clear(pet);
}
