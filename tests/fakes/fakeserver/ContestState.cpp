/*
 * Keeps the contest server's data in a SQLite file that outlives a single run of the fake, and
 * answers the game's requests from it. open prepares the tables and restores the last run's clock
 * and step; begin then applies a scenario for a new run, moving contests between phases, seeding
 * entries and ranking those that close. After that the request methods read and change the rows
 * against the fixed now_, the current step_ and the settings in scenario_. They take mutex_ for
 * their whole length, since they share one connection and those members. Replies are built as JSON
 * rows, and picture addresses handed out in them are resolved again by picture().
 */
#include "fakes/fakeserver/ContestState.h"

#include <filesystem>
#include <map>
#include <sstream>

#include "fakes/fakeserver/ContestPictures.h"
#include "platform/media/ImageCodec.h"

namespace fakes {
namespace {

// One prepared statement; values are always bound, never spliced into the SQL text.
class Stmt {
  public:
    // A failed prepare leaves s_ null, and row() and run() then report false.
    Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~Stmt() { sqlite3_finalize(s_); }
    // The statement handle has one owner; a copy would finalize it a second time.
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    // Parameters count from 1, while the column getters below count from 0. SQLITE_TRANSIENT makes
    // SQLite take its own copy, which is needed because callers pass temporaries such as
    // prizesText(c.prizes) that are gone before the statement runs.
    Stmt& bind(int i, const std::string& v) {
        sqlite3_bind_text(s_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Without this overload a string literal would turn into a bool, since C++ prefers that
    // built-in conversion to building a std::string, and 1 would be stored in place of the text.
    Stmt& bind(int i, const char* v) { return bind(i, std::string(v)); }
    Stmt& bind(int i, int64_t v) {
        sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    // An int converts equally well to int64_t and to bool, so without this overload such a call
    // would be ambiguous.
    Stmt& bind(int i, int v) { return bind(i, int64_t(v)); }
    Stmt& bind(int i, bool v) { return bind(i, int64_t(v ? 1 : 0)); }
    Stmt& bindNull(int i) {
        sqlite3_bind_null(s_, i);
        return *this;
    }
    Stmt& bindBlob(int i, const std::string& v) {
        sqlite3_bind_blob(s_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // An empty optional is stored as NULL, and optional() below reads it back as empty.
    Stmt& bind(int i, const std::optional<int64_t>& v) { return v ? bind(i, *v) : bindNull(i); }

    // Each call moves on to the next row, so the column getters are valid only after it has
    // returned true. The end of the rows and an error both give false.
    bool row() { return s_ && sqlite3_step(s_) == SQLITE_ROW; }
    // For statements run for their effect; a returned row counts as success as well.
    bool run() {
        if (!s_) return false;
        int rc = sqlite3_step(s_);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }
    std::string text(int c) const {
        // The text is fetched before its length, because sqlite3_column_bytes gives the length of
        // the form the last conversion produced. The bytes are copied since SQLite's pointer dies
        // with the next step. NULL becomes an empty string, so a caller that has to tell the two
        // apart asks isNull.
        const unsigned char* t = sqlite3_column_text(s_, c);
        return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(s_, c))) : "";
    }
    int64_t integer(int c) const { return sqlite3_column_int64(s_, c); }
    bool isNull(int c) const { return sqlite3_column_type(s_, c) == SQLITE_NULL; }
    std::optional<int64_t> optional(int c) const {
        return isNull(c) ? std::nullopt : std::optional<int64_t>(integer(c));
    }
    std::string blob(int c) const {
        const void* b = sqlite3_column_blob(s_, c);
        return b ? std::string(static_cast<const char*>(b), size_t(sqlite3_column_bytes(s_, c))) : "";
    }

  private:
    sqlite3_stmt* s_ = nullptr;
};

bool exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
    char* message = nullptr;
    // SQLite allocates the message, so it is freed on each path; sqlite3_free accepts null when
    // there was none.
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// IF NOT EXISTS lets open run this on a new and on a filled file alike, but it does not alter a
// table that is already there, so a changed column does not reach existing files. The keys carry
// rules the code relies on: one vote per voter and entry, one win per contest and entry, one
// result per contest and rank. A NULL picture marks an entry whose picture is drawn on request,
// and AUTOINCREMENT never hands out an entry id again, so an entry address does not change its
// meaning.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS contests(
  id TEXT PRIMARY KEY, position INTEGER NOT NULL, theme TEXT NOT NULL, description TEXT NOT NULL,
  kind TEXT NOT NULL, beachwear INTEGER NOT NULL, canvases TEXT NOT NULL, event_type TEXT NOT NULL,
  promo INTEGER NOT NULL, fee_g INTEGER NOT NULL, fee_c INTEGER NOT NULL, vote_g INTEGER NOT NULL,
  vote_c INTEGER NOT NULL, part_g INTEGER NOT NULL, part_c INTEGER NOT NULL, prizes TEXT NOT NULL,
  phase TEXT NOT NULL, entry_ends INTEGER, voting_ends INTEGER);
CREATE TABLE IF NOT EXISTS players(
  id TEXT PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL DEFAULT '', email TEXT NOT NULL DEFAULT '',
  registration_id TEXT NOT NULL DEFAULT '', seeded INTEGER NOT NULL DEFAULT 0,
  registrations INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS entries(
  id INTEGER PRIMARY KEY AUTOINCREMENT, contest_id TEXT NOT NULL, player_id TEXT NOT NULL,
  image_name TEXT NOT NULL, composition TEXT NOT NULL, coins_spent INTEGER NOT NULL, picture BLOB,
  base_score INTEGER NOT NULL, base_likes INTEGER NOT NULL, step INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS votes(
  entry_id INTEGER NOT NULL, voter_id TEXT NOT NULL, hearts INTEGER NOT NULL, step INTEGER NOT NULL,
  PRIMARY KEY(entry_id, voter_id));
CREATE TABLE IF NOT EXISTS results(
  contest_id TEXT NOT NULL, rank INTEGER NOT NULL, entry_id INTEGER NOT NULL, player_id TEXT NOT NULL,
  score INTEGER NOT NULL, PRIMARY KEY(contest_id, rank));
CREATE TABLE IF NOT EXISTS wins(
  id INTEGER PRIMARY KEY AUTOINCREMENT, contest_id TEXT NOT NULL, player_id TEXT NOT NULL,
  entry_id INTEGER NOT NULL, position INTEGER NOT NULL, score INTEGER NOT NULL, coins INTEGER NOT NULL,
  gems INTEGER NOT NULL, claimed INTEGER NOT NULL DEFAULT 0, claimed_step INTEGER,
  UNIQUE(contest_id, entry_id));
CREATE TABLE IF NOT EXISTS pushes(
  id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL, registration_id TEXT NOT NULL,
  step INTEGER NOT NULL);
)sql";

// Takes no lock; the ContestState methods that call it hold mutex_, or run before open has
// returned the object.
int64_t metaValue(sqlite3* db, const char* key, int64_t fallback) {
    Stmt s(db, "SELECT value FROM meta WHERE key = ?");
    s.bind(1, key);
    return s.row() ? s.integer(0) : fallback;
}

void setMeta(sqlite3* db, const char* key, int64_t value) {
    Stmt s(db, "INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)");
    s.bind(1, key).bind(2, value).run();
}

OrderedJson amount(int64_t g, int64_t c) {
    return OrderedJson{{"g", g}, {"c", c}};
}

// Two prizes of 10 gems and 1000 coins and of 5 gems and 700 coins become [[10,1000],[5,700]]. The
// place in the list is the rank, and prizesFrom relies on the same order of gems and coins.
std::string prizesText(const std::vector<Amount>& prizes) {
    nlohmann::json out = nlohmann::json::array();
    for (const Amount& a : prizes) out.push_back({a.gems, a.coins});
    return out.dump();
}

std::vector<Amount> prizesFrom(const std::string& text) {
    std::vector<Amount> out;
    // Text that does not parse gives a discarded value, which is no array, so the result is an
    // empty ladder and not an exception.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_array()) return out;
    for (const auto& p : j)
        if (p.is_array() && p.size() == 2) out.push_back({p[0].get<int64_t>(), p[1].get<int64_t>()});
    return out;
}

// The folder and prefix in this and the next three addresses are the ones picture() passes to
// pictureKey; a change on one side alone makes the address unknown.
std::string backgroundUrl(const std::string& base, const std::string& id) {
    return base + "/pictures/bg/theme_" + id + ".png";
}
std::string promoUrl(const std::string& base, const std::string& id) {
    return base + "/pictures/promo/promo_" + id + ".png";
}
std::string entryUrl(const std::string& base, int64_t id) {
    return base + "/pictures/entry/entry_" + std::to_string(id) + ".png";
}
std::string playerUrl(const std::string& base, const std::string& id) {
    return base + "/pictures/player/player_" + id + ".png";
}

std::string yesNo(int64_t v) {
    return v ? "yes" : "no";
}

// The number after prefix and before ".png" in the last segment of path, or the text itself.
std::optional<std::string> pictureKey(const std::string& path, const std::string& folder,
                                      const std::string& prefix) {
    // For folder "entry" and prefix "entry_" the path /pictures/entry/entry_12.png gives the key
    // 12.
    const std::string head = "/pictures/" + folder + "/" + prefix;
    // The head has to stand at the very start. The length must exceed head plus the four
    // characters of ".png", so an empty key is refused and the subtraction below cannot wrap
    // round.
    if (path.rfind(head, 0) != 0 || path.size() <= head.size() + 4) return std::nullopt;
    if (path.compare(path.size() - 4, 4, ".png") != 0) return std::nullopt;
    return path.substr(head.size(), path.size() - head.size() - 4);
}

// Ranks the entries of a contest that has just closed and books the wins of the first ten.
void rank(sqlite3* db, const std::string& contest, const std::vector<Amount>& prizes) {
    // Results are keyed by contest and rank, so rows of an earlier closing would clash with the
    // inserts below.
    Stmt clear(db, "DELETE FROM results WHERE contest_id = ?");
    clear.bind(1, contest).run();
    // Hearts are added to the seeded base score. The LEFT JOIN and COALESCE keep entries without
    // votes in the ranking, and the lower entry id, the older entry, wins a tie. A base score of
    // 18 with votes of 9 and 5 ranks as 32, behind an earlier entry that has 32 without votes.
    Stmt ranked(db,
                "SELECT e.id, e.player_id, e.base_score + COALESCE(SUM(v.hearts), 0) AS score"
                " FROM entries e LEFT JOIN votes v ON v.entry_id = e.id WHERE e.contest_id = ?"
                " GROUP BY e.id ORDER BY score DESC, e.id ASC");
    ranked.bind(1, contest);
    int position = 0;
    while (ranked.row()) {
        ++position;
        Stmt result(db,
                    "INSERT INTO results(contest_id, rank, entry_id, player_id, score) VALUES(?,?,?,?,?)");
        result.bind(1, contest).bind(2, position).bind(3, ranked.integer(0)).bind(4, ranked.text(1));
        result.bind(5, ranked.integer(2)).run();
        // Each entry gets a result, but only ranks with a prize get a win, so the loop goes on
        // instead of stopping here.
        if (position > int(prizes.size())) continue;
        const Amount& prize = prizes[size_t(position - 1)];
        // OR IGNORE keeps a win this entry already has in this contest, with its first position
        // and its claimed mark. A contest that is reopened and closed again does not pay the same
        // entry twice.
        Stmt win(db,
                 "INSERT OR IGNORE INTO wins(contest_id, player_id, entry_id, position, score, coins, gems)"
                 " VALUES(?,?,?,?,?,?,?)");
        win.bind(1, contest).bind(2, ranked.text(1)).bind(3, ranked.integer(0)).bind(4, position);
        win.bind(5, ranked.integer(2)).bind(6, prize.coins).bind(7, prize.gems).run();
    }
}

struct ContestTimes {
    std::string phase;
    std::optional<int64_t> entryEnds, votingEnds;
};

// The end times a contest has in its new phase, seen from now. An open phase keeps its end while
// that is still ahead, so a later run with a later clock finds less time left.
ContestTimes moveTo(ContestTimes t, const PhaseChange& change, int64_t entryLeft, int64_t votingLeft,
                    int64_t now) {
    // Example with times of 600 and 300 and no times in the step: entry opened at 1000 ends at
    // 1600 and voting at 1900. A run at 1200 still in entry keeps both ends, so 400 seconds are
    // left. A run at 1700 finds the entry end passed and sets 2300 and 2600.
    switch (change.phase) {
        case ContestPhase::Entry:
            if (change.entryLeft || !t.entryEnds || *t.entryEnds <= now)
                t.entryEnds = now + change.entryLeft.value_or(entryLeft);
            // The voting end is compared with the entry end just settled, not with now, so that
            // voting time always follows entry time.
            if (change.votingLeft || !t.votingEnds || *t.votingEnds <= *t.entryEnds)
                t.votingEnds = *t.entryEnds + change.votingLeft.value_or(votingLeft);
            break;
        case ContestPhase::Voting:
            // Moving to voting early closes entry at once, but a voting end still ahead stays. In
            // the example above a move at 1200 gives ends of 1200 and 1900, which is 700 seconds
            // of voting; a step with its own votingLeft of 300 gives 1500 instead.
            if (!t.entryEnds || *t.entryEnds > now) t.entryEnds = now;
            if (change.votingLeft || !t.votingEnds || *t.votingEnds <= now)
                t.votingEnds = now + change.votingLeft.value_or(votingLeft);
            break;
        case ContestPhase::Past:
            // Ends already passed stay as they were and later or missing ones become now, so
            // neither end of a past contest lies in the future.
            if (!t.entryEnds || *t.entryEnds > now) t.entryEnds = now;
            if (!t.votingEnds || *t.votingEnds > now) t.votingEnds = now;
            break;
    }
    t.phase = phaseName(change.phase);
    return t;
}

}  // namespace

std::unique_ptr<ContestState> ContestState::open(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    // SQLITE_OPEN_CREATE makes a missing file, so this call does not notice a mistyped path;
    // openExisting is the way in for callers that need the file to be there.
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = "cannot open " + path + ": " + sqlite3_errstr(rc);
        // SQLite usually hands back a connection even when opening fails, and it has to be closed
        // as well. Closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // From here the state owns the connection, so the early return below closes it through the
    // destructor.
    std::unique_ptr<ContestState> state(new ContestState(db));
    // Waits up to two seconds for a lock held by another connection to the same file before a
    // statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    if (!state->createSchema(error)) {
        error = path + ": " + error;
        return nullptr;
    }
    state->loadRun();
    return state;
}

std::unique_ptr<ContestState> ContestState::openExisting(const std::string& path, std::string& error) {
    if (!std::filesystem::is_regular_file(path)) {
        error = "no state file " + path;
        return nullptr;
    }
    return open(path, error);
}

ContestState::~ContestState() {
    sqlite3_close(db_);
}

bool ContestState::createSchema(std::string& error) {
    return exec(db_, kSchema, &error);
}

// A new file has no meta rows and gives the game's default clock start and step 0. The scenario is
// not stored in the file, so only begin sets scenario_, with its page size and date tolerance.
void ContestState::loadRun() {
    now_ = metaValue(db_, "now", kGameClockStart);
    step_ = int(metaValue(db_, "step", 0));
}

// Methods that already hold mutex_ read now_ and step_ directly instead of calling now() or
// step().
int64_t ContestState::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

int ContestState::step() const {
    std::lock_guard lock(mutex_);
    return step_;
}

// 0 means that no port has been stored yet.
int ContestState::lastPort() const {
    std::lock_guard lock(mutex_);
    return int(metaValue(db_, "port", 0));
}

void ContestState::setPort(int port) {
    std::lock_guard lock(mutex_);
    setMeta(db_, "port", port);
}

bool ContestState::begin(const Scenario& scenario, std::optional<int> explicitStep,
                         std::optional<int64_t> gameClock, std::string& error) {
    std::lock_guard lock(mutex_);
    // The copy stays for the requests that follow, since votePage takes its page size and
    // dateAccepted its tolerance from it.
    scenario_ = scenario;
    const int64_t runs = metaValue(db_, "runs", 0);
    // The number of earlier runs picks the step: the third run finds runs = 2 and takes index 2.
    // An explicit step replaces that index but still counts as a run, so a later run without one
    // does not continue from the explicit step.
    step_ = explicitStep.value_or(int(runs));
    const ScenarioStep* step = scenario.step(step_);
    if (step && step->now)
        now_ = *step->now;
    else if (gameClock)
        now_ = *gameClock;
    else
        now_ = scenario.now.value_or(kGameClockStart);

    // The write lock is taken before the first change, so contests, entries, results and counters
    // of a run are stored together or not at all.
    if (!exec(db_, "BEGIN IMMEDIATE", &error)) return false;
    for (size_t i = 0; i < scenario.contests.size(); ++i) {
        const ScenarioContest& c = scenario.contests[i];
        Stmt existing(db_, "SELECT phase, entry_ends, voting_ends FROM contests WHERE id = ?");
        existing.bind(1, c.id);
        const bool known = existing.row();
        ContestTimes times;
        // For a contest not seen before, times stays empty: no phase and no end times, which makes
        // moveTo set both.
        if (known) times = {existing.text(0), existing.optional(1), existing.optional(2)};

        // The definition follows the scenario; the phase and the entries are the state's own.
        Stmt def(
            db_,
            "INSERT INTO contests(id, position, theme, description, kind, beachwear, canvases, event_type,"
            " promo, fee_g, fee_c, vote_g, vote_c, part_g, part_c, prizes, phase)"
            " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) ON CONFLICT(id) DO UPDATE SET"
            " position = excluded.position, theme = excluded.theme, description = excluded.description,"
            " kind = excluded.kind, beachwear = excluded.beachwear, canvases = excluded.canvases,"
            " event_type = excluded.event_type, promo = excluded.promo, fee_g = excluded.fee_g,"
            " fee_c = excluded.fee_c, vote_g = excluded.vote_g, vote_c = excluded.vote_c,"
            " part_g = excluded.part_g, part_c = excluded.part_c, prizes = excluded.prizes");
        // On a known contest this updates each column but the phase. The list index becomes the
        // position, which orders the contests in the replies.
        def.bind(1, c.id).bind(2, int64_t(i)).bind(3, c.theme).bind(4, c.description);
        def.bind(5, c.fashionWeek ? "fashionWeek" : "ordinary").bind(6, c.beachwear).bind(7, c.canvases);
        def.bind(8, c.eventType).bind(9, c.promo).bind(10, c.fee.gems).bind(11, c.fee.coins);
        def.bind(12, c.votingAward.gems).bind(13, c.votingAward.coins).bind(14, c.participation.gems);
        def.bind(15, c.participation.coins).bind(16, prizesText(c.prizes)).bind(17, phaseName(c.phase));
        def.run();

        // Others are seeded only when a contest first appears. Later runs keep the entries with
        // their votes, and an "others" list changed afterwards has no effect on a contest already
        // stored.
        if (!known) {
            for (const SeededEntry& e : c.others) {
                // OR IGNORE because a player such as fake-1 may enter several contests; the name
                // and country stored first remain.
                Stmt player(db_,
                            "INSERT OR IGNORE INTO players(id, name, country, seeded) VALUES(?, ?, ?, 1)");
                player.bind(1, e.playerId).bind(2, e.name).bind(3, e.country).run();
                // The picture column is left out and stays NULL, so picture() draws these entries
                // instead of sending stored bytes.
                Stmt entry(db_,
                           "INSERT INTO entries(contest_id, player_id, image_name, composition, coins_spent,"
                           " base_score, base_likes, step) VALUES(?,?,?,?,?,?,?,?)");
                entry.bind(1, c.id).bind(2, e.playerId).bind(3, e.playerId + "_" + c.id);
                entry.bind(4, "t2|p1|s3").bind(5, int64_t(300)).bind(6, e.score).bind(7, e.likes);
                entry.bind(8, step_).run();
            }
        }

        // Without a word from the step, a known contest stays in its stored phase and a new one
        // starts in the phase the scenario gives. It goes through moveTo in both cases, so an open
        // phase whose end has passed by now_ gets a new one.
        PhaseChange change{known ? phaseFromName(times.phase).value_or(c.phase) : c.phase, {}, {}};
        if (step) {
            auto it = step->phases.find(c.id);
            if (it != step->phases.end()) change = it->second;
        }
        // Saved before moveTo overwrites it, since the ranking below needs to know whether the
        // contest was already past.
        const std::string before = times.phase;
        times = moveTo(times, change, c.entryLeft, c.votingLeft, now_);
        Stmt set(db_, "UPDATE contests SET phase = ?, entry_ends = ?, voting_ends = ? WHERE id = ?");
        set.bind(1, times.phase).bind(2, times.entryEnds).bind(3, times.votingEnds).bind(4, c.id).run();
        // Ranking happens only on the change to past. A contest that stays past keeps its results,
        // and one that starts out as past has an empty phase before and is ranked at once.
        if (change.phase == ContestPhase::Past && before != "past") rank(db_, c.id, c.prizes);
        // A contest back in entry or voting has no standing, so its results go. Its wins stay,
        // claimed or not.
        if (change.phase != ContestPhase::Past) {
            Stmt clear(db_, "DELETE FROM results WHERE contest_id = ?");
            clear.bind(1, c.id).run();
        }
    }
    // Stored in the same transaction, so a run whose changes are rolled back is not counted
    // either.
    setMeta(db_, "runs", runs + 1);
    setMeta(db_, "step", step_);
    setMeta(db_, "now", now_);
    if (!exec(db_, "COMMIT", &error)) {
        // A failed COMMIT can leave the transaction open, and the next BEGIN on this connection
        // would then fail.
        exec(db_, "ROLLBACK");
        return false;
    }
    return true;
}

OrderedJson ContestState::runningContests(const std::string& base) {
    std::lock_guard lock(mutex_);
    OrderedJson rows = OrderedJson::array();
    Stmt s(
        db_,
        "SELECT id, theme, description, beachwear, entry_ends, voting_ends, fee_g, fee_c, vote_g, vote_c,"
        " prizes, kind, promo, event_type, canvases FROM contests WHERE phase = 'entry' ORDER BY position");
    while (s.row()) {
        const std::string id = s.text(0);
        OrderedJson prizes = OrderedJson::object();
        // The ladder turns from a list into an object keyed by rank as text: the first prize goes
        // under "1", the tenth under "10".
        std::vector<Amount> ladder = prizesFrom(s.text(10));
        for (size_t i = 0; i < ladder.size(); ++i)
            prizes[std::to_string(i + 1)] = amount(ladder[i].gems, ladder[i].coins);
        // Both remaining times are seconds, voting_ends_in_minutes included, counted from the
        // run's fixed now_ and not below 0. An entry end of 1600 and a voting end of 1900 seen
        // from 1200 give 400 and 700.
        rows.push_back({{"contest_id", id},
                        {"theme", s.text(1)},
                        {"theme_description", s.text(2)},
                        {"themebackground", backgroundUrl(base, id)},
                        {"beachwear", yesNo(s.integer(3))},
                        {"contest_end", std::max<int64_t>(0, s.integer(4) - now_)},
                        {"voting_ends_in_minutes", std::max<int64_t>(0, s.integer(5) - now_)},
                        {"cost_to_enter", amount(s.integer(6), s.integer(7))},
                        {"award_for_voting", amount(s.integer(8), s.integer(9))},
                        {"prizes", prizes},
                        {"special_event", yesNo(s.text(11) == "fashionWeek")},
                        {"event_promo", s.integer(12) ? promoUrl(base, id) : ""},
                        {"event_types", s.text(13)},
                        {"canvases", s.text(14)}});
    }
    return rows;
}

OrderedJson ContestState::votingContests(const std::string& base, const std::string& user) {
    std::lock_guard lock(mutex_);
    OrderedJson rows = OrderedJson::array();
    // The count holds the entries this user can still rate: not the user's own and not yet voted
    // on. With four others and one own entry, three votes leave 1. Numbering the parameter as ?1
    // lets a single bind serve both places.
    Stmt s(db_,
           "SELECT c.id, c.theme, c.vote_g, c.vote_c, c.voting_ends, c.kind, c.promo,"
           " (SELECT COUNT(*) FROM entries e WHERE e.contest_id = c.id AND e.player_id <> ?1"
           "  AND NOT EXISTS (SELECT 1 FROM votes v WHERE v.entry_id = e.id AND v.voter_id = ?1))"
           " FROM contests c WHERE c.phase = 'voting' ORDER BY c.position");
    s.bind(1, user);
    while (s.row()) {
        const std::string id = s.text(0);
        rows.push_back({{"contest_id", id},
                        {"theme", s.text(1)},
                        {"themebackground", backgroundUrl(base, id)},
                        {"award_for_voting", amount(s.integer(2), s.integer(3))},
                        {"voting_ends_in_minutes", std::max<int64_t>(0, s.integer(4) - now_)},
                        {"images_to_vote_on", s.integer(7)},
                        {"special_event", yesNo(s.text(5) == "fashionWeek")},
                        {"event_promo", s.integer(6) ? promoUrl(base, id) : ""}});
    }
    return rows;
}

OrderedJson ContestState::votePage(const std::string& base, const std::string& contest,
                                   const std::string& user, int64_t page) {
    std::lock_guard lock(mutex_);
    OrderedJson rows = OrderedJson::array();
    // Pages count from 1; a page of 0 or below gets an empty list instead of a negative offset.
    if (page < 1) return rows;
    // Entries the user has already voted on stay in the list. That and the order by id keep the
    // pages from shifting while votes come in between two page requests. Likes are the seeded
    // number plus one per vote, whatever its hearts.
    Stmt s(db_,
           "SELECT e.id, e.image_name, e.base_likes + (SELECT COUNT(*) FROM votes v WHERE v.entry_id = e.id)"
           " FROM entries e JOIN contests c ON c.id = e.contest_id"
           " WHERE c.id = ? AND c.phase = 'voting' AND e.player_id <> ? ORDER BY e.id LIMIT ? OFFSET ?");
    s.bind(1, contest).bind(2, user).bind(3, int64_t(scenario_.pageSize));
    // With a page size of 4, page 3 skips 8 entries. A page past the end is empty.
    s.bind(4, (page - 1) * int64_t(scenario_.pageSize));
    while (s.row()) {
        rows.push_back({{"id", std::to_string(s.integer(0))},
                        {"image_name", s.text(1)},
                        {"likes", s.integer(2)},
                        {"image_url", entryUrl(base, s.integer(0))}});
    }
    return rows;
}

int ContestState::vote(const std::string& user, const std::string& votes, std::vector<std::string>& faults) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> parts;
    std::stringstream in(votes);
    // getline gives no empty last piece for a trailing comma, so
    // "image_id,7,vote,9,image_id,8,vote,3," splits into exactly eight parts, two groups of four.
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    if (user.empty()) {
        faults.push_back("no user_id");
        return 0;
    }
    int counted = 0;
    size_t i = 0;
    while (i + 4 <= parts.size()) {
        // A wrong keyword means the groups of four may no longer line up, so reading stops here.
        // Faults in a value further down skip only their own rating.
        if (parts[i] != "image_id" || parts[i + 2] != "vote") {
            faults.push_back("a rating does not read image_id,ID,vote,HEARTS at group " +
                             std::to_string(i / 4 + 1));
            break;
        }
        const std::string id = parts[i + 1];
        const std::string heartsText = parts[i + 3];
        // Moved on before the checks, so that each continue below goes to the next group and does
        // not read the same one again.
        i += 4;
        int64_t entry = 0, hearts = 0;
        try {
            size_t used = 0;
            entry = std::stoll(id, &used);
            // stoll stops at the first character that is no digit and would take "7x" as 7.
            // Comparing the length used with the whole text refuses that, and the catch also
            // covers empty text and numbers too large for 64 bits.
            if (used != id.size()) throw std::invalid_argument(id);
            hearts = std::stoll(heartsText, &used);
            if (used != heartsText.size()) throw std::invalid_argument(heartsText);
        } catch (const std::exception&) {
            faults.push_back("not a number in image_id," + id + ",vote," + heartsText);
            continue;
        }
        if (hearts < 1 || hearts > 10) {
            faults.push_back("hearts " + heartsText + " for entry " + id + " are not 1 to 10");
            continue;
        }
        Stmt check(db_,
                   "SELECT e.player_id, c.phase FROM entries e JOIN contests c ON c.id = e.contest_id"
                   " WHERE e.id = ?");
        check.bind(1, entry);
        if (!check.row()) {
            faults.push_back("no entry " + id);
            continue;
        }
        // The phase is looked up for each rating, since one votes text may name entries of
        // different contests.
        if (check.text(1) != "voting") {
            faults.push_back("entry " + id + " is in a contest that is not open for voting");
            continue;
        }
        if (check.text(0) == user) {
            faults.push_back("entry " + id + " is the voter's own");
            continue;
        }
        // A second vote by the same user on the same entry replaces the hearts of the first and is
        // counted again in the return value.
        Stmt put(db_, "INSERT OR REPLACE INTO votes(entry_id, voter_id, hearts, step) VALUES(?,?,?,?)");
        put.bind(1, entry).bind(2, user).bind(3, hearts).bind(4, step_).run();
        ++counted;
    }
    // Covers a broken group, left-over pieces, empty text and a missing last comma.
    // "image_id,7,vote,9" without the comma is still stored and counted, and this fault is
    // reported as well.
    if (i < parts.size() || votes.empty() || votes.back() != ',')
        faults.push_back("the votes text does not end with a whole rating and \",\"");
    return counted;
}

OrderedJson ContestState::pastContests(const std::string& base, const std::string& user) {
    std::lock_guard lock(mutex_);
    OrderedJson rows = OrderedJson::array();
    // A player may have several entries in a contest, so the best rank is shown. Rank 0 means the
    // user has no result there.
    Stmt s(db_,
           "SELECT c.id, c.theme, c.event_type, c.kind, c.promo,"
           " COALESCE((SELECT MIN(r.rank) FROM results r WHERE r.contest_id = c.id AND r.player_id = ?), 0)"
           " FROM contests c WHERE c.phase = 'past' ORDER BY c.position");
    s.bind(1, user);
    while (s.row()) {
        const std::string id = s.text(0);
        // The background key begins with a capital here, unlike in the running and voting lists.
        rows.push_back({{"contest_id", id},
                        {"theme", s.text(1)},
                        {"Themebackground", backgroundUrl(base, id)},
                        {"rank", s.integer(5)},
                        {"event_types", s.text(2)},
                        {"special_event", yesNo(s.text(3) == "fashionWeek")},
                        {"event_promo", s.integer(4) ? promoUrl(base, id) : ""}});
    }
    return rows;
}

OrderedJson ContestState::leaderboard(const std::string& base, const std::string& contest) {
    std::lock_guard lock(mutex_);
    OrderedJson rows = OrderedJson::array();
    // A player without a row in players appears under the plain id with no country. A contest that
    // is not past gives an empty list.
    Stmt s(db_,
           "SELECT r.rank, r.player_id, COALESCE(p.name, r.player_id), COALESCE(p.seeded, 0), r.score,"
           " r.entry_id, COALESCE(p.country, '') FROM results r JOIN contests c ON c.id = r.contest_id"
           " LEFT JOIN players p ON p.id = r.player_id WHERE r.contest_id = ? AND c.phase = 'past'"
           " ORDER BY r.rank");
    s.bind(1, contest);
    while (s.row()) {
        // Only seeded players get an icon address, because picture() answers player addresses for
        // them alone.
        rows.push_back({{"contest_id", contest},
                        {"rank", s.integer(0)},
                        {"player_id", s.text(1)},
                        {"player_name", s.text(2)},
                        {"player_image", s.integer(3) ? playerUrl(base, s.text(1)) : ""},
                        {"score", s.integer(4)},
                        {"image_url", entryUrl(base, s.integer(5))},
                        {"country_code", s.text(6)}});
    }
    return rows;
}

UploadAnswer ContestState::upload(const std::string& contest, const std::string& user,
                                  const std::string& imageName, const std::string& composition,
                                  int64_t coinsSpent, const std::string& png) {
    std::lock_guard lock(mutex_);
    // Starts out as a failure, so the early returns need to add only a reason. The word becomes
    // "ok" once all the checks have passed.
    UploadAnswer answer{"error", {}, 0, {}};
    Stmt c(db_, "SELECT phase, part_g, part_c FROM contests WHERE id = ?");
    c.bind(1, contest);
    if (!c.row()) {
        answer.reason = "no contest " + contest;
        return answer;
    }
    // A contest outside its entry phase has its own word, so a late upload can be told from a
    // faulty one.
    if (c.text(0) != "entry") {
        answer.word = "error:expired";
        answer.reason = "contest " + contest + " is in its " + c.text(0) + " phase";
        return answer;
    }
    if (user.empty()) {
        answer.reason = "no user_id";
        return answer;
    }
    std::vector<uint8_t> bytes(png.begin(), png.end());
    // Looking like a PNG is not enough; the body has to decode too, because picture() later sends
    // these bytes back unchanged.
    if (platform::detectImageFormat(bytes) != platform::ImageFormat::Png || !platform::decodeImage(bytes)) {
        answer.reason = "the body is not a PNG picture (" + std::to_string(png.size()) + " bytes)";
        return answer;
    }
    // A player who uploads before registering gets a row with the id as name; registerPlayer fills
    // in the rest later. A row that exists is left alone.
    Stmt player(db_, "INSERT OR IGNORE INTO players(id, name) VALUES(?, ?)");
    player.bind(1, user).bind(2, user).run();
    // No key limits a player to one entry, so a second upload to the same contest adds another.
    // Score and likes start from 0 and grow by votes alone, and coinsSpent is recorded without
    // being compared with the fee.
    Stmt entry(db_,
               "INSERT INTO entries(contest_id, player_id, image_name, composition, coins_spent, picture,"
               " base_score, base_likes, step) VALUES(?,?,?,?,?,?,0,0,?)");
    entry.bind(1, contest).bind(2, user).bind(3, imageName).bind(4, composition).bind(5, coinsSpent);
    entry.bindBlob(6, png).bind(7, step_).run();
    answer.word = "ok";
    answer.participation = {c.integer(1), c.integer(2)};
    // Must be read before another insert on this connection; the lock held since the start keeps
    // other requests from coming between.
    answer.entryId = sqlite3_last_insert_rowid(db_);
    return answer;
}

OrderedJson ContestState::wins(const std::string& user) {
    std::lock_guard lock(mutex_);
    OrderedJson rows = OrderedJson::array();
    // Only unclaimed wins are listed, so the list is empty after a claim until a new win is
    // booked.
    Stmt s(db_,
           "SELECT w.contest_id, COALESCE(c.theme, ''), w.score, w.position, w.coins, w.gems FROM wins w"
           " LEFT JOIN contests c ON c.id = w.contest_id WHERE w.player_id = ? AND w.claimed = 0"
           " ORDER BY w.id");
    s.bind(1, user);
    while (s.row()) {
        rows.push_back({{"contest_id", s.text(0)},
                        {"wins",
                         {{"theme", s.text(1)},
                          {"score", s.integer(2)},
                          {"position", s.integer(3)},
                          {"C", s.integer(4)},
                          {"G", s.integer(5)}}}});
    }
    return rows;
}

int ContestState::claim(const std::string& user) {
    std::lock_guard lock(mutex_);
    // Claims all open wins of the user at once and records the step in which it happened.
    Stmt s(db_, "UPDATE wins SET claimed = 1, claimed_step = ? WHERE player_id = ? AND claimed = 0");
    s.bind(1, step_).bind(2, user).run();
    // The number of wins just claimed. A repeated claim finds none open and returns 0.
    return sqlite3_changes(db_);
}

bool ContestState::dateAccepted(int64_t userDate) const {
    std::lock_guard lock(mutex_);
    // The device date may be off in either direction and the limit itself still passes: with a
    // tolerance of 86400, a date 86400 seconds away is accepted and one 86401 away is not.
    int64_t off = userDate > now_ ? userDate - now_ : now_ - userDate;
    return off <= scenario_.dateTolerance;
}

void ContestState::registerPlayer(const std::string& id, const std::string& name, const std::string& email,
                                  const std::string& registrationId) {
    std::lock_guard lock(mutex_);
    // A known id is updated in place, so country and the seeded mark survive. The counter starts
    // at 1 for a new row; a player first created by an upload stands at 0 and reaches 1 here.
    Stmt s(db_,
           "INSERT INTO players(id, name, email, registration_id, registrations) VALUES(?,?,?,?,1)"
           " ON CONFLICT(id) DO UPDATE SET name = excluded.name, email = excluded.email,"
           " registration_id = excluded.registration_id, registrations = registrations + 1");
    // Without a name the player is shown under the id.
    s.bind(1, id).bind(2, name.empty() ? id : name).bind(3, email).bind(4, registrationId).run();
}

void ContestState::updatePushStatus(const std::string& id, const std::string& registrationId) {
    std::lock_guard lock(mutex_);
    // Each post is logged, even one without a player id, so that dump() shows what was sent.
    Stmt s(db_, "INSERT INTO pushes(player_id, registration_id, step) VALUES(?,?,?)");
    s.bind(1, id).bind(2, registrationId).bind(3, step_).run();
    if (id.empty()) return;
    // An unknown player is created with the id as name; for a known one only the registration id
    // changes.
    Stmt p(db_,
           "INSERT INTO players(id, name, registration_id) VALUES(?,?,?)"
           " ON CONFLICT(id) DO UPDATE SET registration_id = excluded.registration_id");
    p.bind(1, id).bind(2, id).bind(3, registrationId).run();
}

std::optional<Picture> ContestState::picture(const std::string& path) {
    std::lock_guard lock(mutex_);
    // The four address forms have different folders, so a path matches one branch at most. A path
    // that matches but has no row falls through to the empty result at the end, just like an
    // unknown path.
    if (auto id = pictureKey(path, "bg", "theme_")) {
        Stmt s(db_, "SELECT theme, kind FROM contests WHERE id = ?");
        s.bind(1, *id);
        if (s.row()) return Picture{themeBackground(*id, s.text(0), s.text(1) == "fashionWeek")};
    } else if (auto id = pictureKey(path, "promo", "promo_")) {
        // A contest without a promo band has no picture here, in step with the lists, which then
        // send an empty event_promo.
        Stmt s(db_, "SELECT theme FROM contests WHERE id = ? AND promo = 1");
        s.bind(1, *id);
        if (s.row()) return Picture{promoBand(*id, s.text(0))};
    } else if (auto id = pictureKey(path, "entry", "entry_")) {
        // The id is compared as text, so only the exact spelling from entryUrl matches;
        // entry_07.png does not find entry 7.
        Stmt s(db_,
               "SELECT e.picture, COALESCE(p.name, e.player_id), COALESCE(c.theme, ''), e.id FROM entries e"
               " LEFT JOIN players p ON p.id = e.player_id LEFT JOIN contests c ON c.id = e.contest_id"
               " WHERE CAST(e.id AS TEXT) = ?");
        s.bind(1, *id);
        if (s.row()) {
            // An uploaded picture goes out byte for byte as it was stored, while a seeded entry
            // gets one drawn from its id, player name and theme.
            if (!s.isNull(0)) return Picture{s.blob(0)};
            return Picture{entryPicture(s.integer(3), s.text(1), s.text(2))};
        }
    } else if (auto id = pictureKey(path, "player", "player_")) {
        Stmt s(db_, "SELECT name FROM players WHERE id = ? AND seeded = 1");
        s.bind(1, *id);
        if (s.row()) return Picture{playerIcon(*id, s.text(0))};
    }
    return std::nullopt;
}

std::string ContestState::dump() {
    std::lock_guard lock(mutex_);
    // Read from the file and not from now_ and step_, so the dump shows the values as they are
    // stored.
    OrderedJson run = {{"runs", metaValue(db_, "runs", 0)},
                       {"step", metaValue(db_, "step", 0)},
                       {"now", metaValue(db_, "now", kGameClockStart)},
                       {"port", metaValue(db_, "port", 0)}};
    // Filled section by section below, each statement in its own block so that it is finalized
    // before the next one starts. The map's own order does not matter, since the output loop names
    // the sections in turn.
    std::map<std::string, std::vector<OrderedJson>> sections;
    {
        Stmt s(db_,
               "SELECT id, theme, kind, beachwear, canvases, event_type, promo, fee_g, fee_c, vote_g, vote_c,"
               " part_g, part_c, prizes, phase, entry_ends, voting_ends FROM contests ORDER BY position, id");
        while (s.row()) {
            OrderedJson prizes = OrderedJson::array();
            for (const Amount& a : prizesFrom(s.text(13))) prizes.push_back(amount(a.gems, a.coins));
            sections["contests"].push_back(
                {{"id", s.text(0)},
                 {"phase", s.text(14)},
                 {"theme", s.text(1)},
                 {"kind", s.text(2)},
                 {"beachwear", s.integer(3) != 0},
                 {"canvases", s.text(4)},
                 {"eventType", s.text(5)},
                 {"promo", s.integer(6) != 0},
                 {"fee", amount(s.integer(7), s.integer(8))},
                 {"votingAward", amount(s.integer(9), s.integer(10))},
                 {"participation", amount(s.integer(11), s.integer(12))},
                 {"prizes", prizes},
                 {"entryEnds", s.isNull(15) ? OrderedJson() : OrderedJson(s.integer(15))},
                 {"votingEnds", s.isNull(16) ? OrderedJson() : OrderedJson(s.integer(16))}});
        }
    }
    {
        // Takes only the picture's length, not its bytes. The score is worked out as rank() does
        // it, so it also shows the current standing of a contest still open for voting.
        Stmt s(db_,
               "SELECT e.id, e.contest_id, e.player_id, e.image_name, e.composition, e.coins_spent,"
               " LENGTH(e.picture), e.base_score + COALESCE((SELECT SUM(hearts) FROM votes v"
               " WHERE v.entry_id = e.id), 0), e.base_likes + (SELECT COUNT(*) FROM votes v"
               " WHERE v.entry_id = e.id), e.step FROM entries e ORDER BY e.id");
        while (s.row()) {
            sections["entries"].push_back({{"id", s.integer(0)},
                                           {"contest", s.text(1)},
                                           {"player", s.text(2)},
                                           {"imageName", s.text(3)},
                                           {"composition", s.text(4)},
                                           {"coinsSpent", s.integer(5)},
                                           {"pictureBytes", s.isNull(6) ? 0 : s.integer(6)},
                                           {"uploaded", !s.isNull(6)},
                                           {"score", s.integer(7)},
                                           {"likes", s.integer(8)},
                                           {"step", s.integer(9)}});
        }
    }
    {
        Stmt s(db_, "SELECT entry_id, voter_id, hearts, step FROM votes ORDER BY step, entry_id, voter_id");
        while (s.row())
            sections["votes"].push_back({{"entry", s.integer(0)},
                                         {"voter", s.text(1)},
                                         {"hearts", s.integer(2)},
                                         {"step", s.integer(3)}});
    }
    {
        Stmt s(db_,
               "SELECT contest_id, rank, entry_id, player_id, score FROM results ORDER BY contest_id, rank");
        while (s.row())
            sections["results"].push_back({{"contest", s.text(0)},
                                           {"rank", s.integer(1)},
                                           {"entry", s.integer(2)},
                                           {"player", s.text(3)},
                                           {"score", s.integer(4)}});
    }
    {
        Stmt s(
            db_,
            "SELECT id, contest_id, player_id, entry_id, position, score, coins, gems, claimed, claimed_step"
            " FROM wins ORDER BY id");
        while (s.row())
            sections["wins"].push_back(
                {{"id", s.integer(0)},
                 {"contest", s.text(1)},
                 {"player", s.text(2)},
                 {"entry", s.integer(3)},
                 {"position", s.integer(4)},
                 {"score", s.integer(5)},
                 {"coins", s.integer(6)},
                 {"gems", s.integer(7)},
                 {"claimed", s.integer(8) != 0},
                 {"claimedStep", s.isNull(9) ? OrderedJson() : OrderedJson(s.integer(9))}});
    }
    {
        Stmt s(db_,
               "SELECT id, name, country, email, registration_id, seeded, registrations FROM players ORDER "
               "BY id");
        while (s.row())
            sections["players"].push_back({{"id", s.text(0)},
                                           {"name", s.text(1)},
                                           {"country", s.text(2)},
                                           {"email", s.text(3)},
                                           {"registrationId", s.text(4)},
                                           {"seeded", s.integer(5) != 0},
                                           {"registrations", s.integer(6)}});
    }
    {
        Stmt s(db_, "SELECT player_id, registration_id, step FROM pushes ORDER BY id");
        while (s.row())
            sections["pushes"].push_back(
                {{"player", s.text(0)}, {"registrationId", s.text(1)}, {"step", s.integer(2)}});
    }

    // One record per line, so that a check can match a whole record with a regex that stops at
    // the end of the line.
    std::string out = "{\n  \"run\": " + run.dump();
    for (const char* name : {"contests", "entries", "votes", "results", "wins", "players", "pushes"}) {
        out += ",\n  \"" + std::string(name) + "\": [";
        // Indexing the map creates an empty list for a section without rows, so each section
        // appears in the output, as [] when it has no records.
        const auto& records = sections[name];
        for (size_t i = 0; i < records.size(); ++i) out += (i ? ",\n    " : "\n    ") + records[i].dump();
        out += records.empty() ? "]" : "\n  ]";
    }
    out += "\n}\n";
    return out;
}

}  // namespace fakes
