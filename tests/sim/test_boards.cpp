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

} // namespace

CHECK_MAIN
