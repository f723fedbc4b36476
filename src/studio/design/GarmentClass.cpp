/*
 * Holds a garment being decorated: it picks the garment and cut, places picture layers into the
 * cut's named containers, tints its parts, and charges or scores each change. Set-up runs once,
 * when the object is first added to a parent, and creates the transform tool. Placing a layer
 * registers and activates it there; the tool then reports through ON_TRANSFORM, which brings the
 * tool into this object and keeps accessories near the garment. Clearing undoes the charge and
 * drops the layer from the tool, the container and the last-placed fields.
 */
#include "studio/design/GarmentClass.h"

#include "platform/assets/Bind.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "shell/CataloguePictures.h"
#include "state/GameObj.h"
#include "studio/StudioLinks.h"
#include "studio/design/GarmentArt.h"
#include "studio/design/GarmentKinds.h"
#include "studio/ingame/IngameStatics.h"

using namespace platform;
using com::vosk::geom::FreeTransformEvent;
using com::vosk::geom::FreeTransformManager;

namespace {

// These words are stored as a holder's "type" and compared as text when layers are tapped, moved
// or cleared, so changing one means changing those comparisons too.
const char* kindName(int layer) {
    static const char* names[] = {"Pattern", "Print", "Texture", "Accessory"};
    return names[layer];
}

const char* containerName(int layer) {
    static const char* names[] = {"patternContainer", "printContainer", "textureContainer", "accContainer"};
    return names[layer];
}

// The layers in their order: pattern, print, texture, accessory.
CatalogueKind catalogueKind(int layer) {
    static const CatalogueKind kinds[] = {CatalogueKind::Patterns, CatalogueKind::Prints,
                                          CatalogueKind::Textures, CatalogueKind::Accessories};
    return kinds[layer];
}

const std::vector<SharedPixels>& pictures(int layer) {
    switch (layer) {
        case 0:
            return GameObj::_PatternArray;
        case 1:
            return GameObj::_PrintArray;
        case 2:
            return GameObj::_TextureArray;
        default:
            return GameObj::_AccessoryArray;
    }
}

// Layer properties; a text may have been stored as std::string or as a literal.
std::string textProp(const DisplayObject& node, const std::string& key) {
    return paramString(node.props(), key);
}
int intProp(const DisplayObject& node, const std::string& key) {
    return paramOr<int>(node.props(), key, 0);
}

}  // namespace

GarmentClass::GarmentClass() {
    setName("myDress");
    bindSymbol(*this, "myDress");
    // Registered after the binding's own listener, so the frames are there when set-up runs.
    addEventListener(Event::ADDED, [this](Event& e) {
        // The target test ignores ADDED events that come from children, and the flag keeps a
        // second adding from building another garment and tool.
        if (e.targetObject() == this && !setUpDone_) setUp();
    });
}

GarmentClass::~GarmentClass() {
    removeListeners();
}

bool GarmentClass::career() const {
    return GameObj::GameMode == "Normal";
}

// ============================================================================================
// Set-up and the cut
// ============================================================================================

void GarmentClass::setUp() {
    setUpDone_ = true;
    setGarment();
    fts = std::make_shared<FreeTransformManager>(false);
    fts->setBoundingBoxOutlineThickness(2);
    fts->setHandleRadius(5);
    fts->setHandleOutlineThickness(0.5);
    // Activation raises this event as well as dragging, so the listener must be in place before
    // the first layer is placed.
    scope_.listen(*fts, FreeTransformEvent::ON_TRANSFORM,
                  [this](Event& e) { onSpriteMoved(static_cast<FreeTransformEvent&>(e)); });
    auto listenToStage = [this] {
        if (Stage* stage = this->stage())
            scope_.listen(
                *stage, MouseEvent::CLICK, [this](Event& e) { deActivateAllTransforms(e); }, true);
    };
    // Being added to a parent does not mean being on the stage: the parent may itself still be off
    // it, and then the tap listener has to wait.
    if (stage()) {
        listenToStage();
    } else {
        // Only the first arrival on the stage attaches the tap filter.
        auto once = std::make_shared<bool>(false);
        // The flag is shared so that it outlives set-up and stays one flag if the handler is
        // copied.
        scope_.listen(*this, Event::ADDED_TO_STAGE, [this, once, listenToStage](Event& e) {
            if (e.targetObject() != this || *once) return;
            *once = true;
            listenToStage();
        });
    }
}

// The kind comes from the previous screen, then from SELECTED_DESIGN, and finally falls back to a
// dress. Failures with the art are logged and set-up goes on; with no cut present, cutPart()
// returns null and place() declines the layer.
void GarmentClass::setGarment() {
    const StudioLinks& links = StudioLinks::current();
    const GarmentKind* kind = garmentKindOf(links.previousScreen());
    if (!kind) kind = garmentKindOf(GameObj::SELECTED_DESIGN);
    if (!kind) {
        logWarn("design object: no garment kind for '", links.previousScreen(), "'; showing a dress");
        kind = garmentKindOf("dress");
    }
    // The order counts from here: the frame provides the "garment" child, the art must be loaded
    // before that child can be filled, and it must be filled before it can go to a cut.
    gotoAndStop(kind->slot);
    garment = requireChild<MovieClip>(*this, "garment");
    if (Status s = ensureGarmentArt(); !s) logError(s.error());
    if (Status s = SymbolLibrary::current().fill(*garment, kind->cutSymbol); !s) logError(s.error());
    garment->gotoAndStop(links.cutNumber(kind->slot));
}

// Looks inside the cut now showing: on frame 3 the parts are children of "cut3". The result is
// null when the garment, the cut or the part is not there, so callers test it.
DisplayObjectPtr GarmentClass::cutPart(const std::string& name) const {
    if (!garment) return nullptr;
    auto cut = garment->child<DisplayObjectContainer>("cut" + std::to_string(garment->currentFrame()));
    return cut ? cut->getChildByName(name) : nullptr;
}

ContainerPtr GarmentClass::layerContainer(const std::string& name) const {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(cutPart(name));
}

void GarmentClass::setBackPartsVisible(bool visible) {
    // A cut need not have either part; one that is absent is skipped.
    for (const char* name : {"mc_back", "overlay_Back"})
        if (auto part = cutPart(name)) part->setVisible(visible);
}

// ============================================================================================
// Placing layers
// ============================================================================================

void GarmentClass::setSelectedPattern(const ContainerPtr& _object, int _frame, double _scaleX, double _scaleY,
                                      double, double, const std::string& type, int amount) {
    // The two unnamed numbers in the signature are ignored, here and in the three methods below,
    // because place() centres the layer itself.
    place(Layer::Pattern, _object, _frame, _scaleX, _scaleY, type, amount);
}

void GarmentClass::setSelectedPrint(const ContainerPtr& _object, int _frame, double _scaleX, double _scaleY,
                                    double, double, const std::string& type, int amount) {
    place(Layer::Print, _object, _frame, _scaleX, _scaleY, type, amount);
}

void GarmentClass::setSelectedTexture(const ContainerPtr& _object, int _frame, double _scaleX, double _scaleY,
                                      double, double, const std::string& type, int amount) {
    place(Layer::Texture, _object, _frame, _scaleX, _scaleY, type, amount);
}

void GarmentClass::setSelectedAccessory(const ContainerPtr& _object, int _frame, double _scaleX,
                                        double _scaleY, double, double, const std::string& type, int amount) {
    place(Layer::Accessory, _object, _frame, _scaleX, _scaleY, type, amount);
}

// Everything that can refuse a layer is checked before anything changes, and the charge comes
// last, so a refused layer neither costs coins nor removes the one it would have replaced.
void GarmentClass::place(Layer kind, const ContainerPtr& holder, int number, double scaleX, double scaleY,
                         const std::string& category, int price) {
    const int k = int(kind);
    const int charge = kind == Layer::Pattern ? price + kPatternExtra : price;
    if (!canAfford(charge)) {
        showLessCoinPopup();
        return;
    }
    ContainerPtr container = layerContainer(containerName(k));
    const auto& list = pictures(k);
    // Index 0 holds no picture for this purpose: with a list of 12, numbers 1 to 11 are looked up
    // and others give null.
    SharedPixels pixels = number > 0 && number < int(list.size()) ? list[size_t(number)] : nullptr;
    // A picture the preload has not reached yet is read now (once: the preload finds it in the
    // picture store later). One that cannot be had is not placed, so nothing is charged for a
    // layer that could not be seen.
    if (!pixels) pixels = cataloguePicture(catalogueKind(k), number);
    if (!holder || !container || !pixels || pixels->empty() || !fts) {
        logWarn("design object: ", kindName(k), " ", number,
                " cannot be placed (no picture or no container)");
        return;
    }
    auto picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(pixels), true);

    ContainerPtr* last = kind == Layer::Pattern   ? &newPatternObj
                         : kind == Layer::Print   ? &newPrintObj
                         : kind == Layer::Texture ? &newTextureObj
                                                  : &newAccessoriesObj;
    // Pattern, print and texture hold one layer each, while accessories pile up. The parent test
    // skips a previous layer that is no longer in this container.
    if (kind != Layer::Accessory && *last && (*last)->parent() == container.get()) {
        // A replaced layer leaves the design and the tool for good.
        fts->deregisterSprite(*last);
        container->removeChild(*last);
    }
    *last = holder;
    holder->addChild(picture);
    container->addChild(holder);
    holder->setScaleX(scaleX);
    holder->setScaleY(scaleY);
    // This needs the picture added and the scale set, since the width and height include both. A
    // holder measuring 200 by 100 goes to (-100, -50), which puts its middle on the container's
    // origin.
    holder->setPosition(-(holder->width() / 2), -(holder->height() / 2));
    // The starting middle is the first place onSpriteMoved() can put an accessory back to, so it
    // is recorded before activation, which may report at once.
    const Point centre = layerCentre(*holder);
    currentObjXPos = centre.x;
    currentObjYPos = centre.y;
    // The holder takes the taps of its picture and carries what Clear and the score need.
    holder->setMouseChildren(false);
    // The type must be set before activation too, because onSpriteMoved() reads it to tell
    // accessories from the other layers.
    holder->props()["type"] = std::string(kindName(k));
    holder->props()["id"] = number;
    holder->props()["subType"] = category;
    // This is the price without the pattern's extra; deleteSelectedGarmentItem() adds the extra
    // again when it works out the amount.
    holder->props()["coin"] = price;
    fts->registerSprite(holder);
    fts->activateSprite(holder);

    if (career()) {
        std::string objType = kindName(k);
        const std::string cust = StudioLinks::current().currentCustID();
        // Only the name given to the score changes. The holder keeps its plain type, which taps,
        // moves and clearing rely on.
        if (kind == Layer::Print && cust == "PARIS2" && number == 44) objType = "block6";
        if (kind == Layer::Accessory && cust == "PARIS1" && number == 38) objType = "broches2";
        calculateScore("add", charge, category, objType);
    } else {
        reduceCoins("add", charge, category, kindName(k));
    }
}

void GarmentClass::setBaseColor(uint32_t baseColor_, int coin) {
    if (!canAfford(coin)) {
        showLessCoinPopup();
        return;
    }
    baseColor = baseColor_;
    // The mask drops anything above the 24 colour bits, so 0xFFED1C24 tints as 0xED1C24. The red
    // test below masks in the same way, or such a value would not match.
    ColorTransform tint = ColorTransform::tint(baseColor_ & 0xFFFFFF);
    if (IngameStatics::showColor == "pattern") {
        if (auto c = cutPart("patternContainer")) c->setColorTransform(tint);
    } else {
        // The front and back of the garment are separate parts and take the same tint.
        for (const char* name : {"mc_base", "mc_back"})
            if (auto part = cutPart(name)) part->setColorTransform(tint);
    }
    isColorAdded = true;
    if (career()) {
        const uint32_t c = baseColor_ & 0xFFFFFF;
        bool red = c == 0xED1C24 || c == 0xFF0000 || c == 0xFE4354;
        calculateScore("add", coin, "Color",
                       StudioLinks::current().currentCustID() == "LA1" && red ? "red1" : "Color");
    } else {
        reduceCoins("add", coin, "Color", "Color");
    }
}

void GarmentClass::showLessCoinPopup() {
    StudioLinks::current().openPopup("addPopUp", "coins");
}

// ============================================================================================
// Clear, transform reports, taps, tear-down
// ============================================================================================

void GarmentClass::deleteSelectedGarmentItem() {
    if (!fts) return;
    // The tool holds its target weakly, so this strong reference keeps the layer alive while it is
    // taken out of the tool and its container.
    DisplayObjectPtr target = fts->getDispObj();
    if (!target) return;
    const std::string type = textProp(*target, "type");
    const int id = intProp(*target, "id");
    const int coin = intProp(*target, "coin");
    const std::string subType = textProp(*target, "subType");
    // The same sum that place() charged, so that adding and then clearing a pattern balances.
    const int price = type == "Pattern" ? coin + kPatternExtra : coin;
    if (career())
        calculateScore("remove", price, subType, type);
    else
        reduceCoins("remove", price, subType, type);
    fts->deregisterSprite(target);
    if (DisplayObjectContainer* parent = target->parent()) parent->removeChild(target);
    fts->dispObj.reset();
    // These fields own their layers. Left set, one would keep the cleared layer alive. An
    // accessory placed before the latest one is not held here, so nothing matches for it.
    for (ContainerPtr* last : {&newPatternObj, &newPrintObj, &newTextureObj, &newAccessoriesObj})
        if (*last == target) last->reset();

    StudioLinks::current().showCoins(GameObj::inGameCoins);
    // The tool only leaves the display; fts keeps it, and the next ON_TRANSFORM report adds it
    // again.
    if (fts->parent() == this) removeChild(fts);
    StudioLinks::current().resetThumbnails(id, type);
}

void GarmentClass::onSpriteMoved(FreeTransformEvent& event) {
    DisplayObjectPtr target = event.targetObject;
    if (!target || !fts) return;
    // The tool joins the display here, at the first report after a layer is activated.
    if (fts->parent() != this) addChild(fts);
    if (textProp(*target, "type") != "Accessory") return;
    auto base = cutPart("mc_base");
    if (!base) return;
    // The box is centred on the container's origin and reaches 10 past the base on each side: a
    // base 300 by 400 allows a middle strictly between -160 and 160 across and -210 and 210 down.
    const double halfW = base->width() / 2 + 10, halfH = base->height() / 2 + 10;
    // The layer is judged, kept and put back by its middle, the point the tool turns and scales
    // it about. Judged by its registration point (the picture's top-left corner), a turn or a
    // scale that swings that corner out of the box would put the corner back and so shift the
    // middle, which the player holds still.
    const Point c = layerCentre(*target);
    if (-halfW < c.x && c.x < halfW && -halfH < c.y && c.y < halfH) {
        // One pair of fields serves whichever accessory is current; a report from inside the box
        // replaces the place kept for the one before.
        currentObjXPos = c.x;
        currentObjYPos = c.y;
        return;
    }
    // Only the place goes back; a turn or a scale stays.
    target->setPosition(target->x() + currentObjXPos - c.x, target->y() + currentObjYPos - c.y);
    // The position was changed behind the tool's back, so it has to measure the target again or
    // its handles and stored values would be out of step.
    fts->updateAfterChange();
}

// Takes the middle of the layer's own bounds and maps it into the parent's space, so it holds for
// turned layers too. A 200 by 100 picture at scale 0.5 and position (-50, -25) has its own middle
// at (100, 50), which maps to (0, 0).
Point GarmentClass::layerCentre(const DisplayObject& layer) {
    const Rect own = layer.getBounds(&layer);
    return layer.matrix().apply({own.x + own.width / 2, own.y + own.height / 2});
}

void GarmentClass::deActivateAllTransforms(Event& event) {
    DisplayObject* tapped = event.targetObject();
    // A node without a parent, such as the stage itself, leaves the selection as it is.
    if (!tapped || !tapped->parent() || !fts) return;
    const std::string& name = tapped->name();
    if (name == "btnClear" || name == "resizeHandler" || name == "resizeHandler1") return;
    // The tool's parts sit two levels below it, inside one of its layers, so a tap on its press
    // rectangle or a handle must not hide the handles in use.
    if (tapped->parent()->parent() == fts.get()) return;
    auto type = tapped->props().find("type");
    // A node with no type hides the handles but leaves the tool in place. A type other than the
    // four layer kinds also takes the tool off the display.
    if (type == tapped->props().end()) {
        fts->hideHandlers();
        return;
    }
    const std::string kind = textProp(*tapped, "type");
    // A tap on a layer belongs to the tool, which activates registered layers on the press; hiding
    // the handles here would undo that.
    if (kind == "Accessory" || kind == "Print" || kind == "Pattern" || kind == "Texture") return;
    fts->hideHandlers();
    if (fts->parent() == this) removeChild(fts);
}

void GarmentClass::removeListeners() {
    // The handlers in this scope capture this object, so they must go before it does. Set-up does
    // not run a second time, so after this call the object no longer follows its tool or the
    // stage's taps.
    scope_.clear();
    if (fts) fts->removeListeners();
}
