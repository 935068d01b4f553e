#pragma once
// A started game object over a fresh game state, in its own documents
// folder, on a fake clock, with scripted randomness.
#include "Game/GameStats.h"
#include "Game/LifecycleTrace.h"
#include "Game/theGame.h"
#include "Game/theGameState.h"
#include "Utils/MusicPlayer.h"
#include "Utils/SoundBank.h"
#include "Utils/StatusLine.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/VillagerManager.h"
#include "graphics/vyoDrawSink.h"
#include "support/FakeTime.h"
#include "support/RecordingClients.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolders.h"
#include <gtest/gtest.h>
#include <vector>

// Keeps the facade's rectangle fills instead of drawing them.
class FillRecorder : public vyoDrawSink {
public:
    FillRecorder() { Install(this); }
    ~FillRecorder() override { Install(nullptr); }
    bool DrawQuad(vyoAtlasEntry*, vyoPoint, vyoPoint, vyoPoint, vyoPoint, u8, f32, f32, f32, f32, f32) override
    {
        return true;
    }
    bool FillRect(vyoPoint topLeft, vyoPoint bottomRight, f32, f32, f32, f32) override
    {
        fills.push_back(vyoRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
        return true;
    }
    bool DrawLine(f32, f32, f32, f32, f32, f32, f32, f32, f32, f32, f32, f32) override { return true; }
    bool IsClipEnabled() override { return false; }

    std::vector<vyoRect> fills;
};

class GameObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_random.SetFallback(0);
        ResetStandins();
        CStatusLine::Clear();
        theGameState::Destroy();
        theGameState::Instance();
        m_pGame = new theGame();
        ASSERT_TRUE(m_pGame->Start());
    }
    void TearDown() override
    {
        if (m_pGame) {
            m_pGame->Shutdown();
            delete m_pGame;
        }
        theGameState::Destroy();
        ResetStandins();
    }
    // The lifecycle trace, what the game object tells the parts that are not
    // built yet and what it told the outside clients.
    void ResetStandins()
    {
        LifecycleTrace::Clear();
        m_clients.analytics.iSaves = 0;
        m_clients.ratePrompt.iSignificant = 0;
        CFamilyTree::Clear();
        CSoundBank::ClearPlayRecord();
        // Volumes that no saved game holds, so that loading must bring them.
        CSoundBank::SetMasterVolume(1.0f);
        CMusicPlayer::SetVolume(1.0f);
    }

    theGameState* State() { return theGameState::Instance(); }
    void Updates(int n)
    {
        for (int i = 0; i < n; ++i)
            m_pGame->Update();
    }
    // Steps 0-6, one per update.
    void FinishLoading() { Updates(theGame::c_iLoadingComplete); }
    // What the intro story and the adoption do: the game starts now, in
    // slot 1, and the family's first generation begins.
    void StartGameInProgress()
    {
        CFamilyTree::StartNewGeneration(CVillagerManager::GetVillager(0));
        CGameStats::Set(CGameStats::eWord_GameStart, (i32)vyoGameState::GetElapsedSeconds() + 1);
        State()->Settings().currentSlot = 1;
    }
    void ShutDownGame()
    {
        m_pGame->Shutdown();
        delete m_pGame;
        m_pGame = nullptr;
    }

    TempFolders m_folders;
    FakeTime m_time;
    ScriptedRandom m_random;
    RecordingClients m_clients;
    theGame* m_pGame = nullptr;
};
