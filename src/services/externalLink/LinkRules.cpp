/*
 * Decides, without side effects, what each link and alert should lead to. linkTable copies the
 * settings into plain strings, the address functions build on that table, and plan combines them
 * into a LinkPlan for the caller to perform. An empty address is the common sign that nothing is
 * configured, and it travels through the plan unchanged. The alert functions are separate and
 * depend only on their arguments.
 */
#include "services/externalLink/LinkRules.h"

#include "platform/core/Settings.h"
#include "platform/net/Query.h"

namespace externallink {

LinkTable linkTable(const platform::Settings& s) {
    LinkTable t;
    t.fbLink = s.text("links.ios.fb_link");
    t.twitterLink = s.text("links.ios.twitter_link");
    t.bitlyLink = s.text("links.ios.bitly_link");
    t.rateLink = s.text("links.android.rate_link");
    t.rateLinkIos = s.text("links.ios.rate_link");
    t.moreGamesAndroid = s.text(platform::setting::kMoreGamesAndroid);
    t.moreGamesIos = s.text(platform::setting::kMoreGamesIos);
    // The trailing slashes are removed below because sharePage appends a path that begins with
    // one. A value of slashes alone ends up empty and so counts as not set.
    t.contentServer = s.text(platform::setting::kContentServer);
    while (!t.contentServer.empty() && t.contentServer.back() == '/') t.contentServer.pop_back();
    return t;
}

std::string sharePage(const LinkTable& links, const std::string& feed, const std::string& appId) {
    // A feed other than "FB" falls to the Twitter setting. A configured page is returned as it
    // stands, without the appID, feed and source parameters.
    const std::string& set = feed == "FB" ? links.fbLink : links.twitterLink;
    if (!set.empty()) return set;
    if (links.contentServer.empty()) return {};
    return platform::QueryBuilder(links.contentServer + "/appsharer/index.php")
        .param("appID", appId)
        .param("feed", feed)
        .param("source", "android")
        .str();
}

std::string moreGamesUrl(const LinkTable& links, const std::string& platform) {
    // Only the exact text "ios" selects the iOS page; any other platform gets the Android one.
    if (platform == "ios") return links.moreGamesIos;
    if (links.moreGamesAndroid.empty()) return {};
    // The maker's page learns which game and platform sent the player.
    return platform::QueryBuilder(links.moreGamesAndroid)
        .param("utm_source", "game")
        .param("utm_medium", "modivane_android")
        .param("utm_campaign", "android_more_games")
        .str();
}

std::string rateUrl(const LinkTable& links, const std::string& platform, const std::string& appId) {
    if (platform == "ios") return links.rateLinkIos;
    if (links.rateLink.empty()) return {};
    // The id is joined directly to the setting, so the setting has to end where the id belongs,
    // for example just after "id=".
    return links.rateLink + platform::percentEncode(appId);
}

const char* const kMailSubject = "Travel the world with your best friends!";
const char* const kMailBody =
    "Hi,\n"
    "\n"
    "I have just downloaded Modivane, a fashion-design game that takes you on a world tour: from "
    "one country to the next, with adventures on the way and outfits to design for every city.\n"
    "\n"
    "Come with me and design your own collection: it is more fun with friends!\n"
    "\n"
    "Get it from the app store.\n"
    "\n";

std::string mailLink(const std::string& shortLink) {
    // Subject and body are encoded one by one, so that the "&" and "=" between them remain
    // separators while those inside the texts do not. An empty short link leaves the body ending
    // after its blank line.
    return "mailto:?to=&subject=" + platform::percentEncode(kMailSubject) +
           "&body=" + platform::percentEncode(std::string(kMailBody) + shortLink);
}

// Works in two passes over the same link: the first adds reports that do not depend on the
// network, the second adds the actions. For RateUs offline the result is the "Rate Us" visit and
// the alert, with no reward, address or banner.
LinkPlan plan(Link link, bool online, const LinkTable& links, const std::string& platform,
              const std::string& appId) {
    LinkPlan p;
    // What goes out whether online or not.
    switch (link) {
        case Link::MoreGames:
            p.analytics.push_back({"More Games", "Tap"});
            break;
        case Link::Achievements:
            p.analytics.push_back({"Achievements", "Tap"});
            break;
        case Link::RateUs:
            p.visits.push_back({"Rate Us", {}});
            break;
        case Link::SignOut:
            p.visits.push_back({"Google Sign Out", {}});
            break;
        // The share links and SignIn report nothing at this stage; MailShare adds its visit in the
        // second pass, so it is reported only when online.
        default:
            break;
    }
    if (!online) {
        p.alert = true;
        return p;
    }
    switch (link) {
        case Link::MoreGames:
            p.resetBadge = true;
            p.url = moreGamesUrl(links, platform);
            break;
        case Link::Achievements:
            p.achievements = true;
            break;
        case Link::ShareFb:
            p.url = sharePage(links, "FB", appId);
            p.banner = true;
            break;
        case Link::ShareTweet:
            p.url = sharePage(links, "Tweet", appId);
            break;
        case Link::RateUs:
            p.rateReward = true;
            p.url = rateUrl(links, platform, appId);
            p.banner = true;
            break;
        case Link::MailShare:
            p.visits.push_back({"Share", {{"Source:", "Email Share"}}});
            p.url = mailLink(links.bitlyLink);
            p.banner = true;
            break;
        case Link::SignIn:
            p.signIn = true;
            break;
        case Link::SignOut:
            p.signOut = true;
            break;
    }
    return p;
}

std::string alertFrame(Alert alert, const std::string& gameMode) {
    switch (alert) {
        case Alert::NetConnection:
            // NetConnection in "Normal" mode gives the same frame as NetConnection1; in any other
            // mode it gives "failed".
            return gameMode == "Normal" ? "failed1" : "failed";
        case Alert::NetConnection1:
            return "failed1";
        case Alert::NoImage:
            return "voteAlert";
        case Alert::NoImageLB:
            return "leaderBoardAlert";
        case Alert::NoContest:
            return "contestAlert";
        case Alert::NoLeader:
            return "leaderAlert";
    }
    // Covers a value outside the enumerators, which the switch lets through.
    return "failed1";
}

bool alertReported(Alert alert) {
    return alert == Alert::NetConnection || alert == Alert::NetConnection1;
}

}  // namespace externallink
