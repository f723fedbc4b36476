/*
 * Gives a message popup its behaviour according to its frame label: checkFrameNum picks one set-up
 * function, which wires the buttons of that frame and fills its texts. Handlers that act on
 * another screen reach it through Game at the moment of the tap and skip it when it is gone. The
 * feedback form runs longer: submitting removes its listeners and sends the text, and the first of
 * the reply and the wait limit ends the wait. feedbackAnswered then shows the thanks or wires the
 * form again for another try.
 */
#include "shell/popup/PopUp.h"

#include "platform/assets/Bind.h"
#include "platform/controls/ComboBox.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/popup/PopUpRules.h"
#include "state/GameObj.h"
#include "state/sqlconnect.h"

using namespace platform;

namespace {

// The typing colour and the prompt's grey of the feedback field.
constexpr uint32_t kTypingColor = 0xED018C;
constexpr uint32_t kPromptColor = 0xCCCCCC;

}  // namespace

PopUp::~PopUp() = default;

// A label without a branch gets no wiring. "feedback2" is such a label: feedbackAnswered wires its
// button itself after moving to that frame.
void PopUp::checkFrameNum() {
    const std::string label = currentFrameLabel();
    if (label == "exit")
        setUpExit();
    else if (label == "startOver")
        setUpStartOver();
    else if (label == "finish")
        setUpFinish();
    else if (label == "removeOrder")
        setUpRemoveOrder();
    else if (label == "coins")
        setUpCoins();
    else if (label == "gems")
        setUpGems();
    else if (label == "unlock2" || label == "snap" || label == "dailyBonusRecieve" || label == "saveFailed")
        setUpOk();
    else if (label == "unlockPopup")
        setUpUnlockPopup();
    else if (label == "lockPopup")
        setUpLockPopup();
    else if (label == "feedback")
        setUpFeedback();
    else if (label == "incentive")
        setUpIncentive();
}

void PopUp::close() {
    closePopup("removePopUp");
}

// The list of texts depends on the current frame label, so this must run after any frame change;
// feedbackAnswered calls it again for that reason. No text shrinks below size 14.
void PopUp::setTexts(bool contestMode) {
    for (const popuprules::TextRef& t : popuprules::textsOf(currentFrameLabel(), contestMode)) {
        fitText(*this, t.child, shellseams::otherText(t.record, t.letter), 14);
    }
}

void PopUp::finishOn(const ScreenPtr& target, const char* what) {
    // dynamic_cast of a null pointer gives null, so a closed screen and a screen without garment
    // actions both end in the warning, which tells the two apart.
    if (auto* actions = dynamic_cast<shellseams::GarmentActions*>(target.get()))
        actions->finishGarment();
    else
        logWarn("message popup: ", what, " skipped (", target ? "no garment actions" : "screen not open",
                ")");
}

namespace {

// A call into a live screen that may have gone meanwhile.
void callOn(const ScreenPtr& target, void (Screen::*call)(), const char* what) {
    if (target)
        ((*target).*call)();
    else
        logWarn("message popup: ", what, " skipped (screen not open)");
}

}  // namespace

// ---- Confirmations

void PopUp::setUpStartOver() {
    onClick("btnYes", [this] {
        close();
        // The second argument names the board being left: the customer board in "Normal" mode,
        // otherwise the contest board.
        changeScreen(GameObj::SELECTED_DESIGN,
                     GameObj::GameMode == "Normal" ? "customerOrderScreen" : "challengeOrderScreen");
    });
    onClick("btnNo", [this] { close(); });
    setTexts();
}

void PopUp::setUpFinish() {
    onClick("btnYes", [this] {
        close();
        Game* game = instance();
        // The screen under the popup decides who finishes the garment; anything but the two order
        // boards counts as production.
        const std::string& screen = DocumentClass::CurrentScreen;
        if (!game) return;
        if (screen == "customerOrderScreen")
            finishOn(game->customerOrderScreen, "finishGarment of the order board");
        else if (screen == "challengeOrderScreen")
            finishOn(game->challengeOrderScreen, "finishGarment of the contest board");
        else
            finishOn(game->productionScreen, "finishGarment of production");
        // Tested after the garment is finished, so gems spent or gained by that step are already
        // in the total. Without a Game the handler has returned and no event is sent.
        if (GameObj::totalGems <= 0) {
            ShellServices& s = services();
            s.triggerEvent("Free Gems Finish", "Tap");
            s.visitEvent("Gems Exhaust",
                         {{"No. of Customers", std::to_string(int64_t(DocumentClass::noOfCustomers))},
                          {"No. of Gameplays", std::to_string(int64_t(DocumentClass::noOfGamePlays))}});
        }
    });
    onClick("btnNo", [this] { close(); });
    setTexts();
}

void PopUp::setUpRemoveOrder() {
    onClick("btnYes", [this] {
        close();
        Game* game = instance();
        if (!game) return;
        // Only the contest board reports a redo, named "FW" when the player came in through the
        // special theme and "MP" otherwise.
        if (DocumentClass::CurrentScreen == "customerOrderScreen") {
            callOn(game->customerOrderScreen, &Screen::resetDB, "resetDB of the order board");
        } else {
            services().triggerEvent(GameObj::spclThemeTapped ? "FW - Redo" : "MP - Redo", "Tap");
            callOn(game->challengeOrderScreen, &Screen::resetDB, "resetDB of the contest board");
        }
    });
    onClick("btnNo", [this] { close(); });
    setTexts();
}

void PopUp::setUpExit() {
    ShellServices& svc = services();
    // The ordinary banner goes before the exit banner is shown at the end of this function. "No"
    // hides both, as the player returns to the game; "Yes" goes straight on to the exit request.
    svc.hideBanner();
    onClick("btnYes", [this] {
        close();
        device().requestExit();
    });
    onClick("btnNo", [this] {
        ShellServices& s = services();
        s.hideBanner();
        s.hideExitBanner();
        close();
    });
    onClick("game_promo", [this] {
        if (DocumentClass::netConnectionAvailable) {
            // A refused or failed open is logged by the device; the popup has nothing to add.
            if (!GameObj::ExitAdURL.empty()) (void)device().openUrl(GameObj::ExitAdURL);
        } else {
            services().showNetConnectionAlert();
        }
    });
    setTexts();
    requireChild<DisplayObject>(*this, "game_promo")->setY(DocumentClass::topY);
    requireChild<DisplayObject>(*this, "download_txt")->setVisible(true);
    svc.showExitBanner();
}

// ---- Shortages

void PopUp::setUpCoins() {
    // Career means GameMode "Normal"; every other mode counts as contest play. The same flag,
    // negated, picks both the visible children and the texts, so the two must be kept in step.
    const bool career = GameObj::GameMode == "Normal";
    ShellServices& s = services();
    if (career) {
        s.triggerEvent("Not Enough Coins - Popup", "Source", "SinglePlayer");
    } else {
        s.triggerEvent("Not Enough Coins - Popup", "Source", "Multiplayer");
        s.triggerEvent("MP - Out of Coins PopUp", "Source",
                       popuprules::outOfCoinsSource(DocumentClass::CurrentScreen, GameObj::resubmitClick));
    }
    onClick("btnLater", [this] {
        services().triggerEvent("Not Enough Coins - later", "Tap");
        close();
    });
    onClick("btnPlay", [this] { onPlay(); });
    onClick("btnVote", [this] { onVoteAndWin(); });
    for (const auto& [child, shown] : popuprules::coinsChildren(!career))
        requireChild<DisplayObject>(*this, child)->setVisible(shown);
    setTexts(!career);
}

void PopUp::onPlay() {
    ShellServices& s = services();
    s.triggerEvent("Not Enough Coins - Play Now", "Tap");
    s.triggerEvent("MP - Play Now", "Tap");
    // Recorded before anything opens, so the chosen button is already known when the discard popup
    // appears.
    GameObj::currentTap = "btnPlay";
    // On the theme screen the player leaves at once. Anywhere else the discard popup is asked
    // first, and this function then neither closes the popup nor changes the screen.
    if (DocumentClass::CurrentScreen == "themeScreen") {
        close();
        changeScreen("levelSelect", "challengeScreen");
    } else {
        openPopup("addVotePopup", "discard");
    }
}

void PopUp::onVoteAndWin() {
    ShellServices& s = services();
    GameObj::currentTap = "btnVote";
    s.triggerEvent("Not Enough Coins - Vote & Win", "Tap");
    if (DocumentClass::CurrentScreen == "themeScreen") {
        s.triggerEvent("MP - Vote & Win", "Source", "Out of Coins");
        // Online the popup closes before the wait is shown and the request sent. Offline it stays
        // open beneath the alert, so the player can try again.
        if (DocumentClass::netConnectionAvailable) {
            close();
            DocumentClass::showCancellableWait(shellseams::otherText(39, "B"));
            s.getVotingChallenges(Game::voteListUrl());
        } else {
            GameObj::noInternetCount += 1;
            DocumentClass::flushSharedObjectData();
            s.showNetConnectionAlert();
        }
        return;
    }
    if (GameObj::GameMode == "Normal") s.triggerEvent("MP - Vote & Win", "Source", "Single Player");
    openPopup("addVotePopup", "discard");
}

// Sends three events under one category, so the popup and its "later" button report the same
// values. The casts make the counters print as whole numbers.
void PopUp::gemsEvents(const std::string& category) {
    ShellServices& s = services();
    s.triggerEvent(category, "No. of Gameplays", std::to_string(int64_t(DocumentClass::noOfGamePlays)));
    s.triggerEvent(category, "Users ID", std::to_string(int64_t(DocumentClass::USERID)));
    s.triggerEvent(category, "GameMode", GameObj::GameMode == "Normal" ? "SinglePlayer" : "Multiplayer");
}

void PopUp::setUpGems() {
    gemsEvents("Not enough gems - pop up");
    onClick("btnLater", [this] {
        gemsEvents("Not enough gems - later");
        close();
    });
    setTexts();
}

// ---- Notices

void PopUp::setUpOk() {
    onClick("btnCool", [this] { close(); });
    setTexts();
}

void PopUp::setUpUnlockPopup() {
    // Wired as a plain notice first; the city picture and the heart count are added on top.
    setUpOk();
    const int city = GameObj::currentCity;
    // The picture has a frame for each city from 1 to 12; for any other number it is left on the
    // frame it is on.
    if (auto picture = requireChild<MovieClip>(*this, "myCity"); city >= 1 && city <= 12)
        picture->gotoAndStop(city);
    const int index = popuprules::heartIndexForCity(city);
    // A negative index or one past the end leaves txt1 as it is, so a short heart list is never
    // read out of range.
    if (index >= 0 && index < int(GameObj::levelHeartArr.size()))
        requireChild<TextField>(*this, "txt1")
            ->setText(std::to_string(int32_t(GameObj::levelHeartArr[size_t(index)])));
}

void PopUp::setUpLockPopup() {
    onClick("btnCool", [this] { close(); });
    // The text comes ready-made from a static of Game, which must be filled before this runs; that
    // is why setTexts is not called.
    requireChild<TextField>(*this, "popupText")->setText(Game::lockPopupText);
}

// ---- Rate-to-unlock offer

void PopUp::setUpIncentive() {
    onClick("rateUs", [this] {
        ShellServices& s = services();
        s.triggerEvent("Rate to Unlock - Rate", "Tap");
        // Offline, a tap on the rate button records no rating and refreshes no screen; the popup
        // just closes.
        if (DocumentClass::netConnectionAvailable) {
            // The rating is recorded before the screen beneath is told, so that its refresh finds
            // it in place.
            DocumentClass::recordRating();
            s.onRateUsClick();
            if (Game* game = instance()) {
                if (DocumentClass::CurrentScreen == "levelSelect")
                    callOn(game->levelSelect, &Screen::ratingRecorded, "handleButtons of the city map");
                else
                    callOn(game->trialScreen, &Screen::ratingRecorded, "the picker's refresh");
            }
        }
        // The handlers go before the popup closes, so a second tap on the way out finds none.
        scope().clear();
        close();
    });
    onClick("btnLater", [this] {
        scope().clear();
        services().triggerEvent("Rate to Unlock - Close", "Tap");
        close();
    });
    setTexts();
}

// ---- Feedback form

std::shared_ptr<TextField> PopUp::field() {
    return requireChild<TextField>(*this, "emailTxt");
}

void PopUp::setUpFeedback() {
    // Must be set before showPrompt, which displays it, and before focus can reach the field,
    // whose handler compares against it.
    _defEmail = GameObj::feedback_text;
    auto makeBox = [this](const char* name, const std::vector<std::string>& items, double x) {
        auto box = std::make_shared<ComboBox>();
        box->setName(name);
        box->setSize(300, 70);
        box->setPrompt("CHOOSE");
        box->setItems(items);
        box->setX(x);
        box->setY(330);
        addChild(box);
        return box;
    };
    // Each box is 300 wide, so the first spans 64 to 364 and the second starts at 404, leaving 40
    // between them.
    genderSelection = makeBox("genderSelection", popuprules::genderItems(), 64);
    ageSelection = makeBox("ageSelection", popuprules::ageItems(), 404);
    wireField();
    onClick("btnLater", [this] {
        services().triggerEvent("Feedback - Later", "Tap");
        removeChoiceBoxes();
        close();
    });
    showPrompt();
    setTexts();
}

// Three listeners keep the field and the submit button in step. Focus clears the field only while
// it still holds the prompt, so typed text survives a second visit. Each change switches the
// button by whether there is text, and leaving the field empty brings the prompt back.
void PopUp::wireField() {
    auto f = field();
    formScope_.listen(*f, FocusEvent::FOCUS_IN, [this](Event&) {
        auto f = field();
        if (f->text() != _defEmail) return;
        f->setText("");
        if (Stage* stage = this->stage()) stage->setFocus(f);
        f->setTextColor(kTypingColor);
    });
    formScope_.listen(*f, Event::CHANGE, [this](Event&) {
        if (field()->text().empty())
            disableSubmit();
        else
            enableSubmit();
    });
    formScope_.listen(*f, FocusEvent::FOCUS_OUT, [this](Event&) {
        if (field()->text().empty())
            showPrompt();
        else
            enableSubmit();
    });
}

// Replaces _defEmail by what the field shows. If the prompt is set as "<b>Hi</b>", the field reads
// "Hi", and without the replacement the focus handler would never recognise it and would leave it
// in place as typed text.
void PopUp::showPrompt() {
    auto f = field();
    // Remote configuration may replace the prompt: it goes through the safe subset only.
    f->setHtmlText(_defEmail);
    // The field compares against the prompt as it shows.
    _defEmail = f->text();
    f->setTextColor(kPromptColor);
    // The prompt is text too, so the button has to be switched off explicitly, or the prompt could
    // be sent as feedback.
    disableSubmit();
}

void PopUp::disableSubmit() {
    // The listener and the flag go together: with the flag left true, enableSubmit would show the
    // button as active but add no listener.
    submitScope_.clear();
    submitEnabled_ = false;
    auto submit = requireChild<MovieClip>(*this, "btnSubmit");
    submit->gotoAndStop(2);
    requireChild<TextField>(*submit, "txt")->setText(shellseams::otherText(35, "E"));
}

void PopUp::enableSubmit() {
    // Offline the button keeps its present state; the next change to the text tries again.
    if (!DocumentClass::netConnectionAvailable) return;
    auto submit = requireChild<MovieClip>(*this, "btnSubmit");
    // This runs on every change of the text. Without the flag, typing three letters would add
    // three listeners and one click would submit three times.
    if (!submitEnabled_) {
        submitEnabled_ = true;
        submitScope_.listen(*submit, MouseEvent::CLICK, [this](Event&) { submitFeedback(); });
    }
    submit->gotoAndStop(1);
    requireChild<TextField>(*submit, "txt")->setText(shellseams::otherText(35, "E"));
    // Clicks on the caption then count as clicks on the button itself.
    submit->setMouseChildren(false);
}

// Takes off the field listeners, the submit listener and those in scope(), the "Later" button
// among them. While the request runs nothing in the form responds, and feedbackAnswered has to
// wire again whatever it needs.
void PopUp::unwireForm() {
    formScope_.clear();
    submitScope_.clear();
    submitEnabled_ = false;
    scope().clear();
}

void PopUp::submitFeedback() {
    const std::string text = field()->text();
    if (text.empty()) return;
    // -1 stands for no choice, and is also used when the box has already been removed.
    const int gender = genderSelection ? genderSelection->selectedIndex() : -1;
    const int age = ageSelection ? ageSelection->selectedIndex() : -1;
    ShellServices& s = services();
    s.triggerEvent("Feedback - Submit", "Gender",
                   popuprules::analyticsChoice(popuprules::genderItems(), gender));
    s.triggerEvent("Feedback - Submit", "age", popuprules::analyticsChoice(popuprules::ageItems(), age));
    popuprules::FeedbackFields fields{text,
                                      gender,
                                      age,
                                      GameObj::_gameId,
                                      DocumentClass::MODEL,
                                      DocumentClass::gamePlatform,
                                      DocumentClass::_versionLabel};
    // Comes after the fields are copied and before the request is sent, so a second tap cannot
    // send the form twice.
    unwireForm();
    if (DocumentClass* root = DocumentClass::getInstance()) root->showAnimation();
    // With no server set, a reply marked as a connection failure is made up and passed on, so the
    // form reopens the same way as after a real failure.
    if (GameObj::FEEDBACK_URL.empty()) {
        logWarn("feedback not sent: no feedback server set");
        if (DocumentClass* root = DocumentClass::getInstance()) root->hideAnimation();
        HttpReply none;
        none.failure = HttpFailure::Connect;
        feedbackAnswered(none);
        return;
    }
    // The reply ends the wait and records the feedback even if this popup was taken off meanwhile;
    // only a live popup is shown the thanks (or kept open for another try). The wait has a limit of
    // its own, far below the transport's: the game takes no input while it runs.
    struct Wait {
        // Shared by the reply handler and the limit task. Whichever runs first sets over, and the
        // other then returns without effect.
        bool over = false;
        Loop::TaskId limit = 0;
    };
    auto wait = std::make_shared<Wait>();
    // A weak pointer, so that a pending request does not keep a closed popup alive. The handler
    // captures no this for the same reason: the popup may be gone when it runs.
    std::weak_ptr<EventDispatcher> self = weak_from_this();
    auto answered = [self, wait](const HttpReply& reply) {
        if (wait->over) return;
        wait->over = true;
        // limit is 0 when the limit task itself is the caller, so there is nothing left to cancel.
        if (wait->limit) Loop::current().cancel(wait->limit);
        DocumentClass* root = DocumentClass::getInstance();
        if (root) root->hideAnimation();
        if (reply.ok()) {
            GameObj::VIPSubmit = true;
            DocumentClass::flushSharedObjectData();
            // The popup may have gone; the run's services are the root's.
            if (root) root->context().services->unlockAchievement("MDV_GIVE_FEEDBACK", 9);
        }
        // If the popup is gone, lock() gives null and so does the cast; the achievement and the
        // saved flag above have been dealt with by then.
        if (auto popup = std::dynamic_pointer_cast<PopUp>(self.lock())) popup->feedbackAnswered(reply);
    };
    HttpClient& client = http();
    const HttpClient::RequestId id =
        client.send(HttpRequest::postForm(GameObj::FEEDBACK_URL, popuprules::feedbackForm(fields)), answered);
    feedbackRequest_ = id;
    wait->limit = Loop::current().schedule(context().feedbackWaitMs,
                                           [wait, answered, id, life = client.lifeToken(), client = &client] {
                                               // The task is already running, so its id is cleared
                                               // to keep answered from cancelling it.
                                               wait->limit = 0;
                                               if (wait->over) return;
                                               // client is a raw pointer; its life token tells
                                               // whether the client still exists before it is used.
                                               if (!life.expired()) client->abort(id);
                                               HttpReply timedOut;
                                               timedOut.failure = HttpFailure::Timeout;
                                               timedOut.error = "no answer within the feedback wait";
                                               answered(timedOut);
                                           });
}

void PopUp::feedbackAnswered(const HttpReply& reply) {
    feedbackRequest_ = 0;
    if (!reply.ok()) {
        // The wait ends either way; the form stays open for another try, with the alert on top.
        logWarn("feedback not received: ", reply.answered() ? "status " + std::to_string(reply.status)
                                                            : std::string(httpFailureName(reply.failure)));
        // submitFeedback removed all the listeners, so a retry needs the field and "Later" wired
        // again. The typed text and both choices are still there.
        wireField();
        onClick("btnLater", [this] {
            services().triggerEvent("Feedback - Later", "Tap");
            removeChoiceBoxes();
            close();
        });
        // The kept text raises no change event, so the button has to be switched on here.
        if (!field()->text().empty()) enableSubmit();
        services().showNetConnectionAlert();
        return;
    }
    // The boxes were added by code and are not part of the frame, so moving to "feedback2" would
    // not take them away.
    removeChoiceBoxes();
    gotoAndStop("feedback2");
    keepBlockerBeneath();
    onClick("btnCool", [this] {
        scope().clear();
        close();
    });
    setTexts();
}

void PopUp::removeChoiceBoxes() {
    // Goes over the addresses of the members so that reset empties the members themselves. A
    // second call then finds null and does nothing.
    for (auto* box : {&genderSelection, &ageSelection}) {
        if (*box && (*box)->parent()) (*box)->parent()->removeChild(*box);
        box->reset();
    }
}
