#pragma once
// The settings record as the bytes a save writes it with, so that a test can
// fill a range of them and see which bytes an operation changes.
#include "Game/GameRecord.h"
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

using SettingsBytes = std::array<u8, SettingsRecord_c_uSize>;

inline SettingsBytes BytesOf(const SettingsRecord& settings)
{
    SettingsBytes bytes{};
    EXPECT_TRUE(WriteSettings(settings, bytes.data()));
    return bytes;
}

// Bytes uFrom to uEnd (exclusive) of the record become uValue.
inline void FillSettingsBytes(SettingsRecord& settings, u32 uFrom, u32 uEnd, u8 uValue)
{
    SettingsBytes bytes = BytesOf(settings);
    std::fill(bytes.begin() + uFrom, bytes.begin() + uEnd, uValue);
    EXPECT_TRUE(ReadSettings(settings, bytes.data(), SettingsRecord_c_uSize));
}
