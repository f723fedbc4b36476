/*
 * Builds the placements at start, passes the show and hide calls on to them, and applies the
 * content server's reply to the interval, the promotion lists and the remote configuration.
 * placements_ doubles as the sign that initAdHelper has run: while it is null the advert calls and
 * list accessors fall through. A reply travels from the request in updateAdFrequency to
 * onAdFrequencyUpdate, and at most one request is tracked at a time. The raw client pointer and
 * the callback are each guarded by a life token, since either side may go first.
 */
#include "services/adHelper/PLMAdHelper.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/extensions/Extensions.h"
#include "platform/net/JsonReply.h"
#include "state/BackendContent.h"
#include "state/GameObj.h"

using namespace platform;
using nlohmann::json;

namespace {

// The one instance; the flag tells a construction by getInstance from any other.
std::unique_ptr<PLMAdHelper>& instanceSlot() {
    // Built on the first call, so use does not depend on the initialisation order of statics in
    // other source files.
    static std::unique_ptr<PLMAdHelper> instance;
    return instance;
}
bool& makingInstance() {
    static bool making = false;
    return making;
}

// The settings of the placements that have no unit id, for the one line that says so.
std::string settingsWithoutId(const AdPlacements::UnitIds& ids, bool isPhone) {
    const std::string device = isPhone ? "adverts.phone." : "adverts.tablet.";
    std::string out;
    auto add = [&](const std::string& id, const char* key) {
        if (!id.empty()) return;
        if (!out.empty()) out += ", ";
        out += device + key;
    };
    add(ids.banner, "banner");
    add(ids.interstitial, "interstitial");
    add(ids.exit, "exit");
    return out;
}

}  // namespace

PLMAdHelper& PLMAdHelper::getInstance() {
    std::unique_ptr<PLMAdHelper>& slot = instanceSlot();
    if (!slot) {
        // Raised just around the construction, because the constructor is public (std::make_unique
        // needs that) and has no other way to tell who calls it.
        makingInstance() = true;
        slot = std::make_unique<PLMAdHelper>();
        makingInstance() = false;
    }
    return *slot;
}

PLMAdHelper::PLMAdHelper() {
    if (!makingInstance()) {
        // A refused object never gets placements, as initAdHelper returns at once, and
        // updateAdFrequency checks the flag itself.
        refused_ = true;
        logError(kSecondInstanceError);
    }
}

PLMAdHelper::~PLMAdHelper() {
    abortRequest();
}

void PLMAdHelper::restoreDefaults() {
    instanceSlot().reset();
}

// =====================================================================================
// Start and network
// =====================================================================================

void PLMAdHelper::initAdHelper(bool netConnectionAvailable, const std::string& freqURL, int appWidth,
                               int appHeight, bool isPhone) {
    // A repeated start is allowed: the lists, the request and the placements of the previous one
    // are dropped below before new ones are made.
    if (refused_) return;
    netConnectionAvailable_ = netConnectionAvailable;
    freqURL_ = freqURL;
    appWidth_ = appWidth;
    appHeight_ = appHeight;
    isPhone_ = isPhone;
    // Replaces the entries, both counts and the turn counter, so the stickers begin again at
    // position 0.
    promos_ = PromoLists();
    abortRequest();
    placements_.reset();
    placementEvents_.disconnect();

    const AdPlacements::UnitIds ids =
        isPhone
            ? AdPlacements::UnitIds{GameObj::_phoneBannerId, GameObj::_phoneInterstitialId,
                                    GameObj::_exitAdPhone}
            : AdPlacements::UnitIds{GameObj::_tabBannerId, GameObj::_tabInterstitialId, GameObj::_exitAdTab};

    // Needs netConnectionAvailable_ and freqURL_, both set above; with the network down or no
    // address it sends nothing.
    updateAdFrequency();

    // What is off for the run, said once.
    std::string off;
    Extensions* ext = Extensions::currentOrNull();
    AdMediation* mediation = ext ? ext->adverts.get() : nullptr;
    if (!mediation || !mediation->isSupported()) {
        off = "no advert-mediation extension on this platform; adverts are off";
        // An unsupported extension is treated like a missing one: the placements are still made,
        // but with a null mediation.
        mediation = nullptr;
    } else if (const std::string missing = settingsWithoutId(ids, isPhone); !missing.empty()) {
        // Picks the wording: all three ids missing means no adverts at all, otherwise just the
        // listed ones are off.
        const bool none = ids.banner.empty() && ids.interstitial.empty() && ids.exit.empty();
        off = "no unit id set in " + missing + (none ? "; adverts are off" : "; those adverts are off");
    }
    if (freqURL_.empty())
        off += std::string(off.empty() ? "" : "; ") +
               "no content server set (servers.content), so no promotion lists and no remote configuration";
    if (!off.empty()) logInfo("adverts: ", off);
    placements_ =
        std::make_unique<AdPlacements>(mediation, ids, appWidth, appHeight, netConnectionAvailable_);
    placementEvents_ = placements_->events().connect([this](const std::string& type) { events_.emit(type); });

    if (Device* device = Device::currentOrNull()) {
        // The listeners look placements_ up when they run instead of holding the object, so they
        // follow a replacement and do nothing while there is none.
        activate_ = device->activateListeners().connect([this] {
            if (placements_) placements_->activate();
        });
        deactivate_ = device->deactivateListeners().connect([this] {
            if (placements_) placements_->deactivate();
        });
    }
}

void PLMAdHelper::onConnectionChange(bool isAvailable) {
    // Repeated reports of the same state stop here, so the work below runs once per change from
    // down to up. Before the start the report is not recorded either; initAdHelper brings its own
    // value.
    if (!placements_ || isAvailable == netConnectionAvailable_) return;
    // Must be set before updateAdFrequency, which sends nothing while this is false.
    netConnectionAvailable_ = isAvailable;
    if (!isAvailable) return;
    updateAdFrequency();
    placements_->networkUp();
}

// =====================================================================================
// Adverts
// =====================================================================================

void PLMAdHelper::showBanner(bool setAlign, std::string_view hAlign, std::string_view vAlign) {
    if (placements_) placements_->showBanner(setAlign, hAlign, vAlign);
}

void PLMAdHelper::hideBanner() {
    if (placements_) placements_->hideBanner();
}

void PLMAdHelper::setAutoRefresh(bool on) {
    if (placements_) placements_->setAutoRefresh(on);
}

void PLMAdHelper::showExitBanner(std::string_view vAlign, std::string_view hAlign) {
    if (placements_) placements_->showExitBanner(vAlign, hAlign);
}

void PLMAdHelper::hideExitBanner() {
    if (placements_) placements_->hideExitBanner();
}

void PLMAdHelper::showInterStitial() {
    if (placements_) placements_->showInterStitial();
}

int PLMAdHelper::interstitialFrequency() const {
    return placements_ ? placements_->interstitialFrequency() : adrules::kDefaultInterstitialSeconds;
}

// =====================================================================================
// Init request and reply
// =====================================================================================

void PLMAdHelper::abortRequest() {
    // The client may already be destroyed, so its life token is checked before the pointer is
    // used. A request_ of 0 means none is out.
    if (request_ && requestClient_ && !requestClientLife_.expired()) requestClient_->abort(request_);
    request_ = 0;
    requestClient_ = nullptr;
}

void PLMAdHelper::updateAdFrequency() {
    if (refused_ || !netConnectionAvailable_ || freqURL_.empty()) return;
    HttpClient* http = HttpClient::currentOrNull();
    if (!http) return;
    // One request at a time, as one request object would: a new fetch replaces one still out.
    abortRequest();
    requestClient_ = http;
    requestClientLife_ = http->lifeToken();
    // The callback holds a plain this; the watch lets it notice that this object has gone before
    // it touches a member.
    LifeToken::Watch alive = alive_.watch();
    request_ = http->get(freqURL_, [this, alive](const HttpReply& reply) {
        if (alive.expired()) return;
        // Forgotten before the reply is handled, so a later abortRequest does not go after a
        // finished request.
        request_ = 0;
        requestClient_ = nullptr;
        onAdFrequencyUpdate(reply);
    });
}

void PLMAdHelper::onAdFrequencyUpdate(const HttpReply& reply) {
    // A failed request, an unreadable body or one without an object "result" changes nothing.
    Result<json> parsed = readJsonReply(reply, "content server init");
    if (!parsed) return;
    const json& body = *parsed;
    auto result = body.is_object() ? body.find("result") : body.end();
    if (!body.is_object() || result == body.end() || !result->is_object()) {
        logDebug("adverts: the init reply holds no result");
        return;
    }
    // 0 stands for no usable value and leaves the interval alone. placements_ is tested because
    // initAdHelper sends the request before it makes them.
    if (const int seconds = adrules::interstitialTimer(*result); seconds != 0 && placements_)
        placements_->setInterstitialFrequency(seconds);
    // A missing key becomes null, which the lists read as an empty object: the count drops to 0
    // while the entries already held stay.
    auto member = [&](const char* key) -> const json* {
        auto it = result->find(key);
        return it == result->end() ? nullptr : &*it;
    };
    promos_.fetchYoyo(member("ingame_multi_promo"));
    promos_.fetchAlsoPlay(member("more_games"));
    ++repliesApplied_;
    // Gets the whole body, not just "result", and is reached even when the interval and both lists
    // were absent.
    BackendContent::updateValues(body, freqURL_);
}

// =====================================================================================
// Promotion lists
// =====================================================================================

const PromoEntry* PLMAdHelper::getNextYoyo() {
    // The lists are hidden until the placements exist, and the turn counter does not move for such
    // a call.
    return placements_ ? promos_.getNextYoyo() : nullptr;
}

const PromoEntry* PLMAdHelper::getAlsoPlay(int id) const {
    return placements_ ? promos_.getAlsoPlay(id) : nullptr;
}

const PromoEntry* PLMAdHelper::getYoyo(int id) const {
    return placements_ ? promos_.getYoyo(id) : nullptr;
}
