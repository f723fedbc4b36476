// The rules the contest lists, the contest order board and the contest dialog share: how far an entry
// has come, the time text of the lists, the fee's state and price frames.
#include <gtest/gtest.h>

#include "contests/rules/ContestEntry.h"

namespace {

struct Garment {
    std::string kind, status;
};

ContestRecord entry(const std::vector<Garment>& garments) {
    ContestRecord r;
    for (const Garment& g : garments) {
        r.allItem.push_back(g.kind);
        r.outfits[g.kind].status = g.status;
    }
    r.orderLength = int32_t(r.allItem.size());
    return r;
}

}  // namespace

TEST(ContestEntry, ProgressDecidesSubmitAndTheReOpen) {
    struct Case {
        std::string name;
        std::vector<Garment> garments;
        bool drawing;     // Submit on the lists
        bool afterReady;  // the lists re-open after a garment turned ready
    };
    const std::vector<Case> cases = {
        // (the re-open test runs only after a garment turned ready, never on an entry all at start)
        {"all at start", {{"dress", "start"}, {"shoes", "start"}}, false, true},
        {"dress ready, scarf at start", {{"dress", "ready"}, {"scarf", "start"}}, true, true},
        {"dress ready, shoes in production", {{"dress", "ready"}, {"shoes", "production"}}, false, false},
        {"dress and scarf ready, shoes in production",
         {{"dress", "ready"}, {"scarf", "ready"}, {"shoes", "production"}},
         false,
         true},
        {"beachwear ready alone", {{"beachwear", "ready"}}, true, true},
        {"dress in production", {{"dress", "production"}, {"shoes", "start"}}, false, false},
        {"top and pant ready, shoes in production",
         {{"top", "ready"}, {"pant", "ready"}, {"shoes", "production"}},
         true,
         true},
        {"top and pant ready, shoes and bag in production",
         {{"top", "ready"}, {"pant", "ready"}, {"shoes", "production"}, {"bag", "production"}},
         false,
         true},
        {"top and pant ready, three in production",
         {{"top", "ready"},
          {"pant", "ready"},
          {"shoes", "production"},
          {"bag", "production"},
          {"scarf", "production"}},
         false,
         false},
        {"top ready, pant at start", {{"top", "ready"}, {"pant", "start"}}, false, true},
        {"top ready, pant in production", {{"top", "ready"}, {"pant", "production"}}, false, false},
        {"a top without a second garment", {{"top", "ready"}}, false, true},
        {"pant first, ready", {{"pant", "ready"}, {"shoes", "start"}}, false, true},
        {"pant first, shoes in production", {{"pant", "ready"}, {"shoes", "production"}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const contests::EntryProgress p = contests::entryProgress(entry(c.garments));
        EXPECT_EQ(p.completeForDrawing(), c.drawing);
        EXPECT_EQ(p.completeAfterReady(), c.afterReady);
    }
}

// The entry is the first orderLength kinds; a kind the record has no outfit for counts at "start".
TEST(ContestEntry, EntryIsTheFirstOrderLengthKinds) {
    ContestRecord r = entry({{"dress", "ready"}, {"shoes", "production"}});
    r.orderLength = 1;
    EXPECT_EQ(contests::entryKinds(r), std::vector<std::string>{"dress"});
    EXPECT_TRUE(contests::entryProgress(r).completeForDrawing());
    r.orderLength = 5;
    EXPECT_EQ(contests::entryKinds(r).size(), 2u);
    r.outfits.erase("shoes");
    EXPECT_EQ(contests::statusOf(r, "shoes"), "start");
}

TEST(ContestEntry, TimeText) {
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {48 * 3600, "2 Days"},     {48 * 3600 - 1, "47:59:59"},
        {48 * 3600 + 1, "2 Days"}, {100 * 3600, "4 Days"},
        {24 * 3600, "24:00:00"},   {3600, "01:00:00"},
        {3599, "00:59:59"},        {61, "00:01:01"},
        {0, "00:00:00"},           {-5, "00:00:00"},
        {-90'000, "00:00:00"},     {72 * 3600 - 1, "2 Days"},
    };
    for (const auto& [t, text] : cases) EXPECT_EQ(contests::timeText(t), text) << t;
}

TEST(ContestEntry, FeeStateAndPriceFrames) {
    struct Case {
        GemCoinAmount fee;
        std::string state;
        int frame;
    };
    const std::vector<Case> cases = {
        {{0, 0}, "deductionFreeAlert", 1},
        {{0, 150}, "deductionAlert", 1},
        {{4, 0}, "deductionAlert", 2},
        {{5, 100}, "deductionAlert", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(contests::feeStateLabel(c.fee), c.state);
        EXPECT_EQ(contests::priceFrame(c.fee), c.frame);
    }
}
