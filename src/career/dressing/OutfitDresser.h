#pragma once
// OutfitDresser: the one routine that dresses a customer figure (the Customers asset) with the
// pictures of an order's finished garments, used by the output screen and the preview popup. The
// figure takes its state (the customer, or the contest's model) and the predefined look of the
// customers that have one; then the garments load one after another through the picture store,
// each picture centred in its kind's holder and hiding the underwear or default shoes it covers.
// A garment without a readable picture is left off and the loop goes on.
//
// The plain rules (which garments, which holder, which figure state) are free functions, tested
// as tables; the loads are the class. Loads never overlap: each completion starts the next, so one
// listener of the store is pending at a time, and the owner's ListenerScope ends a pending one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/ListenerScope.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Signal.h"

class sqlconnect;
struct ContestRecord;

namespace career {

// One garment to wear: its kind ("top") and its picture path in app storage ("" when none yet).
struct OutfitPiece {
    std::string kind;
    std::string path;
    bool operator==(const OutfitPiece&) const = default;
};

// The garments of a career order, item1 upward (kind from itemType, path from output).
std::vector<OutfitPiece> careerOutfit(sqlconnect& sql, const std::string& custID, const std::string& orderID);
// The garments of the contest entry: the first orderLength kinds of allItem, each with its
// picture in the contest folder (no picture while its outfit has none).
std::vector<OutfitPiece> contestOutfit(const ContestRecord& contest);

// Where a kind's picture goes and what it covers.
struct HolderRule {
    const char* holder;
    bool hidesInner1 = false;
    bool hidesInner2 = false;
    bool hidesDefaultShoes = false;
    double xShift = 0;  // shoes sit a little right of centre
};
// Nothing for a kind the figure has no holder for.
std::optional<HolderRule> holderFor(const std::string& kind);

// The figure's state for entry currentCust (1 to 14) of a city's customer table: the second orders
// 8 to 14 are customers 1 to 7 again.
constexpr int figureState(int currentCust) {
    return currentCust > 7 ? currentCust - 7 : currentCust;
}
// Whether a customer id is shown with its predefined look (predeFinedCustId of GameObj).
bool hasPredefinedLook(const std::string& custID);

// Career figure: its state, and the predefined look (underwear hidden) for those customers.
void showCareerFigure(platform::MovieClip& figure, int currentCust, const std::string& custID);
// Contest figure: the model's state, no predefined look.
void showContestFigure(platform::MovieClip& figure, int custNo);

// The career runs unless GameMode says "Challenge".
bool careerMode();
// The ContestRecord of contestId in runningContest, or null.
ContestRecord* contestInHand();
// The scene behind the figure: the city's background state in the career; in a contest the
// contest's loaded picture (800 x 1420 units from (-16, -198)) over a hidden background, else the
// background's state 2.
void showBackground(platform::MovieClip& background, platform::DisplayObjectContainer& contestHolder);

class OutfitDresser {
  public:
    // figure: the Customers asset; scope: the owner's scope, whose clear() ends a pending load.
    OutfitDresser(std::shared_ptr<platform::MovieClip> figure, platform::ListenerScope& scope);

    // Dresses the figure with pieces, one after another; done runs after the last one (also for
    // none).
    void dress(std::vector<OutfitPiece> pieces, std::function<void()> done = {});
    // The kinds that were put on, in order (tests, and what a screen may report).
    const std::vector<std::string>& worn() const { return worn_; }
    bool finished() const { return next_ >= pieces_.size(); }

  private:
    void loadNext();
    void wear(const OutfitPiece& piece, const platform::BitmapDataPtr& picture);

    std::shared_ptr<platform::MovieClip> figure_;
    platform::ListenerScope& scope_;
    std::vector<OutfitPiece> pieces_;
    std::size_t next_ = 0;
    std::function<void()> done_;
    std::vector<std::string> worn_;
    // Shared with the scope's undo, which may run after the dresser is gone.
    std::shared_ptr<platform::Connection> pending_ = std::make_shared<platform::Connection>();
};

}  // namespace career
