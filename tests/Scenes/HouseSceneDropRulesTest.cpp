// A villager dropped on a household member: who starts what, by age,
// career, sex, the family's child places and the baby timer.
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "NPC/PetManager.h"
#include "Scenes/HouseSceneDropRules.h"
#include "Utils/StatusLine.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/StartJournal.h"
#include "Scenes/HouseHandFixture.h"
#include "core/vyoGameState.h"
#include "support/FamilyTreeSetup.h"
#include "support/ScriptedRandom.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr i32 c_iChef = 0; // a kitchen profession
constexpr i32 c_iNone = -1;

struct Start {
    i32 iBehavior;
    i32 iSlot;
    bool operator==(const Start&) const = default;
};

class DropOnVillagerTest : public HouseHandTest {
protected:
    void SetUp() override
    {
        HouseHandTest::SetUp();
        CFamilyTree::Clear();
    }
    void TearDown() override
    {
        CFamilyTree::Clear();
        HouseHandTest::TearDown();
    }
    // Slot 0 is dropped on slot 1, both standing at (800, 800).
    static CVillager& Member(i32 iSlot, i32 iAge, i32 iSex, i32 iProfession)
    {
        CVillager& v = Household::Put(iSlot, iAge, iSex);
        v.m_sJob.m_iProfession = iProfession;
        v.SetFeetPos(vyoPoint(800, 800));
        return v;
    }
    static std::vector<Start> Starts()
    {
        std::vector<Start> out;
        for (i32 i = StartJournal::GetKept() - 1; i >= 0; --i)
            out.push_back({StartJournal::Latest(i).iBehavior, StartJournal::Latest(i).pVillager->m_iId});
        return out;
    }
    bool Drop()
    {
        StartJournal::Clear();
        return HouseSceneDropRules::DropOnVillager(CVillagerManager::GetVillager(0));
    }
};

} // namespace

// Ages either side of the child (280) and story (360) lines.
TEST_F(DropOnVillagerTest, WhoStartsWhatByAge)
{
    struct Case {
        i32 iAgeD, iAgeT;
        i32 iDraw; // RandomInt(100) for the story, RandomInt(3) for a game; -1 none
        std::vector<Start> want;
    };
    const Case cases[] = {
        // A story; only children (under 280) listen.
        {360, 359, 10, {{270, 0}}},
        {360, 279, 10, {{270, 0}, {271, 1}}},
        {360, 279, 50, {{272, 0}, {273, 1}}},  // tickling
        {359, 279, -1, {}},                    // a young grown-up does nothing
        {279, 279, 1, {{269, 0}, {269, 1}}},   // two children play, all children join
        {279, 280, -1, {}},                    // a child dropped on a grown-up
        {280, 279, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iAgeD << " on " << c.iAgeT);
        Household::Clear();
        Member(0, c.iAgeD, 0, c_iNone);
        Member(1, c.iAgeT, 1, c_iNone);
        ScriptedRandom random;
        // 99 lets no house problem take over a start.
        random.SetFallback(99);
        if (c.iDraw >= 0)
            random.Push(c.iDraw, c.iAgeD >= 360 ? 100 : 3);
        Drop();
        EXPECT_EQ(Starts(), c.want);
    }
}

TEST_F(DropOnVillagerTest, AChildThatLikesStoriesAlwaysHearsOne)
{
    Member(0, 400, 0, c_iNone);
    CVillager& t = Member(1, 200, 1, c_iNone);
    ScriptedRandom random;
    random.SetFallback(99);
    t.m_sLikes.Add(52);
    random.Push(99, 100);
    Drop();
    EXPECT_EQ(Starts(), (std::vector<Start>{{270, 0}, {271, 1}}));
    t.m_sLikes = CVillagerLikes();
    random.Push(99, 100);
    Drop();
    EXPECT_EQ(Starts(), (std::vector<Start>{{272, 0}, {273, 1}}));
}

TEST_F(DropOnVillagerTest, NobodyAnswersAPregnantOrDeadOrMissingPartner)
{
    CVillager& d = Member(0, 400, 1, c_iChef);
    CVillager& t = Member(1, 400, 0, c_iChef);
    d.m_sStats.m_iPregnantSince = 5;
    EXPECT_FALSE(Drop());
    d.m_sStats.m_iPregnantSince = 0;
    t.m_sStats.m_iHealth = 0;
    EXPECT_FALSE(Drop());
    t.m_sStats.m_iHealth = 50;
    t.SetFeetPos(vyoPoint(1200, 800));
    EXPECT_FALSE(Drop());
    EXPECT_EQ(StartJournal::GetCount(), 0);
}

// Two employed grown-ups of 360 and over, by the baby timer, the child
// places and their sexes.
TEST_F(DropOnVillagerTest, TwoEmployedGrownUpsTryForABabyWhenTheTimeAndTheTreeAllow)
{
    vyoGameState::GetElapsedSeconds();
    m_time.SetUnix(m_time.UnixTime() + 20000);
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    ASSERT_GT(uNow, 10000u);
    struct Case {
        i32 iSexT;
        i32 iProfessionT;
        i32 iChildren; // in the current generation, 6 leaves no place
        u32 uNext;
        std::vector<Start> want;
        u32 uNextAfter;
        const char* szStatus;
    };
    const Case cases[] = {
        {1, c_iChef, 0, uNow - 1, {{357, 0}, {356, 1}}, uNow - 1, ""},
        {1, c_iNone, 0, uNow - 1, {}, uNow - 1, ""},
        // Too soon: a wait longer than an hour is cut to 55 minutes.
        {1, c_iChef, 0, uNow, {{373, 1}, {373, 0}}, uNow, "It is too soon to try to make a baby again."},
        {1, c_iChef, 0, uNow + 3600, {{373, 1}, {373, 0}}, uNow + 3600, "It is too soon to try to make a baby again."},
        {1, c_iChef, 0, uNow + 3601, {{373, 1}, {373, 0}}, uNow + 3300, "It is too soon to try to make a baby again."},
        {1, c_iChef, 6, uNow - 1, {{373, 0}, {373, 1}}, uNow - 1, "They have enough kids already!"},
        // A same-sex couple always may try.
        {0, c_iChef, 6, uNow - 1, {{357, 0}, {356, 1}}, uNow - 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sex " << c.iSexT << " children " << c.iChildren << " next " << c.uNext - uNow);
        Household::Clear();
        CStatusLine::Clear();
        CVillager& d = Member(0, 400, 0, c_iChef);
        Member(1, 400, c.iSexT, c.iProfessionT);
        for (i32 i = 0; i < c.iChildren; ++i)
            Household::Put(2 + i, 100, 0).SetFeetPos(vyoPoint(100, 100));
        FamilyTreeSetup::Make(c.iChildren > 0 ? 1 : 0, c.iChildren);
        m_pState->Wide().nextBabyTime = c.uNext;
        Drop();
        EXPECT_EQ(Starts(), c.want);
        EXPECT_EQ(m_pState->Wide().nextBabyTime, c.uNextAfter);
        EXPECT_STREQ(CStatusLine::GetText(), c.szStatus);
        // Told it is too soon, the dropped one holds a pose after shaking
        // its head.
        const bool bPoses = std::any_of(std::begin(d.m_aActions), std::end(d.m_aActions),
                                        [](const CVillagerAction& a) { return a.kind == eAction_Pose; });
        EXPECT_EQ(bPoses, c.szStatus[0] == 'I');
    }
}
