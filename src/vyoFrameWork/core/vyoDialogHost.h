#pragma once
// What dialogs need of their owner: the stack they live on and the screen
// they lie over. The game state owns both and installs itself while it
// lives; tests install their own. Without a host a dialog is refused.
#include "core/vyoInstalled.h"
#include "core/vyoTypes.h"

class vyoDialog;

class vyoDialogHost : public vyoInstalled<vyoDialogHost> {
public:
    static constexpr i32 c_iMaxDialogs = 6;

    virtual ~vyoDialogHost() = default;
    virtual vyoDialog* GetTopDialog() const = 0;
    // At most c_iMaxDialogs entries; a push beyond is ignored.
    virtual void PushDialog(vyoDialog* pDialog) = 0;
    virtual void PopDialog() = 0;
    virtual i32 GetDialogCount() const = 0;
    // The id of the screen that is up; a tiled dialog closes when it changes.
    virtual i32 GetCurrentScreen() = 0;
};
