/*
 * Fills two promotion slots and answers the taps on them. The constructor remembers the network
 * flag of that moment and uses it once to choose between slots filled from the installed source
 * and slots that only get a click listener over the band's own artwork. Each tap then goes through
 * promoTap, which weighs that remembered state against the network flag at tap time, and tap()
 * carries out the answer.
 */
#include "career/crossPromo/CrossPromo.h"

#include "platform/anim/ListenerScope.h"
#include "platform/assets/Bind.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/device/Device.h"
#include "platform/display/Bitmap.h"
#include "shell/DocumentClass.h"
#include "shell/ShellServices.h"
#include "shell/screens/ScreenContext.h"
#include "state/GameObj.h"
#include "state/StateServices.h"

using namespace platform;

namespace career {

// Built on the first call and kept until the process ends, so the returned reference stays valid
// between calls.
CrossPromoSource& CrossPromoSource::installedFallback() {
    static PlaceholderCrossPromoSource placeholder;
    return placeholder;
}

// A lost network outranks a missing address: built online and offline now gives noInternetAlert
// even for an entry without a URL. When built offline, hasClickUrl has no effect.
PromoTap promoTap(bool builtOnline, bool onlineNow, bool hasClickUrl) {
    if (builtOnline) {
        if (!onlineNow) return PromoTap::noInternetAlert;
        return hasClickUrl ? PromoTap::openUrl : PromoTap::nothing;
    }
    return onlineNow ? PromoTap::nothing : PromoTap::countAndAlert;
}

// The click listeners capture this, so the object must stay alive at one address for as long as
// scope can deliver clicks.
CrossPromoSlots::CrossPromoSlots(DisplayObjectContainer& band, ListenerScope& scope, std::string source,
                                 ScreenContext& context)
    : source_(std::move(source)), context_(context), builtOnline_(DocumentClass::netConnectionAvailable) {
    if (builtOnline_)
        fillOnline(band, scope);
    else
        wireOffline(band, scope);
}

namespace {

// The slot's picture: the entry's loaded picture fitted into the placeholder's box, else the built-in
// thumbnail. An entry whose picture is still loading shows the built-in one too, so the slot is never
// blank; its tap still opens the entry.
DisplayObjectPtr slotPicture(SymbolLibrary& symbols, const std::optional<AlsoPlayEntry>& entry, int index,
                             double width, double height) {
    if (entry && entry->picture && !entry->picture->empty()) {
        auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(entry->picture), true);
        if (width > 0 && height > 0) {
            // The two axes scale separately: a 200 by 200 picture in a 100 by 50 box gets 0.5 and
            // 0.25, so it fills the box but loses its proportions.
            bitmap->setScaleX(width / entry->picture->width);
            bitmap->setScaleY(height / entry->picture->height);
        }
        return bitmap;
    }
    return symbols.create("AlsoPlay_" + std::to_string(index));
}

}  // namespace

void CrossPromoSlots::fillOnline(DisplayObjectContainer& band, ListenerScope& scope) {
    for (int i = 0; i < 2; ++i) {
        auto slot = requireChild<DisplayObjectContainer>(band, "promo" + std::to_string(i + 1));
        auto placeholder = requireChild<DisplayObject>(*slot, "mc" + std::to_string(i + 1));
        const Rect box = placeholder->getBounds(slot.get());
        placeholder->setVisible(false);
        // Asked once and kept: tap() reads this copy, and a picture that arrives later does not
        // replace the thumbnail drawn below.
        entries_[i] = CrossPromoSource::current().getAlsoPlay(i);

        auto holder = std::make_shared<Sprite>();
        holder->setName("name_" + std::to_string(i));
        holder->buttonMode = true;
        holder->setMouseChildren(false);
        holder->addChild(slotPicture(*context_.symbols, entries_[i], i, box.width, box.height));
        slot->addChild(holder);
        scope.listen(*holder, MouseEvent::CLICK, [this, i](Event&) { tap(i); });
    }
}

void CrossPromoSlots::wireOffline(DisplayObjectContainer& band, ListenerScope& scope) {
    for (int i = 0; i < 2; ++i) {
        auto slot = requireChild<DisplayObjectContainer>(band, "promo" + std::to_string(i + 1));
        slot->setMouseChildren(false);
        scope.listen(*slot, MouseEvent::CLICK, [this, i](Event&) { tap(i); });
    }
}

void CrossPromoSlots::tap(int index) {
    const auto& entry = entries_[index];
    // promoTap answers openUrl only when this is true, which is what makes reading entry->clickUrl
    // below valid.
    const bool hasUrl = entry && !entry->clickUrl.empty();
    switch (promoTap(builtOnline_, DocumentClass::netConnectionAvailable, hasUrl)) {
        case PromoTap::openUrl:
            // A refused or failed open is logged by the device; the tap is counted either way.
            (void)context_.device->openUrl(entry->clickUrl);
            // The index counts from zero, so a tap on promo1 is reported as "CrossPromotion - 0".
            StateServices::current().triggerEvent("CrossPromotion - " + std::to_string(index), "Source",
                                                  source_);
            break;
        case PromoTap::noInternetAlert:
            context_.services->showNetConnectionAlert();
            break;
        case PromoTap::countAndAlert:
            GameObj::noInternetCount += 1;
            DocumentClass::flushSharedObjectData();
            context_.services->showNetConnectionAlert();
            break;
        case PromoTap::nothing:
            break;
    }
}

}  // namespace career
