#pragma once
// The 16-byte header in front of a .nes image, in its two kinds: iNES and NES 2.0. Qt-free,
// for the worker, the launch checks and the simulator alike.

#include <cstdint>

constexpr int NES_HEADER_BYTES = 16;
// The header counts PRG and CHR ROM in these.
constexpr int NES_PRG_UNIT = 16384;
constexpr int NES_CHR_UNIT = 8192;

// What a dump knows about the cartridge. Sizes in bytes; `mirType` is a MirroringCode.
struct NesHeaderFields {
    int mapper = 0;    // 0-255 for iNES, 0-4095 for NES 2.0
    int submapper = 0; // NES 2.0 only, 0-15
    int prgSize = 0;
    int chrSize = 0; // 0: the board has 8 KiB of CHR RAM
    int ramSize = 0; // battery-backed save RAM
    int prgRam = 0;  // NES 2.0 only: volatile work RAM
    int chrRam = -1; // NES 2.0 only: CHR RAM; -1 for 8 KiB exactly when there is no CHR ROM
    int mirType = 3;
};

// Fills `header`. NES 2.0 keeps the iNES fields and adds the high mapper bits, the submapper,
// the save RAM as battery-backed PRG-NVRAM, the work RAM and the CHR RAM.
void writeNesHeader(uint8_t* header, const NesHeaderFields& fields, bool nes2);

// True for a header that announces NES 2.0 (bits 2-3 of byte 7 are 10).
bool isNes2Header(const uint8_t* header);

// The mapper number: 8 bits from an iNES header, 12 from an NES 2.0 one.
int headerMapper(const uint8_t* header);

// PRG and CHR ROM sizes in bytes, with the high bits of NES 2.0 and its exponent form (-1 for
// an exponent too large for any file).
int64_t headerPrgSize(const uint8_t* header);
int64_t headerChrSize(const uint8_t* header);
