#pragma once
// The game menu, opened from the house scene's menu button.
#include "toolkit/vyoTiledDialog.h"

class theGameMenuDialog : public vyoTiledDialog {
};
