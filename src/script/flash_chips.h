#pragma once
// The rewritable PRG chips FLASH knows, by the software ID they answer.

#include <cstdint>

struct FlashChipModel {
    uint8_t manufacturer;
    uint8_t device;
    const char* name;
    uint32_t size; // bytes
};

// Null for an ID no known chip answers.
const FlashChipModel* findFlashChip(uint8_t manufacturer, uint8_t device);
