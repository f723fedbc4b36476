#pragma once
// Named persistent key-value stores with an explicit flush: the saved game ("Modivane",
// "MDV_coin"), the achievement table, the push badges.
//
// Writes change memory only; flush() writes the whole store at once to
// <app storage>/stores/<name>.json (see StoreCodec.h for the form) through a temporary file,
// fsync and rename, so after a crash the file holds one complete state, the last flushed or
// the one before. A file that is damaged (not a store, a newer format, not a regular file, larger
// than fileio::kMaxReadBytes) is moved aside to <name>.json.corrupt-<time> (the last few kept)
// with a warning and the store starts empty. A file that exists but cannot be read now (no
// permission, I/O error) is left where it is: the store starts empty and holds its writes, so
// a flush never replaces data it could not read. Opening a store never fails.
//
// Stores::open() gives the same Store for the same name for as long as the Stores lives; the
// host makes one Stores for app storage and installs it as current.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Installed.h"
#include "platform/core/Result.h"
#include "platform/storage/StoreValue.h"

namespace platform {

class Store {
  public:
    // What opening found on disk.
    enum class LoadState {
        fresh,       // no file yet
        loaded,      // the file was read
        setAside,    // the file was damaged and moved aside
        unreadable,  // the file is there but could not be read; writes are held
    };

    Store(std::string name, std::string path);

    LoadState loadState() const { return loadState_; }
    // While held, flush() writes nothing (and says so once). An unreadable store starts held; the
    // saved game holds a healthy store too when its partner could not be read.
    void holdWrites() { held_ = true; }
    bool writesHeld() const { return held_; }

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

    // nullptr when the key is absent (never written, or erased); a null value is not absent.
    const StoreValue* get(std::string_view key) const;
    bool has(std::string_view key) const { return get(key) != nullptr; }
    void set(std::string_view key, StoreValue value);
    void erase(std::string_view key);
    void clear();
    const StoreRecord& values() const { return values_; }

    // Writes the store to its file when it changed since the last flush (or load). A failed flush
    // logs, keeps the values in memory and leaves the file as it was.
    Status flush();

  private:
    void load();

    std::string name_;
    std::string path_;
    StoreRecord values_;
    bool dirty_ = false;
    bool held_ = false;
    bool heldReported_ = false;
    LoadState loadState_ = LoadState::fresh;
};

class Stores : public Installed<Stores> {
  public:
    // storageDir is app storage; the files live in its "stores" folder.
    explicit Stores(std::string storageDir);

    // Loads the store on first use. A name that is not a plain file name is passed through
    // sanitizeFileName for its file, so it cannot reach outside the stores folder.
    Store& open(std::string_view name);

    std::string folder() const { return storageDir_ + "/stores"; }

  private:
    std::string storageDir_;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> open_;
};

}  // namespace platform
