// A damaged installation: one file of the application folder (or a design picture in app storage)
// replaced by a FIFO, by a link to a device, or by a sparse file of 100 GB, for every kind of file
// the game reads, each through the game's own reader. Every reader must come back at once with an
// error that names the file and says what is wrong, or with its stand-in (default settings, the
// game without texts); none may wait for a writer, read the device without end or take the file
// into memory. A watchdog ends the program with the case's name should a reader hang.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fakes/LoopRunner.h"
#include "fakes/TestClock.h"
#include "fakes/TestFiles.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/media/PictureStore.h"
#include "platform/media/Sound.h"
#include "platform/net/PictureLoader.h"
#include "platform/storage/Files.h"
#include "shell/texts/TextTable.h"
#include "state/ImageWriter.h"
#include "state/PackagedDatabase.h"
#include "studio/design/GarmentArt.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

enum class Damage { Fifo, DeviceLink, Sparse };

const char* nameOf(Damage d) {
    switch (d) {
        case Damage::Fifo:
            return "FIFO";
        case Damage::DeviceLink:
            return "link to a device";
        case Damage::Sparse:
            return "sparse 100 GB file";
    }
    return "?";
}

// What the reader's message says of each damage.
const char* phraseOf(Damage d) {
    switch (d) {
        case Damage::Fifo:
            return "is a FIFO";
        case Damage::DeviceLink:
            return "is a device";
        case Damage::Sparse:
            return "is larger than";
    }
    return "?";
}

// Puts the damage at path. A file system that cannot hold a sparse file of 100 GB gets one just
// over the cap of its kind, which the reader must refuse all the same.
bool plant(Damage d, const fs::path& path, FileKind kind) {
    fs::create_directories(path.parent_path());
    std::error_code ec;
    fs::remove(path, ec);
    switch (d) {
        case Damage::Fifo:
            return ::mkfifo(path.c_str(), 0644) == 0;
        case Damage::DeviceLink:
            fs::create_symlink("/dev/zero", path, ec);
            return !ec;
        case Damage::Sparse: {
            int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0) return false;
            bool ok = ::ftruncate(fd, off_t(100) << 30) == 0 ||
                      ::ftruncate(fd, off_t(fileio::readCap(kind)) + 1) == 0;
            ::close(fd);
            return ok;
        }
    }
    return false;
}

// The warnings and errors logged while a case runs.
std::mutex logMutex;
std::string logged;
void captureLog(LogLevel level, std::string_view line) {
    if (level < LogLevel::Warn) return;
    std::lock_guard<std::mutex> lock(logMutex);
    logged.append(line).append("\n");
}

// Ends the program, naming the case, when a case has not come back within the time.
class Watchdog {
  public:
    explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

  private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!changed_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) {
            std::fprintf(stderr, "damaged install: the reader of %s hangs\n", what_.c_str());
            std::_Exit(1);
        }
    }
    std::string what_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    std::thread thread_;
};

struct Install : ::testing::Test {
    fakes::TempDir dir{"install"};
    fs::path app = dir.path() / "app/game";
    fs::path storage = dir.path() / "data";
    Loop loop{fakes::testClock()};
    Loop::Scope loopInstalled{loop};
    Files files{app.string(), storage.string(), (dir.path() / "home").string()};
    std::optional<Files::Scope> filesInstalled;

    void SetUp() override {
        fs::create_directories(app);
        fs::create_directories(storage);
        filesInstalled.emplace(files);
        setLogSink(&captureLog);
    }
    void TearDown() override {
        setLogSink(nullptr);
        ImageWriter::getInstance().imageLoadComplete.removeAll();
        setSoundFolder(app.string() + "/sounds");
    }
};

// One row per kind of file: where it lies and how the game reads it. read() gives the reader's
// error text (empty when it gave a stand-in instead) and checks the stand-in itself.
struct Reader {
    const char* kind;
    FileKind cap;
    fs::path file;  // relative to the temporary folder
    std::function<std::string(Install&)> read;
};

}  // namespace

TEST_F(Install, EveryReaderRefusesAFifoADeviceAndAHugeFile) {
    const std::vector<Reader> readers = {
        {"settings", FileKind::Settings, "app/game/settings.json",
         [](Install& t) {
             Settings s;
             Status status = s.loadForLaunch(t.app.string(), "");
             EXPECT_EQ(s.networkLimits().connectTimeoutMs, NetworkLimits{}.connectTimeoutMs);
             return status ? std::string() : status.error();
         }},
        {"symbol file", FileKind::Symbols, "app/game/symbols/home.json",
         [](Install& t) {
             SymbolLibrary lib;
             EXPECT_TRUE(lib.loadFolder(t.app.string()).ok());
             std::string all;
             for (const auto& e : lib.errors()) all += e + "\n";
             return all;
         }},
        {"garment art", FileKind::Symbols, "app/game/garments/garment-cuts.json",
         [](Install&) {
             Status s = ensureGarmentArt();
             return s ? std::string() : s.error();
         }},
        {"text table", FileKind::TextTable, "app/game/Modivane_EnglishText.xml",
         [](Install& t) {
             LoadedTextTable loaded = loadTextTable("en", t.files);
             EXPECT_EQ(loaded.file, "");  // the game runs without texts
             return std::string();
         }},
        {"catalogue picture", FileKind::Picture, "app/Patterns/Pattern1.png",
         [](Install& t) {
             PictureLoader loader;
             std::optional<Result<SharedPixels>> got;
             loader.load("../Patterns/Pattern1.png", [&](const Result<SharedPixels>& r) { got = r; });
             EXPECT_TRUE(fakes::runUntil(t.loop, [&] { return got.has_value(); }));
             return got && !got->ok() ? got->error() : std::string("(loaded)");
         }},
        {"symbol picture", FileKind::Picture, "app/game/pictures/logo.png",
         [](Install& t) {
             // What the symbol library reads its picture children through.
             auto r = PictureStore::shared().load((t.app / "pictures/logo.png").string(),
                                                  PictureStore::Keep::ForTheRun);
             return r ? std::string("(loaded)") : r.error();
         }},
        {"design picture", FileKind::Picture, "data/ModivaneResource/LA1ord1item1.png",
         [](Install& t) {
             std::optional<bool> loaded;
             ImageWriter::getInstance().imageLoadComplete.addOnce(
                 [&](bool ok, BitmapDataPtr) { loaded = ok; });
             ImageWriter::getInstance().openImage("ModivaneResource/LA1ord1item1.png");
             t.loop.drain();
             EXPECT_EQ(loaded, false);
             return std::string();
         }},
        {"sound", FileKind::Sound, "app/game/sounds/Intro.wav",
         [](Install& t) {
             setSoundFolder(t.app.string() + "/sounds");
             auto s = loadSound("Intro");
             return s ? std::string("(loaded)") : s.error();
         }},
        {"packaged database", FileKind::Database, "app/game/modivane.db",
         [](Install& t) {
             // As the start prints it: the file, then what is wrong with it.
             const std::string path = (t.app / "modivane.db").string();
             Status s = checkPackagedDatabase(path);
             return s ? std::string("(accepted)") : path + " " + s.error();
         }},
    };
    for (const Reader& r : readers) {
        for (Damage d : {Damage::Fifo, Damage::DeviceLink, Damage::Sparse}) {
            const std::string what = std::string(r.kind) + " as a " + nameOf(d);
            SCOPED_TRACE(what);
            const fs::path path = dir.path() / r.file;
            ASSERT_TRUE(plant(d, path, r.cap)) << path;
            {
                std::lock_guard<std::mutex> lock(logMutex);
                logged.clear();
            }
            std::string error;
            {
                Watchdog watchdog(what);
                error = r.read(*this);
            }
            std::string log;
            {
                std::lock_guard<std::mutex> lock(logMutex);
                log = logged;
            }
            // The message, returned or logged, names the file and what is wrong with it. In app
            // storage a link to a device is refused before it is opened, as a link leading out.
            const bool inStorage = r.file.begin()->string() == "data";
            const std::string named = inStorage ? "ModivaneResource" : path.filename().string();
            const std::string phrase =
                inStorage && d == Damage::DeviceLink ? "a link leads out of app storage" : phraseOf(d);
            const std::string said = error + "\n" + log;
            EXPECT_NE(said.find(named), std::string::npos) << said;
            EXPECT_NE(said.find(phrase), std::string::npos) << said;
            std::error_code ec;
            fs::remove(path, ec);
        }
    }
}
