/*
 * Works out the format, sample position and duration of a RIFF/WAVE sound by walking its chunk
 * list, without decoding samples. The two public entry points wrap a byte buffer, one read from
 * disk and one handed in, in a bounds-checked reader callback and give it to the same parser. The
 * walk ends at the first data chunk, so the format and the optional frame count can affect the
 * length only when they come before it.
 */
#include "platform/media/WavInfo.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/storage/FileIo.h"

namespace platform {
namespace {

// Reads up to n bytes at an offset; returns how many it got.
using ReadAt = std::function<size_t(uint64_t offset, size_t n, uint8_t* out)>;

// Each byte is widened before its shift: a promoted int of 0x80 or more shifted by 24 would run
// into the sign bit. Reading bytewise also works at unaligned offsets and on hosts of either byte
// order.
uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}

constexpr int kMaxChunks = 1000;  // a header that long is no sound file of ours

Result<WavInfo> parse(const ReadAt& readAt, uint64_t fileSize) {
    uint8_t head[12];
    if (readAt(0, 12, head) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        return Error{"not a WAV file"};
    }
    WavInfo info;
    bool haveFormat = false;
    int64_t factFrames = -1;
    int byteRate = 0;
    uint64_t pos = 12;
    for (int n = 0; n < kMaxChunks && pos + 8 <= fileSize; ++n) {
        uint8_t ch[8];
        if (readAt(pos, 8, ch) != 8) break;
        // Held in 64 bits so that a declared size near 0xffffffff moves pos past the end of the
        // file and ends the loop, where 32 bits would wrap round to an earlier chunk.
        uint64_t size = le32(ch + 4);
        uint64_t body = pos + 8;
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            uint8_t f[40] = {};
            size_t got = readAt(body, size_t(std::min<uint64_t>(size, sizeof f)), f);
            if (got < 16) return Error{"WAV: format chunk too short"};
            info.formatTag = le16(f);
            info.channels = le16(f + 2);
            info.sampleRate = int(std::min<uint32_t>(le32(f + 4), 10'000'000));
            byteRate = int(std::min<uint32_t>(le32(f + 8), 0x7fffffff));
            info.blockAlign = le16(f + 12);
            info.bitsPerSample = le16(f + 14);
            // WAVE_FORMAT_EXTENSIBLE keeps the real format in the first two bytes of its GUID.
            if (info.formatTag == 0xfffe && got >= 26) info.formatTag = le16(f + 24);
            if (info.channels <= 0 || info.sampleRate <= 0 || info.blockAlign <= 0) {
                return Error{"WAV: invalid format"};
            }
            haveFormat = true;
        } else if (std::memcmp(ch, "fact", 4) == 0 && size >= 4) {
            uint8_t f[4];
            if (readAt(body, 4, f) == 4) factFrames = le32(f);
        } else if (std::memcmp(ch, "data", 4) == 0) {
            if (!haveFormat) return Error{"WAV: sample data before the format"};
            info.dataOffset = body;
            info.dataBytes = std::min<uint64_t>(size, fileSize > body ? fileSize - body : 0);
            int64_t frames = -1;
            if (info.formatTag == 1 || info.formatTag == 3) {
                // With blockAlign 2 and 44100 Hz, 88200 bytes are 44100 frames, which makes 1000
                // ms below. For other formats a block is not one frame, so the fact chunk's count
                // or the byte rate is used.
                frames = int64_t(info.dataBytes / uint64_t(info.blockAlign));
            } else if (factFrames >= 0) {
                frames = factFrames;
            }
            if (frames >= 0) {
                info.lengthMs = frames * 1000 / info.sampleRate;
            } else if (byteRate > 0) {
                info.lengthMs = int64_t(info.dataBytes * 1000 / uint64_t(byteRate));
            } else {
                return Error{"WAV: length unknown"};
            }
            return info;
        }
        // The padding byte is not part of the declared size: a chunk at 12 with size 5 has its
        // body at 20 and the next chunk at 26.
        pos = body + size + (size & 1);  // chunks are padded to an even size
    }
    return Error{"WAV: no sample data"};
}

}  // namespace

Result<WavInfo> readWavInfo(const std::string& path) {
    auto read = fileio::readRegular(path, FileKind::Sound);
    if (read.problem != fileio::ReadProblem::none) return Error{path + ": " + read.why};
    auto readAt = [&](uint64_t offset, size_t n, uint8_t* out) -> size_t {
        if (offset >= read.bytes.size()) return 0;
        size_t got = size_t(std::min<uint64_t>(n, read.bytes.size() - offset));
        std::memcpy(out, read.bytes.data() + offset, got);
        return got;
    };
    auto r = parse(readAt, read.bytes.size());
    if (!r) return Error{r.error() + ": " + path};
    return r;
}

Result<WavInfo> parseWavInfo(const std::vector<uint8_t>& bytes) {
    auto readAt = [&](uint64_t offset, size_t n, uint8_t* out) -> size_t {
        if (offset >= bytes.size()) return 0;
        size_t got = size_t(std::min<uint64_t>(n, bytes.size() - offset));
        std::memcpy(out, bytes.data() + offset, got);
        return got;
    };
    return parse(readAt, bytes.size());
}

}  // namespace platform
