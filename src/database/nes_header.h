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
    int chrNvram = 0;  // NES 2.0 only: battery-backed CHR RAM
    int mirType = 3;
    bool battery = false; // set also by ramSize or chrNvram; alone for saves outside the RAM fields
    bool trainer = false;
    int consoleType = 0; // 0 NES/Famicom, 1 Vs. System, 2 PlayChoice-10, 3 extended (NES 2.0)
    int timing = 0;      // NES 2.0 only: 0 NTSC, 1 PAL, 2 multiple regions, 3 Dendy
};

// Fills `header`. NES 2.0 keeps the iNES fields and adds the high mapper bits, the submapper,
// the save RAM as battery-backed PRG-NVRAM, the work RAM and the CHR RAM.
void writeNesHeader(uint8_t* header, const NesHeaderFields& fields, bool nes2);

// The fields a header gives back. Sizes that an iNES header does not hold (RAM, CHR RAM,
// timing) come back as -1; so does a NES 2.0 size in the exponent form.
NesHeaderFields readNesHeader(const uint8_t* header);

// True when a NES 2.0 header holds the mapper, submapper and ROM sizes of `fields` (sizes in its
// units, or of the form 2^E * 1, 3, 5 or 7 bytes).
bool nes2CanHold(const NesHeaderFields& fields);

// True when an iNES header holds `fields` without loss: mapper up to 255, no submapper, ROM sizes
// it can count and a console type it has bits for. RAM sizes and timing have no place there.
bool inesCanHold(const NesHeaderFields& fields);

// True for a header that announces NES 2.0 (bits 2-3 of byte 7 are 10).
bool isNes2Header(const uint8_t* header);

// The mapper number: 8 bits from an iNES header, 12 from an NES 2.0 one.
int headerMapper(const uint8_t* header);

// PRG and CHR ROM sizes in bytes, with the high bits of NES 2.0 and its exponent form (-1 for
// an exponent too large for any file).
int64_t headerPrgSize(const uint8_t* header);
int64_t headerChrSize(const uint8_t* header);

// True when the board's mapper sets the nametable mirroring itself, so that the header's
// mirroring bit means nothing (four-screen aside, which is wiring). False for the boards whose
// mirroring is soldered, and for mapper numbers this program does not know.
bool mapperSetsMirroring(int mapper, int submapper);
