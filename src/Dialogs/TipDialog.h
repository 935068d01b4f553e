#pragma once
// The tutorial tip dialog, shown without blocking the scene under it.
#include "toolkit/vyoTiledDialog.h"

class theTipDialog : public vyoTiledDialog {
};
