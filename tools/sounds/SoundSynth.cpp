/*
 * Synthesises mono 16-bit samples by arithmetic alone, keeping no state between calls. An effect's
 * key is used twice: the words in it choose noise, voice or ping, and its hash varies the details
 * within that kind. A tune is instead a seeded walk over a fixed scale. Both compute each sample
 * as a double, shape it with Envelope and convert it last with ToSample.
 */
#include "SoundSynth.h"
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

uint32_t Hash(const std::string& s)
{
    // 32-bit FNV-1a; the multiplication is meant to wrap, and another constant would change how
    // the effects sound.
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// A deterministic noise source (the tool's own, not the game's randomness).
struct Noise {
    uint32_t state;
    double Next()
    {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat soonest, so only the top 24 are used: 0 to
        // 16777215 becomes -1 to just below 1.
        return (double)(state >> 8) / 8388608.0 - 1.0;
    }
};

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

int16_t ToSample(double v)
{
    if (v > 1.0)
        v = 1.0;
    if (v < -1.0)
        v = -1.0;
    // Needs the clamp above: 1.0 gives 32000, but 1.1 would give 35200, which int16_t cannot hold.
    return (int16_t)std::lround(v * 32000.0);
}

// Attack of 5 ms, then an exponential fall.
double Envelope(double t, double length, double fall)
{
    double attack = t < 0.005 ? t / 0.005 : 1.0;
    // The last 10 ms fall linearly to zero, so that the end does not click. Past length the factor
    // would turn negative, so t must stay within it.
    double release = t > length - 0.01 ? (length - t) / 0.01 : 1.0;
    return attack * release * std::exp(-fall * t);
}

} // namespace

SynthKind KindForKey(const std::string& key)
{
    static const char* const noisy[] = {"Rain", "Creek", "Wind", "Fire", "Shower", "Crickets", "Boiling", "Frying",
                                        "Sweeping", "Sanding", "Sawing", "Spray", "Toilet", "Faucet", "Sink",
                                        "Crowd", "Laundry", "Hail", "Blender", "Mix", "Typing", "Scraping",
                                        "Digging", "Dirt", "Brush", "Chopping", "Walking", "Cleaning", "Thunder"};
    static const char* const voiced[] = {"male", "Male", "Ohkid", "Ohman", "Ohwoman", "OhWoman", "Hmm", "Giggle",
                                         "giggle", "Mumble", "Snor", "Babytalk", "Babygurgle", "kidsnoise", "Cough",
                                         "Sneeze", "Hicup", "Kiss", "Yay", "Hey", "huh", "Ewww", "Whiney", "Pain",
                                         "Throat", "Gulp", "Ahh"};
    // Noise is tried first, so a key holding both "Walking" and "male" is noise. Matching is
    // case-sensitive.
    for (const char* part : noisy)
        if (Contains(key, part))
            return SynthKind::Noise;
    for (const char* part : voiced)
        if (Contains(key, part))
            return SynthKind::Voice;
    return SynthKind::Ping;
}

std::vector<int16_t> MakeEffect(const std::string& key, int rate)
{
    const uint32_t h = Hash(key);
    const SynthKind kind = KindForKey(key);
    // Voices and pings last 0.12 to 0.40 s; a remainder of 28 gives the longest.
    const double length = kind == SynthKind::Noise ? 0.5 : 0.12 + (h % 29) / 100.0;
    std::vector<int16_t> out((size_t)(length * rate));
    Noise noise{h | 1u};
    double low = 0.0;
    // Voices: a child, a woman or a man by the key; pings spread by the hash.
    double pitch = Contains(key, "kid") || Contains(key, "Child") || Contains(key, "Baby") ? 420.0
                   : Contains(key, "emale") || Contains(key, "woman") || Contains(key, "Woman") ? 260.0
                   : 140.0;
    const double ping = 300.0 + (h >> 8) % 1200;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = (double)i / rate;
        double v = 0.0;
        switch (kind) {
        case SynthKind::Noise:
            // A one-pole low-pass: low moves 5% to 54% of the way to each new noise value, and a
            // smaller share sounds duller.
            low += (noise.Next() - low) * (0.05 + (h % 50) / 100.0);
            v = 0.6 * low * Envelope(t, length, 0.5);
            break;
        case SynthKind::Voice: {
            double f = pitch * (1.0 + 0.15 * std::sin(2 * kPi * 5.0 * t) - 0.3 * t);
            double phase = 2 * kPi * f * t;
            v = 0.5 * (std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase)) *
                Envelope(t, length, 4.0);
            break;
        }
        case SynthKind::Ping:
            v = 0.6 * (std::sin(2 * kPi * ping * t) + 0.3 * std::sin(2 * kPi * ping * 2.01 * t)) *
                Envelope(t, length, 12.0);
            break;
        }
        out[i] = ToSample(v);
    }
    return out;
}

std::vector<int16_t> MakeTune(int track, int rate, double seconds)
{
    // A pentatonic line, one note every quarter second, a different walk
    // per track.
    static const double scale[] = {261.63, 293.66, 329.63, 392.00, 440.00, 523.25, 587.33, 659.25};
    const double note = 0.25;
    std::vector<int16_t> out((size_t)(seconds * rate));
    uint32_t walk = 7u + (uint32_t)track * 2654435761u;
    // track must not be negative, or the remainder would index before the scale.
    int degree = track % 8;
    double freq = scale[degree];
    for (size_t i = 0; i < out.size(); ++i) {
        double t = (double)i / rate;
        double inNote = std::fmod(t, note);
        // The pitch changes only as a note begins, where the envelope is near zero, so the jump is
        // not heard.
        if (i > 0 && inNote < 1.0 / rate) {
            walk = walk * 1103515245u + 12345u;
            // Moves -2 to 2 degrees; the added 8 keeps the sum from going negative, so degree 0
            // with -2 wraps to 6.
            degree = (degree + (int)((walk >> 16) % 5) - 2 + 8) % 8;
            freq = scale[degree] / (track == 0 ? 2.0 : 1.0);
        }
        double v = 0.35 * std::sin(2 * kPi * freq * t) * Envelope(inNote, note, 6.0);
        out[i] = ToSample(v);
    }
    return out;
}
