/*
 * Turns a JSON scenario into a Scenario or into one line of error text. loadScenario reads the
 * file and hands the JSON to parseScenario, which checks the top-level settings, then the
 * contests, then the steps, because a step may name only contests already read. The helpers throw
 * a Fault at the first bad value, with its place in the document in the text, and parseScenario
 * turns that into the error its caller gets. Absent keys take defaults, and keys the parser does
 * not ask for are ignored.
 */
#include "fakes/fakeserver/ContestScenario.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace fakes {
namespace {

using nlohmann::json;

// Parse faults travel as this exception inside the parser only; parseScenario turns it into text.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gems, then coins, for ranks 1 to 10; they stand for the ranks a contest's "prizes" list does not
// reach.
constexpr Amount kPrizeLadder[10] = {{10, 1000}, {5, 700}, {3, 500}, {2, 400}, {1, 300},
                                     {0, 250},   {0, 200}, {0, 150}, {0, 100}, {0, 50}};

struct SeedName {
    const char* name;
    const char* country;
};
// Generated others take these from the front, one each, and listed others fall back to them in
// rotation. The table's length is therefore the limit on a generated count, and the fault text in
// others() that states it as 12 has to follow a change here.
constexpr SeedName kSeedNames[] = {{"Ava Stone", "US"},  {"Noor Haddad", "AE"},  {"Mika Tanaka", "JP"},
                                   {"Lena Nowak", "PL"}, {"Sofia Reyes", "MX"},  {"Jonas Berg", "SE"},
                                   {"Amara Obi", "NG"},  {"Chloe Martin", "FR"}, {"Elif Aydin", "TR"},
                                   {"Priya Nair", "IN"}, {"Marta Lopes", "BR"},  {"Hana Kim", "KR"}};

// Ids go unescaped into picture addresses such as /pictures/bg/theme_ID.png, so slashes, dots,
// spaces and non-ASCII letters are refused. An empty id fails too, which is how contest() catches
// a missing "id".
bool safeId(const std::string& id) {
    return !id.empty() && id.size() <= 40 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// Only an absent key gives the fallback; a key that is present with another type, null included,
// is a fault.
std::string text(const json& o, const char* key, std::string fallback, const std::string& where) {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_string()) throw Fault(where + ": \"" + key + "\" must be a text");
    return o[key].get<std::string>();
}

bool flag(const json& o, const char* key, bool fallback, const std::string& where) {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_boolean()) throw Fault(where + ": \"" + key + "\" must be true or false");
    return o[key].get<bool>();
}

// A number written with a fraction or an exponent, such as 5.0, is a float to the JSON library and
// is refused even when its value is whole.
int64_t whole(const json& v, const std::string& what) {
    if (!v.is_number_integer() || v.get<int64_t>() < 0)
        throw Fault(what + " must be a whole number, not negative");
    return v.get<int64_t>();
}

int64_t whole(const json& o, const char* key, int64_t fallback, const std::string& where) {
    if (!o.contains(key)) return fallback;
    return whole(o[key], where + ": \"" + key + "\"");
}

// A part left out counts as 0, not as the default of the whole amount: "participation": {"g": 2}
// means 2 gems and no coins, though a contest without that key gives 1 gem and 50 coins.
Amount amount(const json& v, const std::string& what) {
    if (!v.is_object()) throw Fault(what + " must be an object {\"g\": gems, \"c\": coins}");
    return {whole(v, "g", 0, what), whole(v, "c", 0, what)};
}

Amount amount(const json& o, const char* key, Amount fallback, const std::string& where) {
    if (!o.contains(key)) return fallback;
    return amount(o[key], where + ": \"" + key + "\"");
}

ContestPhase phase(const json& v, const std::string& where) {
    // A value that is not text ends in the same fault as an unknown name.
    std::optional<ContestPhase> p = v.is_string() ? phaseFromName(v.get<std::string>()) : std::nullopt;
    if (!p) throw Fault(where + ": a phase is \"entry\", \"voting\" or \"past\"");
    return *p;
}

std::vector<SeededEntry> others(const json& c, const std::string& contestId, const std::string& where) {
    std::vector<SeededEntry> out;
    // Without the key a contest gets four generated others; 0 or an empty list gives none.
    json othersValue = c.contains("others") ? c["others"] : json(4);
    if (othersValue.is_number_integer()) {
        int64_t n = whole(othersValue, where + ": \"others\"");
        if (n > int64_t(std::size(kSeedNames))) throw Fault(where + ": at most 12 generated others");
        for (int64_t i = 0; i < n; ++i) {
            SeededEntry e;
            // This id does not hold the contest's id, so fake-1 is the same player in each contest
            // that uses a count. With n = 4 the scores come out as 32, 25, 18, 8 and the likes as
            // 6, 5, 4, 3.
            e.playerId = "fake-" + std::to_string(i + 1);
            e.name = kSeedNames[i].name;
            e.country = kSeedNames[i].country;
            // Distinct falling scores, so the ranking of the others is plain to read.
            e.score = 8 * (n - i) + (i % 3);
            e.likes = 2 + (n - i);
            out.push_back(e);
        }
        return out;
    }
    if (!othersValue.is_array()) throw Fault(where + ": \"others\" must be a count or a list");
    for (size_t i = 0; i < othersValue.size(); ++i) {
        const json& o = othersValue[i];
        std::string at = where + ": others[" + std::to_string(i) + "]";
        if (!o.is_object()) throw Fault(at + " must be an object");
        SeededEntry e;
        // Unlike the generated ids, this default holds the contest's id, as in fake-spring-1, so
        // listed players are shared between contests only where the scenario repeats a "player".
        e.playerId = text(o, "player", "fake-" + contestId + "-" + std::to_string(i + 1), at);
        e.name = text(o, "name", kSeedNames[i % std::size(kSeedNames)].name, at);
        e.country = text(o, "country", kSeedNames[i % std::size(kSeedNames)].country, at);
        e.score = whole(o, "score", 0, at);
        e.likes = whole(o, "likes", 0, at);
        if (!safeId(e.playerId)) throw Fault(at + ": \"player\" takes letters, digits, _ and -");
        out.push_back(e);
    }
    return out;
}

ScenarioContest contest(const json& c, size_t index) {
    std::string where = "contests[" + std::to_string(index) + "]";
    if (!c.is_object()) throw Fault(where + " must be an object");
    ScenarioContest s;
    // The id is read first because the later fault texts and the default theme are built from it.
    s.id = text(c, "id", "", where);
    if (!safeId(s.id)) throw Fault(where + ": \"id\" takes 1 to 40 letters, digits, _ and -");
    where = "contest " + s.id;
    s.theme = text(c, "theme", "Theme " + s.id, where);
    s.description = text(c, "description", "Dress for " + s.theme + ".", where);
    std::string kind = text(c, "kind", "ordinary", where);
    if (kind != "ordinary" && kind != "fashionWeek")
        throw Fault(where + ": \"kind\" is \"ordinary\" or \"fashionWeek\"");
    s.fashionWeek = kind == "fashionWeek";
    s.beachwear = flag(c, "beachwear", false, where);
    s.canvases = text(c, "canvases",
                      s.beachwear ? "beachwear,sarong,scarf,shoes,bag"
                                  : "dress,top,pant,skirt,short,jacket,scarf,shoes,bag",
                      where);
    s.eventType = text(c, "eventType", "", where);
    s.promo = flag(c, "promo", s.fashionWeek, where);
    s.fee = amount(c, "fee", {0, 200}, where);
    s.votingAward = amount(c, "votingAward", {0, 10}, where);
    s.participation = amount(c, "participation", {1, 50}, where);
    // The ladder goes in first and the list overwrites it from rank 1 down, so there are ten
    // prizes whatever the list's length. A list holding just {"g": 20} gives rank 1 20 gems and no
    // coins, while rank 2 keeps 5 gems and 700 coins.
    s.prizes.assign(std::begin(kPrizeLadder), std::end(kPrizeLadder));
    if (c.contains("prizes")) {
        const json& p = c["prizes"];
        if (!p.is_array() || p.size() > 10) throw Fault(where + ": \"prizes\" must be a list of up to 10");
        for (size_t i = 0; i < p.size(); ++i)
            s.prizes[i] = amount(p[i], where + ": prizes[" + std::to_string(i) + "]");
    }
    s.entryLeft = whole(c, "entryLeft", s.entryLeft, where);
    s.votingLeft = whole(c, "votingLeft", s.votingLeft, where);
    if (c.contains("phase")) s.phase = phase(c["phase"], where);
    s.others = others(c, s.id, where);
    return s;
}

ScenarioStep step(const json& st, size_t index, const std::vector<ScenarioContest>& contests) {
    std::string where = "steps[" + std::to_string(index) + "]";
    if (!st.is_object()) throw Fault(where + " must be an object");
    ScenarioStep s;
    if (st.contains("now")) s.now = whole(st["now"], where + ": \"now\"");
    // A step without "phases" names no phase for any contest, but it may still set the clock.
    if (!st.contains("phases")) return s;
    if (!st["phases"].is_object()) throw Fault(where + ": \"phases\" must be an object");
    for (const auto& [id, v] : st["phases"].items()) {
        // An unknown id is a fault rather than ignored; otherwise a misspelt one would leave its
        // contest in the old phase without a word.
        if (std::none_of(contests.begin(), contests.end(), [&](const auto& c) { return c.id == id; }))
            throw Fault(where + ": no contest \"" + id + "\"");
        PhaseChange change;
        // A phase stands alone as text, or in an object with times for this step. A time left out
        // stays empty, which lets moveTo in ContestState.cpp keep an end that is still ahead.
        if (v.is_object()) {
            if (!v.contains("phase")) throw Fault(where + ": " + id + " needs a \"phase\"");
            change.phase = phase(v["phase"], where + ": " + id);
            if (v.contains("entryLeft")) change.entryLeft = whole(v["entryLeft"], where + ": entryLeft");
            if (v.contains("votingLeft")) change.votingLeft = whole(v["votingLeft"], where + ": votingLeft");
        } else {
            change.phase = phase(v, where + ": " + id);
        }
        s.phases[id] = change;
    }
    return s;
}

}  // namespace

const char* phaseName(ContestPhase phase) {
    switch (phase) {
        case ContestPhase::Entry:
            return "entry";
        case ContestPhase::Voting:
            return "voting";
        case ContestPhase::Past:
            return "past";
    }
    return "entry";
}

std::optional<ContestPhase> phaseFromName(const std::string& name) {
    if (name == "entry") return ContestPhase::Entry;
    if (name == "voting") return ContestPhase::Voting;
    if (name == "past") return ContestPhase::Past;
    return std::nullopt;
}

// With two steps, index 5 gives the second one. The pointer leads into steps, so it holds only
// while that vector lives and is not changed.
const ScenarioStep* Scenario::step(int index) const {
    if (steps.empty() || index < 0) return nullptr;
    return &steps[std::min(size_t(index), steps.size() - 1)];
}

std::optional<Scenario> parseScenario(const json& j, std::string& error) {
    try {
        if (!j.is_object()) throw Fault("a scenario is a JSON object");
        Scenario s;
        if (j.contains("now")) s.now = whole(j["now"], "\"now\"");
        s.gameId = text(j, "gameId", s.gameId, "scenario");
        // Kept in 64 bits until the range check has passed, so that a huge number is refused
        // instead of being cut down to an int that looks valid.
        int64_t page = whole(j, "pageSize", s.pageSize, "scenario");
        if (page < 1 || page > 50) throw Fault("\"pageSize\" must be 1 to 50");
        s.pageSize = int(page);
        s.dateTolerance = whole(j, "dateTolerance", s.dateTolerance, "scenario");
        std::string empty = text(j, "emptyResult", "text", "scenario");
        if (empty != "text" && empty != "array") throw Fault("\"emptyResult\" is \"text\" or \"array\"");
        s.emptyAsArray = empty == "array";
        if (j.contains("contests")) {
            if (!j["contests"].is_array()) throw Fault("\"contests\" must be a list");
            for (size_t i = 0; i < j["contests"].size(); ++i) {
                ScenarioContest c = contest(j["contests"][i], i);
                // The id is the primary key of the state's contests table, where a second contest
                // with the same id would overwrite the definition of the first.
                for (const ScenarioContest& other : s.contests)
                    if (other.id == c.id) throw Fault("two contests with the id " + c.id);
                s.contests.push_back(std::move(c));
            }
        }
        if (j.contains("steps")) {
            if (!j["steps"].is_array()) throw Fault("\"steps\" must be a list");
            for (size_t i = 0; i < j["steps"].size(); ++i)
                s.steps.push_back(step(j["steps"][i], i, s.contests));
        }
        return s;
    } catch (const std::exception& e) {
        // Exceptions of the JSON library end here too, not only Fault.
        error = e.what();
        return std::nullopt;
    }
}

std::optional<Scenario> loadScenario(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        error = path + " is not JSON";
        return std::nullopt;
    }
    std::optional<Scenario> s = parseScenario(j, error);
    // parseScenario does not know where its JSON came from, so the path is put in front here.
    if (!s) error = path + ": " + error;
    return s;
}

}  // namespace fakes
