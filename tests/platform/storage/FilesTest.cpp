/*
 * Runs path resolution, file operations and file-name cleaning against a real temporary folder.
 * Paths are named by a root and a relative path. The tests first fix what a path resolves to, then
 * check that reads, writes, copies and deletions obey the same limits, with links on disk and with
 * the asynchronous write, whose completion needs a current loop. The file-name tests cover the
 * step before that: turning arbitrary text into one path component that resolves inside its
 * folder. Refusals are checked twice, by the returned status and by what is on disk afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "fakes/TestFiles.h"
#include "platform/loop/Loop.h"
#include "platform/storage/Files.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Gives each test its own tree. The app root is app/game, one level down, so that app/Patterns and
// app/secret.txt lie beside it and can be reached only through "..". The data and home folders are
// not created here; a test that needs them on disk before any write must make them.
struct FilesFixture : ::testing::Test {
    fakes::TempDir dir;
    // Members are initialised in declaration order, so dir has to stand above files, whose three
    // root paths are built from it.
    Files files{dir / "app/game", dir / "data", dir / "home"};
    FilesFixture() {
        fakes::writeFile(dir / "app/game/settings.json", "{}");
        fakes::writeFile(dir / "app/Patterns/Pattern1.png", "png");
        fakes::writeFile(dir / "app/secret.txt", "outside");
    }
};

}  // namespace

// Resolution works on the path's steps, not only on where it ends. From app/game,
// "../../app/game/settings.json" climbs to the temp folder and comes back to a file inside the
// root, yet it is refused. One step up to Patterns is accepted for the app root, while ".." from
// storage is refused.
TEST_F(FilesFixture, PathsResolveInsideTheirRootOrAreRefused) {
    struct Case {
        Root root;
        const char* path;
        const char* expect;  // relative to the temp folder, or nullptr when refused
    };
    // Accepted paths come back normalised: "a//./b" loses its empty and dot steps, "a/../b"
    // becomes b, a trailing slash is dropped, and the empty path is the root folder itself.
    const Case cases[] = {
        {Root::Storage, "ModivaneResource/LA1ord1item1.png", "data/ModivaneResource/LA1ord1item1.png"},
        {Root::Storage, "MDV_BG/", "data/MDV_BG"},
        {Root::Storage, "a//./b", "data/a/b"},
        {Root::Storage, "a/../b", "data/b"},
        {Root::Storage, "", "data"},
        {Root::Documents, "Pictures/ModivaneGallery/mdv_1.jpg", "home/Pictures/ModivaneGallery/mdv_1.jpg"},
        {Root::App, "settings.json", "app/game/settings.json"},
        {Root::App, "../Patterns/Pattern1.png", "app/Patterns/Pattern1.png"},
        {Root::Storage, "..", nullptr},
        {Root::Storage, "../home/x", nullptr},
        {Root::Storage, "a/../../x", nullptr},
        {Root::Storage, "/etc/passwd", nullptr},
        {Root::Documents, "x/../../data/y", nullptr},
        {Root::App, "../../x", nullptr},
        {Root::App, "../../app/game/settings.json", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rootName(c.root)) + ":" + c.path);
        // These paths mostly name nothing on disk, so resolving must not depend on the target
        // existing.
        auto r = files.resolve(c.root, c.path);
        if (c.expect) {
            ASSERT_TRUE(r.ok()) << r.error();
            EXPECT_EQ(*r, fs::path(dir / c.expect).lexically_normal().string());
        } else {
            EXPECT_FALSE(r.ok());
        }
    }
    // The length is passed explicitly because a plain literal would end at the zero byte and test
    // "a" instead. A system call would cut the name at the same place, so such a path is refused
    // rather than shortened.
    EXPECT_FALSE(files.resolve(Root::Storage, std::string_view("a\0b", 3)).ok());
}

TEST_F(FilesFixture, WriteReadCopyListDelete) {
    ASSERT_TRUE(files.write(Root::Storage, "ModivaneResource/LA1ord1item1.png", std::string(1000, 'x')).ok());
    // A shorter write replaces the whole file.
    ASSERT_TRUE(files.write(Root::Storage, "ModivaneResource/LA1ord1item1.png", Bytes{1, 2, 3}).ok());
    // The comparison covers the whole content, so a tail left over from the earlier 1000-byte
    // write would show.
    EXPECT_EQ(*files.read(Root::Storage, "ModivaneResource/LA1ord1item1.png", FileKind::Picture),
              (Bytes{1, 2, 3}));
    EXPECT_TRUE(files.exists(Root::Storage, "ModivaneResource"));
    EXPECT_TRUE(files.isFolder(Root::Storage, "ModivaneResource"));

    // The db folder does not exist yet: a copy makes the missing parents of its destination, as
    // the first write above did for ModivaneResource.
    ASSERT_TRUE(
        files.copy(Root::App, "settings.json", Root::Storage, "db/copied.json", FileKind::Settings).ok());
    EXPECT_EQ(*files.readText(Root::Storage, "db/copied.json", FileKind::Settings), "{}");
    ASSERT_TRUE(files.makeFolder(Root::Storage, "empty/inner").ok());

    auto entries = files.list(Root::Storage, "");
    ASSERT_TRUE(entries.ok());
    // The listing is one level deep, so inner and the files are absent. The comparison is ordered,
    // and the order is by byte value: "M" comes before "d", where an order that ignores case would
    // put db first.
    EXPECT_EQ(*entries, (std::vector<FileEntry>{{"ModivaneResource", true}, {"db", true}, {"empty", true}}));

    EXPECT_FALSE(files.remove(Root::Storage, "ModivaneResource").ok());  // folders are not deleted
    EXPECT_TRUE(files.remove(Root::Storage, "ModivaneResource/LA1ord1item1.png").ok());
    EXPECT_FALSE(files.exists(Root::Storage, "ModivaneResource/LA1ord1item1.png"));
    // Deleting a file that is already gone is an error, not a silent success.
    EXPECT_FALSE(files.remove(Root::Storage, "ModivaneResource/LA1ord1item1.png").ok());
    EXPECT_FALSE(files.read(Root::Storage, "missing.png", FileKind::Picture).ok());
    EXPECT_FALSE(files.list(Root::Storage, "missing").ok());
}

TEST_F(FilesFixture, NothingIsWrittenOutsideARootOrIntoTheApplicationFolder) {
    // Taken before the refused calls and compared at the end, because a call could report failure
    // and still have changed the file.
    const std::string before = fakes::readFile(dir / "app/secret.txt");
    EXPECT_FALSE(files.write(Root::App, "settings.json", "x").ok());
    EXPECT_FALSE(files.write(Root::App, "new.txt", "x").ok());
    EXPECT_FALSE(files.write(Root::Storage, "../app/secret.txt", "x").ok());
    // The empty path resolves to the storage folder itself, which cannot be replaced by a file.
    EXPECT_FALSE(files.write(Root::Storage, "", "x").ok());
    // The source is a valid, readable file, so the refusal can come only from the destination.
    EXPECT_FALSE(
        files.copy(Root::App, "settings.json", Root::Documents, "../app/secret.txt", FileKind::Settings)
            .ok());
    EXPECT_FALSE(files.remove(Root::Documents, "../app/secret.txt").ok());
    EXPECT_FALSE(files.makeFolder(Root::Documents, "../outside").ok());
    EXPECT_FALSE(files.append(Root::App, "log.txt", "x").ok());
    EXPECT_EQ(fakes::readFile(dir / "app/secret.txt"), before);
    EXPECT_EQ(fakes::readFile(dir / "app/game/settings.json"), "{}");
    EXPECT_FALSE(fs::exists(dir / "app/game/new.txt"));
    EXPECT_FALSE(fs::exists(dir / "outside"));
}

// What the game keeps in app storage stays there: a folder (or file) that a planted link leads out of
// it is refused for every operation, while the other roots follow their links, and app storage may
// itself sit behind a link.
TEST_F(FilesFixture, AppStorageRefusesLinksThatLeadOutOfIt) {
    // The target lies in the temp folder but under none of the three roots, so reaching it means a
    // link was followed out of storage.
    fakes::writeFile(dir / "outside/x.png", "the user's file");
    fs::create_directories(dir / "data");
    fs::create_symlink(dir / "outside", dir / "data/MDV_BG");
    fs::create_symlink(dir / "outside/x.png", dir / "data/MDV_PATCH.png");
    fs::create_directories(dir / "data/real");
    fs::create_symlink(dir / "data/real", dir / "data/MDV_PATCH");
    // The paths take different routes out: an existing file behind a linked folder, a new file
    // there (whose own path has nothing to inspect, so its parent must be checked), a link to a
    // file, and the linked folder itself.
    for (const char* path : {"MDV_BG/x.png", "MDV_BG/new.png", "MDV_PATCH.png", "MDV_BG"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files.resolve(Root::Storage, path).ok());
        EXPECT_FALSE(files.write(Root::Storage, path, "x").ok());
        EXPECT_FALSE(files.read(Root::Storage, path, FileKind::Picture).ok());
        EXPECT_FALSE(files.remove(Root::Storage, path).ok());
        EXPECT_FALSE(files.makeFolder(Root::Storage, std::string(path) + "/sub").ok());
        // The target does exist; the answer is still false, so a refused path looks like an absent
        // one.
        EXPECT_FALSE(files.exists(Root::Storage, path));
    }
    EXPECT_FALSE(files.list(Root::Storage, "MDV_BG").ok());
    EXPECT_EQ(fakes::readFile(dir / "outside/x.png"), "the user's file");
    EXPECT_FALSE(fs::exists(dir / "outside/new.png"));

    // A link that stays inside app storage is followed.
    ASSERT_TRUE(files.write(Root::Storage, "MDV_PATCH/p.png", "p").ok());
    // Read through the real folder, which shows that the write went through the link and did not
    // replace it.
    EXPECT_EQ(fakes::readFile(dir / "data/real/p.png"), "p");
    // The documents folder follows its links wherever they lead (the user's own folders).
    fs::create_directories(dir / "home");
    fs::create_symlink(dir / "outside", dir / "home/Pictures");
    EXPECT_TRUE(files.write(Root::Documents, "Pictures/mdv_1.jpg", "j").ok());
    // App storage reached through a link of its own is still app storage.
    fs::create_symlink(dir / "data", dir / "linked-data");
    // Here the root's own path contains the link. Comparing resolved targets with the unresolved
    // root would refuse everything, so the root must be resolved too, while MDV_BG below it still
    // leads out and is refused.
    Files linked{dir / "app/game", dir / "linked-data", dir / "home"};
    EXPECT_TRUE(linked.write(Root::Storage, "ModivaneResource/a.png", "a").ok());
    EXPECT_FALSE(linked.write(Root::Storage, "MDV_BG/a.png", "a").ok());
}

TEST_F(FilesFixture, AsyncWriteCompletesOnTheLoopAfterTheCallReturns) {
    Loop loop(std::make_unique<VirtualClock>(0));
    // writeAsync is given no loop, so the current one has to be set before the first call.
    Loop::setCurrent(&loop);
    std::vector<std::string> events;
    files.writeAsync(Root::Documents, "Pictures/ModivaneGallery/mdv_1.jpg", Bytes{0xff, 0xd8}, [&](Status s) {
        events.push_back(s.ok() ? "done" : "failed");
        // The file is complete by the time its completion runs.
        EXPECT_EQ(
            files.read(Root::Documents, "Pictures/ModivaneGallery/mdv_1.jpg", FileKind::Picture)->size(), 2u);
    });
    // A refused path also reports through its completion, not at the call itself.
    files.writeAsync(Root::Storage, "../escape.png", Bytes{1},
                     [&](Status s) { events.push_back(s.ok() ? "escaped" : "refused"); });
    events.push_back("returned");
    // Nothing has been written before the loop runs, not even the parent folder.
    EXPECT_FALSE(fs::exists(dir / "home/Pictures"));
    loop.drain();
    // The order is the point: the caller goes on first, then completions arrive in the order of
    // the calls.
    EXPECT_EQ(events, (std::vector<std::string>{"returned", "done", "refused"}));
    EXPECT_FALSE(fs::exists(dir / "escape.png"));
    // The loop is a local object, so the global pointer is cleared before it goes out of scope.
    Loop::setCurrent(nullptr);
}

TEST(FileNames, SanitiserKeepsOrdinaryNamesAndConfinesTheRest) {
    // Each forbidden byte turns into one underscore: "../../etc/passwd" has three slashes and
    // becomes ".._.._etc_passwd". The dots may stay, since ".." is a parent step only when it is
    // the whole name; that is why "." and ".." are replaced entirely while "..." and "a..b" are
    // kept.
    const std::pair<std::string, std::string> cases[] = {
        {"LA1ord1item1.png", "LA1ord1item1.png"},
        {"Beach Party!dress.png", "Beach Party!dress.png"},
        {"z\xc3\xb3\xc5\x82w.png", "z\xc3\xb3\xc5\x82w.png"},
        {".hidden", ".hidden"},
        {"a..b", "a..b"},
        {"...", "..."},
        {"", "_"},
        {".", "_"},
        {"..", "__"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a\\b", "a_b"},
        {std::string("a\0b", 3), "a_b"},
        {"line\nbreak\x7f", "line_break_"},
        // A name the platform's own temporary files use would be removed as a stale one.
        {".mdv-tmp-theme.png", "_mdv-tmp-theme.png"},
        {".mdv-tmp-", "_mdv-tmp-"},
        {"x.mdv-tmp-", "x.mdv-tmp-"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(sanitizeFileName(in), out) << in;
}

TEST(FileNames, LongNamesAreCutDeterministicallyOnCharacterBoundaries) {
    // This is 254 bytes, with a run of lead bytes that have no continuation, so the search for a
    // character boundary must end even when there is none.
    std::string longA = std::string(150, 'a') + std::string(100, '\xc3') + ".png";  // not valid UTF-8 either
    std::string utf8;
    for (int i = 0; i < 120; ++i) utf8 += "\xc5\x82";
    utf8 += ".jpg";
    for (const std::string& in : {longA, utf8, std::string(300, 'b')}) {
        std::string out = sanitizeFileName(in);
        EXPECT_LE(out.size(), kMaxFileNameBytes);
        EXPECT_EQ(out, sanitizeFileName(in));
        // Cleaning a cleaned name changes nothing, so a name may pass through twice and still find
        // the same file.
        EXPECT_EQ(sanitizeFileName(out), out);
        EXPECT_EQ(out.find('/'), std::string::npos);
    }
    EXPECT_TRUE(sanitizeFileName(utf8).ends_with(".jpg"));
    // The cut lands between two-byte characters, before the "~hash".
    std::string cut = sanitizeFileName(utf8);
    // Everything before the "~" is two-byte characters, so an even offset means none was split. A
    // missing "~" fails as well, because npos is odd.
    EXPECT_EQ(cut.find('~') % 2, 0u);
    // Both names would be cut to the same run of b's; only the hash of the full name keeps them
    // apart.
    EXPECT_NE(sanitizeFileName(std::string(300, 'b')), sanitizeFileName(std::string(301, 'b')));
}

TEST(FileNames, SanitisedNamesAlwaysStayInTheirFolder) {
    fakes::TempDir dir;
    Files files(dir / "app", dir / "data", dir / "home");
    std::mt19937 rng(99);
    // The length of 10 keeps the zero byte inside the set. The two bytes of the last character are
    // drawn separately, so broken UTF-8 turns up too.
    const std::string alphabet("./\\\0\n.a~\xc3\xa9", 10);
    for (int i = 0; i < 2000; ++i) {
        std::string name;
        size_t len = rng() % 12;
        for (size_t k = 0; k < len; ++k) name += alphabet[rng() % alphabet.size()];
        std::string safe = sanitizeFileName(name);
        ASSERT_EQ(sanitizeFileName(safe), safe);
        auto path = files.resolve(Root::Storage, "MDV_BG/" + safe);
        ASSERT_TRUE(path.ok()) << safe;
        // An empty result would make the path MDV_BG itself, whose parent is data, so this also
        // shows that a cleaned name is not empty.
        EXPECT_EQ(fs::path(*path).parent_path(), fs::path(dir / "data/MDV_BG")) << safe;
    }
}
