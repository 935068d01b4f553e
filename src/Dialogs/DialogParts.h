#pragma once
// What the game's small dialogs share: the pictures they hold while open
// (released when they go), their green, red and orange buttons with white
// captions, the keys that act as their buttons, and the text-box layout of
// the message box and the consent dialog.
#include "toolkit/vyoTiledDialog.h"

class vyoButton;
class vyoImage;
class vyoImageGrid;
class vyoImageStrip;
class vyoScene;
class vyoTextControl;

// Image references a dialog takes while it is open; each is given back
// when the holder goes.
class CDialogImages {
public:
    CDialogImages() = default;
    ~CDialogImages();
    CDialogImages(const CDialogImages&) = delete;
    CDialogImages& operator=(const CDialogImages&) = delete;

    vyoImageStrip* Strip(i32 iImage);
    vyoImage* Image(i32 iImage);
    // The panel of a dialog frame kind: 1 the e-mail frame, any other the
    // orange one.
    vyoImageGrid* Frame(i32 iFrameKind);

private:
    static constexpr i32 c_iMaxHeld = 8;
    void Hold(i32 iImage);
    i32 m_aiHeld[c_iMaxHeld] = {};
    i32 m_iHeld = 0;
};

// The button ids of the text boxes: the first (confirming) button and the
// second.
constexpr i32 DialogButton_c_iFirst = 1;
constexpr i32 DialogButton_c_iSecond = 2;

// A button of image strip iImage at pos (relative to the owner) with a
// white caption in the button font, added to the owner's controls.
vyoButton* AddDialogButton(vyoScene* pOwner, CDialogImages& images, i32 iId, i32 iImage, vyoPoint pos,
                           const char* szCaption);

// The button a key stands for: the confirm key the first, the cancel key
// the second; 0 for any other key or event type.
i32 DialogKeyButton(i32 iType, i32 iCode);

// A fading dialog closed by its buttons: a click (with the click sound
// unless the button has none) or the key standing for a button presses it.
// Both count as handled; other keys and notifications do not.
class CButtonDialog : public vyoTiledDialog {
public:
    CButtonDialog() : vyoTiledDialog(true) {}
    // A scene does not own its controls: the dialog deletes its own.
    ~CButtonDialog() override { DeleteAllControls(); }
    bool OnKey(i32 iType, i32 iCode, i32 iChar) override;
    bool OnNotify(i32 iCode, i32 iValue) override;

protected:
    virtual void Press(i32 iButton) = 0;
    virtual bool HasClickSound(i32) const { return true; }
    // Closing, or closed: the answer is given, and a second press must not
    // change it.
    bool IsAnswered() { return IsFadingOut() || IsClosed(); }
};

// The text form shared by the message box and the consent dialog: a
// centred label and one button, or two for types 1 and 2, the second of
// image iSecondImage. Null captions take the type's own. Sizes and centres
// the dialog.
struct DialogTextBox {
    vyoTextControl* pLabel = nullptr;
    vyoButton* pFirst = nullptr;
    vyoButton* pSecond = nullptr;
    i32 iWidth = 0;
    i32 iHeight = 0;
};
DialogTextBox LayoutDialogTextBox(vyoTiledDialog* pDialog, CDialogImages& images, const char* szText, i32 iFrameKind,
                                  i32 iType, const char* szFirstCaption, const char* szSecondCaption,
                                  i32 iSecondImage);

// The text of string iStringId; a missing id gives an empty text and one
// log line, so no box ever shows the string table's placeholder.
const char* DialogString(i32 iStringId);
