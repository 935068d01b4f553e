// The weather's sounds through the sound bank: the rain loops while it
// rains, and a reset for another game silences it even when no new spell
// starts at once.
#include "SoundFolder.h"
#include "House/Weather.h"
#include "Utils/SoundIds.h"
#include "Utils/SoundTable.h"
#include "support/FakeTime.h"
#include "support/ScriptedRandom.h"

TEST_F(SoundFolderTest, ResettingTheWeatherSilencesTheRain)
{
    FakeTime time;
    WriteLevel(Renamed(CSoundTable::FindRow(eSound_Rain)->file, "caf"), 1000, 4410);
    CSoundBank::LoadAll();
    ScriptedRandom draws;
    draws.SetFallback(3);
    CWeather::SetKind(eWeather_Rain);
    ASSERT_TRUE(CSoundBank::IsPlaying(eSound_Rain));
    draws.Push(0, 100); // below 20: the clear sky comes with no spell started
    CWeather::Reset();
    EXPECT_FALSE(CSoundBank::IsPlaying(eSound_Rain));
    EXPECT_EQ(CWeather::GetKind(), eWeather_Clear);
}
