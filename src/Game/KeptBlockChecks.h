#pragma once
// The checks of the blocks kept as bytes until their owners are built: what
// their documented layouts allow to refuse (flags that are 0 or 1, counts
// within their arrays, ids within their ranges, texts that end). An owner
// that lands brings its own check in its row of the block table.
#include "Game/RecordBlocks.h"

bool CheckKeptBlock(eRecordBlock eBlock, const u8* pBlock);
