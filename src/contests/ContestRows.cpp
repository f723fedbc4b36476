/*
 * Turns parsed reply JSON into typed rows, and builds or refreshes a saved contest record from
 * such a row. readRows classifies a reply and points at its array; the row readers then return
 * nullopt when a required member is missing or of the wrong type, while a missing optional text
 * becomes an empty string. Whole numbers pass through wholeOf and are clamped to 32 bits by held,
 * so a huge value saturates instead of wrapping. No state is kept here, but kindsOf and newRecord
 * read GameObj::allItem, which must be filled before they run.
 */
#include "contests/ContestRows.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "state/GameObj.h"

namespace contests {

namespace {

constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();

// The pointer leads into row and is valid only while row lives. A member holding JSON null still
// gives a non-null pointer, so callers check the type as well.
const json* member(const json& row, const char* key) {
    if (!row.is_object()) return nullptr;
    auto it = row.find(key);
    return it == row.end() ? nullptr : &*it;
}

// Takes integers, floats and numeric strings. Floats lose their fraction toward zero (7.9 gives 7,
// -7.9 gives -7), yet the string "7.9" gives nullopt, as do booleans, null, arrays and objects.
std::optional<int64_t> wholeOf(const json* v) {
    if (!v) return std::nullopt;
    if (v->is_number_integer()) {
        if (v->is_number_unsigned()) {
            const uint64_t u = v->get<uint64_t>();
            return u > uint64_t(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                     : int64_t(u);
        }
        return v->get<int64_t>();
    }
    if (v->is_number_float()) {
        const double d = v->get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        // The limits lie just inside the int64_t range (about 9.223e18), because casting a double
        // outside it is undefined behaviour.
        if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
        if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
        return int64_t(std::trunc(d));
    }
    if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        const char* begin = s.data();
        const char* end = s.data() + s.size();
        // from_chars does not accept a leading plus, so it is skipped here.
        if (begin != end && *begin == '+') ++begin;
        int64_t out = 0;
        auto [ptr, ec] = std::from_chars(begin, end, out);
        if (ec == std::errc::result_out_of_range)
            return (begin != end && *begin == '-') ? std::numeric_limits<int64_t>::min()
                                                   : std::numeric_limits<int64_t>::max();
        // The whole string must be the number: "12h" stops before the end and is refused, and so
        // are "" and a lone "+".
        if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
        return out;
    }
    return std::nullopt;
}

// Clamps to the 32-bit range: 3000000000 becomes 2147483647, where a plain cast would turn it
// negative.
Int32 held(int64_t v) {
    return Int32(int32_t(v > kMax32 ? kMax32 : v < kMin32 ? kMin32 : v));
}

// A required text: present and text (or a number).
bool need(const json& row, const char* key, std::string& out) {
    // On failure out keeps its old value; the row readers then drop the whole row.
    std::optional<std::string> t = readText(row, key);
    if (!t) return false;
    out = std::move(*t);
    return true;
}

bool needSeconds(const json& row, const char* key, Int32& out) {
    std::optional<Int32> t = readSeconds(row, key);
    if (!t) return false;
    out = *t;
    return true;
}

bool needPair(const json& row, const char* key, GemCoinAmount& out, bool upperCase = false) {
    std::optional<GemCoinAmount> a = readAmountPair(row, key, upperCase);
    if (!a) return false;
    out = *a;
    return true;
}

}  // namespace

// The returned rows point into reply, which must outlive them. An empty array or empty string
// gives None, and other text such as "error" gives Word; getContestValue deletes the listed
// records on None but not on Word, so the two must stay apart. A result of any other type leaves
// the kind as it was constructed.
Rows readRows(const json& reply) {
    Rows out;
    const json* result = member(reply, "result");
    if (!result) return out;
    if (result->is_array()) {
        out.kind = result->empty() ? Rows::Kind::None : Rows::Kind::Rows;
        out.rows = result;
    } else if (result->is_string()) {
        out.kind = result->get_ref<const std::string&>().empty() ? Rows::Kind::None : Rows::Kind::Word;
    }
    return out;
}

std::optional<int64_t> readWhole(const json& row, const char* key) {
    return wholeOf(member(row, key));
}

// Never fails: whatever cannot be an amount counts as 0. Unlike wholeOf it does not truncate, so
// 2.0 gives 2 but 2.5 gives 0; "15" gives 15 and -3 gives 0.
Int32 amountOf(const json* value) {
    if (!value) return 0;
    if (value->is_number_float()) {
        const double d = value->get<double>();
        if (!std::isfinite(d) || d < 0 || d != std::trunc(d)) return 0;
    }
    std::optional<int64_t> v = wholeOf(value);
    if (!v || *v < 0) return 0;
    return held(*v);
}

// Only a missing or non-object pair is refused. An object lacking one of the two keys still
// succeeds, with 0 for that amount.
std::optional<GemCoinAmount> readAmountPair(const json& row, const char* key, bool upperCase) {
    const json* pair = member(row, key);
    if (!pair || !pair->is_object()) return std::nullopt;
    GemCoinAmount out;
    out.G = amountOf(member(*pair, upperCase ? "G" : "g"));
    out.C = amountOf(member(*pair, upperCase ? "C" : "c"));
    return out;
}

std::optional<std::string> readText(const json& row, const char* key) {
    const json* v = member(row, key);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    // Unsigned is tested first because is_number_integer is also true for unsigned values, and
    // those above the int64_t maximum would otherwise print as negative.
    if (v->is_number_unsigned()) return std::to_string(v->get<uint64_t>());
    if (v->is_number_integer()) return std::to_string(v->get<int64_t>());
    if (v->is_number_float()) return v->dump();
    return std::nullopt;
}

std::string textOr(const json& row, const char* key) {
    return readText(row, key).value_or(std::string());
}

// Zero and negative values pass through unchanged; addThemes treats a contestEnd or votingEnd of 0
// or less as expired.
std::optional<Int32> readSeconds(const json& row, const char* key) {
    std::optional<int64_t> v = readWhole(row, key);
    if (!v) return std::nullopt;
    return held(*v);
}

// The sum is made in 64 bits and then clamped, so 2147483647 plus 1 stays 2147483647.
Int32 addAmount(Int32 total, Int32 amount) {
    return held(int64_t(int32_t(total)) + int64_t(int32_t(amount)));
}

// The result follows the order of allItem, not of the text, and a kind named twice in canvases is
// listed once per allItem entry. Matching is by substring, so the separator does not matter.
std::vector<std::string> kindsOf(const std::string& canvases) {
    std::vector<std::string> out;
    for (const std::string& kind : GameObj::allItem)
        if (canvases.find(kind) != std::string::npos) out.push_back(kind);
    return out;
}

// For r from 0 to 1 the result runs from 1 to 35: 0 gives 1, 0.5 gives 17 + 1 = 18, and 1 gives
// 35.
Int32 drawCustNo(platform::Random& random) {
    const double r = random.next();
    return Int32(1 + int32_t(std::lround(r * 34)));
}

std::optional<ContestRow> readContestRow(const json& row) {
    if (!row.is_object()) return std::nullopt;
    ContestRow r;
    std::string canvases;
    if (!need(row, "contest_id", r.contest_id) || !needSeconds(row, "contest_end", r.contest_end) ||
        !needSeconds(row, "voting_ends_in_minutes", r.voting_ends_in_minutes) ||
        !needPair(row, "cost_to_enter", r.cost_to_enter) ||
        !needPair(row, "award_for_voting", r.award_for_voting) || !need(row, "canvases", canvases))
        return std::nullopt;
    const json* prizes = member(row, "prizes");
    if (!prizes || !prizes->is_object()) return std::nullopt;
    // All ten ranks must be present as objects, or the row is refused. Key "1" is stored as
    // "prize1", up to "prize10".
    for (int rank = 1; rank <= 10; ++rank) {
        GemCoinAmount prize;
        if (!needPair(*prizes, std::to_string(rank).c_str(), prize)) return std::nullopt;
        r.prizes["prize" + std::to_string(rank)] = prize;
    }
    r.theme = textOr(row, "theme");
    r.theme_description = textOr(row, "theme_description");
    r.themebackground = textOr(row, "themebackground");
    r.beachwear = textOr(row, "beachwear");
    r.special_event = textOr(row, "special_event");
    r.event_promo = textOr(row, "event_promo");
    r.event_types = textOr(row, "event_types");
    r.kinds = kindsOf(canvases);
    return r;
}

// Starts a record with no progress, so it must not replace one whose contest was entered;
// addNewTheme checks challengeStarted before calling it. Prizes, allItem and orderLength are set
// here and not by refreshRecord.
ContestRecord newRecord(const ContestRow& row, platform::Random& random) {
    ContestRecord record;
    record.challengeStarted = false;
    record.challengeOver = false;
    record.custNo = drawCustNo(random);
    record.submission = 0;
    record.coinSpent = 0;
    // Each known kind gets an empty outfit, not just the kinds this contest asks for.
    for (const std::string& kind : GameObj::allItem) record.outfits[kind] = ContestOutfit{};
    record.allItem = row.kinds;
    record.orderLength = Int32(record.allItem.size());
    record.prizes = row.prizes;
    refreshRecord(record, row);
    return record;
}

// Overwrites only what the server decides. challengeStarted, custNo, submission, coinSpent and
// outfits stay untouched, which lets addThemes run it on entered contests. The row's current kinds
// go to origItem, while allItem keeps those from creation.
void refreshRecord(ContestRecord& record, const ContestRow& row) {
    record.contestEnd = row.contest_end;
    record.votingEnd = row.voting_ends_in_minutes;
    record.cost = row.cost_to_enter;
    record.votingPrize = row.award_for_voting;
    record.themeBG = row.themebackground;
    record.beachwear = row.beachwear;
    record.theme = row.theme;
    record.specialEvent = row.special_event;
    record.description = row.theme_description;
    record.eventPromo = row.event_promo;
    record.eventType = row.event_types;
    record.origItem = row.kinds;
}

std::optional<VotingContest> readVotingContest(const json& row) {
    if (!row.is_object()) return std::nullopt;
    VotingContest v;
    std::optional<int64_t> images = readWhole(row, "images_to_vote_on");
    if (!need(row, "contest_id", v.contest_id) || !needPair(row, "award_for_voting", v.votingPrize) ||
        !needSeconds(row, "voting_ends_in_minutes", v.votingEnd) || !images)
        return std::nullopt;
    v.imageVoteNo = held(*images);
    v.theme = textOr(row, "theme");
    v.themeBG = textOr(row, "themebackground");
    v.voteOver = false;
    v.specialEvent = textOr(row, "special_event");
    v.eventPromo = textOr(row, "event_promo");
    return v;
}

// i only builds the name, so i = 2 gives "image_2". Likes sent as a string are ignored and the
// field keeps its initial value.
std::optional<VoteImageEntry> readVoteImageEntry(const json& row, size_t i) {
    if (!row.is_object()) return std::nullopt;
    VoteImageEntry e;
    if (!need(row, "id", e.id) || !need(row, "image_url", e.image_url)) return std::nullopt;
    e.image_name = textOr(row, "image_name");
    if (const json* likes = member(row, "likes"); likes && likes->is_number()) e.likes = likes->get<double>();
    e.isLoaded = false;
    e.imageName = "image_" + std::to_string(i);
    return e;
}

std::optional<PastContestEntry> readPastContest(const json& row) {
    if (!row.is_object()) return std::nullopt;
    PastContestEntry p;
    if (!need(row, "contest_id", p.contest_id)) return std::nullopt;
    // No rank, or one that is not a number, is no rank.
    p.rank = held(readWhole(row, "rank").value_or(0));
    p.theme = textOr(row, "theme");
    // Keys match by exact case, and this one has a capital T, unlike "themebackground" in the
    // other rows.
    p.Themebackground = textOr(row, "Themebackground");
    p.eventType = textOr(row, "event_types");
    p.specialEvent = textOr(row, "special_event");
    p.eventPromo = textOr(row, "event_promo");
    return p;
}

// Rank is required here, unlike in readPastContest, and a single refused row makes
// getLeaderBoardDetail ignore the whole reply.
std::optional<LeaderboardEntry> readLeaderboardEntry(const json& row) {
    if (!row.is_object()) return std::nullopt;
    LeaderboardEntry e;
    std::optional<int64_t> rank = readWhole(row, "rank");
    if (!rank || !need(row, "image_url", e.image_url)) return std::nullopt;
    e.rank = held(*rank);
    e.contest_id = textOr(row, "contest_id");
    e.player_id = textOr(row, "player_id");
    e.player_name = textOr(row, "player_name");
    e.player_image = textOr(row, "player_image");
    if (const json* score = member(row, "score"); score && score->is_number()) e.score = score->get<double>();
    e.country_code = textOr(row, "country_code");
    return e;
}

std::optional<ContestWin> readContestWin(const json& row) {
    if (!row.is_object()) return std::nullopt;
    ContestWin w;
    const json* wins = member(row, "wins");
    if (!need(row, "contest_id", w.contest_id) || !wins || !wins->is_object()) return std::nullopt;
    std::optional<int64_t> position = readWhole(*wins, "position");
    // C and G must be present, but their content is not checked here: a null passes and amountOf
    // turns it into 0.
    if (!position || !member(*wins, "C") || !member(*wins, "G")) return std::nullopt;
    w.position = held(*position);
    w.winsC = amountOf(member(*wins, "C"));
    w.winsG = amountOf(member(*wins, "G"));
    w.theme = textOr(*wins, "theme");
    if (const json* score = member(*wins, "score"); score && score->is_number())
        w.score = score->get<double>();
    return w;
}

}  // namespace contests
