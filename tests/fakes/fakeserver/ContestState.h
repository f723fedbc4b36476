#pragma once
// What the fake contest server remembers, in one SQLite file: the contests with their themes,
// fees, prizes, kinds, phases and end times; the entries with their pictures and uploaders (the
// game's and a handful of other players'); the votes; the ranked results and the wins, returned
// and claimed; the players' registrations and push-status posts; and the fake's own runs (how
// many, which scenario step, its "now"). The file outlives the fake and the game, so a --then
// chain and a fake started again by hand carry on where the last run stopped.
//
// Built by mdv_fakeserver and the fake's tests; ContestRoutes turns requests into the calls
// below. Every call is safe from the HTTP server's threads (one connection behind a lock).
// Replies are the wire rows of the contest protocol; picture addresses are built on the base
// address given to each call.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/fakeserver/ContestScenario.h"

namespace fakes {

using OrderedJson = nlohmann::ordered_json;

// The answer to an entry upload: the reply's word and the participation prize when accepted.
struct UploadAnswer {
    std::string word;  // "ok", "error:expired" or "error"
    Amount participation;
    int64_t entryId = 0;
    std::string reason;  // why an entry was refused, for the fake's own log
};

struct Picture {
    std::string bytes;
    std::string contentType = "image/png";
};

class ContestState {
  public:
    // Opens (creating when missing) the state file; ":memory:" keeps the state for this process
    // only. Empty with error set when the file cannot be opened or is not a state file.
    static std::unique_ptr<ContestState> open(const std::string& path, std::string& error);
    // Opens an existing file only (for --dump-state).
    static std::unique_ptr<ContestState> openExisting(const std::string& path, std::string& error);
    ~ContestState();
    ContestState(const ContestState&) = delete;
    ContestState& operator=(const ContestState&) = delete;

    // One run of the fake begins: counts it, picks the scenario step (the explicit one, else the
    // number of runs before this one), fixes "now" and brings every contest of the scenario to
    // its phase (ranking a contest that closes, with its wins). gameClock is the wrapped game's
    // --clock-start in seconds, when known.
    bool begin(const Scenario& scenario, std::optional<int> explicitStep, std::optional<int64_t> gameClock,
               std::string& error);

    int64_t now() const;
    int step() const;
    const Scenario& scenario() const { return scenario_; }

    // The server's port of the last run, so that a new run can keep the addresses it handed out.
    int lastPort() const;
    void setPort(int port);

    OrderedJson runningContests(const std::string& base);
    OrderedJson votingContests(const std::string& base, const std::string& user);
    OrderedJson votePage(const std::string& base, const std::string& contest, const std::string& user,
                         int64_t page);
    // Counts the well-formed ratings of the votes text; faults name what was passed over.
    int vote(const std::string& user, const std::string& votes, std::vector<std::string>& faults);
    OrderedJson pastContests(const std::string& base, const std::string& user);
    OrderedJson leaderboard(const std::string& base, const std::string& contest);
    UploadAnswer upload(const std::string& contest, const std::string& user, const std::string& imageName,
                        const std::string& composition, int64_t coinsSpent, const std::string& png);
    OrderedJson wins(const std::string& user);
    int claim(const std::string& user);
    bool dateAccepted(int64_t userDate) const;
    void registerPlayer(const std::string& id, const std::string& name, const std::string& email,
                        const std::string& registrationId);
    void updatePushStatus(const std::string& id, const std::string& registrationId);

    // The picture behind an address that this state handed out (path without the base).
    std::optional<Picture> picture(const std::string& path);

    // Everything above as one JSON document, each record on a line of its own.
    std::string dump();

  private:
    explicit ContestState(sqlite3* db) : db_(db) {}
    bool createSchema(std::string& error);
    void loadRun();

    sqlite3* db_;
    mutable std::mutex mutex_;
    Scenario scenario_;
    int64_t now_ = kGameClockStart;
    int step_ = 0;
};

}  // namespace fakes
