#pragma once
// Birds and butterflies over a house of open ground, with their strips in a
// fake atlas, a recording draw sink and the camera at the world's corner.
#include "House/Camera.h"
#include "House/HouseTestState.h"
#include "NPC/Bird.h"
#include "NPC/ButterflyFlock.h"
#include "Utils/ImageManager.h"
#include "Utils/SceneManager.h"
#include "graphics/vyoGraphics.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"
#include <gtest/gtest.h>
#include <string>

class CreatureTest : public ::testing::Test {
protected:
    // Open ground everywhere, the ground the birds land on.
    void SetUp() override
    {
        m_pGraphics = vyoGraphics::Create(800, 600, "test", true, 32);
        m_atlas.Add("bird.png", 12 * 46, 40);
        m_atlas.Add("bird_shadow.png", 12 * 46, 40);
        m_atlas.Add("butterflygreen.png", 4 * 20, 5 * 16);
        m_atlas.Add("peep_shadow1.png", 56, 24);
        for (int y = 0; y < 14; ++y)
            m_atlas.Add(("pet_gridx0y" + std::to_string(y) + ".png").c_str(), 76 * 64, 64);
        FillCells(0, 0, ContentMap_c_iSize - 1, ContentMap_c_iSize - 1,
                  MakeCell(false, ContentMap_c_iTerrainOpenGround));
        m_origin = Camera.GetOrigin();
        Camera.SetOrigin(vyoPoint(0, 0));
    }
    void TearDown() override
    {
        CBird::Release();
        CButterflyFlock::Destroy();
        Camera.SetOrigin(m_origin);
        CImageManager::DestroyInstance();
        vyoGraphics::Destroy();
    }
    // Loads the birds with a spawn that brings none.
    void LoadWithoutBirds()
    {
        ScriptedRandom none;
        none.Push(99, 100);
        CBird::Load();
    }

    HouseTestState m_state;
    FakeTime m_time{1781870400}; // noon UTC: day
    FakeAtlas m_atlas;
    RecordingSink m_sink;
    vyoGraphics* m_pGraphics = nullptr;
    vyoPoint m_origin;
};
