/*
 * Saves, loads and deletes pictures through the one ImageWriter of the process, and checks each
 * result both by what its signals report and by what is left on disk. A test sets the current
 * screen where the target folder depends on it, hangs a Reports on the signals, makes the call,
 * then drains the event loop so that queued work can finish. What is known before the drain and
 * after it is part of what is tested. The later tests give paths and links that lead out of the
 * picture folders, and check that the files there stay as they were.
 */
#include <gtest/gtest.h>

#include <optional>

#include "SaveTestSupport.h"
#include "platform/media/ImageCodec.h"
#include "state/ImageWriter.h"

using namespace savetest;
using D = DocumentGlobals;

namespace {

// A 3 x 2 picture: transparent in its top-left pixel, opaque red elsewhere.
std::vector<uint8_t> samplePng() {
    platform::PixelBuffer pixels(3, 2, 0xffff0000u);
    pixels.at(0, 0) = 0;
    auto png = platform::encodePng(pixels);
    EXPECT_TRUE(png.ok());
    // The result is only dereferenced when encoding worked; otherwise the test is already marked
    // failed and goes on with an empty picture.
    return png.ok() ? *png : std::vector<uint8_t>{};
}

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

// Holds what the signals said. An empty optional means no report yet, which differs from a report
// of false. The listeners capture this object and fire once, so it must live until its report has
// come, and each further report needs another listen call.
struct Reports {
    std::optional<bool> saved;
    std::optional<bool> loaded;
    platform::BitmapDataPtr bitmap;

    void listenSave() {
        ImageWriter::getInstance().imageSaveComplete.addOnce([this](bool ok) { saved = ok; });
    }
    void listenLoad() {
        ImageWriter::getInstance().imageLoadComplete.addOnce([this](bool ok, platform::BitmapDataPtr b) {
            loaded = ok;
            bitmap = std::move(b);
        });
    }
};

// The picture store is one instance for the process: no test leaves a listener on it.
class ImageWriterTest : public ::testing::Test {
  protected:
    // Runs while env still exists, so work a test left queued finishes with its loop and folders
    // in place.
    void TearDown() override {
        env.loop.drain();
        ImageWriter::getInstance().imageSaveComplete.removeAll();
        ImageWriter::getInstance().imageLoadComplete.removeAll();
    }
    SaveEnv env;
    ImageWriter& writer = ImageWriter::getInstance();
};

}  // namespace

TEST_F(ImageWriterTest, SavesIntoTheFolderOfTheCurrentScreen) {
    struct Case {
        const char* screen;
        fs::path root;
        std::string path;
    };
    const std::string gallery = ImageWriter::galleryPicturePath(kStartMs);
    EXPECT_EQ(gallery, "Pictures/ModivaneGallery/mdv_1700000000000.jpg");
    const std::string career = ImageWriter::careerPicturePath("LA1", "ord1", "item1");
    // Each file holds its own screen's name, so the content read back also shows which save wrote
    // it.
    for (const Case& c :
         {Case{"finalScreen", env.documents(), gallery}, Case{"outputScreen", env.storage(), career}}) {
        SCOPED_TRACE(c.screen);
        D::CurrentScreen = c.screen;
        Reports r;
        r.listenSave();
        writer.saveImage(c.path, bytesOf(c.screen));
        // This tests that the optional is empty: a report of false would count as true here and
        // fail the check. The later comparison with true fails on an empty optional as well.
        EXPECT_FALSE(r.saved) << "the report comes after the call returns";
        env.loop.drain();
        EXPECT_EQ(r.saved, true);
        EXPECT_EQ(readFile(c.root / c.path), c.screen);
    }
}

// Only the picture folders: never the stores, the database or a file elsewhere in app storage.
TEST_F(ImageWriterTest, OnlyItsOwnFolders) {
    // Puts a real store file on disk, so that an overwrite or a delete by the paths below would
    // show.
    SavedGame::initSharedObjectData();
    const std::string storeBefore = readFile(env.storeFilePath("Modivane"));
    // Besides foreign files, the list has the picture folder itself with and without its slash, a
    // gallery path while the screen is outputScreen, and ModivaneResourceX, which a bare
    // comparison of the name's beginning would let through.
    for (const char* path : {"stores/Modivane.json", "modivane.db", "ModivaneResource", "ModivaneResource/",
                             "Pictures/ModivaneGallery/x.jpg", "ModivaneResourceX/a.png"}) {
        SCOPED_TRACE(path);
        D::CurrentScreen = "outputScreen";
        Reports r;
        r.listenSave();
        writer.saveImage(path, bytesOf("overwritten"));
        env.loop.drain();
        EXPECT_EQ(r.saved, false);
        writer.deleteSelectedFile(path);
    }
    // The reverse pairing: a career path is refused while the screen is finalScreen.
    D::CurrentScreen = "finalScreen";
    Reports r;
    r.listenSave();
    writer.saveImage("ModivaneResource/a.png", bytesOf("into documents"));
    env.loop.drain();
    EXPECT_EQ(r.saved, false);
    EXPECT_EQ(readFile(env.storeFilePath("Modivane")), storeBefore);
    EXPECT_TRUE(fs::exists(env.storage() / "modivane.db"));
}

TEST_F(ImageWriterTest, ASaveReplacesTheWholeFile) {
    const std::string path = ImageWriter::careerPicturePath("LA1", "ord1", "item1");
    EXPECT_EQ(path, "ModivaneResource/LA1ord1item1.png");
    // The second text is shorter on purpose. Writing over the old bytes without cutting the file
    // would leave "newuch longer older picture". Both saves are queued before the drain, so their
    // order counts too.
    writer.saveImage(path, bytesOf("a much longer older picture"));
    writer.saveImage(path, bytesOf("new"));
    env.loop.drain();
    EXPECT_EQ(readFile(env.storage() / path), "new");
}

TEST_F(ImageWriterTest, WritesReadsAndDeletesInBothFolders) {
    const std::vector<uint8_t> png = samplePng();
    for (const std::string& path : {ImageWriter::careerPicturePath("PARIS3", "ord1", "item2"),
                                    ImageWriter::contestPicturePath("Winter Gala", "dress")}) {
        SCOPED_TRACE(path);
        Reports r;
        r.listenSave();
        writer.saveImage(path, png);
        env.loop.drain();
        ASSERT_EQ(r.saved, true);

        r.listenLoad();
        writer.openImage(path);
        EXPECT_FALSE(r.loaded) << "decoding finishes after the call";
        env.loop.drain();
        ASSERT_EQ(r.loaded, true);
        ASSERT_TRUE(r.bitmap);
        EXPECT_EQ(r.bitmap->width(), 3);
        EXPECT_EQ(r.bitmap->height(), 2);
        EXPECT_TRUE(r.bitmap->transparent());
        // The top byte is alpha, 0 for this pixel and 0xff for the opaque ones; only the alpha of
        // the transparent pixel is compared.
        EXPECT_EQ(r.bitmap->getPixel32(0, 0) >> 24, 0u);
        EXPECT_EQ(r.bitmap->getPixel32(2, 1), 0xffff0000u);

        // Deleting takes effect during the call, so the file is checked without a drain.
        writer.deleteSelectedFile(path);
        EXPECT_FALSE(fs::exists(env.storage() / path));
    }
    EXPECT_EQ(ImageWriter::contestPicturePath("Winter Gala", "dress"),
              "ModivaneChallengeResource/Winter Galadress.png");
}

TEST_F(ImageWriterTest, LoadFailures) {
    // A file that is not there fails during the call: a listener added afterwards hears nothing.
    Reports before, after;
    before.listenLoad();
    writer.openImage("ModivaneResource/none.png");
    EXPECT_EQ(before.loaded, false);
    EXPECT_FALSE(before.bitmap);
    after.listenLoad();
    env.loop.drain();
    EXPECT_FALSE(after.loaded);

    // An empty file is read, then fails to decode, after the call.
    writeFile(env.storage() / "ModivaneResource/empty.png", "");
    // The listener in after has not fired yet, so it is the one that hears this failure.
    writer.openImage("ModivaneResource/empty.png");
    EXPECT_FALSE(after.loaded);
    env.loop.drain();
    EXPECT_EQ(after.loaded, false);

    // Loads always read app storage, whatever the screen.
    D::CurrentScreen = "finalScreen";
    const std::vector<uint8_t> png = samplePng();
    writeFile(env.documents() / "ModivaneResource/doc.png", std::string(png.begin(), png.end()));
    Reports docs;
    docs.listenLoad();
    writer.openImage("ModivaneResource/doc.png");
    EXPECT_EQ(docs.loaded, false);
}

TEST_F(ImageWriterTest, ADeleteThatFailsChangesNothing) {
    writer.deleteSelectedFile("ModivaneResource/none.png");
    // A folder named like a picture. It is empty, so a plain filesystem remove would delete it.
    fs::create_directories(env.storage() / "ModivaneResource/folder.png");
    writer.deleteSelectedFile("ModivaneResource/folder.png");
    EXPECT_TRUE(fs::exists(env.storage() / "ModivaneResource/folder.png"));
}

// Contest themes come from the contest server: none of them may reach outside the picture folder.
TEST_F(ImageWriterTest, AThemeCannotLeaveThePictureFolder) {
    for (const char* theme : {"../../stores/Modivane", "../", "a/b\\c", ".."}) {
        SCOPED_TRACE(theme);
        const std::string path = ImageWriter::contestPicturePath(theme, "dress");
        ASSERT_EQ(path.rfind("ModivaneChallengeResource/", 0), 0u);
        // The search starts just behind the folder's own slash: finding no other means the file
        // lies directly in the folder, whatever dots its name keeps.
        EXPECT_EQ(path.find('/', std::string("ModivaneChallengeResource/").size()), std::string::npos);
        writer.saveImage(path, bytesOf("x"));
        env.loop.drain();
        EXPECT_TRUE(fs::exists(env.storage() / path));
        writer.deleteSelectedFile(path);
        EXPECT_FALSE(fs::exists(env.storage() / path));
    }

    // A path climbing out of its folder is refused whole: no write, no delete, no read.
    SavedGame::initSharedObjectData();
    const fs::path saveFile = env.storeFilePath("Modivane");
    const std::string before = readFile(saveFile);
    // Begins with an allowed folder, but the ".." cancels it and the path leads to
    // stores/Modivane.json, so checking the beginning alone is not enough.
    const std::string hostile = "ModivaneChallengeResource/../stores/Modivane.json";
    Reports r;
    r.listenSave();
    writer.saveImage(hostile, bytesOf("overwritten"));
    EXPECT_FALSE(r.saved);
    env.loop.drain();
    EXPECT_EQ(r.saved, false);
    writer.deleteSelectedFile(hostile);
    r.listenLoad();
    writer.openImage(hostile);
    // A refused load reports during the call, unlike the refused save above, which needed the
    // drain.
    EXPECT_EQ(r.loaded, false);
    EXPECT_EQ(readFile(saveFile), before);
}

// A picture folder that someone replaced by a link to a folder outside app storage (the user's own
// files, say) is refused: nothing is written, read or deleted there. A link that stays inside app
// storage is followed.
TEST_F(ImageWriterTest, APictureFolderLinkedOutOfAppStorageIsRefused) {
    // These files have the names the career and contest paths end in, so following a link would
    // hit them.
    fakes::TempDir outside("outside");
    writeFile(outside.path() / "LA1ord1item1.png", "the user's file");
    writeFile(outside.path() / "Winter Galadress.png", "the user's file");
    const std::vector<uint8_t> png = samplePng();
    struct Case {
        const char* what;
        fs::path link;    // in app storage
        fs::path target;  // where it leads
        std::string path;
        bool refused;
    };
    const std::string career = ImageWriter::careerPicturePath("LA1", "ord1", "item1");
    const std::string contest = ImageWriter::contestPicturePath("Winter Gala", "dress");
    const Case cases[] = {
        {"career folder", env.storage() / "ModivaneResource", outside.path(), career, true},
        {"contest folder", env.storage() / "ModivaneChallengeResource", outside.path(), contest, true},
        {"picture file", env.storage() / career, outside.path() / "LA1ord1item1.png", career, true},
        {"folder inside app storage", env.storage() / "ModivaneResource", env.storage() / "pictures", career,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing a link leaves its target alone, so the outside files survive from case to case.
        fs::remove_all(env.storage() / "ModivaneResource");
        fs::remove_all(env.storage() / "ModivaneChallengeResource");
        // For the picture file case this makes a real ModivaneResource folder, with only the file
        // in it being a link.
        fs::create_directories(c.link.parent_path());
        fs::create_directories(env.storage() / "pictures");
        fs::create_symlink(c.target, c.link);

        Reports r;
        r.listenSave();
        writer.saveImage(c.path, png);
        env.loop.drain();
        EXPECT_EQ(r.saved, !c.refused);
        r.listenLoad();
        writer.openImage(c.path);
        env.loop.drain();
        EXPECT_EQ(r.loaded, !c.refused);
        writer.deleteSelectedFile(c.path);
        EXPECT_EQ(readFile(outside.path() / "LA1ord1item1.png"), "the user's file");
        EXPECT_EQ(readFile(outside.path() / "Winter Galadress.png"), "the user's file");
    }
    EXPECT_FALSE(fs::exists(env.storage() / "pictures/LA1ord1item1.png"));  // deleted through the link
}

TEST_F(ImageWriterTest, AOneReportListenerTakesTheFirstReport) {
    std::vector<bool> once, all;
    writer.imageSaveComplete.addOnce([&](bool ok) { once.push_back(ok); });
    const auto id = writer.imageSaveComplete.add([&](bool ok) { all.push_back(ok); });
    writer.saveImage("ModivaneResource/a.png", bytesOf("a"));
    // Refused, so the three saves give two reports of true and one of false.
    writer.saveImage("/outside.png", bytesOf("b"));
    writer.saveImage("ModivaneResource/c.png", bytesOf("c"));
    env.loop.drain();
    writer.imageSaveComplete.remove(id);
    EXPECT_EQ(once.size(), 1u);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(std::count(all.begin(), all.end(), false), 1);
    // Only the lasting listener was removed by hand; a count of zero shows that the other one left
    // after its first report.
    EXPECT_EQ(writer.imageSaveComplete.numListeners(), 0u);
}
