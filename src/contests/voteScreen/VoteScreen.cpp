/*
 * Runs the voting screen: it shows a page's entries one at a time, takes a heart rating for each
 * and posts all ratings together at the end. setUp shows the first entry; after that onNext drives
 * the screen, and pressNext decides whether to ask for a heart, move on or post. ballot_ carries
 * the current rating and the decided, sending and answered flags that guard the post. showIndex_
 * is one past the entry on display, because showEntry advances it after drawing.
 */
#include "contests/voteScreen/VoteScreen.h"

#include <algorithm>
#include <variant>

#include "contests/PictureNodes.h"
#include "platform/assets/Bind.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/net/Http.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/contestQueues/ContestQueues.h"
#include "shell/contestWire/ContestWire.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"

using namespace platform;

namespace {

using G = GameObj;

constexpr double kMinCaption = 12;
constexpr double kMinTitle = 16;
// The background picture's box, and the box an entry's picture is fitted into within `character`.
constexpr double kBgWidth = 800, kBgHeight = 1420;
constexpr double kEntryWidth = 440, kEntryHeight = 560;

// voteCustURL is a variant over list types, so the size is read through a visitor that works for
// whichever list it holds.
std::size_t pageSize() {
    return std::visit([](const auto& list) { return list.size(); }, G::voteCustURL);
}

void hideOverlay() {
    if (DocumentClass* root = DocumentClass::getInstance()) root->hideAnimation();
}

}  // namespace

VoteScreen::VoteScreen(ScreenContext& context) : Popup(context, "VoteScreen", "addVoteScreen") {}

VoteScreen::~VoteScreen() = default;

void VoteScreen::setUp() {
    // Reset before showPosition() below, which prints this counter.
    G::voteCounter = 0;
    G::GameMode = "Challenge";
    // The old sounds go first; in the reverse order this call would also stop the music just
    // started.
    SoundManager::callBack().removeAllSounds();
    SoundManager::callBack().playSound("EvenLevel", true);

    auto bar = requireChild<MovieClip>(*this, "btnVote");
    for (int i = 1; i <= votescreen::kHearts; ++i) {
        auto heart = requireChild<MovieClip>(*bar, "heart" + std::to_string(i));
        heart->props()["heart"] = i;
        fitText(*heart, "txt", std::to_string(i), kMinCaption);
        scope().listen(*heart, MouseEvent::CLICK, [this, i](Event&) { onHeart(i); });
    }
    drawHearts();
    onClick("btnBack", [this] { onBack(); });
    onClick("btnNext", [this] { onNext(); });

    // The title gets its text and final size before layOut(), which measures the title's bounds to
    // place what stands below it.
    auto title = requireChild<TextField>(*this, "themeMC/txtEvent");
    title->setHtmlText(shellseams::otherText(38, "O") + G::currentTheme);
    title->shrinkToFit(kMinTitle);
    showPosition();
    requireChild<MovieClip>(*this, "mc_Bg")->gotoAndStop(2);
    loadBg();
    layOut();

    // The flag is set before the popup opens and the data is flushed, so the introduction is shown
    // on the first visit only.
    if (!G::voteStarted) {
        G::voteStarted = true;
        openPopup("addVotePopup", "voteIntro");
        DocumentClass::flushSharedObjectData();
    }
    fitText(*this, "btnBack/txt", shellseams::otherText(34, "E"), kMinCaption);
    fitText(*this, "btnNext/txt", shellseams::otherText(33, "B"), kMinCaption);
}

// Works inwards from both ends: Next from the bottom edge, the hearts above it, the title from the
// top, Back below the title. The entry comes last because it needs the final positions of title
// and hearts.
void VoteScreen::layOut() {
    const double top = DocumentClass::topY;
    auto next = requireChild<DisplayObject>(*this, "btnNext");
    next->setY(DocumentClass::shownBottomY() - (next->height() + 20));
    auto bar = requireChild<DisplayObject>(*this, "btnVote");
    bar->setY(next->y() - (bar->height() + 30));
    requireChild<DisplayObject>(*this, "challenge_bg")->setY(top);
    auto title = requireChild<DisplayObject>(*this, "themeMC");
    title->setY(top + 150);
    requireChild<DisplayObject>(*this, "btnBack")->setY(title->getBounds(this).bottom() + 50);
    // The entry stands in the middle of the room the title and the hearts leave it.
    auto entry = requireChild<DisplayObject>(*this, "imageContainer");
    const double titleBottom = title->getBounds(this).bottom();
    // With the title ending at 400 and the hearts at 1100, the room is 700, the spare height 140,
    // and the entry starts at 470. With the hearts at 800 the formula gives 320, and the max holds
    // the entry at 400, clear of the title.
    entry->setY(std::max(titleBottom, titleBottom + (bar->y() - titleBottom - kEntryHeight) / 2));
}

void VoteScreen::loadBg() {
    auto holder = requireChild<DisplayObjectContainer>(*this, "challenge_bg");
    // The name check keeps a second call from stacking another picture. Without a background
    // picture mc_Bg stays visible, and the entry is shown either way.
    if (G::currentBackGround && !holder->getChildByName("picture")) {
        // Scaled once: the hearts and the entries are drawn over it at every change.
        holder->addChild(contests::scaledPicture(G::currentBackGround, "picture", kBgWidth, kBgHeight));
        requireChild<DisplayObject>(*this, "mc_Bg")->setVisible(false);
    }
    showEntry();
}

// ---- Entries

void VoteScreen::showEntry() {
    auto character = requireChild<DisplayObjectContainer>(*this, "imageContainer/character");
    const std::vector<VoteImageEntry>& seq = G::voteImageSeqArr;
    SharedPixels pixels;
    // An index past the end and a picture no longer held both leave pixels empty and take the same
    // way out below.
    if (showIndex_ < seq.size()) pixels = ContestQueues::instance().picture(seq[showIndex_].imageName);
    if (!pixels) {
        // The page's pictures were unloaded (one failed): voting on this page ends.
        logInfo("vote screen: the picture of entry ", showIndex_ + 1, " is gone");
        // Closing the popup may drop the last other reference to this screen; keep holds it alive
        // until the function returns.
        auto keep = self();
        services().showNOImage();
        closePopup("removeVoteScreen");
        changeScreen("challengeScreen", G::spclThemeTapped ? "fashionThemeScreen" : "themeScreen");
        return;
    }
    character->addChild(contests::fittedPicture(pixels, "entry", Rect{0, 0, kEntryWidth, kEntryHeight}));
    ++showIndex_;
}

// ---- Hearts and Next

void VoteScreen::drawHearts() {
    // Every heart is redrawn from the rating, so choosing a lower one also empties those above it.
    auto bar = requireChild<MovieClip>(*this, "btnVote");
    for (int i = 1; i <= votescreen::kHearts; ++i)
        requireChild<MovieClip>(*bar, "heart" + std::to_string(i))
            ->gotoAndStop(votescreen::heartFilled(i, ballot_.rating) ? "filled" : "empty");
}

// A tap only records the rating. It can be changed freely until Next is pressed.
void VoteScreen::onHeart(int heart) {
    if (ballot_.decided) return;  // the batch is closed: its ratings no longer change
    ballot_.rating = heart;
    drawHearts();
}

void VoteScreen::showPosition() {
    fitText(*this, "btnNext/totalImage", votescreen::positionText(G::voteCounter, pageSize()), kMinCaption);
}

void VoteScreen::onNext() {
    // The entry on display is at showIndex_ - 1: after the first picture showIndex_ is 1 and the
    // id comes from element 0. When nothing has been shown the id stays empty.
    const std::string id = showIndex_ > 0 && showIndex_ <= G::voteImageSeqArr.size()
                               ? G::voteImageSeqArr[showIndex_ - 1].id
                               : std::string();
    int32_t counter = G::voteCounter;
    const votescreen::Next next = votescreen::pressNext(ballot_, id, G::voteImageSeqArr.size(), counter);
    // Written back before the switch, because showPosition() reads the shared counter and not this
    // local copy.
    G::voteCounter = counter;
    switch (next) {
        case votescreen::Next::ignored:
            return;
        case votescreen::Next::needHeart:
            openPopup("addVotePopup", "nextAlert");
            return;
        case votescreen::Next::post:
            SendVote();
            return;
        case votescreen::Next::showNext:
            // The old picture has to be removed before showEntry(), which only adds a child and
            // would otherwise draw the new entry over the previous one.
            drawHearts();
            showPosition();
            requireChild<DisplayObjectContainer>(*this, "imageContainer/character")->removeChildren();
            showEntry();
            return;
    }
}

// ---- The vote post

void VoteScreen::SendVote() {
    // Posts only a finished ballot, and only while no post is out and none has been answered, so
    // repeated presses cannot send the same page twice at once.
    if (ballot_.sending || ballot_.answered || !ballot_.decided) return;
    if (!DocumentClass::netConnectionAvailable) {
        G::noInternetCount += 1;
        DocumentClass::flushSharedObjectData();
        services().showNetConnectionAlert();
        return;
    }
    const contestwire::Keys keys = contestwire::Keys::current();
    // Without a scheme in the base address there is nowhere to post. The function returns before
    // sending is set, so the ballot is left unchanged.
    if (keys.base.find("://") == std::string::npos) {
        logDebug("votes not sent: no contest server set");
        return;
    }
    // Set before the request leaves, so another call meets the guard above. The reply handler
    // clears it on success and failure alike.
    ballot_.sending = true;
    // The reply may arrive after the screen is gone. The callback holds only a weak reference, and
    // must lock it before touching ballot_ or any other member.
    std::weak_ptr<DisplayObject> weak = self();
    HttpClient& client = http();
    const HttpClient::RequestId id = client.send(contestwire::votePost(keys, votescreen::votesText(ballot_)),
                                                 [this, weak](const HttpReply& reply) {
                                                     auto keep = weak.lock();
                                                     if (!keep) return;
                                                     ballot_.sending = false;
                                                     if (reply.answered())
                                                         voteAnswered();
                                                     else
                                                         postFailed();
                                                 });
    // A screen taken off with its post out drops the post: its ratings are not sent.
    scope().onClear([&client, life = client.lifeToken(), id] {
        // The client is captured by reference, so its life token is checked first; a client that
        // has already been destroyed must not be called.
        if (!life.expired()) client.abort(id);
    });
}

void VoteScreen::voteAnswered() {
    // Marked first, so SendVote() refuses this page from here on, even when the function returns
    // early below.
    ballot_.answered = true;
    G::voteCounter = 0;
    if (!G::VoteButtonClicked) return;
    services().updateAdFrequency();
    services().showInterStitial();
    openPopup("addVotePopup", "endVote");
}

// The ballot stays decided and unanswered, and sending is already cleared, so SendVote() can post
// the same ratings again.
void VoteScreen::postFailed() {
    hideOverlay();
    G::noInternetCount += 1;
    DocumentClass::flushSharedObjectData();
    services().showNetConnectionAlert();
}

// ---- Back

void VoteScreen::onBack() {
    // The first Back only shows the reward reminder and leaves the screen open. Once
    // voteBackClicked is set, Back leaves at once.
    if (!G::voteBackClicked) {
        G::voteBackClicked = true;
        DocumentClass::flushSharedObjectData();
        openPopup("addVotePopup", "rewardAlert");
        return;
    }
    // Holds the screen alive through the close, since the lines after it still run in this
    // object's method.
    auto keep = self();
    // The close already reopens the voting list when voting was entered from a Vote button.
    closePopup("removeVoteScreen");
    if (!G::VoteButtonClicked) changeScreen("voteThemeScreen", "challengeScreen");
}
