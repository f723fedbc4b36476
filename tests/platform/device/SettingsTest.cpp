/*
 * Checks the checked-in settings file against the keys the code uses, then how an override file
 * and unusable values are treated. Both tests load a file into a Settings object and read it back
 * through its typed getters, picking fallbacks that differ from the expected result wherever a
 * missing key could otherwise pass unnoticed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fakes/TestFiles.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Settings.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// Built from the source folder, so the test does not depend on the directory it is started from.
const std::string kCheckedIn = std::string(build::kSourceDir) + "/assets/settings.json";

// A new file holding text, in a folder that goes when the program ends.
std::string tempFile(const std::string& text) {
    // One folder serves the whole program, and the counter gives each call its own name:
    // settings-1.json, settings-2.json and so on.
    static fakes::TempDir folder{"settings"};
    static int count = 0;
    std::string path = folder / ("settings-" + std::to_string(++count) + ".json");
    fakes::writeFile(path, text);
    return path;
}
}  // namespace

// The shipped file holds every key the code looks up, with servers, ids and keys empty.
TEST(Settings, CheckedInFileHasEveryKeyWithEmptyDefaults) {
    Settings s;
    ASSERT_TRUE(s.loadFile(kCheckedIn).ok());
    const std::string_view emptyTexts[] = {
        setting::kContestServer,       setting::kContentServer,          setting::kPushRegistrationServer,
        setting::kProbeAddress,        setting::kFeedbackServer,         setting::kPhoneBannerId,
        setting::kPhoneInterstitialId, setting::kPhoneMediumRectangleId, setting::kPhoneExitId,
        setting::kTabletBannerId,      setting::kTabletInterstitialId,   setting::kTabletMediumRectangleId,
        setting::kTabletExitId,        setting::kAnalyticsPropertyId,    setting::kAnalyticsVisitKey,
        setting::kDeveloperKey,        setting::kGameServicesClientId,   setting::kPushSenderId,
        setting::kContactEmail,        setting::kMoreGamesAndroid,       setting::kMoreGamesIos,
    };
    for (auto key : emptyTexts) {
        ASSERT_TRUE(s.has(key)) << key;
        EXPECT_TRUE(s.json().is_object());
        // The fallback "missing" tells an absent key from one that is present with empty text.
        EXPECT_EQ(s.text(key, "missing"), "") << key;
    }
    for (auto name : setting::kAchievementNames) {
        std::string key = std::string(setting::kAchievementIdPrefix) + std::string(name);
        ASSERT_TRUE(s.has(key)) << key;
        EXPECT_EQ(s.text(key, "missing"), "");
    }
    for (auto row : {setting::kLinksAndroid, setting::kLinksIos}) {
        for (auto link : {"fb_link", "twitter_link", "bitly_link", "rate_link", "more_link"}) {
            // A dot steps into a nested object, so each key names one link inside the platform's
            // row.
            std::string key = std::string(row) + "." + link;
            EXPECT_EQ(s.text(key, "missing"), "") << key;
        }
    }
    EXPECT_EQ(s.text("links.ios.rate_link1", "missing"), "");
    EXPECT_NE(s.text(setting::kLocalPlayerId), "");
    EXPECT_NE(s.text(setting::kLocalPlayerName), "");
    ASSERT_TRUE(s.has(setting::kSignInFails));
    // The fallback is true, so a false answer can only come from the file.
    EXPECT_FALSE(s.flag(setting::kSignInFails, true));
    NetworkLimits limits = s.networkLimits();
    EXPECT_EQ(limits.connectTimeoutMs, 15'000);
    EXPECT_EQ(limits.overallTimeoutMs, 120'000);
    EXPECT_EQ(limits.maxReplyBytes, 20 * 1024 * 1024);
}

TEST(Settings, OverrideFileReplacesTheShippedOneAndBadValuesGiveDefaults) {
    // Each limit is judged alone: 2500 is kept, while 1e30, too large for an integer, and -4 fall
    // back to 120000 ms and 20 MiB.
    std::string file = tempFile(R"({"servers":{"contest":"http://127.0.0.1:9"},
        "network":{"connectTimeoutMs":2500,"overallTimeoutMs":1e30,"maxReplyBytes":-4},
        "gameServices":{"achievements":{"MDV_HINT_USED":"svc-8"}}})");
    Settings s;
    ASSERT_TRUE(s.loadForLaunch(fs::path(kCheckedIn).parent_path(), file).ok());
    EXPECT_EQ(s.text(setting::kContestServer), "http://127.0.0.1:9");
    EXPECT_FALSE(s.has(setting::kContentServer));  // not merged with the shipped file
    EXPECT_EQ(s.achievementId("MDV_HINT_USED"), "svc-8");
    // An achievement the file does not list gives empty text, not an error.
    EXPECT_EQ(s.achievementId("MDV_5STAR_ALL"), "");
    NetworkLimits limits = s.networkLimits();
    EXPECT_EQ(limits.connectTimeoutMs, 2500);
    EXPECT_EQ(limits.overallTimeoutMs, 120'000);
    EXPECT_EQ(limits.maxReplyBytes, 20 * 1024 * 1024);
    fs::remove(file);

    std::string broken = tempFile("{ not json");
    // The same object was loaded successfully above. A failed load must not leave those values
    // behind, so the contest server is gone and the timeout is back at its default.
    EXPECT_FALSE(s.loadForLaunch("/nowhere", broken).ok());
    EXPECT_FALSE(s.has(setting::kContestServer));
    EXPECT_EQ(s.networkLimits().connectTimeoutMs, 15'000);
    fs::remove(broken);
    EXPECT_FALSE(s.loadForLaunch("/nowhere", "").ok());
}
