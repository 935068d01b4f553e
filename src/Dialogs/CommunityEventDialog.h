#pragma once
// The dialog of a community poll: its question and the two answers to
// vote for.
#include "toolkit/vyoTiledDialog.h"

class CCommunityEventDialog : public vyoTiledDialog {
};
