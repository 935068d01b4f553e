/*
 * Builds the default attachment points of the pets, writes the table as bytes and lays an override
 * file over it. PetAnimApplyFile first turns the current frames into bytes, copies the file's body
 * over them and reads the result back, so the writing and reading helpers must keep the same field
 * order. Each frame read back is then checked by itself, and one that fails is replaced from the
 * fallback table.
 */
#include "NPC/PetAnimsFile.h"
#include "core/vyoRecord.h"
#include <cstring>
#include <initializer_list>

namespace {

// Each reduced by the grid's frame size for cats and dogs; the tarantula's
// are taken as they are.
vyoPoint CatPair(i32 q)
{
    const bool bLow = q == 0 || q == 1 || q == 6 || (q >= 8 && q <= 11);
    return vyoPoint(45, bLow ? 48 : 38);
}

vyoPoint DogPair(i32 q)
{
    const bool bLow = q == 0 || q == 1 || q == 5 || q == 6 || (q >= 8 && q <= 11);
    return vyoPoint(45, bLow ? 48 : 38);
}

vyoPoint TarantulaPair(i32 q)
{
    constexpr i32 c_aClimbY[8] = {55, 62, 69, 75, 75, 69, 62, 55};
    // The climb heights start at index 12, and the mask keeps the subscript within 0-7. Frame 70
    // has pair index 14, which picks entry 2 and so y 69.
    return vyoPoint(45, q <= 11 ? 48 : c_aClimbY[(q - 12) & 7]);
}

// Frames 0-55 share an index in groups of eight (1-7), frames 56-63 give 0, and frames 64-75 get
// one each (8-19). Frame 20 gives 20 / 8 + 1 = 3.
i32 PairIndex(i32 iFrame)
{
    if (iFrame <= 55)
        return iFrame / 8 + 1;
    if (iFrame >= 64)
        return iFrame - 56;
    return 0;
}

// A size of zero or less leaves the coordinate as it is, which also avoids a division by zero.
// With a frame height of 40, y 48 becomes 8.
vyoPoint Reduced(vyoPoint p, i32 w, i32 h) { return vyoPoint(w > 0 ? p.x % w : p.x, h > 0 ? p.y % h : p.y); }

void ReadHalf(vyoByteReader& r, PetAnimHalf& half)
{
    r.ReadI32(half.image);
    r.ReadI32(half.column);
    for (vyoPoint& p : half.a) {
        r.ReadI32(p.x);
        r.ReadI32(p.y);
    }
    for (vyoPoint& p : half.b) {
        r.ReadI32(p.x);
        r.ReadI32(p.y);
    }
}

void WriteHalf(vyoByteWriter& w, const PetAnimHalf& half)
{
    w.WriteI32(half.image);
    w.WriteI32(half.column);
    for (const vyoPoint& p : half.a) {
        w.WriteI32(p.x);
        w.WriteI32(p.y);
    }
    for (const vyoPoint& p : half.b) {
        w.WriteI32(p.x);
        w.WriteI32(p.y);
    }
}

bool PointsInRange(const PetAnimHalf& half)
{
    for (i32 k = 0; k < PetAnims_c_iNumKinds; ++k)
        for (const vyoPoint& p : {half.a[k], half.b[k]})
            if (p.x < -PetAnims_c_iMaxPoint || p.x > PetAnims_c_iMaxPoint || p.y < -PetAnims_c_iMaxPoint ||
                p.y > PetAnims_c_iMaxPoint)
                return false;
    return true;
}

// The first half chooses the grid cell the pet is drawn from; the second
// names the pet grid or nothing.
bool IsUsable(const PetAnimFrameRecord& f)
{
    const PetAnimHalf& h0 = f.halves[0];
    const PetAnimHalf& h1 = f.halves[1];
    const bool bCell0 = h0.image == PetAnims_c_iGridImage && h0.column >= 0 && h0.column < PetAnims_c_iNumFrames;
    // PetAnimDefaults leaves the second half at image 0, so that value has to pass here as well.
    const bool bCell1 = (h1.image == 0 || h1.image == PetAnims_c_iGridImage) && h1.column >= 0 &&
                        h1.column < PetAnims_c_iNumFrames;
    return bCell0 && bCell1 && PointsInRange(h0) && PointsInRange(h1);
}

} // namespace

void PetAnimDefaults(PetAnimFrameRecord (&frames)[PetAnims_c_iNumFrames], i32 w, i32 h)
{
    for (i32 i = 0; i < PetAnims_c_iNumFrames; ++i) {
        PetAnimFrameRecord& f = frames[i];
        f = PetAnimFrameRecord();
        f.enabled = 1;
        f.halves[0].image = PetAnims_c_iGridImage;
        f.halves[0].column = i;
        const i32 q = PairIndex(i);
        for (i32 k = 0; k < PetAnims_c_iNumKinds; ++k) {
            vyoPoint b(46, 48); // the turtle, lizard and hamster
            if (k <= 4)
                b = Reduced(CatPair(q), w, h);
            else if (k <= 9)
                b = Reduced(DogPair(q), w, h);
            else if (k == 13)
                b = TarantulaPair(q);
            f.halves[0].b[k] = b;
        }
    }
}

void PetAnimWriteTable(const PetAnimFrameRecord (&frames)[PetAnims_c_iNumFrames], u8* pOut)
{
    // A record is 4 bytes for enabled plus two halves of 232 (two words and 28 points of 8 bytes),
    // which makes the 468 of the header.
    vyoByteWriter w(pOut, PetAnims_c_uTableBytes);
    for (const PetAnimFrameRecord& f : frames) {
        w.WriteI32(f.enabled);
        WriteHalf(w, f.halves[0]);
        WriteHalf(w, f.halves[1]);
    }
}

ePetAnimFile PetAnimApplyFile(const u8* pData, size_t uSize, PetAnimFrameRecord (&frames)[PetAnims_c_iNumFrames],
                              const PetAnimFrameRecord (&fallback)[PetAnims_c_iNumFrames], i32* piRepaired)
{
    if (piRepaired)
        *piRepaired = 0;
    vyoByteReader head(pData, uSize);
    u32 uLength = 0;
    if (!pData || !head.ReadU32(uLength))
        return ePetAnimFile_NoLength;
    // The length is read unsigned, so a negative one turns into a huge value and is refused here,
    // before any frame changes.
    if (uLength > PetAnims_c_uTableBytes)
        return ePetAnimFile_TooLong;
    // Only the bytes that are there are laid over the table.
    const size_t uBody = uSize - 4;
    // Bytes after the stated length are ignored. With a length of 936 and only 500 bytes behind
    // it, frame 0 and the first 32 bytes of frame 1 are replaced and the result is Truncated.
    const size_t uCopy = uBody < uLength ? uBody : uLength;
    // The buffer is shared by all calls, so two calls must not overlap.
    static u8 s_table[PetAnims_c_uTableBytes];
    PetAnimWriteTable(frames, s_table);
    std::memcpy(s_table, pData + 4, uCopy);
    vyoByteReader r(s_table, sizeof s_table);
    for (i32 i = 0; i < PetAnims_c_iNumFrames; ++i) {
        PetAnimFrameRecord f;
        r.ReadI32(f.enabled);
        ReadHalf(r, f.halves[0]);
        ReadHalf(r, f.halves[1]);
        if (IsUsable(f)) {
            frames[i] = f;
        } else {
            frames[i] = fallback[i];
            if (piRepaired)
                ++*piRepaired;
        }
    }
    return uCopy < uLength ? ePetAnimFile_Truncated : ePetAnimFile_Applied;
}
