// A button's click sound: played once for a click, never for a drop.
#include "ToolkitFixture.h"
#include "core/vyoEventManager.h"
#include "sound/vyoSoundFx.h"
#include "toolkit/vyoButton.h"
#include "vyoFrameWork/sound/SoundTestFixture.h"

namespace {

using ButtonSoundTest = SoundTest;

// The button has no picture, so its caption gives it the area that is touched.
TEST_F(ButtonSoundTest, ClickPlaysTheSoundOnceAndADropIsSilent)
{
    // At 441 frames the sound is over well within the 1000 mixed at the end.
    WriteSound("click.caf", Ramp(441));
    vyoSoundFx click("click.wav", 1);
    FontRecorder fonts;
    fonts.AddImage("ToolkitFont.png", 4096, 16);
    vyoFont font;
    ASSERT_TRUE(font.Load("ToolkitFont.png", FontRecorder::Table(), 0));

    ToolkitScene scene;
    vyoButton* pButton = new vyoButton(1, nullptr, vyoPoint(100, 100), &scene);
    pButton->SetCaption("ab", 0, 0, 0, &font); // covers (98, 98)-(112, 112)
    pButton->SetClickSound(&click);
    scene.AddControl(pButton);
    scene.SetActive(true);
    vyoEventManager* pManager = vyoEventManager::Instance();

    // A press outside followed by a release over the button is a drop, which must not start the
    // sound.
    pManager->DispatchMouse(eMouse_Down, vyoPoint(400, 400));
    pManager->DispatchMouse(eMouse_Up, vyoPoint(105, 105));
    EXPECT_FALSE(click.IsPlaying());

    pManager->DispatchMouse(eMouse_Down, vyoPoint(105, 105));
    pManager->DispatchMouse(eMouse_Up, vyoPoint(105, 105));
    // Nothing has been mixed since the click, so the voice is still at its start.
    EXPECT_TRUE(click.IsPlaying());
    MixLeft(1000); // past its end: it does not loop
    EXPECT_FALSE(click.IsPlaying());

    // The button is deleted while the font and sound it was given by address still exist.
    scene.SetActive(false);
    scene.DeleteAllControls();
}

} // namespace
