#pragma once
// The script of the fake contest server: the contests it runs and, for each run of the fake (one
// run of the game in a --then chain, or an explicit step), the phase each contest is in. Read
// from a JSON file by mdv_fakeserver and by the fake's tests; the format is documented in
// mdv_fakeserver.cpp.
//
// The fake has no wall clock. Its "now" for a run is fixed when the run starts: the step's own
// "now", else the game's --clock-start, else the scenario's "now", else the game's default clock
// start. Contest times in replies are counted from it.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/HeadlessHost.h"

namespace fakes {

// The game's headless clock starts here unless told otherwise (seconds since 1970).
inline constexpr int64_t kGameClockStart = platform::HeadlessHost::kDefaultWallStartMs / 1000;

struct Amount {
    int64_t gems = 0;
    int64_t coins = 0;
};

enum class ContestPhase { Entry, Voting, Past };
const char* phaseName(ContestPhase phase);
std::optional<ContestPhase> phaseFromName(const std::string& name);

// Another player's entry, there from the contest's first run on.
struct SeededEntry {
    std::string playerId;
    std::string name;
    std::string country;
    int64_t score = 0;
    int64_t likes = 0;
};

struct ScenarioContest {
    std::string id;
    std::string theme;
    std::string description;
    bool fashionWeek = false;  // kind "fashionWeek"; "ordinary" otherwise
    bool beachwear = false;
    std::string canvases;
    std::string eventType;
    bool promo = false;  // whether it has a promo band picture
    Amount fee;
    Amount votingAward;
    Amount participation;
    std::vector<Amount> prizes;  // ranks 1 to 10
    int64_t entryLeft = 86'400;  // seconds of entry time when a run opens its entry phase
    int64_t votingLeft = 86'400;
    ContestPhase phase = ContestPhase::Entry;  // until a step names another
    std::vector<SeededEntry> others;
};

// A phase for one contest in one step, with optional times that replace the contest's own.
struct PhaseChange {
    ContestPhase phase = ContestPhase::Entry;
    std::optional<int64_t> entryLeft;
    std::optional<int64_t> votingLeft;
};

struct ScenarioStep {
    std::optional<int64_t> now;
    std::map<std::string, PhaseChange> phases;
};

struct Scenario {
    std::optional<int64_t> now;
    std::string gameId = "mdv_portrait_android";
    int pageSize = 4;
    int64_t dateTolerance = 86'400;  // seconds the device date may be off and still pass
    bool emptyAsArray = false;       // "no rows" as [] instead of the empty text
    std::vector<ScenarioContest> contests;
    std::vector<ScenarioStep> steps;

    // Steps past the last repeat the last one.
    const ScenarioStep* step(int index) const;
};

// Reads a scenario; on a fault, error names it and the result is empty.
std::optional<Scenario> parseScenario(const nlohmann::json& json, std::string& error);
std::optional<Scenario> loadScenario(const std::string& path, std::string& error);

}  // namespace fakes
