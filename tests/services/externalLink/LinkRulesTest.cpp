// The outside links' rules: what each link does on line and off line, where the share pages
// come from, the invitation mail's encoding and the shared alerts' frames.
#include <gtest/gtest.h>

#include "platform/net/Query.h"
#include "services/externalLink/LinkRules.h"

using namespace externallink;

namespace {

// Every field is filled and no two addresses are alike, so a rule that reads the wrong field gives
// a visibly wrong address. rateLink ends in "id=" because the application id is appended to it,
// while rateLinkIos is complete as it stands.
LinkTable table() {
    LinkTable t;
    t.fbLink = "https://share.example/fb?appID=1";
    t.twitterLink = "https://share.example/tw?appID=1";
    t.bitlyLink = "https://s.example/mdv";
    t.rateLink = "https://store.example/details?id=";
    t.rateLinkIos = "https://store.example/ios/review";
    t.moreGamesAndroid = "https://maker.example/games";
    t.moreGamesIos = "https://maker.example/ios-games";
    t.contentServer = "https://content.example";
    return t;
}

using Events = std::vector<std::pair<std::string, std::string>>;

// Keeps the names and drops each visit's parameters; the mail visit's parameters are compared
// separately at the end of the first test.
std::vector<std::string> visitNames(const LinkPlan& p) {
    std::vector<std::string> names;
    for (const auto& v : p.visits) names.push_back(v.first);
    return names;
}

}  // namespace

TEST(LinkRules, EachLinkOnLineAndOffLine) {
    // The rows are filled by position, and the four flags in the middle are all bool, so swapping
    // two of them would still compile.
    struct Row {
        Link link;
        bool online;
        std::string url;  // "" none; "mailto:" any mail link
        bool alert, banner, resetBadge, rateReward;
        Events analytics;
        std::vector<std::string> visits;
    };
    // The configured address followed by the tracking values, which rateUrl and the share pages do
    // not get.
    const std::string more =
        "https://maker.example/"
        "games?utm_source=game&utm_medium=modivane_android&utm_campaign=android_more_games";
    // Off line each row has an alert and no address, banner, badge reset or reward. What is still
    // reported differs: More Games and Achievements keep their tap, Rate Us and Sign Out keep
    // their visit, but Mail Share reports its visit only on line. On-line Sign In has no row, as
    // its effect is a flag checked after the loop.
    const std::vector<Row> rows = {
        {Link::MoreGames, true, more, false, false, true, false, {{"More Games", "Tap"}}, {}},
        {Link::MoreGames, false, "", true, false, false, false, {{"More Games", "Tap"}}, {}},
        {Link::Achievements, true, "", false, false, false, false, {{"Achievements", "Tap"}}, {}},
        {Link::Achievements, false, "", true, false, false, false, {{"Achievements", "Tap"}}, {}},
        {Link::ShareFb, true, "https://share.example/fb?appID=1", false, true, false, false, {}, {}},
        {Link::ShareFb, false, "", true, false, false, false, {}, {}},
        {Link::ShareTweet, true, "https://share.example/tw?appID=1", false, false, false, false, {}, {}},
        {Link::ShareTweet, false, "", true, false, false, false, {}, {}},
        {Link::RateUs,
         true,
         "https://store.example/details?id=com.app",
         false,
         true,
         false,
         true,
         {},
         {"Rate Us"}},
        {Link::RateUs, false, "", true, false, false, false, {}, {"Rate Us"}},
        {Link::MailShare, true, "mailto:", false, true, false, false, {}, {"Share"}},
        {Link::MailShare, false, "", true, false, false, false, {}, {}},
        {Link::SignIn, false, "", true, false, false, false, {}, {}},
        {Link::SignOut, false, "", true, false, false, false, {}, {"Google Sign Out"}},
        {Link::SignOut, true, "", false, false, false, false, {}, {"Google Sign Out"}},
    };
    for (const Row& r : rows) {
        const LinkPlan p = plan(r.link, r.online, table(), "android", "com.app");
        // Names the row in every failure of this turn, since the checks themselves show only the
        // differing values.
        SCOPED_TRACE(testing::Message() << int(r.link) << (r.online ? " on line" : " off line"));
        // rfind with position 0 can match only at the very start, so this is a prefix test. The
        // rest of the mail address is left to the mail test below.
        if (r.url == "mailto:")
            EXPECT_EQ(p.url.rfind("mailto:?to=&subject=", 0), 0u) << p.url;
        else
            EXPECT_EQ(p.url, r.url);
        EXPECT_EQ(p.alert, r.alert);
        EXPECT_EQ(p.banner, r.banner);
        EXPECT_EQ(p.resetBadge, r.resetBadge);
        EXPECT_EQ(p.rateReward, r.rateReward);
        EXPECT_EQ(p.analytics, r.analytics);
        EXPECT_EQ(visitNames(p), r.visits);
    }
    // These flags have no column in the table. Sign Out is checked both ways because its visit is
    // reported on and off line, but the sign-out itself is planned only on line.
    EXPECT_TRUE(plan(Link::SignIn, true, table(), "android", "x").signIn);
    EXPECT_TRUE(plan(Link::SignOut, true, table(), "android", "x").signOut);
    EXPECT_FALSE(plan(Link::SignOut, false, table(), "android", "x").signOut);
    EXPECT_TRUE(plan(Link::Achievements, true, table(), "android", "x").achievements);
    const LinkPlan mail = plan(Link::MailShare, true, table(), "android", "x");
    // Stops here if there is no visit, as the next line reads the first one.
    ASSERT_EQ(mail.visits.size(), 1u);
    // The colon belongs to the key, which is why the recorded call in ExternalLinkTest reads
    // "Source:=Email Share".
    EXPECT_EQ(mail.visits[0].second, (Events{{"Source:", "Email Share"}}));
}

TEST(LinkRules, AddressesByPlatformAndFromTheContentServer) {
    LinkTable t = table();
    // The application id is ignored on ios: "com.app" does not appear in the result.
    EXPECT_EQ(rateUrl(t, "ios", "com.app"), "https://store.example/ios/review");
    EXPECT_EQ(moreGamesUrl(t, "ios"), "https://maker.example/ios-games");
    // An application id cannot add to the store's query.
    EXPECT_EQ(rateUrl(t, "android", "a&b=c"), "https://store.example/details?id=a%26b%3Dc");
    // Without share-page settings the content server's share page, with the values encoded.
    t.fbLink.clear();
    // Both are cleared because each feed looks at its own setting first; one left set would win
    // over the content server.
    t.twitterLink.clear();
    // The space in "mdv app" must arrive as %20, not as a plus sign.
    EXPECT_EQ(sharePage(t, "FB", "mdv app"),
              "https://content.example/appsharer/index.php?appID=mdv%20app&feed=FB&source=android");
    EXPECT_EQ(sharePage(t, "Tweet", "mdv"),
              "https://content.example/appsharer/index.php?appID=mdv&feed=Tweet&source=android");
    // Nothing set: nothing to open.
    LinkTable none;
    // An unset base must not leave a fragment behind, such as a path without a server, a bare
    // "mdv" or a query with nothing before it.
    EXPECT_EQ(sharePage(none, "FB", "mdv"), "");
    EXPECT_EQ(rateUrl(none, "android", "mdv"), "");
    EXPECT_EQ(moreGamesUrl(none, "android"), "");
}

TEST(LinkRules, MailLinkCarriesTheInvitationEncoded) {
    // The short link has its own "?", "&" and "=", the characters that would end or split the body
    // field if they went in raw.
    const std::string link = mailLink("https://s.example/mdv?x=1&y=2");
    const std::string head = "mailto:?to=&subject=";
    ASSERT_EQ(link.rfind(head, 0), 0u);
    const auto bodyAt = link.find("&body=");
    // Guards the offsets below: with npos, bodyAt + 6 would wrap round to 5 and cut the body out
    // of the wrong place.
    ASSERT_NE(bodyAt, std::string::npos);
    // One "&" between the fields and none inside them; no raw space or line break.
    EXPECT_EQ(link.find_first_of(" \n\r?", head.size()), std::string::npos);
    // The search starts one past the separator's own "&", so a hit could only come from inside the
    // body.
    EXPECT_EQ(link.find('&', bodyAt + 1), std::string::npos);
    // The subject is what lies between the end of head and "&body=".
    EXPECT_EQ(platform::percentDecode(link.substr(head.size(), bodyAt - head.size())), kMailSubject);
    // 6 is the length of "&body=". After decoding, the link's %26 is "&" again, so the next line
    // can compare with the plain address.
    const std::string body = platform::percentDecode(link.substr(bodyAt + 6));
    EXPECT_EQ(body, std::string(kMailBody) + "https://s.example/mdv?x=1&y=2");
    // The short link follows the closing line after an empty line.
    EXPECT_NE(body.find("app store.\n\nhttps://"), std::string::npos);
}

TEST(LinkRules, AlertFrames) {
    struct Row {
        Alert alert;
        std::string mode, frame;
        bool reported;
    };
    // NetConnection is the alert whose frame changes with the mode here: "failed1" in Normal,
    // "failed" in Challenge. NetConnection1 keeps "failed1" in both. Both are reported; the four
    // image, contest and leader alerts are not.
    for (const Row& r : std::vector<Row>{{Alert::NetConnection, "Normal", "failed1", true},
                                         {Alert::NetConnection, "Challenge", "failed", true},
                                         {Alert::NetConnection1, "Normal", "failed1", true},
                                         {Alert::NetConnection1, "Challenge", "failed1", true},
                                         {Alert::NoImage, "Challenge", "voteAlert", false},
                                         {Alert::NoImageLB, "Challenge", "leaderBoardAlert", false},
                                         {Alert::NoContest, "Normal", "contestAlert", false},
                                         {Alert::NoLeader, "Challenge", "leaderAlert", false}}) {
        EXPECT_EQ(alertFrame(r.alert, r.mode), r.frame) << int(r.alert) << " " << r.mode;
        // Takes no mode, so both rows of one alert must expect the same answer.
        EXPECT_EQ(alertReported(r.alert), r.reported) << int(r.alert);
    }
}
