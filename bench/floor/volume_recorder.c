/* LD_PRELOAD shim that records what a process does with the files of one volume, for
 * volume_floor to replay. Environment: VEXA_RECORD_VOLUME (the mount point) and
 * VEXA_RECORD_LOG (the log; written payloads go to LOG.data). Also records sleeps, since the
 * protocol's erase polls wait between reads.
 *
 * Each log line starts with the CLOCK_MONOTONIC time in nanoseconds when the step ended (so
 * that the program's time can be split into start-up, traffic and the rest), then
 * "open FD FLAGS PATH", "pread FD OFFSET LENGTH RESULT",
 * "write FD LENGTH DATA_OFFSET RESULT", "fsync FD", "close FD", "sleep NANOSECONDS". */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#define MAX_FDS 4096

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static FILE* logFile;
static FILE* dataFile;
static long long dataOffset;
static const char* volume;
static size_t volumeLength;
static unsigned char tracked[MAX_FDS];
static int ready;

static void setUp(void) {
    if (ready)
        return;
    ready = 1;
    volume = getenv("VEXA_RECORD_VOLUME");
    const char* path = getenv("VEXA_RECORD_LOG");
    if (!volume || !path)
        return;
    volumeLength = strlen(volume);
    while (volumeLength > 1 && volume[volumeLength - 1] == '/')
        --volumeLength;
    char dataPath[4096];
    snprintf(dataPath, sizeof dataPath, "%s.data", path);
    logFile = fopen(path, "we");
    dataFile = fopen(dataPath, "we");
    if (!logFile || !dataFile)
        abort();
}

static int onVolume(const char* path) {
    return logFile && path && strncmp(path, volume, volumeLength) == 0 &&
           (path[volumeLength] == '/' || path[volumeLength] == 0);
}

static void note(const char* format, ...) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    fprintf(logFile, "%lld ", now.tv_sec * 1000000000LL + now.tv_nsec);
    va_list args;
    va_start(args, format);
    vfprintf(logFile, format, args);
    va_end(args);
    fflush(logFile);
}

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static int opened(int fd, int flags, const char* path) {
    pthread_mutex_lock(&lock);
    setUp();
    if (fd >= 0 && fd < MAX_FDS && onVolume(path)) {
        tracked[fd] = 1;
        note("open %d %d %s\n", fd, flags & ~O_CLOEXEC, path);
    }
    pthread_mutex_unlock(&lock);
    return fd;
}

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = va_arg(args, mode_t);
    va_end(args);
    return opened(REAL(open)(path, flags, mode), flags, path);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = va_arg(args, mode_t);
    va_end(args);
    return opened(REAL(open64)(path, flags, mode), flags, path);
}

static int isTracked(int fd) {
    return fd >= 0 && fd < MAX_FDS && tracked[fd];
}

ssize_t pread(int fd, void* buffer, size_t length, off_t offset) {
    const ssize_t n = REAL(pread)(fd, buffer, length, offset);
    if (isTracked(fd)) {
        pthread_mutex_lock(&lock);
        note("pread %d %lld %zu %zd\n", fd, (long long)offset, length, n);
        pthread_mutex_unlock(&lock);
    }
    return n;
}

ssize_t pread64(int fd, void* buffer, size_t length, off64_t offset) {
    const ssize_t n = REAL(pread64)(fd, buffer, length, offset);
    if (isTracked(fd)) {
        pthread_mutex_lock(&lock);
        note("pread %d %lld %zu %zd\n", fd, (long long)offset, length, n);
        pthread_mutex_unlock(&lock);
    }
    return n;
}

ssize_t write(int fd, const void* data, size_t length) {
    const ssize_t n = REAL(write)(fd, data, length);
    if (isTracked(fd)) {
        pthread_mutex_lock(&lock);
        if (fwrite(data, 1, length, dataFile) != length)
            abort();
        note("write %d %zu %lld %zd\n", fd, length, dataOffset, n);
        dataOffset += (long long)length;
        pthread_mutex_unlock(&lock);
    }
    return n;
}

int fsync(int fd) {
    const int r = REAL(fsync)(fd);
    if (isTracked(fd)) {
        pthread_mutex_lock(&lock);
        note("fsync %d\n", fd);
        pthread_mutex_unlock(&lock);
    }
    return r;
}

int close(int fd) {
    if (isTracked(fd)) {
        pthread_mutex_lock(&lock);
        tracked[fd] = 0;
        fflush(dataFile);
        note("close %d\n", fd);
        pthread_mutex_unlock(&lock);
    }
    return REAL(close)(fd);
}

static void slept(long long ns) {
    pthread_mutex_lock(&lock);
    setUp();
    if (logFile && ns > 0)
        note("sleep %lld\n", ns);
    pthread_mutex_unlock(&lock);
}

int nanosleep(const struct timespec* wanted, struct timespec* left) {
    slept(wanted->tv_sec * 1000000000LL + wanted->tv_nsec);
    return REAL(nanosleep)(wanted, left);
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* wanted,
                    struct timespec* left) {
    if (!(flags & TIMER_ABSTIME))
        slept(wanted->tv_sec * 1000000000LL + wanted->tv_nsec);
    return REAL(clock_nanosleep)(clock, flags, wanted, left);
}
