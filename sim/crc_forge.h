#pragma once
// Forging a CRC-32 by solving four bytes, so a synthetic cartridge can pose as a database row.

#include "cartridge.h"

#include <cstddef>
#include <cstdint>

// Rewrites data[position..position+3] so that crc32(data, length) equals `target`.
void forgeCrc32(uint8_t* data, size_t length, size_t position, uint32_t target);

// Forges four bytes of the 8 KiB the board shows at CPU $E000 after CMD_INIT (just after the
// tag of its first KiB) so that the window's CRC-32 equals `target`. False, with the image
// untouched, when no 8 KiB of PRG ROM answer there.
bool forgeIdCrc(Cartridge& cart, uint32_t target);

// Where forgeIdCrc puts the four bytes, counted from the start of the $E000 window.
constexpr size_t ID_CRC_PATCH_OFFSET = TAG_SIZE;
