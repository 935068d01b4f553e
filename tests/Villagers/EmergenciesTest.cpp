// The alarms and the ant cure as golden plans under scripted draws, written
// from their step lists, and the choices the scripts make when they run:
// the dryer's hot spot, the ants-cured flag, the text that 79 keeps.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "Utils/TextManager.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAnims.h"
#include "support/FakeTime.h"
#include "support/PlanDump.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include "support/ScriptFixture.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Each test starts a behaviour script on the fixture's villager and reads the plan back as text,
// one step to a line. Nothing here plays the steps: the checks look at what has been queued by the
// time Start returns, so they see the choices a script makes while it builds its plan. Run does
// this for one script with every draw at 0. The last test starts its scripts by hand, because it
// also needs to set the villager's text between clearing and starting.
class EmergenciesTest : public ScriptFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since Areas and the villager used by Run both come
        // from it.
        ScriptFixture::SetUp();
        // These are the areas the goldens walk to. In the expected paths, area n shows up as the
        // point (8n, 8n): 27 gives (216, 216), 73 gives (584, 584) and 110 gives (880, 880). Each
        // of the fourteen numbers is used by at least one golden. A path whose two coordinates
        // differ, such as (994, 511), does not come from this list. A new golden that walks to
        // another area needs its number added here.
        Areas({2, 22, 26, 27, 32, 34, 40, 42, 59, 67, 73, 89, 104, 110});
    }
    // The steps of script iId with every draw 0, and the draws.
    std::string Run(i32 iId, std::string* pDraws = nullptr)
    {
        // Start is not handed this object, so it has to exist before the script starts and live
        // until the dump is taken. Being local, it gives each call of Run a list of draws that
        // begins empty.
        ScriptedRandom random;
        // With a fallback, a script may draw as often as it likes without the test listing every
        // value, and each draw recorded in the goldens ends in >0.
        random.SetFallback(0);
        // The golden loop runs one script after another on the same villager. Clearing first keeps
        // the steps of the previous id out of the text that is compared for this one.
        CVillagerPlans::Clear(m_v, m_v, false);
        // The id goes in as a plain number, so a caller can pass either a golden's iId or an
        // eBehavior_ constant.
        CBehaviors::Start(m_v, iId, nullptr);
        // The full dump carries the draws behind the marker "draws ". The 6 added below is the
        // length of that marker, blank included, so *pDraws begins at the first draw. This relies
        // on the marker being in the dump and on no earlier text containing it. The dump is taken
        // even when the caller does not ask for the draws.
        const std::string dump = PlanDump::Full(m_v, &random);
        if (pDraws)
            *pDraws = dump.substr(dump.find("draws ") + 6);
        // Only the steps are returned. The draws go out through pDraws, so a caller that looks for
        // one step by its text does not have to skip them.
        return PlanDump::Steps(m_v);
    }

};

// One script's expected outcome with every draw at 0. Both texts are compared literally, so
// blanks, quotes and line ends count, and a change to the way PlanDump writes a step shows up in
// every golden that holds such a step.
struct Golden {
    // The number given to Start. It is also the label a failure is reported under.
    i32 iId;
    // Every step ends in a newline, the last one too. Leaving it off the final step makes the
    // comparison fail.
    const char* szSteps;
    const char* szDraws; // the script's own; the started head's follow
};

// Runs every golden through Run and compares steps and draws separately. The steps show what was
// planned, the draws show in which order and how often the script asked for a random value. A
// script that draws once more but plans the same steps at 0 is caught by the draws when the extra
// one falls among the listed ones.
TEST_F(EmergenciesTest, EachAlarmAndAntCureStepFollowsItsStepList)
{
    // Some entries are related and should be changed together. 79 is 92 without its first five
    // steps, so its draws lack one leading 1>0. 308 and 309 differ only in their paths and first
    // pose, and so do 310 and 311. In every entry the number of 1>0 draws equals the number of
    // paths with two equal coordinates: 306 has five of each, 309 has one. House state 83, started
    // at the end of 79 and 92, is stopped in 314, which also starts and stops 84 itself.
    const Golden goldens[] = {
        {305,
             "FollowPath (216, 216) speed 350\n"
             "PlaySound eSound_Ohman10\n"
             "Pose 13 -1 -1 t 1\n"
             "PlaySound eSound_Ohman10\n"
             "Jump 15\n"
             "Jump 15\n"
             "Jump 15\n"
             "FollowPath (584, 584) speed 350\n"
             "Animate \"WaveAtPlayer\" speed 0 t 3\n"
             "FollowPath (216, 216) speed 350\n"
             "Animate \"WaveAtPlayer\" speed 0 t 3\n"
             "Pose 13 -1 -1 t 1\n"
             "Jump 15\n"
             "Jump 15\n"
             "Jump 15\n"
             "FollowPath (216, 216) speed 200\n"
             "FollowPath (216, 216) speed 350\n",
             "1>0 2>0 1>0 1>0 2>0 1>0 1>0"},
        {306,
             "FollowPath (208, 208) speed 240\n"
             "PlaySound eSound_Ohman12\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n"
             "PlaySound eSound_Ohman12\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "Animate \"WaveAtPlayer\" speed 0 t 3\n"
             "FollowPath (832, 832) speed 200\n"
             "FollowPath (208, 208) speed 240\n"
             "Bend t 2\n"
             "FollowPath (712, 712) speed 240\n"
             "TwirlCW t 3\n"
             "Jump 10\n"
             "Jump 10\n"
             "FollowPath (208, 208) speed 240\n"
             "TwirlCW t 3\n"
             "Pose 23 -1 -1 t 1\n"
             "Bend t 1\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "Bend t 3\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n",
             "1>0 1>0 1>0 1>0 1>0"},
        {307,
             "FollowPath (320, 320) speed 240\n"
             "PlaySound eSound_Ohman12\n"
             "Pose 12 -1 -1 t 2\n"
             "FollowPath (256, 256) speed 350\n"
             "Pose 23 -1 -1 t 1\n"
             "Pose 1 -1 -1 t 1\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n"
             "Animate \"WaveAtPlayer\" speed 0 t 3\n"
             "PlaySound eSound_Ohman12\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "FollowPath (320, 320) speed 350\n"
             "TwirlCW t 3\n"
             "Jump 10\n"
             "Jump 10\n"
             "PlaySound eSound_Ohman8\n"
             "Animate \"WaveAtPlayer\" speed 0 t 3\n"
             "FollowPath (256, 256) speed 350\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "Bend t 3\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n",
             "1>0 1>0 1>0 1>0"},
        {308,
             "FollowPath (320, 320) speed 240\n"
             "PlaySound eSound_Ohman12\n"
             "Pose 12 -1 -1 t 3\n"
             "Jump 10\n"
             "Jump 10\n"
             "FollowPath (272, 272) speed 350\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n"
             "PlaySound eSound_Ohman12\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "Pose 23 -1 -1 t 1\n"
             "Pose 1 -1 -1 t 1\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n"
             "FollowPath (256, 256) speed 350\n"
             "TwirlCCW t 2\n"
             "Jump 10\n"
             "Jump 10\n"
             "FollowPath (272, 272) speed 240\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "PlaySound eSound_Ohman8\n"
             "Animate \"WaveAtPlayer\" speed 0 t 3\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "Bend t 3\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n",
             "1>0 1>0 1>0 1>0"},
        {309,
             "FollowPath (994, 511) speed 350\n"
             "PlaySound eSound_Ohman12\n"
             "Pose 10 -1 -1 t 3\n"
             "Jump 10\n"
             "Jump 10\n"
             "FollowPath (1135, 357) speed 350\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n"
             "PlaySound eSound_Ohman12\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "Pose 23 -1 -1 t 1\n"
             "Pose 1 -1 -1 t 1\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n"
             "FollowPath (880, 880) speed 350\n"
             "TwirlCCW t 2\n"
             "Jump 10\n"
             "Jump 10\n"
             "FollowPath (1135, 357) speed 350\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "PlaySound eSound_Ohman8\n"
             "Animate \"WaveAtPlayer\" speed 0 t 3\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "Bend t 3\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n",
             "3>0 3>0 10>0 10>0 1>0 10>0 10>0"},
        {310,
             "FollowPath (320, 320) speed 240\n"
             "PlaySound eSound_Ohman12\n"
             "Pose 12 -1 -1 t 2\n"
             "FollowPath (472, 472) speed 240\n"
             "PlaySound eSound_Ohman12\n"
             "Pose 23 -1 -1 t 1\n"
             "Pose 1 -1 -1 t 1\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n"
             "PlaySound eSound_Ohman12\n"
             "Animate \"WaveAtPlayer\" speed 0 t 3\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n"
             "FollowPath (256, 256) speed 350\n"
             "TwirlCCW t 1\n"
             "Jump 10\n"
             "Jump 10\n"
             "FollowPath (472, 472) speed 350\n"
             "Pose 23 -1 -1 t 1\n"
             "Pose 1 -1 -1 t 1\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "PlaySound eSound_Ohman8\n"
             "Animate \"WaveAtPlayer\" speed 0 t 3\n"
             "Bend t 3\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n",
             "1>0 1>0 1>0 1>0"},
        {311,
             "FollowPath (995, 508) speed 350\n"
             "PlaySound eSound_Ohman12\n"
             "Pose 10 -1 -1 t 2\n"
             "FollowPath (1223, 389) speed 350\n"
             "PlaySound eSound_Ohman12\n"
             "Pose 23 -1 -1 t 1\n"
             "Pose 1 -1 -1 t 1\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n"
             "PlaySound eSound_Ohman12\n"
             "Animate \"WaveAtPlayer\" speed 0 t 3\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n"
             "FollowPath (880, 880) speed 350\n"
             "TwirlCCW t 1\n"
             "Jump 10\n"
             "Jump 10\n"
             "FollowPath (1223, 389) speed 350\n"
             "Pose 23 -1 -1 t 1\n"
             "Pose 1 -1 -1 t 1\n"
             "Animate \"CheckingFloor\" speed 0 t 2\n"
             "PlaySound eSound_Ohman8\n"
             "Animate \"WaveAtPlayer\" speed 0 t 3\n"
             "Bend t 3\n"
             "Animate \"HeadDownSE\" speed 0 t 1\n"
             "Animate \"HeadDownSW\" speed 0 t 1\n",
             "4>0 5>0 1>0 4>0 5>0"},
        {313,
             "FollowPath (336, 336) speed 200\n"
             "Jump 15\n"
             "Jump 15\n"
             "Jump 15\n"
             "Pose 16 -1 -1 t 1\n"
             "PlaySound eSound_Maleno8\n"
             "Animate \"Shake Head\" speed 0 t 3\n"
             "Pose 16 -1 -1 t 1\n",
             "1>0 2>0 2>0"},
        {379,
             "FollowPath (1081, 1289) speed 350\n"
             "Jump 25\n"
             "Jump 25\n"
             "TwirlCCW t 1\n"
             "Jump 25\n"
             "FollowPath (1081, 1289) speed 350\n"
             "Jump 25\n"
             "JoyTwirl t 2\n"
             "FollowPath (1081, 1289) speed 350\n"
             "Jump 25\n"
             "Jump 25\n"
             "TwirlCCW t 1\n"
             "Jump 25\n"
             "FollowPath (1081, 1289) speed 350\n"
             "Jump 25\n"
             "JoyTwirl t 2\n"
             "FollowPath (1081, 1289) speed 350\n"
             "Jump 25\n"
             "Jump 25\n"
             "TwirlCCW t 1\n"
             "Jump 25\n"
             "FollowPath (1081, 1289) speed 350\n"
             "Jump 25\n"
             "JoyTwirl t 2\n"
             "FollowPath (1081, 1289) speed 350\n"
             "Jump 25\n"
             "Jump 25\n"
             "TwirlCCW t 1\n"
             "Jump 25\n"
             "FollowPath (1081, 1289) speed 350\n"
             "Jump 25\n"
             "JoyTwirl t 2\n"
             "FollowPath (1081, 1289) speed 350\n"
             "Jump 25\n"
             "Jump 25\n"
             "TwirlCCW t 1\n"
             "Jump 25\n"
             "FollowPath (1081, 1289) speed 350\n"
             "Jump 25\n"
             "JoyTwirl t 2\n"
             "FollowPath (1081, 1289) speed 350\n"
             "Jump 25\n"
             "Jump 25\n"
             "TwirlCCW t 1\n"
             "Jump 25\n"
             "FollowPath (1081, 1289) speed 350\n"
             "Jump 25\n"
             "JoyTwirl t 2\n",
             "122>0 58>0 2>0 122>0 58>0 122>0 58>0 2>0 122>0 58>0 122>0 58>0 2>0 122>0 58>0 122>0 58>0 2>0 122>0 58>0 122>0 58>0 2>0 122>0 58>0 122>0 58>0 2>0 122>0 58>0"},
        {92,
             "FollowPath (176, 176) speed 200\n"
             "Work t 1\n"
             "HoldItem 6\n"
             "StopHouseState 81\n"
             "Work t 2\n"
             "FollowPath (16, 16) speed 200\n"
             "Bend t 1\n"
             "StartHouseState 82\n"
             "ReleaseItem\n"
             "PlaySound eSound_DirtCrunch2\n"
             "PlaySound eSound_DirtCrunch2\n"
             "Work t 1\n"
             "PlaySound eSound_BottleSounds01\n"
             "Work t 5\n"
             "Jump 10\n"
             "Jump 10\n"
             "StartHouseState 83\n"
             "StopHouseState 82\n"
             "PlaySound eSound_HmmMale1\n",
             "1>0 1>0 2>0 5>0"},
        {79,
             "FollowPath (16, 16) speed 200\n"
             "Bend t 1\n"
             "StartHouseState 82\n"
             "ReleaseItem\n"
             "PlaySound eSound_DirtCrunch2\n"
             "PlaySound eSound_DirtCrunch2\n"
             "Work t 1\n"
             "PlaySound eSound_BottleSounds01\n"
             "Work t 5\n"
             "Jump 10\n"
             "Jump 10\n"
             "StartHouseState 83\n"
             "StopHouseState 82\n"
             "PlaySound eSound_HmmMale1\n",
             "1>0 2>0 5>0"},
        {314,
             "Bend t 1\n"
             "StopHouseState 80\n"
             "Work t 2\n"
             "HoldItem 78\n"
             "FollowPath (16, 16) speed 200\n"
             "ReleaseItem\n"
             "PlaySound eSound_DirtCrunch2\n"
             "Work t 1\n"
             "PlaySound eSound_Brush\n"
             "Work t 1\n"
             "FollowPath (536, 536) speed 200\n"
             "Bend t 1\n"
             "Work t 1\n"
             "HoldItem 51\n"
             "FollowPath (16, 16) speed 200\n"
             "ReleaseItem\n"
             "StartHouseState 84\n"
             "PlaySound eSound_Beaker\n"
             "Work t 1\n"
             "PlaySound eSound_BottleSounds01\n"
             "Work t 3\n"
             "ShowEffectAt 43 1113 1552\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "StopHouseState 83\n"
             "StopHouseState 84\n"
             "HoldItem 51\n"
             "FollowPath (1127, 1313) speed 350\n"
             "PlaySound eSound_Spray\n"
             "Work t 2\n"
             "ShowEffectAt 43 1095 1216\n"
             "ShowEffectAt 43 1075 1216\n"
             "PlaySound eSound_Spray\n"
             "ShowEffectAt 43 1055 1206\n"
             "ShowEffect 43 -25 -30 3\n"
             "ShowEffect 43 -35 -30 3\n"
             "PlaySound eSound_Spray\n"
             "PlaySound eSound_Cough2\n"
             "Bend t 2\n"
             "ShowEffect 43 -25 -30 3\n"
             "PlaySound eSound_Spray\n"
             "PlaySound eSound_Cough2\n"
             "Work t 2\n"
             "ShowEffectAt 43 1095 1216\n"
             "ShowEffectAt 43 1075 1216\n"
             "PlaySound eSound_Spray\n"
             "Bend t 2\n"
             "ShowEffectAt 43 1045 1180\n"
             "ShowEffect 43 -15 -30 3\n"
             "ShowEffect 11 20 -10\n"
             "ShowEffect 43 -25 -20 3\n"
             "FollowPath (1236, 1240) speed 350\n"
             "Work t 2\n"
             "PlaySound eSound_Spray\n"
             "ShowEffect 43 -35 -30 3\n"
             "ShowEffect 43 -25 -30 3\n"
             "ShowEffect 43 0 -20 3\n"
             "ShowEffect 43 -15 -30 3\n"
             "Bend t 2\n"
             "PlaySound eSound_Spray\n"
             "Work t 3\n"
             "PlaySound eSound_Spray\n"
             "ShowEffectAt 43 1231 1156\n"
             "ShowEffect 43 -15 -30 3\n"
             "ShowEffect 43 -35 -30 3\n"
             "ShowEffect 43 -45 -20 3\n"
             "ShowEffect 43 0 -20 3\n"
             "Bend t 2\n"
             "PlaySound eSound_Spray\n"
             "PlaySound eSound_Cough1\n"
             "FollowPath (1296, 1210) speed 350\n"
             "PlaySound eSound_Spray\n"
             "Work t 2\n"
             "PlaySound eSound_Spray\n"
             "Bend t 2\n"
             "ShowEffect 43 -10 -20 3\n"
             "PlaySound eSound_Spray\n"
             "ShowEffect 11 0 -10\n"
             "Work t 2\n"
             "ShowEffectAt 43 1284 1156\n"
             "ShowEffect 43 -40 -20 3\n"
             "ShowEffect 11 0 -10\n"
             "ShowEffect 43 -10 -20 3\n"
             "ShowEffect 43 -50 -20 3\n"
             "Bend t 2\n"
             "PlaySound eSound_Cough2\n"
             "StopHouseState 77\n"
             "StopHouseState 78\n"
             "StopHouseState 79\n"
             "StopSound\n"
             "Bend t 4\n"
             "Work t 3\n"
             "ReleaseItem\n"
             "Pose 16 -1 -1 t 1\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "Jump 10\n"
             "AddDirtiness 5\n"
             "AddMood 3\n"
             "SubtractEnergy 5\n"
             "SetGameFlag 19\n",
             "1>0 3>0 3>0 1>0 3>0 1>0 3>0 3>0 5>0 10>0 2>0 5>0 2>0 5>0 5>0 10>0 10>0 5>0 2>0 5>0 10>0 10>0 2>0 2>0 20>0 20>0 20>0 2>0 3>0 2>0"},
    };
    // The checks in the loop are EXPECTs, so one wrong golden does not hide the result of those
    // after it.
    for (const Golden& golden : goldens) {
        // All goldens share the same two checks. Without the id in the trace, a failure would not
        // tell which script it belongs to.
        SCOPED_TRACE(testing::Message() << "id " << golden.iId);
        std::string draws;
        // Fetches both texts from a single run, so the draws belong to exactly the steps they are
        // compared with.
        const std::string steps = Run(golden.iId, &draws);
        // Both sides go through the same helper, so the speed of the first step does not decide
        // the result. The goldens still write one, as in "FollowPath (216, 216) speed 350", to
        // keep the text in the dump's own form. Later speeds are compared: the 200 and the 350 at
        // the end of 305 both matter.
        EXPECT_EQ(ScriptDumps::WithoutFirstSpeed(steps), ScriptDumps::WithoutFirstSpeed(golden.szSteps));
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the draws begin with the golden's. For 79 the list has to open with 1>0 2>0 5>0,
        // and whatever follows is accepted. An equality check would fail on the draws that come
        // after the script's own. The whole list is printed on failure, as the comparison itself
        // shows only a position.
        EXPECT_EQ(draws.rfind(golden.szDraws, 0), 0u) << draws;
    }
}

// The counterpart of golden 314, the one entry whose plan ends in SetGameFlag 19. With that flag
// already set the step has to be absent from the plan itself, which shows that the script looks at
// the flag while it queues its steps and not when a step is carried out.
TEST_F(EmergenciesTest, AntSprayWithTheCureAlreadyFlaggedQueuesNoFlag)
{
    // This has to come before Run, because the plan is complete when Run returns.
    theGameState::Instance()->Flag(19).set = 1;
    const std::string steps = Run(eBehavior_FinishAntSpray);
    // The search leaves out the flag's number, so a step that sets some other flag would fail here
    // as well.
    EXPECT_EQ(steps.find("SetGameFlag"), std::string::npos) << steps;
    // An empty plan would also contain no SetGameFlag. Finding this late step proves that the
    // spray script did run. The newline in the searched text keeps a longer number that begins
    // with 79 from matching.
    EXPECT_NE(steps.find("StopHouseState 79\n"), std::string::npos) << steps;
}

// Two scripts that must leave the villager's text alone, for different reasons: the first plans
// its steps without writing a text, the second finds no dryer and plans nothing. The text is set
// to a known word before each start, and the plan is checked along with it to tell the two cases
// apart.
TEST_F(EmergenciesTest, TrapKeepsThePreviousTextAndTheDryerAlarmWithoutADryerPlansNothing)
{
    ScriptedRandom random;
    // Run is not used here, so the draws are put on the same zero fallback by hand.
    random.SetFallback(0);
    // The text is set before Start, so that any text written by the script would replace it and
    // show in the comparison.
    SetVillagerDoingLiteral(m_v, "Reading");
    CBehaviors::Start(m_v, eBehavior_BuryAntRemedy, nullptr);
    // Without this check an unchanged text would prove little, since a script that never started
    // would leave it unchanged too.
    EXPECT_NE(PlanDump::Steps(m_v), "");
    EXPECT_STREQ(m_v.m_szDoing, "Reading");
    // The first script's steps are still queued. They have to go, or the empty plan expected below
    // could not be told from a leftover one.
    CVillagerPlans::Clear(m_v, m_v, false);
    // Set again so that the second half stands on its own, even if the first script did change the
    // text.
    SetVillagerDoingLiteral(m_v, "Reading");
    CBehaviors::Start(m_v, eBehavior_AlarmDryerLint, nullptr);
    // Here the plan must be empty, not merely short: the script gives up before it queues a sound
    // or a pose.
    EXPECT_EQ(PlanDump::Steps(m_v), "");
    // A script that gives up must not announce itself either, or the villager would show a text
    // for something he is not doing.
    EXPECT_STREQ(m_v.m_szDoing, "Reading");
}
} // namespace
