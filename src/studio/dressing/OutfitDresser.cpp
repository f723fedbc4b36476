/*
 * Turns an order or a contest entry into a list of kinds and picture paths, then hangs the
 * pictures on a customer figure. careerOutfit() and contestOutfit() build the list; dress() stores
 * it and loadNext() walks it through the picture store, handing each loaded picture to put(),
 * which finds the kind's rule and holder and lets wear() place it. The position next_ and the one
 * connection in pending_ carry the run from load to load.
 */
#include "studio/dressing/OutfitDresser.h"

#include <algorithm>

#include "platform/assets/Bind.h"
#include "state/GameObj.h"
#include "state/ImageWriter.h"
#include "state/sqlconnect.h"
#include "studio/dressing/DressingGeometry.h"

using namespace platform;

namespace dressing {

namespace {

std::string column(sqlconnect& sql, const std::string& statement, const std::vector<SqlValue>& values) {
    sql.selectTable(statement, values);
    return sql.lastOutcome() == StatementOutcome::row ? sql.getResult().value_or("") : "";
}

}  // namespace

std::vector<OutfitPiece> careerOutfit(sqlconnect& sql, const std::string& custID,
                                      const std::string& orderID) {
    std::vector<OutfitPiece> pieces;
    // atoi turns the empty text of a failed count into 0, so such an order gives an empty outfit.
    // A count of 3 reads item1 to item3; a count of 6 is cut to 4.
    const int n = std::clamp(
        std::atoi(column(sql, "SELECT COUNT(itemType) FROM orders WHERE custID = ? AND orderID = ?",
                         {custID, orderID})
                      .c_str()),
        0, 4);
    for (int i = 1; i <= n; ++i) {
        const std::string item = "item" + std::to_string(i);
        OutfitPiece p;
        p.kind = column(sql, "SELECT itemType FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                        {custID, orderID, item});
        p.path = column(sql, "SELECT output FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
                        {custID, orderID, item});
        // A piece is kept even when its kind came back empty; put() later passes over a kind that
        // has no rule.
        pieces.push_back(std::move(p));
    }
    return pieces;
}

std::vector<OutfitPiece> contestOutfit(const ContestRecord& contest) {
    std::vector<OutfitPiece> pieces;
    // A negative orderLength becomes 0 before the cast, which would otherwise make it huge. An
    // orderLength of 3 with two entries in allItem gives 2.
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

std::optional<WearRule> wearRule(const std::string& kind) {
    static const std::pair<const char*, WearRule> rules[] = {
        {"top", {"top", {"inner1"}}},
        {"scarf", {"scarf", {}}},
        {"jacket", {"jacket", {"inner1"}}},
        {"short", {"short", {"inner2"}}},
        {"pant", {"pant", {"inner2"}}},
        {"dress", {"dress", {"inner1", "inner2"}}},
        {"skirt", {"skirt", {"inner2"}}},
        {"beachwear", {"beach", {"inner1", "inner2"}}},
        {"sarong", {"sarong", {"inner2"}}},
        {"bag", {"bag", {}}},
        {"shoes", {"shoes", {"defaultShoes"}, kShoesShift}},
    };
    for (const auto& [k, rule] : rules)
        if (kind == k) return rule;
    return std::nullopt;
}

DisplayObjectPtr wear(DisplayObjectContainer& figure, DisplayObjectContainer& holder, const WearRule& rule,
                      const BitmapDataPtr& picture) {
    auto bitmap = std::make_shared<Bitmap>(picture, true);
    // A picture 282 wide starts at x -141, which puts its middle on the holder's origin; shoes
    // start at -136.
    bitmap->setPosition(-picture->width() / 2.0 + rule.xShift, 0);
    holder.addChild(bitmap);
    // Looked up in the figure, not in the holder, because a caller's holder may stand outside the
    // figure.
    for (const char* part : rule.hides) requireChild<DisplayObject>(figure, part)->setVisible(false);
    return bitmap;
}

OutfitDresser::OutfitDresser(std::shared_ptr<DisplayObjectContainer> figure, ListenerScope& scope,
                             HolderOf holderOf)
    : figure_(std::move(figure)), scope_(scope), holderOf_(std::move(holderOf)) {
    if (!holderOf_)
        holderOf_ = [figure = std::weak_ptr<DisplayObjectContainer>(figure_)](
                        const std::string&, const WearRule& rule) -> std::shared_ptr<DisplayObjectContainer> {
            auto f = figure.lock();
            return f ? requireChild<DisplayObjectContainer>(*f, rule.holder) : nullptr;
        };
    // One undo serves every load, since loadNext() assigns each new connection into the same
    // shared object.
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
        // Moved to a local first, so that done may call dress() again, which assigns done_,
        // without replacing the function while it runs.
        if (auto done = std::move(done_)) done();
        return;
    }
    // A copy, because a load that completes inside openImage() can reach done and a new dress(),
    // which replaces pieces_ while the path is still in use.
    const OutfitPiece piece = pieces_[next_];
    ImageWriter& store = ImageWriter::getInstance();
    // Registered before the call: a file that cannot be read reports during it.
    *pending_ =
        store.imageLoadComplete.connectOnce(scope_.guard([this, piece](bool ok, BitmapDataPtr picture) {
            if (ok && picture) put(piece, picture);
            // Advances after a failed load too, so one missing picture does not stop the rest.
            ++next_;
            loadNext();
        }));
    store.openImage(piece.path);
}

void OutfitDresser::put(const OutfitPiece& piece, const BitmapDataPtr& picture) {
    auto rule = wearRule(piece.kind);
    if (!rule) return;
    auto holder = holderOf_(piece.kind, *rule);
    if (!holder) return;
    wear(*figure_, *holder, *rule, picture);
    worn_.push_back(piece.kind);
}

}  // namespace dressing
