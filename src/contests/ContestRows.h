#pragma once
// Reading the contest server's replies into the game's records, as pure functions with no display,
// network or saved state: the envelope {"result": ...}, each kind of row, amounts, times, ids and
// the garment kinds named by a contest's canvases, and the model number drawn for a new record.
// ChallengeHelper's parsers use them; tests use them as tables.
//
// What a row must carry to be read: its id, the numbers (times, ranks, counts) and the amount
// objects that the game computes with, and the texts that name what the game fetches (a vote or
// leaderboard picture's address, a contest's canvases). A row without one of them, or not an
// object, cannot be read. Other texts that are absent or null read as empty, so a server that
// leaves out a description or a promo band still lists its contest. A number arrives as a JSON
// number or as decimal text.
//
// Amounts (fees, prizes, rewards, wins) are whole and not negative: anything else (a fraction, a
// negative number, a text that is not a whole number, a missing part) reads as 0, and one above the
// 32-bit range reads as the largest 32-bit value. Times keep their sign (a contest whose time is up
// arrives at 0 or below) and are held to the 32-bit range.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "state/GameRecords.h"

namespace contests {

using nlohmann::json;

// The envelope of a reply: its `result`.
struct Rows {
    enum class Kind {
        Rows,        // an array with at least one element
        None,        // the empty text or an empty array
        Word,        // any other text (a status word)
        Unreadable,  // no object, no `result`, or a `result` of another type
    };
    Kind kind = Kind::Unreadable;
    const json* rows = nullptr;  // the array when kind is Rows
    size_t count() const { return kind == Kind::Rows ? rows->size() : 0; }
};
Rows readRows(const json& reply);

// ---- Values of a row
// A whole number: a JSON integer, a finite JSON number cut toward zero, or decimal text with an
// optional sign. Nothing for anything else or an absent key.
std::optional<int64_t> readWhole(const json& row, const char* key);
// An amount as described above.
Int32 amountOf(const json* value);
// The pair {g, c} (lower case, contest rows) or {G, C} (win rows) under key; nothing when the key
// is absent or not an object.
std::optional<GemCoinAmount> readAmountPair(const json& row, const char* key, bool upperCase = false);
// Text, or a number's decimal form; nothing for an absent key or another type (null included).
std::optional<std::string> readText(const json& row, const char* key);
// readText, or "" when absent.
std::string textOr(const json& row, const char* key);
// A time in seconds, held to the 32-bit range; nothing when it is not a whole number.
std::optional<Int32> readSeconds(const json& row, const char* key);

// Sums of amounts saturate at the 32-bit range instead of wrapping (a wallet credited with a large
// prize stays at the largest value rather than turning negative).
Int32 addAmount(Int32 total, Int32 amount);

// ---- Running contests
// The garment kinds named by a canvases text: each name of GameObj::allItem, in that fixed order,
// that occurs anywhere in the text ("pants" names pant).
std::vector<std::string> kindsOf(const std::string& canvases);
// A new record's model: 1 + round(r * 34) for r drawn from 0 up to 1, so 1 to 35.
Int32 drawCustNo(platform::Random& random);

// One row of the running-contest list, as the merge reads it.
struct ContestRow {
    std::string contest_id;
    std::string theme;
    std::string theme_description;
    std::string themebackground;
    std::string beachwear;
    Int32 contest_end;
    Int32 voting_ends_in_minutes;
    GemCoinAmount cost_to_enter;
    GemCoinAmount award_for_voting;
    std::map<std::string, GemCoinAmount> prizes;  // "prize1" to "prize10"
    std::string special_event;
    std::string event_promo;
    std::string event_types;
    std::vector<std::string> kinds;  // from canvases
};
std::optional<ContestRow> readContestRow(const json& row);
// The record a new contest gets: the row's values, the entry not started, all 11 garments at
// "start", allItem and origItem (two lists) the row's kinds, custNo drawn.
ContestRecord newRecord(const ContestRow& row, platform::Random& random);
// What every reply writes again into the record of a listed contest: times, fee, voting reward,
// texts, pictures and origItem. The prizes, the model, the entry and its garments stay.
void refreshRecord(ContestRecord& record, const ContestRow& row);

// ---- Voting, vote pages, past contests, leaderboards, wins
std::optional<VotingContest> readVotingContest(const json& row);
// Entry i of a vote page: imageName "image_" + i.
std::optional<VoteImageEntry> readVoteImageEntry(const json& row, size_t i);
std::optional<PastContestEntry> readPastContest(const json& row);
std::optional<LeaderboardEntry> readLeaderboardEntry(const json& row);
std::optional<ContestWin> readContestWin(const json& row);

// The rows of a list read in order up to the first that cannot be read. complete is false when one
// could not be read (the list then holds the rows before it).
template <class T>
struct ReadList {
    std::vector<T> list;
    bool complete = true;
};
template <class T, class Reader>
ReadList<T> readList(const Rows& rows, Reader read) {
    ReadList<T> out;
    for (size_t i = 0; i < rows.count(); ++i) {
        std::optional<T> item = read((*rows.rows)[i], i);
        if (!item) {
            out.complete = false;
            break;
        }
        out.list.push_back(std::move(*item));
    }
    return out;
}

}  // namespace contests
