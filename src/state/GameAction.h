#pragma once
// GameAction: one game action (a production start, an instant finish, a delivery with its payout, a
// collected reward, a daily bonus, a rating, the start wallet) kept whole or not at all. The action
// opens one on the stack before it changes anything; every row it writes and every
// flushSharedObjectData or flushCoinDB inside it join one transaction of the working database, and
// commit() ends it with one durable commit. When that commit (or anything inside it) fails - a full
// disk, a read-only file, a lock held past the busy timeout - the action is refused as a whole: the
// database is as it was, the saved statics and the two stores are put back as they were when the
// action began, whatever else the action registered with onRefused is undone, the player is told
// (RefusedActionNotice), and the game goes on. A lock met at one action is simply met again (or not)
// at the next.
//
// The action's analytics events are sent once it is kept (a refused action reports nothing).
//
// Actions nest: one opened inside another joins it, and only the outermost commits. An action left
// without commit() (an early return) is rolled back in the same way, without a notice.
//
// Called by the career's rules and screens, the daily bonus and the state's own rules; the shell
// installs the notice.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Installed.h"
#include "platform/storage/Store.h"
#include "platform/storage/StoreValue.h"

class StateServices;

class GameAction {
  public:
    explicit GameAction(std::string name);
    ~GameAction();
    GameAction(const GameAction&) = delete;
    GameAction& operator=(const GameAction&) = delete;

    // True when the action is kept (for a nested action: nothing has failed so far).
    bool commit();
    // Something outside the saved game that the action changed (a screen's copy, a count in memory).
    void onRefused(std::function<void()> undo);

    // Whether an action is open now.
    static bool running() { return outermost_ != nullptr; }
    // Actions kept and refused since the process started (benchmarks and tests read them).
    static int committedCount() { return committed_; }
    static int refusedCount() { return refused_; }

  private:
    void undo();
    void releaseEvents(bool send);

    std::string name_;
    bool outer_ = false;
    bool open_ = false;  // the database transaction began
    bool done_ = false;
    std::vector<platform::StoreValue> statics_;
    platform::Store::Snapshot main_, coin_;
    std::vector<std::function<void()>> undos_;
    StateServices* previousServices_ = nullptr;
    std::unique_ptr<StateServices> events_;

    static GameAction* outermost_;
    static int committed_;
    static int refused_;
};

// What the player sees of a refused action. The shell installs the message popup's notice; until then
// (and in tests that install nothing) the refusal is only logged.
class RefusedActionNotice : public platform::Installed<RefusedActionNotice> {
  public:
    virtual ~RefusedActionNotice() = default;
    static RefusedActionNotice& installedFallback();
    virtual void actionRefused(const std::string& action) = 0;
};
