/*
 * Holds the game's shared state as statics and fills it with the values of a fresh game. The
 * initializer at the end calls restoreDefaults during process start, and restoreDefaults finishes
 * with applySettings, which derives server addresses and service ids from the current settings.
 * The constant tables stay outside the reset. Several arrays leave index 0 as an unused or special
 * slot, so their sizes and offsets must be checked before an index is carried from one to another.
 */
#include "state/GameObj.h"

#include "platform/core/Settings.h"
#include "state/GarmentPlaces.h"

// ---- Wallet and economy
Int32 GameObj::totalCoins;
Int32 GameObj::totalGems;
Int32 GameObj::inGameCoins;
Int32 GameObj::coinsSpent;
Int32 GameObj::GEMS_USED;
bool GameObj::coinUpdated;
Int32 GameObj::levelUpGems;
Int32 GameObj::instantFinish_Gems;
std::vector<double> GameObj::coinMultiplier;
std::vector<bool> GameObj::coinMultiplierListed;
Int32 GameObj::challengeHeartNeed;
Int32 GameObj::IncentivizedRating;

// ---- Career progress
Int32 GameObj::currentLevel;
Int32 GameObj::storedHeart;
// By default 68 entries, index 0 to 67, that rise with each level. From level 4 to level 9 they
// run 7, 8, 9, 10, 11, 14: four steps of one and a last step of three, seven hearts in all.
std::vector<Int32> GameObj::levelHeartArr;
std::vector<std::vector<double>> GameObj::dynamicHeartArray;
std::vector<bool> GameObj::levelCompletedArr;
Int32 GameObj::LastLevelPlayed;
std::vector<Int32> GameObj::CityCustAttended;
std::vector<bool> GameObj::switchCityArr;
bool GameObj::showDesignerScreen;
std::string GameObj::currentCityLabel;
Int32 GameObj::progressBarFrameNum;
bool GameObj::showRewardButton;
bool GameObj::isChallengeUnlocked;
bool GameObj::isChallengeUnlockedPopShown;
Int32 GameObj::Star_4_CountSydney;
Int32 GameObj::Star_4_CountNewYork;
Int32 GameObj::Star_5_CountSydney;
Int32 GameObj::Star_5_CountTokyo;
Int32 GameObj::Star_5_CountShanghai;
Int32 GameObj::Star_5_CountCapeTown;
Int32 GameObj::Star_5_CountSaupaulo;
Int32 GameObj::Star_5_CountNewYork;
Int32 GameObj::Star_5_Thrice;

// ---- The order in hand
std::string GameObj::SELECTED_DESIGN;
std::string GameObj::cityName;
Int32 GameObj::currentCity;
std::string GameObj::custName;
std::string GameObj::profession;
Int32 GameObj::orderScore;
Int32 GameObj::orderPercent;
Int32 GameObj::orderHearts;
// These lists are held by shared pointers. A reset points the fields at new lists, so code that
// kept a copy of an old pointer goes on seeing the old list.
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr;
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr1;
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr2;
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr3;
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr4;
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr5;
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr6;
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr7;
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr8;
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr9;
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr10;
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr11;
std::shared_ptr<CustSequenceList> GameObj::custSequenceArr12;
std::vector<std::vector<ItemTime>> GameObj::itemTimeArray;
// Each id is a city name in capitals followed directly by a customer number from 1 to 7. LA has
// two entries and the other eleven cities three each, 35 in all. The table is constant, so a reset
// does not touch it.
const std::vector<std::string> GameObj::predeFinedCustId = {
    "LA5",        "LA7",        "PARIS3",     "PARIS4",    "PARIS7",    "MILAN3",    "MILAN5",
    "MILAN7",     "LONDON1",    "LONDON2",    "LONDON7",   "BERLIN1",   "BERLIN5",   "BERLIN6",
    "BARCELONA1", "BARCELONA3", "BARCELONA6", "SYDNEY1",   "SYDNEY6",   "SYDNEY7",   "TOKYO2",
    "TOKYO5",     "TOKYO7",     "SHANGHAI1",  "SHANGHAI3", "SHANGHAI7", "CAPETOWN1", "CAPETOWN3",
    "CAPETOWN7",  "SAUPAULO1",  "SAUPAULO5",  "SAUPAULO7", "NEWYORK2",  "NEWYORK3",  "NEWYORK6"};

// ---- One-time flags and hints
bool GameObj::isStoryShown;
bool GameObj::isTutorialShown;
bool GameObj::isGamePlayIntroShown;
bool GameObj::isNormTutShown;
bool GameObj::blinkShown;
bool GameObj::showBadge;
Int32 GameObj::toastCount;
std::vector<std::vector<bool>> GameObj::CustHintShown;

// ---- Daily bonus
std::vector<std::vector<double>> GameObj::bonusArray;
std::vector<bool> GameObj::bonusReceived;
Int32 GameObj::daysCount;
int64_t GameObj::lastTime;
bool GameObj::notError;

// ---- Catalogue pictures and placements
std::vector<platform::SharedPixels> GameObj::_PatternArray;
std::vector<platform::SharedPixels> GameObj::_PrintArray;
std::vector<platform::SharedPixels> GameObj::_TextureArray;
std::vector<platform::SharedPixels> GameObj::_AccessoryArray;
// These follow the art of the mannequin and the cuts (state/GarmentPlaces.h).
const std::vector<platform::Point> GameObj::bagPos(kBagPlaces.begin(), kBagPlaces.end());
// Copied from the shared table at start-up, so a place is changed in that table and not here.
const std::vector<platform::Point> GameObj::shoesPos(kShoesPlaces.begin(), kShoesPlaces.end());
const std::string GameObj::unlock = "unlock";

// ---- Thumbnail grid layout
Int32 GameObj::xPos;
Int32 GameObj::yPos;

// ---- Service identities and server roles
const std::string GameObj::_gameName = "Modivane";
// Becomes part of the start request's address in applySettings, so a change here also changes what
// the content server is asked for. It must stay above the initializer at the end, which already
// uses it.
const std::string GameObj::_gameId = "mdv_portrait_android";
std::string GameObj::BASE_URL;
std::string GameObj::FEEDBACK_URL;
std::string GameObj::_AndroidfreqURL;
std::string GameObj::ExitAdURL;
std::string GameObj::_phoneBannerId;
std::string GameObj::_tabBannerId;
std::string GameObj::_phoneInterstitialId;
std::string GameObj::_tabInterstitialId;
std::string GameObj::_exitAdPhone;
std::string GameObj::_exitAdTab;
std::string GameObj::_AndroidAnalyticsKey;
std::string GameObj::GATrackingID;
std::string GameObj::APPKEY;
std::string GameObj::googlePlayClientID;

// ---- Other shared fields
Int32 GameObj::noInternetCount;
bool GameObj::loadingVisible;
std::string GameObj::feedback_btn;
std::string GameObj::feedback_text;

// ---- Fields that only the saved game carries
Int32 GameObj::accumulativeHeart;
Int32 GameObj::ApplovinWatchCount;
Int32 GameObj::ApplovinGems;
Int32 GameObj::ApplovinFrequency;
Int32 GameObj::custAttended;
std::vector<std::string> GameObj::custAttendedArr;
std::vector<bool> GameObj::cityViewedArr;
bool GameObj::VIPSubmit;
bool GameObj::contestStarted;
bool GameObj::contestPriceClicked;
bool GameObj::ChallengeOrderStarted;
std::vector<std::vector<ItemTime>> GameObj::challengeItemTimeArray;

// ---- Mode and running contests
std::string GameObj::GameMode;
std::string GameObj::contestId;
std::vector<std::string> GameObj::runningContestIDs;
// A std::map keeps its elements in place while other contests are added or removed. The outfit
// pointers that ContestGarments hands out rely on that; they end with their own contest's record.
std::map<std::string, ContestRecord> GameObj::runningContest;
// The same eleven kinds as in cityItemTimes but in another order, so the two lists are matched by
// name and not by index.
const std::vector<std::string> GameObj::allItem = {"dress",  "top",       "pant",   "skirt", "short", "scarf",
                                                   "jacket", "beachwear", "sarong", "shoes", "bag"};
Int32 GameObj::totalNoTheme;
std::string GameObj::challengeItem;
bool GameObj::isChallengeTutShown;
bool GameObj::isVoteTutShown;
bool GameObj::isLBTutShown;
Int32 GameObj::signInCount;
Int32 GameObj::participationCoins;
Int32 GameObj::participationGems;
platform::SharedPixels GameObj::PlayerIcon;

// ---- Special fashion-week event
std::vector<std::string> GameObj::SpclRunningContestIDs;
bool GameObj::spclThemeTapped;
std::string GameObj::spclThemeName;
std::string GameObj::spclThemeBgUrl;
std::string GameObj::FashionShowText;
platform::SharedPixels GameObj::specialPatch;
platform::SharedPixels GameObj::PromoPatch;
platform::SharedPixels GameObj::currentBackGround;
std::string GameObj::currentBackGroundURL;

// ---- Past contests and prizes
std::vector<PastContestEntry> GameObj::pastContestArray;
std::string GameObj::themeName;
std::vector<ContestWin> GameObj::prizeArray;
std::vector<std::string> GameObj::creditedWins;
bool GameObj::resubmitClick;

// ---- Voting
std::vector<VotingContest> GameObj::ContestArray;
Int32 GameObj::currenttID;
std::string GameObj::currentTheme;
// Holds either voting pictures or leaderboard rows, one at a time. Check which alternative is
// active before reading: std::get with the wrong type throws.
std::variant<std::vector<VoteImageEntry>, std::vector<LeaderboardEntry>> GameObj::voteCustURL;
std::vector<VoteImageEntry> GameObj::voteImageSeqArr;
Int32 GameObj::voteCounter;
Int32 GameObj::pageNum;
Int32 GameObj::ImagesAvailableForVote;
Int32 GameObj::Barpercent;
std::string GameObj::votePopupLabel;
bool GameObj::VoteButtonClicked;
std::string GameObj::currentTap;
bool GameObj::voteStarted;
bool GameObj::voteBackClicked;

namespace {

// Production times of LA; the later cities and the contests add shoes and bags.
std::vector<ItemTime> laItemTimes() {
    // Nine kinds, without shoes and bag. The order is not sorted by time: "sarong" with 1 comes
    // last, after "dress" with 12.
    return {{"scarf", 2}, {"short", 4},   {"pant", 6},   {"beachwear", 6}, {"skirt", 8},
            {"top", 8},   {"jacket", 10}, {"dress", 12}, {"sarong", 1}};
}
std::vector<ItemTime> cityItemTimes() {
    // Starts from a copy of LA's list, so a time changed there changes in the later cities and the
    // contests too, while the two kinds added here do not reach LA.
    auto list = laItemTimes();
    list.push_back({"shoes", 1});
    list.push_back({"bag", 1});
    return list;
}

// Each call makes a new list, so the sequence fields never share one and filling one leaves the
// others empty.
std::shared_ptr<CustSequenceList> emptySequence() {
    return std::make_shared<CustSequenceList>();
}

// The settings' server addresses are joined with the game's paths; a trailing "/" would double them.
std::string serverBase(const platform::Settings& settings, std::string_view key) {
    // The loop removes every trailing slash, not just one, and tests for empty before it looks at
    // the last character. A setting made of slashes alone ends up empty, which onServer treats as
    // no server.
    std::string base = settings.text(key);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}
std::string onServer(const std::string& base, std::string_view path) {
    // Without a server the result is an empty string, not a bare path such as "/feedback/submit",
    // so an empty address means that none is configured. The path must bring its own leading
    // slash, because the base has none.
    return base.empty() ? std::string() : base + std::string(path);
}

}  // namespace

// Replaces the whole changeable state in memory, including progress and running contests, and
// writes nothing to the stores. A new static needs a line here too, or it keeps its old value
// through a reset.
void GameObj::restoreDefaults() {
    totalCoins = 3000;
    totalGems = 50;
    inGameCoins = 0;
    coinsSpent = 0;
    GEMS_USED = 0;
    coinUpdated = false;
    levelUpGems = 3;
    instantFinish_Gems = 1;
    // Slot 0 gives 0; from slot 1 to 5 the value is (n + 1) / 2, so slot 2 gives 1.5 and slot 5
    // gives 3. An index above 5 is out of range.
    coinMultiplier = {0, 1, 1.5, 2, 2.5, 3};
    coinMultiplierListed.clear();
    challengeHeartNeed = 8;
    IncentivizedRating = 0;

    currentLevel = 1;
    storedHeart = 0;
    // The ladder that 7 hearts per city gives; the ends of the cities' levels (4, 9, 14, 19, 25, 31, 37,
    // 43, 49, 55, 61, 67) hold the cities' totals, the same as the seed rows of table city.
    levelHeartArr = {0,  1,  2,  3,  7,  8,  9,  10, 11, 14, 15, 16, 17, 18, 21, 22, 23,
                     24, 25, 28, 29, 30, 31, 32, 33, 35, 36, 37, 38, 39, 40, 42, 43, 44,
                     45, 46, 47, 49, 50, 51, 52, 53, 54, 56, 57, 58, 59, 60, 61, 63, 64,
                     65, 66, 67, 68, 70, 71, 72, 73, 74, 75, 77, 78, 79, 80, 81, 82, 84};
    // One row of two zeros, so the table is not empty before real rows are put in.
    dynamicHeartArray = {{0, 0}};
    // Fourteen slots, index 0 to 13. The assign also clears marks left from before, and then slot
    // 1 alone is set.
    levelCompletedArr.assign(14, false);
    levelCompletedArr[1] = true;
    LastLevelPlayed = 1;
    // Thirteen counters, index 0 to 12, one fewer than the fourteen slots of switchCityArr below,
    // so index 13 is valid there but not here.
    CityCustAttended.assign(13, 0);
    switchCityArr.assign(14, false);
    showDesignerScreen = false;
    currentCityLabel.clear();
    progressBarFrameNum = 0;
    showRewardButton = false;
    isChallengeUnlocked = false;
    isChallengeUnlockedPopShown = false;
    Star_4_CountSydney = 0;
    Star_4_CountNewYork = 0;
    Star_5_CountSydney = 0;
    Star_5_CountTokyo = 0;
    Star_5_CountShanghai = 0;
    Star_5_CountCapeTown = 0;
    Star_5_CountSaupaulo = 0;
    Star_5_CountNewYork = 0;
    Star_5_Thrice = 0;

    SELECTED_DESIGN.clear();
    cityName = "LA";
    currentCity = 0;
    custName.clear();
    profession.clear();
    orderScore = 0;
    orderPercent = 0;
    orderHearts = 0;
    // From here on each field gets its own empty list. A null pointer would force every reader to
    // test before use.
    custSequenceArr = emptySequence();
    custSequenceArr1 = emptySequence();
    custSequenceArr2 = emptySequence();
    custSequenceArr3 = emptySequence();
    custSequenceArr4 = emptySequence();
    custSequenceArr5 = emptySequence();
    custSequenceArr6 = emptySequence();
    custSequenceArr7 = emptySequence();
    custSequenceArr8 = emptySequence();
    custSequenceArr9 = emptySequence();
    custSequenceArr10 = emptySequence();
    custSequenceArr11 = emptySequence();
    custSequenceArr12 = emptySequence();
    // Emptied first because the rows are appended: without this a second reset would leave 26
    // rows. The result is 13 rows, with LA's nine kinds in row 0 and eleven kinds in rows 1 to 12.
    itemTimeArray.clear();
    itemTimeArray.push_back(laItemTimes());
    for (int i = 1; i <= 12; ++i) itemTimeArray.push_back(cityItemTimes());

    isStoryShown = false;
    isTutorialShown = false;
    isGamePlayIntroShown = false;
    isNormTutShown = false;
    blinkShown = false;
    showBadge = false;
    toastCount = 0;
    // Hints are offered to the seven LA customers and to PARIS customers 1 to 3 only.
    CustHintShown.assign(13, std::vector<bool>(8, true));
    // Row 0 belongs to no city and becomes empty, so even CustHintShown[0][0] is out of range. LA
    // is row 1 here, while its production times are row 0 of itemTimeArray.
    CustHintShown[0].clear();
    // False means that the hint is still to be shown, so the whole LA row is open.
    CustHintShown[1].assign(8, false);
    // Slots 0 to 3 become false and slots 4 to 7 keep true from the fill above, so
    // CustHintShown[2][3] is open and CustHintShown[2][4] counts as shown.
    for (int k = 0; k <= 3; ++k) CustHintShown[2][k] = false;
    // In the remaining cities slot 0 alone is false; customers 1 to 7 stay true and get no hint.
    for (int c = 3; c <= 12; ++c) CustHintShown[c][0] = false;

    // Row 0 is empty and rows 1 to 5 hold two values each, so the rows count from 1. bonusReceived
    // has six slots to match, with index 0 left over.
    bonusArray = {{}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    bonusReceived.assign(6, false);
    daysCount = 0;
    lastTime = 0;
    notError = false;

    // The four catalogues start with a single null entry: their size is 1 before any picture is
    // loaded, and a picture appended then lands at index 1. Code that walks them has to expect
    // null at index 0.
    _PatternArray = {nullptr};
    _PrintArray = {nullptr};
    _TextureArray = {nullptr};
    _AccessoryArray = {nullptr};

    xPos = 52;
    yPos = 52;

    noInternetCount = 0;
    loadingVisible = false;
    feedback_btn = kFeedbackBtnDefault;
    feedback_text = kFeedbackTextDefault;

    accumulativeHeart = 0;
    ApplovinWatchCount = 0;
    // These two start above zero, unlike the watch count before them, so a reset brings back 2 and
    // 3 and not an empty state.
    ApplovinGems = 2;
    ApplovinFrequency = 3;
    custAttended = 0;
    custAttendedArr.clear();
    cityViewedArr.assign(13, false);
    VIPSubmit = false;
    contestStarted = false;
    contestPriceClicked = false;
    ChallengeOrderStarted = false;
    // One row, not one for each city, and it is the longer list, so contests have times for shoes
    // and bags as well.
    challengeItemTimeArray = {cityItemTimes()};

    GameMode = "Normal";
    contestId.clear();
    runningContestIDs.clear();
    // Destroys the records together with their outfits, so any ContestOutfit pointer taken earlier
    // is invalid from here on.
    runningContest.clear();
    totalNoTheme = 0;
    challengeItem.clear();
    isChallengeTutShown = false;
    isVoteTutShown = false;
    isLBTutShown = false;
    signInCount = 0;
    participationCoins = 0;
    participationGems = 0;
    PlayerIcon = nullptr;

    SpclRunningContestIDs.clear();
    spclThemeTapped = false;
    spclThemeName = "New York Festive Fever";
    FashionShowText.clear();
    specialPatch = nullptr;
    PromoPatch = nullptr;
    currentBackGround = nullptr;
    currentBackGroundURL.clear();

    pastContestArray.clear();
    themeName.clear();
    prizeArray.clear();
    creditedWins.clear();
    resubmitClick = false;

    ContestArray.clear();
    currenttID = 0;
    currentTheme.clear();
    // Assigning an empty list sets the active alternative as well as the content. After a
    // leaderboard the variant would otherwise still hold the other type.
    voteCustURL = std::vector<VoteImageEntry>{};
    voteImageSeqArr.clear();
    voteCounter = 0;
    // Pages count from 1, unlike the counters around it that start at 0.
    pageNum = 1;
    ImagesAvailableForVote = 0;
    Barpercent = 0;
    votePopupLabel.clear();
    VoteButtonClicked = false;
    currentTap.clear();
    voteStarted = false;
    voteBackClicked = false;

    // The addresses and ids have no literal defaults in this function; a reset reads them again
    // from the settings that are current at that moment.
    applySettings();
}

// Copies the values, so a later change of the settings shows up here after another call. It
// touches the addresses and service ids and leaves progress alone, so it can be called without a
// reset.
void GameObj::applySettings() {
    namespace setting = platform::setting;
    const auto& settings = platform::Settings::current();
    // Stored without a path and without a trailing slash, so whoever appends a path supplies the
    // slash.
    BASE_URL = serverBase(settings, setting::kContestServer);
    const std::string content = serverBase(settings, setting::kContentServer);
    // With a content server set, the address ends in "/games/init?game_id=mdv_portrait_android";
    // without one it is empty.
    _AndroidfreqURL = onServer(content, "/games/init?game_id=" + _gameId);
    spclThemeBgUrl = onServer(content, "/mdv/bg/theme_header/NewYorkTheme_Patch.jpg");
    // The feedback endpoint lives on the content server unless the settings name a server of its own.
    const std::string feedback = serverBase(settings, setting::kFeedbackServer);
    // The feedback setting wins when it is not empty after trimming, otherwise the content server
    // is used. With neither, FEEDBACK_URL is empty.
    FEEDBACK_URL = onServer(feedback.empty() ? content : feedback, "/feedback/submit");
    // The store page of the game that the exit popup promotes.
    ExitAdURL = settings.text("links.exitAd");
    // The ids from here on are taken exactly as the settings give them; the slash trimming applies
    // to server addresses alone.
    _phoneBannerId = settings.text(setting::kPhoneBannerId);
    _tabBannerId = settings.text(setting::kTabletBannerId);
    _phoneInterstitialId = settings.text(setting::kPhoneInterstitialId);
    _tabInterstitialId = settings.text(setting::kTabletInterstitialId);
    _exitAdPhone = settings.text(setting::kPhoneExitId);
    _exitAdTab = settings.text(setting::kTabletExitId);
    _AndroidAnalyticsKey = settings.text(setting::kAnalyticsVisitKey);
    GATrackingID = settings.text(setting::kAnalyticsPropertyId);
    APPKEY = settings.text(setting::kDeveloperKey);
    googlePlayClientID = settings.text(setting::kGameServicesClientId);
}

namespace {
// Every field holds its default from process start on; this runs after all the definitions above.
const bool defaultsInPlace = (GameObj::restoreDefaults(), true);
}  // namespace
