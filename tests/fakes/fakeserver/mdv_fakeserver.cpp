// mdv_fakeserver: runs one command of the game against a fake of the game's servers on loopback,
// for the end-to-end runs (tests/e2e/run.cmake, option SERVER).
//
//   mdv_fakeserver --routes ROUTES.json --log REQUESTS.log [--settings-out FILE] -- COMMAND [ARG...]
//
// It starts a FakeHttpServer on a free 127.0.0.1 port, answers with the routes of ROUTES.json,
// writes a settings file whose servers all point at it (by default next to the log), runs COMMAND
// with "--settings <that file>" appended, appends every request it saw to the log and exits with
// the command's exit code (128 + the signal when it was killed; 2 for a bad command line, 3 when
// the routes or the server cannot be set up).
//
// ROUTES.json is a list of routes, or an object {"routes": [...], "settings": {...}}. A route:
//   {"method": "GET", "path": "/contest/validate_date", "status": 200, "json": {"result": "OK"},
//    "delay": 100}
// with "body" (text) or "picture": [width, height] (a generated PNG of a colour ramp) in place of "json",
// optional "contentType", and "hang": true for a server that never answers. method defaults to GET ("*" is
// any), status to 200. "settings" is merged over the written settings; "{BASE}" in its texts and in
// the routes' replies becomes the server's address (so a reply can name pictures the fake serves).
// Unless a route says otherwise, GET /probe answers 200, so the game counts the network as up.
//
// Replies and the script's time: a headless run moves virtual time only in "wait", and while a
// request is outstanding every frame step of a wait gives it up to 20 ms of real time, so a plain
// reply is in after "wait 500" and a route's "delay" of D ms after a wait of about 2 D. Time-outs
// (setting network.overallTimeoutMs) are real time.
//
// The log holds one line per request in arrival order: method, target as sent, and the body with
// line breaks written as \n, separated by single spaces.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fakes/FakeHttpServer.h"
#include "platform/media/ImageCodec.h"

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

// A PNG of a colour ramp, so a picture route answers something that is plainly a picture.
std::string picture(int width, int height) {
    platform::PixelBuffer pixels(std::max(width, 1), std::max(height, 1));
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            pixels.pixels[size_t(y) * size_t(pixels.width) + size_t(x)] =
                0xff000000u | uint32_t(255 * x / pixels.width) << 16 |
                uint32_t(255 * y / pixels.height) << 8 | 0x80u;
    auto png = platform::encodePng(pixels);
    return png ? std::string(png->begin(), png->end()) : std::string();
}

// Adds the routes to the server; an error text for a route it cannot read.
std::string addRoutes(fakes::FakeHttpServer& server, const json& routes) {
    bool probe = false;
    for (const json& r : routes) {
        if (!r.is_object() || !r.contains("path") || !r["path"].is_string())
            return "a route needs a \"path\": " + r.dump();
        fakes::FakeReply reply;
        if (r.contains("json")) {
            reply = fakes::FakeReply::json(r["json"]);
        } else if (r.contains("picture")) {
            const json& size = r["picture"];
            if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() ||
                !size[1].is_number_integer())
                return "\"picture\" needs [width, height]: " + r.dump();
            reply = fakes::FakeReply::bytes(picture(size[0].get<int>(), size[1].get<int>()), "image/png");
        } else {
            reply = fakes::FakeReply::text(r.value("body", std::string()));
        }
        reply.status = r.value("status", 200);
        if (r.contains("contentType")) reply.contentType = r["contentType"].get<std::string>();
        reply.delayMs = r.value("delay", 0);
        reply.hang = r.value("hang", false);
        const std::string method = r.value("method", std::string("GET"));
        const std::string path = r["path"].get<std::string>();
        probe = probe || (path == "/probe" && (method == "GET" || method == "*"));
        server.on(method, path, reply);
    }
    if (!probe) server.on("GET", "/probe", fakes::FakeReply::text("ok"));
    return {};
}

std::string escaped(const std::string& body) {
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

}  // namespace

int main(int argc, char** argv) {
    std::string routesFile, logFile, settingsFile;
    int i = 1;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc) return fail(2, a + " needs a value");
        if (a == "--routes")
            routesFile = argv[++i];
        else if (a == "--log")
            logFile = argv[++i];
        else if (a == "--settings-out")
            settingsFile = argv[++i];
        else
            return fail(2, "unknown option " + a);
    }
    if (routesFile.empty() || logFile.empty() || i >= argc)
        return fail(
            2, "usage: mdv_fakeserver --routes FILE --log FILE [--settings-out FILE] -- COMMAND [ARG...]");
    if (settingsFile.empty()) settingsFile = logFile + ".settings.json";

    std::ifstream in(routesFile);
    if (!in) return fail(3, "cannot read " + routesFile);
    json routesJson = json::parse(in, nullptr, false);
    if (routesJson.is_discarded()) return fail(3, routesFile + " is not JSON");
    json routes = routesJson.is_array() ? routesJson : routesJson.value("routes", json::array());
    json extra = routesJson.is_object() ? routesJson.value("settings", json::object()) : json::object();
    if (!routes.is_array()) return fail(3, routesFile + ": \"routes\" must be a list");

    fakes::FakeHttpServer server;
    if (!server.ok()) return fail(3, "the fake server did not start");
    const std::string base = server.baseUrl();
    replaceBase(routes, base);
    if (std::string e = addRoutes(server, routes); !e.empty()) return fail(3, routesFile + ": " + e);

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

    std::vector<std::string> args(argv + i, argv + argc);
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
    server.stop();

    std::ofstream log(logFile, std::ios::app);
    for (const fakes::RecordedRequest& r : server.requests()) {
        log << r.method << ' ' << r.target;
        if (!r.body.empty()) log << ' ' << escaped(r.body);
        log << '\n';
    }
    if (!log) return fail(3, "cannot write " + logFile);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 3;
}
