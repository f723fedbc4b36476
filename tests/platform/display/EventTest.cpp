/*
 * Drives event dispatch on the display tree: listeners push short strings into a log or bump
 * counters, and the tests compare the result with the exact calls expected. A dispatch goes down
 * from the stage through the capture listeners, reaches the target, then climbs again if the event
 * bubbles. Several tests change the tree, the listener lists or a node's ownership from inside a
 * handler, to pin down what a running dispatch keeps and what it drops. Others cover added,
 * removed and stage notices, events with parameters, and dispatchers that no shared_ptr owns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

SpritePtr sprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

// stage > root > mid > leaf, with a log of every listener call.
struct Tree : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    SpritePtr root = sprite("root"), mid = sprite("mid"), leaf = sprite("leaf");
    std::vector<std::string> log;

    // After this the leaf's path to the top is mid, root, stage; the expected logs below depend on
    // that order.
    void SetUp() override {
        stage->addChild(root);
        root->addChild(mid);
        mid->addChild(leaf);
    }
    // Writes entries as name:registration/phase. The part before the slash is how the listener was
    // registered, the part after it is the phase the event reported during the call, so
    // "leaf:bubble/T" is a non-capture listener called at the target.
    void record(const DisplayObjectPtr& node, const std::string& type, bool capture) {
        std::string tag = node->name() + (capture ? ":capture" : ":bubble");
        node->addEventListener(
            type,
            [this, tag](Event& e) {
                std::string phase = e.eventPhase == EventPhase::Capturing  ? "C"
                                    : e.eventPhase == EventPhase::AtTarget ? "T"
                                                                           : "B";
                log.push_back(tag + "/" + phase);
            },
            capture);
    }
};

TEST_F(Tree, PhasesRunCaptureTargetBubbleInOrder) {
    // Eight listeners are registered but only seven entries are expected: the leaf's capture
    // listener does not run when the leaf itself is the target.
    for (auto& n :
         {DisplayObjectPtr(stage), DisplayObjectPtr(root), DisplayObjectPtr(mid), DisplayObjectPtr(leaf)}) {
        record(n, "ping", true);
        record(n, "ping", false);
    }
    Event bubbling("ping", true);
    leaf->dispatchEvent(bubbling);
    EXPECT_EQ(log,
              (std::vector<std::string>{"stage:capture/C", "root:capture/C", "mid:capture/C", "leaf:bubble/T",
                                        "mid:bubble/B", "root:bubble/B", "stage:bubble/B"}));
    EXPECT_EQ(bubbling.target, leaf.get());
    // The current target is cleared once dispatch ends, while the target stays readable.
    EXPECT_EQ(bubbling.currentTarget, nullptr);

    log.clear();
    // Without bubbling the way down is unchanged: three capture calls, then the target, and
    // nothing on the way up.
    Event flat("ping", false);
    leaf->dispatchEvent(flat);
    EXPECT_EQ(log, (std::vector<std::string>{"stage:capture/C", "root:capture/C", "mid:capture/C",
                                             "leaf:bubble/T"}));
}

TEST_F(Tree, StopPropagationFinishesTheNodeAndStopImmediateDoesNot) {
    mid->addEventListener("ping", [&](Event& e) {
        log.push_back("mid1");
        e.stopPropagation();
    });
    mid->addEventListener("ping", [&](Event&) { log.push_back("mid2"); });
    root->addEventListener("ping", [&](Event&) { log.push_back("root"); });
    Event a("ping", true);
    leaf->dispatchEvent(a);
    // Stopping propagation lets mid's remaining listener run and only cuts off root, the next node
    // up.
    EXPECT_EQ(log, (std::vector<std::string>{"mid1", "mid2"}));
    EXPECT_EQ(a.stoppedAt(), mid.get());

    log.clear();
    // The immediate form also skips later listeners on the same node, so neither leaf2 nor root is
    // logged.
    leaf->addEventListener("pong", [&](Event& e) {
        log.push_back("leaf1");
        e.stopImmediatePropagation();
    });
    leaf->addEventListener("pong", [&](Event&) { log.push_back("leaf2"); });
    root->addEventListener("pong", [&](Event&) { log.push_back("root"); });
    Event b("pong", true);
    leaf->dispatchEvent(b);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf1"}));

    log.clear();
    stage->addEventListener(
        "cap", [&](Event& e) { e.stopPropagation(); }, true);
    leaf->addEventListener("cap", [&](Event&) { log.push_back("leaf"); });
    Event c("cap", true);
    leaf->dispatchEvent(c);
    EXPECT_TRUE(log.empty()) << "a capture listener on the stage keeps the event from the target";
}

TEST_F(Tree, PreventDefaultOnlyForCancelableEvents) {
    stage->addEventListener("ask", [](Event& e) { e.preventDefault(); });
    // The third argument makes the event cancelable; the two events differ in nothing else.
    Event cancelable("ask", true, true), plain("ask", true, false);
    // dispatchEvent returns false when a listener prevented the default action. For the plain
    // event the same preventDefault call has no effect, so the result is true.
    EXPECT_FALSE(leaf->dispatchEvent(cancelable));
    EXPECT_TRUE(cancelable.isDefaultPrevented());
    EXPECT_TRUE(leaf->dispatchEvent(plain));
    EXPECT_FALSE(plain.isDefaultPrevented());
}

TEST_F(Tree, ListenersChangedDuringDispatchWaitForTheNextOne) {
    // Declared ahead of the first listener because it captures them by reference; the real ids are
    // filled in below, before the dispatch starts.
    ListenerId second = 0, ahead = 0;
    int added = 0;
    leaf->addEventListener("ping", [&](Event&) {
        log.push_back("first");
        leaf->removeEventListener(second);                         // removed: not called any more
        root->removeEventListener(ahead);                          // also further up the path
        // This handler runs in both dispatches and adds one more counter each time. The one added
        // during the first dispatch runs in the second, and the one added in the second has not
        // run yet, which is why added ends at 1 and not 2.
        leaf->addEventListener("ping", [&](Event&) { ++added; });  // added: next time
        // Root has not been reached when this is added, yet the listener still waits, so the rule
        // covers the whole path and not just the node being handled.
        root->addEventListener("ping", [&](Event&) { log.push_back("late-root"); });
    });
    second = leaf->addEventListener("ping", [&](Event&) { log.push_back("second"); });
    ahead = root->addEventListener("ping", [&](Event&) { log.push_back("ahead"); });
    Event a("ping", true);
    leaf->dispatchEvent(a);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(added, 0);
    log.clear();
    Event b("ping", true);
    leaf->dispatchEvent(b);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late-root"}));
}

TEST_F(Tree, PathIsFixedWhenDispatchStarts) {
    auto other = sprite("other");
    stage->addChild(other);
    other->addEventListener("ping", [&](Event&) { log.push_back("other"); });
    root->addEventListener("ping", [&](Event&) { log.push_back("root"); });
    leaf->addEventListener("ping", [&](Event&) {
        log.push_back("leaf");
        other->addChild(leaf);  // moved under another parent mid-dispatch
    });
    Event e("ping", true);
    leaf->dispatchEvent(e);
    // The event climbs through the old parents, so root hears it and other does not, although the
    // leaf already sits under other.
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "root"}));
    EXPECT_EQ(leaf->parent(), other.get());
}

TEST_F(Tree, PopupRemovingItselfAndItsParentInItsOwnClickStaysValid) {
    // The popup is held only by the tree; its button's handler takes the popup off the stage.
    std::weak_ptr<Sprite> watchPopup, watchButton;
    {
        auto popup = sprite("popup");
        auto button = sprite("btnClose");
        popup->addChild(button);
        stage->addChild(popup);
        watchPopup = popup;
        watchButton = button;
        // The button is captured as a raw pointer. A shared_ptr inside its own listener would form
        // a cycle, and the expiry checks at the end would fail.
        button->addEventListener("click", [&, raw = button.get()](Event& e) {
            stage->removeChild(raw->parent());
            // Both are still alive here and keep their names and listeners.
            EXPECT_EQ(raw->name(), "btnClose");
            EXPECT_EQ(e.currentTargetObject(), raw);
            log.push_back("closed");
        });
        popup->addEventListener("click", [&](Event&) { log.push_back("popup-bubble"); });
    }
    stage->addEventListener("click", [&](Event&) { log.push_back("stage-bubble"); });
    Event click("click", true);
    // The temporary from lock() holds the button until this statement ends. No strong pointer here
    // holds the popup, so the dispatch must keep its own path alive for "popup-bubble" to be
    // logged.
    watchButton.lock()->dispatchEvent(click);
    EXPECT_EQ(log, (std::vector<std::string>{"closed", "popup-bubble", "stage-bubble"}));
    // Whatever the dispatch held has to be released by now; a reference left behind would show up
    // here.
    EXPECT_TRUE(watchPopup.expired());
    EXPECT_TRUE(watchButton.expired());
}

TEST_F(Tree, AddedAndStageNoticesAreSynchronousAndReachTheWholeSubtree) {
    auto branch = sprite("branch");
    auto twig = sprite("twig");
    branch->addChild(twig);
    for (auto& n : {DisplayObjectPtr(branch), DisplayObjectPtr(twig)}) {
        for (const char* t :
             {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
            // A listener holding its own node would keep it alive for ever: hold it plainly.
            n->addEventListener(t, [this, n = n.get(), t](Event& e) {
                // The suffix "(bubbled)" marks a notice whose target is another node, and "+stage"
                // is added if the node has a stage at the moment of the call. The log therefore
                // also pins when the stage link is set and cleared.
                log.push_back(n->name() + ":" + t + (e.targetObject() == n ? "" : "(bubbled)") +
                              (n->stage() ? "+stage" : ""));
            });
        }
    }
    // Off stage: only "added".
    auto offStage = sprite("off");
    offStage->addChild(branch);
    // Twig joined branch before the listeners existed, and the added notice does not go down to
    // it.
    EXPECT_EQ(log, (std::vector<std::string>{"branch:added"}));
    log.clear();

    mid->addChild(branch);  // moves: removed from the old parent first
    // The removal carries no "+stage" because the old parent was off stage, and for the same
    // reason there is no removedFromStage notice.
    EXPECT_EQ(log, (std::vector<std::string>{"branch:removed", "branch:added+stage",
                                             "branch:addedToStage+stage", "twig:addedToStage+stage"}));
    log.clear();
    mid->removeChild(branch);
    // Both removal notices arrive while the nodes still report a stage, so handlers can reach it
    // one last time.
    EXPECT_EQ(log, (std::vector<std::string>{"branch:removed+stage", "branch:removedFromStage+stage",
                                             "twig:removedFromStage+stage"}));
    EXPECT_EQ(branch->parent(), nullptr);
}

TEST_F(Tree, StageNoticeHandlerThatRemovesASiblingSpareItTheNotice) {
    auto holder = sprite("holder");
    auto a = sprite("a"), b = sprite("b");
    holder->addChild(a);
    holder->addChild(b);
    int bNotices = 0;
    // Child a comes first in the holder and gets its notice first, so b is already off the tree
    // when its turn comes.
    a->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { holder->removeChild(b); });
    b->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++bNotices; });
    stage->addChild(holder);
    EXPECT_EQ(bNotices, 0);
    EXPECT_EQ(b->stage(), nullptr);
}

// A game event with its own params record, as navigation events are.
struct NavigationLikeEvent : Event {
    static constexpr const char* CHANGE_SCREEN = "changeScreen";
    NavigationLikeEvent(std::string type, std::optional<Params> params = {}, bool bubbles = false)
        : Event(std::move(type), bubbles), params(std::move(params)) {}
    // Optional, so that an event without parameters can be told apart from one whose record is
    // empty.
    std::optional<Params> params;
};

TEST_F(Tree, CustomEventSubclassCarriesItsParamsThroughBubbling) {
    std::string seenId, seenLabel = "unset";
    int seenCoins = 0;
    bool hadParams = true;
    root->addEventListener(NavigationLikeEvent::CHANGE_SCREEN, [&](Event& e) {
        // Listeners receive the base type by reference, so the dispatched object keeps its own
        // type and the cast can recover it.
        auto* nav = dynamic_cast<NavigationLikeEvent*>(&e);
        // A failed ASSERT returns from this lambda only, and it compiles because the lambda
        // returns void.
        ASSERT_NE(nav, nullptr);
        hadParams = nav->params.has_value();
        if (!nav->params) return;
        seenId = paramString(*nav->params, "id");
        // The record has no "FrameLabel" entry, so the fallback "absent" replaces the starting
        // value "unset", which also shows that the handler ran.
        seenLabel = paramString(*nav->params, "FrameLabel", "absent");
        seenCoins = paramOr<int>(*nav->params, "coin", -1);
    });
    NavigationLikeEvent e(NavigationLikeEvent::CHANGE_SCREEN,
                          Params{{"id", "introScreen"}, {"PreviousScreen", std::string()}, {"coin", 40}},
                          true);
    leaf->dispatchEvent(e);
    EXPECT_EQ(seenId, "introScreen");
    EXPECT_EQ(seenLabel, "absent");
    EXPECT_EQ(seenCoins, 40);

    NavigationLikeEvent bare(NavigationLikeEvent::CHANGE_SCREEN, std::nullopt, true);
    leaf->dispatchEvent(bare);
    EXPECT_FALSE(hadParams);

    // The platform's own CustomEvent works the same way.
    CustomEvent custom("changeTask",
                       Params{{"id", std::string("FILL_COLOR_TO_GARMENT")}, {"color", 0xff00ffu}}, true);
    std::string task;
    root->addEventListener("changeTask", [&](Event& ev) {
        // The unchecked cast relies on this type string being dispatched only with a CustomEvent
        // in this test.
        auto& c = static_cast<CustomEvent&>(ev);
        // The colour is stored as unsigned and read back as unsigned: 0xff00ff is 255 * 65536 +
        // 255 = 16711935.
        task = paramString(*c.params, "id") + "/" + std::to_string(paramOr<unsigned>(*c.params, "color", 0));
        EXPECT_EQ(paramOr<int>(*c.params, "color", -7), -7) << "a value of another type is not converted";
    });
    leaf->dispatchEvent(custom);
    EXPECT_EQ(task, "FILL_COLOR_TO_GARMENT/16711935");
}

TEST(EventDispatcherTest, PlainDispatcherHeldByValueSurvivesItsListenerDestroyingIt) {
    // With a unique_ptr there is no shared count that dispatch could raise to keep the object
    // alive while it runs.
    auto owner = std::make_unique<EventDispatcher>();
    int calls = 0;
    owner->addEventListener("tick", [&](Event&) {
        ++calls;
        owner.reset();  // the owner drops the dispatcher from inside its own listener
    });
    owner->addEventListener("tick", [&](Event&) { ++calls; });
    Event e("tick");
    EventDispatcher* raw = owner.get();
    raw->dispatchEvent(e);
    EXPECT_EQ(calls, 1) << "no listener of a destroyed dispatcher runs";
}

TEST(EventDispatcherTest, ChildrenAddedInAConstructorDispatchWithoutAnOwner) {
    // A screen that builds its children before any shared_ptr owns it.
    struct Screen : Sprite {
        Screen() {
            auto label = std::make_shared<Sprite>();
            // Adding the label in the constructor body sends the notice at once, before
            // make_shared has returned. The counter below is already zero by then, since member
            // initialisers run before the body.
            label->addEventListener(Event::ADDED, [this](Event&) { ++addedSeen; });
            addChild(label);
        }
        int addedSeen = 0;
    };
    auto screen = std::make_shared<Screen>();
    EXPECT_EQ(screen->addedSeen, 1);
    EXPECT_EQ(screen->numChildren(), 1);
    // This temporary has no shared_ptr owner, so self() has nothing to return but null.
    EXPECT_EQ(Screen().self(), nullptr);
}

}  // namespace

TEST(ContainerRemoval, HandlerDroppingTheLastOwnerOfTheContainerIsSafe) {
    auto root = std::make_shared<platform::Sprite>();
    auto holder = std::make_shared<platform::Sprite>();
    auto child = std::make_shared<platform::Sprite>();
    root->addChild(holder);
    holder->addChild(child);
    platform::DisplayObjectContainer* raw = holder.get();
    holder.reset();  // the root is now the holder's only owner
    // The handler empties the root in the middle of removeChild, which releases the holder whose
    // method is still running.
    child->addEventListener(platform::Event::REMOVED, [&](platform::Event&) { root->removeChildren(); });
    // After this call raw must not be used again; the checks below go through child and root only.
    raw->removeChild(child.get());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(root->numChildren(), 0);
}
