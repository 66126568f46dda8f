/*
 * Turns cartridge bus operations into runs of fixed-size command blocks and sends each run as one
 * command; reads need no block and go straight to the data file through readDumpData. Callers
 * reach the operations through DeviceHooks, which holds stubs until initDevice puts the real
 * functions in. The writers share one path: check the arguments, allocate zeroed blocks, fill one
 * block per byte written or per chunk of flash data, then send. The marker and check value of a
 * block are left to sendCommand, which seals it last.
 */
#include "bus.h"

#include <algorithm>
#include <vector>

#include "channel.h"
#include "command_block.h"
#include "flash_cipher.h"

namespace {

// Largest command a 32-bit byte count can describe.
constexpr uint32_t MAX_BLOCKS = UINT32_MAX / COMMAND_BLOCK_SIZE;

// Keeps the low 16 bits and drops the rest without an error: 0x12345 is stored as 45 23.
void putLittle16(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value & 0xFF);
    p[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// `blocks` must already hold block `index` and be zeroed, because fields not set here or by the
// caller are sent as they are.
uint8_t* cartridgeBlock(std::vector<uint8_t>& blocks, uint32_t index, uint8_t operation) {
    uint8_t* block = blocks.data() + size_t(index) * COMMAND_BLOCK_SIZE;
    block[BLOCK_CLASS] = CMD_CLASS_CARTRIDGE;
    block[BLOCK_OPERATION] = operation;
    return block;
}

void putByteWrite(uint8_t* block, uint32_t address, uint32_t value) {
    putLittle16(block + BLOCK_ADDRESS, address);
    putLittle16(block + BLOCK_COUNT, 1);
    block[BLOCK_DATA] = static_cast<uint8_t>(value & 0xFF);
}

// The narrowing cast loses nothing as long as callers keep their block count within MAX_BLOCKS.
// The result counts command bytes, not payload bytes.
uint32_t send(std::vector<uint8_t>& blocks) {
    return sendCommand(blocks.data(), static_cast<uint32_t>(blocks.size()));
}

uint32_t listWrite(uint8_t operation, const int32_t* addresses, const int32_t* values,
                   uint32_t count) {
    if (count > MAX_BLOCKS || (count != 0 && (addresses == nullptr || values == nullptr)))
        return 0;
    std::vector<uint8_t> blocks(size_t(count) * COMMAND_BLOCK_SIZE);
    for (uint32_t i = 0; i < count; ++i) {
        putByteWrite(cartridgeBlock(blocks, i, operation), static_cast<uint32_t>(addresses[i]),
                     static_cast<uint32_t>(values[i]));
    }
    return send(blocks);
}

uint32_t flashProgram(uint8_t operation, uint32_t address, const uint8_t* data, uint32_t length) {
    // Rounds up without adding to `length` first, which could wrap near the top of the 32-bit
    // range. Two full chunks and one extra byte give 3.
    const uint32_t count = length / FLASH_CHUNK + (length % FLASH_CHUNK ? 1 : 0);
    if (count > MAX_BLOCKS || (length != 0 && data == nullptr))
        return 0;
    std::vector<uint8_t> blocks(size_t(count) * COMMAND_BLOCK_SIZE);
    for (uint32_t k = 0; k < count; ++k) {
        const uint32_t start = k * FLASH_CHUNK;
        // The last chunk may be short. Its real size goes into BLOCK_COUNT, and the data bytes
        // after it are still zero when the groups are enciphered.
        const uint32_t size = length - start < FLASH_CHUNK ? length - start : FLASH_CHUNK;
        uint8_t* block = cartridgeBlock(blocks, k, operation);
        putLittle16(block + BLOCK_ADDRESS, address + start);
        putLittle16(block + BLOCK_COUNT, size);
        std::copy(data + start, data + start + size, block + BLOCK_DATA);
        encipherGroups(block + BLOCK_DATA, 8);
    }
    return send(blocks);
}

uint32_t chrFlash(uint32_t address, const uint8_t* data, uint32_t length) {
    return flashProgram(CMD_CHR_FLASH, address, data, length);
}

uint32_t prgFlash(uint32_t address, const uint8_t* data, uint32_t length) {
    return flashProgram(CMD_PRG_FLASH, address, data, length);
}

uint32_t busRead(uint32_t address, uint8_t* buffer, uint32_t length) {
    return readDumpData(address, buffer, length);
}

uint32_t cpuWrite(const int32_t* addresses, const int32_t* values, uint32_t count) {
    return listWrite(CMD_CPU_WRITE, addresses, values, count);
}

uint32_t cpuWriteFlash(const int32_t* addresses, const int32_t* values, uint32_t count) {
    return listWrite(CMD_CPU_WRITE_FLASH, addresses, values, count);
}

uint32_t ppuWrite(const int32_t* addresses, const int32_t* values, uint32_t count) {
    return listWrite(CMD_PPU_WRITE, addresses, values, count);
}

uint32_t sramWrite(uint32_t address, const uint8_t* data, uint32_t length) {
    // Each byte takes a block of its own, so `length` is also the block count: 8192 bytes become a
    // 4 MiB command.
    if (length > MAX_BLOCKS || (length != 0 && data == nullptr))
        return 0;
    std::vector<uint8_t> blocks(size_t(length) * COMMAND_BLOCK_SIZE);
    for (uint32_t k = 0; k < length; ++k)
        putByteWrite(cartridgeBlock(blocks, k, CMD_CPU_WRITE), address + k, data[k]);
    return send(blocks);
}

// Before the first initDevice nothing reaches the dumper.
uint32_t idleTransfer(uint32_t, const uint8_t*, uint32_t) {
    return 0;
}
uint32_t idleRead(uint32_t, uint8_t*, uint32_t) {
    return 0;
}
uint32_t idleList(const int32_t*, const int32_t*, uint32_t) {
    return 0;
}

} // namespace

// Slots are filled by position, in the order DeviceHookTable declares them. Several share a type,
// so two swapped entries would still compile.
DeviceHookTable DeviceHooks = {idleTransfer, idleRead, idleList,     idleList,
                               idleRead,     idleList, idleTransfer, idleTransfer};

uint32_t initDevice(uint8_t oldAdapter) {
    uint8_t block[COMMAND_BLOCK_SIZE] = {};
    block[BLOCK_CLASS] = CMD_CLASS_CARTRIDGE;
    block[BLOCK_OPERATION] = CMD_INIT;
    block[BLOCK_OLD_ADAPTER] = oldAdapter;
    block[BLOCK_DATA] = oldAdapter;
    // Both read slots get busRead, so a CPU and a PPU read differ only in the address passed.
    DeviceHooks = {chrFlash, busRead,  cpuWrite, cpuWriteFlash,
                   busRead,  ppuWrite, prgFlash, sramWrite};
    return sendCommand(block, sizeof block);
}

uint32_t flashConfigure(const int32_t values[4]) {
    if (values == nullptr)
        return 0;
    uint8_t block[COMMAND_BLOCK_SIZE] = {};
    block[BLOCK_CLASS] = CMD_CLASS_CARTRIDGE;
    block[BLOCK_OPERATION] = CMD_FLASH_CONFIG;
    // The values sit 4 bytes apart but only 2 bytes of each are written; the upper two stay zero
    // from the initializer.
    for (int i = 0; i < 4; ++i)
        putLittle16(block + BLOCK_DATA + 4 * i, static_cast<uint32_t>(values[i]));
    return sendCommand(block, sizeof block);
}
