/*
 * Tests the saved key-value stores from the text format up to files on disk. The codec tests turn
 * values into text and back, and compare the text with a second, simple encoder built on the JSON
 * library. The store tests then follow the life of a file: open loads it, set changes memory only,
 * flush writes it, and a fresh Stores on the same folder shows what really reached the disk. The
 * rest is about failure: damaged or special files, a flush that cannot succeed, and a process
 * killed while writing. Log lines go to one global list, which a LogCapture must empty and attach
 * before the step being watched.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "fakes/TestFiles.h"
#include "platform/core/Log.h"
#include "platform/storage/Store.h"
#include "platform/storage/StoreCodec.h"

using namespace platform;
using List = StoreValue::List;
using Record = StoreValue::Record;

namespace {

// Global because the sink is a plain function with no object to write into; every LogCapture
// shares and clears it.
std::vector<std::string> gLogLines;
void captureLog(LogLevel, std::string_view line) {
    gLogLines.emplace_back(line);
}

// Collects log lines for as long as it lives. Construct it before opening the store whose messages
// matter, since loading already logs. Its destructor removes the sink, so two of them should not
// overlap.
struct LogCapture {
    LogCapture() {
        gLogLines.clear();
        setLogSink(captureLog);
    }
    ~LogCapture() { setLogSink(nullptr); }
};

// The copies of a store file set aside as damaged, oldest first.
std::vector<std::string> keptAside(const fakes::TempDir& dir, const std::string& file) {
    std::vector<std::string> out;
    // With the error code, a stores folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(dir / "stores", ec))
        if (e.path().filename().string().starts_with(file + ".corrupt-")) out.push_back(e.path().string());
    // A directory is read in no set order. Sorting by path gives oldest first only as long as the
    // text after ".corrupt-" sorts by age.
    std::sort(out.begin(), out.end());
    return out;
}

// Runs the file checks of the enclosed block as an ordinary user, so that a permission test means
// something when the tests run as root (who may read anything).
struct AsOrdinaryUser {
    // Changes the effective user only, so the process can go back to root afterwards. Without root
    // nothing is switched, and the destructor then does nothing.
    bool switched = ::geteuid() == 0 && ::seteuid(65534) == 0;
    ~AsOrdinaryUser() {
        // Going on with the wrong user would distort every later test, so the process stops here.
        if (switched && ::seteuid(0) != 0) std::abort();
    }
};

// A saved game in miniature: every kind, nesting like runningContest and itemTimeArray, and the
// awkward reals.
Record sampleValues() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Record contest{{"theme", "Beach <b>party</b>"},
                   {"fee", List{Record{{"G", 2}, {"C", 150}}}},
                   {"outfits", List{Record{{"status", "ready"}, {"readyTime", 1.7e12}}, StoreValue()}}};
    // The entries are chosen for what a codec loses easily: 12.0 must not come back as the integer
    // 12, -0.0 must keep its sign, and the reals reach both ends of the double range. The keys
    // "$real" and "$$x" imitate the tag used for NaN and the infinities, and the last key is
    // empty.
    return Record{
        {"currentLevel", 3},
        {"minInt", std::numeric_limits<int32_t>::min()},
        {"maxInt", std::numeric_limits<int32_t>::max()},
        {"noOfGamePlays", 12.0},
        {"negZero", -0.0},
        {"tiny", 4.9e-324},
        {"huge", 1.7976931348623157e308},
        {"third", 1.0 / 3.0},
        {"nan", nan},
        {"inf", inf},
        {"negInf", -inf},
        {"flag", true},
        {"contestId", StoreValue()},
        {"empty", ""},
        {"text", "Ooh! The outfit\u2019s ready. \"Quoted\" \\ tab\t line\n z\u00f3\u0142w"},
        {"levelCompletedArr", List{false, true, false}},
        {"coinMultiplier", List{0, 1, 1.5, List{2.0}, 2.5, 3}},
        {"emptyList", List{}},
        {"emptyRecord", Record{}},
        {"runningContest", Record{{"c17", contest}}},
        {"$real", "a key that looks like the real tag"},
        {"$$x", List{Record{{"$real", nan}}}},
        {"", 0},
    };
}

std::string storeFile(const fakes::TempDir& dir, const std::string& name) {
    return dir / ("stores/" + name + ".json");
}

}  // namespace

TEST(StoreCodec, RoundTripKeepsEveryKindAndValue) {
    Record values = sampleValues();
    auto text = encodeStore(values);
    ASSERT_TRUE(text.ok()) << text.error();
    auto back = decodeStore(*text);
    ASSERT_TRUE(back.ok()) << back.error();
    // This works although the record holds a NaN, because store equality treats NaN as equal to
    // itself.
    EXPECT_TRUE(StoreValue(*back) == StoreValue(values));
    EXPECT_EQ((*back)["noOfGamePlays"].kind(), StoreValue::Kind::Real);
    EXPECT_EQ((*back)["currentLevel"].kind(), StoreValue::Kind::Int);
    // The fallbacks here and in the next line are values that fail the check, so a missing entry
    // cannot pass for a correct one.
    EXPECT_TRUE(std::isnan((*back)["nan"].realOr(0)));
    EXPECT_TRUE(std::signbit((*back)["negZero"].realOr(1)));
    EXPECT_EQ((*back)["contestId"].kind(), StoreValue::Kind::Null);
}

// The file text as the JSON library writes the values' tree: the form every store file has had.
nlohmann::json treeOf(const StoreValue& v) {
    switch (v.kind()) {
        case StoreValue::Kind::Null:
            return nullptr;
        case StoreValue::Kind::Int:
            return *v.getIf<int32_t>();
        case StoreValue::Kind::Flag:
            return *v.getIf<bool>();
        case StoreValue::Kind::Text:
            return *v.getIf<std::string>();
        case StoreValue::Kind::Real: {
            const double d = *v.getIf<double>();
            // JSON has no number for NaN or the infinities, and the library would write null,
            // which would come back as another kind. A one-key object with the tag "$real" stands
            // for them.
            if (std::isnan(d)) return {{"$real", "NaN"}};
            if (std::isinf(d)) return {{"$real", d > 0 ? "Infinity" : "-Infinity"}};
            return d;
        }
        case StoreValue::Kind::List: {
            nlohmann::json out = nlohmann::json::array();
            for (const auto& item : *v.getIf<List>()) out.push_back(treeOf(item));
            return out;
        }
        case StoreValue::Kind::Record: {
            nlohmann::json out = nlohmann::json::object();
            // A key that starts with a dollar gets one more: "$real" becomes "$$real" and "$$x"
            // becomes "$$$x". A single leading dollar in the file therefore marks only a tag, and
            // a reader can undo the escape by removing one.
            for (const auto& [key, item] : *v.getIf<Record>())
                out[key.starts_with("$") ? "$" + key : key] = treeOf(item);
            return out;
        }
    }
    return nullptr;
}

std::string byTree(const Record& values) {
    nlohmann::json file = {{"version", 1}, {"values", treeOf(StoreValue(values))}};
    // Indents by one tab per level, leaves non-ASCII text as it is and replaces invalid UTF-8
    // instead of throwing. The library's objects are sorted by key, so "values" comes before
    // "version" in the file.
    return file.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

TEST(StoreCodec, TheFileTextIsTheLibrarysFormByteForByte) {
    Record values = sampleValues();
    // Invalid UTF-8 cannot round trip, since it is replaced on writing; what counts here is that
    // both encoders replace it alike.
    values["badUtf8"] = std::string("caf\xc3 \xff\xfe end");
    values["controls"] = std::string("a\x01b\x1f\x7f\b\f\r");
    // The file has "$$" for this key and "$$!" for the next one, while "!" stays and sorts before
    // both. The added dollar must not disturb the key order that the library's sorted objects
    // produce.
    values["$"] = 1;
    values["$!"] = List{Record{}, List{}, Record{{"$a", -1}, {"", ""}}};
    values["!"] = 2;
    // Number text is easy to get slightly different: these reals cover plain and exponent forms,
    // as with 1.7e12 and 1e21, and whole numbers that need a mark to stay reals.
    values["reals"] = List{0.1, 1e-7, 1e21, 1.7e12, 123456789012345680.0, -2.5, 5e-324, 1e16};
    for (const Record& r : {values, Record{}, Record{{"a", Record{{"b", List{List{List{}}}}}}}}) {
        auto text = encodeStore(r);
        ASSERT_TRUE(text.ok());
        EXPECT_EQ(*text, byTree(r));
    }
}

// One value at a time, as the saved game's table keeps them: every kind and value comes back, and
// text that is no value is an error, not a crash.
TEST(StoreCodec, SingleValuesRoundTrip) {
    for (const auto& [key, value] : sampleValues()) {
        SCOPED_TRACE(key);
        auto text = encodeStoreValue(value);
        ASSERT_TRUE(text.ok()) << text.error();
        auto back = decodeStoreValue(*text);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_TRUE(*back == value);
    }
    // Two of these are valid JSON but no valid store value: a "$real" tag with an unknown word,
    // and a key with a single dollar that is not the tag.
    for (const char* bad : {"", "{", R"({"$real": "soon"})", R"({"$x": 1})", "[[[[", "\x01"})
        EXPECT_FALSE(decodeStoreValue(bad).ok()) << bad;
    // The brackets are balanced, so depth is the only reason left to refuse the text.
    EXPECT_FALSE(
        decodeStoreValue(std::string(kMaxStoreDepth + 5, '[') + std::string(kMaxStoreDepth + 5, ']')).ok());
}

// Equality asks whether two values would be stored alike, not whether they are numerically equal.
// So 1 and 1.0 differ by kind and the two zeros by sign, while NaNs match whatever their sign or
// payload, also inside lists and records. The round-trip tests here depend on this.
TEST(StoreCodec, EqualityIsIdentityOfTheStoredForm) {
    EXPECT_FALSE(StoreValue(1) == StoreValue(1.0));
    EXPECT_FALSE(StoreValue(0.0) == StoreValue(-0.0));
    EXPECT_TRUE(StoreValue(std::nan("1")) == StoreValue(-std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(StoreValue() == StoreValue(List{}));
    EXPECT_FALSE(StoreValue(List{}) == StoreValue(Record{}));
    EXPECT_TRUE(StoreValue(List{Record{{"a", std::nan("")}}}) ==
                StoreValue(List{Record{{"a", std::nan("")}}}));
}

TEST(StoreCodec, HandWrittenFilesAreReadLeniently) {
    // A whole number too wide for 32 bits keeps its value as a real.
    auto r = decodeStore(R"({"version":1,"values":{"big":5000000000,"neg":-5000000000,"u":4294967295}})");
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ((*r)["big"].realOr(0), 5e9);
    EXPECT_EQ((*r)["neg"].realOr(0), -5e9);
    // 4294967295 fits an unsigned 32-bit number but not int32_t, whose largest value is
    // 2147483647, so it is widened to a real and not wrapped to -1.
    EXPECT_EQ((*r)["u"].kind(), StoreValue::Kind::Real);
}

TEST(StoreCodec, TooDeepNestingIsRefusedBothWays) {
    StoreValue deep = 1;
    // Each turn wraps the value in one more list, which ends five levels past the limit.
    for (int i = 0; i < kMaxStoreDepth + 5; ++i) deep = List{deep};
    EXPECT_FALSE(encodeStore(Record{{"deep", deep}}).ok());
    // With 100000 levels, a reader that recursed first and checked the depth afterwards could
    // exhaust the stack, so the limit must apply during parsing.
    std::string text =
        R"({"version":1,"values":{"d":)" + std::string(100000, '[') + std::string(100000, ']') + "}}";
    EXPECT_FALSE(decodeStore(text).ok());
}

// Random garbage and mutated store files: the reader must give a value or an error, and what it
// accepts must survive another round trip unchanged.
TEST(StoreCodec, FuzzedInputNeverCrashesTheReader) {
    // The fixed seed makes each run produce the same inputs, so a failure can be repeated.
    std::mt19937 rng(20240611);
    // Starting from valid files matters: edits to them get far into the reader, while purely
    // random bytes mostly fail at the start.
    std::vector<std::string> corpus = {
        *encodeStore(sampleValues()), *encodeStore({}),
        R"({"version":1,"values":{"a":[1,2.5,{"$real":"NaN"}],"b":{"$$c":null}}})"};
    const std::string alphabet = "{}[]\",:0123456789.eE+-$\\ntruefalsnul \x01\xff\xc3";
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string s = corpus[rng() % corpus.size()];
        int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits && !s.empty(); ++e) {
            // The loop condition guarantees at least one character, so the modulus is not zero and
            // the index is valid.
            size_t at = rng() % s.size();
            switch (rng() % 5) {
                case 0:
                    s[at] = char(rng());
                    break;
                case 1:
                    s[at] = alphabet[rng() % alphabet.size()];
                    break;
                case 2:
                    s.insert(at, 1, alphabet[rng() % alphabet.size()]);
                    break;
                case 3:
                    // erase stops at the end of the string, so a count that reaches past it does
                    // no harm.
                    s.erase(at, 1 + rng() % 4);
                    break;
                case 4:
                    // Position 0 leaves an empty string, which ends the edits for this round.
                    s.resize(at);
                    break;  // truncated
            }
        }
        // Every tenth round drops the edited file and uses 0 to 63 random bytes instead.
        if (round % 10 == 0) {
            s.resize(rng() % 64);
            for (char& c : s) c = char(rng());
        }
        auto r = decodeStore(s);
        if (!r) continue;
        ++accepted;
        auto again = encodeStore(*r);
        ASSERT_TRUE(again.ok());
        // The new text is compared with the reference encoder, not with the input, because an
        // accepted input may have other spacing or key order.
        EXPECT_EQ(*again, byTree(*r));
        auto back = decodeStore(*again);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_TRUE(StoreValue(*back) == StoreValue(*r));
    }
    EXPECT_GT(accepted, 0);  // the mutations are not all fatal, so the accept path is exercised
}

TEST(Store, AbsentIsNotNullAndWritesStayInMemoryUntilFlush) {
    fakes::TempDir dir;
    Stores stores(dir.str());
    Store& s = stores.open("Modivane");
    // Opening a name twice gives the same object, so two users of a store see each other's
    // unflushed changes.
    EXPECT_EQ(&s, &stores.open("Modivane"));
    EXPECT_EQ(s.get("contestId"), nullptr);
    // A stored null is an entry: get returns a pointer to a null value, whereas a key that was not
    // set gives a null pointer.
    s.set("contestId", StoreValue());
    ASSERT_NE(s.get("contestId"), nullptr);
    EXPECT_TRUE(s.get("contestId")->isNull());

    s.set("currentLevel", 4);
    EXPECT_FALSE(std::filesystem::exists(storeFile(dir, "Modivane")));
    // A second Stores on the folder reads from disk, so it stands for what a restart would find
    // before any flush.
    EXPECT_TRUE(Stores(dir.str()).open("Modivane").values().empty());

    ASSERT_TRUE(s.flush().ok());
    Stores reopened(dir.str());
    Store& r = reopened.open("Modivane");
    EXPECT_EQ(r.values().size(), 2u);
    EXPECT_TRUE(r.get("contestId")->isNull());
    EXPECT_EQ(r.get("currentLevel")->intOr(), 4);
    EXPECT_EQ(r.get("missing"), nullptr);

    // A change of kind alone, and an erase, are changes that a flush must write.
    r.set("currentLevel", 4.0);
    // The key must be gone after reloading, not stored as null.
    r.erase("contestId");
    ASSERT_TRUE(r.flush().ok());
    Stores third(dir.str());
    Store& again = third.open("Modivane");
    EXPECT_EQ(again.get("currentLevel")->kind(), StoreValue::Kind::Real);
    EXPECT_FALSE(again.has("contestId"));
}

TEST(Store, FullSavedGameSurvivesFlushAndReload) {
    fakes::TempDir dir;
    {
        Stores stores(dir.str());
        Store& s = stores.open("MDV_coin");
        // The first Stores ends with this block, so the comparison below can rest only on the
        // file.
        for (auto& [k, v] : sampleValues()) s.set(k, v);
        ASSERT_TRUE(s.flush().ok());
    }
    Stores stores(dir.str());
    EXPECT_TRUE(StoreValue(stores.open("MDV_coin").values()) == StoreValue(sampleValues()));
}

TEST(Store, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string valid = *encodeStore(sampleValues());
    // Each case breaks at another stage: no JSON at all, JSON of the wrong shape, a version other
    // than 1, or a bad value inside a correct frame. The garbage has an explicit length because it
    // contains zero bytes that would otherwise end the string.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 18)},
        {"not an object", "[1,2,3]"},
        {"no version", R"({"values":{}})"},
        {"future version", R"({"version":2,"values":{}})"},
        {"values not a record", R"({"version":1,"values":[1]})"},
        {"bad real", R"({"version":1,"values":{"x":{"$real":"big"}}})"},
        {"bad key", R"({"version":1,"values":{"$x":1}})"},
    };
    for (const auto& [label, bytes] : cases) {
        SCOPED_TRACE(label);
        // A new folder for each case, so that the copies and log lines counted below belong to
        // this case alone.
        fakes::TempDir dir;
        fakes::writeFile(storeFile(dir, "gcmSO"), bytes);
        LogCapture log;
        Stores stores(dir.str());
        Store& s = stores.open("gcmSO");
        EXPECT_TRUE(s.values().empty());
        // The copy must match byte for byte, since it may be all that is left to recover from.
        // at(0) throws if there is no copy.
        EXPECT_EQ(fakes::readFile(keptAside(dir, "gcmSO.json").at(0)), bytes);
        // The file is moved away, not duplicated, so the next flush starts from a free path.
        EXPECT_FALSE(std::filesystem::exists(storeFile(dir, "gcmSO")));
        ASSERT_EQ(gLogLines.size(), 1u);
        EXPECT_NE(gLogLines[0].find("gcmSO"), std::string::npos);

        s.set("regId", "token");
        ASSERT_TRUE(s.flush().ok());
        EXPECT_EQ(Stores(dir.str()).open("gcmSO").get("regId")->textOr(), "token");
    }
}

TEST(Store, NameFromOutsideCannotLeaveTheStoresFolder) {
    fakes::TempDir dir;
    Stores stores(dir.str());
    // Taken literally, this name would lead from the stores folder to escape.json beside the temp
    // folder, which is the place checked at the end.
    Store& s = stores.open("../../escape");
    s.set("k", 1);
    ASSERT_TRUE(s.flush().ok());
    EXPECT_EQ(std::filesystem::path(stores.filePath(s.name())).parent_path(),
              std::filesystem::path(dir / "stores"));
    EXPECT_FALSE(std::filesystem::exists(dir / "../escape.json"));
}

TEST(Store, FailedFlushKeepsValuesAndReportsTheError) {
    fakes::TempDir dir;
    Stores stores(dir.str());
    Store& s = stores.open("achievements");
    // Made after the store is opened. Were the folder there first, loading would set it aside and
    // the flush would succeed.
    std::filesystem::create_directories(storeFile(dir, "achievements"));  // a folder in the way
    s.set("_achievementArr", List{StoreValue(), List{"MDV_COMPLETE_FIRST_CUST", false, "id1"}});
    LogCapture log;
    EXPECT_FALSE(s.flush().ok());
    EXPECT_FALSE(gLogLines.empty());
    std::filesystem::remove(storeFile(dir, "achievements"));
    ASSERT_TRUE(s.flush().ok());  // still dirty, so the retry writes
    EXPECT_EQ(Stores(dir.str()).open("achievements").values().size(), 1u);
    // No temporary file of the failed attempt is left behind.
    for (auto& e : std::filesystem::directory_iterator(dir / "stores"))
        EXPECT_EQ(e.path().filename(), "achievements.json");
}

// A child process flushes a stream of states; it is killed at random moments. Whatever moment
// the kill hits, the file must hold one complete state: readable, self-consistent and not older
// than any state seen before.
TEST(Store, KilledMidFlushAlwaysLeavesOneCompleteState) {
    fakes::TempDir dir;
    std::mt19937 rng(7);
    int32_t lastSeen = -1;
    // Length and letter both follow from n, so text from another state is recognised: 27 gives
    // 150027 times 'b'. The size makes a write long enough for a kill to land inside it.
    auto payloadFor = [](int32_t n) { return std::string(150000 + n % 1000, char('a' + n % 26)); };
    for (int round = 0; round < 40; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child stays in its endless loop until it is killed, so it does not return into the
        // test framework and run the parent's checks a second time.
        if (pid == 0) {
            Stores stores(dir.str());
            Store& s = stores.open("crash");
            // Counting goes on from the state on disk, which makes n grow across rounds and lets
            // the parent demand that it does not fall.
            int32_t n = s.has("n") ? s.get("n")->intOr() : 0;
            while (true) {
                ++n;
                s.set("n", n);
                s.set("payload", payloadFor(n));
                s.set("list", List{n, double(n) / 2, Record{{"n", n}}});
                (void)s.flush();  // the parent judges what reached the disk
            }
        }
        ::usleep(useconds_t(rng() % 40000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        std::string path = storeFile(dir, "crash");
        // A missing file is acceptable only while no state has been seen, when the first kills may
        // come before the first flush is complete.
        if (!std::filesystem::exists(path)) {
            EXPECT_EQ(lastSeen, -1) << "the file vanished after round " << round;
            continue;
        }
        auto state = decodeStore(fakes::readFile(path));
        ASSERT_TRUE(state.ok()) << "round " << round << ": " << state.error();
        int32_t n = (*state)["n"].intOr(-1);
        EXPECT_GE(n, lastSeen);
        EXPECT_EQ((*state)["payload"].textOr(), payloadFor(n));
        // The list was set last, in a call of its own, so a state with an older list would show
        // here.
        EXPECT_TRUE(StoreValue((*state)["list"]) == StoreValue(List{n, double(n) / 2, Record{{"n", n}}}));
        lastSeen = n;
        // A copy set aside would mean that a child had found a damaged file when it opened the
        // store.
        EXPECT_TRUE(keptAside(dir, "crash.json").empty());
    }
    EXPECT_GT(lastSeen, 0);
    // Opening the stores again clears the temporary files that kills left behind.
    Stores stores(dir.str());
    for (auto& e : std::filesystem::directory_iterator(dir / "stores"))
        EXPECT_EQ(e.path().filename(), "crash.json");
}

// Files a store must not trust: what is set aside, what is kept, and that nothing hangs, aborts or
// reads without end.
TEST(Store, DamagedAndSpecialFiles) {
    // The two permitted results: setAside means the file is renamed and the store can be written;
    // keptHeld means the file stays where it is and the store refuses to flush.
    enum class Outcome { setAside, keptHeld };
    struct Case {
        const char* label;
        void (*make)(const std::string& path);
        Outcome outcome;
    };
    // Several cases would stop a careless reader: opening a FIFO can block until a writer comes,
    // /dev/zero has no end, and the sparse file claims 100 GB while holding almost nothing. They
    // have to be recognised by type and size before their content is read.
    const std::vector<Case> cases = {
        {"newer format version",
         [](const std::string& p) { fakes::writeFile(p, R"({"version":99,"values":{}})"); },
         Outcome::setAside},
        {"huge sparse file",
         [](const std::string& p) {
             fakes::writeFile(p, "{");
             // An ASSERT returns only from this lambda, not from the test around it.
             ASSERT_EQ(::truncate(p.c_str(), off_t(100) << 30), 0);  // 100 GB of holes
         },
         Outcome::setAside},
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, Outcome::setAside},
        {"link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         Outcome::setAside},
        {"folder", [](const std::string& p) { std::filesystem::create_directories(p + "/x"); },
         Outcome::setAside},
        {"no permission",
         [](const std::string& p) {
             // The content is valid, so only the permission stands in the way. The value is looked
             // for again once the file is readable.
             fakes::writeFile(p, *encodeStore({{"totalCoins", 4321}}));
             ::chmod(p.c_str(), 0);
         },
         Outcome::keptHeld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fakes::TempDir dir;
        std::filesystem::create_directories(dir / "stores");
        const std::string path = storeFile(dir, "MDV_coin");
        c.make(path);
        // lstat is needed for the link case, where stat would describe the device behind it. The
        // inode is kept for a comparison further down.
        struct stat before {};
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);

        LogCapture log;
        Store* s = nullptr;
        // Kept outside the block so that the store outlives the user switch; only opening and
        // loading run as the ordinary user.
        std::optional<Stores> stores;
        {
            // Permission problems are only real for an ordinary user; the folder lets them in.
            ::chmod(dir.str().c_str(), 0777);
            ::chmod((dir / "stores").c_str(), 0777);
            AsOrdinaryUser user;
            stores.emplace(dir.str());
            s = &stores->open("MDV_coin");
        }
        EXPECT_TRUE(s->values().empty());
        ASSERT_FALSE(gLogLines.empty());
        EXPECT_NE(gLogLines[0].find("MDV_coin"), std::string::npos);
        // Differs from the 4321 in the unreadable file, so the final check can tell which of the
        // two is on disk.
        s->set("totalCoins", 10);
        if (c.outcome == Outcome::setAside) {
            EXPECT_EQ(s->loadState(), Store::LoadState::setAside);
            ASSERT_EQ(keptAside(dir, "MDV_coin.json").size(), 1u);
            EXPECT_TRUE(s->flush().ok());
            EXPECT_EQ(Stores(dir.str()).open("MDV_coin").get("totalCoins")->intOr(), 10);
        } else {
            EXPECT_EQ(s->loadState(), Store::LoadState::unreadable);
            EXPECT_TRUE(s->writesHeld());
            // When the tests run as root, the process is root again by now and could write. The
            // refusal therefore comes from the hold set at loading, which protects data that may
            // still be good.
            EXPECT_FALSE(s->flush().ok());
            EXPECT_TRUE(keptAside(dir, "MDV_coin.json").empty());
            struct stat after {};
            ASSERT_EQ(::lstat(path.c_str(), &after), 0);
            // The same inode at the same path shows that the file was neither moved nor replaced.
            EXPECT_EQ(after.st_ino, before.st_ino);
            ::chmod(path.c_str(), 0644);
            EXPECT_EQ(Stores(dir.str()).open("MDV_coin").get("totalCoins")->intOr(), 4321);
        }
    }
}

// Each damaged file keeps a copy of its own, and a damage that repeats at every start never rotates
// away the first copies (what was there before the damage began): beyond three, the oldest two and
// the newest stay, and the same bytes found again make no second copy.
TEST(Store, EachDamagedFileKeepsItsOwnCopyAndTheFirstOnesStay) {
    fakes::TempDir dir;
    // Rounds 0 to 2 fill the three places. Round 3 then takes the place of copy 2, and round 4
    // that of copy 3, which leaves 0, 1 and 4.
    for (int round = 0; round < 5; ++round) {
        fakes::writeFile(storeFile(dir, "Modivane"), "garbage " + std::to_string(round));
        LogCapture log;
        Stores(dir.str()).open("Modivane");
    }
    auto kept = keptAside(dir, "Modivane.json");
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(fakes::readFile(kept[0]), "garbage 0");
    EXPECT_EQ(fakes::readFile(kept[1]), "garbage 1");
    EXPECT_EQ(fakes::readFile(kept[2]), "garbage 4");

    for (int round = 0; round < 3; ++round) {
        // The same bytes as the newest copy: the file still leaves its path, but the number of
        // copies stays at three and the first one is not pushed out.
        fakes::writeFile(storeFile(dir, "Modivane"), "garbage 4");
        LogCapture log;
        Stores(dir.str()).open("Modivane");
        EXPECT_FALSE(std::filesystem::exists(storeFile(dir, "Modivane")));
    }
    kept = keptAside(dir, "Modivane.json");
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(fakes::readFile(kept[0]), "garbage 0");
    EXPECT_EQ(fakes::readFile(kept[2]), "garbage 4");
}
