#pragma once
// ContestWire: the wire form of the nine requests of the contest server, as pure functions of the
// values they carry: the running-contest list, the voting-contest list, a vote page, the vote post,
// the past-contest list, a leaderboard, the entry upload, the wins and the claim. The shell's senders
// (the home screen, the mode hub, the container, the message popup) and the contest client and its
// screens (src/contests/) all build their requests here, so each form exists once.
//
// Every value is percent-encoded by platform::QueryBuilder and encodeForm, one policy for all nine:
// outside data (player ids, contest ids from replies, cut labels) can never add a key or change the
// path. The fixed pieces keep the server's own form: the vote page and the leaderboard continue their
// path with "&" and carry no "?".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/net/Http.h"

namespace contestwire {

// The values the requests share.
struct Keys {
    std::string base;      // GameObj::BASE_URL: scheme and host, no trailing "/"
    std::string gameId;    // GameObj::_gameId
    std::string userId;    // DocumentClass::googlePlayerId; empty before the first sign-in
    std::string lang;      // DocumentClass::lang; empty leaves the key out where that is allowed
    std::string version;   // DocumentClass::_versionLabel
    std::string platform;  // DocumentClass::gamePlatform
    // The values of this run.
    static Keys current();
};

// GET "/contest_schedules?game_id=&user_id=[&lang=]&mode=create". The home screen's Continue leaves
// out lang (withLang false). ChallengeHelper::getChallengeStuff appends the coin balance.
std::string runningContests(const Keys& k, bool withLang = true);
// The address followed by "&coin_balance=" and the coins in decimal.
std::string withCoinBalance(const std::string& url, int32_t coins);
// GET "/contest_schedules/?game_id=&user_id=[&lang=]&mode=vote".
std::string votingContests(const Keys& k, bool withLang = true);
// GET "/uploads/forvote&contest_id=&user_id=&game_id=&v=&osv=&page_no=".
std::string votePage(const Keys& k, const std::string& contestId, int32_t pageNum);
// GET "/contest_schedules/past/?game_id=&lang=&user_id=".
std::string pastContests(const Keys& k);
// GET "/uploads/leaderboard&contest_id=&lang=&game_id=".
std::string leaderboard(const Keys& k, const std::string& contestId);
// GET "/contest/wins?game_id=&lang=&user_id=".
std::string wins(const Keys& k);

// One rated entry of a vote page: the entry's id and the hearts given (1 to 10).
struct Rating {
    std::string id;
    int32_t hearts = 0;
};
// "image_id,<id>,vote,<hearts>," for each rating in the order rated, joined with nothing between.
std::string votesText(const std::vector<Rating>& ratings);
// POST "/uploads/vote", form votes, game_id, user_id.
platform::HttpRequest votePost(const Keys& k, const std::string& votes);

// The cut labels of the garments placed on the model, by garment kind, in the fixed order top, pant,
// skirt, short, dress, beachwear, sarong, jacket, scarf, shoes, bag; empty labels are skipped; every
// label but a top's and a dress's is preceded by "|" ("t|p|s", "|p|j").
std::string composition(const std::map<std::string, std::string>& labelByKind);
// POST "/uploads/add?image_name=<user>_<contest>&destination=upload&game_id=&contest_id=&user_id=&v=
// &osv=&coins_spent=&composition=", header "Content-type: application/octet-stream", the picture as
// the body.
platform::HttpRequest entryUpload(const Keys& k, const std::string& contestId, int32_t coinsSpent,
                                  const std::string& composition, const std::vector<uint8_t>& png);

// POST "/contest/claim", form user_id, game_id.
platform::HttpRequest claim(const Keys& k);

}  // namespace contestwire
