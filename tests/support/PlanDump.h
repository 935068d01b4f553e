#pragma once
// The plan dumper of the behaviour-script tests: what a script left behind,
// one line per step and then the villager's side, in a form a golden dump
// can be written in by hand from a script's step list.
//
//   <Kind> [fields]        one line per step, in plan order; a walk is
//                          "FollowPath (x, y) speed s", an animation
//                          "Animate "Name" t speed v", a sound
//                          "PlaySound eSound_Key", a step kind with a subject
//                          "<Kind> subject"; other fields are the step's
//                          arguments (trailing zeros left out), then
//                          "value v" and "t seconds" when set (for a
//                          started head, the seconds left)
//   text "..."             the doing text
//   spots a b ...          the spot reservations the villager holds
//   use serial:slot ...    the furniture use slots it holds
//   held k                 what it holds (-1: nothing)
//   draws n>v n>v ...      each RandomInt(n) and the value it gave
#include <string>

class CVillager;
class ScriptedRandom;

namespace PlanDump {

// The step lines alone.
std::string Steps(const CVillager& v);
// Steps, text, spots, use slots, held kind and, with a source, the draws.
std::string Full(const CVillager& v, const ScriptedRandom* pDraws);
// The name of step kind iKind ("Kind<n>" outside the table).
std::string KindName(int iKind);

} // namespace PlanDump
