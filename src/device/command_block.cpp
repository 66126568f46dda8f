#include "command_block.h"

#include <array>

namespace {

constexpr std::array<uint16_t, 256> makeCrcTable() {
    std::array<uint16_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
        table[i] = static_cast<uint16_t>(crc);
    }
    return table;
}

constexpr std::array<uint16_t, 256> CRC_TABLE = makeCrcTable();

} // namespace

uint16_t crc16Xmodem(const uint8_t* data, size_t length) {
    uint16_t crc = 0;
    for (size_t i = 0; i < length; ++i)
        crc = static_cast<uint16_t>((crc << 8) ^ CRC_TABLE[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

void sealCommandBlock(uint8_t* block) {
    block[0] = COMMAND_MARKER;
    const uint16_t check = crc16Xmodem(block, BLOCK_CHECK);
    block[BLOCK_CHECK] = static_cast<uint8_t>(check >> 8);
    block[BLOCK_CHECK + 1] = static_cast<uint8_t>(check & 0xFF);
}

bool commandBlockSealed(const uint8_t* block) {
    if (block[0] != COMMAND_MARKER)
        return false;
    const uint16_t check = crc16Xmodem(block, BLOCK_CHECK);
    return block[BLOCK_CHECK] == (check >> 8) && block[BLOCK_CHECK + 1] == (check & 0xFF);
}
