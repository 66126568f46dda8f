#pragma once
// The 512-byte command block that every command to the dumper is made of, and its check value.
// Shared by the program and the simulated dumper, which checks what the program sends.

#include <cstddef>
#include <cstdint>

constexpr uint32_t COMMAND_BLOCK_SIZE = 512;
constexpr uint8_t COMMAND_MARKER = 0x5A;
constexpr uint32_t FLASH_CHUNK = 480; // payload of one flash-program block

// Command classes (byte 1).
constexpr uint8_t CMD_CLASS_CARTRIDGE = 0x0E;
constexpr uint8_t CMD_CLASS_KEY = 0xF0;

// Operations (byte 2). All but CMD_FLASH_KEY belong to the cartridge class.
constexpr uint8_t CMD_INIT = 0x01;
constexpr uint8_t CMD_CPU_WRITE = 0x05;
constexpr uint8_t CMD_CPU_WRITE_FLASH = 0x06;
constexpr uint8_t CMD_PPU_WRITE = 0x08;
constexpr uint8_t CMD_PRG_FLASH = 0x09;
constexpr uint8_t CMD_CHR_FLASH = 0x0A;
constexpr uint8_t CMD_FLASH_CONFIG = 0x0B;
constexpr uint8_t CMD_FLASH_KEY = 0x04; // class CMD_CLASS_KEY

// Field offsets of a cartridge command block; multi-byte fields are little-endian.
constexpr size_t BLOCK_CLASS = 1;
constexpr size_t BLOCK_OPERATION = 2;
constexpr size_t BLOCK_OLD_ADAPTER = 3;
constexpr size_t BLOCK_ADDRESS = 4;
constexpr size_t BLOCK_COUNT = 8;
constexpr size_t BLOCK_DATA = 12;
constexpr size_t BLOCK_CHECK = 510; // check value, high byte first

// CRC-16/XMODEM: polynomial 0x1021, preset 0, not reflected, no final XOR.
uint16_t crc16Xmodem(const uint8_t* data, size_t length);

// Writes the marker and the check value into one block.
void sealCommandBlock(uint8_t* block);

// True when the block carries the marker and a matching check value.
bool commandBlockSealed(const uint8_t* block);
