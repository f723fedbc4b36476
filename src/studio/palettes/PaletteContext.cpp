#include "studio/palettes/PaletteContext.h"

#include "platform/assets/SymbolLibrary.h"

void sendNavigation(platform::DisplayObject& target, const std::string& type, platform::Params params) {
    platform::CustomEvent event(type, std::move(params), true);
    target.dispatchEvent(event);
}

namespace {

void send(const PaletteContext& ctx, const std::weak_ptr<platform::DisplayObject>& weak, const char* type,
          platform::Params params) {
    auto target = weak.lock();
    if (!target) return;
    if (ctx.send)
        ctx.send(*target, type, std::move(params));
    else
        sendNavigation(*target, type, std::move(params));
}

}  // namespace

void sendTask(const PaletteContext& ctx, platform::Params params) {
    send(ctx, ctx.screen, studio_cmd::CHANGE_TASK, std::move(params));
}

void openLockPopup(const PaletteContext& ctx, const std::string& message) {
    if (ctx.setLockPopupText) ctx.setLockPopupText(message);
    send(ctx, ctx.game, studio_cmd::CHANGE_SCREEN,
         {{"popup", std::string("addPopUp")},
          {"type", std::string("popup")},
          {"FrameLabel", std::string("lockPopup")}});
}

platform::MovieClipPtr newLayerClip(const std::string& symbol) {
    auto& library = platform::SymbolLibrary::current();
    if (library.has(symbol)) return library.create(symbol);
    auto clip = std::make_shared<platform::MovieClip>();
    clip->setName(symbol);
    return clip;
}
