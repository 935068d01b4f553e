#pragma once
// Small synthesiser for the generated bundle's sounds: every sound is made
// from its name, so the same name always gives the same samples.
#include <cstdint>
#include <string>
#include <vector>

enum class SynthKind { Ping, Noise, Voice };

// Which kind of sound suits a sound-table key.
SynthKind KindForKey(const std::string& key);
// A short mono effect at the given rate.
std::vector<int16_t> MakeEffect(const std::string& key, int rate);
// A short mono tune for a music track.
std::vector<int16_t> MakeTune(int track, int rate, double seconds);
