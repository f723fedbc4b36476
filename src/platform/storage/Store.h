#pragma once
// Named persistent key-value stores with an explicit flush: the saved game ("Modivane",
// "MDV_coin"), the achievement table, the push badges.
//
// Writes change memory only; flush() hands what changed to the store's backend, which keeps it
// between runs. The default backend is a file, <app storage>/stores/<name>.json (see StoreCodec.h
// for the form), written whole through a temporary file, fsync and rename, so after a crash the
// file holds one complete state, the last flushed or the one before. A file that is damaged (not a
// store, a newer format, not a regular file, larger than fileio::kMaxReadBytes) is moved aside to
// <name>.json.corrupt-<time> with a warning and the store starts empty. A file that exists but
// cannot be read now (no permission, I/O error) is left where it is: the store starts empty and
// holds its writes, so a flush never replaces data it could not read. Opening a store never fails.
//
// The saved game's two stores use a backend of the game state's own instead (rows of its working
// database, written inside the game action's transaction): Stores::adopt puts such a store under
// its name.
//
// Stores::open() gives the same Store for the same name for as long as the Stores lives; the
// host makes one Stores for app storage and installs it as current.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Installed.h"
#include "platform/core/Result.h"
#include "platform/storage/StoreValue.h"

namespace platform {

// What opening found where the store is kept.
enum class StoreLoadState {
    fresh,       // nothing kept yet
    loaded,      // the values were read
    setAside,    // what was kept was damaged and moved aside
    unreadable,  // it is there but could not be read; writes are held
};

using StoreKeys = std::set<std::string, std::less<>>;

// Where a store keeps its values between runs.
class StoreBackend {
  public:
    virtual ~StoreBackend() = default;
    struct Loaded {
        StoreLoadState state = StoreLoadState::fresh;
        StoreRecord values;
        bool holdWrites = false;  // a write now could replace something that was not read
    };
    virtual Loaded load() = 0;
    // Makes values durable. `changed` names the keys set or erased since the last write that
    // succeeded (a key of it missing from values was erased); a backend may write more.
    virtual Status write(const StoreRecord& values, const StoreKeys& changed) = 0;
};

// The file backend described above.
class FileStoreBackend : public StoreBackend {
  public:
    FileStoreBackend(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}
    Loaded load() override;
    Status write(const StoreRecord& values, const StoreKeys& changed) override;
    const std::string& path() const { return path_; }

  private:
    std::string name_;
    std::string path_;
};

class Store {
  public:
    using LoadState = StoreLoadState;

    // A store kept in a file at path.
    Store(std::string name, std::string path);
    Store(std::string name, std::unique_ptr<StoreBackend> backend);
    ~Store();

    LoadState loadState() const { return loadState_; }
    // While held, flush() writes nothing (and says so once). An unreadable store starts held.
    void holdWrites() { held_ = true; }
    bool writesHeld() const { return held_; }

    const std::string& name() const { return name_; }

    // nullptr when the key is absent (never written, or erased); a null value is not absent.
    const StoreValue* get(std::string_view key) const;
    bool has(std::string_view key) const { return get(key) != nullptr; }
    void set(std::string_view key, StoreValue value);
    void erase(std::string_view key);
    void clear();
    const StoreRecord& values() const { return values_; }

    // Hands what changed since the last flush (or load) to the backend. A failed flush logs, keeps
    // the values in memory, still counts them as changed, and leaves what was kept as it was.
    Status flush();

    // The values and what is still to be flushed, for a caller that may have to undo a run of
    // changes and flushes (a refused game action) as a whole.
    struct Snapshot {
        StoreRecord values;
        StoreKeys changed;
    };
    Snapshot snapshot() const { return {values_, changed_}; }
    void restore(Snapshot s);
    // The keys still to be flushed, and a way to count keys as such again when the write that took
    // them was undone afterwards (a transaction that did not commit).
    const StoreKeys& pending() const { return changed_; }
    void markPending(const StoreKeys& keys) { changed_.insert(keys.begin(), keys.end()); }

  private:
    void load();
    void changedKey(std::string_view key);

    std::string name_;
    std::unique_ptr<StoreBackend> backend_;
    StoreRecord values_;
    StoreKeys changed_;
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
    // Puts a store kept by backend under name (loading it now); open(name) gives it from then on.
    // A store already open under that name is replaced, so call it before anything opens it.
    Store& adopt(std::string_view name, std::unique_ptr<StoreBackend> backend);

    std::string folder() const { return storageDir_ + "/stores"; }
    // The file a file-kept store of that name uses.
    std::string filePath(std::string_view name) const;

  private:
    std::string storageDir_;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> open_;
};

}  // namespace platform
