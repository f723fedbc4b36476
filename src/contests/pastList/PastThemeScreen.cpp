/*
 * Builds the past-contest list from GameObj::pastContestArray in one pass, then adds promo
 * pictures as they arrive. setUp makes the rows, stacks them in a container by their measured
 * heights, starts the picture chain and hands the container to a scroller below the title band.
 * rows_ runs parallel to the array, so one index ties a row, its tap and its picture to the same
 * entry. Pictures load one at a time, a finished load starting the search for the next. A tap
 * copies the entry into GameObj's fields for the contest in hand before the leaderboard is
 * requested.
 */
#include "contests/pastList/PastThemeScreen.h"

#include "contests/ChallengeHelper.h"
#include "contests/PictureNodes.h"
#include "contests/RowColumn.h"
#include "contests/pastList/PastListRules.h"
#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/controls/ScrollList.h"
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

// The server's formatted theme, in colour when the row asks for one (a medal, a promo band).
void showTheme(TextField& field, const std::string& html, std::optional<uint32_t> colour) {
    if (colour) field.setTextColor(*colour);
    field.setHtmlText(html);
    // Shrinking comes last because it has to measure the text just set.
    field.shrinkToFit(kMinTheme);
}

}  // namespace

PastThemeScreen::PastThemeScreen(ScreenContext& context)
    : Screen(context, "PastThemeScreen", "pastThemeScreen") {}

PastThemeScreen::~PastThemeScreen() = default;

void PastThemeScreen::setUp() {
    SoundManager::callBack().removeAllSounds();
    SoundManager::callBack().playSound("Intro", true);

    auto patch = requireChild<MovieClip>(*this, "patch");
    patch->setY(DocumentClass::topY - 168);
    patch->gotoAndStop("leaderboard");
    fitText(*this, "patch/gemCountMc/coins", std::to_string(int32_t(G::totalCoins)), kCounterMinSize);
    fitText(*this, "patch/gemCountMc/gems", std::to_string(int32_t(G::totalGems)), kCounterMinSize);
    onClick("patch/btnBack", [this] { goBack(); });

    // The order board shows the promo band opened last.
    for (const PastContestEntry& entry : G::pastContestArray)
        if (!entry.eventPromo.empty()) ChallengeHelper::openPromoImage(entry.eventPromo);

    container_ = std::make_shared<Sprite>();
    container_->setName("container");
    double y = 0;
    for (size_t i = 0; i < G::pastContestArray.size(); ++i) {
        buildRow(i);
        rows_.back()->setY(y);
        // The height is read once the row has its texts and band, and the next row starts there:
        // two rows of 120 units put the third at 240. A promo picture added later moves no row.
        y += rows_.back()->height();
    }
    loadPromoBand(0);
    setUpScroll();

    if (!G::isLBTutShown) {
        // Set and flushed before the popup opens, so the next visit skips it.
        G::isLBTutShown = true;
        DocumentClass::flushSharedObjectData();
        openPopup("addChallengePopUp", "winner");
    }
    handleText();
}

// Sets only labels under the title band, so a repeat call leaves the rows and their promo pictures
// as they are.
void PastThemeScreen::handleText() {
    fitText(*this, "patch/btnBack/txt", shellseams::otherText(34, "E"), kMinTextSize);
    fitText(*this, "patch/txt", shellseams::otherText(5, "E"), 14);
    fitText(*this, "patch/txtTheme", shellseams::otherText(6, "D"), kMinTextSize);
    fitText(*this, "patch/txtRank", shellseams::otherText(6, "F"), kMinTextSize);
}

// ---- Rows

void PastThemeScreen::buildRow(size_t index) {
    const PastContestEntry& entry = G::pastContestArray[index];
    auto row = symbols().create("PastContestTab");
    row->setName("contestTheme_" + std::to_string(index + 1));
    row->props()["index"] = int(index);
    const pastlist::RankLook look = pastlist::rankLook(entry.rank);
    auto band = requireChild<MovieClip>(*row, "votePatch");
    band->gotoAndStop(look.bandFrame);
    // The promo band is passed as false because its picture is not there yet: a promo row at index
    // 3 without a medal starts hidden and is shown by loadPromoBand.
    band->setVisible(pastlist::bandVisible(index, look, false));
    showTheme(*requireChild<TextField>(*row, "txtTheme"), entry.theme, look.themeColour);
    fitText(*row, "txtRank", look.rankText, kMinTextSize);
    container_->addChild(row);
    rows_.push_back(row);
    scope().listen(*requireChild<DisplayObject>(*row, "btnVote"), MouseEvent::CLICK,
                   [this, index](Event&) { showLeaderboard(index); });
}

// The bands go in one after the other, in list order; a band the cache cannot give ends the run.
void PastThemeScreen::loadPromoBand(size_t from) {
    // Entries without a band are stepped over: with bands at 1 and 4, the call from 0 loads 1,
    // whose completion calls again from 2 and loads 4.
    size_t i = from;
    while (i < G::pastContestArray.size() && !pastlist::hasPromoBand(G::pastContestArray[i])) ++i;
    if (i >= G::pastContestArray.size() || i >= rows_.size()) return;
    const std::optional<std::string> absolute = ChallengeHelper::cachedFile(
        files(), ChallengeHelper::kPatchFolder, G::pastContestArray[i].eventPromo);
    if (!absolute) return;
    if (!bandLoader_) bandLoader_ = std::make_unique<PictureLoader>(&http());
    bandLoader_->load(*absolute, scope().guard([this, i](const Result<SharedPixels>& result) {
        // A failed load ends the run just as a cache miss does, so the rows after it keep the look
        // buildRow gave them.
        if (!result || i >= rows_.size()) return;
        MovieClip& row = *rows_[i];
        auto band = requireChild<MovieClip>(row, "votePatch");
        auto holder = requireChild<DisplayObjectContainer>(*band, "fashionPatch/bg");
        holder->addChild(contests::pictureNode(*result, "promo"));
        band->setVisible(true);
        // The rank stays as the rules drew it; both texts turn white over the picture.
        auto theme = requireChild<TextField>(row, "txtTheme");
        // This replaces a medal's theme colour too: a second-place row loses its pink once the
        // picture is in.
        showTheme(*theme, G::pastContestArray[i].theme, pastlist::kWhite);
        requireChild<TextField>(row, "txtRank")->setTextColor(pastlist::kWhite);
        loadPromoBand(i + 1);
    }));
}

void PastThemeScreen::setUpScroll() {
    auto patch = requireChild<DisplayObject>(*this, "patch");
    // Measured in this screen's coordinates after setUp has moved the title band, so the list
    // starts at the band's final lower edge.
    const double top = patch->getBounds(this).bottom();
    holder_ = std::make_shared<Sprite>();
    holder_->setName("holder");
    addChild(holder_);
    scroll_ = contests::rowColumn(*holder_, container_, top, symbols());
}

// ---- Taps

void PastThemeScreen::showLeaderboard(size_t index) {
    // The tap carries an index, not the entry, so it is checked against the array as it stands
    // now.
    if (index >= G::pastContestArray.size()) return;
    // Offline, the tap is counted and saved before the alert, and the contest in hand stays the
    // one chosen before.
    if (!DocumentClass::netConnectionAvailable) {
        G::noInternetCount += 1;
        DocumentClass::flushSharedObjectData();
        services().showNetConnectionAlert();
        return;
    }
    const PastContestEntry& entry = G::pastContestArray[index];
    G::contestId = entry.contest_id;
    G::themeName = entry.theme;
    G::currentBackGroundURL = entry.Themebackground;
    DocumentClass::showCancellableWait(shellseams::otherText(39, "C"));
    ChallengeHelper::getLeaderBoardImage(
        contestwire::leaderboard(contestwire::Keys::current(), entry.contest_id));
}

void PastThemeScreen::goBack() {
    scope().clear();
    changeScreen("challengeScreen", "introScreen");
}

void PastThemeScreen::removeListeners() {
    // A list without promo bands never makes a loader, hence the test. Cancelling keeps a late
    // picture from being added to rows that are going away. scroll_ is null after the first call,
    // so a repeat call passes over it.
    if (bandLoader_) bandLoader_->cancel();
    if (scroll_) scroll_->release();
    scroll_.reset();
    Screen::removeListeners();
}
