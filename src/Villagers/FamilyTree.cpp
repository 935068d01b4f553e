// The family's lineage and its saved block.
#include "Villagers/FamilyTree.h"
#include "Game/GameClock.h"
#include "Utils/AnalyticsManager.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoLog.h"
#include "core/vyoRecord.h"
#include "core/vyoString.h"
#include <cstring>

namespace {

// Keeps the family's lineage in one static tree, an array filled oldest first, where the entry at
// the count minus one is the generation that changes. Births, couples, departures and handovers
// edit that entry through Current, and Refresh copies the living villagers' professions and likes
// into it, so past generations stay as last seen. Save writes a fixed-size block with no count.
// Load rebuilds the count from the entries in use and repairs out-of-range fields, while Check
// only judges whether a block's marks and flags are plausible and leaves the tree alone.
constexpr i32 c_iMaxLook = 49;

#define PERSON_FIELD(m, t, n) VYO_FIELD(CFamilyPerson, m, t, n)
// In the order of the struct, with the padding and unused bytes listed too: 28 bytes up to sex,
// six i32 (24), two texts (82) and 82 unused make the 216 of a saved person. Reordering or
// resizing a row changes the saved layout.
const vyoRecordField c_personFields[] = {
    PERSON_FIELD(name, eField_Char, FamilyPerson_c_iNameSize),
    PERSON_FIELD(pad25, eField_U8, 1),
    PERSON_FIELD(present, eField_U8, 1),
    PERSON_FIELD(pad27, eField_U8, 1),
    PERSON_FIELD(sex, eField_I32, 1),
    PERSON_FIELD(face, eField_I32, 1),
    PERSON_FIELD(body, eField_I32, 1),
    PERSON_FIELD(villager, eField_I32, 1),
    PERSON_FIELD(link, eField_I32, 1),
    PERSON_FIELD(profession, eField_I32, 1),
    PERSON_FIELD(likes, eField_Char, FamilyPerson_c_iTextSize),
    PERSON_FIELD(dislikes, eField_Char, FamilyPerson_c_iTextSize),
    PERSON_FIELD(unused, eField_U8, 82),
};
#undef PERSON_FIELD

// A generation's own fields; its people follow each as a person record.
#define GENERATION_FIELD(m, t, n) VYO_FIELD(CFamilyGeneration, m, t, n)
const vyoRecordField c_generationHead[] = {
    GENERATION_FIELD(used, eField_U8, 1),
    GENERATION_FIELD(ended, eField_U8, 1),
    GENERATION_FIELD(newMark, eField_U8, 1),
    GENERATION_FIELD(pad3, eField_U8, 1),
};
// Apart from the head because the two parents lie between them in the block: 4 + 2 * 216 + 4 + 6 *
// 216 = 1736 bytes.
const vyoRecordField c_generationCount[] = {
    GENERATION_FIELD(childCount, eField_I32, 1),
};
#undef GENERATION_FIELD

struct Tree {
    i32 iEvictMark;
    i32 iCount; // entries in use, 0..30
    CFamilyGeneration generations[FamilyTree_c_iMaxGenerations];
};
Tree g_tree = {};

// The people of a generation in block order.
template <class G, class Visit>
bool ForEachPerson(G& g, Visit visit)
{
    // A visit that returns false stops the walk, so a visitor that must reach everybody returns
    // true.
    bool bOk = visit(g.firstParent) && visit(g.spouse);
    for (auto& child : g.children)
        bOk = bOk && visit(child);
    return bOk;
}

// The chain stops at the first failed read and leaves the rest of g unset, so callers test the
// result before they look at g.
bool ReadGeneration(vyoByteReader& r, CFamilyGeneration& g)
{
    const auto read = [&r](CFamilyPerson& p) { return ReadRecord(r, &p, c_personFields, vyoCountOf(c_personFields)); };
    return ReadRecord(r, &g, c_generationHead, vyoCountOf(c_generationHead)) && read(g.firstParent) && read(g.spouse) &&
           ReadRecord(r, &g, c_generationCount, vyoCountOf(c_generationCount)) &&
           read(g.children[0]) && read(g.children[1]) && read(g.children[2]) && read(g.children[3]) &&
           read(g.children[4]) && read(g.children[5]);
}

bool WriteGeneration(vyoByteWriter& w, const CFamilyGeneration& g)
{
    const auto write = [&w](const CFamilyPerson& p) { return WriteRecord(w, &p, c_personFields, vyoCountOf(c_personFields)); };
    return WriteRecord(w, &g, c_generationHead, vyoCountOf(c_generationHead)) && write(g.firstParent) &&
           write(g.spouse) && WriteRecord(w, &g, c_generationCount, vyoCountOf(c_generationCount)) &&
           write(g.children[0]) && write(g.children[1]) && write(g.children[2]) && write(g.children[3]) &&
           write(g.children[4]) && write(g.children[5]);
}

// Replaces a value outside iMin..iMax by iFallback; counts the repair.
void Repair(i32& v, i32 iMin, i32 iMax, i32 iFallback, i32& riRepairs)
{
    // Both bounds are valid values: a face of 49 stays, 50 becomes 0 and counts as one repair.
    if (v < iMin || v > iMax) {
        v = iFallback;
        ++riRepairs;
    }
}

template <size_t N>
void Terminate(char (&sz)[N], i32& riRepairs)
{
    // The search covers just the N bytes of the array. A text that fills it loses its last
    // character to the end mark.
    if (std::memchr(sz, 0, N) == nullptr) {
        sz[N - 1] = '\0';
        ++riRepairs;
    }
}

// A saved person is used as it was written, so whatever could index an
// image, a villager slot or a text table must lie in range. A place that
// is not filled is left exactly as saved.
void RepairPerson(CFamilyPerson& p, i32 iMaxLink, i32& riRepairs)
{
    Terminate(p.name, riRepairs);
    Terminate(p.likes, riRepairs);
    Terminate(p.dislikes, riRepairs);
    if (!p.present)
        return;
    Repair(p.sex, 0, 1, 0, riRepairs);
    Repair(p.face, 0, c_iMaxLook, 0, riRepairs);
    Repair(p.body, 0, c_iMaxLook, 0, riRepairs);
    // -1 is valid here and stands for a person who has left. The upper bound keeps the number
    // usable as a villager slot later.
    Repair(p.villager, -1, VillagerManager_c_iNumMembers - 1, -1, riRepairs);
    Repair(p.link, -1, iMaxLink, -1, riRepairs);
    Repair(p.profession, -1, VillagerJob_c_iNumProfessions - 1, -1, riRepairs);
}

void RepairGeneration(CFamilyGeneration& g, const CFamilyGeneration* pPrevious, i32& riRepairs)
{
    // A count is clamped to the nearer end: -2 becomes 0 and 9 becomes 6.
    Repair(g.childCount, 0, FamilyTree_c_iMaxChildren, g.childCount < 0 ? 0 : FamilyTree_c_iMaxChildren, riRepairs);
    // Only the first parent names the child it was in the generation
    // before; the other places carry no link that is read.
    RepairPerson(g.firstParent, pPrevious ? pPrevious->childCount - 1 : -1, riRepairs);
    // The first parent's link is bounded by the previous generation's child count: with 3
    // children, links 0 to 2 stand and 5 becomes -1. The oldest generation has no previous one, so
    // its bound of -1 leaves -1 as the sole valid link.
    RepairPerson(g.spouse, FamilyTree_c_iMaxChildren - 1, riRepairs);
    for (CFamilyPerson& child : g.children)
        RepairPerson(child, FamilyTree_c_iMaxChildren - 1, riRepairs);
}

// Points into the tree itself. DropOldest moves the entries down, so a pointer taken before it
// then shows another generation.
CFamilyGeneration* Current()
{
    if (g_tree.iCount <= 0)
        return nullptr;
    CFamilyGeneration& g = g_tree.generations[g_tree.iCount - 1];
    return g.used ? &g : nullptr;
}

// The sign test comes first so that the -1 of a person who has left never reaches GetVillager.
bool IsVillagerInUse(i32 iSlot) { return iSlot >= 0 && CVillagerManager::GetVillager(iSlot).m_bInUse; }

void CopyText(char (&dst)[FamilyPerson_c_iTextSize], const char* szText)
{
    // Clears the whole array first, so no remains of a longer earlier text end up in the saved
    // block.
    std::memset(dst, 0, sizeof dst);
    StrCopy(dst, szText ? szText : "");
}

// What changes while a person lives: the profession and the likes.
void CopyFrom(CFamilyPerson& p, const CVillager& v)
{
    p.profession = v.m_sJob.m_iProfession;
    CopyText(p.likes, v.m_sLikes.Text());
    CopyText(p.dislikes, v.m_sDislikes.Text());
}

void CopyPerson(CFamilyPerson& p)
{
    // Checks just that the slot is in use, not who is in it. RemoveVillager therefore has to set
    // the slot to -1, or a newcomer's likes would be copied into the departed person's record.
    if (p.present && IsVillagerInUse(p.villager))
        CopyFrom(p, CVillagerManager::GetVillager(p.villager));
}

void RecordPerson(CFamilyPerson& p, const CVillager& v, i32 iLink)
{
    // The place may have held someone else, so everything is cleared before the new person is
    // written.
    std::memset(&p, 0, sizeof p);
    StrCopy(p.name, v.GetFirstName());
    p.present = 1;
    p.sex = v.m_sIdentity.m_iSex;
    p.face = v.m_sIdentity.m_iFace;
    p.body = v.m_sIdentity.m_iBody;
    p.villager = v.m_iId;
    p.link = iLink;
    CopyFrom(p, v);
}

// A slot can be taken over by a newcomer, so the slot number alone does not identify a person; sex
// and face must agree as well.
bool IsPersonOf(const CFamilyPerson& p, const CVillager& v)
{
    return p.present && p.villager == v.m_iId && p.sex == v.m_sIdentity.m_iSex && p.face == v.m_sIdentity.m_iFace;
}

CFamilyPerson* Find(CFamilyGeneration& g, const CVillager& v)
{
    CFamilyPerson* pFound = nullptr;
    ForEachPerson(g, [&](CFamilyPerson& p) {
        // The walk goes on after a match, and this test keeps the first one, in the order first
        // parent, spouse, children.
        if (!pFound && IsPersonOf(p, v))
            pFound = &p;
        return true;
    });
    return pFound;
}

void EndWithNews(CFamilyGeneration& g)
{
    // When the second parent leaves an already ended generation, news the player has seen is not
    // raised again.
    if (g.ended)
        return;
    g.newMark = 1;
    g.ended = 1;
}

// False while the tree holds fewer than 30 generations, even with nobody at home.
bool AllGone() { return g_tree.iCount == FamilyTree_c_iMaxGenerations && CVillagerManager::RandomMember(false) < 0; }

} // namespace

void CFamilyTree::Clear() { std::memset(&g_tree, 0, sizeof g_tree); }

void CFamilyTree::Reset()
{
    Clear();
    // Must follow Clear, which sets the mark to 0.
    g_tree.iEvictMark = 1;
    CAnalyticsManager::FamilyTreeReset();
}

namespace {

bool IsFlag(u8 v) { return v <= 1; }

} // namespace

bool CFamilyTree::Check(const u8* pIn)
{
    vyoByteReader r(pIn, c_uBlockSize);
    i32 iEvictMark = 0;
    r.ReadI32(iEvictMark);
    if (iEvictMark != 0 && iEvictMark != 1)
        return false;
    for (i32 i = 0; i < FamilyTree_c_iMaxGenerations; ++i) {
        CFamilyGeneration g;
        // The first unused entry ends the check, as it ends the load, so what lies behind it
        // cannot refuse a block.
        if (!ReadGeneration(r, g) || !g.used)
            break;
        // An entry with used at 0 has already ended the loop; this catches values of 2 and up.
        if (!IsFlag(g.used) || !IsFlag(g.ended) || !IsFlag(g.newMark))
            return false;
        if (!IsFlag(g.firstParent.present) || !IsFlag(g.spouse.present))
            return false;
        for (const CFamilyPerson& child : g.children)
            if (!IsFlag(child.present))
                return false;
    }
    return true;
}

bool CFamilyTree::Load(const u8* pIn)
{
    Clear();
    vyoByteReader r(pIn, c_uBlockSize);
    r.ReadI32(g_tree.iEvictMark);
    i32 iRepairs = 0;
    for (i32 i = 0; i < FamilyTree_c_iMaxGenerations; ++i) {
        CFamilyGeneration g;
        if (!ReadGeneration(r, g) || !g.used)
            break;
        // The previous generation is already repaired and stored at this point, so its child count
        // is a sound bound for this first parent's link.
        RepairGeneration(g, i > 0 ? &g_tree.generations[i - 1] : nullptr, iRepairs);
        g_tree.generations[i] = g;
        g_tree.iCount = i + 1;
    }
    if (iRepairs > 0)
        vyoLog::Instance()->Write("Family tree: %d saved fields were out of range and are repaired", iRepairs);
    return true;
}

bool CFamilyTree::Save(u8* pOut)
{
    Refresh();
    vyoByteWriter w(pOut, c_uBlockSize);
    w.WriteI32(g_tree.iEvictMark);
    // Writes all 30 entries, unused ones as well, so the block is 4 + 30 * 1736 = 52084 bytes
    // whatever the count.
    for (const CFamilyGeneration& g : g_tree.generations)
        WriteGeneration(w, g);
    return true;
}

i32 CFamilyTree::GenerationCount()
{
    if (g_tree.iCount <= 0)
        return 0;
    // A newest entry that is not in use does not count: with iCount at 3 and the third unused the
    // answer is 2.
    return g_tree.generations[g_tree.iCount - 1].used ? g_tree.iCount : g_tree.iCount - 1;
}

const CFamilyGeneration* CFamilyTree::Generation(i32 i)
{
    if (i < 0 || i >= g_tree.iCount || !g_tree.generations[i].used)
        return nullptr;
    return &g_tree.generations[i];
}

const CFamilyGeneration* CFamilyTree::CurrentGeneration() { return Current(); }
i32 CFamilyTree::GetEvictMark() { return g_tree.iEvictMark; }

bool CFamilyTree::IsEnded(bool bOrAllGone)
{
    const CFamilyGeneration* pCur = Current();
    if (pCur && pCur->ended)
        return true;
    return bOrAllGone && AllGone();
}

bool CFamilyTree::IsNew()
{
    const CFamilyGeneration* pCur = Current();
    return pCur && pCur->newMark;
}

void CFamilyTree::ClearNew()
{
    if (CFamilyGeneration* pCur = Current())
        pCur->newMark = 0;
}

bool CFamilyTree::NeedsSpouse()
{
    const CFamilyGeneration* pCur = Current();
    return pCur && pCur->firstParent.present && !pCur->spouse.present;
}

i32 CFamilyTree::LivingChildren()
{
    const CFamilyGeneration* pCur = Current();
    if (!pCur)
        return 0;
    i32 n = 0;
    // Children who have left keep their entry with slot -1 and add 0 here.
    for (i32 i = 0; i < pCur->childCount; ++i)
        n += IsVillagerInUse(pCur->children[i].villager);
    return n;
}

// Counts entries, not living children: a child who left still takes a place, while
// RemoveUnbornChild frees one. Without a current generation the answer is 6, yet AddChild refuses.
i32 CFamilyTree::ChildPlacesLeft()
{
    const CFamilyGeneration* pCur = Current();
    return FamilyTree_c_iMaxChildren - (pCur ? pCur->childCount : 0);
}

bool CFamilyTree::StartGeneration(const CVillager& v, i32 iChildSlot)
{
    // Makes room before the new entry is taken: 30 entries become 29, and the newcomer goes to
    // index 29.
    if (g_tree.iCount >= FamilyTree_c_iMaxGenerations)
        DropOldest();
    // Last update of the outgoing generation, since Refresh reaches only the newest one.
    Refresh();
    i32 iLink = -1;
    // The search must come before the count grows, while Current is still the parents' generation.
    // A slot of -1 is excluded because it would match a child who has left.
    if (const CFamilyGeneration* pCur = Current(); pCur && iChildSlot != -1) {
        for (i32 i = 0; i < pCur->childCount && iLink == -1; ++i)
            if (pCur->children[i].present && pCur->children[i].villager == iChildSlot)
                iLink = i;
    }
    CFamilyGeneration& g = g_tree.generations[g_tree.iCount++];
    std::memset(&g, 0, sizeof g);
    RecordPerson(g.firstParent, v, iLink);
    g.used = 1;
    CAnalyticsManager::GenerationReached(CGameClock::Now(), g_tree.iCount, CVillagerManager::FamilySize());
    return true;
}

bool CFamilyTree::StartNewGeneration(const CVillager& v) { return StartGeneration(v, -1); }

void CFamilyTree::DropOldest()
{
    if (g_tree.iCount <= 0)
        return;
    CFamilyGeneration* g = g_tree.generations;
    // Links are child indexes into the generation just before, and neighbours move together, so
    // the links of the later generations stay right.
    std::memmove(&g[0], &g[1], sizeof(CFamilyGeneration) * (FamilyTree_c_iMaxGenerations - 1));
    std::memset(&g[FamilyTree_c_iMaxGenerations - 1], 0, sizeof(CFamilyGeneration));
    --g_tree.iCount;
    // The new oldest generation came from nobody the tree still holds.
    g[0].firstParent.link = -1;
    g[0].spouse.link = -1;
}

void CFamilyTree::AddSpouse(const CVillager& a, const CVillager& b)
{
    // Opens the first entry of an empty tree; it is marked used below. Current would give null
    // here, so the entry is addressed directly.
    if (g_tree.iCount == 0)
        g_tree.iCount = 1;
    CFamilyGeneration& g = g_tree.generations[g_tree.iCount - 1];
    // In an empty generation a is not found and becomes the first parent; a second call with the
    // same pair finds a and records b as the spouse.
    const CVillager& v = Find(g, a) ? b : a;
    RecordPerson(g.firstParent.present ? g.spouse : g.firstParent, v, -1);
    g.used = 1;
}

bool CFamilyTree::AddChild(const CVillager& v)
{
    CFamilyGeneration* pCur = Current();
    if (!pCur || pCur->childCount >= FamilyTree_c_iMaxChildren)
        return false;
    RecordPerson(pCur->children[pCur->childCount++], v, 0);
    return true;
}

void CFamilyTree::RemoveUnbornChild(const CVillager& v)
{
    CFamilyGeneration* pCur = Current();
    if (!pCur)
        return;
    CFamilyGeneration& g = *pCur;
    for (i32 i = 0; i < g.childCount && i < FamilyTree_c_iMaxChildren; ++i) {
        if (!IsPersonOf(g.children[i], v))
            continue;
        // Closes the gap, since the children in use must be entries 0 to childCount - 1. Removing
        // entry 1 of 4 moves 2 to 1 and 3 to 2, then clears entry 3. No first parent links to
        // these indexes yet, as this is the newest generation.
        for (i32 k = i + 1; k < g.childCount && k < FamilyTree_c_iMaxChildren; ++k)
            g.children[k - 1] = g.children[k];
        --g.childCount;
        std::memset(&g.children[g.childCount], 0, sizeof g.children[g.childCount]);
        return;
    }
}

void CFamilyTree::RemoveVillager(const CVillager& v)
{
    CFamilyGeneration* pCur = Current();
    CFamilyPerson* p = pCur ? Find(*pCur, v) : nullptr;
    if (!p)
        return;
    CFamilyGeneration& g = *pCur;
    // Goes by recorded children, so a couple whose children have all left is not childless.
    const bool bChildless = g.childCount == 0;
    if (p == &g.spouse && bChildless) {
        // Emptying the place lets NeedsSpouse report true again, so the first parent can marry
        // anew.
        if (g.firstParent.present)
            std::memset(&g.spouse, 0, sizeof g.spouse);
        return;
    }
    if (p == &g.firstParent && bChildless) {
        // The widowed spouse heads the generation in the record; alone, the
        // first parent stays in it but lets go of the slot, which a newcomer
        // may take.
        if (g.spouse.present) {
            g.firstParent = g.spouse;
            std::memset(&g.spouse, 0, sizeof g.spouse);
        } else {
            g.firstParent.villager = -1;
        }
        if (LivingChildren() == 0)
            g.newMark = AllGone();
        return;
    }
    // From here on the generation has recorded children. The person's record stays in the tree,
    // but Refresh and Find no longer tie it to the slot.
    p->villager = -1;
    if (p == &g.firstParent || p == &g.spouse)
        EndWithNews(g);
    // Runs after the slot is released, so a leaving child is not counted any more. With no child
    // left to take over, the ended flag is withdrawn and IsEnded depends on AllGone instead.
    if (LivingChildren() == 0) {
        g.ended = 0;
        g.newMark = AllGone();
    }
}

const CFamilyPerson* CFamilyTree::FindPerson(const CVillager& v)
{
    CFamilyGeneration* pCur = Current();
    return pCur ? Find(*pCur, v) : nullptr;
}

// Save and StartGeneration call this first. People whose slot is -1 or not in use keep what was
// last copied.
void CFamilyTree::Refresh()
{
    if (CFamilyGeneration* pCur = Current())
        ForEachPerson(*pCur, [](CFamilyPerson& p) {
            CopyPerson(p);
            return true;
        });
}
