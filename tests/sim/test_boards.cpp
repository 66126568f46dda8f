// Mapper register decoding and banking, nametable mirroring, save RAM, without FUSE.

#include "check.h"
#include "sim_fixtures.h"

#include <string>
#include <vector>

namespace {

// One CPU write. Lists of these are replayed in order, which matters for index and data pairs and
// for shift registers.
struct Write {
    uint16_t address;
    uint8_t value;
};
using Writes = std::vector<Write>;

// MMC1 takes a register value as five writes of bit 0, low bit first.
Writes serial(uint16_t address, uint8_t value) {
    // The value 5 becomes the writes 1, 0, 1, 0, 0, all at one address, because the address of the
    // fifth write picks the register. Bits above bit 4 of the value are dropped.
    Writes w;
    for (int bit = 0; bit < 5; ++bit)
        w.push_back({address, uint8_t((value >> bit) & 1)});
    return w;
}

// The left list is taken by value, so the append works on a copy and both operands can be used
// again. It lets a table row chain several register loads in the order they are written.
Writes operator+(Writes a, const Writes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One window to look at after the writes of a case, and the ROM contents it must show.
struct Expect {
    char bus; // 'C' PRG tag at a CPU address, 'P' CHR tag at a PPU address
    uint16_t address;
    // Counted in KiB from the start of the ROM, not in banks, so the bank size must be multiplied
    // in: bank 5 of 8 KiB is 40, bank 5 of 16 KiB is 80. The value -1 means that no tag is found,
    // as when CHR RAM is shown in place of the ROM.
    int kib;
};

// One row of the banking table: a cartridge, the writes it gets from power-on, and the windows to
// check afterwards. An empty list of writes checks the power-on state itself.
struct BankCase {
    const char* name;
    int mapper;
    uint32_t prgKib, chrKib;
    Writes writes; // CPU writes after power-on
    std::vector<Expect> expect;
    // Last and with a default, so that a row needs it just when the board's variant matters.
    int submapper = 0;
};

// The banking test and the power-on test both build their cartridge here, so a row stands for the
// same board in each. The cartridge comes from makeCart with bus conflicts off, so a written value
// reaches the register unchanged.
Cartridge bankCaseCart(const BankCase& c) {
    Cartridge cart = makeCart(c.mapper, c.prgKib, c.chrKib);
    cart.submapper = c.submapper;
    return cart;
}

// The table is built on the first call and then shared by reference. Expected numbers are bank
// times bank size: MMC3 register 6 = 5 gives 5 * 8 = 40, and the last 8 KiB of a 256 KiB ROM is
// 248. Rows for writes that must be ignored expect what was there before: NINA-03 with $4200 still
// shows bank 0. Rows for outer banks add both parts: mapper 37 with latch 3 and bank 2 gives 64 +
// 16 = 80.
const std::vector<BankCase>& bankCases() {
    // clang-format off
    static const std::vector<BankCase> cases = {
        {"NROM-128 mirrors its 16 KiB", 0, 16, 8, {}, {{'C', 0x8000, 0}, {'C', 0xC000, 0}, {'C', 0xFC00, 15}, {'P', 0x1C00, 7}}},
        {"NROM-256", 0, 32, 8, {}, {{'C', 0xC000, 16}, {'C', 0xFC00, 31}}},
        {"MMC1 power-on: last bank fixed at $C000", 1, 256, 128, {}, {{'C', 0x8000, 0}, {'C', 0xC000, 240}, {'C', 0xE000, 248}, {'P', 0x0000, 0}}},
        {"MMC1 mode 3 switches $8000", 1, 256, 128, serial(0xE000, 5), {{'C', 0x8000, 80}, {'C', 0xC000, 240}}},
        {"MMC1 mode 2 fixes the first bank", 1, 256, 128, serial(0x8000, 0x08) + serial(0xE000, 3), {{'C', 0x8000, 0}, {'C', 0xC000, 48}}},
        {"MMC1 32 KiB mode ignores bit 0", 1, 256, 128, serial(0x8000, 0x00) + serial(0xE000, 3), {{'C', 0x8000, 32}, {'C', 0xC000, 48}}},
        {"MMC1 8 KiB CHR ignores bit 0", 1, 256, 128, serial(0xA000, 5), {{'P', 0x0000, 16}, {'P', 0x1000, 20}}},
        {"MMC1 4 KiB CHR banks", 1, 256, 128, serial(0x8000, 0x1C) + serial(0xA000, 5) + serial(0xC000, 9), {{'P', 0x0000, 20}, {'P', 0x1000, 36}}},
        {"MMC1 reset bit drops a half-shifted value", 1, 256, 128, Writes{{0xE000, 1}, {0xE000, 1}, {0xE000, 0x80}} + serial(0xE000, 2), {{'C', 0x8000, 32}}},
        {"MMC1 reset bit restores PRG mode 3", 1, 256, 128, serial(0x8000, 0x00) + serial(0xE000, 2) + Writes{{0x8000, 0x80}}, {{'C', 0x8000, 32}, {'C', 0xC000, 240}}},
        {"SUROM power-on: first 256 KiB", 1, 512, 0, {}, {{'C', 0x8000, 0}, {'C', 0xC000, 240}}},
        {"SUROM CHR bit 4 picks the second 256 KiB", 1, 512, 0, serial(0xA000, 0x10) + serial(0xE000, 1), {{'C', 0x8000, 272}, {'C', 0xC000, 496}}},
        {"UxROM power-on", 2, 128, 0, {}, {{'C', 0x8000, 0}, {'C', 0xC000, 112}}},
        {"UxROM bank at any address", 2, 128, 0, {{0xFFFF, 5}}, {{'C', 0x8000, 80}, {'C', 0xC000, 112}}},
        {"CNROM CHR bank", 3, 32, 32, {{0x8000, 2}}, {{'P', 0x0000, 16}, {'P', 0x1C00, 23}, {'C', 0xC000, 16}}},
        {"MMC3 power-on", 4, 256, 128, {}, {{'C', 0x8000, 0}, {'C', 0xA000, 8}, {'C', 0xC000, 240}, {'C', 0xE000, 248}, {'P', 0x0000, 0}, {'P', 0x0800, 2}, {'P', 0x1000, 4}, {'P', 0x1C00, 7}}},
        {"MMC3 R6 and R7", 4, 256, 128, {{0x8000, 6}, {0x8001, 5}, {0x8000, 7}, {0x8001, 9}}, {{'C', 0x8000, 40}, {'C', 0xA000, 72}, {'C', 0xC000, 240}, {'C', 0xE000, 248}}},
        {"MMC3 PRG mode 1 swaps $8000 and $C000", 4, 256, 128, {{0x8000, 0x46}, {0x8001, 5}}, {{'C', 0x8000, 240}, {'C', 0xC000, 40}, {'C', 0xE000, 248}}},
        {"MMC3 2 KiB CHR banks ignore bit 0", 4, 256, 128, {{0x8000, 0}, {0x8001, 11}, {0x8000, 5}, {0x8001, 33}}, {{'P', 0x0000, 10}, {'P', 0x0400, 11}, {'P', 0x1C00, 33}}},
        {"MMC3 CHR A12 inversion", 4, 256, 128, {{0x8000, 0x80}, {0x8001, 10}, {0x8000, 0x82}, {0x8001, 20}}, {{'P', 0x1000, 10}, {'P', 0x1400, 11}, {'P', 0x0000, 20}}},
        {"MMC3 384 KiB: the fixed banks are the ROM's last two", 4, 384, 128, {{0x8000, 0x46}, {0x8001, 5}}, {{'C', 0x8000, 368}, {'C', 0xC000, 40}, {'C', 0xE000, 376}}},
        {"MMC3 IRQ registers change no bank", 4, 256, 128, {{0xC000, 3}, {0xC001, 3}, {0xE000, 3}, {0xE001, 3}}, {{'C', 0x8000, 0}, {'C', 0xC000, 240}, {'P', 0x0000, 0}}},
        {"AxROM power-on", 7, 256, 0, {}, {{'C', 0x8000, 0}, {'C', 0xE000, 24}}},
        {"AxROM 32 KiB bank", 7, 256, 0, {{0x8000, 0x13}}, {{'C', 0x8000, 96}, {'C', 0xE000, 120}}},
        {"Bandai FCG, chip unknown: registers at $600x", 16, 256, 256, {{0x6008, 3}, {0x6000, 9}}, {{'C', 0x8000, 48}, {'C', 0xC000, 240}, {'P', 0x0000, 9}}},
        {"SS88006 banks arrive as nibble pairs", 18, 256, 128, {{0x8000, 0x5}, {0x8001, 0x1}, {0xA000, 0x3}, {0xA001, 0x1}}, {{'C', 0x8000, 168}, {'C', 0xE000, 248}, {'P', 0x0000, 19}}},
        {"G-101 PRG mode 1 moves $8000's bank to $C000", 32, 256, 128, {{0x9000, 2}, {0x8000, 5}}, {{'C', 0x8000, 240}, {'C', 0xC000, 40}, {'C', 0xE000, 248}}},
        {"TC0190 2 KiB CHR registers count 2 KiB", 33, 256, 256, {{0x8002, 3}, {0xA001, 40}}, {{'P', 0x0000, 6}, {'P', 0x0400, 7}, {'P', 0x1400, 40}}},
        {"RAMBO-1 1 KiB CHR mode uses R8", 64, 256, 256, {{0x8000, 0x20}, {0x8001, 7}, {0x8000, 0x28}, {0x8001, 9}}, {{'P', 0x0000, 7}, {'P', 0x0400, 9}}},
        {"H3001 power-on: banks 0 and 1, then $3E and $3F", 65, 256, 128, {}, {{'C', 0x8000, 0}, {'C', 0xA000, 8}, {'C', 0xC000, 240}, {'C', 0xE000, 248}}},
        {"FME-7 command 9 banks $8000", 69, 256, 256, {{0x8000, 9}, {0xA000, 6}, {0x8000, 3}, {0xA000, 21}}, {{'C', 0x8000, 48}, {'P', 0x0C00, 21}}},
        {"X1-017 as mapper 82: bits 5-2 are the bank", 82, 128, 128, {{0x7EFA, 5 << 2}, {0x7EF6, 2}, {0x7EF2, 11}}, {{'C', 0x8000, 40}, {'P', 0x0000, 11}}},
        {"MMC1 SEROM: the PRG register does nothing", 1, 32, 16, serial(0xE000, 1), {{'C', 0x8000, 0}, {'C', 0xC000, 16}}},
        {"UxROM 180: first bank fixed at $8000", 180, 128, 0, {{0x8000, 5}}, {{'C', 0x8000, 0}, {'C', 0xC000, 80}}},
        {"UN1ROM 94: bits 4-2", 94, 128, 0, {{0x8000, 3 << 2}}, {{'C', 0x8000, 48}, {'C', 0xC000, 112}}},
        {"CNROM oversize bank 13", 3, 32, 128, {{0x8000, 13}}, {{'P', 0x0000, 104}}},
        {"Color Dreams", 11, 128, 128, {{0x8000, 0x52}}, {{'C', 0x8000, 64}, {'P', 0x0000, 40}}},
        {"BNROM", 34, 128, 0, {{0x8000, 3}}, {{'C', 0x8000, 96}}},
        {"NINA-001 registers at $7FFD-$7FFF", 34, 64, 64, {{0x7FFD, 1}, {0x7FFE, 5}, {0x7FFF, 9}}, {{'C', 0x8000, 32}, {'P', 0x0000, 20}, {'P', 0x1000, 36}}},
        {"NINA-001 ignores $8000", 34, 64, 64, {{0x7FFD, 1}, {0x8000, 0}}, {{'C', 0x8000, 32}}},
        {"GxROM", 66, 128, 32, {{0x8000, 0x31}}, {{'C', 0x8000, 96}, {'P', 0x0000, 8}}},
        {"Bandai 70", 70, 256, 128, {{0x8000, 0x93}}, {{'C', 0x8000, 144}, {'C', 0xC000, 240}, {'P', 0x0000, 24}}},
        {"Bandai 152: bit 7 is not PRG", 152, 128, 128, {{0x8000, 0xB2}}, {{'C', 0x8000, 48}, {'P', 0x0000, 16}}},
        {"Camerica: $C000 selects PRG", 71, 256, 0, {{0xC000, 7}}, {{'C', 0x8000, 112}, {'C', 0xC000, 240}}},
        {"Camerica: $8000 does not", 71, 256, 0, {{0xC000, 2}, {0x8000, 7}}, {{'C', 0x8000, 32}}},
        {"JF-17 loads on a rising bit 7 and bit 6", 72, 128, 128, {{0x8000, 0}, {0x8000, 0x83}, {0x8000, 0}, {0x8000, 0x45}}, {{'C', 0x8000, 48}, {'C', 0xC000, 112}, {'P', 0x0000, 40}}},
        {"JF-17 bit 7 held: no second load", 72, 128, 128, {{0x8000, 0x83}, {0x8000, 0x85}}, {{'C', 0x8000, 48}}},
        {"JF-19 switches $C000", 92, 256, 128, {{0x8000, 0}, {0x8000, 0x85}}, {{'C', 0x8000, 0}, {'C', 0xC000, 80}}},
        {"Irem 77: 2 KiB CHR ROM", 77, 128, 32, {{0x8000, 0x32}}, {{'C', 0x8000, 64}, {'P', 0x0000, 6}}},
        {"Irem 78", 78, 128, 128, {{0x8000, 0x53}}, {{'C', 0x8000, 48}, {'C', 0xC000, 112}, {'P', 0x0000, 40}}},
        {"NINA-03 at $4100", 79, 64, 64, {{0x4100, 0x0D}}, {{'C', 0x8000, 32}, {'P', 0x0000, 40}}},
        {"NINA-03 mirrored at $5F00", 79, 64, 64, {{0x5F00, 0x0D}}, {{'C', 0x8000, 32}, {'P', 0x0000, 40}}},
        {"NINA-03: $4200 is no mirror", 79, 64, 64, {{0x4200, 0x0D}}, {{'C', 0x8000, 0}, {'P', 0x0000, 0}}},
        {"JF-13: CHR bit 6 is the high bit", 86, 128, 64, {{0x6000, 0x61}}, {{'C', 0x8000, 64}, {'P', 0x0000, 40}}},
        {"JF-13: $7000 is the speech chip", 86, 128, 64, {{0x6000, 0x10}, {0x7000, 0x33}}, {{'C', 0x8000, 32}}},
        {"J87: CHR bits swapped", 87, 32, 32, {{0x6000, 1}}, {{'P', 0x0000, 16}}},
        {"Sunsoft-2 89", 89, 128, 128, {{0x8000, 0xA5}}, {{'C', 0x8000, 32}, {'P', 0x0000, 104}}},
        {"Sunsoft-2 93", 93, 128, 0, {{0x8000, 0x31}}, {{'C', 0x8000, 48}, {'C', 0xC000, 112}}},
        {"TAM-S1: bank at $C000, last at $8000", 97, 256, 8, {{0x8000, 5}}, {{'C', 0x8000, 240}, {'C', 0xC000, 80}}},
        {"TAM-S1: $C000 writes do nothing", 97, 256, 8, {{0x8000, 5}, {0xC000, 7}}, {{'C', 0xC000, 80}}},
        {"JF-11/14", 140, 128, 128, {{0x6000, 0x2B}}, {{'C', 0x8000, 64}, {'P', 0x0000, 88}}},
        {"Sunsoft-1: upper CHR forced to banks 4-7", 184, 32, 32, {{0x6000, 0x25}}, {{'P', 0x0000, 20}, {'P', 0x1000, 24}}},
        {"Namco 108: R6/R7, the last two fixed", 206, 128, 64, {{0x8000, 6}, {0x8001, 3}, {0x8000, 7}, {0x8001, 5}, {0x8000, 2}, {0x8001, 9}, {0xA000, 0}}, {{'C', 0x8000, 24}, {'C', 0xA000, 40}, {'C', 0xC000, 112}, {'P', 0x1000, 9}}},
        {"mapper 88: PPU A12 is CHR A16", 88, 128, 128, {{0x8000, 2}, {0x8001, 3}, {0x8000, 0}, {0x8001, 5}}, {{'P', 0x1000, 67}, {'P', 0x0000, 4}, {'P', 0x0400, 5}}},
        {"mapper 76: R2-R5 are 2 KiB banks", 76, 128, 128, {{0x8000, 3}, {0x8001, 7}}, {{'P', 0x0800, 14}}},
        {"Namco 163: PRG, CHR $E0+ as ROM with $E800 bit 6", 19, 256, 256, {{0xE000, 5}, {0xE800, 0xC7}, {0xF000, 9}, {0x8000, 0xE5}}, {{'C', 0x8000, 40}, {'C', 0xA000, 56}, {'C', 0xC000, 72}, {'C', 0xE000, 248}, {'P', 0x0000, 229}}},
        {"Namco 175: registers $800 wide", 210, 256, 256, {{0xE7FF, 5}, {0xB800, 9}}, {{'C', 0x8000, 40}, {'P', 0x1C00, 9}}},
        {"VRC4a: index from A1/A2, CHR nibbles", 21, 256, 256, {{0x8000, 3}, {0xB000, 5}, {0xB002, 1}, {0xE004, 2}, {0xE006, 1}}, {{'C', 0x8000, 24}, {'P', 0x0000, 21}, {'P', 0x1C00, 18}}},
        {"VRC4a ignores A6: $B040 is $B000", 21, 256, 256, {{0xB000, 5}, {0xB040, 1}}, {{'P', 0x0000, 1}}},
        {"VRC2a drops the low CHR bit", 22, 256, 128, {{0xB000, 0x0A}, {0xB002, 0}}, {{'P', 0x0000, 5}}},
        {"VRC6b: A0 and A1 swapped", 26, 256, 256, {{0xB003, 0x20}, {0xD001, 7}, {0xD002, 9}, {0x8000, 3}, {0xC000, 9}}, {{'P', 0x0400, 9}, {'P', 0x0800, 7}, {'C', 0x8000, 48}, {'C', 0xC000, 72}, {'C', 0xE000, 248}}},
        {"VRC7 (A3): second registers at $x008", 85, 256, 256, {{0x8000, 2}, {0x8008, 3}, {0x9000, 4}, {0xA008, 6}}, {{'C', 0x8000, 16}, {'C', 0xA000, 24}, {'C', 0xC000, 32}, {'P', 0x0400, 6}}},
        {"VRC1: CHR bit 4 in $9000", 75, 128, 128, {{0x9000, 0x04}, {0xF000, 3}, {0xA000, 5}}, {{'P', 0x1000, 76}, {'C', 0xA000, 40}}},
        {"VRC3: 16 KiB at $F000", 73, 128, 0, {{0xF000, 2}}, {{'C', 0x8000, 32}, {'C', 0xC000, 112}}},
        {"MMC2: 8 KiB at $8000, last three fixed", 9, 128, 128, {{0xA000, 3}}, {{'C', 0x8000, 24}, {'C', 0xA000, 104}}},
        {"MMC4: 16 KiB at $8000", 10, 256, 128, {{0xA000, 3}}, {{'C', 0x8000, 48}, {'C', 0xC000, 240}}},
        {"MMC5: mode 3 ROM bank, 8 KiB CHR page", 5, 256, 256, {{0x5114, 0x83}, {0x5101, 0}, {0x5127, 5}}, {{'C', 0x8000, 24}, {'C', 0xE000, 248}, {'P', 0x0000, 40}}},
        {"MMC5: mode 0 is 32 KiB from $5117", 5, 256, 256, {{0x5100, 0}, {0x5117, 0x05}}, {{'C', 0x8000, 32}, {'C', 0xE000, 56}}},
        {"MMC5: the CHR set written last serves", 5, 256, 256, {{0x5101, 0}, {0x5127, 5}, {0x512B, 7}}, {{'P', 0x0000, 56}}},
        {"mapper 37: latch 3 is the second 64 KiB", 37, 256, 256, {{0xA001, 0x80}, {0x6000, 3}, {0x8000, 6}, {0x8001, 2}}, {{'C', 0x8000, 80}, {'C', 0xE000, 120}}},
        {"mapper 37: latch 4 is the upper 128 KiB and CHR half", 37, 256, 256, {{0xA001, 0x80}, {0x6000, 4}, {0x8000, 6}, {0x8001, 9}, {0x8000, 2}, {0x8001, 1}}, {{'C', 0x8000, 200}, {'C', 0xE000, 248}, {'P', 0x1000, 129}}},
        {"mapper 37: latch ignored while $A001 protects", 37, 256, 256, {{0xA001, 0xC0}, {0x6000, 4}}, {{'C', 0xE000, 56}}},
        {"mapper 47: latch 1 is the second game", 47, 256, 256, {{0xA001, 0x80}, {0x6000, 1}, {0x8000, 6}, {0x8001, 2}}, {{'C', 0x8000, 144}, {'C', 0xE000, 248}}},
        {"TQROM: bit 6 picks CHR RAM", 119, 128, 64, {{0x8000, 2}, {0x8001, 0x05}, {0x8000, 3}, {0x8001, 0x41}}, {{'P', 0x1000, 5}, {'P', 0x1400, -1}}},
        {"MMC1A: PRG bit 4 makes bit 3 PRG A17", 155, 256, 128, serial(0xE000, 0x1A), {{'C', 0x8000, 160}, {'C', 0xC000, 240}}},
        {"UNROM 512: bank 5, last fixed", 30, 512, 0, {{0xC000, 0xE5}}, {{'C', 0x8000, 80}, {'C', 0xC000, 496}}},
        {"GTROM: 32 KiB bank 3", 111, 512, 0, {{0x5000, 0xC3}}, {{'C', 0x8000, 96}, {'C', 0xC000, 112}}},
        {"Action 53: 32 KiB outer bank 5", 28, 512, 0, {{0x5000, 0x80}, {0x8000, 0}, {0x5000, 0x81}, {0x8000, 5}}, {{'C', 0x8000, 160}, {'C', 0xC000, 176}}},
        {"Action 53: UNROM mode, 128K outer: fixed half odd", 28, 512, 0, {{0x5000, 0x80}, {0x8000, 0x2C}, {0x5000, 0x81}, {0x8000, 2}, {0x5000, 0x01}, {0x8000, 3}}, {{'C', 0x8000, 48}, {'C', 0xC000, 80}}},
        {"Action 53: fixed first half, 64K outer", 28, 512, 0, {{0x5000, 0x80}, {0x8000, 0x18}, {0x5000, 0x81}, {0x8000, 6}, {0x5000, 0x01}, {0x8000, 1}}, {{'C', 0x8000, 192}, {'C', 0xC000, 208}}},
        {"TXC 22211: Input 5, then adds 1 twice: register 7", 132, 64, 32, {{0x4101, 0}, {0x4103, 0}, {0x4102, 5}, {0x4100, 0}, {0x4103, 1}, {0x4100, 0}, {0x4100, 0}, {0x8000, 0}}, {{'C', 0x8000, 32}, {'P', 0x0000, 24}}},
        {"TXC 22211: Invert flips Input bits 2-0", 132, 64, 32, {{0x4101, 1}, {0x4103, 0}, {0x4102, 6}, {0x4100, 0}, {0xC000, 0}}, {{'C', 0x8000, 0}, {'P', 0x0000, 8}}},
        {"TXC 22211: register waits for a $8000 write", 132, 64, 32, {{0x4101, 0}, {0x4103, 0}, {0x4102, 0}, {0x4100, 0}, {0x8000, 0}, {0x4102, 7}, {0x4100, 0}}, {{'C', 0x8000, 0}, {'P', 0x0000, 0}}},
        {"FS305: NROM-256, outer 1, inner 2", 178, 512, 0, {{0x4800, 0}, {0x4802, 1}, {0x4801, 2}}, {{'C', 0x8000, 160}, {'C', 0xC000, 176}}},
        {"FS305: UNROM, inner 7 fixed", 178, 512, 0, {{0x4800, 2}, {0x4802, 1}, {0x4801, 3}}, {{'C', 0x8000, 176}, {'C', 0xC000, 240}}},
        {"FS305: mode 3, fixed bank 6 by bit 0", 178, 512, 0, {{0x4800, 6}, {0x4802, 0}, {0x4801, 2}}, {{'C', 0x8000, 32}, {'C', 0xC000, 96}}},
        {"KT-008: $5000 bit 2 is the second half", 224, 1024, 0, {{0x5000, 4}, {0x8000, 6}, {0x8001, 3}}, {{'C', 0x8000, 536}, {'C', 0xE000, 1016}}},
        {"FC-001: power-on boots in 32K bank 3", 163, 1024, 0, {}, {{'C', 0x8000, 96}}},
        {"FC-001: A = 0 forces A16/A15", 163, 1024, 0, {{0x5000, 0x01}, {0x5200, 0x00}, {0x5300, 0x00}}, {{'C', 0x8000, 96}}},
        {"FC-001: A = 1, outer from $5200", 163, 1024, 0, {{0x5300, 0x04}, {0x5000, 0x05}, {0x5200, 0x01}}, {{'C', 0x8000, 672}}},
        {"FC-001: B swaps D0/D1", 163, 1024, 0, {{0x5300, 0x05}, {0x5000, 0x01}}, {{'C', 0x8000, 64}}},
        {"FC-001: a $5100 write leaves the bank", 163, 1024, 0, {{0x5300, 0x04}, {0x5000, 0x00}, {0x5100, 0x02}}, {{'C', 0x8000, 0}}},
        {"FS304: power-on boots in 32K bank 2", 162, 1024, 0, {}, {{'C', 0x8000, 64}}},
        {"FS304: $5300 = $05, $5000 = $03: bank 3", 162, 1024, 0, {{0x5300, 0x05}, {0x5000, 0x03}}, {{'C', 0x8000, 96}}},
        {"FS304: $5300 = $04: A15 from $5100", 162, 1024, 0, {{0x5300, 0x04}, {0x5000, 0x00}, {0x5100, 0x02}}, {{'C', 0x8000, 32}}},
        {"GA23C: the fifth write lands in #0", 45, 1024, 512, {{0x6001, 0}, {0x6000, 0x00}, {0x6000, 0x00}, {0x6000, 0x0F}, {0x6000, 0x00}, {0x6000, 0x10}, {0x8000, 2}, {0x8001, 5}}, {{'P', 0x1000, 21}}},
        {"GA23C: after $6001 the next write lands in #0", 45, 1024, 512, {{0x6001, 0}, {0x6000, 0x00}, {0x6000, 0x00}, {0x6001, 0}, {0x6000, 0x08}, {0x8000, 2}, {0x8001, 5}}, {{'P', 0x1000, 8}}},
        {"GA23C: lock until $6001", 45, 1024, 512, {{0x6001, 0}, {0x6000, 0x00}, {0x6000, 0x10}, {0x6000, 0x0F}, {0x6000, 0x70}, {0x6000, 0x00}, {0x6000, 0x3F}, {0x8000, 6}, {0x8001, 0x21}}, {{'C', 0x8000, 136}, {'C', 0xE000, 248}}},
        {"GA23C: PRG-OR bits 7-6 are A20-A19", 45, 1024, 512, {{0x6001, 0}, {0x6000, 0x00}, {0x6000, 0x40}, {0x6000, 0x0F}, {0x6000, 0x00}, {0x8000, 6}, {0x8001, 3}}, {{'C', 0x8000, 536}}},
        {"GA23C: CHR-AND 128K, CHR A18 from #2", 45, 1024, 512, {{0x6001, 0}, {0x6000, 0x80}, {0x6000, 0x00}, {0x6000, 0x1E}, {0x6000, 0x00}, {0x8000, 2}, {0x8001, 0xFF}}, {{'P', 0x1000, 511}}},
        {"8259A: R5 is the 32K PRG bank", 141, 256, 256, {{0x4100, 5}, {0x4101, 6}}, {{'C', 0x8000, 192}, {'C', 0xC000, 208}}},
        {"8259A: each 2K slot is half of a 4K bank", 141, 256, 256, {{0x4100, 7}, {0x4101, 0}, {0x4100, 4}, {0x4101, 2}, {0x4100, 0}, {0x4101, 3}, {0x4100, 1}, {0x4101, 5}, {0x4100, 2}, {0x4101, 1}}, {{'P', 0x0000, 76}, {'P', 0x0800, 86}, {'P', 0x1000, 68}}},
        {"8259A: simple mode, every slot from R0", 141, 256, 256, {{0x4100, 7}, {0x4101, 1}, {0x4100, 4}, {0x4101, 2}, {0x4100, 0}, {0x4101, 3}, {0x4100, 1}, {0x4101, 5}}, {{'P', 0x0000, 76}, {'P', 0x0800, 78}, {'P', 0x1800, 78}}},
        {"Cony: NROM-128 mode, base at both halves", 83, 1024, 256, {{0x8100, 0x08}, {0x8000, 0x21}}, {{'C', 0x8000, 528}, {'C', 0xC000, 528}}},
        {"Cony: UxROM mode, base | 15 fixed", 83, 1024, 256, {{0x8100, 0x00}, {0x8000, 0x21}}, {{'C', 0x8000, 528}, {'C', 0xC000, 752}}},
        {"Cony: 1K CHR registers at $8310-$8317", 83, 256, 256, {{0x8310, 0x12}, {0x8317, 0xFE}, {0x8318, 0x00}}, {{'P', 0x0000, 18}, {'P', 0x1C00, 254}}},
        {"A9711: $8003 = $28, $8001 = $01: bank $20 at $C000", 121, 512, 256, {{0x8003, 0x00}, {0x8003, 0x28}, {0x8001, 0x01}}, {{'C', 0xC000, 256}}},
        {"A9711: another index restores MMC3 banking", 121, 256, 256, {{0x8003, 0x28}, {0x8001, 0x01}, {0x8003, 0x00}, {0x8000, 6}, {0x8001, 3}}, {{'C', 0x8000, 24}, {'C', 0xC000, 240}}},
        {"A9711: $2F keeps the overrides", 121, 256, 256, {{0x8003, 0x26}, {0x8001, 0x02}, {0x8003, 0x2F}, {0x8000, 7}, {0x8001, 5}}, {{'C', 0xE000, 128}, {'C', 0xA000, 40}}},
        {"PEC-9588: power-on UxROM, bank 31 fixed", 164, 1024, 0, {}, {{'C', 0x8000, 0}, {'C', 0xC000, 496}}},
        {"PEC-9588: UxROM with Q and the outer bits", 164, 2048, 0, {{0x5100, 0x01}, {0x5000, 0x63}}, {{'C', 0x8000, 816}, {'C', 0xC000, 992}}},
        {"PEC-9588: 32K mode", 164, 2048, 0, {{0x5100, 0x02}, {0x5000, 0x15}}, {{'C', 0x8000, 1184}, {'C', 0xC000, 1200}}},
        {"FK23C: $5FF1 in NROM-256 mode", 176, 2048, 1024, {{0x5FF0, 0x04}, {0x5FF1, 0x0A}}, {{'C', 0x8000, 160}, {'C', 0xC000, 176}}},
        {"FK23C: pad 0 ignores $5001", 176, 2048, 1024, {{0x5000, 0x04}, {0x5001, 0x0A}}, {{'C', 0x8000, 0}, {'C', 0xE000, 504}}},
        {"FK23C: MMC3 256K mode, outer from $5FF1 bits 6-4", 176, 2048, 1024, {{0x5FF0, 0x01}, {0x5FF1, 0x30}, {0x8000, 6}, {0x8001, 0x23}}, {{'C', 0x8000, 792}, {'C', 0xE000, 1016}}},
        {"FK23C: $8002 is no mirror of $8000", 176, 2048, 1024, {{0x8000, 6}, {0x8002, 7}, {0x8001, 4}}, {{'C', 0x8000, 32}}},
        {"FK23C: CHR outer 256K from $5FF2", 176, 2048, 1024, {{0x5FF2, 0x60}, {0x8000, 2}, {0x8001, 0x11}}, {{'P', 0x1000, 785}}},
        {"FK23C: 8K CHR from $5FF2", 176, 2048, 1024, {{0x5FF0, 0x40}, {0x5FF2, 0x21}}, {{'P', 0x0000, 264}, {'P', 0x1C00, 271}}},
        {"FK23C: 8 MMC3 PRG bits in the 2 MiB MMC3 mode", 176, 2048, 1024, {{0x8000, 6}, {0x8001, 0xA3}}, {{'C', 0x8000, 1304}, {'C', 0xE000, 2040}}, 1},
        {"8025: 6 MMC3 PRG bits in the 512 KiB MMC3 mode", 176, 2048, 1024, {{0x8000, 6}, {0x8001, 0xA3}}, {{'C', 0x8000, 280}, {'C', 0xE000, 504}}, 0},
        {"FK23C: extended mode, R8 at $C000, R9 at $E000, RA/RB odd CHR halves", 176, 2048, 1024, {{0x5FF3, 0x02}, {0x8000, 8}, {0x8001, 0x21}, {0x8000, 9}, {0x8001, 0x30}, {0x8000, 0x0A}, {0x8001, 0x45}, {0x8000, 0x0B}, {0x8001, 0x46}, {0x8000, 0}, {0x8001, 0x12}}, {{'C', 0xC000, 264}, {'C', 0xE000, 384}, {'P', 0x0000, 18}, {'P', 0x0400, 69}, {'P', 0x0C00, 70}}, 1},
        {"FK23C: extended mode ignores the NROM-256 mode", 176, 2048, 1024, {{0x5FF0, 0x04}, {0x5FF1, 0x0A}, {0x5FF3, 0x02}}, {{'C', 0x8000, 0}, {'C', 0xA000, 8}, {'C', 0xC000, 2032}, {'C', 0xE000, 2040}}, 1},
        {"FK23C: the CNROM latch gives CHR A14-A13", 176, 512, 1024, {{0x5FF0, 0x40}, {0x5FF2, 0x10}, {0xC002, 0x03}}, {{'P', 0x0000, 152}}, 1},
        {"FK23C: the CNROM latch gives CHR A13 in the 16K size", 176, 512, 1024, {{0x5FF0, 0x50}, {0x5FF2, 0x12}, {0xC002, 0x03}}, {{'P', 0x0000, 152}}, 1},
        {"FK23C: bit 5 turns the CNROM latch off", 176, 512, 1024, {{0x5FF0, 0x60}, {0x5FF2, 0x10}, {0xC002, 0x03}}, {{'P', 0x0000, 128}}, 1},
        {"FS005: $5FF0 bits 3/7 and $5FF2 bits 6/7 are PRG A21-A24", 176, 32768, 0, {{0x5FF0, 0x8C}, {0x5FF1, 0x06}, {0x5FF2, 0x80}}, {{'C', 0x8000, 22624}, {'C', 0xC000, 22640}}, 2},
        {"FS005: CHR base keeps $5FF2 bits 4-0", 176, 512, 1024, {{0x5FF2, 0xE1}, {0x8000, 2}, {0x8001, 0x05}}, {{'P', 0x1000, 5}}, 2},
        {"JX9003B: $5FF5 is PRG A24-A21, $5FF1 still A20-A14", 176, 32768, 1024, {{0x5FF0, 0x04}, {0x5FF5, 0x09}, {0x5FF1, 0x42}}, {{'C', 0x8000, 19488}}, 3},
        {"JX9003B: $5FF6 is CHR A24-A21", 176, 512, 4096, {{0x5FF6, 0x01}, {0x5FF2, 0x20}, {0x8000, 2}, {0x8001, 0x05}}, {{'P', 0x1000, 2309}}, 3},
        {"8025: $5FF5 is $5FF1", 176, 2048, 1024, {{0x5FF0, 0x04}, {0x5FF5, 0x0A}}, {{'C', 0x8000, 160}}, 0},
        {"GameStar: $5FF2 bit 7 is PRG A21", 176, 4096, 0, {{0x5FF0, 0x04}, {0x5FF2, 0x80}, {0x5FF1, 0x02}}, {{'C', 0x8000, 2080}}, 4},
        {"HST-162: $4800 is PRG A24-A19, $5FF1 only A18-A14", 176, 8192, 0, {{0x5FF0, 0x04}, {0x4800, 0x05}, {0x5FF1, 0x62}}, {{'C', 0x8000, 2592}}, 5},
        {"GH2009: registers at $7000, +1 bits 3-1 are A20-A22", 268, 8192, 0, {{0x7003, 0x00}, {0x7000, 0x45}, {0x7001, 0x8E}, {0x8000, 6}, {0x8001, 0x03}}, {{'C', 0x8000, 7832}}, 2},
        {"COOLBOY: $7000 is no register", 268, 2048, 0, {{0x7000, 0x45}, {0x7001, 0x8E}, {0x8000, 6}, {0x8001, 0x03}}, {{'C', 0x8000, 24}}, 0},
        {"SMD173C: at $5000, +1 bit 3 is A20", 268, 2048, 0, {{0x5000, 0x40}, {0x5001, 0x88}, {0x8000, 6}, {0x8001, 0x03}}, {{'C', 0x8000, 1048}}, 3},
        {"MINDKIDS: at $5000, +1 bit 3 is A22", 268, 8192, 0, {{0x5000, 0x40}, {0x5001, 0x88}, {0x8000, 6}, {0x8001, 0x03}}, {{'C', 0x8000, 4120}}, 1},
        {"COOLBOY: the MMC3 gives A19/A20 by the source bits", 268, 2048, 0, {{0x6001, 0x60}, {0x8000, 6}, {0x8001, 0xC3}}, {{'C', 0x8000, 1560}}, 0},
        {"COOLBOY: GNROM 32K from +3 bits 3-2", 268, 1024, 0, {{0x6000, 0x40}, {0x6001, 0x82}, {0x6003, 0x1C}}, {{'C', 0x8000, 96}, {'C', 0xC000, 112}}, 0},
        {"COOLBOY: GNROM 16K from +3 bits 3-1 at both halves", 268, 1024, 0, {{0x6000, 0x40}, {0x6001, 0x80}, {0x6003, 0x1A}}, {{'C', 0x8000, 80}, {'C', 0xC000, 80}}, 0},
        {"GH2009: GNROM size from +1 bit 4, inverted", 268, 1024, 0, {{0x7000, 0x40}, {0x7001, 0x80}, {0x7003, 0x1C}}, {{'C', 0x8000, 96}, {'C', 0xC000, 112}}, 2},
        {"COOLBOY: no lockout in GNROM mode", 268, 1024, 0, {{0x6003, 0x90}, {0x6000, 0x41}, {0x6001, 0x80}}, {{'C', 0x8000, 128}}, 0},
        {"JTH-813: CHR A19-A18 from +0 bits 5-4, A17 from bit 3", 268, 1024, 1024, {{0x6000, 0x98}, {0x8000, 2}, {0x8001, 0x05}}, {{'P', 0x1000, 389}}, 0},
        {"JTH-813: CHR A17 from the MMC3", 268, 1024, 1024, {{0x6000, 0x20}, {0x8000, 2}, {0x8001, 0x85}}, {{'P', 0x1000, 645}}, 0},
        {"COOLBOY: offsets give A17-A21, MMC3 A16-A13", 268, 4080, 0, {{0x6003, 0x00}, {0x6000, 0x45}, {0x6001, 0x94}, {0x8000, 6}, {0x8001, 0x23}}, {{'C', 0x8000, 3736}}},
        {"COOLBOY: lockout keeps +0 and +1", 268, 2048, 0, {{0x6000, 0x41}, {0x6001, 0x80}, {0x6003, 0x80}, {0x6000, 0x42}, {0x6001, 0x90}, {0x8000, 6}, {0x8001, 0x01}}, {{'C', 0x8000, 136}}},
        {"COOLBOY: MMC3 supplies A17/A18 without the sources", 268, 2048, 0, {{0x6000, 0x03}, {0x8000, 6}, {0x8001, 0x31}}, {{'C', 0x8000, 392}}},
        {"J.Y.: $8800 is ignored (A11 set)", 90, 512, 256, {{0xD000, 0x1A}, {0x8000, 3}, {0x8800, 9}}, {{'C', 0x8000, 24}, {'C', 0xE000, 504}}},
        {"J.Y.: 8K mode with $D000 bit 2: $8003 at $E000", 90, 512, 256, {{0xD000, 0x1E}, {0x8003, 5}}, {{'C', 0xE000, 40}}},
        {"J.Y.: 16K mode", 90, 512, 256, {{0xD000, 0x05}, {0x8001, 3}, {0x8003, 6}}, {{'C', 0x8000, 48}, {'C', 0xC000, 96}}},
        {"J.Y.: 8K mode, bits reversed", 90, 512, 256, {{0xD000, 0x03}, {0x8000, 0x20}}, {{'C', 0x8000, 16}}},
        {"J.Y.: 1K CHR, 16-bit bank numbers", 90, 512, 2048, {{0xD000, 0x18}, {0x9003, 0x34}, {0xA003, 0x01}}, {{'P', 0x0C00, 308}}},
        {"J.Y.: 4K CHR from registers 0 and 4", 90, 512, 256, {{0xD000, 0x08}, {0x9000, 2}, {0xA000, 0}, {0x9004, 5}, {0xA004, 0}}, {{'P', 0x0400, 9}, {'P', 0x1000, 20}}},
        {"8213: 128K PRG block 1", 52, 1024, 1024, {{0xA001, 0x80}, {0x6000, 0x09}, {0x8000, 6}, {0x8001, 2}}, {{'C', 0x8000, 144}, {'C', 0xE000, 248}}},
        {"8213: no load while $A001 is 0", 52, 1024, 1024, {{0xA001, 0x00}, {0x6000, 0x0B}, {0x8000, 6}, {0x8001, 1}}, {{'C', 0x8000, 8}}},
        {"8213: bit 7 locks the register", 52, 1024, 1024, {{0xA001, 0x80}, {0x6000, 0x8A}, {0x6000, 0x09}, {0x8000, 6}, {0x8001, 1}}, {{'C', 0x8000, 264}}},
        {"8213: 128K CHR block 1 with A19", 52, 1024, 1024, {{0xA001, 0x80}, {0x6000, 0x54}, {0x8000, 2}, {0x8001, 5}}, {{'P', 0x1000, 645}, {'C', 0xE000, 760}}},
        {"8213: bit 5 is CHR A18", 52, 1024, 1024, {{0xA001, 0x80}, {0x6000, 0x60}}, {{'P', 0x0000, 256}}},
        {"AB892: CHR A19-A18 from bits 2-1, A17 from bit 4", 52, 1024, 1024, {{0xA001, 0x80}, {0x6000, 0x52}, {0x8000, 2}, {0x8001, 5}}, {{'P', 0x1000, 389}, {'C', 0xE000, 504}}, 14},
        {"AB892: bit 5 shows the CHR RAM", 52, 1024, 1024, {{0xA001, 0x80}, {0x6000, 0x60}}, {{'P', 0x0000, -1}, {'C', 0xE000, 248}}, 14},
        {"8213 sub 13: PRG A18-A17 both 1 show the CHR RAM", 52, 512, 512, {{0xA001, 0x80}, {0x6000, 0x0B}}, {{'P', 0x0000, -1}, {'C', 0xE000, 504}}, 13},
        {"8213 sub 13: PRG A17 alone keeps the CHR ROM", 52, 512, 512, {{0xA001, 0x80}, {0x6000, 0x49}, {0x8000, 2}, {0x8001, 5}}, {{'P', 0x1000, 5}, {'C', 0xE000, 248}}, 13},
        {"Cony 83.2: base bits 5-4 are CHR A19-A18", 83, 1024, 1024, {{0x8000, 0x2A}, {0x8310, 0x12}}, {{'P', 0x0000, 530}}, 2},
        {"Cony 83.2: base bits 7-6 are no PRG", 83, 1024, 1024, {{0x8100, 0x08}, {0x8000, 0xE5}}, {{'C', 0x8000, 592}, {'C', 0xC000, 592}}, 2},
        {"Cony 83.3: base bits 7-6 are CHR A19-A18", 83, 1024, 1024, {{0x8100, 0x08}, {0x8000, 0xC5}, {0x8317, 0x03}}, {{'C', 0x8000, 80}, {'P', 0x1C00, 771}}, 3},
        {"Cony 83.1: 2K CHR from registers 0, 1, 6, 7", 83, 1024, 512, {{0x8310, 0x11}, {0x8316, 0x80}, {0x8317, 0xFF}}, {{'P', 0x0000, 34}, {'P', 0x0400, 35}, {'P', 0x1000, 256}, {'P', 0x1C00, 511}}, 1},
        {"Yoko 264: registers at A11-A10", 264, 1024, 512, {{0x8400, 0x08}, {0x8000, 0x07}, {0x8C10, 0x05}}, {{'C', 0xC000, 112}, {'P', 0x0400, 11}}},
        {"Yoko 264: $8310 is no CHR register", 264, 1024, 512, {{0x8C10, 0x05}, {0x8310, 0x09}, {0x8100, 0x00}}, {{'P', 0x0000, 10}}},
    };
    // clang-format on
    return cases;
}

// Each row gets a new board, so no register value leaks from one row into the next. All writes of
// a row are made before the first window is read.
TEST_CASE("register writes select the expected banks") {
    for (const BankCase& c : bankCases()) {
        FakeClock clock;
        auto board = createBoard(bankCaseCart(c), clock, EraseTiming{});
        for (const Write& w : c.writes)
            board->cpuWrite(w.address, w.value);
        for (const Expect& e : c.expect) {
            const int kib =
                e.bus == 'C' ? prgKibAt(*board, e.address) : chrKibAt(*board, e.address);
            // The address in the message is decimal: 32768 is $8000 and 49152 is $C000. The KiB
            // that was found is part of the text, so a failed row shows which bank was selected.
            CHECK_ROW(std::string(c.name) + " at " + std::to_string(e.address) + ": got KiB " +
                          std::to_string(kib),
                      kib == e.kib);
        }
    }
}

// Program cycles as a board's CPU writes, with the writes that set its banks in between.
TEST_CASE("GTROM: a read at $5000-$5FFF or $7000-$7FFF loads the open bus into the latch") {
    FakeClock clock;
    auto board = createBoard(makeCart(111, 512, 0), clock, EraseTiming{});
    // The low four bits are the 32 KiB bank: 0xC3 selects bank 3, and 3 * 32 = 96.
    board->cpuWrite(0x5000, 0xC3);
    CHECK_EQ(prgKibAt(*board, 0x8000), 96);
    board->cpuRead(0x6123); // unmapped, changes nothing
    // The open bus at $6123 holds $60, whose low bits would select bank 0. Staying at 96 therefore
    // shows that this read did not load the latch.
    CHECK_EQ(prgKibAt(*board, 0x8000), 96);
    board->cpuRead(0x7123); // the open bus reads $71: bank 1
    CHECK_EQ(prgKibAt(*board, 0x8000), 32);
}

TEST_CASE("GTROM: $D555 and $AAAA reach the chip's command addresses in every bank") {
    // The bank latch supplies the address lines above A14, so the chip sees the low 15 bits of the
    // CPU address: $D555 gives 0x5555 and $AAAA gives 0x2AAA in whatever bank is selected. The
    // first, a middle and the last of the 16 banks stand for the rest.
    for (uint8_t bank : {0, 5, 15}) {
        FakeClock clock;
        auto board = createBoard(makeCart(111, 512, 0, false, true), clock, EraseTiming{});
        // The bank is set once, before the command. The four program cycles lie at $8000 and
        // above, and the latch is at $5000, so they leave the bank alone.
        board->cpuWrite(0x5000, uint8_t(0xC0 | bank));
        for (const auto& w : std::vector<std::pair<uint16_t, uint8_t>>{
                 {0xD555, 0xAA}, {0xAAAA, 0x55}, {0xD555, 0xA0}, {0x9234, 0x00}})
            board->cpuWrite(w.first, w.second);
        // The fourth write goes to $9234, which is offset 0x1234 in the bank: for bank 5 that is 5
        // * 0x8000 + 0x1234 = 0x29234. Zero is a good value to program, since flash programming
        // can clear bits whatever the byte held before.
        CHECK_ROW("bank " + std::to_string(bank), board->prg()[bank * 0x8000 + 0x1234] == 0);
    }
}

TEST_CASE("UNROM 512: the flash unlocks only with the bank switched between cycles") {
    // A sequence of plain CPU writes. Those at $C000 set the bank and those from $8000 to $BFFF go
    // to the chip, so one list holds both the flash cycles and the switches between them.
    struct Case {
        const char* name;
        std::vector<std::pair<uint16_t, uint8_t>> writes;
        // True when the sequence must leave the target byte at 0, false when the chip must ignore
        // it.
        bool programs;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"latch 1, 0, 1, bank", {{0xC000, 1}, {0x9555, 0xAA}, {0xC000, 0}, {0xAAAA, 0x55}, {0xC000, 1}, {0x9555, 0xA0}, {0xC000, 6}, {0x8010, 0}}, true},
        {"no switch", {{0xC000, 1}, {0x9555, 0xAA}, {0xAAAA, 0x55}, {0x9555, 0xA0}, {0xC000, 6}, {0x8010, 0}}, false},
        {"29F addresses", {{0xC000, 0}, {0x8555, 0xAA}, {0x82AA, 0x55}, {0x8555, 0xA0}, {0xC000, 6}, {0x8010, 0}}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        FakeClock clock;
        // The window at $8000 is 16 KiB, so address line A14 comes from the bank: bank 1 with
        // $9555 reaches 0x5555, and bank 0 with $AAAA reaches 0x2AAA. Without the switch, $AAAA in
        // bank 1 becomes 0x6AAA and the unlock fails. The last row has the shorter command
        // addresses of another chip family, 0x555 and 0x2AA, which must not work either.
        Cartridge cart = makeCart(30, 512, 0, false, true);
        cart.submapper = 1;
        auto board = createBoard(cart, clock, EraseTiming{});
        // The data cycle goes to $8010 with bank 6 selected, hence the offset 6 * 0x4000 + 0x10 =
        // 0x18010.
        const uint8_t before = board->prg()[6 * 0x4000 + 0x10];
        for (const auto& w : c.writes)
            board->cpuWrite(w.first, w.second);
        CHECK_ROW(c.name, (board->prg()[6 * 0x4000 + 0x10] == 0) == c.programs);
        // If the byte were 0 from the start, the check above could not tell a programmed byte from
        // an untouched one.
        CHECK_ROW(c.name, before != 0);
    }
}

TEST_CASE("Cony 83.2: base bits 7-6 page the NVRAM; mode bit 5 puts ROM at $6000") {
    FakeClock clock;
    // No save size is given, so the 32 KiB checked below is what the board itself provides for
    // this submapper.
    Cartridge cart = makeCart(83, 512, 512, true);
    cart.submapper = 2;
    auto board = createBoard(cart, clock, EraseTiming{});
    CHECK_EQ(board->saveRam().size(), 32 * 1024u);
    board->cpuWrite(0x8100, 0x08);
    for (uint8_t page = 0; page < 4; ++page) {
        // Bits 7-6 of the base register are the 8 KiB page of the RAM, while the 5 stays in the
        // PRG bits. Page 2, for example, writes 0x85 here and then 0xA2 at $6010.
        board->cpuWrite(0x8000, uint8_t(page << 6 | 5));
        board->cpuWrite(0x6010, uint8_t(0xA0 + page));
    }
    // The check runs after all four pages were written. If two pages shared memory, the later mark
    // would have replaced the earlier one.
    for (uint8_t page = 0; page < 4; ++page)
        CHECK_ROW("page " + std::to_string(page),
                  board->saveRam()[page * 0x2000 + 0x10] == 0xA0 + page);
    // Bank 9 of 8 KiB is KiB 72. It appears at $6000 once the mode register is given 0x28, which
    // is the earlier 0x08 with bit 5 added.
    board->cpuWrite(0x8303, 9);
    board->cpuWrite(0x8100, 0x28);
    CHECK_EQ(prgKibAt(*board, 0x6000), 72);
    board->cpuWrite(0x6010, 0x55); // ROM now: the RAM keeps its byte
    // The base register still selects page 3 from the first loop, so this is the byte that a write
    // leaking through to the RAM would have changed.
    CHECK_EQ(board->saveRam()[3 * 0x2000 + 0x10], 0xA3);
}

TEST_CASE("FS303: a PPU write to a CHR ROM bank sets which banks are RAM") {
    FakeClock clock;
    auto board = createBoard(makeCart(195, 128, 256), clock, EraseTiming{});
    // Picks MMC3 register 2 and then its value, which puts one 1 KiB CHR bank at $1000. All later
    // PPU accesses of this test go through that window.
    const auto selectR2 = [&](uint8_t bank) {
        board->cpuWrite(0x8000, 2);
        board->cpuWrite(0x8001, bank);
    };
    selectR2(0x29); // RAM at power-on
    board->ppuWrite(0x1000, 0x5A);
    CHECK_EQ(board->ppuRead(0x1000), 0x5A);
    // The RAM lies over the ROM bank with the same number, so the stored ROM byte must be
    // unchanged by the write.
    CHECK(board->chr()[0x29 * 1024] != 0x5A);
    selectR2(0x04);
    // Bank 4 is ROM at this moment, so the written value is taken as a setting and not as data.
    // The next line proves it: the window still reads the ROM byte.
    board->ppuWrite(0x1000, 0x82); // banks $00-$03 become RAM
    CHECK_EQ(board->ppuRead(0x1000), board->chr()[0x04 * 1024]);
    selectR2(0x29);
    // Bank $29 was RAM before the setting changed. It must read as ROM now, because the RAM range
    // has moved to banks $00-$03.
    CHECK_EQ(board->ppuRead(0x1000), board->chr()[0x29 * 1024]);
    selectR2(0x02);
    board->ppuWrite(0x1000, 0x77); // RAM now: not latched
    CHECK_EQ(board->ppuRead(0x1000), 0x77);
    // The setting can be changed just through a bank that is ROM. With bank 2 still selected, 0xCA
    // would be stored as data, so bank 4 has to be selected first.
    selectR2(0x04);
    board->ppuWrite(0x1000, 0xCA); // no RAM at all
    // The list takes banks from several ranges, including $02 and $29, which were RAM earlier in
    // this test. With no RAM left, each of them must return the ROM byte.
    for (uint8_t bank : {0x00, 0x02, 0x0A, 0x28, 0x29, 0x46, 0x4C, 0x64, 0x7C}) {
        selectR2(bank);
        CHECK_ROW("bank " + std::to_string(bank),
                  board->ppuRead(0x1000) == board->chr()[bank * 1024]);
    }
}

TEST_CASE("FS005: $A001 with bit 5 banks 32 KiB of RAM and can put it over $5000-$5FFF") {
    FakeClock clock;
    Cartridge cart = makeCart(176, 1024, 0, true);
    cart.submapper = 2;
    // Four banks of 8 KiB, so that the two low bits of $A001 each change the RAM that is seen.
    cart.saveSize = 32 * 1024;
    auto board = createBoard(cart, clock, EraseTiming{});
    for (uint8_t bank = 0; bank < 4; ++bank) {
        // Bits 7-5 are all set here: RAM on, the $5FFx registers on, and the RAM banking on. Bits
        // 1-0 are the bank, so bank 2 is written as 0xE2.
        board->cpuWrite(0xA001, uint8_t(0xE0 | bank));
        board->cpuWrite(0x6010, uint8_t(0x10 + bank));
    }
    // Reading the backing store after all four writes shows that the banks are separate and lie in
    // ascending order.
    for (uint8_t bank = 0; bank < 4; ++bank)
        CHECK_ROW("bank " + std::to_string(bank),
                  board->saveRam()[bank * 0x2000 + 0x10] == 0x10 + bank);
    board->cpuWrite(0xA001, 0x60); // RAM off, registers kept
    CHECK_EQ(board->cpuRead(0x6010), 0x60);
    board->cpuWrite(0x5FF0, 0x04);
    board->cpuWrite(0x5FF1, 0x0A);
    // The value 0x0A counts 16 KiB units, so the window shows 10 * 16 = 160. This position is the
    // reference for the next steps.
    CHECK_EQ(prgKibAt(*board, 0x8000), 160);
    board->cpuWrite(0xA001, 0xA0); // registers off: RAM bank 2's second 4 KiB answers
    board->cpuWrite(0x5FF1, 0x33);
    CHECK_EQ(prgKibAt(*board, 0x8000), 160);
    // The RAM offset is bank 2 plus the low 13 address bits: 2 * 0x2000 + 0x1FF1 = 0x5FF1. That it
    // equals the CPU address is a result of this sum, not a rule.
    CHECK_EQ(board->saveRam()[0x5FF1], 0x33);
    CHECK_EQ(board->cpuRead(0x5FF1), 0x33);
    board->cpuWrite(0xA001, 0x80); // an MMC3 value: registers back, RAM bank 0 at $6000
    board->cpuWrite(0x5FF1, 0x02);
    // The register answers again, and 2 * 16 = 32. Had $5FF1 still been RAM, the window would have
    // stayed at 160.
    CHECK_EQ(prgKibAt(*board, 0x8000), 32);
    CHECK_EQ(board->cpuRead(0x6010), 0x10);
}

TEST_CASE("8025: the solder pad picks the address bit; $5FF1 reaches every pad") {
    int padZero = 0;
    // If the seeds were spread evenly over eight pads, 48 of them would give about 6 boards for
    // each. That leaves room on both sides of the limits at the end.
    const int seeds = 48;
    for (int seed = 1; seed <= seeds; ++seed) {
        FakeClock clock;
        Cartridge cart = makeCart(176, 2048, 0);
        // The seed stands in for the solder pad that a real board has: the same seed gives the
        // same pad, and different seeds cover several pads.
        cart.powerOnSeed = uint64_t(seed);
        auto board = createBoard(cart, clock, EraseTiming{});
        board->cpuWrite(0x5FF0, 0x04);
        // All address bits from A4 to A11 are set in $5FF1, so the write is accepted whichever of
        // them the pad has picked. 0x0A then gives KiB 160 on every board.
        board->cpuWrite(0x5FF1, 0x0A);
        CHECK_ROW("seed " + std::to_string(seed), prgKibAt(*board, 0x8000) == 160);
        board->cpuWrite(0x5011, 0x02); // A4 only: pad 0
        // A board that accepts $5011 moves to 2 * 16 = 32, and another one stays at 160. The
        // comparison counts as 1 or 0.
        padZero += prgKibAt(*board, 0x8000) == 32;
    }
    // The pad is one of eight: some boards take $5011, most do not.
    CHECK(padZero > 0);
    // Boards with another pad must ignore $5011, so the ones that take it have to remain a
    // minority.
    CHECK(padZero < seeds / 2);
}

TEST_CASE("YH2018A: SC0 picks the first 32 MiB, SC1 alone the second, neither CPU A0") {
    struct Case {
        const char* name;
        Writes writes;
        // The offsets are kept apart because, with neither chip select set, CPU A0 decides the
        // half: the even address reads the first 32 MiB and the odd address the second.
        uint32_t even, odd; // PRG offsets of $8010 and $8011
    };
    // A power of two, which lets the last check find the same offset in the other half with one
    // exclusive or.
    constexpr uint32_t half = 32u * 1024 * 1024;
    const std::vector<Case> cases = {
        {"SC0", {{0x6001, 0x01}}, 0x10, 0x11},
        {"SC1", {{0x6003, 0x01}}, half + 0x10, half + 0x11},
        {"neither", {}, 0x10, half + 0x11},
    };
    FakeClock clock;
    // The size is given in KiB: 2 * 32 MiB / 1024 = 65536. The cartridge is made once, and every
    // case creates its board from it.
    const Cartridge cart = makeCart(268, 2 * half / 1024, 0);
    for (const Case& c : cases) {
        auto board = createBoard(cart, clock, EraseTiming{});
        for (const Write& w : c.writes)
            board->cpuWrite(w.address, w.value);
        CHECK_ROW(c.name, board->cpuRead(0x8010) == board->prg()[c.even]);
        CHECK_ROW(c.name, board->cpuRead(0x8011) == board->prg()[c.odd]);
        // The two halves must hold different bytes at this offset, otherwise a read from the wrong
        // half would pass unnoticed.
        CHECK_ROW(c.name, board->prg()[c.odd] != board->prg()[c.odd ^ half]);
    }
}

// The $E000 window is compared before the writes and after the power-on. In the AxROM row, for
// example, bank 3 moves it from KiB 24 to 120, and powerOn must bring back 24.
TEST_CASE("power-on undoes the register writes") {
    for (const BankCase& c : bankCases()) {
        FakeClock clock;
        auto board = createBoard(bankCaseCart(c), clock, EraseTiming{});
        const int before = prgKibAt(*board, 0xE000);
        for (const Write& w : c.writes)
            board->cpuWrite(w.address, w.value);
        board->powerOn();
        CHECK_ROW(c.name, prgKibAt(*board, 0xE000) == before);
    }
}

struct MirrorCase {
    const char* name;
    int mapper;
    // The mirroring given in the cartridge's header. Many rows set it to the opposite of what the
    // registers select, so that a board that ignored its registers would fail.
    Mirroring header;
    Writes writes;
    // The writes go up in order, so the last one to a shared page wins. Horizontal pairs $2000
    // with $2400 and gives 2, 2, 4, 4; vertical pairs $2000 with $2800 and gives 3, 4, 3, 4. One
    // page for all gives 4 four times, and four separate pages give 1, 2, 3, 4.
    int expect[4]; // what $2000, $2400, $2800, $2C00 read after writing 1, 2, 3, 4 there
};

TEST_CASE("nametable RAM follows the board's mirroring") {
    // In the TxSROM rows bit 7 of the index swaps the CHR halves, so registers 2 to 5 cover
    // $0000-$0FFF and bit 7 of each value is the page of one nametable. Pages 1, 0, 0, 1 make
    // $2000 share with $2C00 and $2400 with $2800, which reads as 4, 3, 3, 4. NAMCOT-3425 has two
    // registers for this, so each one serves two neighbouring nametables.
    const std::vector<MirrorCase> cases = {
        {"NROM horizontal", 0, Mirroring::Horizontal, {}, {2, 2, 4, 4}},
        {"NROM vertical", 0, Mirroring::Vertical, {}, {3, 4, 3, 4}},
        {"NROM four-screen", 0, Mirroring::FourScreen, {}, {1, 2, 3, 4}},
        {"MMC1 vertical", 1, Mirroring::Horizontal, serial(0x8000, 0x0E), {3, 4, 3, 4}},
        {"MMC1 horizontal", 1, Mirroring::Vertical, serial(0x8000, 0x0F), {2, 2, 4, 4}},
        {"MMC1 one-screen", 1, Mirroring::Vertical, serial(0x8000, 0x0C), {4, 4, 4, 4}},
        {"MMC3 $A000 = 1 horizontal", 4, Mirroring::Vertical, {{0xA000, 1}}, {2, 2, 4, 4}},
        {"MMC3 $A000 = 0 vertical", 4, Mirroring::Horizontal, {{0xA000, 0}}, {3, 4, 3, 4}},
        {"MMC3 four-screen ignores $A000", 4, Mirroring::FourScreen, {{0xA000, 1}}, {1, 2, 3, 4}},
        {"AxROM one-screen", 7, Mirroring::Vertical, {{0x8000, 0x10}}, {4, 4, 4, 4}},
        // CHR lines that drive CIRAM A10, one page bit per nametable
        {"TxSROM vertical",
         118,
         Mirroring::Horizontal,
         {{0x8000, 0x82},
          {0x8001, 0x00},
          {0x8000, 0x83},
          {0x8001, 0x80},
          {0x8000, 0x84},
          {0x8001, 0x00},
          {0x8000, 0x85},
          {0x8001, 0x80}},
         {3, 4, 3, 4}},
        {"TxSROM pages 1, 0, 0, 1",
         118,
         Mirroring::Horizontal,
         {{0x8000, 0x82},
          {0x8001, 0x80},
          {0x8000, 0x83},
          {0x8001, 0x00},
          {0x8000, 0x84},
          {0x8001, 0x00},
          {0x8000, 0x85},
          {0x8001, 0x80}},
         {4, 3, 3, 4}},
        {"NAMCOT-3425 upper half on page 0",
         95,
         Mirroring::Vertical,
         {{0x8000, 0}, {0x8001, 0x20}, {0x8000, 1}, {0x8001, 0x00}},
         {2, 2, 4, 4}},
        {"NAMCOT-3425 horizontal",
         95,
         Mirroring::Vertical,
         {{0x8000, 0}, {0x8001, 0x00}, {0x8000, 1}, {0x8001, 0x20}},
         {2, 2, 4, 4}},
        {"Namco 163 vertical",
         19,
         Mirroring::Horizontal,
         {{0xC000, 0xE0}, {0xC800, 0xE1}, {0xD000, 0xE0}, {0xD800, 0xE1}},
         {3, 4, 3, 4}},
        {"Namco 163 pages 0, 0, 1, 0",
         19,
         Mirroring::Horizontal,
         {{0xC000, 0xE0}, {0xC800, 0xE0}, {0xD000, 0xE1}, {0xD800, 0xE0}},
         {4, 4, 3, 4}},
        {"Namco 163 one-screen high",
         19,
         Mirroring::Horizontal,
         {{0xC000, 0xE1}, {0xC800, 0xE1}, {0xD000, 0xE1}, {0xD800, 0xE1}},
         {4, 4, 4, 4}},
    };
    for (const MirrorCase& c : cases) {
        FakeClock clock;
        // Mapper 7 gets no CHR ROM, as its pattern tables are RAM. The other boards take 8 KiB.
        auto board =
            createBoard(makeCart(c.mapper, 64, c.mapper == 7 ? 0 : 8, false, false, c.header),
                        clock, EraseTiming{});
        for (const Write& w : c.writes)
            board->cpuWrite(w.address, w.value);
        // All four nametables are written before any is read. Reading each one right after its
        // write would return the written value and hide the sharing.
        for (int t = 0; t < 4; ++t)
            board->ppuWrite(uint16_t(0x2000 + 0x400 * t + 5), uint8_t(t + 1));
        for (int t = 0; t < 4; ++t) {
            CHECK_ROW(c.name, board->ppuRead(uint16_t(0x2000 + 0x400 * t + 5)) == c.expect[t]);
            // The PPU repeats $2000-$2EFF at $3000, so the same page must answer there. The
            // highest address used, $3C05, lies below the palette at $3F00.
            CHECK_ROW(c.name, board->ppuRead(uint16_t(0x3000 + 0x400 * t + 5)) == c.expect[t]);
        }
    }
}

// Their nametables live in the board's own RAM, which an image with CHR ROM must not take away.
TEST_CASE("UNROM 512 four-screen and GTROM keep their nametable RAM under a CHR ROM image") {
    for (int mapper : {30, 111}) {
        FakeClock clock;
        // The 8 KiB of CHR make this an image with CHR ROM, the situation in which the nametable
        // RAM has to survive.
        auto board = createBoard(makeCart(mapper, 64, 8, false, false, Mirroring::FourScreen),
                                 clock, EraseTiming{});
        // Eight cells, 0x3E0 apart, from $2005 to $3B25, each with its own value from 0x40 to
        // 0x47. They are all written first, so two cells sharing one byte would be found by the
        // loop below.
        for (int t = 0; t < 8; ++t)
            board->ppuWrite(uint16_t(0x2000 + 0x3E0 * t + 5), uint8_t(0x40 + t));
        for (int t = 0; t < 8; ++t)
            CHECK_ROW("mapper " + std::to_string(mapper),
                      board->ppuRead(uint16_t(0x2000 + 0x3E0 * t + 5)) == 0x40 + t);
    }
}

TEST_CASE("AxROM bit 4 picks one of the two nametable pages") {
    FakeClock clock;
    auto board = createBoard(makeCart(7, 128, 0), clock, EraseTiming{});
    board->ppuWrite(0x2000, 0xAA);
    board->cpuWrite(0x8000, 0x10);
    // Page 1 has not been written yet and reads 0, so the 0xAA stored before the switch must be on
    // page 0.
    CHECK_EQ(board->ppuRead(0x2000), 0);
    board->ppuWrite(0x2C00, 0xBB);
    board->cpuWrite(0x8000, 0x00);
    // $2400 and $2000 are the same byte while one page fills all four nametables. Finding 0xAA
    // also shows that the 0xBB went to the other page.
    CHECK_EQ(board->ppuRead(0x2400), 0xAA);
}

TEST_CASE("CHR RAM takes PPU writes, CHR ROM ignores them") {
    FakeClock clock;
    // A CHR size of 0 makes a board with CHR RAM.
    auto ram = createBoard(makeCart(2, 64, 0), clock, EraseTiming{});
    ram->ppuWrite(0x1234, 0x5A);
    CHECK_EQ(ram->ppuRead(0x1234), 0x5A);
    auto rom = createBoard(makeCart(0, 32, 8), clock, EraseTiming{});
    const uint8_t before = rom->ppuRead(0x1234);
    // The complement differs from the old byte in every bit, so any bit that was stored would
    // show.
    rom->ppuWrite(0x1234, uint8_t(~before));
    CHECK_EQ(rom->ppuRead(0x1234), before);
}

TEST_CASE("open bus below $6000 and without save RAM reads the address high byte") {
    FakeClock clock;
    // This board has no save RAM, so an access to $6000 meets nothing. The address high byte is
    // what the default open bus setting returns; other settings have their own test.
    auto board = createBoard(makeCart(0, 32, 8), clock, EraseTiming{});
    CHECK_EQ(board->cpuRead(0x4020), 0x40);
    CHECK_EQ(board->cpuRead(0x5FFF), 0x5F);
    board->cpuWrite(0x6000, 0x12);
    // The written 0x12 must not come back: without a RAM chip, the read gives the high byte $60.
    CHECK_EQ(board->cpuRead(0x6000), 0x60);
}

struct RamCase {
    const char* name;
    int mapper;
    // An empty enable list means that the RAM answers from power-on, and an empty disable list
    // that it cannot be switched off.
    Writes enable, disable, protect; // protect: readable, not writable (empty: no such state)
};

TEST_CASE("battery save RAM and its enable bits") {
    const std::vector<RamCase> cases = {
        {"NROM", 0, {}, {}, {}},
        {"MMC1", 1, serial(0xE000, 0x00), serial(0xE000, 0x10), {}},
        {"MMC3", 4, {{0xA001, 0x80}}, {{0xA001, 0x00}}, {{0xA001, 0xC0}}},
        {"SS88006", 18, {{0x9002, 3}}, {{0x9002, 0}}, {{0x9002, 1}}},
        {"Sunsoft-4", 68, {{0xF000, 0x10}}, {{0xF000, 0x00}}, {}},
        {"FME-7 command 8", 69, {{0x8000, 8}, {0xA000, 0xC0}}, {{0xA000, 0x40}}, {}},
    };
    for (const RamCase& c : cases) {
        FakeClock clock;
        auto board = createBoard(makeCart(c.mapper, 64, 8, true), clock, EraseTiming{});
        for (const Write& w : c.enable)
            board->cpuWrite(w.address, w.value);
        // The first and the last byte of the 8 KiB window are used, so a RAM that is decoded too
        // small or mirrored cannot pass.
        board->cpuWrite(0x6000, 0x11);
        board->cpuWrite(0x7FFF, 0x22);
        CHECK_ROW(c.name, board->cpuRead(0x6000) == 0x11 && board->cpuRead(0x7FFF) == 0x22);
        // $7FFF is offset 0x1FFF from $6000, and the byte must be in the array that is the battery
        // save.
        CHECK_ROW(c.name, board->saveRam()[0x1FFF] == 0x22);
        if (!c.disable.empty()) {
            // These writes follow the enable writes without a reset. The FME-7 row relies on it:
            // command 8 is still selected, so a single write to $A000 is enough.
            for (const Write& w : c.disable)
                board->cpuWrite(w.address, w.value);
            board->cpuWrite(0x6000, 0x33);
            CHECK_ROW(c.name, board->cpuRead(0x6000) == 0x60);
            // The write of 0x33 must be lost as well, not just hidden from reading: the old 0x11
            // is still in the RAM.
            CHECK_ROW(c.name, board->saveRam()[0] == 0x11);
        }
        if (!c.protect.empty()) {
            for (const Write& w : c.protect)
                board->cpuWrite(w.address, w.value);
            board->cpuWrite(0x6000, 0x44);
            // The value 0x11 proves two things at once: the RAM can be read again, as open bus
            // would give 0x60, and the write of 0x44 was refused.
            CHECK_ROW(c.name, board->cpuRead(0x6000) == 0x11);
        }
    }
}

TEST_CASE("Taito chip RAM opens only with its keys; a closed X1-017 reads $00") {
    struct Case {
        const char* name;
        int mapper;
        // The registers that must hold these values before the RAM answers. The test closes it
        // again through the last one, so its position in the list counts.
        Writes keys;
        uint16_t first, last; // the RAM's range
    };
    const std::vector<Case> cases = {
        {"X1-005", 80, {{0x7EF8, 0xA3}}, 0x7F00, 0x7F7F},
        {"X1-017", 82, {{0x7EF7, 0xCA}, {0x7EF8, 0x69}, {0x7EF9, 0x84}}, 0x6000, 0x73FF},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        auto board = createBoard(makeCart(c.mapper, 64, 8, true), clock, EraseTiming{});
        board->cpuWrite(c.first, 0x11);
        // The RAM starts closed, so the first write must leave no trace.
        CHECK_ROW(c.name, board->saveRam()[0] == 0);
        for (const Write& w : c.keys)
            board->cpuWrite(w.address, w.value);
        board->cpuWrite(c.first, 0x11);
        board->cpuWrite(c.last, 0x22);
        CHECK_ROW(c.name, board->cpuRead(c.first) == 0x11 && board->cpuRead(c.last) == 0x22);
        // The first and last CPU addresses must be the two ends of the save array. This ties its
        // size to the range: 0x80 bytes for X1-005 and 0x1400 bytes for X1-017.
        CHECK_ROW(c.name, board->saveRam().front() == 0x11 && board->saveRam().back() == 0x22);
        // Just the last key is spoiled. For X1-017 that key belongs to the part of the RAM that
        // holds $73FF, which is why the next line reads the last address and not the first.
        board->cpuWrite(c.keys.back().address, 0x00);
        const uint8_t closed = board->cpuRead(c.last);
        // X1-017 drives $00 when closed. X1-005 leaves the bus alone, so the read returns the high
        // byte of $7F7F, which is $7F.
        CHECK_ROW(c.name, c.mapper == 82 ? closed == 0x00 : closed == uint8_t(c.last >> 8));
    }
}

TEST_CASE("mapper 153: PRG A18 follows the CHR register that PPU A11-A10 picks") {
    FakeClock clock;
    auto board = createBoard(makeCart(153, 512, 0), clock, EraseTiming{});
    // Registers 0 to 3 hold 0, 1, 0, 1, whose bit 0 is PRG A18, and $8008 selects the 16 KiB bank
    // 2.
    for (const Write& w : Writes{{0x8000, 0}, {0x8001, 1}, {0x8002, 0}, {0x8003, 1}, {0x8008, 2}})
        board->cpuWrite(w.address, w.value);
    board->ppuRead(0x0000);
    CHECK_EQ(prgKibAt(*board, 0x8000), 32);
    // The value read is of no interest: the access puts A11-A10 at 1, which makes register 1
    // supply A18 and moves the PRG by 256 KiB. prgKibAt reads through the CPU side, so it does not
    // disturb this choice.
    board->ppuRead(0x0400);
    CHECK_EQ(prgKibAt(*board, 0x8000), 256 + 32);
    // The fixed bank moves too: it is the last 16 KiB of the selected 256 KiB half, not of the
    // whole ROM.
    CHECK_EQ(prgKibAt(*board, 0xC000), 256 + 240);
}

TEST_CASE("MMC3 save RAM is disabled at power-on") {
    FakeClock clock;
    auto board = createBoard(makeCart(4, 64, 8, true), clock, EraseTiming{});
    board->cpuWrite(0x6000, 0x11);
    // No register was written before the access, so both the lost write and the open bus read show
    // the power-on state.
    CHECK_EQ(board->saveRam()[0], 0);
    CHECK_EQ(board->cpuRead(0x6000), 0x60);
}

TEST_CASE("a flash board's ROM ignores CPU writes, its chip ignores mapper writes") {
    FakeClock clock;
    auto board = createBoard(makeCart(0, 32, 8, false, true), clock, EraseTiming{});
    const uint8_t before = board->cpuRead(0x8555);
    // The unlock sent as ordinary CPU writes does not reach the chip.
    board->cpuWrite(0x8555, 0xAA);
    board->cpuWrite(0x82AA, 0x55);
    board->cpuWrite(0x8555, 0xA0);
    board->cpuWrite(0x8555, 0x00);
    CHECK_EQ(board->cpuRead(0x8555), before);
    // The same four cycles through the flash write line now reach the chip. The first three are
    // the program command and the fourth is the data, so $8555 is both a command address and the
    // byte that becomes 0.
    board->cpuWriteFlash(0x8555, 0xAA);
    board->cpuWriteFlash(0x82AA, 0x55);
    board->cpuWriteFlash(0x8555, 0xA0);
    board->cpuWriteFlash(0x8555, 0x00);
    CHECK_EQ(board->cpuRead(0x8555), 0);
}

// The state a board shows: the PRG KiB at $8000 and $C000, the CHR KiB at $0000 and $1000.
std::vector<int> banking(Board& board) {
    // On a board with CHR RAM no tag is found and the last two entries are -1, so two such boards
    // are compared by their PRG alone.
    return {prgKibAt(board, 0x8000), prgKibAt(board, 0xC000), chrKibAt(board, 0x0000),
            chrKibAt(board, 0x1000)};
}

TEST_CASE("bus conflicts: the latch takes the written value AND the ROM's byte") {
    struct Case {
        int mapper;
        uint32_t prgKib, chrKib;
        bool conflicts; // does the real board have them
        // Mapper 7 is listed twice, as submapper 0 has conflicts and submapper 1 has none. Mappers
        // 34 and 185 also need a submapper to name the board that is meant.
        int submapper;
    };
    const std::vector<Case> cases = {
        {2, 128, 0, true, 0},     {3, 32, 32, true, 0},    {7, 256, 0, true, 0},
        {7, 256, 0, false, 1},    {11, 128, 128, true, 0}, {34, 128, 0, true, 2},
        {66, 128, 32, true, 0},   {70, 256, 128, true, 0}, {72, 128, 128, true, 0},
        {77, 128, 32, true, 0},   {78, 128, 128, true, 0}, {89, 128, 128, true, 0},
        {92, 256, 128, true, 0},  {93, 128, 0, true, 0},   {94, 128, 0, true, 0},
        {152, 128, 128, true, 0}, {180, 128, 0, true, 0},  {185, 32, 8, true, 5},
        {71, 256, 0, false, 0},   {97, 256, 8, false, 0},  {79, 64, 64, false, 0},
        {86, 128, 64, false, 0},
    };
    for (const Case& c : cases) {
        bool differs = false;
        // 37 values from 0 to 252. Each uses new boards, so a latch that reacts to changes starts
        // from the same state.
        for (int value = 0; value < 256; value += 7) {
            FakeClock clock;
            Cartridge cart = makeCart(c.mapper, c.prgKib, c.chrKib);
            cart.submapper = c.submapper;
            auto plain = createBoard(cart, clock, EraseTiming{});
            cart.busConflicts = true;
            // Three boards differ in one step: plain has the conflicts switched off, real has them
            // on and gets the raw value, and anded has them on but gets a value that the ROM
            // cannot change any more.
            auto real = createBoard(cart, clock, EraseTiming{});
            auto anded = createBoard(cart, clock, EraseTiming{});
            // The address moves with the value: 7 gives $C1AB, and the largest, 252, gives $FC0C.
            // All of them stay between $C000 and $FFFF.
            const uint16_t at = uint16_t(0xC000 + value * 61); // ROM bytes of all kinds
            // Read before the write, while the bank that takes part in the conflict is still
            // mapped.
            const uint8_t rom = real->cpuRead(at);
            real->cpuWrite(at, uint8_t(value));
            plain->cpuWrite(at, uint8_t(value));
            // ANDing with the same ROM byte a second time changes nothing: 0x07 over 0x05 is 0x05,
            // and 0x05 over 0x05 stays 0x05. So this board shows the banking a conflict must lead
            // to.
            anded->cpuWrite(at, uint8_t(value & rom)); // the ROM agrees with this value
            const std::string row = "mapper " + std::to_string(c.mapper);
            CHECK_ROW(row, banking(*real) == (c.conflicts ? banking(*anded) : banking(*plain)));
            // Remembers whether the conflict changed the banking for at least one value.
            differs = differs || banking(*real) != banking(*plain);
        }
        // A board with conflicts must differ from the plain one somewhere, or the rows above would
        // prove nothing about it. A board without them must never differ.
        CHECK_ROW("mapper " + std::to_string(c.mapper) + " conflicts matter",
                  differs == c.conflicts);
    }
}

TEST_CASE("mapper 185: CHR answers only to its chip-select value") {
    for (int wanted = 0; wanted < 4; ++wanted) {
        FakeClock clock;
        Cartridge cart = makeCart(185, 32, 8);
        // Submappers 4 to 7 stand for the chip-select values 0 to 3.
        cart.submapper = 4 + wanted;
        auto board = createBoard(cart, clock, EraseTiming{});
        for (int value = 0; value < 4; ++value) {
            // Bits 5-4 are set as well, to show that bits 1-0 alone decide.
            board->cpuWrite(0x8000, uint8_t(value | 0x30));
            const std::string row = "chip select " + std::to_string(wanted);
            if (value == wanted) {
                // KiB 7 is the last one of the 8 KiB CHR ROM, so the whole ROM is mapped straight
                // when the value fits.
                CHECK_ROW(row, chrKibAt(*board, 0x1C00) == 7);
            } else {
                // Undriven: the PPU's address/data pins still hold the address's low byte.
                CHECK_ROW(row, board->ppuRead(0x1C37) == 0x37 && board->ppuRead(0x0005) == 0x05);
            }
        }
    }
}

TEST_CASE("CNROM security diodes: a bit away from its blocking level ties CHR A12 or A10") {
    FakeClock clock;
    Cartridge cart = makeCart(3, 32, 32);
    cart.submapper = 9; // C blocks at 1, D at 0
    auto board = createBoard(cart, clock, EraseTiming{});
    // Bits 1-0 are the 8 KiB bank, bit 4 is C and bit 5 is D. Bank 1 starts at KiB 8, so $0400
    // shows 9 and $1000 shows 12.
    board->cpuWrite(0x8000, 0x11); // right levels: bank 1 reads straight
    CHECK_EQ(chrKibAt(*board, 0x0400), 9);
    CHECK_EQ(chrKibAt(*board, 0x1000), 12);
    board->cpuWrite(0x8000, 0x01); // C at 0 conducts: A12 low
    // With A12 held low, $1000 falls back to the start of the bank: KiB 8 in place of 12.
    CHECK_EQ(chrKibAt(*board, 0x1000), 8);
    board->cpuWrite(0x8000, 0x31); // D at 1 conducts: A10 high
    CHECK_EQ(chrKibAt(*board, 0x0000), 9);
    // With A10 held high, each even KiB shows its odd neighbour: $0000 gives 9 rather than 8, and
    // $1800 gives 15 rather than 14.
    CHECK_EQ(chrKibAt(*board, 0x1800), 15);
}

TEST_CASE("mapper 93: bit 0 clear leaves the PPU bus undriven") {
    FakeClock clock;
    auto board = createBoard(makeCart(93, 128, 0), clock, EraseTiming{});
    board->cpuWrite(0x8000, 0x01);
    board->ppuWrite(0x0123, 0xA5);
    CHECK_EQ(board->ppuRead(0x0123), 0xA5);
    board->cpuWrite(0x8000, 0x00);
    board->ppuWrite(0x0123, 0x11);
    // An undriven PPU bus returns the low address byte, $23. The write one line earlier must be
    // lost, which the last check confirms by finding the old 0xA5.
    CHECK_EQ(board->ppuRead(0x0123), 0x23);
    board->cpuWrite(0x8000, 0x01);
    CHECK_EQ(board->ppuRead(0x0123), 0xA5);
}

TEST_CASE("CPROM pages 4 KiB of its 16 KiB CHR RAM at $1000; Irem 77 has RAM above $0800") {
    FakeClock clock;
    auto cprom = createBoard(makeCart(13, 32, 0), clock, EraseTiming{});
    // Each page gets its own mark through the window at $1000, so a wrong page number would return
    // another page's value.
    for (uint8_t page = 0; page < 4; ++page) {
        cprom->cpuWrite(0x8000, page);
        cprom->ppuWrite(0x1010, uint8_t(0x40 + page));
    }
    cprom->cpuWrite(0x8000, 0);
    CHECK_EQ(cprom->ppuRead(0x0010), 0x40); // page 0 is also the fixed $0000 window
    cprom->cpuWrite(0x8000, 2);
    CHECK_EQ(cprom->ppuRead(0x1010), 0x42);
    auto irem = createBoard(makeCart(77, 128, 32), clock, EraseTiming{});
    irem->ppuWrite(0x0900, 0x5A);
    // $0100 lies in the 2 KiB of CHR ROM, so this write must be dropped, while the same value at
    // $0900 is kept by the RAM.
    irem->ppuWrite(0x0100, 0x5A);
    CHECK_EQ(irem->ppuRead(0x0900), 0x5A);
    // chrAddress gives the ROM offset behind the PPU address, so the expected byte follows the
    // bank that is selected at power-on.
    CHECK(irem->ppuRead(0x0100) == irem->chr()[irem->chrAddress(0x0100)]);
}

TEST_CASE("NINA-001's registers read back from its work RAM; BNROM has none") {
    FakeClock clock;
    // Mapper 34 covers two boards: with CHR ROM it is NINA-001, without it BNROM.
    auto nina = createBoard(makeCart(34, 64, 64), clock, EraseTiming{});
    nina->cpuWrite(0x7FFE, 0x05);
    nina->cpuWrite(0x6000, 0x77);
    // The register lies inside the RAM's range, so one write sets the CHR bank and is stored too.
    // BNROM has no RAM there and returns the open bus.
    CHECK_EQ(nina->cpuRead(0x7FFE), 0x05);
    CHECK_EQ(nina->cpuRead(0x6000), 0x77);
    auto bnrom = createBoard(makeCart(34, 64, 0), clock, EraseTiming{});
    bnrom->cpuWrite(0x6000, 0x77);
    CHECK_EQ(bnrom->cpuRead(0x6000), 0x60);
}

TEST_CASE("MMC6: RAM inside the chip at $7000-$73FF with its own enables") {
    FakeClock clock;
    Cartridge cart = makeCart(4, 64, 64, true);
    // Submapper 1 of mapper 4 selects the MMC6, whose RAM is 1 KiB and not the 8 KiB of the usual
    // board.
    cart.submapper = 1;
    auto board = createBoard(cart, clock, EraseTiming{});
    CHECK_EQ(board->saveRam().size(), 1024u);
    // $A001 is ignored until $8000 bit 5 is set.
    board->cpuWrite(0xA001, 0xF0);
    board->cpuWrite(0x7000, 0x11);
    // The write to $A001 came before bit 5 of $8000 was set. It must have been ignored, so the RAM
    // is closed and $7000 reads as open bus.
    CHECK_EQ(board->saveRam()[0], 0);
    CHECK_EQ(board->cpuRead(0x7000), 0x70);
    board->cpuWrite(0x8000, 0x20);
    // The same value has to be written again, as the first attempt was not stored.
    board->cpuWrite(0xA001, 0xF0);
    board->cpuWrite(0x7000, 0x11);
    board->cpuWrite(0x7FFF, 0x22); // mirror of $73FF
    // The RAM repeats every 0x400 bytes from $7000 to $7FFF, so $7400 is offset 0.
    CHECK_EQ(board->cpuRead(0x7400), 0x11);
    CHECK_EQ(board->saveRam()[0x3FF], 0x22);
    CHECK_EQ(board->cpuRead(0x6000), 0x60); // $6000-$6FFF stays open bus
    // Only the lower half readable: the upper half reads $00, not open bus.
    board->cpuWrite(0xA001, 0x20);
    // In $A001, bits 7 and 6 are read and write for the upper half, and bits 5 and 4 the same for
    // the lower half. The value 0x20 therefore lets the lower 512 bytes be read and nothing else.
    CHECK_EQ(board->cpuRead(0x73FF), 0x00);
    CHECK_EQ(board->cpuRead(0x7000), 0x11);
    board->cpuWrite(0x7000, 0x33); // readable but not writable
    CHECK_EQ(board->cpuRead(0x7000), 0x11);
    // Clearing bit 5 disables everything and clears $A001.
    board->cpuWrite(0x8000, 0x06);
    board->cpuWrite(0x8000, 0x26);
    // Bit 5 is set again before this read. If clearing it had merely paused the RAM, $A001 would
    // still hold 0x20 and the read would give 0x11.
    CHECK_EQ(board->cpuRead(0x7000), 0x70);
}

TEST_CASE("MMC1 RAM wirings: SNROM disable bit, SOROM and SXROM pages") {
    FakeClock clock;
    auto snrom = createBoard(makeCart(1, 256, 0, true), clock, EraseTiming{});
    snrom->cpuWrite(0x6000, 0x11);
    // Bit 4 of the CHR register switches the RAM off on this board, and the later load with 0
    // switches it on again. The byte written at the start must survive both.
    for (const Write& w : serial(0xA000, 0x10))
        snrom->cpuWrite(w.address, w.value);
    CHECK_EQ(snrom->cpuRead(0x6000), 0x60);
    for (const Write& w : serial(0xA000, 0x00))
        snrom->cpuWrite(w.address, w.value);
    CHECK_EQ(snrom->cpuRead(0x6000), 0x11);

    struct Case {
        uint32_t saveKib, prgKib;
        // The CHR register value for each page. The 16 KiB row gives two values and uses no more,
        // as its page count is 2; the other two entries are 0.
        uint8_t pageValues[4];
    };
    // With 16 KiB, bit 3 of the CHR register is the page. With 32 KiB, bits 3-2 are: 0x08 is page
    // 2 and 0x0C is page 3.
    for (const Case& c : {Case{16, 256, {0x00, 0x08}}, Case{32, 512, {0x00, 0x04, 0x08, 0x0C}}}) {
        Cartridge cart = makeCart(1, c.prgKib, 0, true);
        cart.saveSize = c.saveKib * 1024;
        auto board = createBoard(cart, clock, EraseTiming{});
        const uint32_t pages = c.saveKib / 8;
        for (uint32_t page = 0; page < pages; ++page) {
            for (const Write& w : serial(0xA000, c.pageValues[page]))
                board->cpuWrite(w.address, w.value);
            // Offset 1 gets a mark that holds the page number. The loop below looks for it at page
            // * 8192 + 1, after all pages have been written.
            board->cpuWrite(0x6001, uint8_t(0xA0 + page));
        }
        for (uint32_t page = 0; page < pages; ++page)
            CHECK_ROW("save KiB " + std::to_string(c.saveKib),
                      board->saveRam()[page * 8192 + 1] == 0xA0 + page);
    }
}

TEST_CASE("battery RAM smaller than the window is mirrored through $6000-$7FFF") {
    FakeClock clock;
    Cartridge cart = makeCart(0, 32, 8, true);
    cart.saveSize = 2048;
    auto board = createBoard(cart, clock, EraseTiming{});
    CHECK_EQ(board->saveRam().size(), 2048u);
    board->cpuWrite(0x6005, 0x42);
    // $7805 is offset 0x1805 in the window, and 0x1805 modulo 0x800 is 5, the byte written through
    // $6005.
    CHECK_EQ(board->cpuRead(0x7805), 0x42);
}

TEST_CASE("open bus: address byte, $FF or the last byte on that bus") {
    FakeClock clock;
    Cartridge cart = makeCart(185, 32, 8);
    // One cartridge description is used for both boards, with just the open bus setting changed
    // between them.
    cart.openBus = OpenBus::Ff;
    auto ff = createBoard(cart, clock, EraseTiming{});
    CHECK_EQ(ff->cpuRead(0x5000), 0xFF);
    ff->cpuWrite(0x8000, 3);
    CHECK_EQ(ff->ppuRead(0x0042), 0xFF);
    cart.openBus = OpenBus::LastValue;
    auto last = createBoard(cart, clock, EraseTiming{});
    const uint8_t rom = last->cpuRead(0x8001);
    // The ROM read directly before this one left its byte on the CPU bus, and the unmapped address
    // $5000 returns it. An access placed between the two would change the result.
    CHECK_EQ(last->cpuRead(0x5000), rom);
    last->cpuWrite(0x6000, 0x3C);
    // A write leaves its byte on the bus as well. There is no RAM at $6000, so 0x3C comes from the
    // bus and not from memory.
    CHECK_EQ(last->cpuRead(0x6000), 0x3C);
}

TEST_CASE("a power-on seed makes undefined registers random, not zero") {
    int nonZero = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        FakeClock clock;
        Cartridge cart = makeCart(2, 256, 0);
        // The ROM has 16 banks of 16 KiB, so a random latch can be 0 by chance. The final check
        // allows this for two of the eight seeds.
        cart.powerOnSeed = seed;
        auto board = createBoard(cart, clock, EraseTiming{});
        nonZero += prgKibAt(*board, 0x8000) != 0;
        // The upper window does not depend on the latch, so it must show the last bank, 256 - 16 =
        // 240, for every seed.
        CHECK_EQ(prgKibAt(*board, 0xC000), 240); // the fixed bank is defined
    }
    CHECK(nonZero >= 6);
}

TEST_CASE("every power-on of a mount restores its one state, unless each asks for a new one") {
    FakeClock clock;
    Cartridge cart = makeCart(2, 256, 0);
    cart.powerOnSeed = 7;
    auto same = createBoard(cart, clock, EraseTiming{});
    // Both boards start from seed 7; the flag concerns the power-ons that follow. That is why the
    // two agree in the check just below.
    cart.newPowerOnEachInit = true;
    auto fresh = createBoard(cart, clock, EraseTiming{});
    const int first = prgKibAt(*same, 0x8000);
    CHECK_EQ(prgKibAt(*fresh, 0x8000), first);
    int differs = 0;
    for (int init = 0; init < 8; ++init) {
        // Selects bank 15, so the latch of this board does not simply keep its first value until
        // the next power-on.
        same->cpuWrite(0xC000 + 0x10, 0x0F); // whatever a script left behind
        same->powerOn();
        fresh->powerOn();
        CHECK_EQ(prgKibAt(*same, 0x8000), first);
        differs += prgKibAt(*fresh, 0x8000) != first;
    }
    // A new random bank can equal the first one by chance, so up to three of the eight power-ons
    // may agree.
    CHECK(differs >= 5);
}

TEST_CASE("save RAM wiring: MMC1A on SNROM, SOROM's battery chip, MMC5 chips by board") {
    FakeClock clock;
    // MMC1A with CHR RAM and 8 KiB: CHR bit 4 = 1 switches the RAM off.
    auto mmc1a = createBoard(makeCart(155, 128, 0, true), clock, EraseTiming{});
    // Placed directly in the save RAM, so a later read of 0x5A shows that the chip answers without
    // any write through the CPU.
    mmc1a->saveRam()[0] = 0x5A;
    // The bits go low bit first, so 0, 0, 0, 0, 1 is the value 0x10, which has bit 4 set.
    for (const Write& w : Writes{{0xA000, 0}, {0xA000, 0}, {0xA000, 0}, {0xA000, 0}, {0xA000, 1}})
        mmc1a->cpuWrite(w.address, w.value);
    CHECK_EQ(mmc1a->cpuRead(0x6000), 0x60); // undriven: the address's high byte
    for (const Write& w : Writes{{0xA000, 0}, {0xA000, 0}, {0xA000, 0}, {0xA000, 0}, {0xA000, 0}})
        mmc1a->cpuWrite(w.address, w.value);
    CHECK_EQ(mmc1a->cpuRead(0x6000), 0x5A);

    // SOROM: CHR bit 3 = 1 is the battery chip (the save file), 0 the other one.
    Cartridge sorom = makeCart(1, 256, 0, true);
    sorom.submapper = variantSubmapper(1, "sorom");
    auto board = createBoard(sorom, clock, EraseTiming{});
    // The board has two chips, but the save holds one of them: 8 KiB.
    CHECK_EQ(board->saveRam().size(), size_t(8 * 1024));
    // Loads the CHR register with five serial writes, low bit first, so the chip can be changed
    // between the RAM writes below.
    const auto chr0 = [&](uint8_t value) {
        for (int bit = 0; bit < 5; ++bit)
            board->cpuWrite(0xA000, (value >> bit) & 1);
    };
    for (int bit = 0; bit < 5; ++bit)
        board->cpuWrite(0xE000, 0); // PRG bit 4 = 0: RAM on
    chr0(0x08);
    board->cpuWrite(0x6001, 0x11);
    chr0(0x00);
    board->cpuWrite(0x6001, 0x22);
    // Both writes used $6001, with a different chip selected. The battery chip keeps 0x11, and the
    // other chip, still selected, answers 0x22.
    CHECK_EQ(board->saveRam()[1], 0x11);
    CHECK_EQ(board->cpuRead(0x6001), 0x22);

    // MMC5: ETROM's page bit 2 picks the chip; EWROM's pages 4-7 are undriven.
    for (uint32_t size : {16u * 1024, 32u * 1024}) {
        Cartridge exrom = makeCart(5, 128, 128, true);
        exrom.saveSize = size;
        auto mmc5 = createBoard(exrom, clock, EraseTiming{});
        // The first byte of each 8 KiB page is set to the page's own number, as i >> 13 is i /
        // 8192. A read of $6000 then names the page that is mapped.
        for (uint32_t i = 0; i < size; i += 8 * 1024)
            mmc5->saveRam()[i] = uint8_t(i >> 13);
        mmc5->cpuWrite(0x5113, 4);
        // With 16 KiB there are two chips of one page each, and page value 4 has bit 2 set, so the
        // second chip answers with 1. With 32 KiB there is one chip, which covers values 0 to 3,
        // so 4 reads the high byte $60.
        CHECK_EQ(mmc5->cpuRead(0x6000), size == 16 * 1024 ? 1 : 0x60);
        mmc5->cpuWrite(0x5113, 3);
        // Value 3 has bit 2 clear. The 16 KiB board therefore shows its first chip, page 0, while
        // the 32 KiB board shows page 3.
        CHECK_EQ(mmc5->cpuRead(0x6000), size == 16 * 1024 ? 0 : 3);
    }
}

} // namespace

CHECK_MAIN

TEST_CASE("MMC2 / MMC4 latches flip after a read of their trigger tile") {
    FakeClock clock;
    for (int mapper : {9, 10}) {
        auto board = createBoard(makeCart(mapper, 128, 128), clock, EraseTiming{});
        // Two banks of 4 KiB for each half: $0000 shows 1 after tile $FD and 2 after tile $FE, and
        // $1000 shows 3 or 4. In KiB these are 4, 8, 12 and 16.
        for (const Write& w : Writes{{0xB000, 1}, {0xC000, 2}, {0xD000, 3}, {0xE000, 4}})
            board->cpuWrite(w.address, w.value);
        // The latch starts in a state the test does not assume, so this read sets it first.
        board->ppuRead(0x0FD8);
        CHECK_EQ(chrKibAt(*board, 0x0000), 4);
        board->ppuRead(0x0FEA); // MMC2 reacts to $0FE8 alone, MMC4 to the whole row
        CHECK_EQ(chrKibAt(*board, 0x0000), mapper == 9 ? 4 : 8);
        board->ppuRead(0x0FE8);
        CHECK_EQ(chrKibAt(*board, 0x0000), 8);
        // On the right half both chips react to the whole row of the tile, so $1FDF is enough for
        // either mapper.
        board->ppuRead(0x1FDF);
        CHECK_EQ(chrKibAt(*board, 0x1000), 12);
        board->ppuRead(0x1FE8);
        CHECK_EQ(chrKibAt(*board, 0x1000), 16);
    }
}

TEST_CASE("Namco 163: chip RAM behind $F800/$4800, WRAM protect, nametable RAM as CHR") {
    FakeClock clock;
    Cartridge chip = makeCart(19, 128, 256, true);
    // A save of 128 bytes means that the battery keeps the RAM inside the chip, with no work RAM
    // on the board.
    chip.saveSize = 128;
    auto board = createBoard(chip, clock, EraseTiming{});
    board->cpuWrite(0xF800, 0x85); // address 5, auto-increment
    board->cpuWrite(0x4800, 0xA5);
    board->cpuWrite(0x4800, 0x5A);
    // Two writes to the same port land at 5 and 6, because bit 7 of 0x85 makes the address advance
    // after each access.
    CHECK_EQ(board->saveRam()[5], 0xA5);
    CHECK_EQ(board->saveRam()[6], 0x5A);
    board->cpuWrite(0xF800, 0x06);
    CHECK_EQ(board->cpuRead(0x4800), 0x5A);
    CHECK_EQ(board->cpuRead(0x4800), 0x5A); // no auto-increment
    CHECK_EQ(board->cpuRead(0x6000), 0x60); // no WRAM beside chip RAM
    // Values $E0-$FF show nametable RAM unless $E800 bit 6 says ROM.
    board->cpuWrite(0xE800, 0x00);
    // 0xE1 is the second nametable page when RAM is allowed and CHR bank 225 when it is not. The
    // same register value is used for both checks; bit 6 of $E800 decides.
    board->cpuWrite(0x8000, 0xE1);
    board->ppuWrite(0x0000, 0x77);
    CHECK_EQ(board->ppuRead(0x0000), 0x77);
    board->cpuWrite(0xE800, 0x40);
    CHECK_EQ(chrKibAt(*board, 0x0000), 225);

    auto wram = createBoard(makeCart(19, 128, 128, true), clock, EraseTiming{});
    wram->cpuWrite(0xF800, 0x00);
    wram->cpuWrite(0x6000, 0x11);
    CHECK_EQ(wram->saveRam()[0], 0);
    // The high four bits must be 4 for any write to pass, and each of the low four bits protects 2
    // KiB. 0x42 sets bit 1, which is $6800-$6FFF.
    wram->cpuWrite(0xF800, 0x42); // writable except $6800-$6FFF
    wram->cpuWrite(0x6000, 0x11);
    wram->cpuWrite(0x6800, 0x22);
    CHECK_EQ(wram->cpuRead(0x6000), 0x11);
    // $6800 is offset 0x800 of the RAM, and the protected write must not have reached it.
    CHECK_EQ(wram->saveRam()[0x800], 0);
}

TEST_CASE("VRC4 RAM decodes $6000-$6FFF behind its enable; VRC2 without RAM has a latch bit") {
    FakeClock clock;
    Cartridge vrc4 = makeCart(25, 128, 128, true);
    vrc4.saveSize = 2048;
    vrc4.submapper = 1;
    auto board = createBoard(vrc4, clock, EraseTiming{});
    board->cpuWrite(0x9001, 0x00); // VRC4b: A1/A0 swapped, index 2 at $x001
    CHECK_EQ(board->cpuRead(0x6000), 0x60);
    board->cpuWrite(0x9001, 0x01);
    board->cpuWrite(0x6000, 0x5A);
    // The 2 KiB repeat once within $6000-$6FFF, so $6800 is the byte written at $6000. The range
    // from $7000 on is not decoded and reads as open bus.
    CHECK_EQ(board->cpuRead(0x6800), 0x5A); // 2 KiB mirrored
    CHECK_EQ(board->cpuRead(0x7000), 0x70);
    Cartridge vrc2 = makeCart(23, 128, 128);
    vrc2.submapper = 3;
    auto latch = createBoard(vrc2, clock, EraseTiming{});
    latch->cpuWrite(0x6000, 0x01);
    // The latch supplies bit 0 and the open bus the other seven bits: $6F with a stored 1 here,
    // and $60 with a stored 0 below.
    CHECK_EQ(latch->cpuRead(0x6FFF), 0x6F);
    latch->cpuWrite(0x6000, 0x00);
    CHECK_EQ(latch->cpuRead(0x6000), 0x60);
}

TEST_CASE("NES-EVENT stays on ROM 0's first 32 KiB until CHR bit 4 goes 0 then 1") {
    FakeClock clock;
    auto board = createBoard(makeCart(105, 256, 0), clock, EraseTiming{});
    // Control value 0 selects the 32 KiB PRG mode, which the later steps need before they leave
    // the first ROM.
    const Writes mode32 = serial(0x8000, 0x00);
    for (const Write& w : mode32 + serial(0xA000, 0x14))
        board->cpuWrite(w.address, w.value);
    // The value 0x14 already has bit 4 set, but no load with bit 4 at 0 came before it, so the
    // board stays on bank 0.
    CHECK_EQ(prgKibAt(*board, 0x8000), 0);
    for (const Write& w : serial(0xA000, 0x04) + serial(0xA000, 0x14))
        board->cpuWrite(w.address, w.value);
    // Now bit 4 went from 0 to 1. Bit 3 is 0, so bits 2-1 pick a 32 KiB bank of the first ROM:
    // 0x14 gives bank 2, KiB 64.
    CHECK_EQ(prgKibAt(*board, 0x8000), 64);
    for (const Write& w : serial(0xA000, 0x18) + serial(0x8000, 0x0C) + serial(0xE000, 2))
        board->cpuWrite(w.address, w.value);
    // Bit 3 of 0x18 switches to the second 128 KiB, which is banked like a usual MMC1: control
    // 0x0C makes $8000 switchable, and 128 + 2 * 16 = 160. The fixed bank is the last one, 240.
    CHECK_EQ(prgKibAt(*board, 0x8000), 160);
    CHECK_EQ(prgKibAt(*board, 0xC000), 240);
    board->cicReset();
    // The reset must lock the board again, so the first 32 KiB return although the registers had
    // left them.
    CHECK_EQ(prgKibAt(*board, 0x8000), 0);
}

TEST_CASE("MMC5 RAM takes writes only with both protect registers unlocked") {
    FakeClock clock;
    auto board = createBoard(makeCart(5, 128, 128, true), clock, EraseTiming{});
    board->cpuWrite(0x5113, 0);
    board->cpuWrite(0x6000, 0x11);
    CHECK_EQ(board->saveRam()[0], 0);
    // The two registers need different values, 2 and 1, before a write is accepted. The first
    // write to $6000 was made without them and had to be lost.
    board->cpuWrite(0x5102, 0x02);
    board->cpuWrite(0x5103, 0x01);
    board->cpuWrite(0x6000, 0x11);
    CHECK_EQ(board->cpuRead(0x6000), 0x11);
    board->cpuWrite(0x5205, 12);
    board->cpuWrite(0x5206, 34);
    // Writing these two registers sets the factors, and reading them returns the product: 12 * 34
    // = 408, which is 0x198, so the low byte is 0x98 and the high byte is 1.
    CHECK_EQ(board->cpuRead(0x5205), 408 & 0xFF);
    CHECK_EQ(board->cpuRead(0x5206), 408 >> 8);
}

TEST_CASE("MMC5 $5113 pages 8 KiB of the save RAM into $6000-$7FFF; EWROM has pages 0-3") {
    FakeClock clock;
    Cartridge cart = makeCart(5, 128, 128, true);
    cart.saveSize = 32 * 1024;
    auto board = createBoard(cart, clock, EraseTiming{});
    board->cpuWrite(0x5102, 0x02);
    board->cpuWrite(0x5103, 0x01);
    board->cpuWrite(0x5113, 2);
    board->cpuWrite(0x7FFF, 0x5A);
    // Page 2 begins at 2 * 8192, and $7FFF is the last byte of the window, so the offset is
    // 0x5FFF.
    CHECK_EQ(board->saveRam()[2 * 8192 + 0x1FFF], 0x5A);
    board->cpuWrite(0x5113, 6); // past EWROM's one 32 KiB chip: nothing answers
    CHECK_EQ(board->cpuRead(0x7FFF), 0x7F);
    board->cpuWrite(0x7FFF, 0xA5);
    // Page 6 would become page 2 if the number were cut to two bits. The old 0x5A shows that the
    // write did not arrive there.
    CHECK_EQ(board->saveRam()[2 * 8192 + 0x1FFF], 0x5A);
    board->cpuWrite(0x5113, 0);
    CHECK_EQ(board->cpuRead(0x7FFF), 0);
}

// 547: the adapter's 128 KiB, then the cartridge's PRG; the kanji ROM as CHR in its own order.
TEST_CASE("VRC5: the chip bit picks the cartridge's PRG; registers fill 256-byte pages") {
    FakeClock clock;
    auto board = createBoard(makeCart(547, 128 + 64, 32), clock, EraseTiming{});
    board->cpuWrite(0xD200, 5);
    // Without bit 6 the bank counts in the adapter's ROM: 5 * 8 = 40.
    CHECK_EQ(prgKibAt(*board, 0x8000), 40);
    board->cpuWrite(0xD2A7, 0x40 | 5);
    // Bit 6 selects the cartridge, whose PRG follows the first 128 KiB. The address $D2A7 works
    // like $D200, as the register fills the whole page.
    CHECK_EQ(prgKibAt(*board, 0x8000), 128 + 40);
    board->cpuWrite(0xD300, 0x40 | 9); // the 64 KiB cartridge mirrors from bank 8 on
    // 64 KiB are 8 banks, so bank 9 wraps to bank 1 and shows 128 + 8.
    CHECK_EQ(prgKibAt(*board, 0xA000), 128 + 8);
    // $E000 is fixed to the last bank of the cartridge: 128 + 64 - 8.
    CHECK_EQ(prgKibAt(*board, 0xE000), 128 + 56);
    // Work RAM: the cartridge's RAM is the battery file, the adapter's is not.
    Cartridge battery = makeCart(547, 128 + 16, 8, true);
    auto ram = createBoard(battery, clock, EraseTiming{});
    // Bit 3 selects the adapter's RAM for the 4 KiB at $6000. The register for $7000 has the bit
    // clear and selects page 1 of the cartridge's RAM.
    ram->cpuWrite(0xD000, 0x08);
    ram->cpuWrite(0xD100, 0x01);
    ram->cpuWrite(0x6000, 0x11);
    ram->cpuWrite(0x7000, 0x22);
    CHECK_EQ(ram->saveRam()[0], 0);
    // Page 1 of 4 KiB starts at 0x1000, so the byte written at $7000 is in the battery file, while
    // the 0x11 written at $6000 is not.
    CHECK_EQ(ram->saveRam()[0x1000], 0x22);
    ram->cpuWrite(0xD000, 0x00);
    // Page 0 of the cartridge's RAM was never written. Going back to the adapter's RAM afterwards
    // must return the 0x11 unchanged.
    CHECK_EQ(ram->cpuRead(0x6000), 0);
    ram->cpuWrite(0xD000, 0x08);
    CHECK_EQ(ram->cpuRead(0x6000), 0x11);
}

TEST_CASE("VRC5: a nametable read latches the QTRAM byte that picks the kanji ROM") {
    for (int submapper : {8, 9}) { // hold, pair
        FakeClock clock;
        Cartridge cart = makeCart(547, 128 + 16, 32);
        cart.submapper = submapper;
        auto board = createBoard(cart, clock, EraseTiming{});
        const std::vector<uint8_t>& kanji = board->chr();
        // Selects CHR RAM page 0 for $0000, so the three marks written next have a known place to
        // be read from once the latch no longer applies.
        board->cpuWrite(0xD500, 0);
        board->ppuWrite(0x0000, 0xA5); // CHR RAM, plain page 0
        board->ppuWrite(0x0001, 0x5A);
        board->ppuWrite(0x0011, 0x3C);
        board->cpuWrite(0xDA00, 0x01); // PPU $2000-$2FFF writes: QTRAM
        // Bit 6 asks for the kanji ROM and the low bits give its page, here 2. Each page is 0x800
        // bytes.
        board->ppuWrite(0x2000, 0x40 | 2);
        board->cpuWrite(0xDA00, 0x00);
        board->ppuWrite(0x2000, 0x99); // CIRAM, under the same address
        // This read does two jobs: it returns the CIRAM byte, and it loads the latch with the
        // QTRAM byte stored under the same address.
        CHECK_EQ(board->ppuRead(0x2000), 0x99);
        // ROM A0 = PPU A4, A1-A3 = PPU A0-A2, A11 up = the QTRAM page.
        CHECK_EQ(board->ppuRead(0x0010), kanji[2 * 0x800 + 1]);
        CHECK_EQ(board->ppuRead(0x0008), 0x00); // plane 1, QTRAM bit 7 clear
        // The third pattern read since the latch was loaded, which is where the two submappers
        // part. Holding gives PPU A0 as ROM A1, offset 2; the pair variant has finished after two
        // reads.
        const uint8_t third = board->ppuRead(0x0001);
        if (submapper == 8)
            CHECK_EQ(third, kanji[2 * 0x800 + 2]);
        else
            CHECK_EQ(third, 0x5A); // the plane pair is over: CHR RAM again
        board->cpuWrite(0xDA00, 0x01);
        board->ppuWrite(0x2000, 0xC0 | 3);
        // A new nametable read is needed for the changed QTRAM byte to take effect, as the write
        // alone does not load the latch.
        board->ppuRead(0x2000);
        CHECK_EQ(board->ppuRead(0x0F2F), 0xFF); // plane 1, QTRAM bit 7 set
        // For $1F27 the row is 7, which becomes 14 in ROM A1-A3, and A4 is 0, which leaves ROM A0
        // at 0. PPU A5-A11 hold 0x79 and move to ROM A4-A10, which gives 0x790. A12 plays no part.
        CHECK_EQ(board->ppuRead(0x1F27), kanji[3 * 0x800 + 0x790 + 14]);
        board->ppuWrite(0x2000, 0x00); // CHR RAM page 0 through the latch
        board->ppuRead(0x2000);
        // The latch selects a 4 KiB page, so $1011 reads offset 0x011 of page 0, the 0x3C that was
        // written through $0011.
        CHECK_EQ(board->ppuRead(0x1011), 0x3C);
    }
}

TEST_CASE("VRC5: $DC00 / $DD00 read the translator, not PRG ROM") {
    FakeClock clock;
    auto board = createBoard(makeCart(547, 128 + 16, 128), clock, EraseTiming{});
    board->cpuWrite(0xD400, 0x40); // a PRG bank at $C000 for the bytes around the registers
    // Bit 6 of 0x40 selects the cartridge, so bank 0 starts after the adapter's 128 KiB. $DE00 is
    // 0x1E00 bytes above $C000.
    const uint8_t rom = board->prg()[128 * 1024 + 0x1E00];
    CHECK_EQ(board->cpuRead(0xDE00), rom);
    board->cpuWrite(0xDB00, 0x01);
    board->cpuWrite(0xDC00, 0x30);
    board->cpuWrite(0xDD00, 0x21);
    const uint8_t tile = board->cpuRead(0xDC00);
    const uint8_t bank = board->cpuRead(0xDD00);
    // The whole page from $DC00 to $DCFF returns the same register, where ROM would return its own
    // bytes.
    CHECK_EQ(board->cpuRead(0xDCFF), tile);
    CHECK(bank & 0x40); // a kanji page
    CHECK(!(bank & 0x80));
    board->cpuWrite(0xDB00, 0x05); // alternate attribute: the generated plane
    // Just bit 2 of $DB00 was added, so the result must equal the earlier bank with bit 7 set and
    // nothing else changed.
    CHECK_EQ(board->cpuRead(0xDD00), bank | 0x80);
    board->cpuWrite(0xDB00, 0x02); // the next quarter of the glyph
    // The sum is cut to eight bits, so a tile number of 0xFF would be followed by 0.
    CHECK_EQ(board->cpuRead(0xDC00), uint8_t(tile + 1));
    board->cpuWrite(0xDC00, 0x31); // the next glyph
    // Either half of the result may stay the same for a neighbouring glyph, so it is enough that
    // one of them changes.
    CHECK(board->cpuRead(0xDC00) != uint8_t(tile + 1) || board->cpuRead(0xDD00) != bank);
}
