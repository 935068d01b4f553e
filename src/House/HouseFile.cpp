/*
 * Moves whole binary files through stdio in one call each, reporting failure by return value.
 */
#include "House/HouseFile.h"
#include <cstdio>

HouseFileRead ReadHouseFile(const char* szPath, void* pBuffer, size_t uMax)
{
    HouseFileRead result;
    FILE* pFile = std::fopen(szPath, "rb");
    if (!pFile)
        return result;
    result.bOpened = true;
    result.uBytes = std::fread(pBuffer, 1, uMax, pFile);
    // Tries one byte past uMax: only this tells a longer file from one that just fits.
    result.bLonger = std::fgetc(pFile) != EOF;
    std::fclose(pFile);
    return result;
}

bool WriteHouseFile(const char* szPath, const void* pData, size_t uSize)
{
    FILE* pFile = std::fopen(szPath, "wb");
    if (!pFile)
        return false;
    bool bOk = std::fwrite(pData, 1, uSize, pFile) == uSize;
    // Closing flushes buffered bytes, so a failed close means a failed write.
    return std::fclose(pFile) == 0 && bOk;
}
