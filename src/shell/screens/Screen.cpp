/*
 * Gives screens and popups their shared life cycle: the constructor names and binds the art,
 * arrive configures it once, and removeListeners ends the subscriptions held in the scope.
 * Navigation requests are turned into events on the Game container, not direct calls between
 * screens. Popup adds the tap blocker during arrival and keeps it lowest when the state changes.
 */
#include "shell/screens/Screen.h"

#include "platform/assets/Bind.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"

using namespace platform;

Screen::Screen(ScreenContext& context, std::string symbol, std::string id)
    : context_(context), id_(std::move(id)) {
    // The driver and the container name every screen by its id.
    setName(id_);
    if (!symbol.empty()) bindSymbol(*this, symbol);
}

Screen::~Screen() = default;

void Screen::arrive() {
    if (arrived_) return;
    // Set before the set-up runs, so a nested call to arrive returns at once.
    arrived_ = true;
    prepare();
    setUp();
}

void Screen::removeListeners() {
    scope_.clear();
}

Game* Screen::instance() const {
    return Game::getInstance();
}

void Screen::onClick(const std::string& childPath, std::function<void()> fn) {
    auto node = requireChild<DisplayObject>(*this, childPath);
    // The listener belongs to the scope, so clearing the scope also ends this click.
    scope_.listen(*node, MouseEvent::CLICK, [fn = std::move(fn)](Event&) { fn(); });
}

namespace {
void send(Params params) {
    Game* game = Game::getInstance();
    // Without a container the request is dropped silently.
    if (!game) return;
    NavigationEvent e(NavigationEvent::CHANGE_SCREEN, std::move(params), true);
    game->dispatchEvent(e);
}
}  // namespace

void Screen::changeScreen(const std::string& id, const std::string& previousScreen) {
    send(NavigationEvent::screen(id, previousScreen));
}

void Screen::openPopup(const std::string& popupId, const std::string& frameLabel) {
    send(NavigationEvent::popup(popupId, frameLabel));
}

void Screen::closePopup(const std::string& closeId) {
    send(NavigationEvent::popup(closeId, ""));
}

Popup::Popup(ScreenContext& context, std::string symbol, std::string id)
    : Screen(context, std::move(symbol), std::move(id)) {}

void Popup::showLabel(const std::string& label) {
    // An unknown label is logged and the popup stays on its current frame.
    if (frameOfLabel(label) > 0)
        gotoAndStop(label);
    else
        logWarn("popup '", screenId(), "' has no state '", label, "'");
    keepBlockerBeneath();
}

void Popup::keepBlockerBeneath() {
    // A new state's art arrives beneath code-added children; the blocker goes back under it.
    if (auto blocker = getChildByName(kBlockerName)) setChildIndex(blocker, 0);
}

void Popup::prepare() {
    // Found by name, so a second call adds no second blocker.
    if (getChildByName(kBlockerName)) return;
    auto blocker = std::make_shared<Sprite>();
    blocker->setName(kBlockerName);
    // Far past every visible edge of the stage on any device: taps anywhere stop here.
    blocker->graphics().beginFill(0x000000, 0);
    // Covers x from -768 to 1536 and y from -1024 to 2048.
    blocker->graphics().drawRect(-768, -1024, 3 * 768, 3 * 1024);
    blocker->graphics().endFill();
    addChildAt(blocker, 0);
}
