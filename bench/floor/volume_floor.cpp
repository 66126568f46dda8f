// The floor: replays a recorded operation's volume traffic (open, write the command file,
// flush, close, read the data file; the protocol's sleeps) and nothing else, so that the
// program's time can be set against it. The log comes from volume_recorder.
// Usage: volume_floor LOG [VOLUME]   (VOLUME replaces the recorded mount point)
// Prints the replay's own wall time in seconds (bench_volume.py times the whole process);
// exit status 1 when a step did not go as recorded.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One log line, ready to replay. The meaning of the numbers depends on the kind: `length` is a
// byte count for Pread and Write but nanoseconds for Sleep, and `offset` is a file position for
// Pread but a position in LOG.data for Write.
struct Step {
    enum Kind { Open, Pread, Write, Fsync, Close, Sleep } kind;
    int fd = -1;
    int flags = 0;
    std::string path;
    int64_t offset = 0;
    int64_t length = 0;
    int64_t result = 0;
};

// Appends the log's steps in their recorded order. An unknown word, a missing number or a log
// without steps gives false, and steps read up to then stay in the vector.
bool parse(const std::string& logPath, const std::string& volume, std::vector<Step>& steps) {
    std::ifstream log(logPath);
    std::string line, recordedVolume;
    while (std::getline(log, line)) {
        std::istringstream in(line);
        std::string word;
        // Read only to get past it: the replay takes its waits from the sleep steps, not from
        // these times.
        int64_t recordedAt = 0;
        in >> recordedAt >> word;
        Step s{};
        if (word == "open") {
            s.kind = Step::Open;
            in >> s.fd >> s.flags;
            // Drops the one space after the flags, so that getline takes the rest of the line and
            // a path with spaces stays whole.
            in.get();
            std::getline(in, s.path);
            if (!volume.empty()) {
                const size_t slash = s.path.rfind('/');
                s.path = volume + s.path.substr(slash);
            }
        } else if (word == "pread") {
            s.kind = Step::Pread;
            in >> s.fd >> s.offset >> s.length >> s.result;
        } else if (word == "write") {
            // The length comes before the offset here, the other way round from pread.
            s.kind = Step::Write;
            in >> s.fd >> s.length >> s.offset >> s.result;
        } else if (word == "fsync") {
            s.kind = Step::Fsync;
            in >> s.fd;
        } else if (word == "close") {
            s.kind = Step::Close;
            in >> s.fd;
        } else if (word == "sleep") {
            s.kind = Step::Sleep;
            in >> s.length;
        } else {
            return false;
        }
        if (in.fail())
            return false;
        steps.push_back(s);
    }
    return !steps.empty();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: volume_floor LOG [VOLUME]\n");
        return 2;
    }
    std::vector<Step> steps;
    if (!parse(argv[1], argc > 2 ? argv[2] : "", steps)) {
        std::fprintf(stderr, "volume_floor: cannot read %s\n", argv[1]);
        return 1;
    }
    // Opened at its end so that tellg() gives the size; the payloads are then loaded whole, which
    // keeps this reading out of the timed part.
    std::ifstream dataFile(std::string(argv[1]) + ".data", std::ios::binary | std::ios::ate);
    std::vector<char> data(size_t(dataFile.tellg()));
    dataFile.seekg(0);
    dataFile.read(data.data(), std::streamsize(data.size()));
    int64_t largest = 4096;
    for (const Step& s : steps)
        if (s.kind == Step::Pread && s.length > largest)
            largest = s.length;
    // Recorded flags may include O_DIRECT, which needs an aligned buffer. The size is rounded up
    // to a multiple of the alignment, as aligned_alloc expects: 5000 bytes become 8192.
    void* buffer = std::aligned_alloc(4096, size_t((largest + 4095) / 4096 * 4096));

    std::map<int, int> fds; // recorded descriptor -> ours
    int mismatches = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Open: {
            const int fd = ::open(s.path.c_str(), s.flags | O_CLOEXEC, 0644);
            // A failed open counts once and leaves -1 in the map, so later reads and writes on it
            // fail and count too, unless they were recorded as failing.
            mismatches += fd < 0;
            fds[s.fd] = fd;
            break;
        }
        case Step::Pread:
            mismatches += ::pread(fds[s.fd], buffer, size_t(s.length), off_t(s.offset)) != s.result;
            break;
        case Step::Write:
            // The bounds test comes first: a payload reaching past the end of LOG.data counts as a
            // mismatch and the write is not issued.
            mismatches += s.offset + s.length > int64_t(data.size()) ||
                          ::write(fds[s.fd], data.data() + s.offset, size_t(s.length)) != s.result;
            break;
        case Step::Fsync:
            ::fsync(fds[s.fd]);
            break;
        case Step::Close:
            ::close(fds[s.fd]);
            // The system reuses descriptor numbers, so a recorded number stands for a new file
            // after its next open.
            fds.erase(s.fd);
            break;
        case Step::Sleep:
            std::this_thread::sleep_for(std::chrono::nanoseconds(s.length));
            break;
        }
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    std::printf("%.6f\n", spent.count());
    std::free(buffer);
    if (mismatches)
        std::fprintf(stderr, "volume_floor: %d steps went otherwise than recorded\n", mismatches);
    return mismatches ? 1 : 0;
}
