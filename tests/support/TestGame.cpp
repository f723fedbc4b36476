/*
 * Builds a whole game on a headless host, drives it by script commands or navigation events, and
 * reads the outcome from its live screens, its database and the recorded events. Construction goes
 * from the host to the environment on its stage, then the context, then the script driver. Much of
 * what the game works with is static (GameObj, Game, DocumentClass), which is why the statics are
 * reset around each instance and on a restart. The hand-over methods at the end write those
 * statics first and navigate afterwards, so whatever the navigation runs finds them already set.
 */
#include "support/TestGame.h"

#include <any>
#include <cstdlib>
#include <filesystem>

#include "app/registerAllScreens.h"
#include "app/resetGameStatics.h"
#include "career/rules/OrderItems.h"
#include "career/rules/ProductionClock.h"
#include "platform/core/BuildInfo.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "shell/ShellStart.h"
#include "shell/sound/SoundManager.h"
#include "studio/design/GarmentClass.h"
#include "studio/ingame/IngameScreen.h"
#include "support/Scripts.h"

namespace testgame {

namespace fs = std::filesystem;

platform::Status TimelineNotifications::schedule(const platform::LocalNotification& n) {
    timeline.record("schedule " + std::to_string(n.id));
    return FakeLocalNotifications::schedule(n);
}

void TimelineNotifications::cancelAll() {
    timeline.record("cancelAll");
    FakeLocalNotifications::cancelAll();
}

// The entry is written before done is handed on, so the request stands ahead of anything done
// itself logs, even if it is called at once.
void TimelineDeviceInformation::requestModel(std::function<void(const std::string&)> done) {
    timeline.record("requestModel");
    FakeDeviceInformation::requestModel(std::move(done));
}

StaticsReset::StaticsReset() {
    resetGameStatics();
}

StaticsReset::~StaticsReset() {
    resetGameStatics();
}

// ---- Start, end

TestGame::TestGame(Options o) : options_(std::move(o)) {
    // The data goes in a subfolder of the temporary folder, so dir() is the parent of dataDir().
    // With a folder given, temp_ stays empty and nothing here removes that folder.
    if (options_.dataDir.empty()) {
        temp_.emplace("game");
        dataDir_ = (temp_->path() / "data").string();
    } else {
        dataDir_ = options_.dataDir;
    }
    host_ = std::make_unique<platform::HeadlessHost>();
    // What the device shows, as main() sets it: on a phone, the bands above and below the stage.
    const platform::DeviceProfile& profile = platform::deviceProfile(options_.device);
    host_->stage().setVisibleRect(platform::Stage::visibleAreaFor(profile.widthPx, profile.heightPx));

    platform::AppConfig config;
    config.headless = true;
    config.appDir = options_.appDir.empty() ? std::string(platform::build::kAppDir) : options_.appDir;
    config.launch.appDir = config.appDir;
    config.launch.dataDir = dataDir_;
    config.launch.documentsDir = dataDir_ + "/documents";
    config.launch.lang = options_.lang;
    config.launch.device = options_.device;
    config.launch.launchArgs = options_.launchArgs;
    env_ = std::make_unique<platform::AppEnvironment>(config, &host_->stage());
    // The handler reaches host_ through this, which holds because the destructor drops env_ before
    // host_.
    env_->device().setExitHandler([this] { host_->requestExit(); });
    if (options_.services == Services::Timeline) {
        timelineExtensions_.notifications = std::make_unique<TimelineNotifications>(timeline);
        timelineExtensions_.deviceInformation = std::make_unique<TimelineDeviceInformation>(timeline);
    }
    makeContext();
    driver_ = std::make_unique<platform::ScriptDriver>(*host_, out_);
    // home implies the launch, even with launch set to false.
    if (options_.launch || options_.home) launch();
    if (options_.home) {
        EXPECT_EQ(run("wait 700\nexpect screen introScreen"), "");
    }
}

TestGame::~TestGame() {
    // The driver goes first because it refers to the host and to out_. The root leaves the stage
    // before its pointer is dropped, while environment and stage still exist; the environment was
    // given the host's stage, so it goes before the host.
    driver_.reset();
    if (root_) host_->stage().removeChild(root_);
    root_.reset();
    SoundManager::restoreDefaults();
    env_.reset();
    host_.reset();
    // This reset runs while the members, among them the service scopes, still exist; ~StaticsReset
    // resets once more after they are gone.
    resetGameStatics();
}

// Runs only after a reset of the statics, in the constructor as in restart(), and fills the
// catalogue before the context is made. The context then points at members of this object; with
// Services::Recording it keeps the extensions that makeScreenContext gave it.
void TestGame::makeContext() {
    if (options_.screens)
        options_.screens(catalogue());
    else
        registerAllScreens(catalogue());
    context_ = makeScreenContext(*env_, host_->stage());
    context_.services = &services;
    if (options_.services == Services::Timeline) context_.extensions = &timelineExtensions_;
    installNavigationProbe();
}

void TestGame::launch() {
    root_ = DocumentClass::launch(context_);
    host_->loop().drain();
}

void TestGame::restart() {
    if (root_) host_->stage().removeChild(root_);
    root_.reset();
    resetGameStatics();
    makeContext();
}

// Returns a reference, so the case without a temporary folder needs an empty path that outlives
// the call.
const fs::path& TestGame::dir() const {
    static const fs::path none;
    return temp_ ? temp_->path() : none;
}

// ---- Driving

std::string TestGame::run(const std::string& script) {
    platform::ScriptResult r = driver_->run("test", script);
    // Success is the empty string, so a test that compares the result with "" gets the driver's
    // reason printed on failure.
    return r.exitCode == 0 ? std::string() : r.message;
}

std::string TestGame::runScript(const std::string& name, const std::string& shotPrefix) {
    platform::ScriptResult r = driver_->run(name, loadScript(name, shotPrefix));
    return r.exitCode == 0 ? std::string() : r.message;
}

void TestGame::frames(int n) {
    platform::Loop& loop = host_->loop();
    // Counts frames, not time: at frame 120 with n = 3 it steps until the counter reads 123. Zero
    // or a negative n returns at once.
    const int64_t target = loop.frameCount() + n;
    while (loop.frameCount() < target) loop.runFor(1);
}

void TestGame::send(const platform::Params& params) {
    NavigationEvent e(NavigationEvent::CHANGE_SCREEN, params, true);
    game().dispatchEvent(e);
}

void TestGame::openScreen(const std::string& id, const std::string& previous) {
    send(NavigationEvent::screen(id, previous));
    host_->loop().drain();
}

void TestGame::openPopup(const std::string& id, std::optional<std::string> label) {
    send(NavigationEvent::popup(id, std::move(label)));
    host_->loop().drain();
}

bool TestGame::back() {
    return host_->input().backKey();
}

void TestGame::countRequests(const std::string& id) {
    counted_ = id;
    requests = 0;
    game().addEventListener(NavigationEvent::CHANGE_SCREEN, [this](platform::Event& e) {
        auto* nav = dynamic_cast<NavigationEvent*>(&e);
        if (!nav || !nav->params) return;
        auto it = nav->params->find("id");
        if (it == nav->params->end()) return;
        // The pointer form of any_cast gives null for another type instead of throwing, so an id
        // held as anything but a std::string is not counted. The count is of requests, whether or
        // not a screen opens.
        if (auto* id = std::any_cast<std::string>(&it->second); id && *id == counted_) ++requests;
    });
}

// ---- Looking

std::vector<std::string> TestGame::live() {
    std::vector<std::string> out;
    for (auto& c : game().children())
        if (auto s = std::dynamic_pointer_cast<Screen>(c)) out.push_back(s->screenId());
    return out;
}

platform::DisplayObjectPtr TestGame::findNode(const std::string& path) {
    // "levelSelect/container/city_1" splits into the live screen "levelSelect" and the path
    // "container/city_1" below it. Without a slash the screen itself is the answer, and null when
    // it is not live.
    auto slash = path.find('/');
    ScreenPtr s = game().findLive(path.substr(0, slash));
    if (!s || slash == std::string::npos) return s;
    return s->getDescendant(path.substr(slash + 1));
}

void TestGame::shot(const std::string& name) {
    const char* kept = std::getenv("MDV_TEST_SHOTS");
    const fs::path dir = kept ? fs::path(kept) : fs::path(dataDir_) / "shots";
    EXPECT_TRUE(host_->saveShot((dir / (name + ".png")).string()).ok()) << name;
}

size_t TestGame::events(const std::string& prefix) const {
    size_t n = 0;
    for (const auto& e : analytics.events)
        if ((e.category + "|" + e.action + "|" + e.label).rfind(prefix, 0) == 0) ++n;
    return n;
}

// ---- Orders

std::string TestGame::db(const std::string& query, const std::vector<SqlValue>& values) {
    sql().selectTable(query, values);
    // No row and an empty value both come back as "", so a caller cannot tell them apart here.
    return sql().getResult().value_or("");
}

std::string TestGame::column(const std::string& col, const std::string& cust, int item,
                             const std::string& order) {
    // A placeholder binds values, not column names, so col becomes part of the SQL text.
    return db("SELECT " + col + " FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
              {cust, order, career::itemID(item)});
}

void TestGame::setRow(const std::string& cust, int item, const std::string& status, int64_t stampMs,
                      const std::string& order) {
    // Only updates: when no row matches, nothing changes and nothing is inserted, so the order
    // must already exist.
    sql().updateTable(
        "UPDATE orders SET status = ?, timeStamp = ? WHERE custID = ? AND orderID = ? AND itemID = ?",
        {status, std::to_string(stampMs), cust, order, career::itemID(item)});
}

void TestGame::readyOrder(const std::string& cust, const std::string& order, int score, int hearts) {
    // The order of the two updates matters. All rows are zeroed first, then item1 gets the totals;
    // with score 80 and three garments the rows hold 80, 0 and 0. Swapped, the zeroes would wipe
    // the 80.
    sql().updateTable("UPDATE orders SET status = ?, score = 0, hearts = 0 WHERE custID = ? AND orderID = ?",
                      {"ready", cust, order});
    sql().updateTable(
        "UPDATE orders SET score = ?, hearts = ? WHERE custID = ? AND orderID = ? AND itemID = ?",
        {score, hearts, cust, order, "item1"});
}

int TestGame::rowCount(const std::string& cust) {
    // Before :: the name career means the namespace; the last argument is the member of the same
    // name, the recording fake.
    return career::OrderItems(sql(), career::loopWallClock(), career).rowCount({cust, "ord1"});
}

void TestGame::unlockCatalogue() {
    for (const char* table : {"canvas", "patterns", "prints", "textures", "accessories"})
        sql().updateTable(std::string("UPDATE ") + table + " SET state = ?", {"unlock"});
}

int64_t TestGame::now() {
    return career::loopWallClock()();
}

// ---- Hand-overs

void TestGame::openCity(int n) {
    // Also undoes the "Challenge" mode an earlier openContest leaves. n runs from 1 to 12, so 4
    // picks "LONDON".
    GameObj::GameMode = "Normal";
    GameObj::currentCity = n;
    GameObj::cityName = cityIds[n - 1];
    // Production times are checked before the list opens, so the list is built on the rows as this
    // leaves them.
    career::OrderItems(sql(), career::loopWallClock(), career).checkItemTime(n);
    openScreen("customerScreen", "levelSelect");
}

void TestGame::openBoard(int customer) {
    Game::currentCust = customer;
    // Relies on the city name left by openCity: "LA" and customer 3 give "LA3".
    Game::currentCustID = GameObj::cityName + std::to_string(customer);
    Game::currentOrderID = "ord1";
    openScreen("customerOrderScreen", "customerScreen");
}

void TestGame::openGarment(int city, int customer, int item, const std::string& orderID) {
    GameObj::GameMode = "Normal";
    GameObj::currentCity = city;
    GameObj::cityName = cityIds[city - 1];
    // A second order shifts the customer number by 7 while the ID keeps the plain one: customer 2
    // with "ord2" gives 9 here and still "LA2" below.
    Game::currentCust = orderID == "ord2" ? customer + 7 : customer;
    Game::currentCustID = GameObj::cityName + std::to_string(customer);
    Game::currentOrderID = orderID;
    Game::currentorderNum = item;
    Game::currentItemID = career::itemID(item);
    // The query uses the customer and item IDs set just above. When it finds no type, "dress"
    // stands in, so "dressScreen" opens even without an order row.
    GameObj::SELECTED_DESIGN =
        db("SELECT itemType FROM orders WHERE custID = ? AND orderID = ? AND itemID = ?",
           {Game::currentCustID, orderID, Game::currentItemID});
    if (GameObj::SELECTED_DESIGN.empty()) GameObj::SELECTED_DESIGN = "dress";
    GameObj::SELECTED_DESIGN += "Screen";
    openScreen(GameObj::SELECTED_DESIGN, "customerOrderScreen");
}

void TestGame::openContest(const std::vector<std::string>& garments, int model, const std::string& theme) {
    GameObj::GameMode = "Challenge";
    GameObj::contestId = "c1";
    ContestRecord record;
    record.theme = theme;
    record.custNo = model;
    record.allItem = garments;
    record.orderLength = int(garments.size());
    GameObj::runningContest["c1"] = record;
    // garments must hold at least one entry, as front() has no meaning on an empty vector.
    GameObj::SELECTED_DESIGN = garments.front() + "Screen";
    openScreen(GameObj::SELECTED_DESIGN, "challengeOrderScreen");
}

std::shared_ptr<GarmentClass> TestGame::lendDesign(uint32_t colour) {
    // SELECTED_DESIGN must be in hand already, from openGarment or openContest. The screen is
    // opened first because the design is added to game().ingameScreen.
    openScreen("ingameScreen", GameObj::SELECTED_DESIGN);
    // Set after openScreen has drained, so nothing run by the opening can overwrite it.
    DocumentClass::PreviousScreen = GameObj::SELECTED_DESIGN;
    auto design = std::make_shared<GarmentClass>();
    game().ingameScreen->addChild(design);
    design->setBaseColor(colour, 0);
    IngameScreen::myCurrentDress = design;
    return design;
}

void TestGame::deliver(const std::string& city, const std::string& cust, const std::string& order) {
    GameObj::cityName = city;
    GameObj::custName = "Ann";
    GameObj::profession = "Singer";
    Game::currentCustID = cust;
    Game::currentOrderID = order;
    // Sent without a drain, so the test has to run the loop itself for work the request leaves
    // queued. cust is the full ID, such as "LA3", and is not checked against city.
    send(NavigationEvent::screen("rewardScreen", ""));
}

}  // namespace testgame
