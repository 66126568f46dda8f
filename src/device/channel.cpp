/*
 * Finds the removable volume that acts as the dumper and talks to it through files: commands are
 * written to one, answers and cartridge data are read from two others. openDumper settles
 * driveLetter and the identity of the volume; after that sendCommand, readResponse and
 * readDumpData check the identity, build a path from driveLetter and pass it to writeWholeFile or
 * readUnbuffered. The file access itself goes through the PlatformOps table, which setPlatform can
 * replace. A failed call leaves its reason in a per-thread string, where a reason the backend
 * noted takes precedence over the general one. Locks are counted per volume under a mutex of their
 * own.
 */
#include "channel.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "command_block.h"
#include "platform.h"

// 0 means no volume is chosen. DumperPath reads it whenever a path is built, so changing it
// redirects the next transfer.
char driveLetter = 0;

const char* const DUMPER_DISCONNECTED_REASON = "the dumper was disconnected";
const char* const DUMPER_BUSY_REASON = "the dumper is busy with another program";

namespace {

// Null selects nativePlatform(). Otherwise it points at the caller's table, which is not copied
// and has to outlive its use here.
const PlatformOps* currentPlatform = nullptr;

// The worker and the window's own reads run on different threads; each asks about its own.
thread_local std::string failureReason;

// Identity of the volume openDumper chose, checked before every transfer.
char openedLetter = 0;
// Empty when the platform gave no identity for the volume; dumperStillThere then has nothing to
// compare and lets transfers pass.
std::string openedKey;

// One entry per locked volume, however often it is locked: `depth` counts the nested calls, and
// the platform lock behind `handle` is taken once and released when the count returns to 0.
struct HeldLock {
    std::string key;
    PlatformFile handle;
    int depth;
};
// Guards heldLocks and lockOrder, which have to change together: a key appears in lockOrder as
// many times as the depth of its entry.
std::mutex lockMutex;
std::vector<HeldLock> heldLocks;
std::vector<std::string> lockOrder; // keys in the order locked, for unlockDumper

void clearFailure() {
    failureReason.clear();
}

// Keeps the backend's reason when it gave one; `fallback` otherwise.
void failBecause(const std::string& fallback) {
    if (failureReason.empty())
        failureReason = fallback;
}

// A transfer to the dumper may go ahead only while its volume is the one openDumper found:
// a folder left behind by an unmount must never receive a command.
bool dumperStillThere() {
    // Nothing to check while no dumper is open, or while driveLetter points at another volume than
    // the opened one, as it does when a different letter is probed.
    if (openedLetter == 0 || openedLetter != driveLetter || openedKey.empty())
        return true;
    if (platform().volumeUnchanged(driveLetter, openedKey))
        return true;
    failureReason = DUMPER_DISCONNECTED_REASON;
    return false;
}

std::string driveName(char letter) {
    const std::string name = platform().volumeName(letter);
    return name.empty() ? std::string(1, letter) + ":" : name;
}

// Short requests are widened to this window at the 1024-aligned position below them.
constexpr uint32_t READ_ALIGNMENT = 1024;
// Twice the alignment is enough for any short request: at most 1023 bytes of skip plus 1023 bytes
// of length make 2046.
constexpr uint32_t STAGING_WINDOW = 2048;

// Fixes the path at construction from the current driveLetter. `format` must contain exactly one
// %c. Used as a temporary, it keeps `text` alive until the call it is passed to returns.
struct DumperPath {
    char text[32];
    explicit DumperPath(const char* format) {
        std::snprintf(text, sizeof text, format, driveLetter);
    }
};

// Memory aligned for uncached reads, owned for one read.
class AlignedBuffer {
public:
    // Allocates one alignment unit more than asked, so std::align can move the start up to an
    // aligned address and still find `size` bytes behind it.
    explicit AlignedBuffer(size_t size) : storage_(size + UNBUFFERED_ALIGNMENT) {
        void* p = storage_.data();
        size_t space = storage_.size();
        data_ = static_cast<uint8_t*>(std::align(UNBUFFERED_ALIGNMENT, size, p, space));
    }
    uint8_t* data() const { return data_; }

private:
    std::vector<uint8_t> storage_;
    uint8_t* data_;
};

// Takes 64 bits so that adding an offset to a length near the 32-bit limit does not wrap before
// the division. An exact multiple stays as it is; one byte more costs another whole sector.
uint32_t roundUpToSector(uint64_t n) {
    return static_cast<uint32_t>((n + UNBUFFERED_SECTOR - 1) / UNBUFFERED_SECTOR *
                                 UNBUFFERED_SECTOR);
}

// Uncached reads need both an aligned address and whole sectors. The third condition, an aligned
// file position, is checked by readUnbuffered through `skip`.
bool readsStraightInto(const void* buffer, uint32_t length) {
    return reinterpret_cast<uintptr_t>(buffer) % UNBUFFERED_ALIGNMENT == 0 &&
           length % UNBUFFERED_SECTOR == 0;
}

} // namespace

const PlatformOps& platform() {
    return currentPlatform ? *currentPlatform : nativePlatform();
}

void setPlatform(const PlatformOps& ops) {
    currentPlatform = &ops;
    openedLetter = 0; // another machine: what was opened on the last one means nothing here
    openedKey.clear();
}

// Replaces the reason unconditionally, unlike failBecause. A reason noted during a platform call
// therefore survives the fallback that follows it on the same thread.
void noteFailure(const std::string& reason) {
    failureReason = reason;
}

bool failureNoted() {
    return !failureReason.empty();
}

std::string lastFailureReason() {
    return failureReason;
}

namespace {

// Probes `letter` and remembers its volume's identity, so later transfers can tell it is still
// there. The identity is taken before the probe: taken after, it could be that of the folder an
// unmount during the probe leaves behind, and every later check would pass on that folder.
bool probeAndOpen(char letter) {
    driveLetter = letter;
    const std::string key =
        platform().driveRemovable(letter) ? platform().volumeKey(letter) : std::string();
    if (!probeDrive(letter))
        return false;
    // The second look catches a volume that went away while it was being probed, when the answer
    // and the identity may belong to different things.
    if (!key.empty() && !platform().volumeUnchanged(letter, key)) {
        failureReason = DUMPER_DISCONNECTED_REASON;
        return false;
    }
    // Recorded only after the probe has succeeded and the identity still holds; from here on
    // dumperStillThere enforces it.
    openedLetter = letter;
    openedKey = key;
    clearFailure();
    return true;
}

bool openChosenDumper(const std::string& name) {
    // Forgets the earlier volume first. If another one now sits under the same letter, the probe
    // would otherwise be measured against the old identity and refused as disconnected.
    openedLetter = 0;
    const char letter = platform().chosenVolumeLetter(name.c_str());
    if (letter == 0) {
        driveLetter = 0;
        failBecause(name + " is not a removable volume");
        return false;
    }
    // Bit 0 stands for A, so E is bit 4, mask 0x10.
    if (!(platform().logicalDrives() & (1u << (letter - 'A')))) {
        driveLetter = 0;
        failBecause(name + " is not an attached drive");
        return false;
    }
    if (probeAndOpen(letter))
        return true;
    const std::string why = failureReason;
    // Nothing may be read from or sent to a volume that is not the dumper.
    driveLetter = 0;
    // Puts the probe's own reason behind the verdict, as in "E: is not a dumper: E:\K-DRIVER.DMP
    // cannot be opened".
    failureReason = name + " is not a dumper" + (why.empty() ? std::string() : ": " + why);
    return false;
}

} // namespace

bool openDumper() {
    clearFailure();
    const char* chosen = std::getenv(DUMPER_ENVIRONMENT);
    // A variable that is set but empty counts as not set and leads to the scan.
    if (chosen != nullptr && *chosen != '\0')
        return openChosenDumper(chosen);
    openedLetter = 0;
    const uint32_t drives = platform().logicalDrives();
    for (char letter = 'D'; letter <= 'Z'; ++letter) {
        if ((drives & (1u << (letter - 'A'))) && probeAndOpen(letter))
            return true;
    }
    // Replaces the reason left by the last letter probed, which would describe one arbitrary drive
    // instead of the whole scan.
    failureReason = "no removable volume answers as the dumper";
    return false;
}

bool probeDrive(char letter) {
    clearFailure();
    driveLetter = letter;
    if (!platform().driveRemovable(letter)) {
        failBecause(driveName(letter) + " is not a removable volume");
        return false;
    }
    DeviceInfo info{};
    // A letter passes when the response file can be read at the device info offset; the 16 bytes
    // themselves are not examined.
    return readResponse(RESPONSE_DEVICE_INFO_OFFSET, info.bytes, sizeof info.bytes) != 0;
}

std::string dumperVolumeName() {
    return driveLetter == 0 ? std::string() : driveName(driveLetter);
}

// Calls readUnbuffered directly instead of probeDrive, so neither the opened identity nor its
// check takes part. Each read overwrites driveLetter and the failure reason, which is why both are
// saved first and put back at the end.
std::vector<char> attachedDumpers() {
    const char current = driveLetter;
    const std::string reason = failureReason;
    std::vector<char> found;
    const uint32_t drives = platform().logicalDrives();
    for (char letter = 'D'; letter <= 'Z'; ++letter) {
        if (!(drives & (1u << (letter - 'A'))) || !platform().driveRemovable(letter))
            continue;
        driveLetter = letter;
        DeviceInfo info{};
        if (readUnbuffered(DumperPath(DUMPER_RESPONSE_FILE).text, info.bytes, sizeof info.bytes,
                           RESPONSE_DEVICE_INFO_OFFSET) != 0)
            found.push_back(letter);
    }
    driveLetter = current;
    failureReason = reason;
    return found;
}

bool lockDumper(std::string* holder) {
    clearFailure();
    if (holder != nullptr)
        holder->clear();
    if (driveLetter == 0 || !dumperStillThere()) {
        // A fallback for driveLetter being 0; when dumperStillThere refused, its "disconnected"
        // reason is already set and stays.
        failBecause("no dumper is open");
        return false;
    }
    const std::string key = platform().volumeKey(driveLetter);
    if (key.empty()) {
        failBecause("the dumper's volume cannot be identified");
        return false;
    }
    // Held across the search and lockVolumeKey, so two threads cannot both miss the entry and both
    // ask the platform for the same volume.
    std::lock_guard<std::mutex> guard(lockMutex);
    for (HeldLock& held : heldLocks) {
        if (held.key == key) {
            // A nested call asks the platform for nothing. Two calls on one volume give depth 2
            // and two entries in lockOrder, so two unlocks are needed.
            ++held.depth;
            lockOrder.push_back(key);
            return true;
        }
    }
    std::string other;
    bool busy = false;
    const PlatformFile handle = lockVolumeKey(key, &other, &busy);
    if (handle == PLATFORM_NO_FILE) {
        if (busy) {
            failureReason = DUMPER_BUSY_REASON;
            if (holder != nullptr)
                *holder = other;
        }
        // Takes effect only when the volume was not busy and the backend gave no reason.
        failBecause("the dumper's lock cannot be taken");
        return false;
    }
    heldLocks.push_back({key, handle, 1});
    lockOrder.push_back(key);
    return true;
}

void unlockDumper() {
    std::lock_guard<std::mutex> guard(lockMutex);
    if (lockOrder.empty())
        return;
    // Undoes the latest lock by its stored key, not by driveLetter, which may have changed since.
    // After locking E and then F, the first call releases F and the second E.
    const std::string key = lockOrder.back();
    lockOrder.pop_back();
    for (size_t i = 0; i < heldLocks.size(); ++i) {
        // The key is compared first, so the depth of other volumes is not touched. While the depth
        // stays above 0 the platform lock is kept.
        if (heldLocks[i].key == key && --heldLocks[i].depth == 0) {
            unlockVolumeKey(heldLocks[i].handle);
            heldLocks.erase(heldLocks.begin() + long(i));
            return;
        }
    }
}

uint32_t sendCommand(uint8_t* buffer, uint32_t length) {
    clearFailure();
    // Seals in place, so the caller's buffer changes. Fields must be complete before this call,
    // since the check value covers them; bytes after the last whole block are sent unsealed.
    for (uint32_t k = 0; k + COMMAND_BLOCK_SIZE <= length; k += COMMAND_BLOCK_SIZE)
        sealCommandBlock(buffer + k);
    if (!dumperStillThere())
        return 0;
    const uint32_t written = writeWholeFile(DumperPath(DUMPER_COMMAND_FILE).text, buffer, length);
    if (written == 0)
        failBecause("the command was not written");
    return written;
}

bool requestFlashKey(uint8_t* buffer, uint32_t length) {
    clearFailure();
    uint8_t block[COMMAND_BLOCK_SIZE] = {};
    block[BLOCK_CLASS] = CMD_CLASS_KEY;
    block[BLOCK_OPERATION] = CMD_FLASH_KEY;
    // The request has to be written before the response file is read, because the answer to it is
    // what the read is meant to fetch. On failure the reason from sendCommand stands.
    if (sendCommand(block, sizeof block) == 0)
        return false;
    return readResponse(RESPONSE_KEY_OFFSET, buffer, length) != 0;
}

uint32_t readResponse(uint32_t offset, void* buffer, uint32_t length) {
    clearFailure();
    if (!dumperStillThere())
        return 0;
    return readUnbuffered(DumperPath(DUMPER_RESPONSE_FILE).text, buffer, length, offset);
}

namespace {
// Atomic because reads may come from more than one thread.
std::atomic<uint64_t> dataReads{0};
} // namespace

uint64_t dumpDataReads() {
    return dataReads.load();
}

uint32_t readDumpData(uint32_t offset, void* buffer, uint32_t length) {
    clearFailure();
    if (!dumperStillThere())
        return 0;
    // Counted after the presence check and before the read: a refused request does not count, a
    // read that then fails does.
    ++dataReads;
    return readUnbuffered(DumperPath(DUMPER_DATA_FILE).text, buffer, length, offset);
}

uint32_t readUnbuffered(const char* path, void* buffer, uint32_t length, uint32_t offset) {
    clearFailure();
    if (buffer == nullptr) {
        failureReason = "no buffer to read into";
        return 0;
    }
    const PlatformOps& ops = platform();
    const PlatformFile file = ops.openUncached(path);
    if (file == PLATFORM_NO_FILE) {
        failBecause(std::string(path) + " cannot be opened");
        return 0;
    }

    // Splits the offset into an aligned position and the bytes to drop after it: offset 1500 gives
    // base 1024 and skip 476.
    const uint32_t base = offset / READ_ALIGNMENT * READ_ALIGNMENT;
    const uint32_t skip = offset - base;
    uint32_t result = 0;
    uint32_t delivered = 0;
    if (length >= READ_ALIGNMENT) {
        if (skip == 0 && readsStraightInto(buffer, length)) {
            if (ops.readUncached(file, base, buffer, length, &delivered))
                result = delivered;
        } else {
            // An unaligned start still gets its own bytes, not those of the aligned position.
            const uint32_t span = roundUpToSector(uint64_t(skip) + length);
            AlignedBuffer staging(span);
            if (ops.readUncached(file, base, staging.data(), span, &delivered) &&
                delivered > skip) {
                // The skipped bytes do not count as delivered. For offset 1500 and length 2000, a
                // read that delivers 2048 bytes yields 2048 - 476 = 1572; a fuller one is cut to
                // 2000.
                result = delivered - skip < length ? delivered - skip : length;
                std::memcpy(buffer, staging.data() + skip, result);
            }
        }
    } else {
        AlignedBuffer staging(STAGING_WINDOW);
        // A successful short request reports its full length even past the end of the file,
        // because the missing part is filled with zeros. Callers cannot tell the end of the file
        // from the result.
        if (ops.readUncached(file, base, staging.data(), STAGING_WINDOW, &delivered)) {
            // What the file did not fill reads as zeros, never as stale memory.
            if (delivered < STAGING_WINDOW)
                std::memset(staging.data() + delivered, 0, STAGING_WINDOW - delivered);
            std::memcpy(buffer, staging.data() + skip, length);
            result = length;
        }
    }
    ops.closeFile(file);
    if (result == 0)
        failBecause(std::string(path) + " cannot be read");
    else if (result < length && length >= READ_ALIGNMENT && failureReason.empty())
        failureReason =
            "short read: " + std::to_string(result) + " of " + std::to_string(length) + " bytes";
    return result;
}

uint32_t readFileAt(const char* path, void* buffer, uint32_t length, uint32_t offset) {
    clearFailure();
    if (buffer == nullptr || path == nullptr) {
        failureReason = "no file or no buffer given";
        return 0;
    }
    const uint32_t got = platform().readFileAt(path, buffer, length, offset);
    // Fewer bytes than asked still reach the caller with their count; the reason then reads like
    // "the file ends after 10 of 16 bytes".
    if (got < length)
        failBecause(got == 0 ? std::string("nothing could be read")
                             : "the file ends after " + std::to_string(got) + " of " +
                                   std::to_string(length) + " bytes");
    return got;
}

uint32_t writeWholeFile(const char* path, const void* data, uint32_t length) {
    clearFailure();
    if (path == nullptr || (data == nullptr && length != 0)) {
        failureReason = "no file or no data given";
        return 0;
    }
    const uint32_t written = platform().writeWholeFile(path, data, length);
    if (written == 0)
        failBecause(std::string(path) + " cannot be written");
    return written;
}

uint32_t saveFileAtomic(const char* path, const void* data, uint32_t length) {
    clearFailure();
    if (path == nullptr || (data == nullptr && length != 0)) {
        failureReason = "no file or no data given";
        return 0;
    }
    // A null pointer asks the platform for a probe; an empty save is a real one.
    static const uint8_t nothing = 0;
    const uint32_t written = platform().saveFileAtomic(path, data ? data : &nothing, length);
    // Compared with `length` rather than 0, because an empty save that works also returns 0 and
    // must not be given a reason.
    if (written != length)
        failBecause(std::string(path) + " cannot be written");
    return written;
}

uint32_t probeSaveTarget(const char* path, uint32_t length) {
    clearFailure();
    if (path == nullptr) {
        failureReason = "no file given";
        return 0;
    }
    // The null data pointer is what marks this as a probe for the backend; `length` tells it how
    // much room to try for.
    const uint32_t room = platform().saveFileAtomic(path, nullptr, length);
    if (room != length)
        failBecause(std::string(path) + " cannot be written");
    return room;
}

int64_t localFileSize(const char* path) {
    clearFailure();
    if (path == nullptr) {
        failureReason = "no file given";
        return -1;
    }
    const int64_t size = platform().localFileSize(path);
    // Failure is negative here, unlike in the other calls, because 0 is the valid size of an empty
    // file.
    if (size < 0)
        failBecause(std::string(path) + " is not a file");
    return size;
}
