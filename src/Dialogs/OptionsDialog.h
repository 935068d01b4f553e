#pragma once
// The options dialog: volumes, music switches, pausing, day and night
// reversed, and the early eviction.
#include "toolkit/vyoTiledDialog.h"

class theOptionsDialog : public vyoTiledDialog {
};
