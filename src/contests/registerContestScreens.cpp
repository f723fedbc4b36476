/*
 * Ties the contest screens and popups to the names they are opened by, in one catalogue. A name
 * here has to match the string given to changeScreen or openPopup exactly, or that request will
 * not find its class.
 */
#include "contests/registerContestScreens.h"

#include "contests/fashionList/FashionThemeScreen.h"
#include "contests/finalScreen/FinalScreen.h"
#include "contests/leaderboard/LeaderBoardScreen.h"
#include "contests/orderBoard/ChallengeOrderScreen.h"
#include "contests/pastList/PastThemeScreen.h"
#include "contests/rewardPopup/ChallengeRewardPopUp.h"
#include "contests/themeList/ThemeScreen.h"
#include "contests/voteList/VoteThemeScreen.h"
#include "contests/votePopup/VotePopUp.h"
#include "contests/voteScreen/VoteScreen.h"
#include "shell/screens/ScreenCatalogue.h"

void registerContestScreens(ScreenCatalogue& catalogue) {
    catalogue.add<ThemeScreen>("themeScreen");
    catalogue.add<FashionThemeScreen>("fashionThemeScreen");
    catalogue.add<VoteThemeScreen>("voteThemeScreen");
    catalogue.add<PastThemeScreen>("pastThemeScreen");
    catalogue.add<LeaderBoardScreen>("leaderBoardScreen");
    catalogue.add<ChallengeOrderScreen>("challengeOrderScreen");
    catalogue.add<FinalScreen>("finalScreen");
    catalogue.add<VotePopUp>("addVotePopup");
    catalogue.add<VoteScreen>("addVoteScreen");
    // The same name goes to Popup in the class's constructor, so the two strings have to change
    // together.
    catalogue.add<ChallengeRewardPopUp>("addChallengeRewardPopUp");
}
