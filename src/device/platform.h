#pragma once
// The few volume and file operations the device link needs from the system, as a table
// that tests can replace. Paths are UTF-8; "X:\NAME" names a file at the root of drive X.

#include <cstdint>
#include <string>

using PlatformFile = intptr_t;
constexpr PlatformFile PLATFORM_NO_FILE = -1;

// Uncached reads must start at a multiple of this, span a multiple of it and land in a
// buffer aligned to UNBUFFERED_ALIGNMENT.
constexpr uint32_t UNBUFFERED_SECTOR = 512;
constexpr uint32_t UNBUFFERED_ALIGNMENT = 4096;

struct PlatformOps {
    // Existing drive letters, bit 0 for A:.
    uint32_t (*logicalDrives)();
    // The letter of the volume a user chose for the dumper: a drive letter on Windows, a mount
    // point on Linux. 0, with the reason noted, when it names no removable volume.
    char (*chosenVolumeLetter)(const char* name);
    // How the log names a drive: "E:", and on Linux with its mount point.
    std::string (*volumeName)(char letter);
    // What stays the same for as long as the volume stays attached (its device number or
    // serial); the dumper's lock is keyed by it. Empty, with the reason noted, when unknown.
    std::string (*volumeKey)(char letter);
    // False when the volume of `letter` is no longer the one whose key was taken at open (it
    // went away, and what is there now is a folder left behind or another volume). Backends
    // whose failing calls already say so may answer true.
    bool (*volumeUnchanged)(char letter, const std::string& key);
    // True only for a removable disk volume.
    bool (*driveRemovable)(char letter);
    // Opens an existing dumper file for reading past the system's file cache.
    PlatformFile (*openUncached)(const char* path);
    // Reads `length` bytes at `position` into `buffer`; all three must be sector-aligned
    // (refused otherwise). Stores the count delivered; false when the read failed.
    bool (*readUncached)(PlatformFile file, uint64_t position, void* buffer, uint32_t length,
                         uint32_t* delivered);
    void (*closeFile)(PlatformFile file);
    // Creates or truncates, writes in one go and flushes to the device before closing.
    uint32_t (*writeWholeFile)(const char* path, const void* data, uint32_t length);
    // Local files (.nes, .sav): buffered, wide-character names where the system needs them.
    uint32_t (*readFileAt)(const char* path, void* buffer, uint32_t length, uint64_t offset);
    // With `data` null it only tries: the temporary file is made, filled with `length` zero
    // bytes and removed again, and `path` is not touched.
    uint32_t (*saveFileAtomic)(const char* path, const void* data, uint32_t length);
    int64_t (*localFileSize)(const char* path);
};

// The backend CMake chose for this system.
const PlatformOps& nativePlatform();

// The table in use; nativePlatform() until replaced.
const PlatformOps& platform();
void setPlatform(const PlatformOps& ops);

// Why the last failure happened, for lastFailureReason(). Every backend function that fails
// notes the system's words; noteSystemFailure takes them from errno or GetLastError.
void noteFailure(const std::string& reason);
void noteSystemFailure();
bool failureNoted();

// The cross-process lock behind lockDumper, in the backend's own way. `key` comes from
// volumeKey. Returns a handle, or PLATFORM_NO_FILE with `holder` naming the process that has
// it ("vexa3-cli (pid 1234)", empty when unknown) or a noted reason when locking failed.
PlatformFile lockVolumeKey(const std::string& key, std::string* holder, bool* busy);
void unlockVolumeKey(PlatformFile lock);
