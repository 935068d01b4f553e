// The family tree: generations, children, members leaving, and its saved
// block.
#include "Villagers/FamilyTree.h"
#include "Game/GameRecord.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoString.h"
#include "support/Household.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The structure's size in memory serves as the distance between saved entries, so the offsets
// below hold only while both layouts agree. The size check on the whole block guards this.
constexpr u32 c_uEntry = sizeof(CFamilyGeneration);
// Where generation i's field at uOffset lies in the block.
u32 At(i32 i, u32 uOffset) { return 4 + (u32)i * c_uEntry + uOffset; }

// Lowest byte first, the same order GetI32 reads.
void PutI32(std::vector<u8>& block, u32 uAt, i32 v)
{
    for (u32 b = 0; b < 4; ++b)
        block[uAt + b] = (u8)((u32)v >> (8 * b));
}

// The inverse of PutI32. The bytes are gathered unsigned and converted at the end, so four bytes
// of FF come back as -1.
i32 GetI32(const std::vector<u8>& block, u32 uAt)
{
    u32 v = 0;
    for (u32 b = 0; b < 4; ++b)
        v |= (u32)block[uAt + b] << (8 * b);
    return (i32)v;
}

// A saved person at uAt: present, with a name, sex, looks, slot, link and
// profession.
void PutPerson(std::vector<u8>& block, u32 uAt, const char* szName, i32 iSlot, i32 iLink)
{
    // The terminator is not copied: it comes from the zeros already in the block. That also lets a
    // test write a name that is too long and has no end.
    std::memcpy(&block[uAt], szName, std::strlen(szName));
    // Written after the name on purpose: a name of 27 characters reaches byte 26, and the present
    // flag has to win there.
    block[uAt + 26] = 1;
    PutI32(block, uAt + 28, 1);
    PutI32(block, uAt + 32, 7);
    PutI32(block, uAt + 36, 9);
    PutI32(block, uAt + 40, iSlot);
    PutI32(block, uAt + 44, iLink);
    PutI32(block, uAt + 48, 12);
}

// The tree and the villager slots are static and shared by all tests, so both are emptied before
// and after each one. Tests build people with Person, hand them to the tree, and then look either
// at the generations in memory or at the block that Saved returns.
class FamilyTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CVillagerManager::Reset();
        CFamilyTree::Clear();
    }
    void TearDown() override
    {
        // Tests may mark slots as in use directly, without a villager moving in. Those marks are
        // taken back here, also when a test stopped early on a failed ASSERT.
        for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i)
            CVillagerManager::GetVillager(i).m_bInUse = false;
        CVillagerManager::Reset();
        CFamilyTree::Clear();
    }
    // Villagers cannot be copied: a person is a place of a small pool,
    // reused in turn (a test holds fewer than its size at once).
    static CVillager& Person(const char* szName, i32 iSlot, i32 iSex, i32 iFace)
    {
        static CVillager s_pool[16];
        static i32 s_iNext = 0;
        // The seventeenth call returns the first place again and overwrites it, so a reference is
        // good only until sixteen more people have been made.
        CVillager& v = s_pool[s_iNext++ % 16];
        StrCopy(v.m_sIdentity.m_szName, szName);
        v.m_iId = iSlot;
        v.m_sIdentity.m_iSex = iSex;
        v.m_sIdentity.m_iFace = iFace;
        // Face and body always differ by one, so a mix-up of the two fields shows: a face of 7
        // must be saved beside a body of 8.
        v.m_sIdentity.m_iBody = iFace + 1;
        return v;
    }
    std::vector<u8> Saved() const
    {
        // Filled with a value other than zero, so that a byte Save leaves out does not pass for a
        // zero it wrote.
        std::vector<u8> block(CFamilyTree::c_uBlockSize, 0xAA);
        // An ASSERT cannot be used in a function that returns a value, hence EXPECT.
        EXPECT_TRUE(CFamilyTree::Save(block.data()));
        return block;
    }

    TempFolders m_folders;
};

} // namespace

// Without a generation the questions still have answers: six places are left, yet AddChild
// refuses, because there is no generation to put the child in. Callers cannot take free places as
// proof that a child will be accepted.
TEST_F(FamilyTreeTest, AnEmptyTreeHasNoGenerationButRoomForSixChildren)
{
    ScriptedRandom noDraws;
    EXPECT_EQ(CFamilyTree::GenerationCount(), 0);
    EXPECT_EQ(CFamilyTree::CurrentGeneration(), nullptr);
    EXPECT_EQ(CFamilyTree::Generation(0), nullptr);
    EXPECT_EQ(CFamilyTree::ChildPlacesLeft(), 6);
    EXPECT_EQ(CFamilyTree::LivingChildren(), 0);
    EXPECT_FALSE(CFamilyTree::NeedsSpouse());
    EXPECT_FALSE(CFamilyTree::IsEnded(false));
    EXPECT_FALSE(CFamilyTree::AddChild(Person("Tovi", 2, 0, 1)));
    // Reset leaves an evict mark of 1, whereas the tree of the next test, prepared with Clear,
    // saves a 0.
    CFamilyTree::Reset();
    EXPECT_EQ(CFamilyTree::GetEvictMark(), 1);
}

TEST_F(FamilyTreeTest, TheBlockHoldsEachFieldAtItsPlace)
{
    // The evict mark's 4 bytes and 30 generations of 1736 bytes: 4 + 52080 = 52084.
    EXPECT_EQ(CFamilyTree::c_uBlockSize, 52084u);
    // The food block starts right where the tree ends, so a larger tree would run into it.
    EXPECT_EQ(eRecord_FamilyTree + CFamilyTree::c_uBlockSize, (u32)eRecord_Food);
    const CVillager& head = Person("Ada", 3, 1, 7);
    const CVillager& spouse = Person("Bram", 4, 0, 8);
    const CVillager& child = Person("Cleo", 5, 1, 9);
    ASSERT_TRUE(CFamilyTree::StartNewGeneration(head));
    // A spouse is needed only once a generation has a head; the empty tree above answers false.
    EXPECT_TRUE(CFamilyTree::NeedsSpouse());
    CFamilyTree::AddSpouse(head, spouse);
    EXPECT_FALSE(CFamilyTree::NeedsSpouse());
    ASSERT_TRUE(CFamilyTree::AddChild(child));
    const std::vector<u8> b = Saved();
    EXPECT_EQ(GetI32(b, 0), 0);
    EXPECT_EQ(b[At(0, 0)], 1);
    // Reading the bytes as a C string also checks that the terminator was saved.
    EXPECT_EQ(std::string((const char*)&b[At(0, 4)]), "Ada");
    EXPECT_EQ(b[At(0, 4 + 26)], 1);
    EXPECT_EQ(GetI32(b, At(0, 4 + 28)), 1);
    EXPECT_EQ(GetI32(b, At(0, 4 + 32)), 7);
    EXPECT_EQ(GetI32(b, At(0, 4 + 36)), 8);
    EXPECT_EQ(GetI32(b, At(0, 4 + 40)), 3);
    // No generation came before, so there is no child to link to; the -1 that follows means no
    // profession.
    EXPECT_EQ(GetI32(b, At(0, 4 + 44)), -1);
    EXPECT_EQ(GetI32(b, At(0, 4 + 48)), -1);
    // The spouse follows the first parent's 216 bytes: 4 + 216 = 220.
    EXPECT_EQ(std::string((const char*)&b[At(0, 220)]), "Bram");
    EXPECT_EQ(GetI32(b, At(0, 220 + 40)), 4);
    EXPECT_EQ(GetI32(b, At(0, 436)), 1);
    EXPECT_EQ(std::string((const char*)&b[At(0, 440)]), "Cleo");
    EXPECT_EQ(GetI32(b, At(0, 440 + 40)), 5);
    // The entries not in use are written as they are: zero.
    for (u32 i = At(1, 0); i < b.size(); ++i)
        ASSERT_EQ(b[i], 0) << i;
}

TEST_F(FamilyTreeTest, SaveAfterLoadIsByteExactWithFortyCharacterTexts)
{
    const std::string likes(40, 'l');
    const std::string dislikes(40, 'd');
    std::vector<u8> block(CFamilyTree::c_uBlockSize, 0);
    PutI32(block, 0, 1);
    for (i32 g = 0; g < 2; ++g) {
        block[At(g, 0)] = 1;
        // Generation 0 is saved as not ended and generation 1 as ended, so both values make the
        // round trip.
        block[At(g, 1)] = (u8)g;
        // The second head links to child 1, which is in range only because generation 0 gets two
        // children below. A link out of range would be repaired on load and the blocks would
        // differ.
        PutPerson(block, At(g, 4), "Ilse", -1, g == 0 ? -1 : 1);
        // The likes fill their 40 bytes; each terminator lies in the byte
        // after them.
        std::memcpy(&block[At(g, 4 + 52)], likes.data(), 40);
        std::memcpy(&block[At(g, 4 + 93)], dislikes.data(), 40);
        block[At(g, 4 + 150)] = 0x5A; // a byte nothing uses, kept
        PutI32(block, At(g, 436), 2);
        PutPerson(block, At(g, 440), "Oskar", -1, 0);
        PutPerson(block, At(g, 440 + 216), "Pia", -1, 0);
    }
    ASSERT_TRUE(CFamilyTree::Load(block.data()));
    ASSERT_EQ(CFamilyTree::GenerationCount(), 2);
    EXPECT_EQ(std::string(CFamilyTree::CurrentGeneration()->firstParent.likes), likes);
    EXPECT_EQ(std::string(CFamilyTree::CurrentGeneration()->firstParent.dislikes), dislikes);
    EXPECT_EQ(CFamilyTree::GetEvictMark(), 1);
    // Any repair, lost byte or byte left unwritten by Save breaks the equality.
    EXPECT_TRUE(Saved() == block);
}

TEST_F(FamilyTreeTest, LoadStopsAtTheFirstUnusedEntryAndRepairsWhatIsOutOfRange)
{
    std::vector<u8> block(CFamilyTree::c_uBlockSize, 0);
    block[At(0, 0)] = 1;
    PutPerson(block, At(0, 4), "Rune", 0, -1);
    PutI32(block, At(0, 436), 1);
    PutPerson(block, At(0, 440), "Saga", 2, 0);
    block[At(1, 0)] = 1;
    // A link past the previous generation's one child, a slot past the
    // household, looks and a profession out of range, a name without its
    // terminator and nine children.
    PutPerson(block, At(1, 4), "Toralfine-Margareta-Elsbeth", 40, 3);
    // PutPerson has already written valid looks and a profession, so the bad values have to go in
    // after it.
    PutI32(block, At(1, 4 + 32), 99);
    PutI32(block, At(1, 4 + 48), 132);
    PutI32(block, At(1, 436), 9);
    // The third entry is not in use; the fourth holds data all the same.
    block[At(3, 0)] = 1;
    PutPerson(block, At(3, 4), "Ulf", 5, -1);

    ASSERT_TRUE(CFamilyTree::Load(block.data()));
    EXPECT_EQ(CFamilyTree::GenerationCount(), 2);
    EXPECT_EQ(CFamilyTree::Generation(2), nullptr);
    EXPECT_EQ(CFamilyTree::Generation(3), nullptr);
    const CFamilyGeneration* g = CFamilyTree::CurrentGeneration();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->childCount, 6);
    // Generation 0 has one child, so only link 0 would be valid; the 3 becomes -1.
    EXPECT_EQ(g->firstParent.link, -1);
    EXPECT_EQ(g->firstParent.villager, -1);
    EXPECT_EQ(g->firstParent.face, 0);
    // The body was in range and is kept: a repair touches the bad field and not the whole person.
    EXPECT_EQ(g->firstParent.body, 9);
    EXPECT_EQ(g->firstParent.profession, -1);
    // The name of 27 characters is cut to 24 and gets its terminator.
    EXPECT_EQ(std::strlen(g->firstParent.name), 24u);
    EXPECT_EQ(CFamilyTree::Generation(0)->children[0].villager, 2);
    // A seventh child has no place, also after a count of nine was loaded.
    EXPECT_EQ(CFamilyTree::ChildPlacesLeft(), 0);
    EXPECT_FALSE(CFamilyTree::AddChild(Person("Vera", 6, 1, 2)));
    // A third entry that is saved now is zero again.
    const std::vector<u8> saved = Saved();
    // What lay behind the unused entry was dropped on load and must not return to the record.
    EXPECT_EQ(saved[At(3, 0)], 0);
}

TEST_F(FamilyTreeTest, SixChildrenAndNoSeventh)
{
    ASSERT_TRUE(CFamilyTree::StartNewGeneration(Person("Wim", 0, 0, 1)));
    for (i32 i = 0; i < 6; ++i) {
        // Asked before each child is added, so it runs from 6 down to 1.
        EXPECT_EQ(CFamilyTree::ChildPlacesLeft(), 6 - i);
        EXPECT_TRUE(CFamilyTree::AddChild(Person("Kid", 10 + i, i % 2, i)));
    }
    EXPECT_FALSE(CFamilyTree::AddChild(Person("Late", 20, 0, 0)));
    EXPECT_EQ(CFamilyTree::CurrentGeneration()->childCount, 6);
    EXPECT_EQ(CFamilyTree::ChildPlacesLeft(), 0);
}

// The tree holds 30 generations. One more moves each of them down a place, and links, which count
// children of the generation before, must still make sense afterwards.
TEST_F(FamilyTreeTest, AThirtyFirstGenerationDropsTheOldest)
{
    const CVillager& heir = Person("Heir", 5, 0, 2);
    for (i32 i = 1; i <= 30; ++i) {
        const std::string name = "Head" + std::to_string(i);
        ASSERT_TRUE(CFamilyTree::StartGeneration(Person(name.c_str(), 0, 1, 3), 5));
        ASSERT_TRUE(CFamilyTree::AddChild(heir));
    }
    ASSERT_EQ(CFamilyTree::GenerationCount(), 30);
    EXPECT_EQ(CFamilyTree::Generation(0)->firstParent.link, -1); // nobody before the first
    EXPECT_EQ(CFamilyTree::Generation(1)->firstParent.link, 0);

    ASSERT_TRUE(CFamilyTree::StartGeneration(Person("Head31", 0, 1, 3), 5));
    EXPECT_EQ(CFamilyTree::GenerationCount(), 30);
    EXPECT_STREQ(CFamilyTree::Generation(0)->firstParent.name, "Head2");
    // Head2 had a predecessor until now. With Head1 gone its link has nothing to point to and is
    // cleared, while the next generation keeps its own.
    EXPECT_EQ(CFamilyTree::Generation(0)->firstParent.link, -1);
    EXPECT_EQ(CFamilyTree::Generation(1)->firstParent.link, 0);
    EXPECT_STREQ(CFamilyTree::CurrentGeneration()->firstParent.name, "Head31");
    EXPECT_EQ(CFamilyTree::CurrentGeneration()->childCount, 0);
}

// A full tree whose generation has not ended counts as ended only when
// nobody is left: a child alone still keeps it, and without the flag only
// the generation's own end counts.
TEST_F(FamilyTreeTest, AFullTreeEndsWhenNobodyOfAnyAgeIsLeft)
{
    const CVillager& heir = Person("Heir", 5, 0, 2);
    for (i32 i = 1; i <= 30; ++i) {
        ASSERT_TRUE(CFamilyTree::StartGeneration(Person("Head", 0, 1, 3), 5));
        ASSERT_TRUE(CFamilyTree::AddChild(heir));
    }
    Household::Clear();
    const struct {
        const char* szWho;
        // 100 stands for a child and 400 for an adult.
        i32 iAge; // -1: nobody at home
        bool bEnded;
    } cases[] = {{"nobody", -1, true}, {"a child", 100, false}, {"an adult", 400, false}};
    for (const auto& c : cases) {
        // Each case starts from an empty house, or the child of one case would still live there in
        // the next.
        Household::Clear();
        if (c.iAge >= 0)
            Household::Put(3, c.iAge, 0);
        ScriptedRandom draws;
        draws.SetFallback(0);
        EXPECT_EQ(CFamilyTree::IsEnded(true), c.bEnded) << c.szWho;
        EXPECT_FALSE(CFamilyTree::IsEnded(false)) << c.szWho;
    }
    Household::Clear();
}

// Each case builds a family, lets one person leave and checks what the record keeps. Without
// children a leaving first parent is replaced by the spouse, whose slot 1 moves along. With
// children the leaver stays in the record with slot -1, and the generation ends if a child is
// still living. The new mark comes only with the change to ended: the two spouse cases with living
// children differ in nothing but the flag beforehand, and only the first gets the mark.
TEST_F(FamilyTreeTest, MembersWhoLeaveOrDie)
{
    // The order matters, as these values index the list of leavers below.
    enum Who { FirstParent, Spouse, Child, Stranger };
    const struct {
        const char* szCase;
        Who who;
        i32 iChildren;
        bool bSpouse;
        bool bChildrenLiving;
        bool bEndedBefore;
        const char* szFirstParentAfter;
        bool bSpouseAfter;
        i32 iSlotAfter; // the leaver's slot in its record, if it keeps one
        bool bEnded;
        bool bNew;
    } cases[] = {
        {"first parent, no children: the spouse heads", FirstParent, 0, true, false, false, "Bram", false, 1, false, false},
        {"first parent alone", FirstParent, 0, false, false, false, "Ada", false, -1, false, false},
        {"first parent, living children", FirstParent, 2, true, true, false, "Ada", true, -1, true, true},
        {"first parent, the children gone", FirstParent, 2, true, false, false, "Ada", true, -1, false, false},
        {"spouse, no children", Spouse, 0, true, false, true, "Ada", false, -1, true, false},
        {"spouse, living children", Spouse, 2, true, true, false, "Ada", true, -1, true, true},
        {"spouse, already ended", Spouse, 2, true, true, true, "Ada", true, -1, true, false},
        {"child, siblings living", Child, 2, true, true, false, "Ada", true, -1, false, false},
        {"somebody else", Stranger, 2, true, false, true, "Ada", true, -1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szCase);
        CFamilyTree::Clear();
        // A case makes five people, well within the pool's sixteen, so all references stay valid
        // until it is over.
        const CVillager& ada = Person("Ada", 0, 1, 3);
        const CVillager& bram = Person("Bram", 1, 0, 4);
        const CVillager* kids[] = {&Person("Cleo", 2, 1, 5), &Person("Dag", 3, 0, 6)};
        // Shares Ada's name and slot 0, so neither is enough to take somebody for a family member.
        const CVillager& stranger = Person("Ada", 0, 1, 9); // the same slot, another face
        ASSERT_TRUE(CFamilyTree::StartNewGeneration(ada));
        if (c.bSpouse)
            CFamilyTree::AddSpouse(ada, bram);
        for (i32 i = 0; i < c.iChildren; ++i)
            CFamilyTree::AddChild(*kids[i]);
        // The tree learns who is living from these slots, so they are set before anybody leaves.
        for (const CVillager* k : kids)
            CVillagerManager::GetVillager(k->m_iId).m_bInUse = c.bChildrenLiving;
        // A reference into the tree itself: it lets the test set the ended flag and shows the
        // changes RemoveVillager makes.
        CFamilyGeneration& g = const_cast<CFamilyGeneration&>(*CFamilyTree::CurrentGeneration());
        g.ended = c.bEndedBefore;

        ScriptedRandom noDraws;
        const CVillager* leavers[] = {&ada, &bram, kids[0], &stranger};
        CFamilyTree::RemoveVillager(*leavers[c.who]);

        EXPECT_STREQ(g.firstParent.name, c.szFirstParentAfter);
        EXPECT_EQ(g.spouse.present != 0, c.bSpouseAfter);
        if (c.who == FirstParent) {
            EXPECT_EQ(g.firstParent.villager, c.iSlotAfter);
        }
        // A spouse without children is taken out of the record altogether, so there is a slot to
        // check only when the entry stays.
        if (c.who == Spouse && c.bSpouseAfter) {
            EXPECT_EQ(g.spouse.villager, c.iSlotAfter);
        }
        if (c.who == Child) {
            EXPECT_EQ(g.children[0].villager, -1);
            // The sibling in slot 3 must not be touched.
            EXPECT_EQ(g.children[1].villager, 3);
        }
        EXPECT_EQ(g.ended != 0, c.bEnded);
        EXPECT_EQ(g.newMark != 0, c.bNew);
        for (const CVillager* k : kids)
            CVillagerManager::GetVillager(k->m_iId).m_bInUse = false;
    }
}
