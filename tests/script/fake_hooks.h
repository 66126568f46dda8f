#pragma once
// A cartridge stand-in behind DeviceHooks: reads serve a fixed pattern, every call is recorded.

#include <cstdint>
#include <vector>

struct HookCall {
    char slot;        // 'r' cpuRead, 'p' ppuRead, 'w' cpuWrite, 'f' cpuWriteFlash, 'v' ppuWrite,
                      // 'P' prgFlash, 'C' chrFlash, 'S' sramWrite
    uint32_t address; // first address of a list
    uint32_t length;  // byte count, or pair count of a list
    std::vector<int32_t> values;
};

struct FakeHooks {
    std::vector<HookCall> calls;
    uint32_t listResult = 512;        // 0 makes every list write fail
    uint8_t eraseStatus = 0xFF;       // what the erase polls read
    uint32_t readLimit = UINT32_MAX;  // bulk reads deliver at most this many bytes
    uint32_t sendResult = UINT32_MAX; // flash and save-RAM writes return this; MAX: the length
    bool pollsDeliver = true;         // false: the erase polls read nothing
};

extern FakeHooks fakeHooks;

// Installs the fake slots and forgets earlier calls.
void installFakeHooks();

// The byte every fake read delivers for a bus address.
uint8_t fakeBusByte(uint32_t address);
