/*
 * Compares the camera's origin with the one stored when the watch was armed and queues a tip under
 * scene key 0 once the difference is large enough. Arm starts or restarts the watch, Watch polls
 * it, and queueing a tip ends it, so each arming gives at most one tip.
 */
#include "Scenes/HouseSceneTutorialCamera.h"
#include "House/Camera.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/StringIds.h"
#include <cstdlib>

namespace {

constexpr i32 c_iWelcomeTip = eTTipInfo2;
constexpr i32 c_iViewTip = eTTipInfo4;
constexpr i32 c_iLiftTip = eTTipInfo6;
constexpr i32 c_iCarryTip = eTTipInfo8;
// How far the view must move: a little while a villager is carried (the
// view follows it), further for a drag of the view itself.
constexpr i32 c_iCarryDistance = 30;
constexpr i32 c_iViewDistance = 50;

struct WatchState {
    bool bArmed = false;
    vyoPoint ptFrom;
};
WatchState s_watch;

bool MovedMoreThan(i32 iDistance)
{
    const vyoPoint o = Camera.GetOrigin();
    // Each axis counts alone and the limit is exclusive: with 50, a move of (50, 50) is too short
    // but (51, 0) is enough.
    return std::abs(o.x - s_watch.ptFrom.x) > iDistance || std::abs(o.y - s_watch.ptFrom.y) > iDistance;
}

} // namespace

void HouseSceneTutorialCamera::Arm()
{
    s_watch.bArmed = true;
    s_watch.ptFrom = Camera.GetOrigin();
}

void HouseSceneTutorialCamera::Disarm() { s_watch = WatchState(); }
bool HouseSceneTutorialCamera::IsArmed() { return s_watch.bArmed; }

void HouseSceneTutorialCamera::Watch(bool bCarrying)
{
    if (!s_watch.bArmed)
        return;
    if (bCarrying) {
        if (CTutorialTip::WasDisplayed(c_iCarryTip) || !CTutorialTip::WasDisplayed(c_iLiftTip) ||
            !MovedMoreThan(c_iCarryDistance))
            return;
        CTutorialTip::Queue(c_iCarryTip, 0, false);
        // The tutorial queues no next step until this tip counts as displayed, so the flag is set
        // here even if the tip never showed.
        CTutorialTip::SetDisplayed(c_iWelcomeTip, true);
        s_watch.bArmed = false;
        return;
    }
    if (CTutorialTip::WasDisplayed(c_iViewTip) || !MovedMoreThan(c_iViewDistance))
        return;
    CTutorialTip::Queue(c_iViewTip, 0, false);
    s_watch.bArmed = false;
}
