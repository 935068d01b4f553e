// Poses and the steps that play one animation in place.
#include "Villagers/PlanStepsAct.h"

#include "Game/GameScreens.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAnims.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"

namespace {

// These functions carry out plan steps that set a villager's look or position directly instead of
// walking it anywhere. Those that need parameters read them from the plan's first action and write
// the outcome into the villager. A pose start settles the body pose, then the head pose, then a
// head frame that suits it; the blink update later redraws that frame from the stored head pose.
// No function here advances the plan itself.
constexpr i32 c_iShakeHeadAnim = 20;
// The pose ids whose face never blinks.
constexpr i32 c_aStaringPoses[] = {1, 5, 9};
// Kind 15 holds pose 4: whatever body cel and head are shown stay.
constexpr i32 c_iHoldPose = 4;

struct BuiltinAnimationRow {
    i32 kind;
    i32 anim;
};
// The animation-table index each of these kinds plays.
constexpr BuiltinAnimationRow c_aBuiltinAnimations[] = {
    {eAction_Work, 22},
    {eAction_Bend, 4},
    {eAction_Cheer, 5},
    {eAction_TwirlCW, 14},
    {eAction_TwirlCCW, 13},
    {eAction_Disco, 15},
    {eAction_DoTheMonkey, 16},
    {eAction_Revel, 17},
    {eAction_LieDown, 18},
    {eAction_Scrub, 19},
    {eAction_Exorcist, 10},
    {eAction_JoyTwirl, 11},
    {eAction_Pushups, 23},
};

const CVillagerAction& Head(const CVillagerPlans& plans) { return plans.m_aActions[0]; }

// The motion stops, the remainder stays.
void StopVector(CVillager& v) { v.m_iDx = v.m_iDy = 0; }

} // namespace

namespace PlanStepsAct {

void PoseStart(CVillagerPlans& plans, CVillager& v)
{
    const CVillagerAction& s = Head(plans);
    v.StopMotion();
    v.m_iPose = s.arg[1];
    i32 iHeadPose = v.m_iHeadPose;
    CVillagerAnims::PoseFrame(s.arg[1], v.m_eAnimFrame, iHeadPose);
    // An arg[2] of -1 keeps the head pose left by PoseFrame and -2 draws a random one; whatever
    // ends up outside 0 to 7 becomes 2, so 9 gives 2.
    if (s.arg[2] != -1)
        iHeadPose = s.arg[2];
    if (iHeadPose == -2)
        iHeadPose = CVillagerAnims::RandomHeadPose();
    if (iHeadPose < 0 || iHeadPose > 7)
        iHeadPose = 2;
    v.m_iHeadPose = iHeadPose;
    // A requested frame that doesn't fit the head pose is ignored, and the previous head frame
    // stays.
    if (s.arg[3] == -1 || s.arg[3] == -2)
        v.m_iHeadFrame = CVillagerAnims::PickHeadFrame(iHeadPose, false);
    else if (CVillagerAnims::IsValidHeadFrame(s.arg[3], iHeadPose))
        v.m_iHeadFrame = s.arg[3];
}

void BlinkUpdate(CVillagerPlans&, CVillager& v)
{
    for (i32 iPose : c_aStaringPoses)
        if (v.m_iPose == iPose)
            return;
    // RandomInt(100) gives 0 to 99, so five values in a hundred redraw the face on an update.
    if (RandomInt(100) <= 4)
        v.m_iHeadFrame = CVillagerAnims::PickHeadFrame(v.m_iHeadPose, false);
}

void ShakeHeadStart(CVillagerPlans& plans, CVillager& v)
{
    PoseStart(plans, v);
    v.m_sAnim.Start(c_iShakeHeadAnim, false, 0.0f);
}

void BuiltinAnimationStart(CVillagerPlans& plans, CVillager& v)
{
    StopVector(v);
    // A kind without a row still loses its motion vector but starts no animation.
    for (const BuiltinAnimationRow& row : c_aBuiltinAnimations)
        if (row.kind == Head(plans).kind) {
            v.m_sAnim.Start(row.anim, false, 0.0f);
            return;
        }
}

void HoldStart(CVillagerPlans&, CVillager& v)
{
    // Unlike StopVector, this also drops the carried fractions, so no leftover part of a pixel
    // reaches a later move.
    v.m_iDx = v.m_iDy = v.m_iSubX = v.m_iSubY = 0;
    v.m_iPose = c_iHoldPose;
}

void PendingEventStart(CVillagerPlans&, CVillager&) { GameScreens::Get().FlagPendingEvent(); }

void ShowEmailStart(CVillagerPlans&, CVillager& v) { GameScreens::Get().ShowVillagerEmail(v.m_iId); }

void SayFarewellStart(CVillagerPlans&, CVillager& v) { CVillagerManager::CloneVillager(v); }

void TeleportStart(CVillagerPlans& plans, CVillager& v)
{
    const vyoPoint pt = vyoPoint::FromPacked(Head(plans).value);
    // The point goes straight into the position, not through SetFeetPos as on a walk's arrival;
    // motion and fractions are untouched.
    v.m_iX = pt.x;
    v.m_iY = pt.y;
}

} // namespace PlanStepsAct
