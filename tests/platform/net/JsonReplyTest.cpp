/*
 * Checks how reply bodies become JSON values: which replies are accepted, how large and how deep
 * they may be, and what a failure writes to the log. `readJsonReply` takes a whole HTTP reply and
 * so also judges its status and failure, while `parseJson` takes only text and a name for the log.
 * Log lines are caught in the global `gLines` for as long as a `LogCapture` lives. A test
 * therefore creates that object before it parses and reads the lines before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/JsonReply.h"

using namespace platform;

namespace {
// `captureLog` is a plain function and can hold no state of its own, so the lines it receives go
// to this global.
std::vector<std::string> gLines;
void captureLog(LogLevel, std::string_view line) {
    gLines.emplace_back(line);
}

struct LogCapture {
    // Initialised before the constructor body runs, so it holds the level from before the switch
    // to Debug. The destructor can then restore it even if a test has changed the level again.
    LogLevel before = logLevel();
    LogCapture() {
        gLines.clear();
        setLogLevel(LogLevel::Debug);
        setLogSink(&captureLog);
    }
    ~LogCapture() {
        setLogSink(nullptr);
        setLogLevel(before);
    }
};

HttpReply replyWith(int status, std::string body) {
    HttpReply r;
    r.status = status;
    r.body.assign(body.begin(), body.end());
    return r;
}
}  // namespace

TEST(JsonReply, ReadsOnlyAnsweredSuccessfulJsonReplies) {
    LogCapture log;
    auto good = readJsonReply(replyWith(200, R"({"result":[{"contest_id":"7"}]})"), "contest list");
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.value()["result"][0]["contest_id"], "7");

    HttpReply failed;
    failed.failure = HttpFailure::Timeout;
    failed.error = "timeout";
    // The reply is refused as a whole in each case: valid JSON followed by extra text fails, and
    // so does valid JSON under status 500. `failed` has no body or status set, only a failure.
    struct Case {
        const char* what;
        HttpReply reply;
    } bad[] = {
        {"cut off", replyWith(200, R"({"result": [{"contest_id": "7", "theme": )")},
        {"html error page", replyWith(200, "<html>502 Bad Gateway</html>")},
        {"empty body", replyWith(200, "")},
        {"trailing garbage", replyWith(200, R"({"result":""} x)")},
        {"invalid utf-8 in a string", replyWith(200, "{\"a\":\"\xff\xfe\"}")},
        {"json with an error status", replyWith(500, R"({"result":"error"})")},
        {"no reply at all", failed},
    };
    for (const auto& c : bad) EXPECT_FALSE(readJsonReply(c.reply, "contest list").ok()) << c.what;
}

TEST(JsonReply, NonJsonBodyLogsTheRequestNameButNeverTheBody) {
    LogCapture log;
    auto r = parseJson("secret-token-123 is not json", "vote page");
    EXPECT_FALSE(r.ok());
    // An ASSERT, because the next lines index the first entry and must not run on an empty list.
    ASSERT_EQ(gLines.size(), 1u);
    EXPECT_NE(gLines[0].find("vote page"), std::string::npos);
    EXPECT_EQ(gLines[0].find("secret-token"), std::string::npos);
}

// Random and mutated input never throws or crashes, and the reader agrees with the library's
// own validator: it accepts exactly the valid documents and gives back the same value.
TEST(JsonReply, SeededFuzzAgreesWithTheValidator) {
    LogCapture log;
    // Thousands of rounds would otherwise fill the captured log with refusals.
    setLogLevel(LogLevel::Off);
    const std::vector<std::string> corpus = {
        R"({"result":[{"contest_id":"12","prizes":{"1":{"g":5,"c":100}}}]})",
        R"({"result":""})",
        R"({"result":"ok","participation_prize":{"participation_gems":2,"participation_coins":50}})",
        R"([1,-2.5e3,true,false,null,"\u00e9\n",{}])",
        R"({"a":{"b":{"c":[[[]]]}}})",
        "\"just a string\"",
        "  42  ",
    };
    // A fixed seed repeats the same inputs on every run with the same standard library, so the
    // round number in a failure message is enough to find the input again.
    std::mt19937 rng(20240611);
    // Returns an index from 0 to n - 1, so n must be at least 1. Calls that choose a position in a
    // possibly empty string pass size() + 1.
    auto pick = [&](size_t n) { return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); };
    // Besides JSON punctuation, digits and letters of its keywords and escapes, it holds a
    // two-byte UTF-8 letter, whose bytes may be drawn singly, and 0xff, which is never valid
    // UTF-8.
    const std::string alphabet = "{}[]\":,.-+eE0123456789 \t\n\\/utfnrlasx\xc3\xa9\xff";
    int accepted = 0, rejected = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string input = corpus[pick(corpus.size())];
        std::size_t nesting = 0;  // only the deep-nesting rounds pass the reader's depth limit
        // Each kind of damage gets every fifth round, 800 of the 4000.
        switch (round % 5) {
            case 0:  // flip bytes
                for (int k = 0, n = 1 + int(pick(4)); k < n && !input.empty(); ++k)
                    input[pick(input.size())] = char(rng());
                break;
            case 1:  // insert characters that matter to the grammar
                // The position may equal the size, so characters can also land at the very end.
                for (int k = 0, n = 1 + int(pick(4)); k < n; ++k)
                    input.insert(input.begin() + long(pick(input.size() + 1)),
                                 alphabet[pick(alphabet.size())]);
                break;
            case 2:  // cut off
                input.resize(pick(input.size() + 1));
                break;
            case 3: {  // pure noise
                input.clear();
                for (size_t k = 0, n = pick(64); k < n; ++k) input.push_back(alphabet[pick(alphabet.size())]);
                break;
            }
            case 4: {  // deep nesting, balanced or not
                // Depths run from 1 to 2000, and half the time, on average, the closing brackets
                // are left off.
                size_t depth = 1 + pick(2000);
                input = std::string(depth, '[') + (pick(2) ? std::string(depth, ']') : "");
                nesting = depth;
                break;
            }
        }
        auto parsed = parseJson(input, "fuzz");
        // The library's validator knows nothing of the reader's depth limit, so a well-formed but
        // deeper input has to be counted as invalid here.
        bool valid = nlohmann::json::accept(input) && nesting <= kMaxJsonDepth;
        ASSERT_EQ(parsed.ok(), valid) << "round " << round;
        if (parsed.ok()) {
            ++accepted;
            // Writing the value out and parsing it again must give the same value.
            EXPECT_EQ(nlohmann::json::parse(parsed.value().dump()), parsed.value());
        } else {
            ++rejected;
        }
    }
    // The corpus and mutations are meant to exercise both outcomes.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(rejected, 1000);
}

TEST(JsonReply, LargeOrDeepRepliesAreRefused) {
    LogCapture log;
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parseJson(nested(kMaxJsonDepth), "deep").ok());
    EXPECT_FALSE(parseJson(nested(kMaxJsonDepth + 1), "deep").ok());
    EXPECT_FALSE(parseJson(nested(100000), "deep").ok());
    // The object is a level of its own, so with the permitted array depth inside it the total is
    // one too many.
    EXPECT_FALSE(parseJson("{\"a\":" + nested(kMaxJsonDepth) + "}", "deep").ok());

    // Two brackets and two quotes add 4 bytes to the letters. This text is 4 bytes over the cap,
    // and `fits` below, with 4 letters fewer, meets it exactly.
    std::string big = "[\"" + std::string(kMaxJsonReplyBytes, 'x') + "\"]";
    EXPECT_FALSE(readJsonReply(replyWith(200, big), "big").ok());
    std::string fits = "[\"" + std::string(kMaxJsonReplyBytes - 4, 'x') + "\"]";
    EXPECT_TRUE(readJsonReply(replyWith(200, fits), "fits").ok());
    for (const auto& line : gLines) EXPECT_EQ(line.find("xxxx"), std::string::npos) << "no body in the log";
}
