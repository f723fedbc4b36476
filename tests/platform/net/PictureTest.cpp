/*
 * Checks how pictures get from a file or a web address to pixels, singly through `PictureLoader`
 * and in batches through `LoadingQueue`. Sources are PNG and JPEG data, served by the in-process
 * server or written to a temporary folder tree. Results come through callbacks in later turns of
 * `loop`, so a test starts the work, turns the loop until something happened, and often runs on to
 * catch events that should not come. Much of the weight lies on endings: cancelling, destroying a
 * loader or queue, and losing the HTTP client while transfers are open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "fakes/LoopRunner.h"
#include "fakes/LoopbackHttp.h"
#include "fakes/TestFiles.h"
#include "fakes/TestPictures.h"
#include "platform/net/LoadingQueue.h"
#include "platform/net/PictureLoader.h"
#include "platform/storage/Files.h"

using namespace platform;
using fakes::FakeReply;

namespace {

struct PictureFixture : ::testing::Test, fakes::LoopbackHttp {
    fakes::TempDir temp{"pictures"};
    // Refers into `temp`, so it has to be declared after it.
    const std::filesystem::path& dir = temp.path();
    std::unique_ptr<Files> files;
    std::optional<Files::Scope> filesInstalled;

    void SetUp() override {
        ASSERT_TRUE(server.ok());
        // The application folder sits one level below the temporary root, which leaves room beside
        // it for paths that start with "../".
        std::filesystem::create_directories(dir / "game");
        files = std::make_unique<Files>((dir / "game").string(), (dir / "storage").string(),
                                        (dir / "docs").string());
        filesInstalled.emplace(*files);
    }
    void TearDown() override {
        // The scope was built on `*files`, so it is released before the object it refers to.
        filesInstalled.reset();
        files.reset();
    }
    // Serves a w x h picture at path.
    void servePicture(const std::string& path, int w, int h, int delayMs = 0) {
        server.on("GET", path,
                  FakeReply::bytes(fakes::pngBytes(w, h, 0xff3366cc), "image/png").after(delayMs));
    }
};

}  // namespace

TEST_F(PictureFixture, LoaderTurnsFilesAndDownloadsIntoPixels) {
    std::filesystem::create_directories(dir / "Patterns");
    ASSERT_TRUE(fakes::writePng((dir / "Patterns" / "Pattern1.png").string(), 6, 4, 0xff3366cc));
    ASSERT_TRUE(fakes::writePng((dir / "half.png").string(), 2, 2, 0x80ff0000));
    std::filesystem::create_directories(dir / "bad");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before a loader opens the file.
    std::ofstream(dir / "bad" / "notapicture.png") << "<html>not a picture</html>";
    servePicture("/pic.png", 3, 5);
    server.on("GET", "/photo.jpg", FakeReply::bytes(fakes::jpegBytes(16, 8, 0x3366cc), "image/jpeg"));
    server.on("GET", "/missing.png", FakeReply::withStatus(404, "no"));
    server.on("GET", "/page.png", FakeReply::text("<html>"));

    // Rows that give only a source keep width 0 and so expect an error. The half-transparent red
    // 0x80ff0000 comes out as 0x80800000, because premultiplying scales red by the alpha: 255 *
    // 128 / 255 = 128, or 0x80.
    struct Case {
        std::string source;
        int width = 0, height = 0;  // 0: expect an error
        uint32_t pixel = 0;
    } cases[] = {
        {"../Patterns/Pattern1.png", 6, 4, 0xff3366cc},   // relative to the application folder
        {(dir / "half.png").string(), 2, 2, 0x80800000},  // absolute; premultiplied
        {server.url("/pic.png"), 3, 5, 0xff3366cc},
        {server.url("/photo.jpg"), 16, 8, 0},  // lossy: only its size and opacity are checked
        {(dir / "bad" / "notapicture.png").string()},
        {server.url("/missing.png")},
        {server.url("/page.png")},
        {"file://" + (dir / "half.png").string()},  // addresses are http(s) only
        {"../../half.png"},                         // relative paths stay near the application folder
    };
    for (const auto& c : cases) {
        PictureLoader loader;
        std::optional<Result<SharedPixels>> got;
        loader.load(c.source, [&](const Result<SharedPixels>& r) { got = r; });
        EXPECT_TRUE(loader.loading());
        ASSERT_TRUE(fakes::runUntil(loop, [&] { return got.has_value(); })) << c.source;
        EXPECT_FALSE(loader.loading());
        if (c.width == 0) {
            EXPECT_FALSE(got->ok()) << c.source;
            // A failed load leaves no content behind.
            EXPECT_EQ(loader.content(), nullptr);
            continue;
        }
        ASSERT_TRUE(got->ok()) << c.source << ": " << got->error();
        const SharedPixels& px = got->value();
        EXPECT_EQ(px->width, c.width) << c.source;
        EXPECT_EQ(px->height, c.height) << c.source;
        if (c.pixel) {
            // The last pixel is compared as well as the size, so a picture with the right
            // dimensions but wrongly placed rows or columns would be noticed at its far corner.
            EXPECT_EQ(px->at(c.width - 1, c.height - 1), c.pixel) << c.source;
        }
        // The top byte is the alpha. Where no colour is given, as for the JPEG, the picture must
        // be fully opaque, 0xff.
        EXPECT_EQ(px->at(0, 0) >> 24, c.pixel ? c.pixel >> 24 : 0xffu) << c.source;
        EXPECT_EQ(loader.content(), px);
    }
}

TEST_F(PictureFixture, MissingFileFailsOnTheNextTurnNeverInsideTheCall) {
    PictureLoader loader;
    std::optional<std::string> error;
    // A success would store an empty text, in which the search for "not found" below fails.
    loader.load("../nowhere/Print99.png",
                [&](const Result<SharedPixels>& r) { error = r.ok() ? "" : r.error(); });
    EXPECT_FALSE(error.has_value());
    loop.drain();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("not found"), std::string::npos) << *error;
}

TEST_F(PictureFixture, CancelledOrDestroyedLoaderNeverCompletes) {
    server.on("GET", "/hang.png", FakeReply::hangs());
    ASSERT_TRUE(fakes::writePng((dir / "a.png").string(), 1, 1, 0xffffffff));
    int completions = 0;
    auto count = [&](const Result<SharedPixels>&) { ++completions; };
    PictureLoader download, file;
    file.load((dir / "a.png").string(), count);
    // The file load has only been queued, since the loop has not turned, so cancelling must remove
    // that queued step.
    file.cancel();  // before its turn came
    download.load(server.url("/hang.png"), count);
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return server.requestCount() == 1; }));
    download.cancel();  // on the wire
    EXPECT_EQ(http->pendingCount(), 0u);
    {
        // The loader dies at the end of this block, before the loop can run its load. Its callback
        // must die with it.
        PictureLoader gone;
        gone.load((dir / "a.png").string(), count);
    }
    loop.runFor(300);
    EXPECT_EQ(completions, 0);

    // A new load on the same loader replaces the old one: only the second completes.
    file.load(server.url("/hang.png"), count);
    file.load((dir / "a.png").string(), count);
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return completions == 1; }));
    loop.runFor(300);
    EXPECT_EQ(completions, 1);
    EXPECT_NE(file.content(), nullptr);
}

// At exit the services (and their HTTP client) go before the screens that hold loaders: a
// download still on the wire must then be dropped without touching the dead client.
TEST_F(PictureFixture, LoadersInFlightOutliveTheirHttpClient) {
    server.on("GET", "/hang.png", FakeReply::hangs());
    int completions = 0;
    auto count = [&](const Result<SharedPixels>&) { ++completions; };
    auto loader = std::make_unique<PictureLoader>();
    // Given the client directly, whereas the loader above is built without one. Both ways of
    // finding a client have to cope with its end.
    auto explicitClient = std::make_unique<PictureLoader>(http.get());
    auto queue = std::make_unique<LoadingQueue>("VoteImage", 2, http.get());
    queue->onComplete = [&] { ++completions; };
    loader->load(server.url("/hang.png"), count);
    queue->append("image_0", server.url("/hang.png"));
    queue->start();
    // The two requests are the plain loader's and the queue's; `explicitClient` has not loaded
    // anything yet.
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return server.requestCount() == 2; }));

    HttpClient::setCurrent(nullptr);
    http.reset();
    // Cancelling and both destructors run after the client is gone, so none of them may call it to
    // abort.
    loader->cancel();
    loader.reset();
    queue.reset();
    // A loader given a client that is gone reports the lack of one instead of using it.
    std::optional<std::string> error;
    explicitClient->load(server.url("/hang.png"),
                         [&](const Result<SharedPixels>& r) { error = r.ok() ? "" : r.error(); });
    loop.runFor(300);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("no HTTP client"), std::string::npos) << *error;
    EXPECT_EQ(completions, 0);
}

TEST_F(PictureFixture, QueueKeepsToItsParallelCapAndReportsEveryItem) {
    const int kItems = 12;
    // Widths run from 2 to 13, which ties each picture to its index. The 60 ms delay keeps
    // transfers open long enough to overlap.
    for (int i = 0; i < kItems; ++i) servePicture("/img" + std::to_string(i) + ".png", 2 + i, 3, 60);
    LoadingQueue queue("VoteImage");  // default cap
    EXPECT_EQ(queue.maxConnections(), 5);
    std::vector<std::string> arrived;
    std::vector<double> progress;
    int completions = 0, worstLoading = 0;
    queue.onItemComplete = [&](const std::string& name, const SharedPixels& px) {
        arrived.push_back(name);
        // The content must already be stored under its name when the event fires, because
        // listeners may look it up right there.
        EXPECT_EQ(queue.content(name), px);
        EXPECT_EQ(completions, 0) << "item after queue completion";
    };
    queue.onProgress = [&](double f) { progress.push_back(f); };
    queue.onError = [&](const std::string& name, const std::string& message) {
        ADD_FAILURE() << name << ": " << message;
    };
    queue.onComplete = [&] { ++completions; };
    for (int i = 0; i < kItems; ++i) {
        // The first half weigh three times as much as the second half.
        queue.append("image_" + std::to_string(i), server.url("/img" + std::to_string(i) + ".png"),
                     i < kItems / 2 ? 150'000 : 50'000);
    }
    queue.start();
    ASSERT_TRUE(fakes::runUntil(loop, [&] {
        // Sampled on each pass of the wait, this records the largest number of items the queue
        // itself counts as loading; the server's own maximum is checked separately.
        worstLoading = std::max(worstLoading, queue.loadingCount());
        return completions > 0;
    }));
    loop.runFor(200);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(int(arrived.size()), kItems);
    // Equality, not an upper bound: the queue must also make full use of its five slots.
    EXPECT_EQ(server.maxConcurrent(), 5);
    EXPECT_LE(worstLoading, 5);
    // One progress event per item, never falling, and ending at exactly 1.
    ASSERT_EQ(int(progress.size()), kItems);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    // Weighted by estimate: the first item to finish is one of the heavy ones (they start first).
    EXPECT_NEAR(progress.front(), 150'000.0 / 1'200'000.0, 1e-9);
    ASSERT_NE(queue.content("image_7"), nullptr);
    // Item 7 was served with width 2 + 7 = 9, so the name leads to its own picture whatever the
    // order of arrival.
    EXPECT_EQ(queue.content("image_7")->width, 9);
    EXPECT_EQ(queue.content("image_99"), nullptr);
    EXPECT_FALSE(queue.running());

    // Disposal drops the pictures and the items, unlike the end of loading, after which the
    // contents could still be read.
    queue.dispose();
    EXPECT_EQ(queue.content("image_7"), nullptr);
    EXPECT_EQ(queue.size(), 0u);
}

TEST_F(PictureFixture, QueueReportsFailedItemsAndStillCompletes) {
    servePicture("/ok.png", 2, 2);
    server.on("GET", "/gone.png", FakeReply::withStatus(404));
    ASSERT_TRUE(fakes::writePng((dir / "local.png").string(), 4, 4, 0xff00ff00));
    LoadingQueue queue("LeaderBoardImage", 2);
    std::vector<std::string> events;
    queue.onItemComplete = [&](const std::string& name, const SharedPixels&) {
        events.push_back("done " + name);
    };
    queue.onError = [&](const std::string& name, const std::string&) { events.push_back("error " + name); };
    queue.onComplete = [&] { events.push_back("complete"); };
    queue.append("image_0", server.url("/ok.png"), 50'000);
    queue.append("image_1", server.url("/gone.png"), 50'000);
    queue.append("image_2", (dir / "no-such.png").string(), 50'000);
    queue.append("image_3", (dir / "local.png").string(), 50'000);
    queue.start();
    EXPECT_TRUE(events.empty()) << "events inside start()";
    // The emptiness test comes first because `back()` on an empty vector is undefined.
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return !events.empty() && events.back() == "complete"; }));
    // The final "complete" is left out and the rest sorted, since files and downloads may finish
    // in any order. Finding "complete" last already showed that it came after the items.
    std::vector<std::string> sorted(events.begin(), events.end() - 1);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted,
              (std::vector<std::string>{"done image_0", "done image_3", "error image_1", "error image_2"}));
    EXPECT_EQ(queue.content("image_1"), nullptr);
    EXPECT_NE(queue.content("image_3"), nullptr);
    // Failed items count as finished; otherwise two failures would keep the queue from ever
    // completing.
    EXPECT_EQ(queue.finishedCount(), 4);

    // An empty queue completes too, but not inside start().
    LoadingQueue empty("nothing");
    bool emptyDone = false;
    empty.onComplete = [&] { emptyDone = true; };
    empty.start();
    EXPECT_FALSE(emptyDone);
    loop.drain();
    EXPECT_TRUE(emptyDone);
}

TEST_F(PictureFixture, CancelStopsEveryTransferAndSilencesTheQueue) {
    servePicture("/fast.png", 2, 2);
    server.on("GET", "/slow.png", FakeReply::hangs());
    // With three slots, image_0 starts together with image_1 and image_2, and the two slow ones
    // hold their slots until cancelled.
    LoadingQueue queue("VoteImage", 3);
    int events = 0;
    bool cancelled = false;
    queue.onItemComplete = [&](const std::string& name, const SharedPixels&) {
        ++events;
        if (name == "image_0") {
            // The queue is cancelled in the middle of handling a finished item, so after this call
            // returns it must not go on to report progress, start the next item or complete.
            queue.cancel();  // from inside the queue's own event
            cancelled = true;
        }
    };
    queue.onError = [&](const std::string&, const std::string&) { ++events; };
    queue.onProgress = [&](double) { ++events; };
    queue.onComplete = [&] { ++events; };
    queue.append("image_0", server.url("/fast.png"));
    for (int i = 1; i < 6; ++i) queue.append("image_" + std::to_string(i), server.url("/slow.png"));
    queue.start();
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return cancelled; }));
    EXPECT_EQ(http->pendingCount(), 0u);
    EXPECT_FALSE(queue.running());
    server.stop();  // the hanging replies end now; none may reach the queue
    loop.runFor(500);
    // The one event is image_0 itself. Its picture stays readable after the cancel, as the next
    // check shows.
    EXPECT_EQ(events, 1);
    EXPECT_NE(queue.content("image_0"), nullptr);
    EXPECT_LE(server.requestCount(), 3u);  // image_0 and at most the two slow ones beside it
}

TEST_F(PictureFixture, QueueMayBeDestroyedFromItsOwnEvent) {
    server.on("GET", "/gone.png", FakeReply::withStatus(404));
    // The 100 ms delay keeps this picture on its way when the other one fails and its handler
    // destroys the queue.
    servePicture("/ok.png", 2, 2, 100);
    auto queue = std::make_unique<LoadingQueue>("VoteImage");
    int errors = 0;
    queue->onError = [&](const std::string&, const std::string&) {
        ++errors;
        // Last in the handler on purpose: the queue holds this very function, so after the reset
        // nothing captured may be used here.
        queue.reset();
    };
    queue->onItemComplete = [&](const std::string&, const SharedPixels&) {
        ADD_FAILURE() << "after destruction";
    };
    queue->append("image_0", server.url("/gone.png"));
    queue->append("image_1", server.url("/ok.png"));
    queue->start();
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return errors == 1; }));
    loop.runFor(500);
    EXPECT_EQ(errors, 1);
    // Destroying the queue must also have ended the transfer of image_1, not merely cut off its
    // callback.
    EXPECT_EQ(http->pendingCount(), 0u);
}
