// The running-contest list merged into the saved contest records: the expiry, new records, the two
// lists and the refresh, the replies that must change nothing, the kinds of a contest, the amounts
// and the model number.
#include <gtest/gtest.h>

#include <set>

#include "contests/ContestFixture.h"
#include "contests/ContestRows.h"

using contesttest::CleanState;
using contesttest::contestRow;
using contesttest::json;
using contesttest::reply;

namespace {

// Each test sets up saved state, runs one merge and reads the state back. store writes records
// straight into GameObj's static map and id list, ChallengeHelper::getContestValue is handed a
// reply body as text, and the same statics are compared afterwards. Because that state is global,
// a CleanState has to exist before the first store call: its constructor resets what store writes.
// Stored records get different prizes from the reply's rows, which is how a surviving record is
// told from a rebuilt one. The later tests call the row, kind, amount and model-number functions
// directly.
struct Stored {
    std::string id;
    int contestEnd = 3600;
    int votingEnd = 7200;
    bool started = false;
    // False leaves the record in the map but keeps its id out of runningContestIDs, the state of a
    // contest that an earlier reply dropped from the list.
    bool listed = true;
    int submission = 0;
};

// Builds the record through the row reader and newRecord, then overwrites the parts a case varies.
// The row uses n = 9, so its first prize is 100 * 9 * (11 - 1) = 9000 coins, while a reply row
// with the default n = 1 gives 1000. The two 1s passed as times are placeholders, replaced just
// below.
void store(const Stored& s) {
    // The fixed seed makes whatever newRecord draws the same on each run.
    platform::Random random(1);
    ContestRecord record = contests::newRecord(*contests::readContestRow(contestRow(s.id, 1, 1, 9)), random);
    record.contestEnd = s.contestEnd;
    record.votingEnd = s.votingEnd;
    record.challengeStarted = s.started;
    record.submission = s.submission;
    record.theme = "stored " + s.id;
    // Progress that no row can supply: a new record has the status "start" and the row's four
    // garments, so "production" and a list of two show that the entry itself survived.
    if (s.started) {
        record.outfits["dress"].status = "production";
        record.allItem = {"dress", "shoes"};
        record.orderLength = 2;
    }
    GameObj::runningContest[s.id] = record;
    if (s.listed) GameObj::runningContestIDs.push_back(s.id);
}

// "yes" in special_event is what puts the id into SpclRunningContestIDs as well as the ordinary
// list.
json fashionRow(const std::string& id) {
    json row = contestRow(id);
    row["special_event"] = "yes";
    return row;
}

// A row without prizes is refused by the reader, and the merge takes no row from that point on.
json badRow(const std::string& id) {
    json row = contestRow(id);
    row.erase("prizes");
    return row;
}

// A std::map iterates in key order, so the result is sorted by id, while runningContestIDs follows
// the reply's order. One case expects ids B, A and records A, B for this reason.
std::vector<std::string> keysOf(const std::map<std::string, ContestRecord>& records) {
    std::vector<std::string> out;
    for (const auto& [id, r] : records) out.push_back(id);
    return out;
}

TEST(ContestMerge, RepliesMergedIntoTheRecords) {
    using Ids = std::vector<std::string>;
    struct Case {
        const char* what;
        std::vector<Stored> stored;
        std::string reply;
        Ids ids;
        Ids fashion;
        Ids records;     // every stored record afterwards, in id order
        Ids keptStored;  // records that are still the stored ones (theme "stored ...")
        int total;
    };
    // No case expects a total of 5 after a merge, so a counter still at 5 means the reply was
    // ignored.
    const int before = 5;  // totalNoTheme before the reply
    // The cases pin when a stored record goes. With A and B stored and two rows in the reply, the
    // expired B is removed. With B alone stored and two rows, the stored list is the shorter one,
    // so no expiry runs and B keeps its record. An entered contest that the reply still lists
    // keeps its record even when expired, while one not entered is built again. Unlisted records
    // stay until their contest comes back, and are then replaced unless entered.
    const Case cases[] = {
        {"stored A, B with B expired, reply A, C",
         {{"A", 3600, 7200, true}, {"B", 0, 7200}},
         reply(json::array({contestRow("A"), contestRow("C")})),
         {"A", "C"},
         {},
         {"A", "C"},
         {"A"},
         2},
        {"voting over counts as expired too",
         {{"A", 3600, 0}, {"B", 3600, 7200}},
         reply(json::array({contestRow("B"), contestRow("C")})),
         {"B", "C"},
         {},
         {"B", "C"},
         {"B"},
         2},
        {"stored B expired, reply A, B: shorter stored list, no expiry",
         {{"B", 0, 7200}},
         reply(json::array({contestRow("A"), contestRow("B")})),
         {"A", "B"},
         {},
         {"A", "B"},
         {"B"},
         2},
        {"no rows as the empty text: listed records go, unlisted stay",
         {{"A"}, {"B", 0, 0}, {"Z", 3600, 7200, true, false}},
         reply(""),
         {},
         {},
         {"Z"},
         {"Z"},
         0},
        {"no rows as an empty list", {{"A", 3600, 7200, true}}, reply(json::array()), {}, {}, {}, {}, 0},
        {"a fashion-week row is in both lists",
         {},
         reply(json::array({contestRow("A"), fashionRow("F"), fashionRow("G")})),
         {"A", "F", "G"},
         {"F", "G"},
         {"A", "F", "G"},
         {},
         3},
        {"a bad row in the middle: the rows before it are the reply",
         {{"A"}, {"S", 3600, 7200, false, false}},
         reply(json::array({contestRow("A"), badRow("B"), contestRow("C")})),
         {"A"},
         {},
         {"A", "S"},
         {"A", "S"},
         1},
        {"a row that is not an object",
         {},
         reply(json::array({contestRow("A"), 7, contestRow("C")})),
         {"A"},
         {},
         {"A"},
         {},
         1},
        {"a bad first row changes nothing",
         {{"A", 0, 0, true}, {"B"}},
         reply(json::array({badRow("C"), contestRow("A")})),
         {"A", "B"},
         {},
         {"A", "B"},
         {"A", "B"},
         before},
        {"a word changes nothing",
         {{"A", 0, 0, true}, {"B"}},
         reply("error"),
         {"A", "B"},
         {},
         {"A", "B"},
         {"A", "B"},
         before},
        {"not JSON changes nothing",
         {{"A", 0, 0, true}},
         "<html>busy</html>",
         {"A"},
         {},
         {"A"},
         {"A"},
         before},
        {"no result changes nothing",
         {{"A"}},
         json{{"status", "ok"}}.dump(),
         {"A"},
         {},
         {"A"},
         {"A"},
         before},
        {"a result that is an object changes nothing",
         {{"A"}},
         reply(json{{"0", contestRow("B")}}),
         {"A"},
         {},
         {"A"},
         {"A"},
         before},
        {"an entered contest expired on the device but still listed keeps its record",
         {{"A", 0, 0, true}, {"B"}},
         reply(json::array({contestRow("A"), contestRow("B")})),
         {"A", "B"},
         {},
         {"A", "B"},
         {"A", "B"},
         2},
        {"a contest not entered, expired and still listed, is made anew",
         {{"A", 0, 7200, false, true, 2}, {"B"}},
         reply(json::array({contestRow("A"), contestRow("B")})),
         {"A", "B"},
         {},
         {"A", "B"},
         {"B"},
         2},
        {"an entered contest left unlisted keeps its record when it comes back",
         {{"A", 3600, 7200, true, false}, {"B"}},
         reply(json::array({contestRow("B"), contestRow("A")})),
         {"B", "A"},
         {},
         {"A", "B"},
         {"A", "B"},
         2},
        {"a record left unlisted and not entered is replaced when its contest comes back",
         {{"A", 3600, 7200, false, false}},
         reply(json::array({contestRow("A")})),
         {"A"},
         {},
         {"A"},
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made inside the loop and ahead of store, so each case starts from reset statics and its
        // destructor clears them before the next.
        CleanState clean;
        for (const Stored& s : c.stored) store(s);
        GameObj::totalNoTheme = before;
        GameObj::SpclRunningContestIDs = {};
        ChallengeHelper::getContestValue(c.reply);
        EXPECT_EQ(GameObj::runningContestIDs, c.ids);
        EXPECT_EQ(GameObj::SpclRunningContestIDs, c.fashion);
        EXPECT_EQ(keysOf(GameObj::runningContest), c.records);
        // Stored records carry prizes of their own; a new record has the reply's.
        Ids kept;
        // The prizes serve as the mark because a merge leaves them alone on a kept record. The
        // theme would not do, since the reply's text overwrites it. A rebuilt record has 1000
        // here.
        for (const auto& [id, r] : GameObj::runningContest)
            if (r.prizes.at("prize1").C == 9000) kept.push_back(id);
        EXPECT_EQ(kept, c.keptStored);
        EXPECT_EQ(int(GameObj::totalNoTheme), c.total);
        // A stored entry that stays keeps everything the player did.
        for (const Stored& s : c.stored) {
            auto it = GameObj::runningContest.find(s.id);
            // Entries that were not started have no progress to lose, and a started one may
            // rightly be gone, as after the empty list; its absence is already covered by the
            // comparison of the records.
            if (!s.started || it == GameObj::runningContest.end()) continue;
            EXPECT_TRUE(it->second.challengeStarted) << s.id;
            EXPECT_EQ(it->second.outfits.at("dress").status, "production") << s.id;
            EXPECT_EQ(it->second.allItem, (Ids{"dress", "shoes"})) << s.id;
        }
    }
}

// The two rows use n = 2 and n = 3, so a record filled from the wrong row shows up in its amounts.
// B is stored with its contest time at 0, yet it stays: it was entered, and one stored id is fewer
// than two rows.
TEST(ContestMerge, EveryListedRecordTakesItsOwnRowAndKeepsWhatTheReplyNeverRefreshes) {
    CleanState clean;
    store({"B", 0, 7200, true});
    ContestRecord& stored = GameObj::runningContest["B"];
    // These three values have no key in a contest row, so the merge could only lose them, not
    // restore them.
    stored.custNo = 17;
    stored.coinSpent = 240;
    stored.challengeOver = true;
    json a = contestRow("A", 100, 200, 2);
    json b = contestRow("B", 300, 400, 3);
    b["theme"] = "New B";
    b["canvases"] = "skirt and bag";
    b["event_promo"] = "promo/B.png";
    ChallengeHelper::getContestValue(reply(json::array({a, b})));

    const ContestRecord& ra = GameObj::runningContest.at("A");
    EXPECT_EQ(ra.contestEnd, 100);
    EXPECT_EQ(ra.votingEnd, 200);
    // With n = 2 the fee is 2 and 50 * 2 = 100, the first prize has 2 * (11 - 1) = 20 in G, and
    // the tenth has 100 * 2 * (11 - 10) = 200 in C.
    EXPECT_EQ(ra.cost.G, 2);
    EXPECT_EQ(ra.cost.C, 100);
    EXPECT_EQ(ra.prizes.at("prize1").G, 20);
    EXPECT_EQ(ra.prizes.at("prize10").C, 200);
    EXPECT_EQ(ra.theme, "Theme A");
    EXPECT_EQ(ra.description, "About A");
    EXPECT_EQ(ra.themeBG, "bg/A.png");
    EXPECT_EQ(ra.eventType, "2");
    EXPECT_EQ(ra.beachwear, "no");
    EXPECT_FALSE(ra.challengeStarted);
    EXPECT_FALSE(ra.challengeOver);
    EXPECT_EQ(ra.submission, 0);
    EXPECT_EQ(ra.coinSpent, 0);
    EXPECT_EQ(ra.allItem, (std::vector<std::string>{"dress", "top", "pant", "shoes"}));
    EXPECT_EQ(ra.origItem, ra.allItem);
    EXPECT_EQ(ra.orderLength, 4);
    // A new record has an outfit for each of the eleven garment kinds, not just for the four that
    // the contest asks for.
    EXPECT_EQ(ra.outfits.size(), 11u);
    for (const auto& [kind, o] : ra.outfits) EXPECT_EQ(o.status, "start") << kind;

    const ContestRecord& rb = GameObj::runningContest.at("B");
    EXPECT_EQ(rb.contestEnd, 300) << "the reply's times";
    EXPECT_EQ(rb.votingEnd, 400);
    EXPECT_EQ(rb.cost.C, 150) << "the fee is refreshed";
    EXPECT_EQ(rb.votingPrize.C, 30);
    EXPECT_EQ(rb.theme, "New B");
    EXPECT_EQ(rb.eventPromo, "promo/B.png");
    // origItem follows the reply's canvases while allItem keeps the garments of the entry, so the
    // two may differ once a contest has been entered.
    EXPECT_EQ(rb.origItem, (std::vector<std::string>{"skirt", "bag"}));
    EXPECT_EQ(rb.prizes.at("prize1").C, 9000) << "prizes stay as the record was made";
    EXPECT_EQ(rb.allItem, (std::vector<std::string>{"dress", "shoes"})) << "the entry's garments stay";
    EXPECT_EQ(rb.orderLength, 2);
    EXPECT_EQ(rb.custNo, 17);
    EXPECT_EQ(rb.coinSpent, 240);
    EXPECT_TRUE(rb.challengeOver);
    EXPECT_EQ(rb.outfits.at("dress").status, "production");
}

// A kind counts when its name occurs anywhere in the text, so "pants" gives pant and "shorts"
// gives short, whatever stands between the words. The match is case-sensitive, and the result
// follows the fixed order of kinds: "bag|scarf|jacket|skirt" comes out as skirt, scarf, jacket,
// bag.
TEST(ContestMerge, KindsFollowTheFixedOrderWhateverTheText) {
    using Kinds = std::vector<std::string>;
    const std::pair<const char*, Kinds> cases[] = {
        {"shoes,pants,top", {"top", "pant", "shoes"}},
        {"dress", {"dress"}},
        {"", {}},
        {"shorts and a beachwear sarong", {"short", "beachwear", "sarong"}},
        {"bag|scarf|jacket|skirt", {"skirt", "scarf", "jacket", "bag"}},
        {"DRESS", {}},
        {"dress,top,pant,skirt,short,scarf,jacket,beachwear,sarong,shoes,bag", GameObj::allItem},
    };
    for (const auto& [text, kinds] : cases) EXPECT_EQ(contests::kindsOf(text), kinds) << text;
}

TEST(ContestMerge, AmountsAreWholeAndNotNegative) {
    struct Case {
        json g;
        int expected;
    };
    // A whole number passes in any form, as 7.0 or "12"; a fraction, a negative, a partly numeric
    // text or another type reads as 0. Large values stop at 2147483647: 4294967296 is 2 to the
    // power 32, which a plain cut to 32 bits would turn into 0.
    const Case cases[] = {
        {5, 5},
        {0, 0},
        {-3, 0},
        {2.5, 0},
        {7.0, 7},
        {"12", 12},
        {"12a", 0},
        {"", 0},
        {nullptr, 0},
        {true, 0},
        {json::array(), 0},
        {4294967296, 2147483647},
        {"99999999999", 2147483647},
        {1e300, 2147483647},
    };
    for (const Case& c : cases) {
        auto pair = contests::readAmountPair(json{{"fee", {{"g", c.g}, {"c", 1}}}}, "fee");
        ASSERT_TRUE(pair);
        EXPECT_EQ(pair->G, c.expected) << c.g.dump();
        EXPECT_EQ(pair->C, 1);
    }
    // A missing part reads as 0 and the pair still exists, whereas a value that is not an object
    // gives no pair at all.
    EXPECT_EQ(contests::readAmountPair(json{{"fee", {{"c", 4}}}}, "fee")->G, 0) << "a missing part";
    EXPECT_FALSE(contests::readAmountPair(json{{"fee", 4}}, "fee")) << "not a pair";
    // The last argument selects the capital keys G and C.
    EXPECT_EQ(contests::readAmountPair(json{{"w", {{"G", 2}, {"C", 3}}}}, "w", true)->C, 3);

    // The true sum, 2147484000, does not fit an int; the addition stops at the largest value
    // instead of overflowing.
    EXPECT_EQ(contests::addAmount(2147483000, 1000), 2147483647);
    EXPECT_EQ(contests::addAmount(100, 23), 123);
}

// Times follow other rules than amounts. A negative one is kept, since it tells how long ago the
// end was, and a time that is not a number refuses the whole row instead of reading as 0.
TEST(ContestMerge, TimesKeepTheirSignAndNumbersMayBeText) {
    json row = contestRow("A");
    row["contest_end"] = -40;
    row["voting_ends_in_minutes"] = "86400";
    row["contest_id"] = 42;
    auto r = contests::readContestRow(row);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->contest_end, -40);
    EXPECT_EQ(r->voting_ends_in_minutes, 86400);
    EXPECT_EQ(r->contest_id, "42");
    row["contest_end"] = "soon";
    EXPECT_FALSE(contests::readContestRow(row));
    // Texts that are absent read as empty; the contest is still listed.
    json sparse = contestRow("B");
    for (const char* key : {"theme", "theme_description", "event_promo", "event_types", "beachwear"})
        sparse.erase(key);
    auto s = contests::readContestRow(sparse);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->theme, "");
    EXPECT_EQ(s->event_types, "");
    // Each pass starts from a full row and removes one key, so a refusal can only come from that
    // key.
    for (const char* key : {"contest_id", "cost_to_enter", "award_for_voting", "canvases", "contest_end",
                            "voting_ends_in_minutes"}) {
        json missing = contestRow("C");
        missing.erase(key);
        EXPECT_FALSE(contests::readContestRow(missing)) << key;
    }
    // All ten ranks are needed; nine of them refuse the row.
    json oneRankShort = contestRow("D");
    oneRankShort["prizes"].erase("10");
    EXPECT_FALSE(contests::readContestRow(oneRankShort));
}

// A source that answers the values it was given, in turn.
struct FixedRandom : platform::Random {
    explicit FixedRandom(std::vector<double> v) : values(std::move(v)) {}
    // The index wraps round, so five values serve any number of draws. The list must not be empty,
    // or the modulo divides by zero.
    double next() override { return values[i++ % values.size()]; }
    std::vector<double> values;
    size_t i = 0;
};

TEST(ContestMerge, TheModelNumberIsDrawnFromTheInstalledSource) {
    FixedRandom fixed({0.0, 0.5, 0.999999, 0.0147, 0.0148});
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) drawn.push_back(contests::drawCustNo(fixed));
    // The results fit 1 + round(34 * v): 0.5 gives 1 + 17 = 18, 0.0147 gives 0.4998, rounded to 0,
    // so 1, and 0.0148 gives 0.5032, rounded to 1, so 2. The last two values sit on either side of
    // that rounding step.
    EXPECT_EQ(drawn, (std::vector<int>{1, 18, 35, 1, 2}));

    // The same seed gives the same models for the same reply.
    auto models = [](uint64_t seed) {
        CleanState clean;
        platform::Random random(seed);
        // getContestValue takes no random source as an argument, so the seeded one has to be
        // installed before the call. It is removed when the lambda ends.
        platform::Random::Scope installed(random);
        json rows = json::array();
        // Eight new contests, a to h, mean eight model numbers to compare, which makes an
        // accidental match between two seeds unlikely.
        for (char id = 'a'; id < 'i'; ++id) rows.push_back(contestRow(std::string(1, id)));
        ChallengeHelper::getContestValue(reply(rows));
        std::vector<int> out;
        for (const std::string& id : GameObj::runningContestIDs)
            out.push_back(GameObj::runningContest[id].custNo);
        return out;
    };
    EXPECT_EQ(models(7), models(7));
    EXPECT_NE(models(7), models(8));

    platform::Random random(3);
    std::set<int> seen;
    // By the rounding above, models 1 and 35 come up half as often as the others, about 73 times
    // in 5000 draws, so the count is large enough to meet all 35. The fixed seed keeps the outcome
    // repeatable.
    for (int i = 0; i < 5000; ++i) {
        const int n = contests::drawCustNo(random);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 35);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 35u);
}

}  // namespace
