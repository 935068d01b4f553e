/*
 * Fixes the row count at one and leaves the rest to the grid.
 */
#include "graphics/vyoImageStrip.h"

vyoImageStrip::vyoImageStrip(const char* szName, i32 iColumns)
    : vyoImageGrid(szName, iColumns, 1)
{
}

vyoImageStrip::~vyoImageStrip() = default;
