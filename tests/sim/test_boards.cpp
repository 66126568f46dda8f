// Mapper register decoding and banking, nametable mirroring, save RAM, without FUSE.

#include "check.h"
#include "sim_fixtures.h"

#include <string>
#include <vector>

namespace {

struct Write {
    uint16_t address;
    uint8_t value;
};
using Writes = std::vector<Write>;

// MMC1 takes a register value as five writes of bit 0, low bit first.
Writes serial(uint16_t address, uint8_t value) {
    Writes w;
    for (int bit = 0; bit < 5; ++bit)
        w.push_back({address, uint8_t((value >> bit) & 1)});
    return w;
}

Writes operator+(Writes a, const Writes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Expect {
    char bus; // 'C' PRG tag at a CPU address, 'P' CHR tag at a PPU address
    uint16_t address;
    int kib;
};

struct BankCase {
    const char* name;
    int mapper;
    uint32_t prgKib, chrKib;
    Writes writes; // CPU writes after power-on
    std::vector<Expect> expect;
};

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
        {"MMC3 IRQ registers change no bank", 4, 256, 128, {{0xC000, 3}, {0xC001, 3}, {0xE000, 3}, {0xE001, 3}}, {{'C', 0x8000, 0}, {'C', 0xC000, 240}, {'P', 0x0000, 0}}},
        {"AxROM power-on", 7, 256, 0, {}, {{'C', 0x8000, 0}, {'C', 0xE000, 24}}},
        {"AxROM 32 KiB bank", 7, 256, 0, {{0x8000, 0x13}}, {{'C', 0x8000, 96}, {'C', 0xE000, 120}}},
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
    };
    // clang-format on
    return cases;
}

TEST_CASE("register writes select the expected banks") {
    for (const BankCase& c : bankCases()) {
        FakeClock clock;
        auto board = createBoard(makeCart(c.mapper, c.prgKib, c.chrKib), clock, EraseTiming{});
        for (const Write& w : c.writes)
            board->cpuWrite(w.address, w.value);
        for (const Expect& e : c.expect) {
            const int kib =
                e.bus == 'C' ? prgKibAt(*board, e.address) : chrKibAt(*board, e.address);
            CHECK_ROW(std::string(c.name) + " at " + std::to_string(e.address) + ": got KiB " +
                          std::to_string(kib),
                      kib == e.kib);
        }
    }
}

TEST_CASE("power-on undoes the register writes") {
    for (const BankCase& c : bankCases()) {
        FakeClock clock;
        auto board = createBoard(makeCart(c.mapper, c.prgKib, c.chrKib), clock, EraseTiming{});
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
    Mirroring header;
    Writes writes;
    int expect[4]; // what $2000, $2400, $2800, $2C00 read after writing 1, 2, 3, 4 there
};

TEST_CASE("nametable RAM follows the board's mirroring") {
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
    };
    for (const MirrorCase& c : cases) {
        FakeClock clock;
        auto board =
            createBoard(makeCart(c.mapper, 64, c.mapper == 7 ? 0 : 8, false, false, c.header),
                        clock, EraseTiming{});
        for (const Write& w : c.writes)
            board->cpuWrite(w.address, w.value);
        for (int t = 0; t < 4; ++t)
            board->ppuWrite(uint16_t(0x2000 + 0x400 * t + 5), uint8_t(t + 1));
        for (int t = 0; t < 4; ++t) {
            CHECK_ROW(c.name, board->ppuRead(uint16_t(0x2000 + 0x400 * t + 5)) == c.expect[t]);
            CHECK_ROW(c.name, board->ppuRead(uint16_t(0x3000 + 0x400 * t + 5)) == c.expect[t]);
        }
    }
}

TEST_CASE("AxROM bit 4 picks one of the two nametable pages") {
    FakeClock clock;
    auto board = createBoard(makeCart(7, 128, 0), clock, EraseTiming{});
    board->ppuWrite(0x2000, 0xAA);
    board->cpuWrite(0x8000, 0x10);
    CHECK_EQ(board->ppuRead(0x2000), 0);
    board->ppuWrite(0x2C00, 0xBB);
    board->cpuWrite(0x8000, 0x00);
    CHECK_EQ(board->ppuRead(0x2400), 0xAA);
}

TEST_CASE("CHR RAM takes PPU writes, CHR ROM ignores them") {
    FakeClock clock;
    auto ram = createBoard(makeCart(2, 64, 0), clock, EraseTiming{});
    ram->ppuWrite(0x1234, 0x5A);
    CHECK_EQ(ram->ppuRead(0x1234), 0x5A);
    auto rom = createBoard(makeCart(0, 32, 8), clock, EraseTiming{});
    const uint8_t before = rom->ppuRead(0x1234);
    rom->ppuWrite(0x1234, uint8_t(~before));
    CHECK_EQ(rom->ppuRead(0x1234), before);
}

TEST_CASE("open bus below $6000 and without save RAM reads the address high byte") {
    FakeClock clock;
    auto board = createBoard(makeCart(0, 32, 8), clock, EraseTiming{});
    CHECK_EQ(board->cpuRead(0x4020), 0x40);
    CHECK_EQ(board->cpuRead(0x5FFF), 0x5F);
    board->cpuWrite(0x6000, 0x12);
    CHECK_EQ(board->cpuRead(0x6000), 0x60);
}

struct RamCase {
    const char* name;
    int mapper;
    Writes enable, disable, protect; // protect: readable, not writable (empty: no such state)
};

TEST_CASE("battery save RAM and its enable bits") {
    const std::vector<RamCase> cases = {
        {"NROM", 0, {}, {}, {}},
        {"MMC1", 1, serial(0xE000, 0x00), serial(0xE000, 0x10), {}},
        {"MMC3", 4, {{0xA001, 0x80}}, {{0xA001, 0x00}}, {{0xA001, 0xC0}}},
    };
    for (const RamCase& c : cases) {
        FakeClock clock;
        auto board = createBoard(makeCart(c.mapper, 64, 8, true), clock, EraseTiming{});
        for (const Write& w : c.enable)
            board->cpuWrite(w.address, w.value);
        board->cpuWrite(0x6000, 0x11);
        board->cpuWrite(0x7FFF, 0x22);
        CHECK_ROW(c.name, board->cpuRead(0x6000) == 0x11 && board->cpuRead(0x7FFF) == 0x22);
        CHECK_ROW(c.name, board->saveRam()[0x1FFF] == 0x22);
        if (!c.disable.empty()) {
            for (const Write& w : c.disable)
                board->cpuWrite(w.address, w.value);
            board->cpuWrite(0x6000, 0x33);
            CHECK_ROW(c.name, board->cpuRead(0x6000) == 0x60);
            CHECK_ROW(c.name, board->saveRam()[0] == 0x11);
        }
        if (!c.protect.empty()) {
            for (const Write& w : c.protect)
                board->cpuWrite(w.address, w.value);
            board->cpuWrite(0x6000, 0x44);
            CHECK_ROW(c.name, board->cpuRead(0x6000) == 0x11);
        }
    }
}

TEST_CASE("MMC3 save RAM is disabled at power-on") {
    FakeClock clock;
    auto board = createBoard(makeCart(4, 64, 8, true), clock, EraseTiming{});
    board->cpuWrite(0x6000, 0x11);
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
    board->cpuWriteFlash(0x8555, 0xAA);
    board->cpuWriteFlash(0x82AA, 0x55);
    board->cpuWriteFlash(0x8555, 0xA0);
    board->cpuWriteFlash(0x8555, 0x00);
    CHECK_EQ(board->cpuRead(0x8555), 0);
}

// The state a board shows: the PRG KiB at $8000 and $C000, the CHR KiB at $0000 and $1000.
std::vector<int> banking(Board& board) {
    return {prgKibAt(board, 0x8000), prgKibAt(board, 0xC000), chrKibAt(board, 0x0000),
            chrKibAt(board, 0x1000)};
}

TEST_CASE("bus conflicts: the latch takes the written value AND the ROM's byte") {
    struct Case {
        int mapper;
        uint32_t prgKib, chrKib;
        bool conflicts; // does the real board have them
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
        for (int value = 0; value < 256; value += 7) {
            FakeClock clock;
            Cartridge cart = makeCart(c.mapper, c.prgKib, c.chrKib);
            cart.submapper = c.submapper;
            auto plain = createBoard(cart, clock, EraseTiming{});
            cart.busConflicts = true;
            auto real = createBoard(cart, clock, EraseTiming{});
            auto anded = createBoard(cart, clock, EraseTiming{});
            const uint16_t at = uint16_t(0xC000 + value * 61); // ROM bytes of all kinds
            const uint8_t rom = real->cpuRead(at);
            real->cpuWrite(at, uint8_t(value));
            plain->cpuWrite(at, uint8_t(value));
            anded->cpuWrite(at, uint8_t(value & rom)); // the ROM agrees with this value
            const std::string row = "mapper " + std::to_string(c.mapper);
            CHECK_ROW(row, banking(*real) == (c.conflicts ? banking(*anded) : banking(*plain)));
            differs = differs || banking(*real) != banking(*plain);
        }
        CHECK_ROW("mapper " + std::to_string(c.mapper) + " conflicts matter",
                  differs == c.conflicts);
    }
}

TEST_CASE("mapper 185: CHR answers only to its chip-select value") {
    for (int wanted = 0; wanted < 4; ++wanted) {
        FakeClock clock;
        Cartridge cart = makeCart(185, 32, 8);
        cart.submapper = 4 + wanted;
        auto board = createBoard(cart, clock, EraseTiming{});
        for (int value = 0; value < 4; ++value) {
            board->cpuWrite(0x8000, uint8_t(value | 0x30));
            const std::string row = "chip select " + std::to_string(wanted);
            if (value == wanted) {
                CHECK_ROW(row, chrKibAt(*board, 0x1C00) == 7);
            } else {
                // Undriven: the PPU's address/data pins still hold the address's low byte.
                CHECK_ROW(row, board->ppuRead(0x1C37) == 0x37 && board->ppuRead(0x0005) == 0x05);
            }
        }
    }
}

TEST_CASE("mapper 93: bit 0 clear leaves the PPU bus undriven") {
    FakeClock clock;
    auto board = createBoard(makeCart(93, 128, 0), clock, EraseTiming{});
    board->cpuWrite(0x8000, 0x01);
    board->ppuWrite(0x0123, 0xA5);
    CHECK_EQ(board->ppuRead(0x0123), 0xA5);
    board->cpuWrite(0x8000, 0x00);
    board->ppuWrite(0x0123, 0x11);
    CHECK_EQ(board->ppuRead(0x0123), 0x23);
    board->cpuWrite(0x8000, 0x01);
    CHECK_EQ(board->ppuRead(0x0123), 0xA5);
}

TEST_CASE("CPROM pages 4 KiB of its 16 KiB CHR RAM at $1000; Irem 77 has RAM above $0800") {
    FakeClock clock;
    auto cprom = createBoard(makeCart(13, 32, 0), clock, EraseTiming{});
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
    irem->ppuWrite(0x0100, 0x5A);
    CHECK_EQ(irem->ppuRead(0x0900), 0x5A);
    CHECK(irem->ppuRead(0x0100) == irem->chr()[irem->chrAddress(0x0100)]);
}

TEST_CASE("NINA-001's registers read back from its work RAM; BNROM has none") {
    FakeClock clock;
    auto nina = createBoard(makeCart(34, 64, 64), clock, EraseTiming{});
    nina->cpuWrite(0x7FFE, 0x05);
    nina->cpuWrite(0x6000, 0x77);
    CHECK_EQ(nina->cpuRead(0x7FFE), 0x05);
    CHECK_EQ(nina->cpuRead(0x6000), 0x77);
    auto bnrom = createBoard(makeCart(34, 64, 0), clock, EraseTiming{});
    bnrom->cpuWrite(0x6000, 0x77);
    CHECK_EQ(bnrom->cpuRead(0x6000), 0x60);
}

TEST_CASE("MMC6: RAM inside the chip at $7000-$73FF with its own enables") {
    FakeClock clock;
    Cartridge cart = makeCart(4, 64, 64, true);
    cart.submapper = 1;
    auto board = createBoard(cart, clock, EraseTiming{});
    CHECK_EQ(board->saveRam().size(), 1024u);
    // $A001 is ignored until $8000 bit 5 is set.
    board->cpuWrite(0xA001, 0xF0);
    board->cpuWrite(0x7000, 0x11);
    CHECK_EQ(board->saveRam()[0], 0);
    CHECK_EQ(board->cpuRead(0x7000), 0x70);
    board->cpuWrite(0x8000, 0x20);
    board->cpuWrite(0xA001, 0xF0);
    board->cpuWrite(0x7000, 0x11);
    board->cpuWrite(0x7FFF, 0x22); // mirror of $73FF
    CHECK_EQ(board->cpuRead(0x7400), 0x11);
    CHECK_EQ(board->saveRam()[0x3FF], 0x22);
    CHECK_EQ(board->cpuRead(0x6000), 0x60); // $6000-$6FFF stays open bus
    // Only the lower half readable: the upper half reads $00, not open bus.
    board->cpuWrite(0xA001, 0x20);
    CHECK_EQ(board->cpuRead(0x73FF), 0x00);
    CHECK_EQ(board->cpuRead(0x7000), 0x11);
    board->cpuWrite(0x7000, 0x33); // readable but not writable
    CHECK_EQ(board->cpuRead(0x7000), 0x11);
    // Clearing bit 5 disables everything and clears $A001.
    board->cpuWrite(0x8000, 0x06);
    board->cpuWrite(0x8000, 0x26);
    CHECK_EQ(board->cpuRead(0x7000), 0x70);
}

TEST_CASE("MMC1 RAM wirings: SNROM disable bit, SOROM and SXROM pages") {
    FakeClock clock;
    auto snrom = createBoard(makeCart(1, 256, 0, true), clock, EraseTiming{});
    snrom->cpuWrite(0x6000, 0x11);
    for (const Write& w : serial(0xA000, 0x10))
        snrom->cpuWrite(w.address, w.value);
    CHECK_EQ(snrom->cpuRead(0x6000), 0x60);
    for (const Write& w : serial(0xA000, 0x00))
        snrom->cpuWrite(w.address, w.value);
    CHECK_EQ(snrom->cpuRead(0x6000), 0x11);

    struct Case {
        uint32_t saveKib, prgKib;
        uint8_t pageValues[4];
    };
    for (const Case& c : {Case{16, 256, {0x00, 0x08}}, Case{32, 512, {0x00, 0x04, 0x08, 0x0C}}}) {
        Cartridge cart = makeCart(1, c.prgKib, 0, true);
        cart.saveSize = c.saveKib * 1024;
        auto board = createBoard(cart, clock, EraseTiming{});
        const uint32_t pages = c.saveKib / 8;
        for (uint32_t page = 0; page < pages; ++page) {
            for (const Write& w : serial(0xA000, c.pageValues[page]))
                board->cpuWrite(w.address, w.value);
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
    CHECK_EQ(board->cpuRead(0x7805), 0x42);
}

TEST_CASE("open bus: address byte, $FF or the last byte on that bus") {
    FakeClock clock;
    Cartridge cart = makeCart(185, 32, 8);
    cart.openBus = OpenBus::Ff;
    auto ff = createBoard(cart, clock, EraseTiming{});
    CHECK_EQ(ff->cpuRead(0x5000), 0xFF);
    ff->cpuWrite(0x8000, 3);
    CHECK_EQ(ff->ppuRead(0x0042), 0xFF);
    cart.openBus = OpenBus::LastValue;
    auto last = createBoard(cart, clock, EraseTiming{});
    const uint8_t rom = last->cpuRead(0x8001);
    CHECK_EQ(last->cpuRead(0x5000), rom);
    last->cpuWrite(0x6000, 0x3C);
    CHECK_EQ(last->cpuRead(0x6000), 0x3C);
}

TEST_CASE("a power-on seed makes undefined registers random, not zero") {
    int nonZero = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        FakeClock clock;
        Cartridge cart = makeCart(2, 256, 0);
        cart.powerOnSeed = seed;
        auto board = createBoard(cart, clock, EraseTiming{});
        nonZero += prgKibAt(*board, 0x8000) != 0;
        CHECK_EQ(prgKibAt(*board, 0xC000), 240); // the fixed bank is defined
    }
    CHECK(nonZero >= 6);
}

} // namespace

CHECK_MAIN
