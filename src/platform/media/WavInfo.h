#pragma once
// Reads what the sound layer needs to know of a WAV file from its header alone: the format and,
// above all, the length in milliseconds, which both mixers report and the silent mixer times its
// completions by. Used by Sound (loading named sounds) and by the tests of the sound generator.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace platform {

struct WavInfo {
    int formatTag = 0;  // 1 integer PCM, 3 float PCM; others (ADPCM ...) are passed on to the mixer
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    uint64_t dataOffset = 0;  // where the sample data starts in the file
    uint64_t dataBytes = 0;   // sample data present in the file (a declared size past the end is cut)
    int64_t lengthMs = 0;     // whole milliseconds, fractions cut
};

// Reads the file whole (a sound file is under the cap of its kind, fileio::readCap).
Result<WavInfo> readWavInfo(const std::string& path);
Result<WavInfo> parseWavInfo(const std::vector<uint8_t>& bytes);

}  // namespace platform
