/*
 * Hands out shared decoded pixels per file, doing the slow work (stat, read, decode) with mutex_
 * released so that other pictures stay available meanwhile. load() first tries the map entry under
 * the file's key and trusts it only if the file's stamp is unchanged; otherwise it marks the entry
 * as loading, decodes, and publishes the result under the lock. Threads that find the loading mark
 * sleep on loaded_ and then look the entry up again. The weak pointer in an entry lets unused
 * pixels go, and prune() later removes the empty entry.
 */
#include "platform/media/PictureStore.h"

#include <sys/stat.h>

#include <filesystem>
#include <span>

#include "platform/media/ImageCodec.h"
#include "platform/storage/FileIo.h"

namespace platform {
namespace {

// Gives different spellings of one path the same key: with /data as the working directory,
// "pics/../a.png" becomes "/data/a.png". The work is on the text, so symbolic links are not
// resolved.
std::string keyOf(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    return (ec ? std::filesystem::path(path) : p).lexically_normal().string();
}

}  // namespace

PictureStore& PictureStore::shared() {
    static auto* store = new PictureStore();
    return *store;
}

// On failure out is left untouched. Seconds and nanoseconds are joined into one number, so 2 s and
// 5 ns give 2'000'000'005, and two writes within the same second can still differ.
bool PictureStore::stampOf(const std::string& path, Stamp& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    out.size = uint64_t(st.st_size);
    out.inode = uint64_t(st.st_ino);
    out.device = uint64_t(st.st_dev);
    out.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return true;
}

Result<PictureStore::Picture> PictureStore::load(const std::string& path, Keep keep) {
    const std::string key = keyOf(path);
    std::unique_lock lock(mutex_);
    for (;;) {
        auto it = entries_.find(key);
        if (it == entries_.end()) break;
        if (it->second.loading) {
            // After waking, the search starts over: a failed load has erased the entry, and the
            // first waiter to find it gone loads the file itself.
            loaded_.wait(lock);
            continue;
        }
        // The strong pointer keeps the pixels alive while the lock is released for the stat below.
        SharedPixels held = it->second.kept ? it->second.kept : it->second.used.lock();
        if (!held) break;
        const Stamp was = it->second.stamp;
        const size_t bytes = it->second.fileBytes;
        lock.unlock();
        Stamp now;
        const bool same = stampOf(key, now) && now == was;
        lock.lock();
        if (!same) break;
        it = entries_.find(key);  // the map may have changed while unlocked
        if (it != entries_.end() && keep == Keep::ForTheRun && !it->second.kept) it->second.kept = held;
        return Picture{std::move(held), bytes};
    }
    Entry& entry = entries_[key];
    entry.loading = true;
    lock.unlock();

    // The stamp is taken before the read: a file replaced in between is read again next time.
    Stamp stamp;
    const bool stamped = stampOf(key, stamp);
    fileio::ReadOutcome read = fileio::readRegular(key, FileKind::Picture);
    Result<PixelBuffer> decoded = Error{};
    if (read.problem == fileio::ReadProblem::absent) {
        decoded = Error{"picture file not found: " + key};
    } else if (read.problem != fileio::ReadProblem::none) {
        decoded = Error{"picture file " + key + ": " + read.why};
    } else {
        decoded = decodeImage(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(read.bytes.data()), read.bytes.size()));
        if (!decoded) decoded = Error{"picture file " + key + ": " + decoded.error()};
    }
    const size_t fileBytes = read.bytes.size();

    lock.lock();
    Result<Picture> out = Error{decoded.ok() ? std::string() : decoded.error()};
    Entry& done = entries_[key];
    done.loading = false;
    if (decoded.ok()) {
        auto pixels = std::make_shared<const PixelBuffer>(std::move(decoded.value()));
        done.used = pixels;
        done.kept = keep == Keep::ForTheRun ? pixels : nullptr;
        done.stamp = stamped ? stamp : Stamp{};
        done.fileBytes = fileBytes;
        ++decodes_;
        // The local pixels still owns the new picture here, so pruning cannot take its entry for
        // an expired one.
        if (++insertsSincePrune_ >= 64) prune();
        out = Picture{std::move(pixels), fileBytes};
    } else {
        entries_.erase(key);
    }
    lock.unlock();
    // All waiters are woken because one condition variable serves every key; those waiting for
    // another file go back to sleep.
    loaded_.notify_all();
    return out;
}

// The caller must hold mutex_. Loading entries are spared, since they can have no pixels yet and
// still carry the mark others wait on.
void PictureStore::prune() {
    insertsSincePrune_ = 0;
    std::erase_if(entries_, [](const auto& e) {
        return !e.second.loading && !e.second.kept && e.second.used.expired();
    });
}

uint64_t PictureStore::decodes() const {
    std::lock_guard lock(mutex_);
    return decodes_;
}

size_t PictureStore::heldPictures() const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& [key, e] : entries_)
        if (e.kept || !e.used.expired()) ++n;
    return n;
}

// Counts decoded pixels at four bytes each, so a picture of 5,000 pixels adds 20,000 bytes,
// whatever its file size.
size_t PictureStore::heldBytes() const {
    std::lock_guard lock(mutex_);
    size_t bytes = 0;
    for (const auto& [key, e] : entries_) {
        SharedPixels p = e.kept ? e.kept : e.used.lock();
        if (p) bytes += p->pixels.size() * sizeof(uint32_t);
    }
    return bytes;
}

}  // namespace platform
