#pragma once
// The clinic's letter: a villager's infection and the medicine for each
// symptom.
#include "toolkit/vyoTiledDialog.h"

class theDiagnosisDialog : public vyoTiledDialog {
};
