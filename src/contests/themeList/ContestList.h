#pragma once
// ContestList: the one implementation of the two contest lists, ThemeScreen ("themeScreen", the
// ordinary contests) and FashionThemeScreen ("fashionThemeScreen", the fashion-week event). Each
// running contest it walks gets a tab ("theme_" + its position from 1, carrying the contest id) with
// its theme, first prize, entry countdown and one of Enter (the fee), View and Submit; a contest with
// an uploaded entry gets a collapsed tab with the voting countdown that expands to offer the next
// entry (ordinary list only). The tabs are ordered by how far the entry has come and scroll under a
// mask. A one-second timer counts both times of every walked contest down, marks ready the garments
// whose production time is up, and opens the list anew when an entry time ends or an entry becomes
// complete. The two lists differ only in the hooks below; the rules are ThemeListRules' and
// ContestEntry's.
#include <memory>
#include <string>
#include <vector>

#include "shell/screens/Screen.h"
#include "state/GameRecords.h"

namespace platform {
class ScrollList;
class Sprite;
class Timer;
}  // namespace platform

class ContestList : public Screen {
  public:
    ~ContestList() override;
    void removeListeners() override;

  protected:
    // What the two lists differ in beyond their hooks.
    struct Flavour {
        std::string tabSymbol;  // "ThemeTab" or "SpecialThemeTab"
        std::string bandFrame;  // the title band's frame: "challenge" or "fashionTheme"
        bool bandOnEvenOnly;    // a tab's band shows at even positions only
        bool submittedTabs;     // uploaded entries get the collapsed, expandable tab
        bool description;       // the tab shows the contest's description
        bool scrollBar;         // a scroll bar beside the mask
    };
    ContestList(ScreenContext& context, std::string symbol, std::string id, Flavour flavour);

    // ---- Hooks of the two lists
    // The contest ids the list walks, in order; a position is an id's place here.
    virtual std::vector<std::string> walkedIds() const = 0;
    // Whether a walked contest gets a tab in the container.
    virtual bool drawsTab(const ContestRecord& record) const = 0;
    // The header's texts.
    virtual void writeHeader() = 0;
    // The top of the tab region in the screen's space.
    virtual double regionTop() = 0;
    // After the tabs, the countdowns and the timer: the pictures (fashion week).
    virtual void afterOpening() {}
    // The one-time introduction.
    virtual void introduce() = 0;
    // Enter and View on a tab, before the fee or the board.
    virtual void beforeEnter(const ContestRecord&) {}

    void setUp() override;

  private:
    struct Tab {
        std::string id;
        std::shared_ptr<platform::MovieClip> clip;
    };

    void setScreen();
    void applyCollapsed(Tab& tab, const ContestRecord& record);
    void applyExpanded(Tab& tab, const ContestRecord& record);
    void showPrize(platform::MovieClip& clip, const ContestRecord& record, bool expanded);
    void showFee(platform::MovieClip& clip, const ContestRecord& record);
    void wireButtons(Tab& tab);
    void checkSubmission(Tab& tab, const ContestRecord& record);
    void expandBox(const std::string& id);
    void shufflePosition();
    void setUpScroll();
    void updatetextBox();
    void updateTimer();
    void showChallenge(const std::string& id);
    void showFinalScreen(const std::string& id);
    void goBack();
    void reopen();
    void requestList();
    Tab* tabOf(const std::string& id);

    Flavour flavour_;
    std::vector<Tab> tabs_;  // the drawn tabs in walking order
    std::shared_ptr<platform::Sprite> container_;
    std::unique_ptr<platform::ScrollList> scroll_;
    std::shared_ptr<platform::Timer> timer_;
    bool reopening_ = false;
};
