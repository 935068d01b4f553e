#pragma once
// Sound files written with libsndfile for the tests, and the damage that
// files from elsewhere arrive with: a VBR MP3 that lost its Xing header, a
// CAF whose data chunk has no size or is cut short.
#include "core/vyoTypes.h"
#include <string>
#include <vector>

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// Writes interleaved samples exactly as given (libsndfile format flags).
bool WriteShorts(const std::string& path, int format, int channels, const std::vector<i16>& samples);
bool WriteDoubles(const std::string& path, int format, int channels, const std::vector<double>& samples);

// Every frame of a file through CPlatformAudioFile, read until a read gives
// nothing; empty when it does not open.
std::vector<i16> DecodeAll(const std::string& path);

// The largest difference between two runs of n samples.
int MaxDifference(const i16* a, const i16* b, size_t n);

// A mono 44.1 kHz VBR MP3 of about four seconds whose first frames are the
// largest (a loud noisy second, then a quiet tone), written without its
// Xing header: a decoder that trusts a length guessed from the first frame
// stops far too early.
struct HeaderlessMp3 {
    bool bWritten = false;
    bool bHadXing = false;        // the writer's Xing or Info frame was cut out
    size_t uAudioFrames = 0;      // MPEG frames left in the file
    static constexpr size_t c_uFrameSamples = 1152;
    size_t DecodedLength() const { return uAudioFrames * c_uFrameSamples; }
};
HeaderlessMp3 WriteHeaderlessVbrMp3(const std::string& path);

// libsndfile's own frame count for a file (its guess, for an MP3).
i64 LibsndfileFrames(const std::string& path);
