// killshim: an LD_PRELOAD library for the kill loop (killloop.cpp). It counts the calls that make
// a program's files durable or move them - fsync, fdatasync, rename, renameat, renameat2, unlink,
// unlinkat - and the writes into them (write, pwrite, pwrite64), on files under one folder, and can
// kill the program at the n-th of them, just before it runs, as a crash or a killed app would stop
// it there. (For a killed process a write is as good as synced, so a kill just before a sync keeps
// what was written; the kills between two writes are the ones that see a transaction cut short.)
//
//   MDV_KILL_DIR=FOLDER    count only calls on files under FOLDER (an absolute path)
//   MDV_KILL_AT=N          SIGKILL the process at the N-th counted call (1 is the first)
//   MDV_KILL_COUNT=FILE    at a normal exit, write to FILE "syncs renames unlinks writes" and, on a
//                          second line, one letter per counted call in order (s, r, u, w)
//   MDV_KILL_TRACE=1       print each counted call to standard error
//   MDV_FULL_AT=N          from the N-th counted call on, every write fails as on a full disk (ENOSPC),
//                          for looking at what the player is shown then
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static atomic_long calls, syncs, renames, unlinks, writes;

// The kinds of the calls in order, for the report (the plays make a few thousand).
enum { kMaxKinds = 1 << 20 };
static char kinds[kMaxKinds];

static const char* folder(void) {
    static const char* dir = NULL;
    static int looked = 0;
    if (!looked) {
        dir = getenv("MDV_KILL_DIR");
        looked = 1;
    }
    return dir;
}

static int under(const char* path) {
    const char* dir = folder();
    if (!dir || !path) return 0;
    const size_t n = strlen(dir);
    return strncmp(path, dir, n) == 0 && (path[n] == '/' || path[n] == '\0');
}

static int fdUnder(int fd) {
    char link[64], target[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return 0;
    target[n] = '\0';
    return under(target);
}

// One counted call: killed here when it is the chosen one.
static long counted(const char* what, const char* path, atomic_long* kind);

// A write refused because the disk counts as full.
static int full(long n) {
    const char* at = getenv("MDV_FULL_AT");
    if (!at || n < atol(at)) return 0;
    errno = ENOSPC;
    return 1;
}

static long counted(const char* what, const char* path, atomic_long* kind) {
    const long n = atomic_fetch_add(&calls, 1) + 1;
    atomic_fetch_add(kind, 1);
    if (n <= kMaxKinds)
        kinds[n - 1] = kind == &syncs ? 's' : kind == &renames ? 'r' : kind == &unlinks ? 'u' : 'w';
    if (getenv("MDV_KILL_TRACE")) fprintf(stderr, "killshim %ld %s %s\n", n, what, path ? path : "");
    const char* at = getenv("MDV_KILL_AT");
    if (at && atol(at) == n) raise(SIGKILL);
    return n;
}

static void* next(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

int fsync(int fd) {
    static int (*real)(int) = NULL;
    if (!real) real = (int (*)(int))next("fsync");
    if (fdUnder(fd)) counted("fsync", NULL, &syncs);
    return real(fd);
}

int fdatasync(int fd) {
    static int (*real)(int) = NULL;
    if (!real) real = (int (*)(int))next("fdatasync");
    if (fdUnder(fd)) counted("fdatasync", NULL, &syncs);
    return real(fd);
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*) = NULL;
    if (!real) real = (int (*)(const char*, const char*))next("rename");
    if (under(from) || under(to)) counted("rename", to, &renames);
    return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    static int (*real)(int, const char*, int, const char*) = NULL;
    if (!real) real = (int (*)(int, const char*, int, const char*))next("renameat");
    if (under(from) || under(to)) counted("renameat", to, &renames);
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    static int (*real)(int, const char*, int, const char*, unsigned int) = NULL;
    if (!real) real = (int (*)(int, const char*, int, const char*, unsigned int))next("renameat2");
    if (under(from) || under(to)) counted("renameat2", to, &renames);
    return real(fromDir, from, toDir, to, flags);
}

int unlink(const char* path) {
    static int (*real)(const char*) = NULL;
    if (!real) real = (int (*)(const char*))next("unlink");
    if (under(path) && access(path, F_OK) == 0) counted("unlink", path, &unlinks);
    return real(path);
}

int unlinkat(int dir, const char* path, int flags) {
    static int (*real)(int, const char*, int) = NULL;
    if (!real) real = (int (*)(int, const char*, int))next("unlinkat");
    if (under(path)) counted("unlinkat", path, &unlinks);
    return real(dir, path, flags);
}

ssize_t write(int fd, const void* data, size_t n) {
    static ssize_t (*real)(int, const void*, size_t) = NULL;
    if (!real) real = (ssize_t(*)(int, const void*, size_t))next("write");
    if (fd > 2 && fdUnder(fd) && full(counted("write", NULL, &writes))) return -1;
    return real(fd, data, n);
}

ssize_t pwrite(int fd, const void* data, size_t n, off_t at) {
    static ssize_t (*real)(int, const void*, size_t, off_t) = NULL;
    if (!real) real = (ssize_t(*)(int, const void*, size_t, off_t))next("pwrite");
    if (fdUnder(fd) && full(counted("pwrite", NULL, &writes))) return -1;
    return real(fd, data, n, at);
}

ssize_t pwrite64(int fd, const void* data, size_t n, off64_t at) {
    static ssize_t (*real)(int, const void*, size_t, off64_t) = NULL;
    if (!real) real = (ssize_t(*)(int, const void*, size_t, off64_t))next("pwrite64");
    if (fdUnder(fd) && full(counted("pwrite64", NULL, &writes))) return -1;
    return real(fd, data, n, at);
}

__attribute__((destructor)) static void report(void) {
    const char* file = getenv("MDV_KILL_COUNT");
    if (!file) return;
    FILE* out = fopen(file, "w");
    if (!out) return;
    fprintf(out, "%ld %ld %ld %ld\n", atomic_load(&syncs), atomic_load(&renames), atomic_load(&unlinks),
            atomic_load(&writes));
    const long n = atomic_load(&calls);
    fwrite(kinds, 1, (size_t)(n < kMaxKinds ? n : kMaxKinds), out);
    fputc('\n', out);
    fclose(out);
}
