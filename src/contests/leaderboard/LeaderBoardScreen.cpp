/*
 * Builds a strip with one page per leaderboard entry and slides it sideways under a fixed panel
 * that describes the current entry. A swipe or an arrow goes to turn(), which moves page_ at once
 * and starts the slide; turnEnded() then unlocks turning and fills the panel through showEntry().
 * page_ ties the parts together: dots, arrows, strip position and late icon replies are all judged
 * against it. stop() ends the icon load, the slide and the listeners, and is reached from each way
 * of leaving.
 */
#include "contests/leaderboard/LeaderBoardScreen.h"

#include <cmath>
#include <variant>

#include "contests/PictureNodes.h"
#include "contests/leaderboard/LeaderBoardRules.h"
#include "platform/anim/Tween.h"
#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/net/PictureLoader.h"
#include "platform/text/FitText.h"
#include "shell/DocumentClass.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/contestQueues/ContestQueues.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"

using namespace platform;

namespace {

using G = GameObj;

constexpr double kMinTextSize = 12;
constexpr double kTurnMs = 300;
// Where an entry's picture goes on its page, and the box it is fitted into there.
constexpr double kPictureX = 250, kPictureY = 450;
constexpr double kPictureBoxWidth = 300, kPictureBoxHeight = 450;
// The player icon: 150 x 150 centred on pic.
constexpr double kIconSize = 150;
// The theme background's size in challenge_bg.
constexpr double kBackgroundWidth = 800, kBackgroundHeight = 1420;
constexpr double kStageCentre = 384;

// voteCustURL can hold other types than the entry list. The static empty list stands in for those,
// so the returned reference is valid and callers need to handle just an empty list.
const std::vector<LeaderboardEntry>& entries() {
    static const std::vector<LeaderboardEntry> none;
    auto* list = std::get_if<std::vector<LeaderboardEntry>>(&G::voteCustURL);
    return list ? *list : none;
}

// A score as the server counts it: whole numbers without a fraction.
std::string scoreText(double score) {
    // 1200.0 becomes "1200" and 3.5 falls through to "%g". The finite test and the 1e15 bound come
    // before the cast because converting NaN or a value beyond int64_t is undefined.
    if (std::isfinite(score) && score == std::trunc(score) && std::fabs(score) < 1e15)
        return std::to_string(int64_t(score));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", score);
    return buffer;
}

}  // namespace

LeaderBoardScreen::LeaderBoardScreen(ScreenContext& context)
    : Screen(context, "LeaderBoardScreen", "leaderBoardScreen") {}

LeaderBoardScreen::~LeaderBoardScreen() {
    stop();
}

// The first entry's details and the dots are set before the pages are built, and the strip gets
// its start position after them. loadBg() comes late because it hides mc_Bg once a theme
// background is there.
void LeaderBoardScreen::setUp() {
    SoundManager::callBack().removeAllSounds();
    SoundManager::callBack().playSound("OddLevel", true);
    // Swipes are always recognised by the input layer; nothing to switch on.
    alignStage();

    auto strip = requireChild<DisplayObjectContainer>(*this, "imageContainer");
    onClick("leftArrow", [this] { turn(1); });
    onClick("rightArrow", [this] { turn(-1); });
    // The swipe's offsetX serves directly as the direction: 1 goes back, -1 goes forward, and
    // turnTarget() ignores other values.
    scope().listen(*strip, SwipeEvent::SWIPE, [this](Event& e) {
        if (auto* s = dynamic_cast<SwipeEvent*>(&e)) turn(s->offsetX);
    });
    onClick("btnBack", [this] {
        stop();
        changeScreen("pastThemeScreen", "challengeScreen");
    });
    // Whoever takes the screen off, nothing of it goes on running.
    scope().listen(*this, Event::REMOVED, [this](Event& e) {
        // Only the screen's own removal counts. showIcon() and loadBg() take children off while
        // the screen goes on running, and stopping for one of those would end its listeners.
        if (e.target == static_cast<EventDispatcher*>(this)) stop();
    });
    requireChild<DisplayObject>(*this, "pageBar")->setVisible(false);

    const auto& list = entries();
    fitText(*this, "themeMC/txtEvent", "", kMinTextSize);
    requireChild<TextField>(*this, "themeMC/txtEvent")
        ->setHtmlText(shellseams::otherText(38, "O") + G::themeName);
    requireChild<TextField>(*this, "themeMC/txtEvent")->shrinkToFit(kMinTextSize);
    // Replaces the provisional count before dots and arrows are drawn. With no entries pages_ is
    // 0: one dot shows, both arrows are hidden and no turn is possible.
    pages_ = int(list.size());
    page_ = 1;
    if (!list.empty()) showEntry(list.front());
    requireChild<DisplayObject>(*this, "pageBar")->setVisible(true);
    showDots();
    showArrows();

    requireChild<MovieClip>(*this, "mc_Bg")->gotoAndStop(2);

    // Pages are named from 1 but pictures are numbered from 0: i = 2 gives "page_3" at x = 1600
    // with picture "image_2". An entry whose picture is absent still gets its page, so positions
    // keep matching the list.
    for (size_t i = 0; i < list.size(); ++i) {
        auto page = symbols().create("LeaderChar");
        page->setName("page_" + std::to_string(i + 1));
        page->props()["page"] = int(i + 1);
        page->setPosition(leaderboard::kPageWidth * double(i), 0);
        if (SharedPixels pixels = ContestQueues::instance().picture("image_" + std::to_string(i))) {
            page->addChild(contests::fittedPicture(
                pixels, "picture", Rect{kPictureX, kPictureY, kPictureBoxWidth, kPictureBoxHeight}));
        }
        strip->addChild(page);
    }
    strip->setX(leaderboard::stripX(1));
    loadBg();
    handleText();
}

// The order matters: btnBack is placed from the theme's new bounds and pageBar from the new y of
// playerDetail.
void LeaderBoardScreen::alignStage() {
    const double top = DocumentClass::topY;
    requireChild<DisplayObject>(*this, "challenge_bg")->setY(top);
    auto theme = requireChild<DisplayObject>(*this, "themeMC");
    theme->setY(top + 150);
    requireChild<DisplayObject>(*this, "btnBack")->setY(theme->getBounds(this).bottom() + 50);
    auto detail = requireChild<DisplayObject>(*this, "playerDetail");
    detail->setY(DocumentClass::shownBottomY() - detail->height() - 5);
    auto bar = requireChild<DisplayObject>(*this, "pageBar");
    bar->setY(detail->y() - bar->height() + 100);
}

void LeaderBoardScreen::handleText() {
    fitText(*this, "btnBack/txt", shellseams::otherText(34, "E"), kMinTextSize);
}

// Does nothing while there is no background, so setUp() can call it early and a later call can
// fill it in. A repeated call replaces the former "picture" instead of stacking another over it.
void LeaderBoardScreen::loadBg() {
    if (!G::currentBackGround) return;
    auto holder = requireChild<DisplayObjectContainer>(*this, "challenge_bg");
    if (auto old = holder->getChildByName("picture")) holder->removeChild(old);
    // Scaled once here rather than on every frame of every turn: the strip slides over it.
    holder->addChild(
        contests::scaledPicture(G::currentBackGround, "picture", kBackgroundWidth, kBackgroundHeight));
    requireChild<DisplayObject>(*this, "mc_Bg")->setVisible(false);
}

// ---- Turning

void LeaderBoardScreen::turn(int direction) {
    // A turn under way is passed as turning, so taps during a slide yield 0 and are dropped, not
    // queued.
    const int target = leaderboard::turnTarget(page_, pages_, direction, !turnAllowed_);
    if (target == 0) return;
    turnAllowed_ = false;
    // page_ changes before the slide starts, so an icon still loading for the old page is already
    // refused by iconLoaded(). The slide takes its goal from the new value: page 2 ends at x =
    // -816.
    page_ = target;
    showDots();
    auto strip = requireChild<DisplayObjectContainer>(*this, "imageContainer");
    TweenOptions options;
    options.onComplete = [this] { turnEnded(); };
    scope().tween(strip, kTurnMs, {TweenValue(TweenProperty::X, leaderboard::stripX(page_))}, options);
}

// Runs when the slide completes. Arrows and player details change here rather than in turn(), so
// during the slide they still show the page being left, while the dots already mark the new one.
void LeaderBoardScreen::turnEnded() {
    if (leaderboard::countTurn(completedTurns_)) services().showInterStitial();
    turnAllowed_ = true;
    Tween::killTweensOf(requireChild<DisplayObject>(*this, "imageContainer").get());
    showArrows();
    const auto& list = entries();
    // entries() is read afresh from global state, so the page is checked against the present list
    // before it serves as an index.
    if (page_ >= 1 && size_t(page_) <= list.size()) showEntry(list[size_t(page_ - 1)]);
}

void LeaderBoardScreen::showDots() {
    auto bar = requireChild<MovieClip>(*this, "pageBar");
    const leaderboard::Dots d = leaderboard::dots(page_, pages_);
    // The frame is chosen before measuring, because the bounds depend on how many dots it shows.
    bar->gotoAndStop(d.frame);
    // The art lays the dots out from x = 0; however many show, they stand centred on the stage.
    const Rect bounds = bar->getBounds(bar.get());
    // The bounds are in the bar's own coordinates, so its present x has no part in them. A bar
    // from 0 to 200 has its middle at 100 and is put at x = 284.
    bar->setX(kStageCentre - (bounds.x + bounds.width / 2));
    for (int n = 1; n <= d.frame; ++n)
        if (auto dot = std::dynamic_pointer_cast<MovieClip>(bar->getChildByName("dot" + std::to_string(n))))
            dot->gotoAndStop(n == d.marked ? 2 : 1);
}

void LeaderBoardScreen::showArrows() {
    const leaderboard::Arrows a = leaderboard::arrows(page_, pages_);
    requireChild<DisplayObject>(*this, "leftArrow")->setVisible(a.left);
    requireChild<DisplayObject>(*this, "rightArrow")->setVisible(a.right);
}

// ---- The page's player

void LeaderBoardScreen::showEntry(const LeaderboardEntry& entry) {
    requireChild<MovieClip>(*this, "playerDetail/rankMC")->gotoAndStop(leaderboard::rankFrame(entry.rank));
    fitText(*this, "playerDetail/txtRate", shellseams::otherText(38, "H") + scoreText(entry.score),
            kMinTextSize);
    fitText(*this, "playerDetail/txtName", entry.player_name, kMinTextSize);
    showIcon(entry);
    auto flag = requireChild<MovieClip>(*this, "playerDetail/flagThumb");
    const std::string label = "c_" + entry.country_code;
    // A code the flag clip has no frame for shows frame 1, as an empty one does.
    if (!entry.country_code.empty() && flag->frameOfLabel(label) > 0)
        flag->gotoAndStop(label);
    else
        flag->gotoAndStop(1);
}

// Clears the previous icon and shows the stand-by picture first; it stays until iconLoaded()
// replaces it. The running load is cancelled before the address is tested, so an entry without a
// loadable icon cannot receive its predecessor's.
void LeaderBoardScreen::showIcon(const LeaderboardEntry& entry) {
    auto thumb = requireChild<DisplayObjectContainer>(*this, "playerDetail/userThumb");
    auto pic = requireChild<DisplayObjectContainer>(*thumb, "pic");
    auto standBy = requireChild<DisplayObject>(*thumb, "defaultPic");
    if (auto icon = pic->getChildByName("icon")) pic->removeChild(icon);
    // The icon of the page left behind never arrives here.
    if (iconLoader_) iconLoader_->cancel();
    if (!leaderboard::loadsIcon(entry.player_image)) {
        pic->setVisible(false);
        standBy->setVisible(true);
        return;
    }
    pic->setVisible(false);
    standBy->setVisible(true);
    // Created for the first loadable address, then reused for later entries.
    if (!iconLoader_) iconLoader_ = std::make_unique<PictureLoader>(&http());
    // The page is captured by value, so the reply can be compared with whatever page_ is when it
    // arrives.
    const int page = page_;
    iconLoader_->load(entry.player_image, scope().guard([this, page](const Result<SharedPixels>& result) {
        if (result)
            iconLoaded(page, *result);
        else
            iconFailed(page);
    }));
}

void LeaderBoardScreen::iconLoaded(int page, const SharedPixels& pixels) {
    // A reply for a page already left, or one without pixels, leaves the stand-by picture in
    // place.
    if (page != page_ || !pixels) return;
    auto thumb = requireChild<DisplayObjectContainer>(*this, "playerDetail/userThumb");
    auto pic = requireChild<DisplayObjectContainer>(*thumb, "pic");
    auto icon = contests::pictureNode(pixels, "icon");
    icon->setWidth(kIconSize);
    icon->setHeight(kIconSize);
    // Half the size back in both directions, -75 and -75, puts the icon's middle on the origin of
    // pic.
    icon->setPosition(-kIconSize / 2, -kIconSize / 2);
    G::PlayerIcon = pixels;
    pic->addChild(icon);
    pic->setVisible(true);
    requireChild<DisplayObject>(*thumb, "defaultPic")->setVisible(false);
}

// A late failure is ignored too, as it would otherwise hide the icon of the page now shown.
void LeaderBoardScreen::iconFailed(int page) {
    if (page != page_) return;
    auto thumb = requireChild<DisplayObjectContainer>(*this, "playerDetail/userThumb");
    requireChild<DisplayObject>(*thumb, "pic")->setVisible(false);
    requireChild<DisplayObject>(*thumb, "defaultPic")->setVisible(true);
}

// ---- Leaving

void LeaderBoardScreen::stop() {
    // May run several times, for instance on Back, on removal and in the destructor. It therefore
    // allows for a loader that was not created and looks the strip up with getChildByName(), which
    // may find none.
    if (iconLoader_) iconLoader_->cancel();
    if (auto strip = getChildByName("imageContainer")) Tween::killTweensOf(strip.get());
    scope().clear();
}

void LeaderBoardScreen::removeListeners() {
    stop();
    Screen::removeListeners();
}
