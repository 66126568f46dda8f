#pragma once
// Finding the dumper's volume and the file-based command channel to it.
// Plain functions over process-wide state; 0 (or false) always means failure.
// Paths are UTF-8; the platform backend turns them into what its file API wants.

#include <cstdint>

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

// Scans D: to Z: for the dumper; true when found (driveLetter then names it).
bool openDumper();
bool probeDrive(char letter);

// Seals every 512-byte block of `buffer` and writes them as one command file.
uint32_t sendCommand(uint8_t* buffer, uint32_t length);

// Sends the key request and reads `length` bytes of the answer into `buffer`.
bool requestFlashKey(uint8_t* buffer, uint32_t length);

uint32_t readResponse(uint32_t offset, void* buffer, uint32_t length);
uint32_t readDumpData(uint32_t offset, void* buffer, uint32_t length);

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

// Size of a local file in bytes, or -1 when it cannot be examined.
int64_t localFileSize(const char* path);
