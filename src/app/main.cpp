// Entry point of modivane: reads the command line, sets up the platform services, registers every
// folder's screens in the catalogue and starts the game (DocumentClass::launch) in the desktop
// host (a window) or the headless host (a driver script, or a short fixed run); or shows one
// symbol (--show-symbol). Exit codes: 0 done, 1 a script command or the viewer failed, or the game
// cannot keep the player's progress (a damaged install, no usable database), 2 bad command line or
// no window.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/registerAllScreens.h"
#include "career/CareerSeams.h"
#include "platform/assets/Bind.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/LaunchOptions.h"
#include "platform/host/AppEnvironment.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/ScriptDriver.h"
#include "platform/storage/InstanceLock.h"
#include "services/OutsideServices.h"
#include "shell/DocumentClass.h"
#include "shell/ShellStart.h"
#include "state/PackagedDatabase.h"
#include "studio/design/DesignViewer.h"

using namespace platform;

namespace {

// A headless run without a script lasts this long in virtual time.
constexpr int64_t kIdleRunMs = 1000;

const char* kUsage =
    "usage: modivane [--headless [--script FILE]] [--show-symbol NAME [--frame N|LABEL] [--design FILE] "
    "--shot FILE]\n"
    "                [--app-dir DIR] [--smoke-test-frames N --smoke-shot FILE] [--window-report MS]\n"
    "                [--data-dir DIR] [--documents-dir DIR] [--settings FILE] [--device tablet|phone]\n"
    "                [--lang CODE] [--launch-arg JSON] [--log-level debug|info|warn|error|off]\n"
    "                [--clock-start MS] [--help]\n";

const char* kHelp =
    "Modivane, a fashion-design studio game.\n"
    "\n"
    "  (no option)            the game in a window (Escape or Backspace is the back key)\n"
    "  --headless             no window; virtual time; with --script FILE a driver script runs\n"
    "  --script FILE          driver commands, one a line (see README: wait, tap, back, shot ...)\n"
    "  --show-symbol NAME     draw one symbol of the art library (--frame N|LABEL) into --shot FILE;\n"
    "                         myDress shows a design of kind --frame with layers from --design FILE\n"
    "  --data-dir DIR         app storage: saved game, working database, pictures\n"
    "  --documents-dir DIR    where gallery snapshots go\n"
    "  --app-dir DIR          the application folder (read-only game content)\n"
    "  --settings FILE        server addresses, advert ids and keys (default: settings.json)\n"
    "  --device tablet|phone  the device profile: screen size and density\n"
    "  --lang CODE            the system language (en fr es it de pl pt tr; others: English)\n"
    "  --launch-arg JSON      start as if from a notification with this argument\n"
    "  --log-level LEVEL      debug, info, warn (default), error or off\n"
    "  --clock-start MS       headless: the wall time the virtual clock starts at, in ms since 1970\n"
    "                         (default 1700000000000; a later start stands for time gone by)\n"
    "  --help                 this text\n";

struct HostArgs {
    bool headless = false;
    std::string script;
    std::string showSymbol;
    std::string frame;
    std::string shot;
    std::string design;  // the design viewer's fixture (--show-symbol myDress)
    std::string appDir;
    int smokeFrames = 0;
    std::string smokeShot;
    int windowReportMs = -1;  // the benchmarks' run of the window: end MS after its first present
    // Every headless run starts its clock at the same moment unless told otherwise; a run on the
    // data of an earlier one passes a later start so that its clock goes on from where that one ended.
    int64_t clockStartMs = HeadlessHost::kDefaultWallStartMs;
    bool clockStartGiven = false;
};

int usageError(const std::string& message) {
    std::fprintf(stderr, "modivane: %s\n%s", message.c_str(), kUsage);
    return 2;
}

// The options of the hosts themselves, from what the shared launch options left over. Returns
// an error text, or empty.
std::string parseHostArgs(const std::vector<std::string>& rest, HostArgs& out) {
    for (size_t i = 0; i < rest.size(); ++i) {
        std::string name = rest[i], value;
        bool inlineValue = false;
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        if (name == "--headless") {
            if (inlineValue) return "--headless takes no value";
            out.headless = true;
            continue;
        }
        std::string* target = name == "--script"        ? &out.script
                              : name == "--show-symbol" ? &out.showSymbol
                              : name == "--frame"       ? &out.frame
                              : name == "--shot"        ? &out.shot
                              : name == "--design"      ? &out.design
                              : name == "--app-dir"     ? &out.appDir
                              : name == "--smoke-shot"  ? &out.smokeShot
                                                        : nullptr;
        bool smokeFrames = name == "--smoke-test-frames";
        bool clockStart = name == "--clock-start";
        bool windowReport = name == "--window-report";
        if (!target && !smokeFrames && !clockStart && !windowReport) return "unknown option " + rest[i];
        if (!inlineValue) {
            if (i + 1 >= rest.size()) return name + " needs a value";
            value = rest[++i];
        }
        if (value.empty()) return name + " needs a value";
        if (windowReport) {
            bool digits = value.size() <= 6 && std::all_of(value.begin(), value.end(), [](unsigned char c) {
                              return std::isdigit(c) != 0;
                          });
            if (!digits) return "--window-report needs a time in milliseconds";
            out.windowReportMs = std::stoi(value);
        } else if (smokeFrames) {
            bool digits = value.size() <= 6 && std::all_of(value.begin(), value.end(), [](unsigned char c) {
                              return std::isdigit(c) != 0;
                          });
            if (!digits || std::stoi(value) < 1) return "--smoke-test-frames needs a whole number from 1";
            out.smokeFrames = std::stoi(value);
        } else if (clockStart) {
            bool digits = value.size() <= 15 && std::all_of(value.begin(), value.end(), [](unsigned char c) {
                              return std::isdigit(c) != 0;
                          });
            if (!digits) return "--clock-start needs a time in milliseconds since 1970";
            out.clockStartMs = std::stoll(value);
            out.clockStartGiven = true;
        } else {
            *target = value;
        }
    }
    if (!out.showSymbol.empty() && out.shot.empty()) return "--show-symbol needs --shot FILE";
    if (out.showSymbol.empty() && (!out.frame.empty() || !out.shot.empty() || !out.design.empty()))
        return "--frame, --design and --shot belong to --show-symbol";
    if (!out.script.empty() && !out.showSymbol.empty())
        return "--script and --show-symbol do not go together";
    if ((out.smokeFrames > 0) != !out.smokeShot.empty())
        return "--smoke-test-frames and --smoke-shot go together";
    if (out.smokeFrames > 0 && (out.headless || !out.script.empty() || !out.showSymbol.empty()))
        return "the smoke test runs the window, not --headless";
    if (out.windowReportMs >= 0 && (out.headless || !out.script.empty() || !out.showSymbol.empty()))
        return "--window-report runs the window, not --headless";
    if (out.clockStartGiven && !out.headless && out.script.empty() && out.showSymbol.empty())
        return "--clock-start belongs to --headless";
    return {};
}

// The asset viewer: one symbol at the stage's origin, at a frame, saved as a picture.
int showSymbol(HeadlessHost& host, const HostArgs& args, const std::string& appDir) {
    if (args.showSymbol == "myDress") {
        // The design object: a cut of the kind with layers placed from a fixture.
        if (Status s = showDesign(host.stage(), args.frame, args.design, appDir); !s) {
            std::fprintf(stderr, "modivane: %s\n", s.error().c_str());
            return 1;
        }
        host.loop().drain();
        if (Status s = host.saveShot(args.shot); !s) {
            std::fprintf(stderr, "modivane: %s\n", s.error().c_str());
            return 1;
        }
        return 0;
    }
    auto made = SymbolLibrary::current().tryCreate(args.showSymbol);
    if (!made) {
        std::fprintf(stderr, "modivane: %s\n", made.error().c_str());
        return 1;
    }
    MovieClipPtr clip = made.value();
    clip->setName(args.showSymbol);
    if (!args.frame.empty()) {
        bool number = std::all_of(args.frame.begin(), args.frame.end(),
                                  [](unsigned char c) { return std::isdigit(c); });
        if (number && args.frame.size() < 6) {
            clip->gotoAndStop(std::stoi(args.frame));
        } else if (clip->frameOfLabel(args.frame) > 0) {
            clip->gotoAndStop(args.frame);
        } else {
            std::fprintf(stderr, "modivane: symbol '%s' has no frame '%s'\n", args.showSymbol.c_str(),
                         args.frame.c_str());
            return 1;
        }
    }
    host.stage().addChild(clip);
    host.loop().drain();
    if (Status s = host.saveShot(args.shot); !s) {
        std::fprintf(stderr, "modivane: %s\n", s.error().c_str());
        return 1;
    }
    return 0;
}

// A game with no usable working database, or one whose saved game could not be read or saved at
// start, would play on and lose every change it makes: the start stops with a clear message instead
// (the state layer has logged the details at warn level).
bool databaseUnusable(const AppConfig& config) {
    const sqlconnect* sql = DocumentClass::sqlConn.get();
    std::string why = !sql ? std::string("no database") : sql->problem();
    if (why.empty() && sql && !sql->usable()) why = "it cannot be written";
    if (why.empty()) why = DocumentClass::startProblem();
    if (why.empty()) return false;
    std::fprintf(
        stderr,
        "modivane: the game's database in %s cannot be opened or written (%s); the game stops so that "
        "no progress is lost\n",
        config.launch.resolvedDataDir().c_str(), why.c_str());
    return true;
}

// The game on a host's stage, from the catalogue of every screen to the root's start-up; the
// root leaves the stage first when the run ends, before the services it listens to.
class RunningGame {
  public:
    RunningGame(const AppConfig& config, Stage& stage, AppEnvironment& env) : stage_(stage) {
        registerAllScreens(ScreenCatalogue::current());
        context_ = makeScreenContext(env, stage);
        installNavigationProbe();
        root_ = DocumentClass::launch(context_);
        unusable_ = databaseUnusable(config);
    }
    ~RunningGame() { stage_.removeChild(root_); }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    bool unusable() const { return unusable_; }

  private:
    Stage& stage_;
    // The outside links and alerts, installed before the context takes the shell's services; the
    // career's answers to the seams below it, before the start-up asks them.
    OutsideServices services_;
    CareerSeams careerSeams_;
    ScreenContext context_;
    DisplayObjectPtr root_;
    bool unusable_ = false;
};

// The device shows the stage scaled to its screen's width: a phone also shows bands above and
// below it, which the hosts draw and take taps in.
void showDeviceScreen(Stage& stage, const AppConfig& config) {
    const DeviceProfile& profile = deviceProfile(config.launch.device);
    stage.setVisibleRect(Stage::visibleAreaFor(profile.widthPx, profile.heightPx));
}

int runHeadless(const AppConfig& config, const HostArgs& args) {
    HeadlessHost host(args.clockStartMs);
    showDeviceScreen(host.stage(), config);
    AppEnvironment env(config, &host.stage());
    env.device().setExitHandler([&host] { host.requestExit(); });
    if (!args.showSymbol.empty()) return showSymbol(host, args, config.appDir);

    RunningGame game(config, host.stage(), env);
    if (game.unusable()) return 1;
    // The first frame shows the teaser at once; what start-up set going (the picture preload,
    // the answers of the probe and the device) runs as the script moves time on.
    host.frame();
    if (args.script.empty()) {
        host.advance(kIdleRunMs);
        return 0;
    }
    ScriptDriver driver(host, std::cout);
    ScriptResult r = driver.runFile(args.script);
    std::cout.flush();
    if (r.exitCode != 0) std::fprintf(stderr, "%s\n", r.message.c_str());
    return r.exitCode;
}

int runDesktop(const AppConfig& config, const HostArgs& args) {
    DesktopHost host;
    DesktopOptions options;
    options.smokeFrames = args.smokeFrames;
    options.smokeShot = args.smokeShot;
    options.reportAfterMs = args.windowReportMs;
    // The renderer is chosen when the window opens, before the environment loads the settings
    // for the rest of the run (the same file, read again there).
    (void)Settings::current().loadForLaunch(config.appDir, config.launch.settingsFile);
    options.renderer = rendererChoiceFrom(Settings::current().text(setting::kWindowRenderer, "auto"));
    // Before the window opens: its shape follows the visible area.
    showDeviceScreen(host.stage(), config);
    if (Status s = host.open(options); !s) {
        std::fprintf(stderr, "modivane: %s (use --headless to run without a window)\n", s.error().c_str());
        return 2;
    }
    AppEnvironment env(config, &host.stage());
    env.device().setExitHandler([&host] { host.requestExit(); });
    RunningGame game(config, host.stage(), env);
    if (game.unusable()) return 1;
    return host.run();
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            std::fputs(kHelp, stdout);
            return 0;
        }
    }
    auto launch = parseLaunchOptions(argc, argv);
    if (!launch) return usageError(launch.error());
    HostArgs args;
    if (std::string e = parseHostArgs(launch->rest, args); !e.empty()) return usageError(e);
    setLogLevel(launch->logLevel.value_or(LogLevel::Warn));

    AppConfig config;
    config.launch = launch.value();
    config.headless = args.headless || !args.script.empty() || !args.showSymbol.empty();
    std::error_code ec;
    config.appDir = args.appDir.empty()
                        ? std::string(build::kAppDir)
                        : std::filesystem::absolute(args.appDir, ec).lexically_normal().string();
    if (!std::filesystem::is_directory(config.appDir, ec))
        return usageError("the application folder " + config.appDir + " does not exist");
    if (!args.script.empty() && !std::filesystem::is_regular_file(args.script, ec))
        return usageError("no script " + args.script);

    // A damaged install stops the game before anything in app storage is touched: a working database
    // seeded from a damaged file would be taken for the player's own.
    if (args.showSymbol.empty()) {
        const std::string packaged = config.appDir + "/" + kDatabaseName;
        if (Status s = checkPackagedDatabase(packaged); !s) {
            std::fprintf(stderr,
                         "modivane: the packaged database %s %s; the installation is damaged and the game "
                         "stops (nothing in app storage was changed)\n",
                         packaged.c_str(), s.error().c_str());
            return 1;
        }
    }

    // Before anything opens a file in app storage: a second game on the same folder stops here.
    auto lock = InstanceLock::acquire(config.launch.resolvedDataDir());
    if (!lock) {
        std::fprintf(stderr, "modivane: %s\n", lock.error().c_str());
        return 1;
    }
    return config.headless ? runHeadless(config, args) : runDesktop(config, args);
}
