#pragma once
// The family tree scene's dialog about one member of the family.
#include "toolkit/vyoTiledDialog.h"

class CFamilyTreeInfoDlg : public vyoTiledDialog {
};
