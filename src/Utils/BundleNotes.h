#pragma once
// The optional files of the bundle (the house map, the waypoints, the pet
// points, footprints, text overrides) have built-in stand-ins, so the game
// runs without them; a file that is missing or damaged is still said, once
// a run for each file and problem, with what the game does instead.
#include "core/vyoTypes.h"

// Logs "<file> <problem>; <instead>" unless that file and problem were
// already said in this run.
void NoteBundleFile(const char* szFile, const char* szProblem, const char* szInstead);
// Forgets what was said (tests).
void ResetBundleNotes();
