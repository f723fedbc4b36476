// The process's picture store: a file is decoded once and its pixels shared by every caller and
// thread; a file replaced on disk is read again; pictures kept for the run outlive their callers,
// others only while used; failures name the file and are not kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "fakes/TestFiles.h"
#include "fakes/TestPictures.h"
#include "platform/media/PictureStore.h"

using namespace platform;

namespace {

struct PictureStoreTest : ::testing::Test {
    fakes::TempDir dir{"picstore"};
    PictureStore& store = PictureStore::shared();
    uint64_t decodes() const { return store.decodes(); }
};

}  // namespace

TEST_F(PictureStoreTest, DecodesAFileOnceForEveryCaller) {
    const std::string path = dir / "a.png";
    ASSERT_TRUE(fakes::writePng(path, 8, 6, 0xff102030));
    const uint64_t before = decodes();
    auto first = store.load(path, PictureStore::Keep::WhileUsed);
    ASSERT_TRUE(first) << first.error();
    EXPECT_EQ(first->pixels->width, 8);
    EXPECT_EQ(first->fileBytes, fakes::readFile(path).size());
    // Another spelling of the same file is the same picture.
    auto again = store.load(dir.str() + "/./a.png", PictureStore::Keep::WhileUsed);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pixels, first->pixels);
    EXPECT_EQ(decodes(), before + 1);

    // Many threads at once: one of them decodes, the others wait for it and share its pixels.
    const std::string other = dir / "b.png";
    ASSERT_TRUE(fakes::writePng(other, 64, 64, 0x80ff0000));
    std::vector<SharedPixels> got(8);
    std::vector<std::thread> threads;
    for (auto& g : got)
        threads.emplace_back([&] {
            auto r = store.load(other, PictureStore::Keep::WhileUsed);
            if (r) g = r->pixels;
        });
    for (auto& t : threads) t.join();
    for (auto& g : got) EXPECT_EQ(g, got[0]);
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(decodes(), before + 2);
}

TEST_F(PictureStoreTest, KeepsPicturesOfTheRunAndOthersWhileUsed) {
    const std::string kept = dir / "kept.png", used = dir / "used.png";
    ASSERT_TRUE(fakes::writePng(kept, 4, 4, 0xff00ff00));
    ASSERT_TRUE(fakes::writePng(used, 4, 4, 0xff0000ff));
    const uint64_t before = decodes();
    const PixelBuffer* keptAt = store.load(kept, PictureStore::Keep::ForTheRun)->pixels.get();
    (void)store.load(used, PictureStore::Keep::WhileUsed);  // dropped at once
    EXPECT_EQ(store.load(kept, PictureStore::Keep::WhileUsed)->pixels.get(), keptAt);
    EXPECT_EQ(decodes(), before + 2);
    (void)store.load(used, PictureStore::Keep::WhileUsed);
    EXPECT_EQ(decodes(), before + 3) << "a picture nobody held is read again";
}

TEST_F(PictureStoreTest, AFileReplacedOnDiskIsReadAgain) {
    const std::string path = dir / "c.png";
    ASSERT_TRUE(fakes::writePng(path, 4, 4, 0xff112233));
    auto first = store.load(path, PictureStore::Keep::ForTheRun);
    ASSERT_TRUE(first);
    // Another picture under the same name (a new file number even when the time stays the same).
    const std::string fresh = dir / "c2.png";
    ASSERT_TRUE(fakes::writePng(fresh, 5, 3, 0xff445566));
    std::filesystem::rename(fresh, path);
    auto second = store.load(path, PictureStore::Keep::ForTheRun);
    ASSERT_TRUE(second);
    EXPECT_NE(second->pixels, first->pixels);
    EXPECT_EQ(second->pixels->width, 5);
}

TEST_F(PictureStoreTest, FailuresNameTheFileAndAreNotKept) {
    const std::string path = dir / "d.png";
    auto missing = store.load(path, PictureStore::Keep::ForTheRun);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), "picture file not found: " + path);
    ASSERT_TRUE(fakes::writeFile(path, std::string_view("not a picture")));
    auto garbage = store.load(path, PictureStore::Keep::ForTheRun);
    ASSERT_FALSE(garbage);
    EXPECT_NE(garbage.error().find(path), std::string::npos) << garbage.error();
    std::filesystem::create_directories(dir / "folder.png");
    EXPECT_FALSE(store.load(dir / "folder.png", PictureStore::Keep::ForTheRun));
    // Mended, the file loads.
    std::filesystem::remove(path);
    ASSERT_TRUE(fakes::writePng(path, 2, 2, 0xffffffff));
    EXPECT_TRUE(store.load(path, PictureStore::Keep::ForTheRun));
}
