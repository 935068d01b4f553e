#pragma once
// The moving plan steps: strolling, walking to a target (by cells, along the
// path buffer, or with a path found at once), swimming, dancing, climbing,
// diving and jumping. The plan runner reaches each kind through its row of
// Villagers/PlanStepKinds.inc, which names the <Name>Start and <Name>Update
// functions below.
//
// Motion is kept in hundredths of a pixel per frame (CVillager::m_iDx,
// m_iDy) with the fractions carried over in m_iSubX, m_iSubY; a speed is
// the vector's |dx| + |dy|. Nothing here allocates.
#include "core/vyoTypes.h"

class CVillagerPlans;
class CVillager;

// Kind 1: a wander that bounces off walls and the edges of the world.
void StrollStart(CVillagerPlans& plans, CVillager& v);
void StrollUpdate(CVillagerPlans& plans, CVillager& v);
// Kind 3: a walk to arg[2], arg[3] that hands every change of cell to a
// path-following step put in front of it.
void FollowPathStart(CVillagerPlans& plans, CVillager& v);
void FollowPathUpdate(CVillagerPlans& plans, CVillager& v);
// Kind 4: follows the villager's path buffer to its end.
void MoveToUpdate(CVillagerPlans& plans, CVillager& v);
// Kind 5: a walk that looks for its path on its first frame.
void WalkByPathUpdate(CVillagerPlans& plans, CVillager& v);
// Kind 6: swims about in the water; ends at once on dry ground.
void SwimStart(CVillagerPlans& plans, CVillager& v);
void SwimUpdate(CVillagerPlans& plans, CVillager& v);
// Kind 7: dances on the spot, now and then kicking up dust.
void DanceStart(CVillagerPlans& plans, CVillager& v);
void DanceUpdate(CVillagerPlans& plans, CVillager& v);
// Kind 10: climbs to the height arg[1], 4 pixels every 13 frames.
void ClimbStart(CVillagerPlans& plans, CVillager& v);
void ClimbUpdate(CVillagerPlans& plans, CVillager& v);
// Kind 11: a dive with animation arg[1] to the peak arg[2], drifting toward
// arg[3] and landing arg[4] pixels lower than it took off.
void DiveStart(CVillagerPlans& plans, CVillager& v);
void DiveUpdate(CVillagerPlans& plans, CVillager& v);
// Kind 12: one jump of arg[1] pixels (-1: the villager's own jump height).
void JumpStart(CVillagerPlans& plans, CVillager& v);
void JumpUpdate(CVillagerPlans& plans, CVillager& v);

namespace PlanStepsMove {

// The ground kinds of the content map that the steps tell apart.
constexpr i32 c_iTerrainDirt = 3;
constexpr i32 c_iTerrainShallows = 4;
constexpr i32 c_iTerrainWater = 5;
// The animations of the animation table they play.
constexpr i32 c_iAnimWalk = 0;
constexpr i32 c_iAnimClimb = 6;
constexpr i32 c_iAnimDance = 7;
constexpr i32 c_iAnimJump = 12;
constexpr i32 c_iAnimSwimOnBack = 21;

// One frame of motion: the vector goes into the fractions and their whole
// pixels into the position / only the second half, for fractions that
// already hold this frame's motion.
void MoveOneFrame(CVillager& v);
void ApplyRemainder(CVillager& v);

// Sets the walk animation's speed from the villager's motion vector: slow
// walkers step slowly, and from a speed of 225 on the legs go at the
// player's maximum.
void FollowMotionWithAnim(CVillager& v);
// Scales the motion vector so that |dx| + |dy| is iSpeed, each component
// truncated toward zero; a still vector stays still.
void ScaleMotion(CVillager& v, i32 iSpeed);
// The water splash at pt (centred).
void Splash(vyoPoint pt);
// Now and then dust rises from the dirt under a dancing or jumping
// villager, unless the rain keeps it down.
void KickUpDust(CVillager& v);

} // namespace PlanStepsMove
