#pragma once
// ThemeScreen ("themeScreen"): the list of the running ordinary contests, opened by the mode hub, the
// contest dialog, the back buttons of the contest board and of the entry screen, and by itself. It is
// ContestList with the ordinary list's walk (the first totalNoTheme ids of runningContestIDs, tabs for
// the contests outside fashion week), the submitted tabs, the scroll bar and the "challenge"
// introduction shown once ever.
#include "contests/themeList/ContestList.h"

class ThemeScreen : public ContestList {
  public:
    explicit ThemeScreen(ScreenContext& context);

  protected:
    std::vector<std::string> walkedIds() const override;
    bool drawsTab(const ContestRecord& record) const override;
    void writeHeader() override;
    double regionTop() override;
    void introduce() override;
};
