/*
 * Shows the contest in hand as a dressed model and lets the player photograph the screen or send
 * the entry. setUp lays out the controls and starts the dressing, whose callback enables Submit. A
 * submission renders the model, posts it with the labels worn, and handles the reply in a callback
 * that credits the prize and opens a dialog. uploading_ and snapArmed_ keep a second upload or
 * snapshot from starting before the first has ended. Callbacks that can outlast the screen hold it
 * weakly and do nothing once it is gone.
 */
#include "contests/finalScreen/FinalScreen.h"

#include <cmath>

#include "contests/finalScreen/FinalScreenRules.h"
#include "platform/assets/Bind.h"
#include "platform/core/Log.h"
#include "platform/display/TextField.h"
#include "platform/loop/Loop.h"
#include "platform/render/BitmapOps.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/ShellSeams.h"
#include "shell/ShellServices.h"
#include "shell/contestWire/ContestWire.h"
#include "shell/sound/SoundManager.h"
#include "state/GameObj.h"
#include "state/ImageWriter.h"
#include "state/SavedGame.h"

using namespace platform;
using G = GameObj;

namespace {

constexpr double kModelScale = 1.13;
constexpr double kModelAbove = 910;
constexpr int kShutterEnd = 10;

void hideOverlay() {
    if (DocumentClass* root = DocumentClass::getInstance()) root->hideAnimation();
}

}  // namespace

FinalScreen::FinalScreen(ScreenContext& context) : Screen(context, "FinalScreen", "finalScreen") {}

FinalScreen::~FinalScreen() = default;

void FinalScreen::setUp() {
    figure_ = requireChild<MovieClip>(*this, "cust");
    dresser_ = std::make_unique<career::OutfitDresser>(figure_, scope());
    requireChild<DisplayObject>(*figure_, "mc_predefined")->setVisible(false);
    onClick("btnReward", [this] { onSubmit(); });
    onClick("btnBack", [this] { onBack(); });
    onClick("btnSnap", [this] { onSnap(); });

    const double bottom = DocumentClass::shownBottomY();
    auto submit = requireChild<MovieClip>(*this, "btnReward");
    submit->setY(bottom - 100);
    requireChild<DisplayObject>(*this, "btnSnap")->setY(bottom - 190);
    requireChild<DisplayObject>(*this, "gemCountMc")->setY(DocumentClass::topY + 20);
    requireChild<DisplayObject>(*this, "btnBack")->setY(DocumentClass::topY + 16);
    figure_->setScale(kModelScale);
    // The figure hangs from the shown bottom, not the top: with the bottom at 1024 its y is 1024 -
    // 910 = 114.
    figure_->setY(bottom - kModelAbove);

    submit->gotoAndStop(2);
    auto shutter = requireChild<MovieClip>(*this, "shutter");
    shutter->gotoAndStop(1);
    std::weak_ptr<DisplayObject> weak = self();
    // Both references are weak because the clip stores this script: a strong one to the clip would
    // make it own itself, and one to the screen could keep the screen alive. Returning the clip to
    // frame 1 readies it for the next snap, and showPopup arms the button again.
    shutter->addFrameScript(kShutterEnd, [this, weak, s = std::weak_ptr<MovieClip>(shutter)] {
        auto keep = weak.lock();
        if (!keep || !hasArrived()) return;
        if (auto clip = s.lock()) clip->gotoAndStop(1);
        showPopup();
    });

    ContestRecord* contest = career::contestInHand();
    // Without a contest in hand the figure falls back to model 1 and is dressed with an empty
    // outfit.
    career::showContestFigure(*figure_, contest ? int(contest->custNo) : 1);
    loadBg();
    // Submit goes off before dressing starts; if it were done afterwards, a callback that ran
    // during the dress call would have its enabling undone.
    setSubmitEnabled(false);
    dresser_->dress(contest ? career::contestOutfit(*contest) : std::vector<career::OutfitPiece>{},
                    [this, weak] {
                        if (!weak.lock()) return;
                        dressed_ = true;
                        setSubmitEnabled(true);
                    });
    showCounters();
    requireChild<TextField>(*this, "btnBack/txt")->setText(shellseams::otherText(34, "E"));
    requireChild<TextField>(*this, "btnReward/txt")->setText(shellseams::otherText(33, "B"));
}

void FinalScreen::loadBg() {
    career::showBackground(*requireChild<MovieClip>(*this, "mc_Bg"),
                           *requireChild<DisplayObjectContainer>(*this, "challenge_bg"));
}

void FinalScreen::showCounters() {
    requireChild<TextField>(*this, "gemCountMc/coins")->setText(std::to_string(int32_t(G::totalCoins)));
    requireChild<TextField>(*this, "gemCountMc/gems")->setText(std::to_string(int32_t(G::totalGems)));
}

void FinalScreen::setSubmitEnabled(bool enabled) {
    auto submit = requireChild<MovieClip>(*this, "btnReward");
    submit->setMouseEnabled(enabled);
    submit->setAlpha(enabled ? 1.0 : 0.5);
}

void FinalScreen::setChromeVisible(bool visible) {
    for (const char* c : {"gemCountMc", "btnSnap", "btnReward", "btnBack"})
        requireChild<DisplayObject>(*this, c)->setVisible(visible);
}

// Draws the model twice: a probe finds which pixels are really covered, then a second bitmap of
// just that size receives the picture. An empty result, from a missing figure, empty bounds, no
// drawn pixels or a failed encoding, makes submitContest stop before sending.
std::vector<uint8_t> FinalScreen::entryPicture() {
    if (!figure_) return {};
    // The model at its own size; its drawn pixels, made fully opaque, give the crop.
    const Rect own = figure_->getBounds(figure_.get());
    const int w = int(std::lround(own.width)), h = int(std::lround(own.height));
    if (w <= 0 || h <= 0) return {};
    BitmapData probe(w, h, true);
    Matrix toProbe;
    // The bounds may start left of or above the figure's origin, so the shift brings their corner
    // to 0, 0: with own.x at -120, tx is 120.
    toProbe.tx = -own.x;
    toProbe.ty = -own.y;
    draw(probe, *figure_, toProbe);
    const Rect crop = opaqueBounds(probe);
    if (crop.isEmpty()) return {};
    BitmapData picture(int(crop.width), int(crop.height), true);
    Matrix toPicture;
    // The crop is measured in probe pixels, so its offset comes off the first shift: own.x -120
    // and crop.x 15 give tx 120 - 15 = 105.
    toPicture.tx = -own.x - crop.x;
    toPicture.ty = -own.y - crop.y;
    draw(picture, *figure_, toPicture, nullptr, true);
    Result<std::vector<uint8_t>> png = encodePng(picture);
    return png ? std::move(*png) : std::vector<uint8_t>{};
}

void FinalScreen::submitContest() {
    // These checks stand here as well as in onSubmit because handleSignIn calls this method
    // directly. The screen must also have arrived and still have a parent.
    if (uploading_ || !hasArrived() || !parent()) return;
    if (!dressed()) {
        logInfo("entry not sent: the model is still being dressed");
        return;
    }
    ContestRecord* contest = career::contestInHand();
    if (!contest) return;
    const contestwire::Keys keys = contestwire::Keys::current();
    if (keys.base.find("://") == std::string::npos) {
        logDebug("entry not sent: no contest server set");
        return;
    }
    std::vector<uint8_t> png = entryPicture();
    if (png.empty()) {
        logWarn("entry not sent: the model's picture could not be made");
        return;
    }
    const std::string composition = finalscreen::entryComposition(*contest, dresser_->worn());
    HttpRequest request = contestwire::entryUpload(keys, G::contestId, contest->coinSpent, composition, png);
    // Set before the request goes out, so the reset in the reply callback always comes after it.
    uploading_ = true;
    std::weak_ptr<DisplayObject> weak = self();
    HttpClient& client = http();
    const HttpClient::RequestId id = client.send(std::move(request), [this, weak](const HttpReply& reply) {
        // Holding the locked pointer keeps the screen alive until the callback ends, even if a
        // popup call below takes it off the stage.
        auto keep = weak.lock();
        if (!keep) return;
        uploading_ = false;
        const finalscreen::Answer answer = finalscreen::readUploadReply(reply);
        hideOverlay();
        // The prize is credited before the counters are redrawn, so they show the new totals, and
        // a vote popup still open is closed before the answer's dialog opens.
        if (answer.outcome == finalscreen::Outcome::accepted) {
            finalscreen::acceptEntry(answer);
            showCounters();
            if (Game* game = Game::getInstance(); game && game->votePopUp) closePopup("removeVotePopup");
        } else if (answer.outcome == finalscreen::Outcome::unreadable) {
            logWarn("entry upload: the reply could not be read; the entry stays as it was");
        }
        const std::string state = finalscreen::dialogFor(answer.outcome);
        // An unreadable reply has no dialog state, so it is only logged and the player can submit
        // again.
        if (!state.empty()) openPopup("addVotePopup", state);
    });
    // A screen taken off while its upload is out (the overlay cancelled) drops the upload.
    scope().onClear([&client, life = client.lifeToken(), id] {
        // The token tells whether the client still exists; without it the captured reference could
        // be used after the client's end.
        if (!life.expired()) client.abort(id);
    });
    if (DocumentClass* root = DocumentClass::getInstance()) root->showAnimation();
}

void FinalScreen::onSubmit() {
    if (uploading_) return;
    if (DocumentClass::gamePlatform == "android") {
        if (DocumentClass::netConnectionAvailable) {
            if (services().isSignIn()) {
                submitContest();
            } else {
                // The counter is raised and saved before the events at the end of this method, so
                // they carry the count with this tap included.
                G::signInCount += 1;
                SavedGame::flushSharedObjectData();
                openPopup("addVotePopup", "signIn");
            }
        } else {
            G::noInternetCount += 1;
            SavedGame::flushSharedObjectData();
            services().showNetConnectionAlert1();
        }
    }
    const char* category = finalscreen::submitCategory(G::spclThemeTapped);
    // Both running counts are reported on every tap that gets past the upload check, whether or
    // not the entry was sent.
    services().triggerEvent(category, "No Internet", std::to_string(int32_t(G::noInternetCount)));
    services().triggerEvent(category, "Sign In", std::to_string(int32_t(G::signInCount)));
}

// The order matters: the buttons are hidden before the picture is taken and the shutter starts
// after it, so neither appears in the image. Snap stays disarmed until the shutter's frame script
// reaches showPopup.
void FinalScreen::onSnap() {
    if (!snapArmed_) return;
    snapArmed_ = false;
    setChromeVisible(false);
    std::vector<uint8_t> jpeg = snapshotPicture();
    requireChild<MovieClip>(*this, "shutter")->gotoAndPlay(2);
    SoundManager::callBack().playSound("CameraSound", false);
    if (!jpeg.empty())
        ImageWriter::getInstance().saveImage(ImageWriter::galleryPicturePath(Loop::current().wallClockMs()),
                                             std::move(jpeg));
    setChromeVisible(true);
}

std::vector<uint8_t> FinalScreen::snapshotPicture() {
    // Until appRect is set, a 768 x 1024 area at the origin is used.
    const Rect area = DocumentClass::appRect.value_or(Rect{0, 0, 768, 1024});
    const int w = std::max(1, int(std::lround(area.width))), h = std::max(1, int(std::lround(area.height)));
    BitmapData shot(w, h, false, 0xFFFFFFFF);
    // The visible area, wherever it starts on the stage.
    Matrix m;
    // An area starting at x -40 needs tx 40 to bring its left edge to pixel 0.
    m.tx = -area.x;
    m.ty = -area.y;
    draw(shot, *this, m);
    Result<std::vector<uint8_t>> jpeg = encodeJpeg(shot);
    return jpeg ? std::move(*jpeg) : std::vector<uint8_t>{};
}

void FinalScreen::showPopup() {
    openPopup("addPopUp", "snap");
    snapArmed_ = true;
}

void FinalScreen::onBack() {
    // The flag for the special theme picks the list to return to, the same flag that picks the
    // event category in onSubmit.
    changeScreen(G::spclThemeTapped ? "fashionThemeScreen" : "themeScreen", "challengeScreen");
}

void FinalScreen::removeListeners() {
    Screen::removeListeners();
}
