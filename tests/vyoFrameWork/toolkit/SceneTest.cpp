// Scenes: activation in the registry, the current scene, the control list
// and the drawing order.
#include "ToolkitFixture.h"
#include "core/vyoEventManager.h"
#include "toolkit/vyoHintControl.h"

namespace {

// A control that notes when it is drawn and whether it is active.
class NotingControl : public vyoHintControl {
public:
    NotingControl(i32 iId, std::string* pLog) : vyoHintControl(iId), m_pLog(pLog) {}
    // The base version is not called, so a switch by the scene changes just this flag.
    void SetActive(bool bOn) override { m_bActive = bOn; }
    // One character stands for the id, which stays a readable digit only for ids 0 to 9; tests
    // that draw keep to that range.
    void Draw() override { m_pLog->push_back((char)('0' + GetId())); }
    bool m_bActive = false;

private:
    // Borrowed from the test, so the string has to outlive each draw.
    std::string* m_pLog;
};

class OrderScene : public ToolkitScene {
public:
    // The log pointer is used unchecked, so a test must set it before it draws an active scene.
    void DrawOverlay() override { m_pDrawLog->push_back('O'); }
    void OnActivate(bool bActive) override { m_activations.push_back(bActive); }
    std::vector<bool> m_activations;
};

using SceneTest = ToolkitTest;

TEST_F(SceneTest, ActivationRegistersAndMakesTheSceneCurrent)
{
    OrderScene scene;
    std::string log;
    scene.m_pDrawLog = &log;
    vyoRect rect;
    scene.GetRect(&rect);
    EXPECT_EQ(rect, (vyoRect{0, 0, 800, 600}));

    scene.DoUpdate();
    EXPECT_EQ(scene.m_iUpdates, 0); // inactive scenes do nothing
    scene.SetActive(true);
    EXPECT_TRUE(vyoEventManager::Instance()->IsRegistered(&scene));
    // Activation alone does not make the scene current; the first update after it does, and
    // deactivation clears it again.
    EXPECT_EQ(vyoScene::GetCurrentScene(), nullptr);
    scene.DoUpdate();
    EXPECT_EQ(scene.m_iUpdates, 1);
    EXPECT_EQ(vyoScene::GetCurrentScene(), &scene);

    scene.SetActive(false);
    EXPECT_FALSE(vyoEventManager::Instance()->IsRegistered(&scene));
    EXPECT_EQ(vyoScene::GetCurrentScene(), nullptr);
    EXPECT_EQ(scene.m_activations, (std::vector<bool>{true, false}));
    // An inactive scene draws nothing, not even its own background or overlay, so the log stays
    // empty.
    scene.DoDraw();
    EXPECT_EQ(log, "");
}

TEST_F(SceneTest, ControlsFollowTheSceneAndDrawNewestFirst)
{
    OrderScene scene;
    std::string log;
    scene.m_pDrawLog = &log;
    NotingControl* pOne = new NotingControl(1, &log);
    NotingControl* pTwo = new NotingControl(2, &log);
    NotingControl* pOtherTwo = new NotingControl(2, &log);
    scene.AddControl(pOne);
    scene.AddControl(pTwo);
    scene.SetActive(true);
    EXPECT_TRUE(pOne->m_bActive && pTwo->m_bActive);
    scene.AddControl(pOtherTwo); // takes the scene's state at once
    EXPECT_TRUE(pOtherTwo->m_bActive);
    // Ids may repeat; the search then returns the control added last, and the older one is found
    // again once that is removed.
    EXPECT_EQ(scene.FindControl(2), pOtherTwo);
    EXPECT_EQ(scene.FindControl(3), nullptr);

    scene.DoDraw();
    // The scene's own S comes first, then the controls from last added to first (2, 2, 1), then
    // the overlay's O.
    EXPECT_EQ(log, "S221O");

    // Removal switches the control off and hands it back to the caller, who has to delete it.
    scene.RemoveControl(pOtherTwo);
    EXPECT_FALSE(pOtherTwo->m_bActive);
    EXPECT_EQ(scene.FindControl(2), pTwo);
    delete pOtherTwo;

    // Controls can be switched off on their own while the scene stays active.
    scene.SetControlsActive(false);
    EXPECT_FALSE(pOne->m_bActive || pTwo->m_bActive);
    EXPECT_TRUE(scene.IsActive());
    scene.SetActive(false);
    scene.DeleteAllControls();
    EXPECT_EQ(scene.GetControlCount(), 0);
}

TEST_F(SceneTest, FullControlListRefusesMore)
{
    OrderScene scene;
    std::string log;
    for (i32 i = 0; i < Scene_c_iMaxControls; ++i)
        ASSERT_TRUE(scene.AddControl(new NotingControl(i, &log)));
    // This control lives on the stack, so it must never enter the list: DeleteAllControls would
    // delete it.
    NotingControl extra(1000, &log);
    EXPECT_FALSE(scene.AddControl(&extra));
    EXPECT_EQ(scene.FindControl(1000), nullptr);
    scene.DeleteAllControls();
}

} // namespace
