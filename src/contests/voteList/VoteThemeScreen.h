#pragma once
// VoteThemeScreen: the voting list ("voteThemeScreen"), opened by the container (Game::showVoteScreen
// after the voting-contest list reply, and again from GameObj::ContestArray when voting ends, a page is
// empty or the voting screen closes). A row ("voteTheme_" + the contest's position from 1) per contest
// with voting time left: theme, badge of entries waiting, countdown, Vote; fashion-week rows first with
// their promo band. Vote checks the connection and the sign-in and asks for the contest's first page of
// entries (loadImage); the container loads their pictures and opens the voting screen over this list.
// A one-second timer counts every contest down and opens the list anew once when a contest's time
// runs out. Rules: VoteListRules.h.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "shell/screens/Screen.h"

namespace platform {
class PictureLoader;
class ScrollList;
class Sprite;
class Timer;
}  // namespace platform

class VoteThemeScreen : public Screen {
  public:
    explicit VoteThemeScreen(ScreenContext& context);
    ~VoteThemeScreen() override;

    // Asks for page GameObj::pageNum of contest GameObj::contestId under the loading overlay.
    void loadImage();
    // The sign-in the list asked for has succeeded: the page is asked for.
    void handleSignIn() override { loadImage(); }
    void removeListeners() override;

  protected:
    void setUp() override;

  private:
    struct Row {
        std::size_t index;  // in ContestArray
        std::shared_ptr<platform::MovieClip> clip;
    };

    void writeHeader();
    void buildRows();
    void setUpScroll();
    void updateTexts();
    void onTick();
    void reopen();
    void layNextBand();
    void onVote(std::size_t index);
    void goBack();
    Row* rowOf(std::size_t index);

    std::vector<Row> rows_;
    std::shared_ptr<platform::Sprite> container_;
    std::unique_ptr<platform::ScrollList> scroll_;
    std::shared_ptr<platform::Timer> timer_;
    std::unique_ptr<platform::PictureLoader> bandLoader_;
    std::vector<std::size_t> bands_;  // the rows still to take their promo band, in order
    bool reopening_ = false;
};
