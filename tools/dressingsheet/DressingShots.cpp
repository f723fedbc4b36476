/*
 * Turns a garment kind, cut and colour into a bitmap, and hangs such bitmaps on a figure. take()
 * builds a design on a fresh dress form, photographs it and decodes the picture; dress() puts the
 * results into the figure's holders. Shared state carries the inputs: take() writes the studio
 * links, GameObj and the ledger before it creates the design, so calls must run one after another.
 */
#include "DressingShots.h"

#include "career/output/GarmentPicture.h"
#include "career/output/OutputRules.h"
#include "platform/assets/Bind.h"
#include "platform/media/ImageCodec.h"
#include "platform/storage/FileIo.h"
#include "state/GameObj.h"
#include "studio/design/GarmentArt.h"
#include "studio/design/GarmentClass.h"
#include "studio/design/GarmentKinds.h"
#include "studio/dressing/OutfitDresser.h"
#include "studio/ledger/GarmentLedger.h"

using namespace platform;

namespace dressingshots {

// An unknown kind gives 0, so a loop from cut 1 to the count draws nothing.
int cutCount(const std::string& kind) {
    const GarmentKind* k = garmentKindOf(kind);
    return k ? int(k->count) : 0;
}

Shots::Shots(const std::string& appDir) : loop_(std::make_unique<VirtualClock>(0)) {
    Loop::setCurrent(&loop_);
    SymbolLibrary::setCurrent(&library_);
    StudioLinks::setCurrent(&links_);
    // status_ keeps the first failure: the garment art is loaded only once the folder has loaded.
    status_ = library_.loadFolder(appDir);
    if (status_) {
        auto art = fileio::readAll(appDir + "/" + kGarmentArtFile, FileKind::Symbols);
        status_ = art ? library_.loadText(kGarmentArtFile, *art) : Status(Error{art.error()});
    }
    // A look at the art: no order to score against, coins to spare.
    GameObj::GameMode = "Challenge";
    GameObj::totalCoins = 1000000;
}

// Members outlive this body, so the current pointers are cleared before their targets die.
Shots::~Shots() {
    StudioLinks::setCurrent(nullptr);
    SymbolLibrary::setCurrent(nullptr);
    Loop::setCurrent(nullptr);
}

Worn Shots::take(const std::string& kind, int cut, uint32_t colour) {
    Worn worn{kind, cut, nullptr, {}};
    const GarmentKind* k = garmentKindOf(kind);
    // Cuts count from 1: with a count of 5, cuts 0 and 6 return without a picture.
    if (!k || cut < 1 || cut > k->count) return worn;
    links_.previous = k->screenId;
    // Resets every slot, so no cut chosen by an earlier take() remains.
    links_.cuts.assign(12, 1);
    links_.cuts[size_t(k->slot)] = cut;
    GameObj::SELECTED_DESIGN = k->screenId;
    GameObj::inGameCoins = GameObj::totalCoins;
    GarmentLedger::startDesign();

    // As the output screen takes it: on the form at scale 1, its back parts hidden, the tool off,
    // the form's body all but invisible.
    auto mannequin = library_.create("DressForm");
    auto design = std::make_shared<GarmentClass>();
    mannequin->addChild(design);
    design->setBaseColor(colour, 0);
    if (design->fts) design->fts->setEnabled(false);
    design->setScale(1);
    design->setBackPartsVisible(false);
    if (auto p = career::designPosition(k->screenId, cut)) design->setPosition(p->x, p->y);
    auto body = requireChild<DisplayObject>(*mannequin, "main");
    body->setAlpha(0.01);
    career::GarmentPicture picture = career::takeGarmentPicture(*mannequin, *body, k->screenId);
    design->removeListeners();
    // The frame is set even if decoding fails; test picture, not frame.
    worn.frame = picture.frame;
    if (auto decoded = decodeImage(picture.png))
        worn.picture = std::make_shared<BitmapData>(std::make_shared<const PixelBuffer>(std::move(*decoded)));
    return worn;
}

MovieClipPtr Shots::dress(int figure, const std::vector<Worn>& worn) {
    auto customer = library_.create("Customers");
    customer->gotoAndStop(figure);
    requireChild<DisplayObject>(*customer, "mc_predefined")->setVisible(false);
    // Pieces go on in the vector's order; those without a rule or picture are skipped.
    for (const Worn& w : worn) {
        auto rule = dressing::wearRule(w.kind);
        if (!rule || !w.picture) continue;
        dressing::wear(*customer, *requireChild<DisplayObjectContainer>(*customer, rule->holder), *rule,
                       w.picture);
    }
    return customer;
}

}  // namespace dressingshots
