#include "platform/storage/Store.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/FileIo.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoreCodec.h"

namespace platform {
Store::Store(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {
    load();
}

void Store::load() {
    fileio::ReadOutcome read = fileio::readRegular(path_, FileKind::Store);
    if (read.problem == fileio::ReadProblem::absent) return;  // a store never flushed starts empty
    if (read.problem == fileio::ReadProblem::unreadable) {
        loadState_ = LoadState::unreadable;
        held_ = true;
        heldReported_ = true;
        logWarn("store '", name_, "': ", path_, " ", read.why,
                "; left as it is, and nothing is saved to it in this run");
        return;
    }
    std::string why;
    if (read.problem == fileio::ReadProblem::none) {
        auto decoded = decodeStore(read.bytes);
        if (decoded) {
            values_ = std::move(*decoded);
            loadState_ = LoadState::loaded;
            return;
        }
        why = "not a readable store: " + decoded.error();
    } else {
        why = read.why;
    }
    // Kept aside rather than overwritten by the next flush, so nothing on disk is lost.
    loadState_ = LoadState::setAside;
    auto aside = fileio::moveAsideKept(path_, ".corrupt");
    logWarn("store '", name_, "': ", path_, " ", why, "; ",
            aside ? "kept aside as " + *aside : "could not move it aside: " + aside.error(),
            "; starting empty");
    if (!aside) {
        // Still in the way: a flush would replace it.
        held_ = true;
        heldReported_ = true;
    }
}

const StoreValue* Store::get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void Store::set(std::string_view key, StoreValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
        return;
    } else {
        it->second = std::move(value);
    }
    dirty_ = true;
}

void Store::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Store::clear() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

Status Store::flush() {
    if (!dirty_) return Status::success();
    if (held_) {
        if (!heldReported_) logWarn("store '", name_, "': not saved in this run; its file could not be read");
        heldReported_ = true;
        return Error{"the store's writes are held"};
    }
    auto text = encodeStore(values_);
    if (!text) {
        logWarn("store '", name_, "': not flushed: ", text.error());
        return Error{text.error()};
    }
    Status written = fileio::writeAtomic(path_, *text, true);
    if (!written) {
        logWarn("store '", name_, "': flush to ", path_, " failed: ", written.error());
        return written;
    }
    dirty_ = false;
    return Status::success();
}

Stores::Stores(std::string storageDir) : storageDir_(std::move(storageDir)) {
    // Temporary files of a flush cut short by a crash; the stores they belonged to are intact.
    fileio::removeStaleTemps(folder());
}

Store& Stores::open(std::string_view name) {
    auto it = open_.find(name);
    if (it != open_.end()) return *it->second;
    std::string file = sanitizeFileName(name);
    if (file != name)
        logWarn("store name '", sanitizeFileName(name), "' is not a plain file name; sanitised");
    auto store = std::make_unique<Store>(std::string(name), folder() + "/" + file + ".json");
    Store& ref = *store;
    open_.emplace(std::string(name), std::move(store));
    return ref;
}

}  // namespace platform
