// What Next does with the hearts in hand, the batch it closes and the votes text it sends.
#include <gtest/gtest.h>

#include "contests/voteScreen/VoteScreenRules.h"

using votescreen::Ballot;
using votescreen::Next;

TEST(VoteScreenRules, TwoRatedEntriesMakeOneVotesText) {
    Ballot b;
    int32_t counter = 0;
    b.rating = 7;
    EXPECT_EQ(votescreen::pressNext(b, "17", 2, counter), Next::showNext);
    EXPECT_EQ(b.rating, 0);
    EXPECT_EQ(votescreen::positionText(counter, 10), "2/10");
    b.rating = 10;
    EXPECT_EQ(votescreen::pressNext(b, "23", 2, counter), Next::post);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(votescreen::votesText(b), "image_id,17,vote,7,image_id,23,vote,10,");
    EXPECT_EQ(b.rating, 10) << "the hearts of the last entry stay";
}

// The batch as Next sees it in each situation: no heart, one entry at hand, a post in flight, a retry
// after a failed or offline post, and after the answer.
TEST(VoteScreenRules, NextInEverySituation) {
    struct Case {
        const char* what;
        Ballot ballot;
        size_t arrived;
        Next want;
        std::string text;  // the votes text afterwards
    };
    Ballot rated;
    rated.rating = 4;
    Ballot noHeart;
    Ballot inFlight = rated;
    inFlight.ratings = {{"17", 4}};
    inFlight.decided = inFlight.sending = true;
    Ballot retry = inFlight;
    retry.sending = false;
    Ballot answered = retry;
    answered.answered = true;
    const Case cases[] = {
        {"a one-entry page posts at the first rated Next", rated, 1, Next::post, "image_id,17,vote,4,"},
        {"no heart: nothing recorded", noHeart, 1, Next::needHeart, ""},
        {"a post in flight: nothing", inFlight, 1, Next::ignored, "image_id,17,vote,4,"},
        {"a retry sends the same batch, never the pair twice", retry, 3, Next::post, "image_id,17,vote,4,"},
        {"after the answer: nothing", answered, 1, Next::ignored, "image_id,17,vote,4,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ballot b = c.ballot;
        int32_t counter = int32_t(b.ratings.size());
        EXPECT_EQ(votescreen::pressNext(b, "17", c.arrived, counter), c.want);
        EXPECT_EQ(votescreen::votesText(b), c.text);
        EXPECT_EQ(counter, int32_t(b.ratings.size()));
    }
}
