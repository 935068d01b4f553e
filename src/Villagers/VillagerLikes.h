#pragma once
// What a villager likes and dislikes: up to three thing ids each, indices
// of the likes word list (0 ants .. 120 billiards). Saved with the
// villager, so each set keeps its 12-byte layout.
#include "core/vyoTypes.h"

constexpr i32 VillagerLikes_c_iNumPlaces = 3;
constexpr i32 VillagerLikes_c_iNumThings = 121;

class CVillagerLikes {
public:
    // Empties the places, then likes none, one or two random things (each
    // of two draws likes one more at odds of one in four).
    void Randomize();
    // Likes iThing in the first empty place; false when already liked or
    // when no place is empty.
    bool Add(i32 iThing);
    // Likes one more random thing not yet liked; its id, -1 when full.
    i32 AddRandom();
    // Whether iThing is liked (Has(-1): whether a place is empty).
    bool Has(i32 iThing) const;
    // The liked things' names joined by commas, each after a space; "" when
    // none. The text stays until the next call of Text on any likes.
    const char* Text() const;

    i32 m_iThings[VillagerLikes_c_iNumPlaces] = {-1, -1, -1}; // -1: empty
};

class CVillagerDislikes {
public:
    // Empties all three places.
    void Clear();
    // As CVillagerLikes::Randomize, never picking a thing of likes.
    void Randomize(const CVillagerLikes& likes);
    // Stops disliking iThing; whether it was disliked.
    bool Remove(i32 iThing);
    bool Has(i32 iThing) const;
    // The first place's thing, -1 when it is empty.
    i32 First() const;
    // The same for the disliked things (a text of its own).
    const char* Text() const;

    i32 m_iThings[VillagerLikes_c_iNumPlaces] = {-1, -1, -1}; // -1: empty
};
static_assert(sizeof(CVillagerLikes) == 12 && sizeof(CVillagerDislikes) == 12, "likes and dislikes are 12 bytes each");
