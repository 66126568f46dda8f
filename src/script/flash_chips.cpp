/*
 * Finds a chip by both of its ID bytes, since two manufacturers here share device 0xA4; the result
 * points into a constant table and must not be freed.
 */
#include "flash_chips.h"

namespace {

const FlashChipModel CHIPS[] = {
    {0xBF, 0xB5, "SST39SF010A", 128 * 1024}, {0xBF, 0xB6, "SST39SF020A", 256 * 1024},
    {0xBF, 0xB7, "SST39SF040", 512 * 1024},  {0x01, 0xA4, "Am29F040", 512 * 1024},
    {0xC2, 0xA4, "MX29F040", 512 * 1024},
};

} // namespace

const FlashChipModel* findFlashChip(uint8_t manufacturer, uint8_t device) {
    for (const FlashChipModel& chip : CHIPS)
        if (chip.manufacturer == manufacturer && chip.device == device)
            return &chip;
    return nullptr;
}
