#pragma once
// GameObj: the one static state model of the game. It is never instantiated; every subsystem reads and
// assigns its fields in place, on the one game thread. Each field starts at its first-run default; the
// saved game replaces the saved ones at start, the remote configuration overrides the economy, and the
// settings supply the server addresses and service ids (applySettings). Names are the game's own: the
// saved game stores each saved field under a key spelled exactly like it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Geom.h"
#include "platform/core/PixelBuffer.h"
#include "state/GameRecords.h"
#include "state/Int32.h"

class GameObj {
  public:
    GameObj() = delete;

    // Every field back to its first-run default, then the setting-valued fields from the settings.
    // Runs once at process start; tests call it to start from a clean state.
    static void restoreDefaults();
    // Reads the server addresses, advert unit ids, keys and service ids from platform::Settings::current()
    // into their fields. An empty server address leaves the addresses built on it empty (server off).
    static void applySettings();

    // ---- Rule functions (GameObjRules.cpp)
    // Opens every catalogue row and garment cut once the first city is open; once per start.
    static void calculateItem();
    // Rebuilds levelHeartArr from the cities' totals in dynamicHeartArray and writes each city's hearts
    // and coins into table city.
    static void updateCityHeartsRequirement();
    // Prunes the garment list of the contest in hand to what can be worn with SELECTED_DESIGN; saves.
    static void manageChallengeOrders();
    // Removes the first occurrence of each of values from array, in place; returns array.
    static std::vector<std::string>& removeValueFromArray(std::vector<std::string>& array,
                                                          const std::vector<std::string>& values);
    // Resets the contest in hand after an accepted entry: pictures deleted, garments back to start; saves.
    static void modifyOrderList();

    // ---- Wallet and economy
    static Int32 totalCoins;          // coin store
    static Int32 totalGems;           // coin store
    static Int32 inGameCoins;         // the studio's provisional wallet while a garment is designed
    static Int32 coinsSpent;          // coins the studio spent on the garment in hand
    static Int32 GEMS_USED;           // main store
    static bool coinUpdated;          // main store: the remote start wallet was applied
    static Int32 levelUpGems;         // main store
    static Int32 instantFinish_Gems;  // main store
    // Payout multiplier by the order's hearts 0 to 5 (main store). The remote configuration's entries
    // are held as the numbers themselves; coinMultiplierListed marks them, since the save keeps each as
    // the one-element list the configuration gives.
    static std::vector<double> coinMultiplier;
    static std::vector<bool> coinMultiplierListed;
    static Int32 challengeHeartNeed;
    static Int32 IncentivizedRating;

    // ---- Career progress
    static Int32 currentLevel;                                  // main store
    static Int32 storedHeart;                                   // main store
    static std::vector<Int32> levelHeartArr;                    // main store, 68 entries
    static std::vector<std::vector<double>> dynamicHeartArray;  // main store, [hearts, coins] per city
    static std::vector<bool> levelCompletedArr;                 // main store, 14 flags
    static Int32 LastLevelPlayed;                               // main store
    static std::vector<Int32> CityCustAttended;                 // main store, 13 entries
    static std::vector<bool> switchCityArr;                     // main store, 14 flags
    static bool showDesignerScreen;                             // main store
    static std::string currentCityLabel;
    static Int32 progressBarFrameNum;
    static bool showRewardButton;
    static bool isChallengeUnlocked;          // main store
    static bool isChallengeUnlockedPopShown;  // main store
    static Int32 Star_4_CountSydney;          // main store, and the counters below
    static Int32 Star_4_CountNewYork;
    static Int32 Star_5_CountSydney;
    static Int32 Star_5_CountTokyo;
    static Int32 Star_5_CountShanghai;
    static Int32 Star_5_CountCapeTown;
    static Int32 Star_5_CountSaupaulo;
    static Int32 Star_5_CountNewYork;
    static Int32 Star_5_Thrice;

    // ---- The order in hand
    static std::string SELECTED_DESIGN;  // garment type + "Screen"
    static std::string cityName;
    static Int32 currentCity;
    static std::string custName;
    static std::string profession;
    static Int32 orderScore;
    static Int32 orderPercent;
    static Int32 orderHearts;
    // The customer order of the city in view: it is one of the twelve lists below, not a copy, so a
    // change through either field is seen through both.
    static std::shared_ptr<CustSequenceList> custSequenceArr;
    static std::shared_ptr<CustSequenceList> custSequenceArr1;
    static std::shared_ptr<CustSequenceList> custSequenceArr2;
    static std::shared_ptr<CustSequenceList> custSequenceArr3;
    static std::shared_ptr<CustSequenceList> custSequenceArr4;
    static std::shared_ptr<CustSequenceList> custSequenceArr5;
    static std::shared_ptr<CustSequenceList> custSequenceArr6;
    static std::shared_ptr<CustSequenceList> custSequenceArr7;
    static std::shared_ptr<CustSequenceList> custSequenceArr8;
    static std::shared_ptr<CustSequenceList> custSequenceArr9;
    static std::shared_ptr<CustSequenceList> custSequenceArr10;
    static std::shared_ptr<CustSequenceList> custSequenceArr11;
    static std::shared_ptr<CustSequenceList> custSequenceArr12;
    // Lists 0 to 11 for the cities LA to NEWYORK, list 12 for contests (main store).
    static std::vector<std::vector<ItemTime>> itemTimeArray;
    static const std::vector<std::string> predeFinedCustId;

    // ---- One-time flags and hints
    static bool isStoryShown;  // main store, and the flags below except showBadge
    static bool isTutorialShown;
    static bool isGamePlayIntroShown;
    static bool isNormTutShown;
    static bool blinkShown;
    static bool showBadge;
    static Int32 toastCount;                              // main store
    static std::vector<std::vector<bool>> CustHintShown;  // main store, [city][customer]

    // ---- Daily bonus
    static std::vector<std::vector<double>> bonusArray;  // main store: an empty entry 0, then [gems, coins]
    static std::vector<bool> bonusReceived;              // main store
    static Int32 daysCount;                              // main store
    static int64_t lastTime;                             // main store, milliseconds since 1970
    static bool notError;

    // ---- Catalogue counts, element pictures and placements
    static constexpr int32_t colorCount = 80;
    static constexpr int32_t patternCount = 40;
    static constexpr int32_t accessoryCount = 40;
    static constexpr int32_t printCount = 83;
    static constexpr int32_t textureCount = 75;
    static constexpr int32_t dressCount = 34;
    static constexpr int32_t topCount = 35;
    static constexpr int32_t pantCount = 16;
    static constexpr int32_t skirtCount = 24;
    static constexpr int32_t shortCount = 12;
    static constexpr int32_t scarfCount = 15;
    static constexpr int32_t jacketCount = 18;
    static constexpr int32_t beachDressCount = 21;
    static constexpr int32_t sarongCount = 5;
    static constexpr int32_t shoesCount = 40;
    static constexpr int32_t bagCount = 18;
    // Element picture n at index n; index 0 holds no picture. Appended by the catalogue preload.
    static std::vector<platform::SharedPixels> _PatternArray;
    static std::vector<platform::SharedPixels> _PrintArray;
    static std::vector<platform::SharedPixels> _TextureArray;
    static std::vector<platform::SharedPixels> _AccessoryArray;
    // Place of bag or shoes cut n on the mannequin; index 0 is not a cut and holds (0, 0).
    static const std::vector<platform::Point> bagPos;
    static const std::vector<platform::Point> shoesPos;
    static const std::string unlock;

    // ---- Thumbnail grid layout of the studio
    static Int32 xPos;
    static Int32 yPos;
    static constexpr int32_t widthDiff = 15;
    static constexpr int32_t boxWidth = 120;
    static constexpr int32_t noOfCol = 5;

    // ---- Service identities and server roles (settings, see applySettings)
    static const std::string _gameName;
    static const std::string _gameId;
    static std::string BASE_URL;
    static std::string FEEDBACK_URL;
    static std::string _AndroidfreqURL;
    static std::string ExitAdURL;
    static std::string _phoneBannerId;
    static std::string _tabBannerId;
    static std::string _phoneInterstitialId;
    static std::string _tabInterstitialId;
    static std::string _exitAdPhone;
    static std::string _exitAdTab;
    static std::string _AndroidAnalyticsKey;
    static std::string GATrackingID;
    static std::string APPKEY;
    static std::string googlePlayClientID;

    // ---- Other shared fields
    static Int32 noInternetCount;  // main store
    static bool loadingVisible;
    static std::string feedback_btn;
    static std::string feedback_text;

    // ---- Fields that only the saved game carries
    static Int32 accumulativeHeart;                   // main store
    static Int32 ApplovinWatchCount;                  // main store
    static Int32 ApplovinGems;                        // coin store
    static Int32 ApplovinFrequency;                   // coin store
    static Int32 custAttended;                        // main store
    static std::vector<std::string> custAttendedArr;  // main store
    static std::vector<bool> cityViewedArr;           // main store
    static bool VIPSubmit;                            // main store, and the three flags below
    static bool contestStarted;
    static bool contestPriceClicked;
    static bool ChallengeOrderStarted;
    static std::vector<std::vector<ItemTime>> challengeItemTimeArray;  // main store

    // ---- Mode and running contests
    static std::string GameMode;                                 // "Normal" or "Challenge"
    static std::string contestId;                                // main store
    static std::vector<std::string> runningContestIDs;           // main store
    static std::map<std::string, ContestRecord> runningContest;  // main store
    static const std::vector<std::string> allItem;
    static Int32 totalNoTheme;
    static std::string challengeItem;
    static bool isChallengeTutShown;  // main store, and the two flags below
    static bool isVoteTutShown;
    static bool isLBTutShown;
    static Int32 signInCount;  // main store
    static Int32 participationCoins;
    static Int32 participationGems;
    static platform::SharedPixels PlayerIcon;

    // ---- Special fashion-week event
    static std::vector<std::string> SpclRunningContestIDs;
    static bool spclThemeTapped;
    static std::string spclThemeName;
    static std::string spclThemeBgUrl;   // setting, replaced by the remote configuration
    static std::string FashionShowText;  // main store
    static platform::SharedPixels specialPatch;
    static platform::SharedPixels PromoPatch;
    static platform::SharedPixels currentBackGround;
    static std::string currentBackGroundURL;

    // ---- Past contests and prizes
    static std::vector<PastContestEntry> pastContestArray;
    static std::string themeName;
    static std::vector<ContestWin> prizeArray;
    // The contest ids of the wins already paid into the wallet, kept in the coin store with the
    // wallet itself, so a win the server lists again (its claim lost) is never paid twice. Coin store.
    static std::vector<std::string> creditedWins;
    static bool resubmitClick;

    // ---- Voting
    static std::vector<VotingContest> ContestArray;
    static Int32 currenttID;
    static std::string currentTheme;
    // The entries of the last vote page, or the ranked entries of the last leaderboard: whichever
    // reply came last decides which kind the list holds.
    static std::variant<std::vector<VoteImageEntry>, std::vector<LeaderboardEntry>> voteCustURL;
    static std::vector<VoteImageEntry> voteImageSeqArr;
    static Int32 voteCounter;
    static Int32 pageNum;
    static Int32 ImagesAvailableForVote;
    static Int32 Barpercent;
    static std::string votePopupLabel;
    static bool VoteButtonClicked;
    static std::string currentTap;
    static bool voteStarted;      // main store
    static bool voteBackClicked;  // main store
};
