#pragma once
// VoteScreen: the voting screen (popup "addVoteScreen", closed with "removeVoteScreen"), opened by the
// container's vote queue (ContestQueues) over the voting list once the first picture of a page has
// arrived. It shows the page's entries one at a time in the order their pictures arrived
// (GameObj::voteImageSeqArr), takes 1 to 10 hearts for each, and after the last entry at hand posts
// the page's ratings in one vote post; the answer opens the contest dialog's "endVote". Back leaves
// voting (the first time through the dialog's warning). Rules: VoteScreenRules.h.
#include <cstddef>
#include <memory>

#include "contests/voteScreen/VoteScreenRules.h"
#include "shell/screens/Screen.h"

class VoteScreen : public Popup {
  public:
    explicit VoteScreen(ScreenContext& context);
    ~VoteScreen() override;

    // The contest's background (GameObj::currentBackGround) behind the entries, then the first entry.
    void loadBg() override;
    // Posts the batch of ratings; nothing while a post is in flight or after the answer.
    void SendVote();
    // Its art fills the visible area: the list beneath, whose countdown goes on, is not drawn.
    bool coversStage() const override { return true; }

    const votescreen::Ballot& ballot() const { return ballot_; }

  protected:
    void setUp() override;

  private:
    void layOut();
    void showEntry();
    void onHeart(int heart);
    void onNext();
    void onBack();
    void drawHearts();
    void showPosition();
    void voteAnswered();
    void postFailed();

    votescreen::Ballot ballot_;
    std::size_t showIndex_ = 0;  // the next entry of voteImageSeqArr to show
};
