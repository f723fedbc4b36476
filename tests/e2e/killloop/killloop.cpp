// killloop: kills a scripted play of the game at each of its syncs, renames and unlinks in its data
// folder (through the killshim library) and at random moments, starts the game again on what was
// left, and checks that the saved game is one the player could have seen: every game action whole
// or not at all.
//
//   killloop --game BIN --shim LIB --script FILE --work DIR [--save DIR] [--routes FILE --server BIN]
//            [--points N] [--writes N] [--random N] [--jobs N] [--seed N] [--deliveries]
//
// --save DIR: every play starts on a copy of DIR as its data folder (a saved game of an earlier
// version, so its first start, which moves the store files into the database, is killed too).
//
// One clean run counts the calls and times the play. Then, in parallel jobs, each case plays the same
// script into a folder of its own and is killed - just before one of its syncs, renames or unlinks
// (every one, or --points of them spread over the play when there are more), just before one of its
// writes (--writes of them, spread), or after a random part of the clean run's time - then one
// restart runs the start-up alone. What the restart leaves is read from the database and checked:
//   - the restart ran cleanly: exit 0 and no warning about the saved game or its database;
//   - no order is marked delivered while a garment of it is still in production or ready;
//   - the Deliver action's counts agree: the customers' delivery counts add up to noOfCustomers
//     (with --deliveries, every served customer was served through Deliver: the served counts too);
//   - conservation: for every progress point (customers served, garments finished at once, bonus
//     days received) the wallet plus the coins in produced garments, the gems plus the gems used,
//     the hearts, the level and the open cities are the same in every case that reached that
//     point, and the same as the clean run's at its end.
// It prints the counts and every case that broke a rule, and exits 1 when any did.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/StoreCodec.h"

namespace fs = std::filesystem;
using platform::StoreValue;

namespace {

struct Options {
    std::string game, shim, script, work, routes, server, save;
    int points = 60, writes = 60, random = 20, jobs = 4;
    unsigned seed = 20261229;
    bool deliveries = false;
    bool verbose = false;
};

// ---- Running the game

struct Run {
    int status = 0;  // as waitpid gives it
    std::string err;
    double seconds = 0;
};

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game on one data folder: the script, optionally under the shim (killing it at call killAt) or
// killed by a signal after killAfter seconds.
Run play(const Options& o, const fs::path& dir, const std::string& script, const std::string& settings,
         bool shim, long killAt, std::optional<double> killAfter, const fs::path& countFile = {}) {
    if (!fs::exists(dir / "data") && !o.save.empty()) {
        fs::create_directories(dir);
        fs::copy(o.save, dir / "data", fs::copy_options::recursive);
        fs::remove(dir / "data" / "README");
    }
    fs::create_directories(dir / "data");
    const fs::path errFile = dir / "stderr.txt";
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<std::string> args = {o.game,
                                         "--headless",
                                         "--data-dir",
                                         (dir / "data").string(),
                                         "--documents-dir",
                                         (dir / "documents").string(),
                                         "--script",
                                         script};
        if (!settings.empty()) {
            args.push_back("--settings");
            args.push_back(settings);
        }
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (shim) {
            ::setenv("LD_PRELOAD", o.shim.c_str(), 1);
            ::setenv("MDV_KILL_DIR", (dir / "data").c_str(), 1);
            if (killAt > 0) ::setenv("MDV_KILL_AT", std::to_string(killAt).c_str(), 1);
            if (!countFile.empty()) ::setenv("MDV_KILL_COUNT", countFile.c_str(), 1);
        }
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen(errFile.c_str(), "w", stderr))
            ::_exit(126);
        ::execv(o.game.c_str(), argv.data());
        ::_exit(127);
    }
    Run r;
    if (killAfter) {
        std::this_thread::sleep_for(std::chrono::duration<double>(*killAfter));
        ::kill(pid, SIGKILL);
    }
    ::waitpid(pid, &r.status, 0);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.err = readText(errFile);
    return r;
}

// ---- What a restart left

struct State {
    bool readable = false;
    int served = 0, instantRows = 0, bonusDays = 0;
    int64_t wallet = 0, producedCoins = 0, gems = 0, gemsUsed = 0, hearts = 0, level = 0;
    double customers = 0;
    int64_t deliverCounts = 0;
    int deliveredButOpen = 0;
    std::string cities;

    std::string key() const {
        return "served " + std::to_string(served) + ", finished at once " + std::to_string(instantRows) +
               ", bonus days " + std::to_string(bonusDays);
    }
    std::string value() const {
        return "wallet+produced " + std::to_string(wallet + producedCoins) + ", gems+used " +
               std::to_string(gems + gemsUsed) + ", hearts " + std::to_string(hearts) + ", level " +
               std::to_string(level) + ", cities " + cities;
    }
};

int64_t number(const StoreValue* v) {
    if (!v) return 0;
    if (const auto* i = v->getIf<int32_t>()) return *i;
    if (const auto* d = v->getIf<double>()) return int64_t(*d);
    return 0;
}

State readState(const fs::path& db) {
    State s;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(h);
        return s;
    }
    std::map<std::string, std::map<std::string, StoreValue>> stores;
    auto each = [&](const char* q, auto&& row) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, q, -1, &st, nullptr) != SQLITE_OK) return false;
        while (sqlite3_step(st) == SQLITE_ROW) row(st);
        sqlite3_finalize(st);
        return true;
    };
    auto text = [](sqlite3_stmt* st, int c) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        return std::string(t ? t : "");
    };
    s.readable = each("SELECT store, key, value FROM savedStores", [&](sqlite3_stmt* st) {
        auto v = platform::decodeStoreValue(text(st, 2));
        if (v) stores[text(st, 0)][text(st, 1)] = *v;
    });
    each("SELECT status, coinSpent, instantFinish, isDelivered FROM orders", [&](sqlite3_stmt* st) {
        const std::string status = text(st, 0);
        const bool open = status == "production" || status == "ready";
        if (open) s.producedCoins += sqlite3_column_int64(st, 1);
        if (sqlite3_column_int(st, 2) == 1) ++s.instantRows;
        if (open && text(st, 3) == "true") ++s.deliveredButOpen;
    });
    each("SELECT TOTAL(deliverCount) FROM customers",
         [&](sqlite3_stmt* st) { s.deliverCounts = sqlite3_column_int64(st, 0); });
    sqlite3_close(h);

    auto& main = stores["Modivane"];
    auto& coin = stores["MDV_coin"];
    auto get = [](auto& m, const char* k) -> const StoreValue* {
        auto it = m.find(k);
        return it == m.end() ? nullptr : &it->second;
    };
    s.wallet = number(get(coin, "totalCoins"));
    s.gems = number(get(coin, "totalGems"));
    s.gemsUsed = number(get(main, "GEMS_USED"));
    s.hearts = number(get(main, "storedHeart"));
    s.level = number(get(main, "currentLevel"));
    // A save that never counted a delivery holds no number here (not-a-number once loaded): none.
    if (const StoreValue* c = get(main, "noOfCustomers")) s.customers = c->realOr(double(number(c)));
    if (std::isnan(s.customers)) s.customers = 0;
    if (const auto* list = get(main, "CityCustAttended")
                               ? get(main, "CityCustAttended")->getIf<StoreValue::List>()
                               : nullptr)
        for (std::size_t i = 1; i < list->size() && i <= 12; ++i) s.served += int(number(&(*list)[i]));
    if (const auto* list =
            get(main, "bonusReceived") ? get(main, "bonusReceived")->getIf<StoreValue::List>() : nullptr)
        for (const StoreValue& v : *list) s.bonusDays += v.flagOr(false) ? 1 : 0;
    if (const auto* list = get(main, "levelCompletedArr")
                               ? get(main, "levelCompletedArr")->getIf<StoreValue::List>()
                               : nullptr)
        for (const StoreValue& v : *list) s.cities += v.flagOr(false) ? '1' : '0';
    return s;
}

// Warnings of a start that found the saved game less than whole.
std::string savedGameWarnings(const std::string& err) {
    std::string out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[warn]") != std::string::npos || line.find("[error]") != std::string::npos)
            out += line + "\n";
    return out;
}

// ---- One case

struct Case {
    std::string name;
    long killAt = 0;
    std::optional<double> killAfter;
};

struct Outcome {
    std::string name;
    bool killed = false;
    std::string problem;  // a broken rule or a failed restart
    State state;
};

Outcome runCase(const Options& o, const Case& c, const fs::path& restartScript, const std::string& settings) {
    Outcome out;
    out.name = c.name;
    const fs::path dir = fs::path(o.work) / c.name;
    fs::remove_all(dir);
    const Run first = play(o, dir, o.script, settings, c.killAt > 0, c.killAt, c.killAfter);
    out.killed = WIFSIGNALED(first.status) && WTERMSIG(first.status) == SIGKILL;
    if (!out.killed && !(WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0)) {
        out.problem = "the play failed before it was killed: " + first.err;
        return out;
    }
    const Run again = play(o, dir, restartScript.string(), settings, false, 0, std::nullopt);
    if (!WIFEXITED(again.status) || WEXITSTATUS(again.status) != 0) {
        out.problem = "the restart failed: " + again.err;
        return out;
    }
    if (std::string w = savedGameWarnings(again.err); !w.empty()) {
        out.problem = "the restart warned:\n" + w;
        return out;
    }
    out.state = readState(dir / "data" / "modivane.db");
    if (!out.state.readable) {
        out.problem = "no saved game after the restart";
        return out;
    }
    if (out.state.deliveredButOpen)
        out.problem = std::to_string(out.state.deliveredButOpen) + " garments of delivered orders still open";
    else if (double(out.state.deliverCounts) != out.state.customers)
        out.problem = "delivery counts " + std::to_string(out.state.deliverCounts) + " but noOfCustomers " +
                      std::to_string(out.state.customers);
    else if (o.deliveries && out.state.served != int(out.state.customers))
        out.problem = "served " + std::to_string(out.state.served) + " but delivered " +
                      std::to_string(out.state.customers);
    fs::remove_all(dir);
    return out;
}

int usage() {
    std::fprintf(stderr,
                 "usage: killloop --game BIN --shim LIB --script FILE --work DIR [--save DIR] [--routes FILE "
                 "--server BIN] "
                 "[--points N] [--writes N] [--random N] [--jobs N] [--seed N] [--deliveries]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--game")
            o.game = value();
        else if (a == "--shim")
            o.shim = value();
        else if (a == "--script")
            o.script = value();
        else if (a == "--work")
            o.work = value();
        else if (a == "--routes")
            o.routes = value();
        else if (a == "--server")
            o.server = value();
        else if (a == "--save")
            o.save = value();
        else if (a == "--points")
            o.points = std::stoi(value());
        else if (a == "--writes")
            o.writes = std::stoi(value());
        else if (a == "--random")
            o.random = std::stoi(value());
        else if (a == "--jobs")
            o.jobs = std::max(1, std::stoi(value()));
        else if (a == "--seed")
            o.seed = unsigned(std::stoul(value()));
        else if (a == "--deliveries")
            o.deliveries = true;
        else if (a == "--verbose")
            o.verbose = true;
        else
            return usage();
    }
    if (o.game.empty() || o.shim.empty() || o.script.empty() || o.work.empty()) return usage();
    const auto began = std::chrono::steady_clock::now();
    fs::remove_all(o.work);
    fs::create_directories(o.work);
    const fs::path restartScript = fs::path(o.work) / "restart.txt";
    std::ofstream(restartScript) << "# The start-up alone, on what the killed play left.\nwait 100\n";

    // The contest server's fake for the plays that ask it (the daily bonus's date check).
    pid_t server = 0;
    std::string settings;
    if (!o.routes.empty()) {
        settings = (fs::path(o.work) / "settings.json").string();
        server = ::fork();
        if (server == 0) {
            if (!std::freopen("/dev/null", "w", stdout)) ::_exit(126);
            ::execl(o.server.c_str(), o.server.c_str(), "--routes", o.routes.c_str(), "--log",
                    (fs::path(o.work) / "requests.log").c_str(), "--settings-out", settings.c_str(), nullptr);
            ::_exit(127);
        }
        for (int tries = 0; tries < 200 && !fs::exists(settings); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }

    // The clean run: the calls it makes and the time it takes.
    const fs::path counts = fs::path(o.work) / "counts.txt";
    const Run clean = play(o, fs::path(o.work) / "clean", o.script, settings, true, 0, std::nullopt, counts);
    if (!WIFEXITED(clean.status) || WEXITSTATUS(clean.status) != 0) {
        std::fprintf(stderr, "killloop: the clean play failed:\n%s\n", clean.err.c_str());
        if (server) ::kill(server, SIGTERM);
        return 1;
    }
    long syncs = 0, renames = 0, unlinks = 0, writes = 0;
    std::string order;
    {
        std::istringstream report(readText(counts));
        report >> syncs >> renames >> unlinks >> writes >> order;
    }
    const State reference = readState(fs::path(o.work) / "clean" / "data" / "modivane.db");

    // The calls by kind, numbered from 1 as the shim counts them; then the chosen ones of each kind.
    std::vector<long> durable, written;
    for (std::size_t i = 0; i < order.size(); ++i)
        (order[i] == 'w' ? written : durable).push_back(long(i) + 1);
    std::vector<Case> cases;
    auto spread = [&](const std::vector<long>& calls, long wanted, const char* kind) {
        const long n = std::min<long>(long(calls.size()), wanted);
        for (long i = 0; i < n; ++i) {
            const long at = calls[std::size_t(
                n == long(calls.size()) ? i : i * (long(calls.size()) - 1) / std::max<long>(n - 1, 1))];
            cases.push_back({std::string(kind) + std::to_string(at), at, std::nullopt});
        }
        return n;
    };
    const long points = spread(durable, o.points, "call");
    const long writeKills = spread(written, o.writes, "write");
    std::mt19937 random(o.seed);
    std::uniform_real_distribution<double> when(0.0, clean.seconds);
    for (int i = 0; i < o.random; ++i) cases.push_back({"random" + std::to_string(i), 0, when(random)});

    std::vector<Outcome> outcomes(cases.size());
    std::atomic<std::size_t> nextCase{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < o.jobs; ++j)
        workers.emplace_back([&] {
            for (std::size_t c; (c = nextCase++) < cases.size();)
                outcomes[c] = runCase(o, cases[c], restartScript, settings);
        });
    for (auto& w : workers) w.join();
    if (server) {
        ::kill(server, SIGTERM);
        ::waitpid(server, nullptr, 0);
    }

    // Conservation: one value per progress point, the clean run's included.
    std::map<std::string, std::pair<std::string, std::string>> seen;  // key -> value, first case
    seen[reference.key()] = {reference.value(), "the clean run"};
    int killed = 0, broken = 0;
    for (Outcome& out : outcomes) {
        killed += out.killed ? 1 : 0;
        if (out.problem.empty()) {
            auto [it, fresh] = seen.emplace(out.state.key(), std::make_pair(out.state.value(), out.name));
            if (!fresh && it->second.first != out.state.value())
                out.problem = "at " + out.state.key() + ": " + out.state.value() + ", but " +
                              it->second.second + " had " + it->second.first;
        }
        if (o.verbose && out.problem.empty())
            std::printf("%s: %s: %s\n", out.name.c_str(), out.state.key().c_str(), out.state.value().c_str());
        if (!out.problem.empty()) {
            ++broken;
            std::printf("WRONG %s: %s\n", out.name.c_str(), out.problem.c_str());
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf(
        "killloop %s: clean play %.2f s with %ld syncs, %ld renames, %ld unlinks and %ld writes in its data "
        "folder\n",
        fs::path(o.script).filename().c_str(), clean.seconds, syncs, renames, unlinks, writes);
    std::printf(
        "killloop: %zu cases (%ld at syncs, renames and unlinks, %ld at writes, %d at random moments), %d "
        "killed, %zu progress points, %d wrong; %.1f s in all\n",
        cases.size(), points, writeKills, o.random, killed, seen.size(), broken, seconds);
    std::printf("killloop: the clean run ends at %s: %s\n", reference.key().c_str(),
                reference.value().c_str());
    return broken == 0 ? 0 : 1;
}
