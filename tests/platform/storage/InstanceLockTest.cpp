/*
 * Checks that a data folder has one holder at a time, first within one process and then against
 * the real game started as a child process. The lock lasts as long as the object that acquire
 * returns, so the scopes in these tests decide when it is free.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "fakes/TestFiles.h"
#include "platform/core/BuildInfo.h"
#include "platform/storage/InstanceLock.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Every entry under the folder with its size and change time: what "touching no file" must leave alone.
std::map<std::string, std::pair<std::uintmax_t, long>> snapshot(const std::string& folder) {
    std::map<std::string, std::pair<std::uintmax_t, long>> out;
    for (auto& e : fs::recursive_directory_iterator(folder)) {
        // lstat describes a link itself instead of its target.
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        out[e.path().string()] = {std::uintmax_t(st.st_size), long(st.st_mtim.tv_nsec) + st.st_mtim.tv_sec};
    }
    return out;
}

}  // namespace

TEST(InstanceLock, OneHolderPerFolder) {
    fakes::TempDir dir;
    const std::string data = dir / "data";  // made by the first holder
    {
        auto first = InstanceLock::acquire(data);
        ASSERT_TRUE(first.ok()) << first.error();
        // Refusal applies within the same process too, not just between two.
        auto second = InstanceLock::acquire(data);
        ASSERT_FALSE(second.ok());
        EXPECT_NE(second.error().find("already running"), std::string::npos);
        EXPECT_NE(second.error().find(data), std::string::npos);
        EXPECT_TRUE(InstanceLock::acquire(dir / "other").ok());
    }
    EXPECT_TRUE(InstanceLock::acquire(data).ok()) << "released with its holder";
}

// A second game, headless, on the folder of a running one: a clear message, code 1, and no file changed.
TEST(InstanceLock, ASecondGameIsRefused) {
    const std::string game = std::string(build::kBuildDir) + "/modivane";
    if (!fs::exists(game)) GTEST_SKIP() << "the game is not built";
    fakes::TempDir dir;
    const std::string data = dir / "data";
    auto running = InstanceLock::acquire(data);
    ASSERT_TRUE(running.ok());
    fs::create_directories(data + "/stores");
    fakes::writeFile(data + "/stores/Modivane.json", "{}");
    fakes::writeFile(data + "/stores/.mdv-tmp-inflight", "a flush in progress");
    // Taken once the lock is held and the files are in place, so that only the child's doings can
    // make a difference.
    const auto before = snapshot(data);

    // The error output goes beside the data folder, not into it, or the redirect itself would
    // change the snapshot.
    const std::string command = game + " --headless --data-dir " + data + " 2>" + (dir / "stderr");
    const int status = std::system(command.c_str());
    // The exit code has a meaning only if the child ended normally and was not killed by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(fakes::readFile(dir / "stderr").find("already running"), std::string::npos)
        << fakes::readFile(dir / "stderr");
    EXPECT_EQ(snapshot(data), before);
}
