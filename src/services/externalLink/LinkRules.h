#pragma once
// The rules of the buttons that lead out of the game (no display, no device): which address
// each one opens, what it reports before that, and what it does instead without a network; and
// which frame of the contest dialog each shared alert opens. ExternalLink carries the plans out;
// the settings popup, the hub, the intro screen and the rate-to-unlock popup reach it through the
// shell's services.
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Settings;
}

namespace externallink {

// The link table and the more-games pages, all settings (links.*), and the content server
// whose share page stands in for an empty share-page setting.
struct LinkTable {
    std::string fbLink;       // links.ios.fb_link
    std::string twitterLink;  // links.ios.twitter_link
    std::string bitlyLink;    // links.ios.bitly_link
    std::string rateLink;     // links.android.rate_link: followed by the application id
    std::string rateLinkIos;  // links.ios.rate_link
    std::string moreGamesAndroid;
    std::string moreGamesIos;
    std::string contentServer;  // servers.content
};
LinkTable linkTable(const platform::Settings& settings);

// The share page of a feed ("FB" or "Tweet"): the setting when given, else the content server's
// "/appsharer/index.php" with appID, feed and source; empty with neither.
std::string sharePage(const LinkTable& links, const std::string& feed, const std::string& appId);
// The more-games page of the platform (Android's with its campaign query); empty when not set.
std::string moreGamesUrl(const LinkTable& links, const std::string& platform);
// The store page to rate the game on: Android's page followed by the application id, iOS's
// review page; empty when not set.
std::string rateUrl(const LinkTable& links, const std::string& platform, const std::string& appId);

// The invitation mail: no recipient, the subject and the body with the short link at its end,
// percent-encoded so every mail program reads the whole text.
extern const char* const kMailSubject;
extern const char* const kMailBody;
std::string mailLink(const std::string& shortLink);

enum class Link { MoreGames, Achievements, ShareFb, ShareTweet, RateUs, MailShare, SignIn, SignOut };

// What one tap does, in this order: the analytics events and visit events that go out whether
// online or not, then either the no-internet alert or the rest.
struct LinkPlan {
    std::vector<std::pair<std::string, std::string>> analytics;  // category, action
    using VisitEvent = std::pair<std::string, std::vector<std::pair<std::string, std::string>>>;
    std::vector<VisitEvent> visits;
    bool alert = false;       // showNetConnectionAlert1 and nothing else
    bool resetBadge = false;  // the stored push badge cleared first
    bool rateReward = false;  // rateUsClick saved, every garment cut unlocked, the city map told
    bool achievements = false;
    bool signIn = false;
    bool signOut = false;
    std::string url;  // opened when not empty
    bool banner = false;
};
LinkPlan plan(Link link, bool online, const LinkTable& links, const std::string& platform,
              const std::string& appId);

// The contest dialog's frame of a shared alert. Only the two no-internet alerts send the
// analytics event "No internet pop-up", "Tap".
enum class Alert { NetConnection, NetConnection1, NoImage, NoImageLB, NoContest, NoLeader };
std::string alertFrame(Alert alert, const std::string& gameMode);
bool alertReported(Alert alert);

}  // namespace externallink
