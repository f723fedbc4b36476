// The contest picture cache against a loopback picture server and a real app-storage folder: a
// cached picture is opened without a request, a missing one is downloaded, stored and opened, a
// reply that is not a whole picture stores nothing and keeps the field's picture, loads of one file
// share one download, and every file name goes through the sanitiser.
#include <gtest/gtest.h>

#include <filesystem>

#include "contests/ContestFixture.h"
#include "fakes/TestPictures.h"

using contesttest::LoopbackRun;
using fakes::FakeReply;

namespace {

// Each test prepares the cache folder or the server's replies, calls a loader or opener of
// ChallengeHelper, and waits in settle until no picture is in flight. The calls finish on the
// loop, so results may be read only after that wait. Three things are then compared: the server's
// request count, which tells a cache hit from a download, the file in storage, and the GameObj
// field that received the pixels. CacheRun adds the cache side to LoopbackRun, and the pictures
// differ in size so that a field shows which one it got.
FakeReply picture(int w, int h, uint32_t argb = 0xff336699) {
    return FakeReply::bytes(fakes::pngBytes(w, h, argb), "image/png");
}

// The field's picture size, or 0 x 0.
std::pair<int, int> sizeOf(const platform::SharedPixels& p) {
    // A null picture becomes 0 x 0, so a failed load is reported as a wrong size instead of
    // crashing the test.
    return p ? std::pair<int, int>{p->width, p->height} : std::pair<int, int>{0, 0};
}

struct CacheRun : LoopbackRun {
    bool cached(const std::string& path) const { return files.exists(platform::Root::Storage, path); }
    // The folder has to be made first, because a fresh run starts with an empty temporary one. A
    // failed ASSERT in here leaves this helper alone; the calling test goes on.
    void putCached(const std::string& path, int w, int h) {
        std::filesystem::create_directories(std::filesystem::path(storage / path).parent_path());
        ASSERT_TRUE(fakes::writePng(storage / path, w, h, 0xff00ff00));
    }
};

// The server has no reply set for this address. The file is found because the last part of the
// path, one.png, is the cache name under MDV_BG.
TEST(ContestPictures, ACachedPictureIsOpenedWithoutARequest) {
    CacheRun run;
    ASSERT_TRUE(run.server.ok());
    run.putCached("MDV_BG/one.png", 2, 3);
    ChallengeHelper::loadBackground(run.server.url("/themes/one.png"));
    ASSERT_TRUE(run.settle());
    EXPECT_EQ(run.server.requestCount(), 0u);
    EXPECT_EQ(sizeOf(GameObj::currentBackGround), (std::pair<int, int>{2, 3}));
}

TEST(ContestPictures, AMissingPictureIsDownloadedStoredAndOpened) {
    CacheRun run;
    ASSERT_TRUE(run.server.ok());
    run.server.on("GET", "/themes/one.png", picture(4, 4));
    ChallengeHelper::loadBackground(run.server.url("/themes/one.png"));
    ASSERT_TRUE(run.settle());
    EXPECT_EQ(run.server.requestCount(), 1u);
    // The stored file equals the reply byte for byte: the picture is kept as received, not encoded
    // again.
    EXPECT_EQ(fakes::readFile(run.storage / "MDV_BG/one.png"), fakes::pngBytes(4, 4, 0xff336699));
    EXPECT_EQ(sizeOf(GameObj::currentBackGround), (std::pair<int, int>{4, 4}));

    // After a download the field ends with the background of the contest in view, when it is cached.
    run.putCached("MDV_BG/inview.png", 5, 1);
    // The host and folder of this address play no part; its file name leads to the cached
    // MDV_BG/inview.png. The field therefore ends at 5 x 1 although the download was 6 x 6.
    GameObj::currentBackGroundURL = "https://elsewhere.example/x/inview.png";
    run.server.on("GET", "/themes/two.png", picture(6, 6));
    ChallengeHelper::loadBackground(run.server.url("/themes/two.png"));
    ASSERT_TRUE(run.settle());
    EXPECT_TRUE(run.cached("MDV_BG/two.png"));
    EXPECT_EQ(sizeOf(GameObj::currentBackGround), (std::pair<int, int>{5, 1}));
}

TEST(ContestPictures, APromoBandAndTheFashionWeekHeaderGoToTheirFolderAndFields) {
    CacheRun run;
    ASSERT_TRUE(run.server.ok());
    run.server.on("GET", "/promo/band.png", picture(8, 2));
    run.server.on("GET", "/special/header.png", picture(9, 3));
    ChallengeHelper::loadPromoImage(run.server.url("/promo/band.png"));
    ChallengeHelper::loadSpecialImage(run.server.url("/special/header.png"));
    ASSERT_TRUE(run.settle());
    EXPECT_TRUE(run.cached("MDV_PATCH/band.png"));
    EXPECT_TRUE(run.cached("MDV_PATCH/header.png"));
    EXPECT_EQ(sizeOf(GameObj::PromoPatch), (std::pair<int, int>{8, 2}));
    EXPECT_EQ(sizeOf(GameObj::specialPatch), (std::pair<int, int>{9, 3}));
    // Promo and header pictures have fields of their own and leave the background alone.
    EXPECT_FALSE(GameObj::currentBackGround);

    // The open operations take the address or the cache path alike, and never download.
    GameObj::PromoPatch = nullptr;
    ChallengeHelper::openPromoImage("MDV_PATCH/band.png");
    ASSERT_TRUE(run.settle());
    EXPECT_EQ(sizeOf(GameObj::PromoPatch), (std::pair<int, int>{8, 2}));
    GameObj::specialPatch = nullptr;
    ChallengeHelper::openSpecialImage("https://another.example/any/header.png");
    ASSERT_TRUE(run.settle());
    EXPECT_EQ(sizeOf(GameObj::specialPatch), (std::pair<int, int>{9, 3}));
    ChallengeHelper::openImage(run.server.url("/themes/never.png"));
    ASSERT_TRUE(run.settle());
    EXPECT_FALSE(GameObj::currentBackGround) << "not cached: nothing";
    // The two requests are the downloads at the start; the three opens added none, not even the
    // one that missed the cache.
    EXPECT_EQ(run.server.requestCount(), 2u);
}

TEST(ContestPictures, AReplyThatIsNotAWholePictureStoresNothing) {
    const std::string png = fakes::pngBytes(16, 16, 0xff112233);
    struct Case {
        const char* what;
        FakeReply reply;
    };
    // The replies fail in different ways: the 404 carries a complete picture, so the status alone
    // must refuse it, while the cut-off one has a good status and a valid start, so the data has
    // to be checked to its end before anything is stored.
    const Case cases[] = {
        {"404 with a picture",
         [&] {
             FakeReply r = FakeReply::bytes(png, "image/png");
             r.status = 404;
             return r;
         }()},
        {"an error page", FakeReply::text("<html><body>Service unavailable</body></html>")},
        {"a cut-off picture", FakeReply::bytes(png.substr(0, png.size() / 2), "image/png")},
        {"no content", FakeReply::bytes("", "image/png")},
        {"a server error", FakeReply::withStatus(500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new run for each case gives an empty cache; otherwise the good picture stored at the
        // end of one case would answer the next without a request.
        CacheRun run;
        ASSERT_TRUE(run.server.ok());
        const auto old = std::make_shared<const platform::PixelBuffer>(1, 1, 0xffffffff);
        GameObj::currentBackGround = old;
        run.server.on("GET", "/themes/bg.png", c.reply);
        ChallengeHelper::loadBackground(run.server.url("/themes/bg.png"));
        ASSERT_TRUE(run.settle());
        EXPECT_FALSE(run.cached("MDV_BG/bg.png"));
        // This compares pointers, so the field must still hold the very same buffer, not an equal
        // copy.
        EXPECT_EQ(GameObj::currentBackGround, old) << "the field keeps its picture";
        // The next load tries again, and a good reply is stored.
        run.server.on("GET", "/themes/bg.png", FakeReply::bytes(png, "image/png"));
        ChallengeHelper::loadBackground(run.server.url("/themes/bg.png"));
        ASSERT_TRUE(run.settle());
        EXPECT_TRUE(run.cached("MDV_BG/bg.png"));
        EXPECT_EQ(sizeOf(GameObj::currentBackGround), (std::pair<int, int>{16, 16}));
        // One failed request and one good one: a failure is not remembered, and the second load
        // asks the server again.
        EXPECT_EQ(run.server.requestCount(), 2u);
    }
}

TEST(ContestPictures, LoadsOfOneFileShareOneDownloadAndOneFile) {
    CacheRun run;
    ASSERT_TRUE(run.server.ok());
    // The first reply is held back while the second would come at once. If the other address were
    // requested too, its 7 x 7 picture would show in the request count and could end up in the
    // shared file.
    run.server.on("GET", "/a/same.png", picture(3, 3).after(200));
    run.server.on("GET", "/b/same.png", picture(7, 7));
    // The merge asks for each row's background twice; two contests name files alike.
    ChallengeHelper::loadBackground(run.server.url("/a/same.png"));
    ChallengeHelper::loadBackground(run.server.url("/a/same.png"));
    ChallengeHelper::loadBackground(run.server.url("/b/same.png"));
    ASSERT_TRUE(run.settle());
    EXPECT_EQ(run.server.requestCount(), 1u);
    EXPECT_EQ(fakes::readFile(run.storage / "MDV_BG/same.png"), fakes::pngBytes(3, 3, 0xff336699));
    // Both addresses end in same.png, so this one now opens the 3 x 3 picture fetched from the
    // other.
    ChallengeHelper::loadBackground(run.server.url("/b/same.png"));
    ASSERT_TRUE(run.settle());
    EXPECT_EQ(run.server.requestCount(), 1u) << "the shared file is cached";
    EXPECT_EQ(sizeOf(GameObj::currentBackGround), (std::pair<int, int>{3, 3}));
}

TEST(ContestPictures, EveryFileNameGoesThroughTheSanitiser) {
    const std::string longName(300, 'n');
    // The text after the last slash is the name, query included. An empty name becomes one
    // underscore, a name made of dots has each dot replaced, so ".." gives "__", and a backslash
    // inside a name becomes an underscore, which leaves b_.._c.png as one plain file name.
    const std::pair<std::string, std::string> cases[] = {
        {"https://p.example/themes/beach.png", "MDV_BG/beach.png"},
        {"MDV_BG/beach.png", "MDV_BG/beach.png"},
        {"beach.png", "MDV_BG/beach.png"},
        {"https://p.example/themes/", "MDV_BG/_"},
        {"", "MDV_BG/_"},
        {"https://p.example/a/..", "MDV_BG/__"},
        {"https://p.example/a/.", "MDV_BG/_"},
        {"https://p.example/a/b.png?v=2", "MDV_BG/b.png?v=2"},
        {"https://p.example/a/b\\..\\c.png", "MDV_BG/b_.._c.png"},
    };
    for (const auto& [address, path] : cases) EXPECT_EQ(ChallengeHelper::cachePath("MDV_BG/", address), path);
    // The two names share their first 300 characters, so simply cutting them short would give both
    // the same file. They have to fit the length limit and still differ.
    const std::string a = ChallengeHelper::cachePath("MDV_PATCH/", "https://p.example/" + longName + "a.png");
    const std::string b = ChallengeHelper::cachePath("MDV_PATCH/", "https://p.example/" + longName + "b.png");
    EXPECT_LE(a.size(), std::string("MDV_PATCH/").size() + platform::kMaxFileNameBytes);
    EXPECT_NE(a, b);
    // A search backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(a.rfind("MDV_PATCH/", 0), 0u);

    // An address without a file name still stays in its folder, and nothing else is written.
    CacheRun run;
    ASSERT_TRUE(run.server.ok());
    run.server.on("GET", "/", picture(2, 2));
    // The address "/" and the empty one both map to MDV_BG/_, so one request and one file are
    // expected for the two loads.
    ChallengeHelper::loadBackground(run.server.url("/"));
    ChallengeHelper::loadBackground("");
    ASSERT_TRUE(run.settle());
    EXPECT_TRUE(run.cached("MDV_BG/_"));
    EXPECT_EQ(run.server.requestCount(), 1u);
}

}  // namespace
