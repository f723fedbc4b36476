/*
 * Builds the contest server's addresses and request bodies from the values passed in and sends
 * nothing itself. Keys::current takes a snapshot of the run's global values; the other functions
 * read only their arguments, so equal arguments give equal requests. Query keys are added in the
 * order of the param calls, so reordering a chain changes the address.
 */
#include "shell/contestWire/ContestWire.h"

#include "platform/net/Query.h"
#include "shell/DocumentClass.h"
#include "state/GameObj.h"

using platform::QueryBuilder;

namespace contestwire {

Keys Keys::current() {
    // Filled by position, so this order must match the field order of Keys. All six fields are
    // strings, and swapping two of them would still compile.
    return {GameObj::BASE_URL,
            GameObj::_gameId,
            DocumentClass::googlePlayerId,
            DocumentClass::lang,
            DocumentClass::_versionLabel,
            DocumentClass::gamePlatform};
}

namespace {

// Shared by the running and voting lists, which differ in the trailing "/" of the path and in
// mode. For game 7, user u1 and lang en, the running list's query is
// "game_id=7&user_id=u1&lang=en&mode=create".
std::string contestList(const Keys& k, const char* path, const char* mode, bool withLang) {
    QueryBuilder q(k.base + path);
    q.param("game_id", k.gameId).param("user_id", k.userId);
    if (withLang) q.param("lang", k.lang);
    q.param("mode", mode);
    return q.str();
}

}  // namespace

std::string runningContests(const Keys& k, bool withLang) {
    return contestList(k, "/contest_schedules", "create", withLang);
}

// Expects an address that already has a query, as runningContests returns; the coins are then
// added as one more key.
std::string withCoinBalance(const std::string& url, int32_t coins) {
    return QueryBuilder(url).param("coin_balance", int64_t(coins)).str();
}

std::string votingContests(const Keys& k, bool withLang) {
    return contestList(k, "/contest_schedules/", "vote", withLang);
}

std::string votePage(const Keys& k, const std::string& contestId, int32_t pageNum) {
    // literal writes the "&contest_id=" piece unchanged, while value still encodes the id. Using
    // param for this first key would not give the server's "&" form.
    return QueryBuilder(k.base + "/uploads/forvote")
        .literal("&contest_id=")
        .value(contestId)
        .param("user_id", k.userId)
        .param("game_id", k.gameId)
        .param("v", k.version)
        .param("osv", k.platform)
        .param("page_no", int64_t(pageNum))
        .str();
}

std::string pastContests(const Keys& k) {
    return QueryBuilder(k.base + "/contest_schedules/past/")
        .param("game_id", k.gameId)
        .param("lang", k.lang)
        .param("user_id", k.userId)
        .str();
}

// Opens like the vote page, but carries no user_id, version or platform.
std::string leaderboard(const Keys& k, const std::string& contestId) {
    return QueryBuilder(k.base + "/uploads/leaderboard")
        .literal("&contest_id=")
        .value(contestId)
        .param("lang", k.lang)
        .param("game_id", k.gameId)
        .str();
}

std::string wins(const Keys& k) {
    return QueryBuilder(k.base + "/contest/wins")
        .param("game_id", k.gameId)
        .param("lang", k.lang)
        .param("user_id", k.userId)
        .str();
}

std::string votesText(const std::vector<Rating>& ratings) {
    std::string out;
    // Ratings of a with 7 hearts and b with 10 give "image_id,a,vote,7,image_id,b,vote,10,". The
    // last comma stays, and an empty list gives an empty text.
    for (const Rating& r : ratings) out += "image_id," + r.id + ",vote," + std::to_string(r.hearts) + ",";
    return out;
}

platform::HttpRequest votePost(const Keys& k, const std::string& votes) {
    return platform::HttpRequest::postForm(k.base + "/uploads/vote",
                                           {{"votes", votes}, {"game_id", k.gameId}, {"user_id", k.userId}});
}

std::string composition(const std::map<std::string, std::string>& labelByKind) {
    // The array fixes the output order, since iterating the map would give the kinds
    // alphabetically. A kind that is not listed here never reaches the text.
    static const char* const order[] = {"top",    "pant",   "skirt", "short", "dress", "beachwear",
                                        "sarong", "jacket", "scarf", "shoes", "bag"};
    std::string out;
    for (const char* kind : order) {
        auto it = labelByKind.find(kind);
        if (it == labelByKind.end() || it->second.empty()) continue;
        const std::string k = kind;
        // The bar depends on the kind, not on whether something came before it: top "t" with dress
        // "d" gives "td", while a skirt "k" alone gives "|k".
        if (k != "top" && k != "dress") out += "|";
        out += it->second;
    }
    return out;
}

platform::HttpRequest entryUpload(const Keys& k, const std::string& contestId, int32_t coinsSpent,
                                  const std::string& composition, const std::vector<uint8_t>& png) {
    // The body is the bare picture, so all other values travel in the query. For user u1 and
    // contest 12 the image_name is "u1_12". Here composition is the string parameter, which hides
    // the function of the same name.
    const std::string url = QueryBuilder(k.base + "/uploads/add")
                                .param("image_name", k.userId + "_" + contestId)
                                .param("destination", "upload")
                                .param("game_id", k.gameId)
                                .param("contest_id", contestId)
                                .param("user_id", k.userId)
                                .param("v", k.version)
                                .param("osv", k.platform)
                                .param("coins_spent", int64_t(coinsSpent))
                                .param("composition", composition)
                                .str();
    return platform::HttpRequest::postRaw(url, png, "application/octet-stream");
}

// Names only the player and the game; no contest id is sent with a claim.
platform::HttpRequest claim(const Keys& k) {
    return platform::HttpRequest::postForm(k.base + "/contest/claim",
                                           {{"user_id", k.userId}, {"game_id", k.gameId}});
}

}  // namespace contestwire
