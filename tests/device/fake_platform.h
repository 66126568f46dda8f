#pragma once
// A stand-in machine for the device tests: drive letters with types, each backed by a
// folder under the test's temp dir, over the native file backend. Records what the
// channel asked of it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform.h"

enum class DriveKind { Removable, Fixed, Network };

struct FakeDrive {
    char letter;
    DriveKind kind;
};

struct UncachedRead {
    uint64_t position;
    uint32_t length;
    const void* buffer;
};

struct FakeMachine {
    std::vector<FakeDrive> drives;
    std::vector<char> typeQueries; // letters whose drive type was asked
    std::vector<char> openedOn;    // letters whose files were opened uncached
    std::vector<UncachedRead> reads;
    int openFiles = 0;
    // Bumped to stand for another volume now sitting behind the letter.
    std::map<char, int> volumeSerial;
    // Set to a letter: the next uncached read is the last one its volume answers, as when it is
    // unmounted in the middle of a command.
    char unplugAfterRead = 0;
};

extern FakeMachine fakeMachine;

// Fresh folder tree for one test; installs the fake platform and forgets all records.
void resetFakeMachine(const std::vector<FakeDrive>& drives);

// Folder that stands for the root of `letter` (created on demand).
std::string driveFolder(char letter);

// UTF-8 path of a file in the scratch folder of the running test.
std::string scratchPath(const std::string& name);

void writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readFileBytes(const std::string& path);

// First address in `storage` aligned for uncached reads.
uint8_t* alignedStart(std::vector<uint8_t>& storage);

// Bytes whose value differs between any two offsets 256 or 1024 apart.
uint8_t patternByte(uint32_t offset);
std::vector<uint8_t> patternBytes(uint32_t size);

// Sets (or, given nullptr, removes) an environment variable of the test process.
void setEnvironment(const char* name, const char* value);
