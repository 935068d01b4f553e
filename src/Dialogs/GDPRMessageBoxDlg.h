#pragma once
// The consent dialog: the terms of service and the privacy policy,
// accepted before playing.
#include "toolkit/vyoTiledDialog.h"

class theGDPRMessageBoxDlg : public vyoTiledDialog {
};
