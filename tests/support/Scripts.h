#pragma once
// The driver scripts of tests/e2e/ for the tests that run them in a TestGame: a script read with
// its shots renamed for the profile it runs in, so the tablet, phone and long-word runs leave
// their screenshots side by side.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/BuildInfo.h"
#include "platform/device/LaunchOptions.h"

namespace testgame {

// One run of a road: its name in the shots and the test names, the device and the language.
struct Profile {
    const char* name;
    platform::DeviceKind device;
    const char* lang;
};

// tests/e2e/<name> with every "shot FILE" saved as "shot <prefix>FILE"; a failed expectation
// when the script is missing or empty.
inline std::string loadScript(const std::string& name, const std::string& prefix) {
    std::ifstream in(std::filesystem::path(platform::build::kSourceDir) / "tests" / "e2e" / name);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    EXPECT_FALSE(text.empty()) << name;
    std::string out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("shot ", 0) == 0) line = "shot " + prefix + line.substr(5);
        out += line + "\n";
    }
    return out;
}

}  // namespace testgame
