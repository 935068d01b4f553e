#pragma once
// What a villager likes and dislikes: up to three thing ids each, indices
// of the likes word list (0 ants .. 120 billiards). Saved with the
// villager, so each set keeps its 12-byte layout.
#include "core/vyoTypes.h"

constexpr i32 VillagerLikes_c_iNumPlaces = 3;
constexpr i32 VillagerLikes_c_iNumThings = 121;

class CVillagerLikes {
public:
    // Likes iThing in the first empty place; false when already liked or
    // when no place is empty.
    bool Add(i32 iThing);
    // Likes one more random thing not yet liked; its id, -1 when full.
    i32 AddRandom();
    // Whether iThing is liked (Has(-1): whether a place is empty).
    bool Has(i32 iThing) const;
    // The liked things' names joined by commas; "" when none.
    const char* Text() const;
    // Called by the villager record: none to two random things.
    void Randomize();

    i32 m_iThings[VillagerLikes_c_iNumPlaces] = {-1, -1, -1}; // -1: empty
};

class CVillagerDislikes {
public:
    // Empties all three places.
    void Clear();
    // Stops disliking iThing; whether it was disliked.
    bool Remove(i32 iThing);
    bool Has(i32 iThing) const;
    // The disliked things' names joined by commas; "" when none.
    const char* Text() const;
    // Called by the villager record: none to two random things that are
    // not liked.
    void Randomize(const CVillagerLikes& likes);

    i32 m_iThings[VillagerLikes_c_iNumPlaces] = {-1, -1, -1}; // -1: empty
};
static_assert(sizeof(CVillagerLikes) == 12 && sizeof(CVillagerDislikes) == 12, "likes and dislikes are 12 bytes each");
