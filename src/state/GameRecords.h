#pragma once
// Plain records of the game state: production times, customer sequences and the contest and vote
// records that the contest-server client builds from replies. GameObj holds them; the contest screens,
// the shell and the saved game read and write them in place.
#include <map>
#include <string>
#include <vector>

#include "state/Int32.h"

// A garment type with its production time in seconds (the remote configuration may send a fraction).
struct ItemTime {
    std::string item;
    double time = 0;
};

// One place in a city's customer order: the customer's number (1 to 7) and whether it was served.
struct CustSequenceEntry {
    Int32 number;
    bool delivered = false;
};
using CustSequenceList = std::vector<CustSequenceEntry>;

// A gem amount G and a coin amount C, whole numbers as the server sent them.
struct GemCoinAmount {
    Int32 G;
    Int32 C;
};

// The state of one garment of a contest entry.
struct ContestOutfit {
    std::string status = "start";  // "start", "production" or "ready"
    std::string output;            // garment type + ".png" once its picture is saved
    std::string timeStamp;         // ready time in milliseconds since 1970, decimal; empty when not producing
    Int32 orderTime;               // production time of the garment type in seconds
    std::string itemLabel;         // frame label of the cut the garment was made from
};

// The player's record of one running contest: the server's description and the player's entry.
struct ContestRecord {
    bool challengeStarted = false;  // the fee is paid and the entry is under way
    bool challengeOver = false;     // the entry countdown ran out
    std::string theme;
    std::string themeBG;
    Int32 custNo = 1;  // 1 to 35: the model who wears the entry
    GemCoinAmount cost;
    std::string beachwear;  // "yes" or "no"
    Int32 contestEnd;       // seconds left to enter
    Int32 votingEnd;        // seconds left to vote
    Int32 submission;
    Int32 orderLength;  // garments in allItem
    Int32 coinSpent;
    std::map<std::string, ContestOutfit> outfits;  // all 11 garment types
    std::vector<std::string> allItem;   // the entry's garments, pruned as the main garment is chosen
    std::vector<std::string> origItem;  // the contest's full garment list
    std::map<std::string, GemCoinAmount> prizes;  // "prize1" to "prize10"
    GemCoinAmount votingPrize;
    std::string eventType;
    std::string specialEvent;
    std::string description;
    std::string eventPromo;
};

// A contest open for voting.
struct VotingContest {
    std::string contest_id;
    std::string theme;
    std::string themeBG;
    GemCoinAmount votingPrize;
    Int32 votingEnd;  // seconds left to vote, counted down by the vote list
    bool voteOver = false;
    Int32 imageVoteNo;
    std::string specialEvent;
    std::string eventPromo;
};

// An entry picture to rate. The server's id is kept as text (a number arrives in its decimal form) and
// is sent back unchanged in the vote post.
struct VoteImageEntry {
    std::string id;
    std::string image_name;
    double likes = 0;
    std::string image_url;
    bool isLoaded = false;
    std::string imageName;  // "image_" + index in voteCustURL: its name in the picture queue
};

// A ranked entry of a leaderboard.
struct LeaderboardEntry {
    std::string contest_id;
    Int32 rank;
    std::string player_id;
    std::string player_name;
    std::string player_image;
    double score = 0;
    std::string image_url;
    std::string country_code;
};

// A finished contest of the past-contest list.
struct PastContestEntry {
    std::string contest_id;
    std::string theme;
    std::string Themebackground;
    Int32 rank;
    std::string eventType;
    std::string specialEvent;
    std::string eventPromo;
};

// A prize won and not yet collected.
struct ContestWin {
    std::string contest_id;
    std::string theme;
    double score = 0;
    Int32 position;
    Int32 winsC;
    Int32 winsG;
};
