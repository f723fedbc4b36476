/*
 * Connects palettes to the running game and carries their messages out. gamePaletteContext() fills
 * a context from the game's globals, and both sendTask() and openLockPopup() pass through one send
 * helper, which uses the context's own sender if it has one and sendNavigation() otherwise.
 */
#include "studio/palettes/PaletteContext.h"

#include "platform/assets/SymbolLibrary.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellSeams.h"

void sendNavigation(platform::DisplayObject& target, const std::string& type, platform::Params params) {
    NavigationEvent event(type, std::move(params), true);
    target.dispatchEvent(event);
}

PaletteContext gamePaletteContext(StripParts parts, std::weak_ptr<platform::DisplayObject> screen) {
    PaletteContext ctx;
    // Overwrites whatever bottom edge the caller put in parts.
    parts.bottomY = DocumentClass::bottomY;
    ctx.parts = std::move(parts);
    // A borrowed pointer: DocumentClass keeps ownership, and the context must not be used after
    // the connection is released.
    ctx.sql = DocumentClass::sqlConn.get();
    ctx.screen = std::move(screen);
    if (Game* game = Game::getInstance())
        ctx.game = std::static_pointer_cast<platform::DisplayObject>(game->self());
    ctx.setLockPopupText = [](const std::string& text) { Game::lockPopupText = text; };
    ctx.text = [](int record, char letter) { return shellseams::otherText(record, std::string(1, letter)); };
    return ctx;
}

namespace {

void send(const PaletteContext& ctx, const std::weak_ptr<platform::DisplayObject>& weak, const char* type,
          platform::Params params) {
    // Locking keeps the target alive during the dispatch. A target that has gone, or was never
    // set, drops the message silently.
    auto target = weak.lock();
    if (!target) return;
    if (ctx.send)
        ctx.send(*target, type, std::move(params));
    else
        sendNavigation(*target, type, std::move(params));
}

}  // namespace

void sendTask(const PaletteContext& ctx, platform::Params params) {
    send(ctx, ctx.screen, NavigationEvent::CHANGE_TASK, std::move(params));
}

void openLockPopup(const PaletteContext& ctx, const std::string& message) {
    // The text is stored before the event goes out, so it is already in place if the popup opens
    // during the dispatch.
    if (ctx.setLockPopupText) ctx.setLockPopupText(message);
    send(ctx, ctx.game, NavigationEvent::CHANGE_SCREEN, NavigationEvent::popup("addPopUp", "lockPopup"));
}

// The fallback clip takes the symbol's name, so the caller gets a usable layer either way.
platform::MovieClipPtr newLayerClip(platform::SymbolLibrary& symbols, const std::string& symbol) {
    if (symbols.has(symbol)) return symbols.create(symbol);
    auto clip = std::make_shared<platform::MovieClip>();
    clip->setName(symbol);
    return clip;
}
