// The career on a disk that fills up: app storage on a small file system of the test's own (a tmpfs,
// so the test needs the right to mount one; it is skipped, saying why, where it has not), filled
// but for a little room, then garments finished at once and orders delivered until the saves no
// longer fit. Every action the disk refuses changes nothing, in memory or in the database, and tells
// the player; once room is made, the next start shows exactly what the player last saw, and the
// refused actions can be taken again.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "CareerTestSupport.h"
#include "state/GameAction.h"

using namespace career;
using namespace careertest;
using G = GameObj;
namespace fs = std::filesystem;

namespace {

// What the player sees of the saved game, and what the database holds of the orders played.
struct Seen {
    int32_t coins, gems, gemsUsed, hearts, level, served;
    std::string rows;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "coins " << s.coins << ", gems " << s.gems << " (used " << s.gemsUsed << "), hearts "
               << s.hearts << ", level " << s.level << ", served " << s.served << ", rows " << s.rows;
}

const std::vector<std::string> kCustomers = {"LA1", "LA2", "LA3", "LA4", "LA5", "LA6", "LA7"};

Seen seen(CareerEnv& env) {
    Seen s{G::totalCoins,
           G::totalGems,
           G::GEMS_USED,
           G::storedHeart,
           G::currentLevel,
           G::CityCustAttended[1],
           ""};
    for (const std::string& cust : kCustomers)
        for (int item = 1; item <= 2; ++item) s.rows += env.rowValue("status", cust, "ord1", item) + " ";
    return s;
}

struct Notice : RefusedActionNotice {
    int shown = 0;
    void actionRefused(const std::string&) override { ++shown; }
};

// A small tmpfs of its own, removed with the test.
class SmallDisk {
  public:
    explicit SmallDisk(const char* size) {
        path_ = fs::temp_directory_path() / ("mdv-fulldisk-" + std::to_string(::getpid()));
        fs::create_directories(path_);
        const std::string options = std::string("size=") + size;
        if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why_ = std::strerror(errno);
        } else {
            mounted_ = true;
        }
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const fs::path& path() const { return path_; }

    // Fills the disk with one file but for about room bytes.
    void fillBut(std::size_t room) {
        std::ofstream out(path_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (fs::space(path_).available > room + block.size() && out.write(block.data(), block.size())) {
        }
        out.flush();
    }
    void makeRoom() { fs::remove(path_ / "filler"); }

  private:
    fs::path path_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace

TEST(FullDisk, RefusedActionsChangeNothingAndARestartShowsWhatThePlayerSaw) {
    SmallDisk disk("6m");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << disk.why()
                     << "); the full-disk run needs the right to mount one";
    Notice notice;
    RefusedActionNotice::Scope installed{notice};
    CareerEnv env(disk.path());
    G::cityName = "LA";
    G::totalGems = 200;
    SavedGame::flushSharedObjectData();
    SavedGame::flushCoinDB();
    // Every garment of LA's first orders in production, the first of each carrying score and hearts.
    for (std::size_t i = 0; i < kCustomers.size(); ++i) {
        env.setRow(kCustomers[i], "ord1", 1, "production", 100 + int(i) * 10, 4,
                   std::to_string(kNow + 600000));
        env.setRow(kCustomers[i], "ord1", 2, "production", 0, 0, std::to_string(kNow + 600000));
    }
    disk.fillBut(48 * 1024);

    OrderItems items(env.sql(), env.clock(), env.careerServices);
    int kept = 0, refused = 0;
    Seen last = seen(env);
    auto act = [&](const char* what, auto&& action) {
        SCOPED_TRACE(what);
        const Seen before = seen(env);
        const int refusedBefore = GameAction::refusedCount();
        action();
        if (GameAction::refusedCount() > refusedBefore) {
            ++refused;
            EXPECT_EQ(seen(env), before) << "a refused action changed something";
        } else {
            ++kept;
        }
        last = seen(env);
    };
    for (const std::string& cust : kCustomers) {
        for (int item = 1; item <= 2; ++item)
            act("instant finish", [&] { items.finishGarment({cust, "ord1"}, item, 10); });
        act("delivery", [&] { items.deliver({cust, "ord1"}); });
    }
    EXPECT_GT(kept, 0) << "the disk was full from the start: nothing was played";
    EXPECT_GT(refused, 0) << "the disk never filled up";
    EXPECT_EQ(notice.shown, refused);

    // Room made, the next start shows what the player last saw.
    disk.makeRoom();
    env.restartProcess();
    EXPECT_EQ(seen(env), last);

    // And what was refused can be played now.
    G::cityName = "LA";
    OrderItems again(env.sql(), env.clock(), env.careerServices);
    for (const std::string& cust : kCustomers) {
        for (int item = 1; item <= 2; ++item) again.finishGarment({cust, "ord1"}, item, 10);
        again.deliver({cust, "ord1"});
    }
    EXPECT_EQ(G::CityCustAttended[1], 7);
    env.restartProcess();
    EXPECT_EQ(G::CityCustAttended[1], 7);
}
