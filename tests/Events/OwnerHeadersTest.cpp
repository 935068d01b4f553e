// The island events' defaults, and the events and backend before they
// exist.
#include "Events/IslandEvent.h"
#include "Events/EmailNews.h"
#include "Events/IslandEventManager.h"
#include "Events/WebClient.h"
#include "Villagers/VillagerManager.h"

#include <gtest/gtest.h>

namespace {

// An event that only says what every event must; the rest is the defaults.
class PlainEvent : public CIslandEvent {
public:
    PlainEvent(CVillager* pVillager, i32 iAward)
    {
        m_pVillager = pVillager;
        m_iAward = iAward;
    }
    bool CanFire() override { return true; }
    i32 GetTitle() override { return 2412; }
    i32 GetDescription() override { return 2413; }
};

} // namespace

// An event without its own answers is a plain pop-up message about the
// villager it picked, with no answer texts; {award} is its own value.
TEST(EventsOwnerHeaders, AnEventIsAPlainPopUpUnlessItSaysOtherwise)
{
    CVillager& villager = CVillagerManager::GetVillager(0);
    PlainEvent event(&villager, 750);
    CIslandEvent& e = event;
    EXPECT_FALSE(e.IsChoice());
    EXPECT_FALSE(e.IsEmail());
    EXPECT_EQ(e.GetChoiceA(), -1);
    EXPECT_EQ(e.GetChoiceB(), -1);
    EXPECT_EQ(e.GetResult(0), -1);
    EXPECT_EQ(e.GetResult(1), -1);
    EXPECT_EQ(e.GetVillager(), &villager);
    EXPECT_EQ(e.GetSecondVillager(), nullptr);
    EXPECT_EQ(e.GetPortraitPose(), 0);
    e.Prepare();
    e.OnChoice(1);
    e.Apply();
    e.ApplyChoice(0);
    EXPECT_EQ(e.GetAward(), 750);
}

TEST(EventsOwnerHeaders, NoEventFiresAndNoRequestGoesOut)
{
    EXPECT_FALSE(CIslandEventManager::FireRandomEvent(nullptr, true));
    EXPECT_FALSE(CIslandEventManager::FireEmailEvent(nullptr));
    EXPECT_FALSE(CIslandEventManager::FireEvent(nullptr, 28));
    EXPECT_FALSE(CIslandEventManager::OnDialogClosed(nullptr));
    EXPECT_FALSE(CWebClient::IsLoggedIn());
    CEmailNews::ShowEmail(nullptr, 0);
    ShowRelativeEmail(nullptr);
}
