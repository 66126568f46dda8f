#pragma once
// Finding the dumper's volume and the file-based command channel to it.
// Plain functions over process-wide state; 0 (or false) always means failure.
// Paths are UTF-8; the platform backend turns them into what its file API wants.

#include <cstdint>
#include <string>
#include <vector>

// Letter of the dumper's volume; every probe sets it to the letter under test.
extern char driveLetter;

struct DeviceInfo {
    uint8_t bytes[16];
};

// Offsets in the response file.
constexpr uint32_t RESPONSE_KEY_OFFSET = 0x0000;
constexpr uint32_t RESPONSE_DEVICE_INFO_OFFSET = 0x8000;

// Path formats on the dumper's volume; the drive letter fills %c.
#define DUMPER_COMMAND_FILE "%c:\\CMD.CMD"
#define DUMPER_RESPONSE_FILE "%c:\\K-DRIVER.DMP"
#define DUMPER_DATA_FILE "%c:\\DUMP.ROM"

// Environment variable that chooses the dumper's volume: a drive letter on Windows, a mount
// point on Linux. When set, openDumper uses exactly that volume or fails.
constexpr const char* DUMPER_ENVIRONMENT = "VEXA_DUMPER";

// Scans D: to Z: for the dumper, or takes the volume VEXA_DUMPER names; true when found
// (driveLetter then names it).
bool openDumper();
bool probeDrive(char letter);

// Seals every 512-byte block of `buffer` and writes them as one command file.
uint32_t sendCommand(uint8_t* buffer, uint32_t length);

// Sends the key request and reads `length` bytes of the answer into `buffer`.
bool requestFlashKey(uint8_t* buffer, uint32_t length);

uint32_t readResponse(uint32_t offset, void* buffer, uint32_t length);
uint32_t readDumpData(uint32_t offset, void* buffer, uint32_t length);
// How many reads of the data file this process has asked of the dumper: a fault that
// recurs every few reads strikes by this count.
uint64_t dumpDataReads();

// Uncached read at a byte offset; short requests go through a 2048-byte window at the
// 1024-aligned position below `offset`.
uint32_t readUnbuffered(const char* path, void* buffer, uint32_t length, uint32_t offset);

// Plain buffered read of a local file; returns the count read, 0 on failure.
uint32_t readFileAt(const char* path, void* buffer, uint32_t length, uint32_t offset);

// Creates or truncates `path` and writes `length` bytes; the data has reached the
// device when it returns. Used for the command file.
uint32_t writeWholeFile(const char* path, const void* data, uint32_t length);

// Saves a local file (.nes, .sav) through a temporary file in the same folder that
// replaces `path` only once complete. Returns the count written, 0 on failure.
uint32_t saveFileAtomic(const char* path, const void* data, uint32_t length);

// Tries what saveFileAtomic will do (the temporary file beside `path`, `length` bytes of room)
// without touching `path`: an unusable name or folder, or a full disk, shows before the data
// exists. Returns `length`, or 0 on failure.
uint32_t probeSaveTarget(const char* path, uint32_t length);

// Size of a local file in bytes, or -1 when it cannot be examined.
int64_t localFileSize(const char* path);

// Why the last failed device-link or local-file call failed, in the system's words
// ("No space left on device", "the dumper was disconnected"); empty when nothing failed.
std::string lastFailureReason();

// The fixed reasons callers may want to tell apart.
extern const char* const DUMPER_DISCONNECTED_REASON;
extern const char* const DUMPER_BUSY_REASON;

// How logs name the dumper's volume: "E:", and on Linux "E: (/media/dumper)".
std::string dumperVolumeName();

// Letters of every removable volume that answers as a dumper; driveLetter is left as it was.
std::vector<char> attachedDumpers();

// One operation per dumper at a time, across processes. lockDumper locks the volume of
// driveLetter until the matching unlockDumper; calls nest within one process. When another
// process holds it, lockDumper returns false and `holder` names that process when it can
// ("vexa3-cli (pid 1234)"); on any failure lastFailureReason says why. A process that ends
// releases its lock with it.
bool lockDumper(std::string* holder = nullptr);
void unlockDumper();

// Holds the dumper's lock for a scope.
class DumperLock {
public:
    DumperLock() = default;
    ~DumperLock() { release(); }
    DumperLock(const DumperLock&) = delete;
    DumperLock& operator=(const DumperLock&) = delete;
    bool acquire(std::string* holder = nullptr) {
        release();
        held_ = lockDumper(holder);
        return held_;
    }
    void release() {
        if (held_)
            unlockDumper();
        held_ = false;
    }

private:
    bool held_ = false;
};
