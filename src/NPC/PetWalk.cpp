// How a pet walks: steering by a Manhattan speed in hundredths of a pixel,
// the facing that follows the motion, its tracks, and the walking steps.
#include "House/ContentMap.h"
#include "NPC/Pet.h"
#include "NPC/PetAnims.h"
#include "NPC/PetManager.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"
#include <cstdlib>
#include <algorithm>

namespace {

constexpr i32 c_iArrival = 2;
constexpr i32 c_iSteerEvery = 10;
constexpr i32 c_iMinCoord = 2;
constexpr i32 c_iMaxCoord = 1999;
constexpr i32 c_iTerrainMud = 3;
constexpr i32 c_iTerrainShallow = 4;
constexpr i32 c_iEffectRipple = 0;
constexpr i32 c_iEffectFootprints = 17;

// Water counts as a wall for pets even where the content map itself does not block.
bool IsBlockedOrWater(vyoPoint pt)
{
    return ContentMap.IsBlocking(pt) || ContentMap.GetTerrain(pt) == ContentMap_c_iTerrainWater;
}

bool Near(vyoPoint a, vyoPoint b) { return std::abs(a.x - b.x) <= c_iArrival && std::abs(a.y - b.y) <= c_iArrival; }

// The diagonal that matches the signs of a new motion.
i32 DiagonalOf(i32 vx, i32 vy)
{
    if (vx > 0)
        return vy > 0 ? ePetDir_SE : ePetDir_NE;
    return vy > 0 ? ePetDir_SW : ePetDir_NW;
}

// Each diagonal leaves a track on one walking frame only, and offset runs from m_iX, m_iY to the
// spot; straight facings leave none.
struct Track {
    i32 iDirection;
    i32 iFrame;
    vyoPoint offset;
};
constexpr Track c_aTracks[] = {
    {ePetDir_NE, 1, {5, 60}}, {ePetDir_SE, 3, {10, 56}}, {ePetDir_SW, 3, {21, 55}}, {ePetDir_NW, 0, {23, 60}}};

} // namespace

// Heads straight from the feet to the target. At speed 100 and a speed scale of 1, a target 30
// right and 10 up gives a factor of 100 / 40 = 2.5 and the velocity (75, -25).
void CPet::Steer(vyoPoint ptTarget, i32 iSpeed)
{
    const vyoPoint feet = GetFeetPosition();
    m_iVx = ptTarget.x - feet.x;
    m_iVy = ptTarget.y - feet.y;
    ScaleToSpeed(iSpeed);
    UpdateDirection();
}

// A straight direction met while walking a diagonal is taken only when it
// comes twice in a row, so that a pet does not flicker between facings.
// The Manhattan length of the motion becomes iSpeed times the pet's own
// speed, each component truncated.
void CPet::ScaleToSpeed(i32 iSpeed)
{
    i32 m = std::abs(m_iVx) + std::abs(m_iVy);
    if (m == 0)
        m = 1;
    const f32 f = m_fSpeedScale * (f32)iSpeed / (f32)m;
    m_iVx = (i32)((f32)m_iVx * f);
    m_iVy = (i32)((f32)m_iVy * f);
}

// Below a ratio of 6 to 1 either way the facing is a diagonal: (50, 10) gives south-east, (60, 10)
// east. No motion at all gives east.
void CPet::UpdateDirection()
{
    const i32 vx = m_iVx, vy = m_iVy;
    i32 d = 0;
    if (vy == 0) {
        d = vx >= 0 ? ePetDir_E : ePetDir_W;
    } else {
        const f32 r = (f32)std::abs(vx) / (f32)std::abs(vy);
        if (r >= 6.0f)
            d = vx >= 0 ? ePetDir_E : ePetDir_W;
        else if (r < 1.0f / 6.0f)
            d = vy < 0 ? ePetDir_N : ePetDir_S;
        else
            d = DiagonalOf(vx >= 0 ? 1 : -1, vy > 0 ? 1 : -1);
    }
    const bool bWasDiagonal = m_iDirection <= ePetDir_NW;
    const bool bStraight = d >= ePetDir_N;
    // A pet facing NE that gets E keeps NE and only notes E in the memo; a second E turns it. A
    // diagonal in between overwrites the memo, so the wait starts again.
    if (bWasDiagonal && bStraight && d != (i32)m_uDirectionMemo) {
        m_uDirectionMemo = (u8)d;
        return;
    }
    m_uDirectionMemo = (u8)d;
    m_iDirection = d;
}

// The remainders carry what is below one pixel to the next call: velocity 75 with 50 left over
// moves 1 pixel and keeps 25. Division and % truncate toward zero, so -125 gives -1 and -25 and
// nothing is lost.
void CPet::MoveByVelocity()
{
    const i32 sx = m_iVx + m_iRemX, sy = m_iVy + m_iRemY;
    m_iX += sx / 100;
    m_iRemX = sx % 100;
    m_iY += sy / 100;
    m_iRemY = sy % 100;
}

void CPet::SetWalkSpeed(f32 fScale)
{
    // The divisor shrinks as the pet gets faster, so the legs keep up: a motion sum of 0 gives 10,
    // 75 gives 7. A sum of 250 gives 0, which must not reach the division.
    const i32 iInner = (75 - std::abs(m_iVx) - std::abs(m_iVy)) / 25 + 7;
    if (iInner == 0) {
        m_clock.SetSpeed(m_clock.maxSpeed);
        return;
    }
    m_clock.SetSpeed(CPetAnimClock::c_fMaxSpeed / (f32)iInner * fScale);
}

void CPet::LeaveTracks()
{
    if (m_iRemX == 0 && m_iRemY == 0)
        return;
    for (const Track& t : c_aTracks) {
        if (t.iDirection != m_iDirection || t.iFrame != m_iFrame)
            continue;
        const vyoPoint pt(m_iX + t.offset.x, m_iY + t.offset.y);
        const i32 iTerrain = ContentMap.GetTerrain(pt);
        if (iTerrain == c_iTerrainShallow && RandomInt(100) <= 59)
            CFloatingAnim::Spawn(c_iEffectRipple, vyoPoint(pt.x - 25, pt.y - 25), 1, false, -1, 1, false);
        else if (iTerrain == c_iTerrainMud)
            CFloatingAnim::Spawn(c_iEffectFootprints, pt, 5, false, -1, 3, false);
    }
}

void CPet::StartPose(PetActionStep& step)
{
    m_iVx = m_iVy = 0;
    m_clock.Stop();
    m_iPose = step.iP1;
    m_iFrame = CPetAnims::PoseFrame(m_iPose, m_iDirection);
}

// iP1 is the speed, iP2 and iP3 the target. A counter of 11 is already past the limit, so the
// first RunGoTo steers afresh.
void CPet::StartGoTo(PetActionStep& step)
{
    Steer(vyoPoint(step.iP2, step.iP3), step.iP1);
    step.iCounter = 11;
    m_clock.Play(ePetAnim_WalkNE, false, 0.0f);
}

void CPet::RunGoTo(PetActionStep& step)
{
    const vyoPoint target(step.iP2, step.iP3);
    // Steering anew corrects the drift from truncated velocities. After a reset the counter passes
    // 0 to 9 first, so this happens on every 11th call; a target of (0, 0) keeps its first
    // heading.
    if (target != vyoPoint(0, 0) && step.iCounter++ > 9) {
        Steer(target, step.iP1);
        step.iCounter = 0;
    }
    if (Near(target, GetFeetPosition())) {
        SetFeetPosition(target);
        m_actions.Pop(*this, true);
        return;
    }
    // The same sum MoveByVelocity makes, worked out beforehand so that the pet stops short of a
    // blocked pixel. A path around it is then pushed as a new step; with no path the pet drops its
    // actions.
    const i32 rx = m_iRemX + m_iVx, ry = m_iRemY + m_iVy;
    const vyoPoint feet = GetFeetPosition();
    if (IsBlockedOrWater(vyoPoint(feet.x + rx / 100, feet.y + ry / 100))) {
        if (m_path.FindPath(feet, target, false)) {
            m_actions.PushFollowPath(feet, step.iP1);
            return;
        }
        m_actions.Clear(*this);
        return;
    }
    MoveByVelocity();
    const bool bOutX = m_iX < c_iMinCoord || m_iX > c_iMaxCoord;
    const bool bOutY = m_iY < 1 || m_iY > c_iMaxCoord;
    if (bOutX || bOutY) {
        m_actions.Clear(*this);
        m_iX = std::clamp(m_iX, c_iMinCoord, c_iMaxCoord);
        m_iY = std::clamp(m_iY, c_iMinCoord, c_iMaxCoord);
    }
    LeaveTracks();
    SetWalkSpeed(1.0f);
}

// iP2 and iP3 hold the current point of m_path. Unlike RunGoTo, this tests no terrain and relies
// on the path to lead round walls.
void CPet::RunFollowPath(PetActionStep& step)
{
    vyoPoint point(step.iP2, step.iP3);
    const vyoPoint feet = GetFeetPosition();
    if (Near(point, feet)) {
        if (m_path.IsAtEnd()) {
            m_actions.Pop(*this, true);
            return;
        }
        point = m_path.NextPoint();
        if (point.x == -1) {
            m_actions.Clear(*this);
            return;
        }
        step.iP2 = point.x;
        step.iP3 = point.y;
        step.iCounter = 11;
    }
    if (step.iCounter++ > 9) {
        Steer(point, step.iP1);
        step.iCounter = 0;
    }
    const vyoPoint before = GetFeetPosition();
    MoveByVelocity();
    // Each axis is limited alone: from x 100 toward 103, a move to 105 covers 5 where 3 were left,
    // so the feet go to 103.
    const vyoPoint after = GetFeetPosition();
    // Never past the point: the path turns there.
    if (std::abs(after.x - before.x) > std::abs(point.x - before.x))
        m_iX = point.x - Pet_c_ptFeetOffset.x;
    if (std::abs(after.y - before.y) > std::abs(point.y - before.y))
        m_iY = point.y - Pet_c_ptFeetOffset.y;
    SetWalkSpeed(1.0f);
}

namespace {

// The villager's or pet's point a go-to step heads for; false when it is
// gone.
bool TargetOf(const PetActionStep& step, vyoPoint& pt, bool& bHidden, const CPet& self, bool& bClose)
{
    if (step.iKind == ePetStep_GoToVillager) {
        if (!CVillagerManager::IsPresent(step.iP5, true))
            return false;
        const CVillager& v = CVillagerManager::GetVillager(step.iP5);
        pt = vyoPoint(v.m_iX, v.m_iY);
        bHidden = v.m_iPose == 4;
        // Close is a box of 80 by 80 pixels: for a pet at (100, 100), x from 88 to 168 and y from
        // 110 to 190.
        bClose = pt.x >= self.m_iX - 12 && pt.x <= self.m_iX + 68 && pt.y >= self.m_iY + 10 && pt.y <= self.m_iY + 90;
        return true;
    }
    // GetPet hands out a spare for a bad index, so the index is checked first. A pet heading for
    // itself would count as close at once and just sit.
    if (!CPetManager::IsValidPet(step.iP5) || step.iP5 == self.m_iIndex)
        return false;
    const CPet& other = CPetManager::GetPet(step.iP5);
    pt = other.GetFeetPosition();
    bHidden = other.IsHidden();
    bClose = std::abs(other.m_iX - self.m_iX) <= 40 && std::abs(other.m_iY - self.m_iY) <= 40;
    return true;
}

} // namespace

void CPet::StartGoToTarget(PetActionStep& step)
{
    vyoPoint pt;
    bool bHidden = false, bClose = false;
    if (!TargetOf(step, pt, bHidden, *this, bClose))
        return;
    Steer(pt, step.iP1);
    step.iCounter = 11;
    m_clock.Play(ePetAnim_WalkNE, false, 0.0f);
}

void CPet::RunGoToTarget(PetActionStep& step)
{
    vyoPoint pt;
    bool bHidden = false, bClose = false;
    if (!TargetOf(step, pt, bHidden, *this, bClose)) {
        m_actions.Clear(*this);
        return;
    }
    // Waiting does not end the step: the pet sits until the target shows itself or moves off, and
    // then walks on.
    if (bHidden || bClose) {
        m_clock.Stop();
        m_iFrame = Pet_c_iSitFrame;
        return;
    }
    if (m_clock.anim < 0)
        m_clock.Play(ePetAnim_WalkNE, false, 0.0f);
    const vyoPoint feet = GetFeetPosition();
    if (!m_path.FindPath(feet, pt, false)) {
        m_actions.Clear(*this);
        return;
    }
    // A shortened path brings control back here sooner, to plan again toward where the target is
    // by then.
    m_path.Truncate(10);
    m_actions.PushFollowPath(feet, step.iP1);
    const vyoPoint next = m_path.GetPoint(m_path.GetReadIndex());
    if (next.x >= 0)
        Steer(next, step.iP1);
    Steer(pt, step.iP1);
}

void CPet::StartWander(PetActionStep& step)
{
    // The random point only gives a heading, as RunWander has no arrival test. A negated
    // coordinate lies left of or above the world and sends the pet that way.
    i32 px = 75 + RandomInt(1500);
    i32 py = 75 + RandomInt(1500);
    if (RandomInt(50) <= 24)
        px = -px;
    if (RandomInt(50) <= 24)
        py = -py;
    Steer(vyoPoint(px, py), step.iP1);
    m_clock.Play(ePetAnim_WalkNE, false, 0.0f);
}

void CPet::RunWander(PetActionStep& step)
{
    const vyoPoint feet = GetFeetPosition();
    // The axes move one after the other, so a wall met on one still lets the pet slide along the
    // other. A refused axis turns the sign of its whole sum: 40 plus 75 is 115, and when blocked
    // becomes -115, pushing the pet back next time.
    m_iRemX += m_iVx;
    bool bRefusedX = false;
    if (IsBlockedOrWater(vyoPoint(feet.x + m_iRemX / 100, feet.y))) {
        bRefusedX = true;
        m_iRemX = -m_iRemX;
    } else {
        m_iX += m_iRemX / 100;
        m_iRemX %= 100;
    }
    m_iRemY += m_iVy;
    bool bRefusedY = false;
    const vyoPoint feet2 = GetFeetPosition();
    if (IsBlockedOrWater(vyoPoint(feet2.x, feet2.y + m_iRemY / 100))) {
        bRefusedY = true;
        m_iRemY = -m_iRemY;
    } else {
        m_iY += m_iRemY / 100;
        m_iRemY %= 100;
    }
    if (m_iX < c_iMinCoord || m_iX > c_iMaxCoord || bRefusedX) {
        // Only the ratio of these random sizes counts, since ScaleToSpeed below restores the
        // step's speed. The facing is set at once, without the memo's delay.
        const i32 vy = 10 + RandomInt(75);
        m_iVy = RandomInt(2) == 1 ? -vy : vy;
        const i32 vx = 10 + RandomInt(75);
        m_iVx = m_iVx <= 0 ? vx : -vx;
        m_iDirection = DiagonalOf(m_iVx, m_iVy);
        m_iX = std::clamp(m_iX, c_iMinCoord, c_iMaxCoord);
    }
    if (m_iY < 1 || m_iY > c_iMaxCoord || bRefusedY) {
        // When both axes are refused, this replaces the x velocity chosen above. The 1 keeps
        // RandomInt's range above zero for a step without speed.
        const i32 vx = 10 + RandomInt(step.iP1 > 0 ? step.iP1 : 1);
        m_iVx = RandomInt(2) == 1 ? -vx : vx;
        const i32 vy = 10 + RandomInt(75);
        m_iVy = m_iVy <= 0 ? vy : -vy;
        m_iDirection = DiagonalOf(m_iVx, m_iVy);
        m_iY = std::clamp(m_iY, c_iMinCoord, c_iMaxCoord);
    }
    ScaleToSpeed(step.iP1);
    SetWalkSpeed(m_fSpeedScale);
}
