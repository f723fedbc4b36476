// mdv_fakeserver: a fake of the game's servers on loopback (127.0.0.1 only), for the end-to-end
// runs (tests/e2e/run.cmake, options SERVER and SCENARIO) and for playing by hand.
//
//   mdv_fakeserver [OPTIONS] -- COMMAND [ARG...]   runs COMMAND against the fake, then stops
//   mdv_fakeserver [OPTIONS]                       serves until interrupted (Ctrl-C)
//   mdv_fakeserver --state FILE --dump-state       prints the contest state as JSON and exits
//
// Options:
//   --routes FILE        canned routes (below); they replace the contest server's own answer for
//                        their method and path, for fault cases
//   --scenario FILE      the contests and their phases per run (below); turns the contest server on
//   --state FILE         the contest server's SQLite state, kept across runs; turns it on
//                        (without it a scenario's state lives for this run only)
//   --step N             the scenario step of this run (default: the number of earlier runs on the
//                        state, so each run of a --then chain takes the next step)
//   --port N             listen on this port (default: the port of the state's last run when it is
//                        free, so the picture addresses handed out before still answer; else any)
//   --log FILE           appends one line per request: method, target as sent and the body, line
//                        breaks as \n, a binary body as <N bytes>
//   --settings-out FILE  the settings file whose servers all point at the fake (default: the log's
//                        or the state's name followed by ".settings.json")
//
// With a COMMAND it writes the settings, runs COMMAND with "--settings <that file>" appended and
// exits with the command's exit code (128 + the signal when it was killed; 2 for a bad command
// line, 3 when the routes, the scenario, the state or the server cannot be set up). A COMMAND's
// "--clock-start MS" sets the contest server's "now" for the run (the game's virtual clock).
//
// ROUTES.json is a list of routes, or an object {"routes": [...], "settings": {...}}. A route:
//   {"method": "GET", "path": "/contest/validate_date", "status": 200, "json": {"result": "OK"},
//    "delay": 100}
// with "body" (text) or "picture": {"width": 300, "height": 200, "text": "..."} (a PNG that says
// the text) in place of "json", optional "contentType", and "hang": true for a server that never
// answers. method defaults to GET ("*" is any), status to 200. "settings" is merged over the
// written settings; "{BASE}" in its texts and in the routes' replies becomes the server's address
// (so a reply can name pictures the fake serves). Unless a route says otherwise, GET /probe
// answers 200, so the game counts the network as up.
//
// The contest server (with --scenario or --state) speaks the game's contest protocol: the running
// and voting lists, vote pages, votes, the past list, leaderboards, entry uploads (the PNG is kept
// and served back), wins and their claim, the date check, the player registration and the
// push-status post, and serves every picture address it hands out (/pictures/..., drawn on the
// fly). Its clock never reads the wall clock: "now" is fixed for a run (a step's "now", else the
// COMMAND's --clock-start, else the scenario's "now", else 2023-11-14 22:13:20 UTC, the game's
// default start), and the times in replies count from it. The date check answers "OK" when the
// device date is within "dateTolerance" seconds of now.
//
// SCENARIO.json:
//   {"now": 1700000000, "pageSize": 4, "dateTolerance": 86400, "emptyResult": "text",
//    "contests": [
//      {"id": "101", "theme": "Garden Party", "description": "...", "kind": "ordinary",
//       "beachwear": false, "canvases": "dress,top,pant,skirt,short,jacket,scarf,shoes,bag",
//       "eventType": "", "promo": false, "fee": {"g": 0, "c": 200}, "votingAward": {"g": 0, "c": 10},
//       "participation": {"g": 1, "c": 50}, "prizes": [{"g": 10, "c": 1000}, ...],
//       "entryLeft": 86400, "votingLeft": 86400, "phase": "entry", "others": 4}],
//    "steps": [{"phases": {"101": "entry"}},
//              {"now": 1700090000, "phases": {"101": {"phase": "voting", "votingLeft": 600}}},
//              {"phases": {"101": "past"}}]}
// Every key but a contest's "id" may be left out (the values above are the defaults; "kind" is
// "ordinary" or "fashionWeek", which also gets a promo band; a beachwear contest's canvases
// default to beachwear, sarong, scarf, shoes and bag; prizes default to a ladder from 1000 coins
// and 10 gems down to 50 coins). "others" is how many other players' entries the contest holds
// (up to 12, generated, falling scores) or a list of {"player", "name", "country", "score",
// "likes"}; they are made when the contest first appears in the state. Step i is the phase of
// each contest it names in run i (the last step holds for later runs; a contest a step leaves out
// keeps its phase). Phases: "entry" (listed for entering; contest_end counts down to the end of
// entries, entryLeft from the run that opened it), "voting" (listed for voting; votes count),
// "past" (listed as past: its entries are ranked by score, votes' hearts added to the others'
// scores, ties to the earlier entry, and ranks 1 to 10 win their prize, returned by the wins
// request until claimed). "emptyResult": "array" answers no rows with [] instead of "".
//
// --dump-state prints the state (contests, entries, votes, results, wins, players, push posts and
// the run: runs, step, now, port) as one JSON object with one record per line; the e2e runner
// writes it after each run as server-state-<run>.json under the run's work folder.
//
// Replies and the script's time: a headless run moves virtual time only in "wait", and while a
// request is outstanding every frame step of a wait gives it up to 20 ms of real time, so a plain
// reply is in after "wait 500" and a route's "delay" of D ms after a wait of about 2 D. Time-outs
// (setting network.overallTimeoutMs) are real time.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "fakes/FakeHttpServer.h"
#include "fakes/fakeserver/ContestRoutes.h"
#include "fakes/fakeserver/ContestScenario.h"
#include "fakes/fakeserver/ContestState.h"

extern char** environ;

namespace {

using nlohmann::json;

int fail(int code, const std::string& message) {
    std::fprintf(stderr, "mdv_fakeserver: %s\n", message.c_str());
    return code;
}

void replaceBase(json& value, const std::string& base) {
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        for (size_t at = s.find("{BASE}"); at != std::string::npos; at = s.find("{BASE}", at + base.size()))
            s.replace(at, 6, base);
        value = s;
    } else if (value.is_structured()) {
        for (auto& item : value) replaceBase(item, base);
    }
}

std::string logged(const std::string& body) {
    for (unsigned char c : body) {
        if ((c < 0x20 && c != '\n' && c != '\r' && c != '\t') || c == 0x7f) {
            std::string size = std::to_string(body.size());
            return size.insert(0, 1, '<').append(" bytes>");
        }
    }
    std::string out;
    for (char c : body) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::optional<int64_t> number(const std::string& text) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(text);
}

// The wrapped game's clock start, in seconds, when its command line gives one.
std::optional<int64_t> gameClock(const std::vector<std::string>& args) {
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--clock-start") {
            if (std::optional<int64_t> ms = number(args[i + 1])) return *ms / 1000;
        }
    }
    return std::nullopt;
}

bool writeLog(const std::string& logFile, const fakes::FakeHttpServer& server) {
    if (logFile.empty()) return true;
    std::ofstream log(logFile, std::ios::app);
    for (const fakes::RecordedRequest& r : server.requests()) {
        log << r.method << ' ' << r.target;
        if (!r.body.empty()) log << ' ' << logged(r.body);
        log << '\n';
    }
    return bool(log);
}

}  // namespace

int main(int argc, char** argv) {
    std::string routesFile, logFile, settingsFile, scenarioFile, stateFile;
    std::optional<int> step, port;
    bool dumpState = false;
    int i = 1;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--dump-state") {
            dumpState = true;
            continue;
        }
        if (i + 1 >= argc) return fail(2, a + " needs a value");
        std::string v = argv[++i];
        if (a == "--routes")
            routesFile = v;
        else if (a == "--log")
            logFile = v;
        else if (a == "--settings-out")
            settingsFile = v;
        else if (a == "--scenario")
            scenarioFile = v;
        else if (a == "--state")
            stateFile = v;
        else if ((a == "--step" || a == "--port") && number(v) && *number(v) < 65536)
            (a == "--step" ? step : port) = int(*number(v));
        else if (a == "--step" || a == "--port")
            return fail(2, a + " needs a whole number");
        else
            return fail(2, "unknown option " + a);
    }
    std::vector<std::string> command(argv + i, argv + argc);

    if (dumpState) {
        if (stateFile.empty()) return fail(2, "--dump-state needs --state FILE");
        std::string error;
        auto state = fakes::ContestState::openExisting(stateFile, error);
        if (!state) return fail(3, error);
        std::cout << state->dump();
        return 0;
    }

    const bool contests = !scenarioFile.empty() || !stateFile.empty();
    if (settingsFile.empty() && !logFile.empty()) settingsFile = logFile + ".settings.json";
    if (settingsFile.empty() && !stateFile.empty()) settingsFile = stateFile + ".settings.json";
    if (settingsFile.empty() || (routesFile.empty() && !contests))
        return fail(2,
                    "usage: mdv_fakeserver [--routes FILE] [--scenario FILE] [--state FILE] [--step N] "
                    "[--port N] [--log FILE] [--settings-out FILE] [-- COMMAND [ARG...]]\n"
                    "       mdv_fakeserver --state FILE --dump-state");

    json routes = json::array(), extra = json::object();
    if (!routesFile.empty()) {
        std::ifstream in(routesFile);
        if (!in) return fail(3, "cannot read " + routesFile);
        json routesJson = json::parse(in, nullptr, false);
        if (routesJson.is_discarded()) return fail(3, routesFile + " is not JSON");
        routes = routesJson.is_array() ? routesJson : routesJson.value("routes", json::array());
        extra = routesJson.is_object() ? routesJson.value("settings", json::object()) : json::object();
        if (!routes.is_array()) return fail(3, routesFile + ": \"routes\" must be a list");
    }

    // The files go where they are told, folders and all.
    for (const std::string& f : {stateFile, logFile}) {
        std::error_code ignored;
        if (!f.empty()) std::filesystem::create_directories(std::filesystem::path(f).parent_path(), ignored);
    }

    std::shared_ptr<fakes::ContestState> state;
    if (contests) {
        std::string error;
        fakes::Scenario scenario;
        if (!scenarioFile.empty()) {
            std::optional<fakes::Scenario> loaded = fakes::loadScenario(scenarioFile, error);
            if (!loaded) return fail(3, error);
            scenario = std::move(*loaded);
        }
        state = fakes::ContestState::open(stateFile.empty() ? ":memory:" : stateFile, error);
        if (!state) return fail(3, error);
        if (!state->begin(scenario, step, gameClock(command), error))
            return fail(3, "cannot start the run on " + stateFile + ": " + error);
        if (!port && state->lastPort() > 0) port = state->lastPort();
    }

    // Serving until a signal: the signals are taken by sigwait, so every thread must block them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    if (command.empty()) pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    fakes::FakeHttpServer::Options options;
    options.port = port.value_or(0);
    auto server = std::make_unique<fakes::FakeHttpServer>(options);
    if (!server->ok() && options.port > 0 && state && port == state->lastPort()) {
        options.port = 0;  // the last run's port is taken: any port will do
        server = std::make_unique<fakes::FakeHttpServer>(options);
    }
    if (!server->ok()) return fail(3, "the fake server did not start");
    if (state) {
        state->setPort(server->port());
        fakes::installContestRoutes(*server, state);
    }
    const std::string base = server->baseUrl();
    replaceBase(routes, base);
    try {
        if (std::string e = fakes::addCannedRoutes(*server, routes); !e.empty())
            return fail(3, routesFile + ": " + e);
    } catch (const json::exception& e) {
        return fail(3, routesFile + ": " + e.what());
    }

    json settings = {{"servers",
                      {{"contest", base},
                       {"content", base},
                       {"feedback", base},
                       {"pushRegistration", base},
                       {"probe", base + "/probe"}}}};
    replaceBase(extra, base);
    settings.merge_patch(extra);
    if (!fakes::writeFile(settingsFile, settings.dump(2) + "\n"))
        return fail(3, "cannot write " + settingsFile);

    if (command.empty()) {
        std::fprintf(stderr, "mdv_fakeserver: serving on %s; settings in %s; Ctrl-C stops\n", base.c_str(),
                     settingsFile.c_str());
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server->stop();
        if (!writeLog(logFile, *server)) return fail(3, "cannot write " + logFile);
        return 0;
    }

    std::vector<std::string> args = command;
    args.push_back("--settings");
    args.push_back(settingsFile);
    std::vector<char*> childArgv;
    for (auto& a : args) childArgv.push_back(a.data());
    childArgv.push_back(nullptr);
    pid_t pid = 0;
    if (int e = posix_spawnp(&pid, childArgv[0], nullptr, nullptr, childArgv.data(), environ); e != 0)
        return fail(3, "cannot start " + args[0] + ": " + std::strerror(e));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    server->stop();

    if (!writeLog(logFile, *server)) return fail(3, "cannot write " + logFile);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 3;
}
