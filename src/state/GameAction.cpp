/*
 * Makes a group of state changes all-or-nothing across memory, the two stores and the database.
 * The outermost action takes snapshots, begins the transaction and puts a queue in front of the
 * analytics services; nested actions find it through outermost_ and add their undo steps to it. A
 * successful commit sends the queued events, while a failed commit or an early destruction
 * restores the snapshots, runs the undo steps and drops the events. One static pointer tracks the
 * open action, with no locking around it.
 */
#include "state/GameAction.h"

#include "platform/core/Log.h"
#include "state/DocumentGlobals.h"
#include "state/SavedGame.h"
#include "state/StateServices.h"
#include "state/sqlconnect.h"

GameAction* GameAction::outermost_ = nullptr;
int GameAction::committed_ = 0;
int GameAction::refused_ = 0;

namespace {

// The analytics of an action are sent once it is kept: a refused one reports nothing. Everything
// else goes straight to the services installed before the action.
class DeferredEvents : public StateServices {
  public:
    // Keeps a reference, not ownership: the services that were current before the action must
    // outlive this object.
    explicit DeferredEvents(StateServices& to) : to_(to) {}
    void triggerEvent(const std::string& category, const std::string& action, const std::string& label,
                      int32_t value) override {
        if (released_)
            to_.triggerEvent(category, action, label, value);
        else
            queued_.push_back({category, action, label, value});
    }
    platform::StoreValue::List achievementArr() const override { return to_.achievementArr(); }
    void setAchievementArr(platform::StoreValue::List list) override {
        to_.setAchievementArr(std::move(list));
    }
    platform::Store* achievementStore() override { return to_.achievementStore(); }
    std::string achievementServiceId(int n) const override { return to_.achievementServiceId(n); }
    void updateAchievementsDB() override { to_.updateAchievementsDB(); }
    void loadSpecialImage(const std::string& url) override { to_.loadSpecialImage(url); }

    // From now on events go straight through; send the queued ones first, or drop them.
    void release(bool send) {
        // The flag is set before the loop, so an event that reaches this object during sending
        // goes straight through and does not grow the vector being walked.
        released_ = true;
        if (send)
            for (const Event& e : queued_) to_.triggerEvent(e.category, e.action, e.label, e.value);
        queued_.clear();
    }

  private:
    struct Event {
        std::string category, action, label;
        int32_t value;
    };
    StateServices& to_;
    std::vector<Event> queued_;
    bool released_ = false;
};

class LoggedNotice : public RefusedActionNotice {
  public:
    void actionRefused(const std::string& action) override {
        platform::logDebug("action refused (no notice installed): ", action);
    }
};

}  // namespace

RefusedActionNotice& RefusedActionNotice::installedFallback() {
    // Built at the first call and kept until the process ends, so the returned reference stays
    // valid.
    static LoggedNotice logged;
    return logged;
}

GameAction::GameAction(std::string name) : name_(std::move(name)) {
    // A nested action leaves outer_ false and takes no snapshot, so its destructor does nothing
    // and its changes share the fate of the outermost one.
    if (outermost_) return;  // joins the open action
    outer_ = true;
    outermost_ = this;
    // Remembered apart from current(), so that if nothing was installed, releaseEvents puts back
    // exactly that.
    previousServices_ = StateServices::currentOrNull();
    events_ = std::make_unique<DeferredEvents>(StateServices::current());
    StateServices::setCurrent(events_.get());
    // The statics and stores are captured before the caller can change anything; taken later, the
    // snapshot would already contain part of the action.
    statics_ = SavedGame::captureSavedStatics();
    if (DocumentGlobals::sharedObjectData) main_ = DocumentGlobals::sharedObjectData->snapshot();
    if (DocumentGlobals::sharedObjectDataStartUp)
        coin_ = DocumentGlobals::sharedObjectDataStartUp->snapshot();
    if (DocumentGlobals::sqlConn) open_ = DocumentGlobals::sqlConn->begin(true);
}

GameAction::~GameAction() {
    if (!outer_ || done_) return;
    // Abandoned without commit: nothing of it is kept.
    if (open_ && DocumentGlobals::sqlConn) DocumentGlobals::sqlConn->rollback();
    undo();
    outermost_ = nullptr;
    releaseEvents(false);
}

void GameAction::releaseEvents(bool send) {
    if (!events_) return;
    // The earlier services come back before the queue is sent or dropped, so new events no longer
    // pass through this action.
    StateServices::setCurrent(previousServices_);
    static_cast<DeferredEvents*>(events_.get())->release(send);
}

// A nested action hands its undo step to the outermost one, because a refusal may come after the
// nested object is gone. What the function captures must therefore live until the outermost action
// ends. With no action open, a step given to a nested object is dropped.
void GameAction::onRefused(std::function<void()> undo) {
    if (outer_) {
        undos_.push_back(std::move(undo));
    } else if (outermost_) {
        outermost_->undos_.push_back(std::move(undo));
    }
}

void GameAction::undo() {
    SavedGame::restoreSavedStatics(statics_);
    // The snapshots are moved out, so they serve for one undo; done_ keeps the destructor from
    // running a second one after commit.
    if (DocumentGlobals::sharedObjectData) DocumentGlobals::sharedObjectData->restore(std::move(main_));
    if (DocumentGlobals::sharedObjectDataStartUp)
        DocumentGlobals::sharedObjectDataStartUp->restore(std::move(coin_));
    // Newest first, so steps that touched the same thing end at its oldest value. They run after
    // the statics and stores are back, and can read the restored state.
    for (auto it = undos_.rbegin(); it != undos_.rend(); ++it) (*it)();
    undos_.clear();
}

bool GameAction::commit() {
    sqlconnect* sql = DocumentGlobals::sqlConn.get();
    // A nested commit ends nothing: it reports whether the shared transaction is still intact, and
    // the outermost commit can still refuse later.
    if (!outer_) return !(sql && sql->transactionBroken());
    if (done_) return true;
    done_ = true;
    // Cleared before events or the notice go out, so an action started from one of them becomes an
    // outermost action of its own.
    outermost_ = nullptr;
    // Without a database there is nothing to keep and nothing to refuse: the game state stays as the
    // action left it (tests of screens alone).
    if (!sql || !sql->isOpen()) {
        ++committed_;
        releaseEvents(true);
        return true;
    }
    // If the transaction never began, open_ is false, no database commit is tried, and the action
    // is refused below.
    if (open_ && sql->commit()) {
        ++committed_;
        releaseEvents(true);
        return true;
    }
    ++refused_;
    undo();
    releaseEvents(false);
    platform::logWarn("game action refused: ", name_, ": it could not be saved, so nothing of it was kept");
    // Told last, when the state is already restored and the earlier services are back, so the
    // notice sees the game as it will go on.
    RefusedActionNotice::current().actionRefused(name_);
    return false;
}
