#pragma once
// A minimal game state for framework tests: the game's title and save
// name, an 800 x 600 screen, and nothing to load or save.
#include "core/vyoGameState.h"

class TestGameState : public vyoGameState {
public:
    const char* GetTitle() override { return "Kinhollow 2"; }
    const char* GetSaveName() override { return "Kinhollow 2"; }
    i32 GetScreenWidth() override { return 800; }
    i32 GetScreenHeight() override { return 600; }
    i32 GetColorDepth() override { return 32; }
    i32 GetCurrentScreen() override { return 12; }
    bool IsWindowed() override { return true; }
    bool Load(i32) override { return false; }
    bool Save(i32) override { return false; }
};
