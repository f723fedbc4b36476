#pragma once
// What the contest client's tests share: the game state and the client put back to their start
// around every test, rows and replies of the contest server as JSON, and a loopback run (a
// virtual-clock loop, a fake contest server, the HTTP client and an app-storage folder installed).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/resetGameStatics.h"
#include "contests/ChallengeHelper.h"
#include "fakes/LoopRunner.h"
#include "fakes/LoopbackHttp.h"
#include "fakes/TestFiles.h"
#include "platform/storage/Files.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "state/GameObj.h"

namespace contesttest {

using nlohmann::json;

// GameObj, the root's statics and the client at their start while it lives, and after.
struct CleanState {
    CleanState() { restore(); }
    ~CleanState() { restore(); }
    static void restore() { resetGameStatics(); }
};

// A running-contest row with every key, the fee and prizes set from n.
inline json contestRow(const std::string& id, int contestEnd = 3600, int votingEnd = 7200, int n = 1) {
    json prizes = json::object();
    for (int rank = 1; rank <= 10; ++rank)
        prizes[std::to_string(rank)] = {{"g", n * (11 - rank)}, {"c", 100 * n * (11 - rank)}};
    return {{"contest_id", id},
            {"theme", "Theme " + id},
            {"theme_description", "About " + id},
            {"themebackground", "bg/" + id + ".png"},  // not an address: nothing downloads
            {"beachwear", "no"},
            {"contest_end", contestEnd},
            {"voting_ends_in_minutes", votingEnd},
            {"cost_to_enter", {{"g", n}, {"c", 50 * n}}},
            {"award_for_voting", {{"g", 1}, {"c", 10 * n}}},
            {"prizes", prizes},
            {"special_event", "no"},
            {"event_promo", ""},
            {"event_types", "2"},
            {"canvases", "dress,top,pant,shoes"}};
}

inline std::string reply(const json& result) {
    return json{{"result", result}}.dump();
}

// A loopback run with the game's storage: the fake server's address is the contest server's.
struct LoopbackRun : fakes::LoopbackHttp {
    LoopbackRun() : files(storage.str(), storage.str(), storage.str()), filesInstalled(files) {
        GameObj::BASE_URL = server.baseUrl();
    }
    bool settle(int64_t ms = 20'000) {
        return fakes::runUntil(
            loop, [] { return ChallengeHelper::picturesInFlight() == 0; }, ms);
    }
    void runFor(int64_t ms) {
        const int64_t end = loop.now() + ms;
        fakes::runUntil(
            loop, [&] { return loop.now() >= end; }, ms + 100);
    }
    CleanState clean;
    fakes::TempDir storage{"contest"};
    platform::Files files;
    platform::Files::Scope filesInstalled;
};

}  // namespace contesttest
