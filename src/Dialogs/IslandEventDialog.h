#pragma once
// The dialog of an island event: its title, a portrait, the text and its
// answers.
#include "toolkit/vyoTiledDialog.h"

class CIslandEventDialog : public vyoTiledDialog {
};
