/*
 * Drives the light source and waypoint editors with mouse and key events and checks what they
 * change in CDaylight and Waypoints. Mouse points are on the screen, and the camera's origin is
 * added to reach the world. A press picks the item that a later drag or key works on. The editors,
 * the camera and the light table are shared objects, which SetUp and TearDown bring back to a
 * known state.
 */
#include "House/Camera.h"
#include "House/Daylight.h"
#include "House/LightSourceEditor.h"
#include "House/WaypointEditor.h"
#include "House/Waypoints.h"
#include "HouseTestState.h"
#include "Utils/ImageManager.h"
#include "graphics/vyoGraphics.h"
#include "support/FakeTime.h"
#include "vyoFrameWork/graphics/ImageTestSupport.h"
#include <gtest/gtest.h>

namespace {

// The editors over a camera at the world's corner, with the mask images
// the lights take and the marker the light editor hovers with.
class EditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pGraphics = vyoGraphics::Create(800, 600, "test", true, 32);
        m_atlas.Add("LightSourceMask300x10.png", 3000, 300);
        m_atlas.Add("LightSourceMask180x8.png", 1440, 180);
        m_atlas.Add("LightSourceMask100.png", 100, 100);
        m_atlas.Add("NightMask.png", 2048, 2048);
        m_atlas.Add("focus_circle.png", 64, 64);
        CDaylight::Reset();
        m_origin = Camera.GetOrigin();
        Camera.Init(true);
        Camera.SetOrigin(vyoPoint(0, 0));
        WaypointEditor.Reset();
    }
    void TearDown() override
    {
        // Switched off first, because the editor then puts back the hour offset it found; an
        // offset cleared before that would be overwritten.
        LightSourceEditor.SetEnabled(false);
        LightSourceEditor.OnMouseUp(vyoPoint(0, 0));
        CDaylight::SetHourOffset(0.0f);
        CDaylight::Reset();
        Camera.SetOrigin(m_origin);
        CImageManager::DestroyInstance();
        vyoGraphics::Destroy();
    }

    HouseTestState m_state;
    FakeTime m_time;
    FakeAtlas m_atlas;
    RecordingSink m_sink;
    vyoGraphics* m_pGraphics = nullptr;
    vyoPoint m_origin;
};

TEST_F(EditorsTest, TheLightKindsWrapBetweenElevenAndThree)
{
    // Kinds 3 to 11 form a ring for '+' and '-'; the rows with 7 show the plain step inside it.
    const struct {
        i32 iKind;
        char cKey;
        i32 iAfter;
    } cases[] = {{11, '+', 3}, {3, '-', 11}, {7, '+', 8}, {7, '-', 6}};
    for (const auto& c : cases) {
        CDaylight::Reset();
        CDaylight::AddLightSource(c.iKind, vyoPoint(300, 200));
        ASSERT_TRUE(LightSourceEditor.OnMouseDown(vyoPoint(300, 200))) << c.iKind;
        // Releasing the button ends the drag, but the light stays the hovered one, which is what
        // the keys act on.
        LightSourceEditor.OnMouseUp(vyoPoint(300, 200));
        EXPECT_TRUE(LightSourceEditor.OnKey(c.cKey));
        EXPECT_EQ(CDaylight::GetLightSource(LightSourceEditor.GetHovered())->kind, c.iAfter) << c.iKind << c.cKey;
        EXPECT_TRUE(LightSourceEditor.HasChanges());
    }
}

TEST_F(EditorsTest, ALightIsDraggedAddedRemovedAndSaved)
{
    CDaylight::AddLightSource(5, vyoPoint(300, 200));
    Camera.SetOrigin(vyoPoint(100, 50));
    // Screen (200, 150) plus the origin (100, 50) is the light's world point (300, 200); the drag
    // to (260, 170) takes it to (360, 220).
    ASSERT_TRUE(LightSourceEditor.OnMouseDown(vyoPoint(200, 150)));
    EXPECT_TRUE(LightSourceEditor.OnMouseDrag(vyoPoint(260, 170)));
    const i32 iLight = LightSourceEditor.GetHovered();
    EXPECT_EQ(CDaylight::GetLightSource(iLight)->x, 360);
    EXPECT_EQ(CDaylight::GetLightSource(iLight)->y, 220);
    EXPECT_TRUE(LightSourceEditor.OnMouseUp(vyoPoint(260, 170)));
    EXPECT_FALSE(LightSourceEditor.OnMouseUp(vyoPoint(260, 170)));

    // "L" adds a kind-7 light at the pointer's world point.
    LightSourceEditor.OnMouseDown(vyoPoint(500, 300));
    EXPECT_TRUE(LightSourceEditor.OnKey('l'));
    const i32 iAdded = CDaylight::FindLightSourceAt(vyoPoint(600, 350), 1);
    ASSERT_GE(iAdded, 0);
    EXPECT_EQ(CDaylight::GetLightSource(iAdded)->kind, 7);

    EXPECT_TRUE(LightSourceEditor.OnKey('S'));
    EXPECT_FALSE(LightSourceEditor.HasChanges());
    // Points at the added light again, as 'D' removes the hovered one. Its entry is freed in
    // place, so iAdded can still be read.
    LightSourceEditor.OnMouseDown(vyoPoint(500, 300));
    EXPECT_TRUE(LightSourceEditor.OnKey('D'));
    EXPECT_EQ(CDaylight::GetLightSource(iAdded)->kind, 0);
    EXPECT_FALSE(LightSourceEditor.OnKey('x'));
}

TEST_F(EditorsTest, TheLightEditorShowsMidnightWhileOn)
{
    // An offset other than 0, so that putting it back can be told from clearing it.
    CDaylight::SetHourOffset(1.5f);
    LightSourceEditor.SetEnabled(true);
    // The hour may come out just below 24; taking 24 off turns 23.995 into -0.005, so midnight is
    // met from either side.
    EXPECT_NEAR(CDaylight::GetHour() > 12.0f ? CDaylight::GetHour() - 24.0f : CDaylight::GetHour(), 0.0f, 0.01f);
    EXPECT_FALSE(CDaylight::IsDay());
    LightSourceEditor.SetEnabled(false);
    EXPECT_FLOAT_EQ(CDaylight::GetHourOffset(), 1.5f);
}

TEST_F(EditorsTest, LowerCaseWCyclesTheWaypointsAndCapitalWIsNotTaken)
{
    EXPECT_FALSE(WaypointEditor.OnKey('W'));
    EXPECT_EQ(WaypointEditor.GetSelected(), -1);
    // With nothing selected (-1) the first press goes to 0, and after waypoint 4 the cycle starts
    // over.
    const i32 expected[] = {0, 1, 2, 3, 4, 0};
    for (i32 iWant : expected) {
        EXPECT_TRUE(WaypointEditor.OnKey('w'));
        EXPECT_EQ(WaypointEditor.GetSelected(), iWant);
    }
    EXPECT_STREQ(CWaypointEditor::GetName(0), "Village Center");
    EXPECT_STREQ(CWaypointEditor::GetName(4), "Rain Lift");
}

TEST_F(EditorsTest, AWaypointIsPickedDraggedAndLetGo)
{
    Waypoints.Set(2, vyoPoint(400, 300));
    Camera.SetOrigin(vyoPoint(100, 100));
    ASSERT_TRUE(WaypointEditor.OnMouseDown(vyoPoint(300, 200)));
    EXPECT_EQ(WaypointEditor.GetSelected(), 2);
    EXPECT_TRUE(WaypointEditor.OnMouseDrag(vyoPoint(320, 230)));
    EXPECT_EQ(Waypoints.Get(2), vyoPoint(420, 330));
    // Unlike the light editor, this one lets go without taking the event; the drag after it must
    // find nothing held.
    EXPECT_FALSE(WaypointEditor.OnMouseUp(vyoPoint(320, 230)));
    EXPECT_FALSE(WaypointEditor.OnMouseDrag(vyoPoint(0, 0)));
    Waypoints = CWaypoints();
}

} // namespace
