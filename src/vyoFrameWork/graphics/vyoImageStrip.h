#pragma once
// A grid of one row: columns frames side by side.
#include "graphics/vyoImageGrid.h"

class vyoImageStrip : public vyoImageGrid {
public:
    vyoImageStrip(const char* szName, i32 iColumns);
    ~vyoImageStrip() override;
};
