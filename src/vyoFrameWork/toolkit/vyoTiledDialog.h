#pragma once
// The framed dialog from which every game dialog derives: a nine-slice
// panel behind its contents, an optional fade in and out (its controls stay
// inactive while it fades), and it closes itself when the game switches
// scenes under it.
#include "toolkit/vyoDialog.h"

class vyoImageGrid;
class vyoTiledBackground;

class vyoTiledDialog : public vyoDialog {
public:
    // Alpha added or taken per update while fading.
    static constexpr f32 c_fFadeStep = 0.1f;
    static constexpr f32 c_fSlowFadeStep = 0.2f;
    // A non-blocking dialog's panel is drawn this much fainter.
    static constexpr f32 c_fNonBlockingAlpha = 0.7f;

    explicit vyoTiledDialog(bool bFades);
    ~vyoTiledDialog() override;

    // Places a panel of (at least) width × height in the middle of the
    // screen; with a grid, the size grows to whole tiles. Starts the fade-in.
    void SetBackground(vyoImageGrid* pGrid, i32 iWidth, i32 iHeight);
    // A fading dialog fades out first; any other closes at once.
    void Close();
    // Closes without fading, even a fading dialog.
    void CloseAtOnce();
    void MoveTo(i32 x, i32 y) override;

    void Draw() override;
    void Update() override;
    void OnActivate(bool bActive) override;
    bool IsClosed() override { return m_bClosed; }

    virtual void DrawContents(f32 fAlpha) = 0;
    virtual void DrawBackdrop(f32) {}

    f32 GetAlpha() const { return m_fAlpha; }
    bool IsFadingIn() const { return m_bFadingIn; }
    bool IsFadingOut() const { return m_bFadingOut; }
    const vyoRect& GetPanelRect() const { return m_panel; }
    // The scene that was current when the dialog was made.
    i32 GetSceneId() const { return m_iSceneId; }
    vyoTiledBackground* GetBackground() const { return m_pBackground; }

protected:
    // Contents that must stay inside a rectangle set these.
    vyoRect m_clip = {0, 0, 0, 0};
    bool m_bClipEnabled = false;

private:
    // The game switched scenes under the dialog: close it without fading.
    bool CloseIfSceneChanged();

    vyoRect m_panel = {0, 0, 0, 0};
    i32 m_iSceneId;
    vyoTiledBackground* m_pBackground = nullptr;
    bool m_bFades;
    bool m_bFadingIn = false;
    bool m_bFadingOut = false;
    f32 m_fAlpha = 1.0f;
    bool m_bClosed = false;
};
