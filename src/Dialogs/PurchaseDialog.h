#pragma once
// The store's question before an item is bought, or why it cannot be
// bought now.
#include "toolkit/vyoTiledDialog.h"

class thePurchaseDialog : public vyoTiledDialog {
};
