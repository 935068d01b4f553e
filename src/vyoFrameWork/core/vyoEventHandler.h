#pragma once
// Base of everything that receives input. The three handlers each return
// whether they consumed the event; the defaults consume nothing.
#include "core/vyoTypes.h"

// Mouse event types (the touch queue's type + 1); points are game pixels.
enum eMouseType : i32 {
    eMouse_Move = 1,
    eMouse_Down = 2,
    eMouse_Up = 3,
};

// Key event types. eKey_Char carries code 0 and the character (8 is
// backspace, 10 the end of input); eKey_Code carries a key code.
enum eKeyType : i32 {
    eKey_Char = 5,
    eKey_Code = 6,
};

// Key codes that dialogs treat as their cancel and OK buttons.
enum eKeyCode : i32 {
    eKeyCode_Cancel = 1000,
    eKeyCode_Confirm = 1003,
};
// The first of three key codes that only debug settings act on.
constexpr i32 c_iFirstDebugKeyCode = 1022;

// Notification codes. Codes with eNotify_Broadcast set pass modal entries
// and reach every registered handler.
enum eNotify : i32 {
    eNotify_ControlClicked = 8,  // value: control id; to the owning scene
    eNotify_ControlDropped = 9,  // value: button id; to the owning scene
    eNotify_TextFocus = 10,      // value: field id; through the registry
    eNotify_TextDone = 11,       // value: field id; to the owning scene
    eNotify_TextChanged = 12,    // value: field id; through the registry
    eNotify_Broadcast = 0x8000,
    eNotify_AppActive = 0x8001,  // value: 1 active, 0 inactive
    eNotify_MusicMute = 0x8002,  // value: 1 muted, 0 restored
    eNotify_SoundMute = 0x8003,  // value: 1 muted, 0 restored
};

// Interest flags of a registration; other bits are ignored.
enum eEventMask : i32 {
    eEventMask_Mouse = 1,
    eEventMask_Key = 2,
    eEventMask_Notify = 4,
    // What scenes and dialogs register with while active.
    eEventMask_Scene = 15,
};

class vyoEventHandler {
public:
    virtual ~vyoEventHandler() = default;
    virtual bool OnMouse(i32 iType, vyoPoint pt);
    virtual bool OnKey(i32 iType, i32 iCode, i32 iChar);
    virtual bool OnNotify(i32 iCode, i32 iValue);
};
