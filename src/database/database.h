#pragma once
// Built-in cartridge database: two constant tables keyed by CRC-32, and crc32 itself.
// No Qt here; texts are NUL-terminated UTF-16 in read-only storage.

#include <cstddef>
#include <cstdint>

// Nametable mirroring code; there is no code 2.
enum MirroringCode : int32_t {
    MIR_VERTICAL = 0,
    MIR_HORIZONTAL = 1,
    MIR_AUTO = 3, // the mapper controls it
    MIR_4SCREEN = 4,
};

struct RomEntry {
    const char16_t* title;
    int32_t mirType;
    int32_t battery;
    uint32_t prgCRC;
    uint32_t prgSize; // 0 marks a placeholder row
    uint32_t chrCRC;
    uint32_t chrSize; // 0 means CHR RAM
    uint32_t idCRC;   // CRC-32 of the 8 KiB at CPU $E000-$FFFF
    int32_t mmcType;
};

struct ReleaseEntry {
    const char16_t* titleEn;
    const char16_t* releaseDate;
    const char16_t* publisher;
    const char16_t* titleJp;
    int32_t mirType;
    uint32_t prgCRC;
    int32_t prgKB;
    uint32_t chrCRC;
    int32_t chrKB;
    int32_t mmcType;
    const char16_t* ramNote;
};

// Result of a lookup; hand it in with all numbers 0 and all texts null.
struct CartridgeInfo {
    const char16_t* title;
    const char16_t* releaseDate;
    const char16_t* publisher;
    const char16_t* titleJp;
    int32_t mirType;
    uint32_t prgCRC;
    uint32_t prgSize;
    uint32_t chrCRC;
    uint32_t chrSize;
    int32_t mmcType;
    const char16_t* ramNote;
};

extern const RomEntry romTable[];
extern const std::size_t romTableSize;
extern const ReleaseEntry releaseTable[];
extern const std::size_t releaseTableSize;

// CRC-32/ISO-HDLC (zlib, PNG); 0 for an empty buffer.
uint32_t crc32(const void* data, uint32_t length);

// PRG size in bytes of the first row keyed `key`, or 0 when the cartridge is not known
// (no row, or a placeholder row reached first, in which case `info` still holds its fields).
// Searches the tables of useCartridgeTables (table_files.h) before the built-in rows.
uint32_t lookupCartridge(uint32_t key, CartridgeInfo* info);

// The same lookup over any pair of tables; the built-in one calls it with the shipped tables.
uint32_t lookupCartridgeIn(const RomEntry* roms, std::size_t romCount, const ReleaseEntry* releases,
                           std::size_t releaseCount, uint32_t key, CartridgeInfo* info);

// Every usable row keyed `key` (placeholder rows left out), in table order, each filled as
// lookupCartridge fills its one: writes at most `capacity` into `infos` and returns how many
// rows there are. Two of them mean the window does not tell the cartridges apart.
std::size_t lookupCartridges(uint32_t key, CartridgeInfo* infos, std::size_t capacity);
std::size_t lookupCartridgesIn(const RomEntry* roms, std::size_t romCount,
                               const ReleaseEntry* releases, std::size_t releaseCount, uint32_t key,
                               CartridgeInfo* infos, std::size_t capacity);
