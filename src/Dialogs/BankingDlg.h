#pragma once
// The bank dialog: the balance, the daily interest and the balance of the
// week ahead.
#include "toolkit/vyoTiledDialog.h"

class CBankingDlg : public vyoTiledDialog {
};
