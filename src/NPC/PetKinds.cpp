/*
 * Answers questions about pet kinds from one table, indexed by the kind minus the first kind. Each
 * lookup checks the id first, so an id that is no pet gives -1 or an empty name instead of a read
 * outside the table.
 */
#include "NPC/PetKinds.h"

namespace {

struct KindRow {
    const char* szName;
    ePetType eType;
};

// The rows must stay in the order of the item ids, since the position alone ties a kind to its
// name and type.
constexpr KindRow c_aKinds[Pet_c_iNumKinds] = {
    {"Kitten", ePetType_Cat},        {"Snow_White", ePetType_Cat},     {"Tabby", ePetType_Cat},
    {"Hairless", ePetType_Cat},      {"Fluffy_Grey", ePetType_Cat},    {"Beagle", ePetType_Dog},
    {"Yellow_Lab", ePetType_Dog},    {"Black_Lab", ePetType_Dog},      {"Longhair_Puppy", ePetType_Dog},
    {"Chihuahua", ePetType_Dog},     {"Turtle", ePetType_Turtle},      {"Lizard", ePetType_Lizard},
    {"Hamster", ePetType_Hamster},   {"Tarantula", ePetType_Tarantula},
};

// NE, SE, SW, NW, N, E, S, W.
constexpr i32 c_aBaseFrames[ePetDir_NumberOf] = {0, 16, 32, 48, 56, 8, 24, 40};

} // namespace

bool PetKinds::IsPetKind(i32 iKind) { return iKind >= Pet_c_iFirstKind && iKind <= Pet_c_iLastKind; }
i32 PetKinds::IndexOf(i32 iKind) { return IsPetKind(iKind) ? iKind - Pet_c_iFirstKind : -1; }
i32 PetKinds::TypeOf(i32 iKind) { return IsPetKind(iKind) ? c_aKinds[iKind - Pet_c_iFirstKind].eType : -1; }
const char* PetKinds::NameOf(i32 iKind) { return IsPetKind(iKind) ? c_aKinds[iKind - Pet_c_iFirstKind].szName : ""; }

i32 PetKinds::DirectionBaseFrame(i32 iDirection)
{
    // An unknown direction falls back to 0, the NE frames.
    return iDirection >= 0 && iDirection < ePetDir_NumberOf ? c_aBaseFrames[iDirection] : 0;
}
