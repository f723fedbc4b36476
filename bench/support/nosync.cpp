// Preloaded into a program a benchmark runs (LD_PRELOAD), this makes the disk's syncs return at
// once without syncing, so the benchmark can time the same run with and without them and tell
// the disk's share from the rest. With MDV_SYNC_COUNT_FILE set, the number of syncs the program
// asked for is appended to that file when it ends. A benchmark tool only: never linked into the
// game.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<long> syncs{0};

struct Report {
    ~Report() {
        const char* path = std::getenv("MDV_SYNC_COUNT_FILE");
        if (!path || !*path) return;
        if (FILE* f = std::fopen(path, "a")) {
            std::fprintf(f, "%ld\n", syncs.load());
            std::fclose(f);
        }
    }
} report;

}  // namespace

extern "C" {
int fsync(int) {
    ++syncs;
    return 0;
}
int fdatasync(int) {
    ++syncs;
    return 0;
}
void sync() {
    ++syncs;
}
int syncfs(int) {
    ++syncs;
    return 0;
}
}
