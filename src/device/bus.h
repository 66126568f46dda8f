#pragma once
// The eight cartridge bus primitives, reached through the DeviceHooks table that initDevice fills.

#include <cstdint>

struct DeviceHookTable {
    uint32_t (*chrFlash)(uint32_t address, const uint8_t* data, uint32_t length);
    uint32_t (*cpuRead)(uint32_t address, uint8_t* buffer, uint32_t length);
    uint32_t (*cpuWrite)(const int32_t* addresses, const int32_t* values, uint32_t count);
    uint32_t (*cpuWriteFlash)(const int32_t* addresses, const int32_t* values, uint32_t count);
    uint32_t (*ppuRead)(uint32_t address, uint8_t* buffer, uint32_t length);
    uint32_t (*ppuWrite)(const int32_t* addresses, const int32_t* values, uint32_t count);
    uint32_t (*prgFlash)(uint32_t address, const uint8_t* data, uint32_t length);
    uint32_t (*sramWrite)(uint32_t address, const uint8_t* data, uint32_t length);
};

// Until the first initDevice every slot holds a stub that does nothing and returns 0.
extern DeviceHookTable DeviceHooks;

// Sends CMD_INIT with the old-adapter flag (0 or 1) and fills DeviceHooks (also when the
// send fails). Returns the bytes written (512) or 0.
uint32_t initDevice(uint8_t oldAdapter);

// Sends CMD_FLASH_CONFIG with the low 16 bits of the four values. Returns 512 or 0.
uint32_t flashConfigure(const int32_t values[4]);
