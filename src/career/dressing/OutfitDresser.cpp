#include "career/dressing/OutfitDresser.h"

#include <algorithm>

#include "career/rules/OrderItems.h"
#include "platform/assets/Bind.h"
#include "platform/display/Bitmap.h"
#include "state/GameObj.h"
#include "state/ImageWriter.h"
#include "state/sqlconnect.h"

using namespace platform;

namespace career {

std::vector<OutfitPiece> careerOutfit(sqlconnect& sql, const std::string& custID,
                                      const std::string& orderID) {
    std::vector<OutfitPiece> pieces;
    const OrderKey order{custID, orderID};
    OrderItems items(sql, loopWallClock());
    const int n = items.rowCount(order);
    for (int i = 1; i <= n; ++i) {
        OutfitPiece p;
        p.kind = items.itemType(order, i);
        sql.selectTable("SELECT output FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                        {custID, orderID, itemID(i)});
        p.path = sql.lastOutcome() == StatementOutcome::row ? sql.getResult().value_or("") : "";
        pieces.push_back(std::move(p));
    }
    return pieces;
}

std::vector<OutfitPiece> contestOutfit(const ContestRecord& contest) {
    std::vector<OutfitPiece> pieces;
    const std::size_t n =
        std::min(std::size_t(std::max(int32_t(contest.orderLength), 0)), contest.allItem.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& kind = contest.allItem[i];
        OutfitPiece p{kind, ""};
        if (auto it = contest.outfits.find(kind); it != contest.outfits.end() && !it->second.output.empty())
            p.path = ImageWriter::contestPicturePath(contest.theme, kind);
        pieces.push_back(std::move(p));
    }
    return pieces;
}

std::optional<HolderRule> holderFor(const std::string& kind) {
    static const std::pair<const char*, HolderRule> rules[] = {
        {"top", {"top", true, false, false, 0}},       {"scarf", {"scarf", false, false, false, 0}},
        {"jacket", {"jacket", true, false, false, 0}}, {"short", {"short", false, true, false, 0}},
        {"pant", {"pant", false, true, false, 0}},     {"dress", {"dress", true, true, false, 0}},
        {"skirt", {"skirt", false, true, false, 0}},   {"beachwear", {"beach", true, true, false, 0}},
        {"sarong", {"sarong", false, true, false, 0}}, {"bag", {"bag", false, false, false, 0}},
        {"shoes", {"shoes", false, false, true, 5}},
    };
    for (const auto& [k, rule] : rules)
        if (kind == k) return rule;
    return std::nullopt;
}

bool hasPredefinedLook(const std::string& custID) {
    const auto& ids = GameObj::predeFinedCustId;
    return std::find(ids.begin(), ids.end(), custID) != ids.end();
}

void showCareerFigure(MovieClip& figure, int currentCust, const std::string& custID) {
    figure.gotoAndStop(figureState(currentCust));
    auto look = requireChild<MovieClip>(figure, "mc_predefined");
    if (!hasPredefinedLook(custID)) {
        look->setVisible(false);
        return;
    }
    look->setVisible(true);
    look->gotoAndStop(custID);
    requireChild<DisplayObject>(figure, "inner1")->setVisible(false);
    requireChild<DisplayObject>(figure, "inner2")->setVisible(false);
}

void showContestFigure(MovieClip& figure, int custNo) {
    figure.gotoAndStop(custNo);
    requireChild<DisplayObject>(figure, "mc_predefined")->setVisible(false);
}

bool careerMode() {
    return GameObj::GameMode != "Challenge";
}

ContestRecord* contestInHand() {
    auto it = GameObj::runningContest.find(GameObj::contestId);
    return it == GameObj::runningContest.end() ? nullptr : &it->second;
}

void showBackground(MovieClip& background, DisplayObjectContainer& contestHolder) {
    if (careerMode()) {
        contestHolder.setVisible(false);
        background.gotoAndStop(int(GameObj::currentCity));
        return;
    }
    if (GameObj::currentBackGround) {
        auto picture =
            std::make_shared<Bitmap>(std::make_shared<BitmapData>(GameObj::currentBackGround), true);
        picture->setWidth(800);
        picture->setHeight(1420);
        picture->setPosition(-16, -198);
        contestHolder.addChild(picture);
        background.setVisible(false);
    }
    background.gotoAndStop(2);
}

OutfitDresser::OutfitDresser(std::shared_ptr<MovieClip> figure, ListenerScope& scope)
    : figure_(std::move(figure)), scope_(scope) {
    scope_.onClear([pending = std::weak_ptr<Connection>(pending_)] {
        if (auto p = pending.lock()) p->disconnect();
    });
}

void OutfitDresser::dress(std::vector<OutfitPiece> pieces, std::function<void()> done) {
    pieces_ = std::move(pieces);
    next_ = 0;
    done_ = std::move(done);
    worn_.clear();
    loadNext();
}

void OutfitDresser::loadNext() {
    if (next_ >= pieces_.size()) {
        if (auto done = std::move(done_)) done();
        return;
    }
    const OutfitPiece piece = pieces_[next_];
    ImageWriter& store = ImageWriter::getInstance();
    // Registered before the call: a file that cannot be read reports during it.
    *pending_ =
        store.imageLoadComplete.connectOnce(scope_.guard([this, piece](bool ok, BitmapDataPtr picture) {
            if (ok && picture) wear(piece, picture);
            ++next_;
            loadNext();
        }));
    store.openImage(piece.path);
}

void OutfitDresser::wear(const OutfitPiece& piece, const BitmapDataPtr& picture) {
    auto rule = holderFor(piece.kind);
    if (!rule) return;
    auto holder = requireChild<DisplayObjectContainer>(*figure_, rule->holder);
    auto bitmap = std::make_shared<Bitmap>(picture, true);
    bitmap->setPosition(-picture->width() / 2.0 + rule->xShift, 0);
    holder->addChild(bitmap);
    if (rule->hidesInner1) requireChild<DisplayObject>(*figure_, "inner1")->setVisible(false);
    if (rule->hidesInner2) requireChild<DisplayObject>(*figure_, "inner2")->setVisible(false);
    if (rule->hidesDefaultShoes) requireChild<DisplayObject>(*figure_, "defaultShoes")->setVisible(false);
    worn_.push_back(piece.kind);
}

}  // namespace career
