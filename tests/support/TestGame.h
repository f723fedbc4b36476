#pragma once
// TestGame: the game started for real in a headless host, for the tests of every folder above the
// platform. It starts as main() does (the device's visible area, the environment on a data folder,
// the screens in the catalogue, the context, the navigation probe, the root launched) with
// recording fakes of the outside services, and resets every static of the game (resetGameStatics)
// when it is made and when it goes, so that the tests of one program do not see each other.
// Tests drive it as a player does (driver commands), or do what another screen does before a
// screen's turn (an order in hand, a screen opened with the navigation its sender sends).
// GameTest is the same for TEST_F. Sections:
//   Options      what to start: screens, device, language, services, folders
//   Start, end   launch, restart on the same data
//   Driving      driver commands, frames, navigation, the back key
//   Looking      live screens and nodes, shots
//   Orders       rows of the working database, as the screens before leave them
//   Hand-overs   what the map, the list, the board, the studio and Deliver put in hand
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "career/CareerSeams.h"
#include "career/rules/CareerServices.h"
#include "fakes/TestFiles.h"
#include "platform/extensions/Extensions.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/ScriptDriver.h"
#include "shell/DocumentClass.h"
#include "shell/Game.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellServices.h"
#include "shell/home/HomeServices.h"
#include "shell/screens/ScreenCatalogue.h"
#include "shell/screens/ScreenContext.h"
#include "state/GameObj.h"
#include "state/StateServices.h"
#include "state/sqlconnect.h"

class GarmentClass;

namespace testgame {

// ---- Options

// The outside services the screens see. Recording: recording fakes of the shell's, the home
// screen's, the career's and the state's services (each with its own log) and the environment's
// stand-ins for the rest. Timeline: the same, but the shell's services, the local notifications
// and the device information record into one timeline, in call order.
enum class Services { Recording, Timeline };

struct Options {
    std::string lang = "en";
    platform::DeviceKind device = platform::DeviceKind::Tablet;
    // App storage; empty: a fresh temporary folder that goes with the game. A later start on the
    // same data (a restart) passes the folder of the first.
    std::string dataDir{};
    // The screens in the catalogue; empty: every folder's (registerAllScreens), as main() has them.
    std::function<void(ScreenCatalogue&)> screens{};
    Services services = Services::Recording;
    // Launch the root at once (else the test calls launch()). With home, also 700 ms on: the
    // teaser gone and the home screen up.
    bool launch = true;
    bool home = false;
    std::string appDir{};                   // empty: the build's application folder
    std::vector<std::string> launchArgs{};  // as --launch-arg gives them
};

// Notifications and device information that write into the shared timeline.
struct TimelineNotifications : platform::FakeLocalNotifications {
    explicit TimelineNotifications(platform::CallLog& t) : timeline(t) {}
    platform::Status schedule(const platform::LocalNotification& n) override;
    void cancelAll() override;
    platform::CallLog& timeline;
};

struct TimelineDeviceInformation : platform::FakeDeviceInformation {
    explicit TimelineDeviceInformation(platform::CallLog& t) : timeline(t) {}
    void requestModel(std::function<void(const std::string&)> done) override;
    platform::CallLog& timeline;
};

// Resets the game's statics when made and when gone: the first base of TestGame, so that it
// comes before everything the game holds and goes after it.
struct StaticsReset {
    StaticsReset();
    ~StaticsReset();
};

class TestGame : private StaticsReset {
  public:
    explicit TestGame(Options o = {});
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    // ---- Start, end
    // DocumentClass::launch on the context, as main() does; then what it set going that is due.
    void launch();
    // The game taken off the stage and its statics reset, the screens registered and the context
    // made again on the same host, data and services: launch() then is a later start.
    void restart();

    // ---- Driving
    // Driver commands ("wait 700", "tap introScreen/btnContinue"); the reason when one fails.
    std::string run(const std::string& script);
    // tests/e2e/<name> with its shots renamed "<shotPrefix><file>" (Scripts.h).
    std::string runScript(const std::string& name, const std::string& shotPrefix);
    // Display frames of virtual time.
    void frames(int n);
    // A navigation request on the container, as a screen sends it (no drain).
    void send(const platform::Params& params);
    // The same for a screen or a popup, then what it set going that is due.
    void openScreen(const std::string& id, const std::string& previous);
    void openPopup(const std::string& id, std::optional<std::string> label = "");
    // The back key as the platform sends it; true when the game took it.
    bool back();
    // Screen requests for id on the container from now on, counted in requests.
    void countRequests(const std::string& id);
    int requests = 0;

    // ---- Looking
    Game& game() { return *Game::getInstance(); }
    platform::HeadlessHost& host() { return *host_; }
    platform::AppEnvironment& env() { return *env_; }
    ScreenContext& context() { return context_; }
    ScreenCatalogue& catalogue() { return ScreenCatalogue::current(); }
    platform::Extensions& extensions() { return *context_.extensions; }
    const std::shared_ptr<DocumentClass>& root() const { return root_; }
    // The temporary folder of the run (empty when Options::dataDir named another); the data
    // folder (app storage).
    const std::filesystem::path& dir() const;
    const std::string& dataDir() const { return dataDir_; }
    std::string current() const { return DocumentClass::CurrentScreen; }
    // Ids of the screens and popups on the container, bottom to top.
    std::vector<std::string> live();
    template <typename T>
    std::shared_ptr<T> live(const std::string& id) {
        return std::dynamic_pointer_cast<T>(game().findLive(id));
    }
    // A node under a live screen or popup ("levelSelect/container/city_1").
    template <typename T = platform::DisplayObject>
    std::shared_ptr<T> node(const std::string& path) {
        return std::dynamic_pointer_cast<T>(findNode(path));
    }
    // The stage saved as name.png: in the folder MDV_TEST_SHOTS names, to look at them, else in
    // the data folder.
    void shot(const std::string& name);
    // The analytics events recorded so far whose "category|action|label" starts with prefix.
    size_t events(const std::string& prefix) const;

    // ---- Orders
    sqlconnect& sql() { return *DocumentClass::sqlConn; }
    // The first column of the first row a query answers; "" when none.
    std::string db(const std::string& query, const std::vector<SqlValue>& values = {});
    // A column of an order row (item 1 to 4).
    std::string column(const std::string& col, const std::string& cust, int item,
                       const std::string& order = "ord1");
    // A row's status and time stamp, as the board and the production leave them.
    void setRow(const std::string& cust, int item, const std::string& status, int64_t stampMs = 0,
                const std::string& order = "ord1");
    // Every garment of the order ready, as the production leaves it; item1 carries the score and
    // the hearts.
    void readyOrder(const std::string& cust, const std::string& order, int score, int hearts);
    int rowCount(const std::string& cust);
    // Every catalogue row open, as the cities' unlocking leaves them late in the career (the
    // packaged rows start locked).
    void unlockCatalogue();
    // The career's wall clock (the loop's).
    int64_t now();

    // ---- Hand-overs
    // The city map's tap on city n: the city in hand, its production times, its list opened.
    void openCity(int n);
    // The list's View on customer number `customer` of the city in hand: the order, its board.
    void openBoard(int customer);
    // The board's Start: a career order in hand (city 1 to 12, customer 1 to 7, garment item
    // number) and its garment picker opened.
    void openGarment(int city, int customer, int item, const std::string& orderID = "ord1");
    // The contest board's Start: an entry asking for these garments, the first one's picker.
    void openContest(const std::vector<std::string>& garments, int model, const std::string& theme);
    // The decorating screen's Done: a tinted design of the kind of SELECTED_DESIGN on its canvas,
    // lent to the output screen as myCurrentDress (the lending ends with the run).
    std::shared_ptr<GarmentClass> lendDesign(uint32_t colour);
    // The board's Deliver: the order in hand, then "rewardScreen" with no previous screen.
    void deliver(const std::string& city, const std::string& cust, const std::string& order = "ord1");

    static constexpr const char* cityIds[12] = {"LA",       "PARIS",     "MILAN",    "LONDON",
                                                "BERLIN",   "BARCELONA", "SYDNEY",   "TOKYO",
                                                "SHANGHAI", "CAPETOWN",  "SAUPAULO", "NEWYORK"};

    // ---- The recording fakes (Services)
    platform::CallLog timeline;
    RecordingShellServices services{timeline};
    RecordingHomeServices home;
    career::RecordingCareerServices career;
    RecordingStateServices analytics;

  private:
    void makeContext();
    platform::DisplayObjectPtr findNode(const std::string& path);

    Options options_;
    std::optional<fakes::TempDir> temp_;
    std::string dataDir_;
    platform::Extensions timelineExtensions_;
    // The career's answers to the seams below it, as main() installs them.
    CareerSeams careerSeams_;
    ShellServices::Scope servicesScope_{services};
    HomeServices::Scope homeScope_{home};
    career::CareerServices::Scope careerScope_{career};
    StateServices::Scope analyticsScope_{analytics};
    std::unique_ptr<platform::HeadlessHost> host_;
    std::unique_ptr<platform::AppEnvironment> env_;
    ScreenContext context_;
    std::shared_ptr<DocumentClass> root_;
    std::ostringstream out_;
    std::unique_ptr<platform::ScriptDriver> driver_;
    std::string counted_;
};

// For TEST_F: app, a TestGame made in SetUp with options() (not launched, so that the test can
// set things up first), made again by start() with others.
class GameTest : public ::testing::Test {
  protected:
    void SetUp() override { start(options()); }
    void TearDown() override { app.reset(); }
    // The fixture's options: the timeline, every screen, not launched.
    virtual Options options() const {
        Options o;
        o.services = Services::Timeline;
        o.launch = false;
        return o;
    }
    TestGame& start(Options o) {
        app.reset();
        app = std::make_unique<TestGame>(std::move(o));
        return *app;
    }

    std::unique_ptr<TestGame> app;
};

}  // namespace testgame
