// The counter refresh by current screen, and bad input at start.
#include <fstream>

#include "platform/display/TextField.h"
#include "support/TestGame.h"

using namespace testgame;
namespace fs = std::filesystem;
using Ids = std::vector<std::string>;

namespace {

std::string counter(Screen& s, const std::string& path) {
    auto t = std::dynamic_pointer_cast<platform::TextField>(s.getDescendant(path));
    return t ? t->text() : "(none)";
}

}  // namespace

// The shell started on a fresh folder, not launched yet.
class CountersTest : public GameTest {};

TEST_F(CountersTest, CountersFollowTheWalletOnTheScreensThatShowThem) {
    app->launch();
    app->host().advance(600);
    struct Row {
        Ids before;
        std::string id;
        std::string path;  // "" : the screen's counters stay as they were
    };
    const std::vector<Row> rows = {
        {{"challengeScreen", "levelSelect"}, "customerScreen", "patch/gemCountMc"},
        {{"challengeScreen", "themeScreen"}, "challengeOrderScreen", "patch/gemCountMc"},
        {{"levelSelect", "customerScreen", "customerOrderScreen"}, "productionScreen", "gemCountMc"},
        {{"levelSelect", "customerScreen", "customerOrderScreen"}, "dressScreen", "gemCountMc"},
        {{}, "challengeScreen", ""},
        {{"levelSelect", "customerScreen", "customerOrderScreen", "dressScreen"}, "ingameScreen", ""},
    };
    int32_t coins = 3000;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        for (auto& id : r.before) app->send(NavigationEvent::screen(id, "x"));
        app->send(NavigationEvent::screen(r.id, "x"));
        Screen& s = *app->game().findLive(r.id);
        std::string shownBefore = counter(s, r.path.empty() ? "gemCountMc/coins" : r.path + "/coins");
        coins += 111;
        GameObj::totalCoins = coins;
        GameObj::totalGems = 7;
        app->game().checkScreen("result");
        if (r.path.empty()) {
            EXPECT_EQ(counter(s, "gemCountMc/coins"), shownBefore);
        } else {
            EXPECT_EQ(counter(s, r.path + "/coins"), std::to_string(coins));
            EXPECT_EQ(counter(s, r.path + "/gems"), "7");
        }
    }
    // The picker's refresh also resets the studio's provisional wallet; elsewhere it does nothing.
    // The last row opened the picker again (its entry resets the wallet to the coins of then) and
    // the decorating screen after it, which charges the colour slot (50) from that wallet.
    EXPECT_EQ(int32_t(GameObj::inGameCoins), 3000 + 5 * 111 - 50);
    app->send(NavigationEvent::screen("levelSelect", "x"));
    GameObj::inGameCoins = 5;
    app->game().updateReward();
    EXPECT_EQ(int32_t(GameObj::inGameCoins), 5);
}

// Five- and six-digit wallets show whole in every counter box: a long number takes a smaller type,
// never cut, and a short one is at the box's own size again.
TEST_F(CountersTest, LongWalletsShowWholeInEveryCounterBox) {
    app->launch();
    app->host().advance(600);
    struct Row {
        Ids before;
        std::string id;
        std::string path;
    };
    const std::vector<Row> rows = {
        {{"challengeScreen", "levelSelect"}, "customerScreen", "patch/gemCountMc"},
        {{"levelSelect", "customerScreen"}, "customerOrderScreen", "patch/gemCountMc"},
        {{"levelSelect", "customerScreen", "customerOrderScreen"}, "productionScreen", "gemCountMc"},
        {{"levelSelect", "customerScreen", "customerOrderScreen"}, "dressScreen", "gemCountMc"},
        {{"levelSelect", "customerScreen", "customerOrderScreen", "dressScreen"},
         "ingameScreen",
         "gemCountMc"},
        {{"levelSelect", "customerScreen", "customerOrderScreen"}, "rewardScreen", "gemCountMc"},
        {{"challengeScreen", "themeScreen"}, "challengeOrderScreen", "patch/gemCountMc"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        for (int32_t coins : {999'999, 14'535, 120}) {
            GameObj::totalCoins = coins;
            GameObj::inGameCoins = coins;
            GameObj::totalGems = 99'999;
            for (auto& id : r.before) app->send(NavigationEvent::screen(id, "x"));
            app->send(NavigationEvent::screen(r.id, "x"));
            if (r.id == "rewardScreen") app->host().advance(3000);  // its count to the final state
            Screen& s = *app->game().findLive(r.id);
            // The decorating screen shows its wallet after the colour slot's 50.
            const int32_t shown = r.id == "ingameScreen" ? coins - 50 : coins;
            for (auto [name, value] : {std::pair{"/coins", shown}, {"/gems", 99'999}}) {
                auto t = std::dynamic_pointer_cast<platform::TextField>(s.getDescendant(r.path + name));
                ASSERT_TRUE(t) << name;
                EXPECT_EQ(t->text(), std::to_string(value)) << name;
                EXPECT_LE(t->textWidth(), t->boxWidth() - 4) << name << " " << value;
            }
        }
    }
}

TEST_F(CountersTest, CorruptStoresAndDatabaseStillReachTheHomeScreen) {
    fs::create_directories(app->dir() / "data" / "stores");
    std::ofstream(app->dir() / "data" / "stores" / "Modivane.json") << "{ not json";
    std::ofstream(app->dir() / "data" / "stores" / "MDV_coin.json") << "\x01\x02";
    std::ofstream(app->dir() / "data" / "modivane.db") << "this is no database";
    app->launch();
    app->host().advance(600);
    EXPECT_EQ(DocumentClass::CurrentScreen, "introScreen");
    bool setAside = false;
    for (auto& e : fs::directory_iterator(app->dir() / "data" / "stores"))
        setAside |= e.path().filename().string().rfind("Modivane.json.corrupt", 0) == 0;
    EXPECT_TRUE(setAside);
}

TEST_F(CountersTest, ALaunchArgumentThatIsNoJsonIsIgnored) {
    Options o = options();
    o.launchArgs = {"{broken"};
    start(o);
    app->launch();
    app->host().advance(600);
    EXPECT_EQ(DocumentClass::CurrentScreen, "introScreen");
}
