/*
 * Keeps named key-value stores in memory and moves them to and from a backend. Opening a store
 * loads its backend at once; later changes touch only the value map and the set of changed keys,
 * until flush passes both to the backend. That set decides whether a flush has work, and a hold
 * flag, raised when existing data could not be read, blocks the write. The registry owns the
 * stores by name, and the references it returns point to those owned objects.
 */
#include "platform/storage/Store.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/FileIo.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoreCodec.h"

namespace platform {

StoreBackend::Loaded FileStoreBackend::load() {
    Loaded out;
    fileio::ReadOutcome read = fileio::readRegular(path_, FileKind::Store);
    if (read.problem == fileio::ReadProblem::absent) return out;  // a store never flushed starts empty
    if (read.problem == fileio::ReadProblem::unreadable) {
        out.state = StoreLoadState::unreadable;
        out.holdWrites = true;
        logWarn("store '", name_, "': ", path_, " ", read.why,
                "; left as it is, and nothing is saved to it in this run");
        return out;
    }
    std::string why;
    // Only bytes that were read without a problem are decoded; a failed decode and the remaining
    // read problems share the path below that moves the file aside.
    if (read.problem == fileio::ReadProblem::none) {
        auto decoded = decodeStore(read.bytes);
        if (decoded) {
            out.values = std::move(*decoded);
            out.state = StoreLoadState::loaded;
            return out;
        }
        why = "not a readable store: " + decoded.error();
    } else {
        why = read.why;
    }
    // Kept aside rather than overwritten by the next flush, so nothing on disk is lost.
    out.state = StoreLoadState::setAside;
    auto aside = fileio::moveAsideKept(path_, ".corrupt");
    logWarn("store '", name_, "': ", path_, " ", why, "; ",
            aside ? "kept aside as " + *aside : "could not move it aside: " + aside.error(),
            "; starting empty");
    // Still in the way: a flush would replace it.
    if (!aside) out.holdWrites = true;
    return out;
}

// The set of changed keys is ignored, since the file is replaced whole.
Status FileStoreBackend::write(const StoreRecord& values, const StoreKeys&) {
    auto text = encodeStore(values);
    if (!text) return Error{text.error()};
    return fileio::writeAtomic(path_, *text, true);
}

Store::Store(std::string name, std::string path)
    : Store(name, std::make_unique<FileStoreBackend>(name, std::move(path))) {}

Store::Store(std::string name, std::unique_ptr<StoreBackend> backend)
    : name_(std::move(name)), backend_(std::move(backend)) {
    load();
}

Store::~Store() = default;

void Store::load() {
    StoreBackend::Loaded loaded = backend_->load();
    loadState_ = loaded.state;
    values_ = std::move(loaded.values);
    if (loaded.holdWrites) {
        held_ = true;
        // Keeps flush from logging a second warning about the same hold.
        heldReported_ = true;  // the backend said why
    }
}

const StoreValue* Store::get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void Store::changedKey(std::string_view key) {
    // The lookup takes the view as it is, so a key already marked costs no new string.
    if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

void Store::set(std::string_view key, StoreValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
        // Setting an equal value marks nothing, so a flush after it can still find no work.
        return;
    } else {
        it->second = std::move(value);
    }
    changedKey(key);
}

void Store::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // Marked before the erase, because key may be a view into the very entry about to go;
    // changedKey makes its own copy.
    changedKey(key);
    values_.erase(it);
}

void Store::clear() {
    for (const auto& [key, value] : values_) changedKey(key);
    values_.clear();
}

void Store::restore(Snapshot s) {
    // Values and changed keys go back together; restoring the values alone would leave the next
    // flush with a wrong idea of what to write. The hold flags are not part of a snapshot.
    values_ = std::move(s.values);
    changed_ = std::move(s.changed);
}

Status Store::flush() {
    // Tested before the hold, so a held store with nothing changed still reports success.
    if (changed_.empty()) return Status::success();
    if (held_) {
        if (!heldReported_)
            logWarn("store '", name_, "': not saved in this run; what it keeps could not be read");
        heldReported_ = true;
        return Error{"the store's writes are held"};
    }
    Status written = backend_->write(values_, changed_);
    if (!written) {
        logWarn("store '", name_, "': not saved: ", written.error());
        return written;
    }
    // Reached only after a successful write; a failed one returns above with the keys still
    // marked, so the next flush tries them again.
    changed_.clear();
    return Status::success();
}

Stores::Stores(std::string storageDir) : storageDir_(std::move(storageDir)) {
    // Temporary files of a flush cut short by a crash; the stores they belonged to are intact.
    fileio::removeStaleTemps(folder());
}

std::string Stores::filePath(std::string_view name) const {
    return folder() + "/" + sanitizeFileName(name) + ".json";
}

Store& Stores::open(std::string_view name) {
    auto it = open_.find(name);
    if (it != open_.end()) return *it->second;
    if (sanitizeFileName(name) != name)
        logWarn("store name '", sanitizeFileName(name), "' is not a plain file name; sanitised");
    auto store = std::make_unique<Store>(std::string(name), filePath(name));
    Store& ref = *store;
    open_.emplace(std::string(name), std::move(store));
    return ref;
}

Store& Stores::adopt(std::string_view name, std::unique_ptr<StoreBackend> backend) {
    auto store = std::make_unique<Store>(std::string(name), std::move(backend));
    Store& ref = *store;
    // Replacing an entry destroys the Store that was there, and references handed out for it
    // earlier become invalid.
    open_.insert_or_assign(std::string(name), std::move(store));
    return ref;
}

}  // namespace platform
