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
