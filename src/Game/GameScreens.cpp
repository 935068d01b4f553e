/*
 * Hands out the installed screens, else those of Game(); the installed pointer is borrowed and not
 * deleted here.
 */
#include "Game/GameScreens.h"

namespace {
IGameScreens* s_pInstalled = nullptr;
}

IGameScreens& GameScreens::Get() { return s_pInstalled ? *s_pInstalled : Game(); }

void GameScreens::Install(IGameScreens* pScreens) { s_pInstalled = pScreens; }
