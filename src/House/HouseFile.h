#pragma once
// Whole-file reads and writes of the house's small data files.
#include "core/vyoTypes.h"
#include <cstddef>

struct HouseFileRead {
    bool bOpened = false;
    size_t uBytes = 0;    // bytes read into the buffer
    bool bLonger = false; // the file holds more than the buffer took
};

// Reads at most uMax bytes of the file into pBuffer.
HouseFileRead ReadHouseFile(const char* szPath, void* pBuffer, size_t uMax);
// Replaces the file with the bytes; false when it cannot be written whole.
bool WriteHouseFile(const char* szPath, const void* pData, size_t uSize);
