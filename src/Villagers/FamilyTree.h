#pragma once
// The family's lineage: its generations, each with the couple and their
// children as last seen alive. A generation starts when a grown child (or
// the first adoptee) becomes the head of the household.
#include "core/vyoTypes.h"

class CVillager;

constexpr i32 FamilyTree_c_iMaxGenerations = 30;
constexpr i32 FamilyTree_c_iMaxChildren = 6;
constexpr i32 FamilyPerson_c_iNameSize = 25;
constexpr i32 FamilyPerson_c_iTextSize = 41;

// One person of a generation, as saved.
struct CFamilyPerson {
    char name[FamilyPerson_c_iNameSize];
    u8 pad25;
    u8 present; // 1: this place is filled
    u8 pad27;
    i32 sex;
    i32 face;
    i32 body;
    i32 villager; // the villager slot; -1 once the person has left
    // First parent only: the child record of the previous generation this
    // person was; -1 none.
    i32 link;
    i32 profession; // -1 none
    char likes[FamilyPerson_c_iTextSize];
    char dislikes[FamilyPerson_c_iTextSize];
    u8 unused[82];
};
static_assert(sizeof(CFamilyPerson) == 216, "a family person is 216 bytes");

// One generation, as saved.
struct CFamilyGeneration {
    u8 used;
    u8 ended;
    u8 newMark; // the family-tree scene has news to show
    u8 pad3;
    CFamilyPerson firstParent;
    CFamilyPerson spouse;
    i32 childCount; // 0-6
    CFamilyPerson children[FamilyTree_c_iMaxChildren];
};
static_assert(sizeof(CFamilyGeneration) == 1736, "a family generation is 1736 bytes");

class CFamilyTree {
public:
    // The saved block: the evict mark, then the 30 generation entries. The
    // count is not saved; a load counts the entries in use.
    static constexpr u32 c_uBlockSize = 4 + FamilyTree_c_iMaxGenerations * sizeof(CFamilyGeneration);

    // Empties the whole tree, evict mark included (a new game).
    static void Clear();
    // Whether a saved block can be a tree at all: the evict mark and the
    // flags of every generation in use and of its people are 0 or 1. What
    // is out of range beyond that (counts, links, looks, sexes,
    // professions, texts without their end) is repaired by Load, not
    // refused, so a family keeps its tree over one bad field.
    static bool Check(const u8* pIn);
    // Restores the tree from its block: the entries in order up to the
    // first one not in use. Counts, links, ids, looks and texts out of
    // range are repaired, with one log line. Always true.
    static bool Load(const u8* pIn);
    // Refreshes the current generation from its villagers and writes the
    // block. Always true.
    static bool Save(u8* pOut);

    // How many generations the tree holds; 0 for a family that has not
    // started its first.
    static i32 GenerationCount();
    // Generation i, or null when it is not in use.
    static const CFamilyGeneration* Generation(i32 i);
    // The newest generation, or null when there is none in use.
    static const CFamilyGeneration* CurrentGeneration();
    // 0 until the family has been evicted once; the options dialog offers
    // eviction only then.
    static i32 GetEvictMark();

    // Whether the current generation has ended; with bOrAllGone and a full
    // tree of 30 generations, also when no living member of any age is left
    // at home. A living child keeps the family going (it grows up), so the
    // family-lost box and the tree's New Generation button both wait until
    // nobody at all is left, never merely until no adult is.
    static bool IsEnded(bool bOrAllGone);
    // The current generation's news mark / clears it.
    static bool IsNew();
    static void ClearNew();
    // Whether the current generation has a first parent but no spouse yet.
    static bool NeedsSpouse();
    // The current generation's children whose villagers are in use.
    static i32 LivingChildren();
    // 6 minus the current generation's children.
    static i32 ChildPlacesLeft();

    // Starts a generation headed by villager v, linked to the current
    // generation's child whose villager is slot iChildSlot (-1 none); a full
    // tree drops its oldest generation first.
    static bool StartGeneration(const CVillager& v, i32 iChildSlot);
    static bool StartNewGeneration(const CVillager& v);
    // Drops the oldest generation.
    static void DropOldest();
    // Records the couple: b when a already belongs to the current
    // generation, else a.
    static void AddSpouse(const CVillager& a, const CVillager& b);
    // Records v as a child of the current generation; false at 6 children.
    static bool AddChild(const CVillager& v);
    // A member left or died: its record lets go of the villager, and the
    // generation may end (its news then waits for the family-tree scene).
    static void RemoveVillager(const CVillager& v);
    // A baby that will never be born (its mother died carrying it): its
    // child entry goes, and with it the child place it took.
    static void RemoveUnbornChild(const CVillager& v);
    // The current generation's record of villager v (same slot, sex and
    // face), or null.
    static const CFamilyPerson* FindPerson(const CVillager& v);
    // Copies the current generation's people from their living villagers.
    static void Refresh();
    // Empties the tree after the family was evicted and marks the eviction.
    static void Reset();
};
