#pragma once
// FashionThemeScreen ("fashionThemeScreen"): the list of the running contests of the fashion-week
// event, under a header with the event's name and picture over the contest's background. It is
// ContestList with the fashion-week walk (every id of SpclRunningContestIDs), no submitted tabs (an
// uploaded entry shows Enter again), each tab's description, a mask without a scroll bar, the
// pictures of the picture cache, and the "fashionWeek" introduction once for each new event name.
#include "contests/themeList/ContestList.h"

class FashionThemeScreen : public ContestList {
  public:
    explicit FashionThemeScreen(ScreenContext& context);

    // The header pictures: the background the cache holds now behind the tabs, the event's header
    // picture in the header (each left empty while the cache has none).
    void loadBg() override;

  protected:
    std::vector<std::string> walkedIds() const override;
    bool drawsTab(const ContestRecord& record) const override;
    void writeHeader() override;
    double regionTop() override;
    void afterOpening() override;
    void introduce() override;
    void beforeEnter(const ContestRecord& record) override;
};
