#pragma once
// PictureStore: the decoded pictures of picture files, one per file for the whole process, shared
// by everything that shows them: the catalogue preload (through PictureLoader), the symbol
// library's picture children (the studio's thumbnails among them) and the design object's
// fallback for a catalogue picture the preload has not reached yet. A picture is read and decoded
// once; whoever asks for it again gets the same pixels, so a thumbnail costs no picture memory
// beyond the catalogue picture it shows.
//
// Pictures are keyed by the file's normalised absolute path and checked against its size,
// modification time and file number, so a file replaced on disk is read again. Pictures of the
// application folder are kept for the run (ForTheRun: a fixed set the game shows again and
// again); others (pictures in app storage) only while something still holds their pixels.
//
// Safe to call from any thread: PictureLoader reads and decodes on the loop's workers, the
// symbol library on the loop. A picture one thread is decoding is waited for by another rather
// than decoded twice.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/core/PixelBuffer.h"
#include "platform/core/Result.h"

namespace platform {

class PictureStore {
  public:
    // The process's store. Never destroyed, so pictures stay valid for anything held by globals.
    static PictureStore& shared();

    enum class Keep { WhileUsed, ForTheRun };
    struct Picture {
        SharedPixels pixels;
        size_t fileBytes = 0;  // the size of the file it was decoded from
    };

    // The picture of the file at path (absolute), from the store or read and decoded now on the
    // calling thread. Errors name the file: "picture file not found: PATH", "picture file PATH:
    // why". A failure is not kept: the next call tries again.
    Result<Picture> load(const std::string& path, Keep keep);

    // What the store has done and holds, for tests and benchmarks.
    uint64_t decodes() const;
    size_t heldPictures() const;
    size_t heldBytes() const;

  private:
    struct Stamp {
        uint64_t size = 0, inode = 0, device = 0;
        int64_t mtimeNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        std::weak_ptr<const PixelBuffer> used;
        SharedPixels kept;  // ForTheRun
        Stamp stamp;
        size_t fileBytes = 0;
        bool loading = false;
    };
    static bool stampOf(const std::string& path, Stamp& out);
    void prune();

    mutable std::mutex mutex_;
    std::condition_variable loaded_;
    std::unordered_map<std::string, Entry> entries_;
    uint64_t decodes_ = 0;
    size_t insertsSincePrune_ = 0;
};

}  // namespace platform
