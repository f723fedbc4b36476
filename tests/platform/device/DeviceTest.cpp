/*
 * Exercises option parsing, default folders, language choice, screen profiles, lifecycle and
 * launch notices, and URL opening. Device tests build a Device from a LaunchOptions value and an
 * opener that is null where no URL is opened. Tests of posted notices install a Loop on a virtual
 * clock through a fixture, so nothing arrives until the test drains it. Tests that change the
 * environment do it through an EnvGuard, so later tests see the old values again. URLs are checked
 * first as plain text, then through a recording opener, and last through a real child process.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "fakes/TestFiles.h"
#include "platform/core/BuildInfo.h"
#include "platform/device/Device.h"
#include "platform/loop/Loop.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using fakes::readFile;

// Sets environment variables for one test and puts the old values back.
struct EnvGuard {
    // Old values in the order they were replaced. An empty optional means the variable did not
    // exist, which is not the same as holding empty text.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    // A null value unsets the variable. The old text is copied before the change because setenv
    // may invalidate the pointer that getenv returned.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvGuard() {
        // Reverse order matters when one name is set more than once. LC_ALL cleared, then es_ES,
        // then C saves the original, nothing and es_ES; walking back ends on the original.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }
};

// The destructor body runs before the loop member is destroyed, so the current-loop pointer is
// cleared while the loop still exists. Devices local to a test body are gone before that.
struct LoopFixture : ::testing::Test {
    Loop loop{std::make_unique<VirtualClock>(0)};
    LoopFixture() { Loop::setCurrent(&loop); }
    ~LoopFixture() override { Loop::setCurrent(nullptr); }
};

}  // namespace

// Values may follow as the next argument or after an equals sign, and the list mixes both forms. A
// repeated --launch-arg adds to its list in order instead of replacing the earlier value.
TEST(LaunchOptions, ParsesSharedOptionsAndPassesTheRestThrough) {
    std::vector<std::string> args = {"--headless",
                                     "--data-dir",
                                     "/tmp/d",
                                     "--script",
                                     "s.txt",
                                     "--documents-dir=/tmp/h",
                                     "--device",
                                     "phone",
                                     "--lang=pl",
                                     "--launch-arg",
                                     R"({"badge":"3"})",
                                     "--launch-arg=x",
                                     "--log-level",
                                     "debug",
                                     "--settings",
                                     "alt.json",
                                     "--unknown=1"};
    auto o = parseLaunchOptions(args);
    ASSERT_TRUE(o.ok()) << o.error();
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->documentsDir, "/tmp/h");
    EXPECT_EQ(o->settingsFile, "alt.json");
    EXPECT_EQ(o->device, DeviceKind::Phone);
    EXPECT_EQ(o->lang, "pl");
    EXPECT_EQ(o->launchArgs, (std::vector<std::string>{R"({"badge":"3"})", "x"}));
    EXPECT_EQ(o->logLevel, LogLevel::Debug);
    // Options the parser does not know are kept in order for the caller. It cannot tell that s.txt
    // belongs to --script, so both simply pass through.
    EXPECT_EQ(o->rest, (std::vector<std::string>{"--headless", "--script", "s.txt", "--unknown=1"}));

    auto defaults = parseLaunchOptions(std::vector<std::string>{});
    ASSERT_TRUE(defaults.ok());
    EXPECT_EQ(defaults->device, DeviceKind::Tablet);
    // The log level stays unset, so a caller can tell "not given" from a chosen level.
    EXPECT_FALSE(defaults->logLevel);
}

TEST(LaunchOptions, BadValuesAreErrorsThatNameTheOption) {
    // Covers a value missing at the end of the line, words outside the accepted set, and values
    // that are present but empty.
    const std::vector<std::vector<std::string>> bad = {
        {"--data-dir"}, {"--device", "watch"}, {"--log-level", "loud"}, {"--settings="}, {"--lang", ""},
    };
    for (const auto& args : bad) {
        auto o = parseLaunchOptions(args);
        ASSERT_FALSE(o.ok()) << args[0];
        // Cuts at the equals sign, so "--settings=" is searched for as "--settings". With no
        // equals sign, find gives npos and substr keeps the whole argument.
        EXPECT_NE(o.error().find(args[0].substr(0, args[0].find('='))), std::string::npos) << o.error();
    }
}

TEST(LaunchOptions, DefaultFoldersFollowTheEnvironment) {
    EnvGuard env;
    env.set("HOME", "/home/someone");
    // Has to be cleared first: a value inherited from the machine would win over HOME, as the
    // check with /xdg shows.
    env.set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(LaunchOptions::defaultDataDir(), "/home/someone/.local/share/modivane");
    EXPECT_EQ(LaunchOptions::defaultDocumentsDir(), "/home/someone");
    env.set("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(LaunchOptions::defaultDataDir(), "/xdg/modivane");
    LaunchOptions o;
    EXPECT_EQ(o.resolvedAppDir(), build::kAppDir);
    // XDG_DATA_HOME is still /xdg here, so this also shows that a given folder beats the
    // environment.
    o.dataDir = "/given";
    EXPECT_EQ(o.resolvedDataDir(), "/given");
}

TEST(DeviceLanguage, ComesFromTheOptionThenTheEnvironment) {
    // Region, encoding and modifier are dropped and case is folded, so "PT-br" gives "pt". Codes
    // that are not two letters long, such as "fil", give no language, and neither do C and POSIX.
    const std::pair<const char*, const char*> locales[] = {
        {"pl_PL.UTF-8", "pl"}, {"de", "de"},   {"PT-br", "pt"}, {"tr_TR@euro", "tr"}, {"C", ""},
        {"POSIX", ""},         {"fil_PH", ""}, {"", ""},
    };
    for (auto [in, out] : locales) EXPECT_EQ(languageFromLocale(in), out) << in;

    EnvGuard env;
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. An inherited LC_ALL would hide the other
    // two, so it is removed before they are compared.
    env.set("LC_ALL", nullptr);
    env.set("LC_MESSAGES", "fr_FR.UTF-8");
    env.set("LANG", "it_IT.UTF-8");
    EXPECT_EQ(Device(LaunchOptions{}, nullptr).language(), "fr");
    env.set("LC_ALL", "es_ES");
    EXPECT_EQ(Device(LaunchOptions{}, nullptr).language(), "es");
    // LC_MESSAGES still says French, yet the answer is English: the highest-ranking variable that
    // is set decides, even when it names no language.
    env.set("LC_ALL", "C");
    EXPECT_EQ(Device(LaunchOptions{}, nullptr).language(), "en");
    LaunchOptions o;
    o.lang = "tr";
    EXPECT_EQ(Device(o, nullptr).language(), "tr");
    o.lang = "klingon";
    EXPECT_EQ(Device(o, nullptr).language(), "en");
}

TEST(DeviceProfiles, TabletAndPhoneFallOnTheirSideOfFiveInches) {
    LaunchOptions o;
    Device tablet(o, nullptr);
    // The longer side in pixels divided by dots per inch gives inches. Exactly five counts as a
    // tablet, since the phone check is strict.
    EXPECT_GE(std::max(tablet.screenWidthPx(), tablet.screenHeightPx()) / tablet.screenDpi(), 5.0);
    o.device = DeviceKind::Phone;
    Device phone(o, nullptr);
    EXPECT_LT(std::max(phone.screenWidthPx(), phone.screenHeightPx()) / phone.screenDpi(), 5.0);
    EXPECT_LT(phone.screenWidthPx(), phone.screenHeightPx());  // portrait
    EXPECT_EQ(Device::appId(), build::kAppId);
    EXPECT_EQ(Device::versionLabel(), build::kVersionLabel);
}

TEST_F(LoopFixture, LifecycleNoticesArriveOnTheLoopOncePerChange) {
    Device device(LaunchOptions{}, nullptr);
    std::vector<std::string> seen;
    device.activateListeners().add([&] { seen.push_back("activate"); });
    device.deactivateListeners().add([&] { seen.push_back("deactivate"); });
    device.activate();  // already active: nothing
    device.deactivate();
    device.deactivate();
    // Both the change and its repeat have been requested by now, but notices are posted to the
    // loop and never run inside the call.
    EXPECT_TRUE(seen.empty());
    loop.drain();
    device.activate();
    loop.drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));

    int exits = 0;
    device.setExitHandler([&] { ++exits; });
    // Unlike the notices above, the exit handler runs inside the call, with no drain needed. The
    // second request finds the exit already asked for and does not call it again.
    device.requestExit();
    device.requestExit();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(device.exitRequested());
}

TEST_F(LoopFixture, LaunchReportGoesToEachListenerOnce) {
    LaunchOptions o;
    o.launchArgs = {R"({"badge":"3","open_url":""})"};
    Device device(o, nullptr);
    std::vector<LaunchReport> reports;
    device.addLaunchListener([&](const LaunchReport& r) { reports.push_back(r); });
    auto removed =
        device.addLaunchListener([&](const LaunchReport&) { ADD_FAILURE() << "removed listener called"; });
    // Removal comes after the report may already be queued for this listener, and must still keep
    // it from being called.
    device.removeLaunchListener(removed);
    EXPECT_TRUE(reports.empty());
    loop.drain();
    ASSERT_EQ(reports.size(), 1u);
    // Launch arguments being present makes the reason Notification; the plain device below, with
    // none, reports Standard.
    EXPECT_EQ(reports[0].reason, LaunchReason::Notification);
    EXPECT_EQ(reports[0].arguments, o.launchArgs);
    loop.drain();
    EXPECT_EQ(reports.size(), 1u);

    Device plain(LaunchOptions{}, nullptr);
    plain.addLaunchListener([&](const LaunchReport& r) { reports.push_back(r); });
    loop.drain();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].reason, LaunchReason::Standard);
    EXPECT_TRUE(reports[1].arguments.empty());
}

TEST(DeviceUrls, OnlyWebAndMailUrlsAreOpenedAndTheyAreEncodedToOneLine) {
    struct Case {
        const char* in;
        const char* out;  // nullptr: refused
    };
    // Spaces, line feeds and non-ASCII bytes are percent-encoded, while an existing percent sign
    // is left alone so "%20" does not become "%2520". The scheme may be in either case. A web URL
    // needs a host, and a leading space is refused, not trimmed.
    const Case cases[] = {
        {"https://example.test/appsharer/index.php?appID=1&feed=FB",
         "https://example.test/appsharer/index.php?appID=1&feed=FB"},
        {"HTTP://example.test", "HTTP://example.test"},
        {"mailto:?to=&subject=Come along!&body=Hi\n\nJoin me",
         "mailto:?to=&subject=Come%20along!&body=Hi%0A%0AJoin%20me"},
        {"https://example.test/caf\xc3\xa9", "https://example.test/caf%C3%A9"},
        {"https://example.test/already%20encoded", "https://example.test/already%20encoded"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"market://details?id=x", nullptr},
        {"https:/no-host", nullptr},
        {"http://", nullptr},
        {" https://example.test", nullptr},
        {"example.test/page", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        auto r = checkedUrl(c.in);
        if (c.out) {
            ASSERT_TRUE(r.ok()) << c.in << ": " << r.error();
            EXPECT_EQ(*r, c.out);
        } else {
            EXPECT_FALSE(r.ok()) << c.in;
        }
    }
}

TEST(DeviceUrls, HeadlessOpenerRecordsOneLinePerUrlAndRefusalsRecordNothing) {
    fakes::TempDir dir{"device"};
    // The test does not create the data folder itself; the log has to appear there all the same.
    std::string log = dir.str() + "/data/opened-urls.log";
    Device device(LaunchOptions{}, std::make_unique<RecordingUrlOpener>(log));
    EXPECT_TRUE(device.openUrl("https://example.test/a").ok());
    EXPECT_FALSE(device.openUrl("ftp://example.test/b").ok());
    EXPECT_TRUE(device.openUrl("mailto:?subject=a b\nc").ok());
    // The line feed inside the mail URL arrives as %0A, which is what keeps one line equal to one
    // URL.
    EXPECT_EQ(readFile(log), "https://example.test/a\nmailto:?subject=a%20b%0Ac\n");
}

// xdg-open is replaced by a script that records its arguments: the URL arrives as one argument
// and nothing in it is run by a shell.
TEST_F(LoopFixture, DesktopOpenerPassesTheUrlAsOneArgumentWithoutAShell) {
    fakes::TempDir dir{"device"};
    std::string script = dir.str() + "/xdg-open";
    // The script writes the argument count and then the first argument, each on its own line.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << dir.str() << "/args\"\n";
    ::chmod(script.c_str(), 0755);
    EnvGuard env;
    // The script's folder goes first so it is found before any real xdg-open. The rest of PATH
    // stays, so touch could be found if a shell did run the text.
    env.set("PATH", (dir.str() + ":" + std::getenv("PATH")).c_str());

    Device device(LaunchOptions{}, std::make_unique<DesktopUrlOpener>());
    const std::string url = "https://example.test/a?b=1&c=$(touch " + dir.str() + "/pwned);d='x'|y";
    ASSERT_TRUE(device.openUrl(url).ok());
    // The child runs in real time, so this polls for up to 200 x 10 ms. Searching from index 2
    // skips "1\n" and waits for the second line's end, so a half-written file is not compared.
    for (int i = 0; i < 200 && readFile(dir.str() + "/args").find('\n', 2) == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(readFile(dir.str() + "/args"), "1\n" + *checkedUrl(url) + "\n");
    EXPECT_FALSE(fs::exists(dir.str() + "/pwned"));
    loop.runFor(1000);  // reaps the child
}
