#include "contests/registerContestScreens.h"

#include "contests/fashionList/FashionThemeScreen.h"
#include "contests/finalScreen/FinalScreen.h"
#include "contests/orderBoard/ChallengeOrderScreen.h"
#include "contests/rewardPopup/ChallengeRewardPopUp.h"
#include "contests/themeList/ThemeScreen.h"
#include "contests/voteList/VoteThemeScreen.h"
#include "contests/votePopup/VotePopUp.h"
#include "contests/voteScreen/VoteScreen.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/ScreenCatalogue.h"

void registerContestScreens(ScreenCatalogue& catalogue) {
    catalogue.add<ThemeScreen>("themeScreen");
    catalogue.add<FashionThemeScreen>("fashionThemeScreen");
    catalogue.add<VoteThemeScreen>("voteThemeScreen");
    addPlaceholderScreen(catalogue, "pastThemeScreen", "PastThemeScreen");
    addPlaceholderScreen(catalogue, "leaderBoardScreen", "LeaderBoardScreen");
    catalogue.add<ChallengeOrderScreen>("challengeOrderScreen");
    catalogue.add<FinalScreen>("finalScreen");
    catalogue.add<VotePopUp>("addVotePopup");
    catalogue.add<VoteScreen>("addVoteScreen");
    catalogue.add<ChallengeRewardPopUp>("addChallengeRewardPopUp");
}
