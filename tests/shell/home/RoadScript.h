#pragma once
// The driver scripts of tests/e2e/ for the road tests (the career's and the studio's): a script
// read with its shots renamed for the profile it runs in, so the tablet, phone and long-word runs
// leave their screenshots side by side, and a line-by-line run for tests that step in between.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/core/BuildInfo.h"
#include "platform/device/LaunchOptions.h"

namespace roadscript {

// One run of a road: its name in the shots and the test names, the device and the language.
struct Profile {
    const char* name;
    platform::DeviceKind device;
    const char* lang;
};

// tests/e2e/<name> with every "shot FILE" saved as "shot <prefix>FILE"; a failed expectation
// when the script is missing or empty.
inline std::string load(const std::string& name, const std::string& prefix) {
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

// The script through runLine one line at a time; the first failure as "<name>:<line>: <reason>",
// else "".
inline std::string runLines(const std::string& name, const std::string& script,
                            const std::function<std::string(const std::string&)>& runLine) {
    std::istringstream lines(script);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::string failed = runLine(line);
        if (!failed.empty()) return name + ":" + std::to_string(number) + ": " + failed;
    }
    return "";
}

}  // namespace roadscript
