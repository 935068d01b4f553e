// The plan queue, its step runner and the builders that fill it. The queue is
// a fixed array moved in place: nothing here allocates.
#include "Villagers/VillagerPlans.h"
#include "Villagers/VillagerAnims.h"
#include <bit>

#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "Inventory/FurnitureManager.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/Behaviors.h"
#include "Villagers/PlanStepsAct.h"
#include "Villagers/PlanStepsMove.h"
#include "Villagers/Villager.h"
#include "core/vyoAssert.h"
#include "core/vyoGameState.h"
#include "core/vyoLog.h"
#include "core/vyoString.h"
#include <cstdlib>
#include <cstring>

namespace {

// Slot ids from here up belong to visitors and workers: Clear frees slot 30 unless told to keep
// it, while slot 29 just gets an emptied plan.
constexpr i32 c_iFirstVisitor = 30;
// The house states a leaving visitor or worker switches off, in this order.
constexpr HouseStateId c_aVisitorStates[] = {
    eHouseState_BuildingDeck,      eHouseState_BuildingLaundry,     eHouseState_BuildingAux1,
    eHouseState_BuildingBedroom1,  eHouseState_BuildingBedroom2,    eHouseState_BuildingBathroom2,
    eHouseState_BuildingLivingroom2, eHouseState_BuildingDiningroom, eHouseState_BuildingLivingroom1,
    eHouseState_BuildingReardeck};

using StepFunction = void (*)(CVillagerPlans&, CVillager&);

// UpdateStep ends a OneShot step after its first update. For the other two it leaves the step's
// time alone, so the end comes from a deadline or from the step's own functions.
enum eStepEnding { Timed, OneShot, OwnEnd };

// One row per step kind. bDeadline makes StartStep turn the step's duration into an end time, and
// bAnimation makes it play the animation described by the step's arguments once pStart has run.
struct StepKindRow {
    bool bDeadline;
    eStepEnding eEnding;
    bool bAnimation;
    StepFunction pStart;
    StepFunction pUpdate;
};

// Refers to the first place of the queue, not to a particular step: after NextStep or Clear the
// same reference shows whatever now stands there.
CVillagerAction& Head(CVillagerPlans& plans) { return plans.m_aActions[0]; }

void NoneStep(CVillagerPlans&, CVillager&) {}

// Stops motion and animation and sets the doing text, but leaves pose, height and held item as
// they are; Clear is what resets those.
void IdleStart(CVillagerPlans&, CVillager& v)
{
    v.m_iDx = v.m_iDy = 0;
    v.m_sAnim.Stop();
    StrCopy(v.m_szDoing, sizeof v.m_szDoing, CTextManager::Instance()->GetString(eSayNothing));
}

// The spot index comes from a script, and the reservations share their
// array with other state past the last spot: a bad index writes nothing.
void ReserveSpotUpdate(CVillagerPlans& plans, CVillager& v)
{
    const i32 iSpot = Head(plans).subject;
    if (iSpot >= 0 && iSpot < GameState_c_iNumReservations)
        theGameState::Instance()->SetReservation(iSpot, v.m_iId);
}

// Releases by villager id, the same id that ReserveSpotUpdate stores, so the step needs no spot
// index.
void ReleaseSpotsUpdate(CVillagerPlans&, CVillager& v) { CBehaviors::ReleaseReservations(v.m_iId); }

// Builds one table row. The last two arguments are name stems that get pasted, so a stem Foo
// becomes FooStart or FooUpdate, and a function of exactly that name must be visible here.
#define PLAN_STEP(kind, deadline, ending, animation, start, update) \
    {deadline, ending, animation, start##Start, update##Update},
// Lets a row write None for a missing start or update function: the pasted name turns into
// NoneStep, which does nothing, so the runner can call both pointers without testing them.
#define NoneStart NoneStep
#define NoneUpdate NoneStep
// Indexed directly by eAction value, so the included rows must stand in enum order with none left
// out. A row in the wrong place would run another kind's functions, and a missing one would leave
// null pointers at the end.
constexpr StepKindRow c_aStepKinds[eAction_NumberOf] = {
#include "Villagers/PlanStepKinds.inc"
};
#undef NoneStart
#undef NoneUpdate
#undef PLAN_STEP

// The kind is used as an array index, so it has to lie in 0 to eAction_NumberOf - 1. An empty step
// is valid too, since eAction_None is 0 and has its own row.
const StepKindRow& KindRow(i32 iKind)
{
    VYO_ASSERT(iKind >= 0 && iKind < eAction_NumberOf);
    return c_aStepKinds[iKind];
}

// Copies the step into the queue. The first empty place counts as the end of the plan, which holds
// because NextStep closes the gap at the head and no builder leaves one.
void Add(CVillagerPlans& plans, const CVillagerAction& step, bool bFirst)
{
    CVillagerAction* a = plans.m_aActions;
    if (bFirst) {
        // Moves the first 399 steps back by one place, which overwrites the step in the last
        // place. The ranges overlap, hence memmove. The old head is now second and will be started
        // again when its turn comes.
        std::memmove(&a[1], &a[0], sizeof(CVillagerAction) * (VillagerPlans_c_iMaxActions - 1));
        a[0] = step;
        return;
    }
    // When no place is empty the loop runs out and the step is dropped without any sign to the
    // caller.
    for (i32 i = 0; i < VillagerPlans_c_iMaxActions; ++i)
        if (a[i].kind == eAction_None) {
            a[i] = step;
            return;
        }
}

CVillagerAction Step(i32 iKind)
{
    CVillagerAction s;
    s.kind = iKind;
    return s;
}

// A step with arg[1]..arg[4] in order.
CVillagerAction WithArgs(i32 iKind, i32 a1, i32 a2 = 0, i32 a3 = 0, i32 a4 = 0)
{
    CVillagerAction s = Step(iKind);
    s.arg[1] = a1;
    s.arg[2] = a2;
    s.arg[3] = a3;
    s.arg[4] = a4;
    return s;
}

// The time is a plain duration here: bAbsolute stays false until StartStep turns it into a
// deadline, so time spent waiting in the queue does not count.
CVillagerAction WithTime(i32 iKind, i32 iSeconds)
{
    CVillagerAction s = Step(iKind);
    s.time = (u32)iSeconds;
    return s;
}

CVillagerAction WithSubject(i32 iKind, i32 iSubject)
{
    CVillagerAction s = Step(iKind);
    s.subject = iSubject;
    return s;
}

void AddSubject(CVillagerPlans& plans, i32 iKind, i32 iSubject) { Add(plans, WithSubject(iKind, iSubject), false); }
void AddTimed(CVillagerPlans& plans, i32 iKind, i32 iSeconds) { Add(plans, WithTime(iKind, iSeconds), false); }

// Floats travel through the integer arguments as raw bits. A normal conversion would cut 1.5 down
// to 1, while the bit copy returns exactly 1.5 through BitsFloat. An argument left at 0 reads back
// as 0.0.
i32 FloatBits(f32 f) { return std::bit_cast<i32>(f); }
f32 BitsFloat(i32 i) { return std::bit_cast<f32>(i); }

// The argument order is pose, head pose, head frame. Builders pass -1 for a head part the caller
// did not choose, because 0 would be a real value.
CVillagerAction Pose(i32 iKind, i32 iSeconds, i32 iPose, i32 iHeadPose, i32 iHeadFrame)
{
    CVillagerAction s = WithArgs(iKind, iPose, iHeadPose, iHeadFrame);
    s.time = (u32)iSeconds;
    return s;
}

// Reuses the layout of Pose with other meanings: arg[1] is the animation index, arg[2] the reverse
// flag and arg[3] the bits of the speed. StartAnimation reads them back in that order.
CVillagerAction Animation(i32 iKind, i32 iSeconds, i32 iAnim, bool bReverse, f32 fSpeed)
{
    return Pose(iKind, iSeconds, iAnim, bReverse ? 1 : 0, FloatBits(fSpeed));
}

// The speed comes first, then the target in arg[2] and arg[3]. SkipStep, Clear and ReplanPath read
// the target from those two places, so the order must not change.
CVillagerAction Walk(i32 x, i32 y, i32 iSpeed) { return WithArgs(eAction_FollowPath, iSpeed, x, y); }

// The animation of that name in the table, -1 for a name it lacks (the
// builders keep the rule for that case).
i32 AnimationIndex(const char* szName) { return szName ? CVillagerAnims::FindByName(szName) : -1; }

// Only the low byte of arg[2] decides the direction; the animation builders store 0 or 1 there.
void StartAnimation(CVillager& v, const CVillagerAction& s)
{
    v.m_sAnim.Start(s.arg[1], (s.arg[2] & 0xFF) != 0, BitsFloat(s.arg[3]));
}

} // namespace

// Prepares the head and calls its kind's start function. It can be called again on a running step,
// as ReplanPath does, because a deadline is first turned back into the time that remains.
void CVillagerPlans::StartStep(CVillagerPlans& plans, CVillager& v)
{
    for (;;) {
        v.m_iHeight = 0;
        CVillagerAction& s = Head(plans);
        const u32 uNow = vyoGameState::GetElapsedSeconds();
        // A restarted step keeps its original end. With 5 seconds started at second 100 the
        // deadline is 105; a restart at 102 gives 3 left, and the code below makes that 105 again.
        // A deadline already past becomes 0, as the unsigned subtraction would otherwise wrap to a
        // huge number.
        if (s.bAbsolute) {
            s.time = s.time >= uNow ? s.time - uNow : 0;
            s.bAbsolute = false;
        }
        // A villager with this dislike skips the jump. The step is dropped without starting the
        // next one, and the loop then starts the new head itself, so several jumps in a row need
        // no recursion.
        if (s.kind == eAction_Jump && v.m_sDislikes.Has(38)) {
            NextStep(plans, v, false);
            continue;
        }
        const StepKindRow& row = KindRow(s.kind);
        // Kinds without a deadline keep their time as it is, and StepTimedOut takes any value but
        // 0 there as a request to end.
        if (row.bDeadline) {
            s.time += uNow;
            s.bAbsolute = true;
        }
        row.pStart(plans, v);
        // Runs after pStart, and reads the head afresh, so changes that the start function makes
        // to the arguments count for the animation.
        if (row.bAnimation)
            StartAnimation(v, Head(plans));
        return;
    }
}

// Runs the head's update function but does not advance the queue. The caller has to ask
// StepTimedOut and then call NextStep.
void CVillagerPlans::UpdateStep(CVillagerPlans& plans, CVillager& v)
{
    const StepKindRow& row = KindRow(Head(plans).kind);
    // A step that started a behaviour in this very villager has been
    // replaced by that behaviour's plan, whose head must not be ended.
    const i32 iBehaviors = v.m_iBehaviorCount;
    row.pUpdate(plans, v);
    if (row.eEnding == OneShot && v.m_iBehaviorCount == iBehaviors) {
        // Marks the step as finished: without bAbsolute a time of 1 is a flag and not a second, so
        // StepTimedOut returns true whatever the clock says.
        Head(plans).time = 1;
        Head(plans).bAbsolute = false;
    }
}

// Without bStart the new head sits unstarted, its time still a duration, until someone calls
// StartStep.
void CVillagerPlans::NextStep(CVillagerPlans& plans, CVillager& v, bool bStart)
{
    CVillagerAction* a = plans.m_aActions;
    std::memmove(&a[0], &a[1], sizeof(CVillagerAction) * (VillagerPlans_c_iMaxActions - 1));
    // After the move the last two places hold the same step. The last one is emptied so that a
    // full plan does not run its final step twice.
    a[VillagerPlans_c_iMaxActions - 1] = CVillagerAction();
    if (bStart)
        StartStep(plans, v);
}

// The comparison is strict: a deadline of 105 is still running at second 105 and has run out at
// 106, so a step gets at least its full number of whole seconds.
bool CVillagerPlans::StepTimedOut(const CVillagerPlans& plans)
{
    const CVillagerAction& s = plans.m_aActions[0];
    if (s.bAbsolute)
        return s.time < vyoGameState::GetElapsedSeconds();
    return s.time != 0;
}

// Leaves the step at the head, so the caller still has to drop it. Kinds other than these two are
// passed over with no effect.
void CVillagerPlans::SkipStep(CVillagerPlans& plans, CVillager& v)
{
    const CVillagerAction& s = Head(plans);
    if (s.kind == eAction_HoldItem)
        v.HoldItem(s.arg[1]);
    else if (s.kind == eAction_FollowPath)
        v.SetFeetPos(vyoPoint(s.arg[2], s.arg[3]));
}

// Takes one of two ways. A visitor or worker who is not to be kept gives up its slot and the
// method returns before the queue is touched; in the other cases the plan is emptied and the
// villager put back to a neutral state.
void CVillagerPlans::Clear(CVillagerPlans& plans, CVillager& v, bool bKeepVisitor)
{
    // A slot that is free, or whose villager has moved out, has no place in the house to correct,
    // so only the reset further down applies.
    if (v.m_bInUse && !v.m_bMovedOut) {
        if (v.m_iId >= c_iFirstVisitor && !bKeepVisitor) {
            // A visitor's slot is reused: its spots must not stay held by
            // whoever takes the slot next.
            CBehaviors::ReleaseReservations(v.m_iId);
            for (HouseStateId iState : c_aVisitorStates)
                CEnvironment::StopState(iState);
            v.m_bInUse = false;
            return;
        }
        const vyoPoint ptFeet = v.FeetPos();
        // The villager may have been stopped in the middle of a move across blocked cells. A
        // straight move is completed to its target; otherwise a random open point around the feet
        // is taken. This must come before the steps are emptied, as it reads the head.
        if (ContentMap.IsBlocking(ptFeet)) {
            const CVillagerAction& s = Head(plans);
            v.SetFeetPos(s.kind == eAction_MoveTo ? vyoPoint(s.arg[2], s.arg[3])
                                                  : ContentMap.RandomOpenPointInRect(ptFeet, 1000, 1000, true, true, 0));
        }
    }
    // Default steps have kind eAction_None, so the first place is empty again and the next builder
    // fills the queue from the front.
    for (CVillagerAction& s : plans.m_aActions)
        s = CVillagerAction();
    CBehaviors::ReleaseReservations(v.m_iId);
    std::memset(v.m_szDoing, 0, sizeof v.m_szDoing);
    v.m_iPose = 0;
    v.m_iDx = v.m_iDy = v.m_iSubX = v.m_iSubY = 0;
    v.m_sAnim.Stop();
    v.m_iHeight = 0;
    // The belly is handled as a carried item, so a pregnant villager must get it back here instead
    // of empty hands.
    v.HoldItem(v.m_sStats.m_iPregnantSince != 0 ? eCarrying_PregnancyBelly : eCarrying_Nothing);
}

// Each way out either starts a step or clears the plan, so the blocked head is never left waiting.
void CVillagerPlans::ReplanPath(CVillagerPlans& plans, CVillager& v)
{
    CVillagerAction& s = Head(plans);
    // An x of 0 counts as a walk without a target and falls through to the cases below.
    if (s.kind == eAction_FollowPath && s.arg[2] != 0) {
        const vyoPoint ptTarget(s.arg[2], s.arg[3]);
        const vyoPoint pt = ContentMap.RandomOpenPointInRect(ptTarget, 24, 24, true, true, 0);
        const bool bFound = pt != vyoPoint(0, 0);
        // The target is rewritten only once a path to the new point exists. The restart then works
        // with the new target, which is also what SkipStep would use from now on.
        if (bFound && v.m_sPath.FindPath(v.FeetPos(), pt, true)) {
            s.arg[2] = pt.x;
            s.arg[3] = pt.y;
            StartStep(plans, v);
            return;
        }
        if (bFound)
            vyoLog::Instance()->Write("Blocked Plan FollowPath failed going to destination (%d,%d)!  Peep (%s) was doing %s",
                                      ptTarget.x, ptTarget.y, v.GetFirstName(), v.m_szDoing);
        // Passes false for bKeepVisitor, so a visitor or worker who cannot get through leaves the
        // house instead of standing idle.
        Clear(plans, v, false);
        return;
    }
    // The step behind the head is a walk of its own, which may still get through, so only the head
    // is given up.
    if (plans.m_aActions[1].kind == eAction_FollowPath) {
        NextStep(plans, v, true);
        return;
    }
    Clear(plans, v, false);
}

// Walking.

void CVillagerPlans::PlanToWalk(CVillagerPlans& plans, vyoPoint pt, i32 iSpeed, i32 iFirst)
{
    PlanToWalkXY(plans, pt.x, pt.y, iSpeed, iFirst);
}

void CVillagerPlans::PlanToWalkXY(CVillagerPlans& plans, i32 x, i32 y, i32 iSpeed, i32 iFirst)
{
    // Only the exact value 1 puts the walk at the head; any other number appends it.
    Add(plans, Walk(x, y, iSpeed), iFirst == 1);
}

// The walk is queued before the path is checked, so with bCheck a result of false can still leave
// the step in the plan.
bool CVillagerPlans::PlanToWalkToArea(CVillagerPlans& plans, i32 iObject, i32 iSpeed, i32 iFirst, bool bCheck)
{
    vyoPoint pt;
    const bool bFound = ContentMap.GetObjectPosition(iObject, pt);
    // A walk to a missing object would head for the corner of the world and
    // never arrive.
    if (bFound)
        PlanToWalk(plans, pt, iSpeed, iFirst);
    if (!bCheck)
        return bFound;
    // Cleared first so that a point from an earlier call cannot raise the tip again.
    plans.m_ptBlocked = vyoPoint(0, 0);
    if (bFound) {
        // Valid only because the plans object is part of a CVillager; a CVillagerPlans standing
        // alone must not be passed with bCheck.
        CVillager& v = static_cast<CVillager&>(plans);
        // The tip then points at the furniture in the way; a way the house
        // itself closes gives (-1, -1) and no tip.
        if (v.FindPathOrBlocker(pt, plans.m_ptBlocked))
            return true;
    } else if (ContentMap.GetSearchStatus() == eSearchStatus_OnlyBlocked) {
        plans.m_ptBlocked = ContentMap.GetSearchPosition();
    }
    // Both coordinates must be positive, which rules out (0, 0) for no blocker recorded as well as
    // (-1, -1) for a way without one.
    if (plans.m_ptBlocked.x > 0 && plans.m_ptBlocked.y > 0) {
        CTutorialTip::SetTarget(eTipBlockedPath, plans.m_ptBlocked);
        CTutorialTip::Queue(eTipBlockedPath, 0, true);
    }
    return false;
}

bool CVillagerPlans::PlanToWalkNear(CVillagerPlans& plans, i32 x, i32 y, i32 iWidth, i32 iHeight, i32 iSpeed,
                                    i32 iFirst, bool bAllowObjects)
{
    vyoPoint pt = ContentMap.RandomOpenPointInRect(vyoPoint(x, y), iWidth, iHeight, true, bAllowObjects, 0);
    // (0, 0) is the search's answer for no free point, not a place to walk to.
    if (pt == vyoPoint(0, 0)) {
        // Nothing free in the box: the point itself when one can stand there.
        pt = vyoPoint(x, y);
        // The bounds are tested first, so the map is never asked about a point outside the world.
        if (x < 0 || y < 0 || x >= ContentMap_c_iWorldPixels || y >= ContentMap_c_iWorldPixels || ContentMap.IsBlocking(pt))
            return false;
    }
    PlanToWalk(plans, pt, iSpeed, iFirst);
    return true;
}

bool CVillagerPlans::PlanToWalkNearPoint(CVillagerPlans& plans, vyoPoint pt, i32 iWidth, i32 iHeight, i32 iSpeed,
                                         i32 iFirst, bool bAllowObjects)
{
    return PlanToWalkNear(plans, pt.x, pt.y, iWidth, iHeight, iSpeed, iFirst, bAllowObjects);
}

// Shares the argument layout of a walk and differs only in kind, which is why Clear can read the
// target of a move from arg[2] and arg[3].
void CVillagerPlans::PlanToMoveFirst(CVillagerPlans& plans, i32 x, i32 y, i32 iSpeed)
{
    CVillagerAction s = Walk(x, y, iSpeed);
    s.kind = eAction_MoveTo;
    Add(plans, s, true);
}

// The point is packed into the value field, not into the arguments, so the teleport step has to
// unpack it from there.
void CVillagerPlans::PlanToTeleport(CVillagerPlans& plans, vyoPoint pt)
{
    CVillagerAction s = Step(eAction_Teleport);
    s.value = pt.Packed();
    Add(plans, s, false);
}

void CVillagerPlans::PlanToSwim(CVillagerPlans& plans, i32 iSeconds, bool bOnBack)
{
    CVillagerAction s = WithTime(eAction_Swim, iSeconds);
    s.arg[1] = bOnBack ? 1 : 0;
    Add(plans, s, false);
}

// The arguments are stored as animation, height, direction, landing. Only the two directions in
// the assertion are accepted.
void CVillagerPlans::PlanToDive(CVillagerPlans& plans, i32 iAnim, i32 iHeight, eDirection iDirection, i32 iLanding)
{
    VYO_ASSERT(iDirection == eDirection_Southeast || iDirection == eDirection_Southwest);
    Add(plans, WithArgs(eAction_Dive, iAnim, iHeight, iDirection, iLanding), false);
}

void CVillagerPlans::PlanToJump(CVillagerPlans& plans, i32 iHeight)
{
    Add(plans, WithArgs(eAction_Jump, iHeight), false);
}

// Poses.

void CVillagerPlans::PlanToPose(CVillagerPlans& plans, i32 iSeconds, i32 iPose)
{
    // Both head values are -1, so the caller asks for no head pose or frame of its own.
    Add(plans, Pose(eAction_Pose, iSeconds, iPose, -1, -1), false);
}

void CVillagerPlans::PlanToPoseWithFace(CVillagerPlans& plans, i32 iSeconds, i32 iPose, i32 iHeadFrame)
{
    Add(plans, Pose(eAction_Pose, iSeconds, iPose, -1, iHeadFrame), false);
}

void CVillagerPlans::PlanToPoseWithHead(CVillagerPlans& plans, i32 iSeconds, i32 iPose, i32 iHeadPose, i32 iHeadFrame)
{
    Add(plans, Pose(eAction_Pose, iSeconds, iPose, iHeadPose, iHeadFrame), false);
}

void CVillagerPlans::PlanToShakeHead(CVillagerPlans& plans, i32 iSeconds, i32 iPose)
{
    Add(plans, Pose(eAction_ShakeHead, iSeconds, iPose, -1, -1), false);
}

// Animations.

void CVillagerPlans::PlanToBend(CVillagerPlans& plans, i32 iSeconds, i32 iFirst)
{
    Add(plans, WithTime(eAction_Bend, iSeconds), iFirst == 1);
}

// The built-in animations that take only their time.
#define TIMED_BUILDER(name, kind) \
    void CVillagerPlans::name(CVillagerPlans& plans, i32 iSeconds) { AddTimed(plans, kind, iSeconds); }
// Each line defines a builder that appends a step of its kind with the duration in time and the
// arguments left at 0.
TIMED_BUILDER(PlanToDance, eAction_Dance)
TIMED_BUILDER(PlanToWork, eAction_Work)
TIMED_BUILDER(PlanToCheer, eAction_Cheer)
TIMED_BUILDER(PlanToTwirlCW, eAction_TwirlCW)
TIMED_BUILDER(PlanToTwirlCCW, eAction_TwirlCCW)
TIMED_BUILDER(PlanToDisco, eAction_Disco)
TIMED_BUILDER(PlanToDoTheMonkey, eAction_DoTheMonkey)
TIMED_BUILDER(PlanToRevel, eAction_Revel)
TIMED_BUILDER(PlanToLieDown, eAction_LieDown)
TIMED_BUILDER(PlanToJoyTwirl, eAction_JoyTwirl)
TIMED_BUILDER(PlanToHold, eAction_Hold)
#undef TIMED_BUILDER

void CVillagerPlans::PlanToAnimate(CVillagerPlans& plans, i32 iSeconds, i32 iAnim, bool bReverse, f32 fSpeed)
{
    Add(plans, Animation(eAction_Animate, iSeconds, iAnim, bReverse, fSpeed), false);
}

// A null or unknown name adds no step at all, so the plan goes straight on to the next one. The
// three named builders below do this differently.
void CVillagerPlans::PlanToAnimateByName(CVillagerPlans& plans, i32 iSeconds, const char* szAnim, bool bReverse,
                                         f32 fSpeed)
{
    const i32 iAnim = AnimationIndex(szAnim);
    if (iAnim >= 0)
        PlanToAnimate(plans, iSeconds, iAnim, bReverse, fSpeed);
}

void CVillagerPlans::PlanToAnimateAndHandlePendingEvent(CVillagerPlans& plans, i32 iSeconds, const char* szAnim,
                                                        bool bReverse, f32 fSpeed)
{
    // An unknown name still adds the step, with index -1, because the step has more to do than
    // play the animation. The e-mail and farewell builders follow the same rule.
    Add(plans, Animation(eAction_AnimateAndHandlePendingEvent, iSeconds, AnimationIndex(szAnim), bReverse, fSpeed),
        false);
}

void CVillagerPlans::PlanToAnimateAndShowEmail(CVillagerPlans& plans, i32 iSeconds, const char* szAnim, bool bReverse,
                                               f32 fSpeed)
{
    Add(plans, Animation(eAction_AnimateAndShowEmail, iSeconds, AnimationIndex(szAnim), bReverse, fSpeed), false);
}

void CVillagerPlans::PlanToSayFarewell(CVillagerPlans& plans, i32 iSeconds, const char* szAnim, bool bReverse,
                                       f32 fSpeed)
{
    Add(plans, Animation(eAction_SayFarewell, iSeconds, AnimationIndex(szAnim), bReverse, fSpeed), false);
}

// One-shot steps.

void CVillagerPlans::PlanToHoldItem(CVillagerPlans& plans, i32 iItem)
{
    Add(plans, WithArgs(eAction_HoldItem, iItem), false);
}

void CVillagerPlans::PlanToSetGameFlag(CVillagerPlans& plans, i32 iFlag)
{
    Add(plans, WithArgs(eAction_SetGameFlag, iFlag), false);
}

void CVillagerPlans::PlanToCallChildren(CVillagerPlans& plans, eBehavior iBehavior)
{
    AddSubject(plans, eAction_CallChildren, iBehavior);
}

void CVillagerPlans::PlanToReserveSpot(CVillagerPlans& plans, i32 iSpot) { AddSubject(plans, eAction_ReserveSpot, iSpot); }

void CVillagerPlans::PlanToShowEffectAt(CVillagerPlans& plans, i32 iKind, i32 x, i32 y)
{
    Add(plans, WithArgs(eAction_ShowEffectAt, iKind, x, y), false);
}

void CVillagerPlans::PlanToShowEffect(CVillagerPlans& plans, i32 iKind, i32 dx, i32 dy)
{
    // A pace of 0 is the same as leaving the argument out.
    PlanToShowEffectLooped(plans, iKind, dx, dy, 0);
}

void CVillagerPlans::PlanToShowEffectLooped(CVillagerPlans& plans, i32 iKind, i32 dx, i32 dy, i32 iStepsPerFrame)
{
    Add(plans, WithArgs(eAction_ShowEffect, iKind, dx, dy, iStepsPerFrame), false);
}

void CVillagerPlans::PlanToPlaySound(CVillagerPlans& plans, i32 iSound, i32 iMode, f32 fVolume)
{
    // The stored order differs from the parameters: sound in arg[1], volume bits in arg[2], mode
    // in arg[3].
    Add(plans, WithArgs(eAction_PlaySound, iSound, FloatBits(fVolume), iMode), false);
}

void CVillagerPlans::PlanToSay(CVillagerPlans& plans, i32 iString)
{
    Add(plans, WithArgs(eAction_Say, iString), false);
}

// House states, furniture and weather.

void CVillagerPlans::PlanToStartHouseState(CVillagerPlans& plans, HouseStateId iState)
{
    AddSubject(plans, eAction_StartHouseState, iState);
}

void CVillagerPlans::PlanToStopHouseState(CVillagerPlans& plans, HouseStateId iState)
{
    AddSubject(plans, eAction_StopHouseState, iState);
}

// The value has 64 bits and would not fit in one of the 32-bit arguments, so it has its own field.
void CVillagerPlans::PlanToSetHouseValue(CVillagerPlans& plans, HouseStateId iState, u64 uValue)
{
    CVillagerAction s = WithSubject(eAction_SetHouseValue, iState);
    s.value = uValue;
    Add(plans, s, false);
}

void CVillagerPlans::PlanToSwitchOnFurniture(CVillagerPlans& plans, i32 iSerial, i32 iLoops)
{
    // Tested while the plan is being built, not when the step runs: a piece that is in use now is
    // left out even if it would be free by then.
    if (CFurnitureManager::IsInUse(iSerial))
        return;
    CVillagerAction s = WithSubject(eAction_SwitchOnFurniture, iSerial);
    s.subject2 = iLoops;
    Add(plans, s, false);
}

void CVillagerPlans::PlanToSwitchOffFurniture(CVillagerPlans& plans, i32 iSerial)
{
    AddSubject(plans, eAction_SwitchOffFurniture, iSerial);
}

void CVillagerPlans::PlanToSetWeather(CVillagerPlans& plans, i32 iKind) { AddSubject(plans, eAction_SetWeather, iKind); }

// Attributes and the trash counter: the steps keep the amount's size.
#define AMOUNT_BUILDER(name, kind) \
    void CVillagerPlans::name(CVillagerPlans& plans, i32 n) { AddSubject(plans, kind, std::abs(n)); }
// The sign of n is dropped and the kind alone gives the direction: PlanToSubtractMood with 5 or
// with -5 stores 5 in both cases.
AMOUNT_BUILDER(PlanToAddMood, eAction_AddMood)
AMOUNT_BUILDER(PlanToSubtractMood, eAction_SubtractMood)
AMOUNT_BUILDER(PlanToAddHappiness, eAction_AddHappiness)
AMOUNT_BUILDER(PlanToSubtractHappiness, eAction_SubtractHappiness)
AMOUNT_BUILDER(PlanToAddEnergy, eAction_AddEnergy)
AMOUNT_BUILDER(PlanToSubtractEnergy, eAction_SubtractEnergy)
AMOUNT_BUILDER(PlanToAddHunger, eAction_AddHunger)
AMOUNT_BUILDER(PlanToEat, eAction_Eat)
AMOUNT_BUILDER(PlanToAddHealth, eAction_AddHealth)
AMOUNT_BUILDER(PlanToSubtractHealth, eAction_SubtractHealth)
AMOUNT_BUILDER(PlanToAddDirtiness, eAction_AddDirtiness)
AMOUNT_BUILDER(PlanToSubtractDirtiness, eAction_SubtractDirtiness)
AMOUNT_BUILDER(PlanToAddBladder, eAction_AddBladder)
AMOUNT_BUILDER(PlanToSubtractBladder, eAction_SubtractBladder)
AMOUNT_BUILDER(PlanToAddTrash, eAction_AddTrash)
#undef AMOUNT_BUILDER

// The household and the villager's life.

void CVillagerPlans::PlanToAddAchievementProgress(CVillagerPlans& plans, AchievementId iAchievement, i32 iFirst)
{
    Add(plans, WithSubject(eAction_AddAchievementProgress, iAchievement), iFirst == 1);
}

// The block is copied into the step, so the caller's array need not outlive the call. Its eight
// ints fill arg[2] to arg[9] exactly, so a larger block needs a larger VillagerAction_c_iNumArgs.
// With a null pBlock they stay 0.
void CVillagerPlans::PlanToStartBehavior(CVillagerPlans& plans, eBehavior iBehavior, const i32* pBlock)
{
    CVillagerAction s = Step(eAction_StartBehavior);
    s.arg[1] = iBehavior;
    if (pBlock)
        std::memcpy(&s.arg[2], pBlock, BehaviorArgumentBlock_c_iNumInts * sizeof(i32));
    Add(plans, s, false);
}

void CVillagerPlans::PlanToStartFamilyBehavior(CVillagerPlans& plans, eBehavior iBehavior)
{
    AddSubject(plans, eAction_StartFamilyBehavior, iBehavior);
}

// The steps without arguments.
#define PLAIN_BUILDER(name, kind) \
    void CVillagerPlans::name(CVillagerPlans& plans) { Add(plans, Step(kind), false); }
// Each line defines a builder that appends a step with nothing but its kind set.
PLAIN_BUILDER(PlanToEmbrace, eAction_Embrace)
PLAIN_BUILDER(PlanToEmptyTrash, eAction_EmptyTrash)
PLAIN_BUILDER(PlanToReleaseItem, eAction_ReleaseItem)
PLAIN_BUILDER(PlanToReleaseSpots, eAction_ReleaseSpots)
PLAIN_BUILDER(PlanToStopSound, eAction_StopSound)
PLAIN_BUILDER(PlanToWorkOnCareer, eAction_WorkOnCareer)
PLAIN_BUILDER(PlanToMakeBaby, eAction_MakeBaby)
PLAIN_BUILDER(PlanToDisruptAdults, eAction_DisruptAdults)
PLAIN_BUILDER(PlanToScatterClothes, eAction_ScatterClothes)
PLAIN_BUILDER(PlanToWaterFlowers, eAction_WaterFlowers)
PLAIN_BUILDER(PlanToRemoveSelf, eAction_RemoveSelf)
PLAIN_BUILDER(PlanToLeave, eAction_Leave)
PLAIN_BUILDER(PlanToCountSock, eAction_CountSock)
PLAIN_BUILDER(PlanToReportSocks, eAction_ReportSocks)
PLAIN_BUILDER(PlanToMaidPickUp, eAction_MaidPickUp)
PLAIN_BUILDER(PlanToGardenPickUp, eAction_GardenPickUp)
#undef PLAIN_BUILDER
