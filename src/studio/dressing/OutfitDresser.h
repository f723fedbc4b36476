#pragma once
// OutfitDresser: the one routine that dresses a customer figure with the pictures of an order's
// (or a contest entry's) finished garments: the output screen, the preview popup and the garment
// picker's mannequin use it, and so will the contest entry. The garments load one after another
// through the picture store; each picture goes into its kind's holder, centred across it with its
// top edge on it (shoes kShoesShift right), and hides the underwear or default shoes it covers.
// The holders stand where DressingGeometry puts them, so every picture falls where the body wears
// it, later holders over earlier ones. A garment without a readable picture is left off and the
// loop goes on.
//
// The plain rules (which garments, which holder, what a kind hides) are free functions, tested as
// tables; the loads are the class. Loads never overlap: each completion starts the next, so one
// listener of the store is pending at a time, and the owner's ListenerScope ends a pending one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/ListenerScope.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/loop/Signal.h"

class sqlconnect;
struct ContestRecord;

namespace dressing {

// One garment to wear: its kind ("top") and its picture path in app storage ("" when none yet).
struct OutfitPiece {
    std::string kind;
    std::string path;
    bool operator==(const OutfitPiece&) const = default;
};

// The garments of a career order, item1 upward (kind from itemType, path from output; an order
// holds at most four).
std::vector<OutfitPiece> careerOutfit(sqlconnect& sql, const std::string& custID, const std::string& orderID);
// The garments of the contest entry: the first orderLength kinds of allItem, each with its
// picture in the contest folder (no picture while its outfit has none).
std::vector<OutfitPiece> contestOutfit(const ContestRecord& contest);

// Where a kind's picture goes on the figure and what it covers there.
struct WearRule {
    const char* holder;              // the figure's holder (Customers asset)
    std::vector<const char*> hides;  // the figure's children the garment covers
    double xShift = 0;               // shoes sit a little right of the holder's middle
};
// Nothing for a kind the figure has no holder for.
std::optional<WearRule> wearRule(const std::string& kind);

// Puts a garment's picture on: into holder, placed by the rule, and hides what the rule covers on
// the figure. The picture node it added.
platform::DisplayObjectPtr wear(platform::DisplayObjectContainer& figure,
                                platform::DisplayObjectContainer& holder, const WearRule& rule,
                                const platform::BitmapDataPtr& picture);

class OutfitDresser {
  public:
    // The holder a kind's picture goes into: the figure's own by default; the garment picker's
    // mannequin has holders of its own beside its figure.
    using HolderOf = std::function<std::shared_ptr<platform::DisplayObjectContainer>(const std::string& kind,
                                                                                     const WearRule&)>;

    // figure: the Customers asset; scope: the owner's scope, whose clear() ends a pending load.
    OutfitDresser(std::shared_ptr<platform::DisplayObjectContainer> figure, platform::ListenerScope& scope,
                  HolderOf holderOf = {});

    // Dresses the figure with pieces, one after another; done runs after the last one (also for
    // none).
    void dress(std::vector<OutfitPiece> pieces, std::function<void()> done = {});
    // The kinds that were put on, in order (tests, and what a screen may report).
    const std::vector<std::string>& worn() const { return worn_; }
    bool finished() const { return next_ >= pieces_.size(); }

  private:
    void loadNext();
    void put(const OutfitPiece& piece, const platform::BitmapDataPtr& picture);

    std::shared_ptr<platform::DisplayObjectContainer> figure_;
    platform::ListenerScope& scope_;
    HolderOf holderOf_;
    std::vector<OutfitPiece> pieces_;
    std::size_t next_ = 0;
    std::function<void()> done_;
    std::vector<std::string> worn_;
    // Shared with the scope's undo, which may run after the dresser is gone.
    std::shared_ptr<platform::Connection> pending_ = std::make_shared<platform::Connection>();
};

}  // namespace dressing
