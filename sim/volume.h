#pragma once
// The FUSE 3 file system that shows a Dumper as the dumper's volume: CMD.CMD, K-DRIVER.DMP and
// DUMP.ROM at its root. Requests are served one at a time on a thread of the volume's own.

#include "dumper.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <string>
#include <thread>
#include <vector>

struct fuse;

class Volume {
public:
    static constexpr const char* SUBTYPE = "vexa-dumper-sim";

    Volume(Dumper& dumper, uint64_t throughput, TraceSink trace);
    ~Volume();
    Volume(const Volume&) = delete;
    Volume& operator=(const Volume&) = delete;

    // Mounts at `mountPoint`; on failure nothing stays mounted and `error` holds one line.
    bool mount(const std::string& mountPoint, std::string& error);
    // Starts serving. SIGUSR1 must have a handler without SA_RESTART: stop() uses it to wake
    // the loop. When the loop ends by itself (unmounted from outside) the thread raises SIGUSR2.
    void start();
    // Ends the loop and unmounts; safe to call when the loop has already ended.
    void stop();

    // The process whose request is being served; 0 outside a file system callback.
    static long callerPid();

    // Called by the file system callbacks.
    Dumper& dumper() { return dumper_; }
    void throttle(size_t bytes) const;
    // False when the dumper refused the command file; it then did nothing.
    bool executeCommand(const std::vector<uint8_t>& command);
    uint64_t lastCommandSize() const { return lastCommandSize_; }

    // The command being written through one open file.
    struct CommandFile {
        std::vector<uint8_t> bytes;
        bool written = false;
    };
    CommandFile* openCommand();
    void closeCommand(CommandFile* file);
    void trace(const std::string& line) const {
        if (trace_)
            trace_(line);
    }

private:
    Dumper& dumper_;
    uint64_t throughput_;
    TraceSink trace_;
    struct fuse* fuse_ = nullptr;
    bool mounted_ = false;
    std::thread thread_;
    std::atomic<bool> loopDone_{false};
    uint64_t lastCommandSize_ = 0;
    // Owned here, not by the open file: a writer that dies leaves its release to the kernel,
    // which may come after the volume has stopped.
    std::list<CommandFile> openCommands_;
};
