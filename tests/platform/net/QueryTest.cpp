/*
 * Tables of input and exact output pin down how text becomes part of a URL or a form body. Percent
 * encoding is checked in both directions, then the query builder and the form encoder are checked
 * with values that need escaping. The builder picks its separator from the text it already holds,
 * so the order of its chained calls decides the result.
 */
#include <gtest/gtest.h>

#include "platform/net/Query.h"

using namespace platform;

TEST(PercentEncoding, KeepsOnlyUnreservedCharacters) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"&=?#+/%", "%26%3D%3F%23%2B%2F%25"},
        {"image_id,12,vote,7,", "image_id%2C12%2Cvote%2C7%2C"},
        {"top|pant", "top%7Cpant"},
        {"\xC3\xBC", "%C3%BC"},
        {std::string("\0\n", 2), "%00%0A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(percentEncode(c.in), c.out) << c.in;
        // Each row is read backwards too, so an escape must decode to the same bytes, including
        // the NUL in the last row.
        EXPECT_EQ(percentDecode(c.out), c.in) << c.out;
    }
}

TEST(PercentEncoding, DecodeRoundTripsEveryByteAndKeepsBrokenEscapes) {
    std::string all;
    // The counter is an int because a char could not reach 256 and end the loop.
    for (int i = 0; i < 256; ++i) all.push_back(char(i));
    EXPECT_EQ(percentDecode(percentEncode(all)), all);
    // Neither "%zz" nor the cut-off "%4" has two hex digits, so both come back as they were.
    EXPECT_EQ(percentDecode("%zz%4"), "%zz%4");
    EXPECT_EQ(percentDecode("100%"), "100%");
    // Lower-case hex is accepted, and a plus sign stays a plus instead of turning into a space.
    EXPECT_EQ(percentDecode("a+b%2b"), "a+b+");
}

TEST(QueryBuilder, JoinsParametersInTheFormTheBaseImplies) {
    struct Case {
        const char* what;
        std::string built, expected;
    } cases[] = {
        {"plain path starts a query",
         QueryBuilder("https://h/contest_schedules").param("game_id", "g 1").param("user_id", "").str(),
         "https://h/contest_schedules?game_id=g%201&user_id="},
        {"base with a query continues it",
         QueryBuilder("https://h/games/init?game_id=x").param("lang", "en").str(),
         "https://h/games/init?game_id=x&lang=en"},
        {"path in the &key= form keeps having no question mark",
         QueryBuilder("https://h/uploads/forvote&contest_id=")
             .value("7&user_id=evil")
             .param("user_id", "p1")
             .param("page_no", 2)
             .str(),
         "https://h/uploads/forvote&contest_id=7%26user_id%3Devil&user_id=p1&page_no=2"},
        {"literal pieces stay as given",
         QueryBuilder("https://h/uploads/leaderboard")
             .literal("&contest_id=")
             .value(42)
             .literal("&lang=")
             .value("pt")
             .str(),
         "https://h/uploads/leaderboard&contest_id=42&lang=pt"},
        {"trailing separator is reused", QueryBuilder("https://h/x?").param("a", "1").str(),
         "https://h/x?a=1"},
        {"keys are encoded too", QueryBuilder("http://h/").param("a b", "c").str(), "http://h/?a%20b=c"},
        {"negative numbers", QueryBuilder("http://h/p").param("coin_balance", int64_t(-5)).str(),
         "http://h/p?coin_balance=-5"},
    };
    // The builders ran while the table was initialised; this loop only compares finished strings.
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected) << c.what;
}

TEST(FormEncoding, KeepsOrderAndEncodesKeysAndValues) {
    FormFields fields{
        {"votes", "image_id,1,vote,10,"}, {"game_id", "mdv"}, {"email id", "a+b@c.d"}, {"empty", ""}};
    // A space becomes %20, not a plus, and an empty value still keeps its key and equals sign.
    EXPECT_EQ(encodeForm(fields),
              "votes=image_id%2C1%2Cvote%2C10%2C&game_id=mdv&email%20id=a%2Bb%40c.d&empty=");
    EXPECT_EQ(encodeForm({}), "");
}
