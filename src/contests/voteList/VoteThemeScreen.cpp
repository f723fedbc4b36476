/*
 * Builds the list of contests open for voting and keeps its times current. setUp lays out the
 * rows, starts the promo bands, adds the scroll column and then runs a one-second timer; onTick
 * counts down GameObj::ContestArray through the votelist rules and asks for a new list when a
 * contest runs out. Rows hold positions in that array, not records, so its order must not change
 * while the list is up. A tap on Vote leaves the chosen contest in GameObj, where loadImage and
 * the contest dialog read it.
 */
#include "contests/voteList/VoteThemeScreen.h"

#include <algorithm>

#include "contests/ChallengeHelper.h"
#include "contests/PictureNodes.h"
#include "contests/RowColumn.h"
#include "contests/rules/ContestEntry.h"
#include "contests/voteList/VoteListRules.h"
#include "platform/anim/Timer.h"
#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/controls/ScrollList.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/net/PictureLoader.h"
#include "platform/storage/Files.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/contestWire/ContestWire.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"

using namespace platform;

namespace {

using G = GameObj;

constexpr double kMinTextSize = 12;
constexpr double kMinTheme = 16;
// The rows start this far under the band.
constexpr double kBelowBand = 10;
// The promo band fills the band at the row's top.
constexpr double kBandWidth = 700, kBandHeight = 62;

}  // namespace

VoteThemeScreen::VoteThemeScreen(ScreenContext& context)
    : Screen(context, "VoteThemeScreen", "voteThemeScreen") {}

VoteThemeScreen::~VoteThemeScreen() = default;

// Answers null for a contest without a row. The pointer leads into rows_, so it must not be kept
// across a change of that vector.
VoteThemeScreen::Row* VoteThemeScreen::rowOf(std::size_t index) {
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.index == index; });
    return it == rows_.end() ? nullptr : &*it;
}

void VoteThemeScreen::setUp() {
    G::GameMode = "Challenge";
    SoundManager::callBack().removeAllSounds();
    SoundManager::callBack().playSound("Intro", true);
    writeHeader();

    // The order board shows the promo band that finishes loading last.
    for (const VotingContest& c : G::ContestArray)
        if (!c.eventPromo.empty()) ChallengeHelper::openPromoImage(c.eventPromo);

    // The rows come first because the bands, the scroll column and the time texts all work on what
    // buildRows leaves in rows_ and container_.
    buildRows();
    bands_ = votelist::bandedRows(G::ContestArray);
    // layNextBand takes from the back of the vector, so the reversed order makes the first
    // contest's band load first without shifting elements.
    std::reverse(bands_.begin(), bands_.end());
    layNextBand();
    setUpScroll();

    // The first pass writes the times and makes the end test without counting down; a list that
    // opens anew from it starts no timer of its own.
    updateTexts();
    // This catches contests that were already at 0 when the list opened. The voteOver mark stays
    // on the record, so the next list built from the same array does not reopen for it again.
    if (votelist::markVotingOver(G::ContestArray)) reopen();
    if (!reopening_ && !rows_.empty()) {
        timer_ = scope().timer(1000, 0);
        scope().listen(*timer_, TimerEvent::TIMER, [this](Event&) { onTick(); });
        timer_->start();
    }
    if (!G::isVoteTutShown) {
        G::isVoteTutShown = true;
        DocumentClass::flushSharedObjectData();
        openPopup("addChallengePopUp", "vote");
    }
}

// Places the patch and picks its frame before setUpScroll measures its lower edge, so this has to
// run first.
void VoteThemeScreen::writeHeader() {
    auto patch = requireChild<MovieClip>(*this, "patch");
    patch->setY(DocumentClass::topY - 168);
    patch->gotoAndStop("vote");
    fitText(*this, "patch/btnBack/txt", shellseams::otherText(34, "E"), kMinTextSize);
    fitText(*this, "patch/txt", shellseams::otherText(5, "D"), kMinTextSize);
    fitText(*this, "patch/txtTheme", shellseams::otherText(6, "D"), kMinTextSize);
    fitText(*this, "patch/txtTime", shellseams::otherText(6, "E"), kMinTextSize);
    fitText(*this, "patch/gemCountMc/coins", std::to_string(int32_t(G::totalCoins)), kMinTextSize);
    fitText(*this, "patch/gemCountMc/gems", std::to_string(int32_t(G::totalGems)), kMinTextSize);
    onClick("patch/btnBack", [this] { goBack(); });
}

// ---- Rows

void VoteThemeScreen::buildRows() {
    container_ = std::make_shared<Sprite>();
    container_->setName("container");
    for (const votelist::RowPlace& place : votelist::placeRows(G::ContestArray)) {
        const VotingContest& c = G::ContestArray[place.index];
        Row row{place.index, symbols().create("VoteTab")};
        MovieClip& clip = *row.clip;
        clip.setName(place.name);
        clip.props()["id"] = c.contest_id;
        clip.gotoAndStop(place.fashionWeek ? 2 : 1);
        requireChild<MovieClip>(clip, "votePatch")->gotoAndStop(1);
        auto theme = requireChild<TextField>(clip, "txtTheme");
        theme->setHtmlText(c.theme);
        theme->shrinkToFit(kMinTheme);
        auto badge = requireChild<MovieClip>(clip, "totalContest");
        badge->setVisible(c.imageVoteNo != 0);
        if (c.imageVoteNo != 0)
            fitText(*badge, "ctext", std::to_string(int32_t(c.imageVoteNo)), kMinTextSize);
        // The handler outlives this loop, so it captures a copy of the index and looks the contest
        // up again at the tap.
        const std::size_t index = place.index;
        scope().listen(*requireChild<MovieClip>(clip, "btnVote"), MouseEvent::CLICK,
                       [this, index](Event&) { onVote(index); });
        clip.setY(place.y);
        container_->addChild(row.clip);
        rows_.push_back(std::move(row));
    }
    // An empty list shows the notice instead, and setUp then starts no timer.
    if (rows_.empty()) openPopup("addVotePopup", "overAlert");
}

void VoteThemeScreen::setUpScroll() {
    auto patch = requireChild<DisplayObject>(*this, "patch");
    const double top = patch->getBounds(this).bottom() + kBelowBand;
    scroll_ = contests::rowColumn(*this, container_, top, symbols());
}

// The promo bands go in one at a time, walking the list from its first contest; a band that cannot
// be read ends the walk.
void VoteThemeScreen::layNextBand() {
    if (bands_.empty()) return;
    const std::size_t index = bands_.back();
    bands_.pop_back();
    // Both rules ask for voting time left, so a banded contest normally has a row; without one the
    // walk ends here.
    if (!rowOf(index)) return;
    const std::string& promo = G::ContestArray[index].eventPromo;
    const std::optional<std::string> absolute =
        ChallengeHelper::cachedFile(files(), ChallengeHelper::kPatchFolder, promo);
    if (!absolute) {
        logInfo("vote list: promo band ", promo, " not cached; the bands stop here");
        bands_.clear();
        return;
    }
    bandLoader_ = std::make_unique<PictureLoader>();
    // The picture can arrive after the screen has gone. The weak reference detects that, and the
    // locked one holds the screen until the callback is done.
    std::weak_ptr<DisplayObject> weak = self();
    bandLoader_->load(*absolute, [this, weak, index](const Result<SharedPixels>& picture) {
        auto keep = weak.lock();
        if (!keep || !hasArrived()) return;
        // The row is looked up again on arrival rather than carried through the load as a pointer.
        Row* row = rowOf(index);
        if (!picture || !row) {
            bands_.clear();
            return;
        }
        auto band = contests::pictureNode(*picture, "picture");
        band->setWidth(kBandWidth);
        band->setHeight(kBandHeight);
        requireChild<DisplayObjectContainer>(*row->clip, "fashionPatch/bg")->addChild(band);
        auto theme = requireChild<TextField>(*row->clip, "txtTheme");
        // The theme is written again in white to stand on the band, and the new text has to be
        // shrunk again to fit.
        theme->setHtmlText("<font color=\"#FFFFFF\">" + G::ContestArray[index].theme + "</font>");
        theme->shrinkToFit(kMinTheme);
        // The next load starts only once this band is in place, which keeps the walk in list
        // order.
        layNextBand();
    });
}

// ---- Time

void VoteThemeScreen::updateTexts() {
    for (Row& row : rows_)
        fitText(*requireChild<MovieClip>(*row.clip, "clock"), "txtTime",
                contests::timeText(G::ContestArray[row.index].votingEnd), kMinTextSize);
}

// A tick after the reopen request must not take another second off the shared contests. The texts
// are written before the end test is acted on, so the expired row shows its final time.
void VoteThemeScreen::onTick() {
    if (reopening_) return;
    const bool over = votelist::tickVoting(G::ContestArray);
    updateTexts();
    if (over) reopen();
}

// reopening_ is never set back, so one screen asks for at most one new list. timer_ is still null
// when setUp calls this.
void VoteThemeScreen::reopen() {
    if (reopening_) return;
    reopening_ = true;
    if (timer_) timer_->stop();
    changeScreen("voteThemeScreen", "challengeScreen");
}

// ---- Taps

void VoteThemeScreen::onVote(std::size_t index) {
    // The index was taken when the row was built, so it is checked against the array as it is now.
    if (index >= G::ContestArray.size()) return;
    if (!DocumentClass::netConnectionAvailable) {
        G::noInternetCount += 1;
        DocumentClass::flushSharedObjectData();
        services().showNetConnectionAlert();
        return;
    }
    const VotingContest& c = G::ContestArray[index];
    // The choice is stored before the sign-in test, so that handleSignIn can go straight to
    // loadImage with the contest already known.
    G::contestId = c.contest_id;
    if (Row* row = rowOf(index)) requireChild<DisplayObject>(*row->clip, "totalContest")->setVisible(false);
    G::currentBackGroundURL = c.themeBG;
    G::currentTheme = c.theme;
    // currenttID is the position in ContestArray; the contest dialog uses it to find the prize
    // when the vote batch ends.
    G::currenttID = int32_t(index);
    if (services().isSignIn()) {
        G::pageNum = 1;
        loadImage();
    } else {
        G::signInCount += 1;
        DocumentClass::flushSharedObjectData();
        openPopup("addVotePopup", "signIn");
    }
}

void VoteThemeScreen::loadImage() {
    G::VoteButtonClicked = true;
    ChallengeHelper::getVoteImage(
        contestwire::votePage(contestwire::Keys::current(), G::contestId, G::pageNum));
    DocumentClass::showCancellableWait("");
}

void VoteThemeScreen::goBack() {
    scope().clear();
    changeScreen("challengeScreen", "introScreen");
}

// Drops the timer, the running band load and the bands still waiting before the base class cleans
// up, so no band walk goes on for a list that is being taken off.
void VoteThemeScreen::removeListeners() {
    timer_.reset();
    bandLoader_.reset();
    bands_.clear();
    if (scroll_) scroll_->release();
    scroll_.reset();
    Screen::removeListeners();
}
