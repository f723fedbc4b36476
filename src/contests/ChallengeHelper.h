#pragma once
// ChallengeHelper: the contest server's client. A class of static operations, never instantiated,
// in four parts:
//
//   requests   (ChallengeHelper.cpp)  the seven list requests and cancelLoading. The caller builds
//              the address (contestwire, src/shell/contestWire/); each operation sends a GET through
//              the installed HttpClient and hands a 2xx reply to its parser. Transport failures and
//              error statuses are dropped silently; a loading overlay the caller put up stays until
//              the player cancels it.
//   merge      (ContestMerge.cpp)  the running-contest list into the saved contest records
//              (GameObj::runningContest, runningContestIDs, SpclRunningContestIDs, totalNoTheme).
//   replies    (ContestReplies.cpp)  the voting-contest list, vote pages, past contests,
//              leaderboards and wins into their lists in GameObj, moving the interface on through
//              Game and the shared alerts.
//   pictures   (ContestPictures.cpp)  the picture cache "MDV_BG/" and "MDV_PATCH/" in app storage
//              and the three picture fields of GameObj.
//
// Callers: the shell's seams (ShellServices, HomeServices and StateServices, installed by the
// services folder: the home screen, the mode hub, the container and the remote configuration), and
// the contest screens. Everything runs on the game thread; replies are handled in arrival order.
#include <optional>
#include <string>
#include <vector>

#include "contests/ContestRows.h"

namespace platform {
class Files;
}

class ChallengeHelper {
  public:
    ChallengeHelper() = delete;

    // ---- Requests
    // The running-contest list; appends "&coin_balance=" and GameObj::totalCoins. Parser
    // getContestValue.
    static void getChallengeStuff(const std::string& url);
    // The voting-contest list (HTTP cache allowed). Parsers getThemeToVote, checkImagesToVote.
    static void getVotingChallenges(const std::string& url);
    static void checkVotingImages(const std::string& url);
    // A vote page (HTTP cache allowed). Parser getImageForVote.
    static void getVoteImage(const std::string& url);
    // The past-contest list (HTTP cache allowed). Parser getPastContest.
    static void getPastChallenges(const std::string& url);
    // A leaderboard (HTTP cache allowed). Parser getLeaderBoardDetail.
    static void getLeaderBoardImage(const std::string& url);
    // The wins. Parser getPrizes.
    static void getWins(const std::string& url);
    // The claim of the wins just credited (POST "/contest/claim"): sent without testing the network,
    // its reply not read, its failure ignored; cancelLoading does not touch it.
    static void claimWins();
    // Abandons the latest request sent through this client: its transfer stops and its parser never
    // runs. Earlier requests go on. Game::cancelLoading (the overlay's cancel button) calls it.
    static void cancelLoading();
    // A request is current (sent and not cancelled; a reply does not end it).
    static bool hasCurrentRequest();

    // ---- Running contests
    // The reply of the running-contest list: rows are merged (addThemes), no rows delete every
    // listed record and empty both lists. A reply that is not JSON, or whose result is a word or
    // neither rows nor the empty text, changes nothing. The game is saved after every reply.
    static void getContestValue(const std::string& reply);
    // The merge of one or more readable rows: expiry, new records, the two lists, the refresh of
    // every listed record, the pictures, the save.
    static void addThemes(const std::vector<contests::ContestRow>& rows);
    // The records of the contests not yet listed, appended to runningContestIDs.
    static void addNewTheme(const std::vector<contests::ContestRow>& rows);

    // ---- Voting, vote pages, past contests, leaderboards, wins (each: the reply's text)
    static void getThemeToVote(const std::string& reply);
    static void checkImagesToVote(const std::string& reply);
    static void getImageForVote(const std::string& reply);
    static void getPastContest(const std::string& reply);
    static void getLeaderBoardDetail(const std::string& reply);
    static void getPrizes(const std::string& reply);

    // ---- Picture cache
    static constexpr const char* kBackgroundFolder = "MDV_BG/";
    static constexpr const char* kPatchFolder = "MDV_PATCH/";
    // The cached file of an address or a cache path: folder + the text after its last "/", through
    // the file-name sanitiser (so "", "..", a query or a very long name stays one file in folder).
    static std::string cachePath(const char* folder, const std::string& addressOrPath);
    // The full path of that file in files' app storage when the cache holds it; nothing otherwise.
    static std::optional<std::string> cachedFile(platform::Files& files, const char* folder,
                                                 const std::string& addressOrPath);
    // Load with cache: the cached file opened, or the address downloaded, stored and opened.
    static void loadBackground(const std::string& url);
    static void loadPromoImage(const std::string& url);
    static void loadSpecialImage(const std::string& url);
    // Open a cached file into its field (currentBackGround, PromoPatch, specialPatch); nothing when
    // the file is not cached. After openImage the leaderboard, when current, takes the picture.
    static void openImage(const std::string& addressOrPath);
    static void openPromoImage(const std::string& addressOrPath);
    static void openSpecialImage(const std::string& addressOrPath);
    // Downloads and file loads not yet finished.
    static size_t picturesInFlight();

    // Every request, download and load dropped, the client back to its start (tests; a new run).
    static void restoreDefaults();

  private:
    // The promo band the running-contest merge requested last: the second open after a promo band
    // has been downloaded.
    static std::string lastPromoUrl_;
    static void restorePictures();
};
