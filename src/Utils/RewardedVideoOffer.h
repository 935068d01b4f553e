#pragma once
// The house scene's offer to watch a rewarded video ad for coins: a
// blinking icon under the furniture bar while a video is ready, a question
// the first time, and the coins with a message once the video has paid.
#include "core/vyoTypes.h"

class vyoDialog;

class CRewardedVideoOffer {
public:
    // Starts hidden and unpressed (the house scene becoming active).
    static void Init();
    // Once per house-scene frame: availability, blinking and a reward that
    // has come in.
    static void Update();
    static void Draw();
    // Whether Draw shows the icon now: while available, on the odd blinks
    // and for good after the sixth.
    static bool IsIconShown();
    // A press on the icon while the offer is available; true when taken.
    static bool OnMouseDown(vyoPoint pt);
    // The release of a press that began on the icon: shows the video, or
    // asks first; true when the press was the offer's.
    static bool OnMouseUp(vyoPoint pt);
    // Whether a press that began on the icon is still down.
    static bool IsPressed();
    // The house scene passes every closed dialog; true when it was the
    // offer's question or its award message.
    static bool OnDialogClosed(vyoDialog* pDialog, i32 iResult);
};
