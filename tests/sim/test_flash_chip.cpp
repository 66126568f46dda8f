// The JEDEC flash chip: unlock sequences, programming, erase timing on a fake clock.

#include "check.h"
#include "sim_fixtures.h"

#include <string>
#include <vector>

namespace {

struct Cycle {
    uint32_t address;
    uint8_t value;
};

void send(FlashChip& chip, const std::vector<Cycle>& cycles) {
    for (const Cycle& c : cycles)
        chip.write(c.address, c.value);
}

// Erasing takes two unlocks: the first leads to the setup value 0x80, the second to 0x10, which
// starts the chip erase.
const std::vector<Cycle> CHIP_ERASE = {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x80},
                                       {0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x10}};

// The three command cycles arm the chip for one byte, so each byte programmed needs the whole
// sequence again.
std::vector<Cycle> program(uint32_t address, uint8_t value) {
    return {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0xA0}, {address, value}};
}

TEST_CASE("programming only clears bits") {
    FakeClock clock;
    std::vector<uint8_t> memory(32 * 1024, 0xFF);
    memory[0x100] = 0xF0;
    FlashChip chip(memory, clock, EraseTiming{});
    send(chip, program(0x100, 0x3C));
    // The new value is ANDed with the old: 0xF0 & 0x3C = 0x30.
    CHECK_EQ(chip.read(0x100), 0x30);
    send(chip, program(0x101, 0x5A));
    CHECK_EQ(chip.read(0x101), 0x5A);
    send(chip, program(0x101, 0xFF)); // cannot set bits back
    CHECK_EQ(chip.read(0x101), 0x5A);
}

TEST_CASE("command cycles decode the low 11 bits of the chip address") {
    FakeClock clock;
    std::vector<uint8_t> memory(64 * 1024, 0xFF);
    FlashChip chip(memory, clock, EraseTiming{});
    // Masked with 0x7FF, 0x4555 and 0xF555 become 0x555 and 0x12AA becomes 0x2AA. The last cycle
    // uses its full address, 0x9000.
    send(chip, {{0x4555, 0xAA}, {0x12AA, 0x55}, {0xF555, 0xA0}, {0x9000, 0x12}});
    CHECK_EQ(chip.read(0x9000), 0x12);
}

TEST_CASE("a wrong unlock sequence does nothing and returns to read mode") {
    // clang-format off
    const std::vector<std::pair<const char*, std::vector<Cycle>>> cases = {
        {"wrong first address", {{0x554, 0xAA}, {0x2AA, 0x55}, {0x555, 0xA0}, {0x10, 0x00}}},
        {"wrong first value", {{0x555, 0xAB}, {0x2AA, 0x55}, {0x555, 0xA0}, {0x10, 0x00}}},
        {"wrong second address", {{0x555, 0xAA}, {0x2AB, 0x55}, {0x555, 0xA0}, {0x10, 0x00}}},
        {"cycles swapped", {{0x2AA, 0x55}, {0x555, 0xAA}, {0x555, 0xA0}, {0x10, 0x00}}},
        {"erase unlock broken", {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x80}, {0x555, 0xAA}, {0x2AB, 0x55}, {0x555, 0x10}}},
        {"erase with a wrong last value", {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x80}, {0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x11}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        FakeClock clock;
        // 0xA5 has both set and cleared bits, so a stray erase to 0xFF and a stray program of 0x00
        // would each change it.
        std::vector<uint8_t> memory(32 * 1024, 0xA5);
        FlashChip chip(memory, clock, EraseTiming{});
        send(chip, c.second);
        CHECK_ROW(c.first, !chip.erasing());
        CHECK_ROW(c.first, memory == std::vector<uint8_t>(32 * 1024, 0xA5));
        // Back in read mode: the next correct sequence works at once.
        send(chip, program(0x20, 0x05));
        // 0xA5 & 0x05 = 0x05, so the byte changes only if this program was accepted.
        CHECK_ROW(c.first, chip.read(0x20) == 0x05);
    }
}

TEST_CASE("chip erase takes its time and shows a toggling status meanwhile") {
    FakeClock clock;
    std::vector<uint8_t> memory(32 * 1024, 0x00);
    // Started at 100 with a length of 2000, the erase is still busy at 2099 and done at 2100.
    FlashChip chip(memory, clock, EraseTiming{2000, false});
    clock.now = 100;
    send(chip, CHIP_ERASE);
    CHECK(chip.erasing());
    uint8_t previous = chip.read(0);
    for (int64_t t : {100, 101, 1000, 2099}) {
        clock.now = t;
        // The status is read at another address than the first read, since a busy chip answers
        // with it instead of the array's contents.
        const uint8_t status = chip.read(0x1234);
        CHECK(status != 0xFF);
        CHECK((status ^ previous) & 0x40); // DQ6 toggles on every read
        previous = status;
    }
    // Had this been taken, 0x10 would read 0x00 after the erase instead of 0xFF.
    send(chip, program(0x10, 0x00)); // ignored while busy
    clock.now = 2100;
    CHECK(!chip.erasing());
    CHECK_EQ(chip.read(0x10), 0xFF);
    CHECK(memory == std::vector<uint8_t>(32 * 1024, 0xFF));
}

TEST_CASE("a stuck erase never finishes") {
    FakeClock clock;
    std::vector<uint8_t> memory(8 * 1024, 0x00);
    // The second value marks the erase as stuck, which overrides the length of 10.
    FlashChip chip(memory, clock, EraseTiming{10, true});
    send(chip, CHIP_ERASE);
    // The cast comes before the shift because 1 << 40 does not fit a 32-bit int.
    clock.now = int64_t(1) << 40;
    CHECK(chip.erasing());
    CHECK(chip.read(0) != 0xFF);
}

// The SST39SF0x0 family: commands on chip A14-A0 at $5555/$2AAA, 4 KiB sectors, ID mode.
void sendSst(FlashChip& chip, FakeClock& clock, const std::vector<Cycle>& cycles) {
    // The clock moves on after each write, so a byte programmed by the last cycle is finished when
    // this returns. A test that wants to see the chip busy programming must call write() directly.
    for (const Cycle& c : cycles) {
        chip.write(c.address, c.value);
        clock.us += 25; // a bus cycle of the dumper is far slower than the chip's program
    }
}

std::vector<Cycle> sstProgram(uint32_t address, uint8_t value) {
    return {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xA0}, {address, value}};
}

// For a sector erase (0x30) `last` is an address inside the sector. For a chip erase (0x10) it
// must be the command address 0x5555.
std::vector<Cycle> sstErase(uint32_t last, uint8_t command) {
    return {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x80},
            {0x5555, 0xAA}, {0x2AAA, 0x55}, {last, command}};
}

TEST_CASE("SST39SF0x0 answers its software ID by size and leaves ID mode on F0") {
    const std::vector<std::pair<uint32_t, uint8_t>> sizes = {
        {32 * 1024, 0xB5}, {128 * 1024, 0xB5}, {256 * 1024, 0xB6}, {512 * 1024, 0xB7}};
    for (const auto& size : sizes) {
        FakeClock clock;
        // 0x5A is none of the ID values, so reading it proves that the array answers again.
        std::vector<uint8_t> memory(size.first, 0x5A);
        FlashChip chip(memory, clock, EraseTiming{}, sstFlash(size.first));
        sendSst(chip, clock, {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x90}});
        CHECK(chip.inIdMode());
        CHECK_EQ(chip.read(0), 0xBF);
        CHECK_EQ(chip.read(1), size.second);
        CHECK_EQ(chip.read(0x4002), 0xBF); // the whole chip answers with the IDs
        // A single F0 leaves ID mode at any address, without an unlock.
        sendSst(chip, clock, {{0x1234, 0xF0}});
        CHECK(!chip.inIdMode());
        CHECK_EQ(chip.read(0), 0x5A);
        // The three-cycle exit works too.
        sendSst(chip, clock, {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0x90}});
        sendSst(chip, clock, {{0x5555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xF0}});
        CHECK_EQ(chip.read(1), 0x5A);
    }
}

TEST_CASE("SST39SF0x0 decodes commands on A14-A0 only") {
    FakeClock clock;
    std::vector<uint8_t> memory(512 * 1024, 0xFF);
    FlashChip chip(memory, clock, EraseTiming{}, sstFlash(memory.size()));
    // Lines above A14 may sit anywhere: bank 5 of a 32 KiB window ($D555 / $AAAA on GTROM).
    sendSst(chip, clock, {{0x2D555, 0xAA}, {0x72AAA, 0x55}, {0x5555, 0xA0}, {0x41234, 0x12}});
    CHECK_EQ(memory[0x41234], 0x12);
    // The 29F addresses $555 / $2AA do not unlock it, nor does a wrong A14.
    sendSst(chip, clock, {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0xA0}, {0x100, 0x00}});
    // 0x1555 differs from 0x5555 in A14 alone, so this fails if the model decodes fewer lines.
    sendSst(chip, clock, {{0x1555, 0xAA}, {0x2AAA, 0x55}, {0x5555, 0xA0}, {0x101, 0x00}});
    CHECK_EQ(memory[0x100], 0xFF);
    CHECK_EQ(memory[0x101], 0xFF);
    // Programming clears bits only.
    sendSst(chip, clock, sstProgram(0x41234, 0xF1));
    // 0x12 & 0xF1 = 0x10.
    CHECK_EQ(memory[0x41234], 0x10);
}

TEST_CASE("SST39SF0x0 shows Data# and toggle while a byte programs, and ignores writes") {
    FakeClock clock;
    std::vector<uint8_t> memory(128 * 1024, 0xFF);
    FlashChip chip(memory, clock, EraseTiming{}, sstFlash(memory.size()));
    // Written without sendSst, whose clock steps would let the program finish before the status is
    // read.
    for (const Cycle& c : sstProgram(0x300, 0x35))
        chip.write(c.address, c.value);
    // Two reads in a row at the same address: bit 7 shows the inverse of the data and bit 6 flips
    // between them.
    const uint8_t first = chip.read(0x300), second = chip.read(0x300);
    CHECK((first & 0x80) == 0x80); // complement of bit 7 of $35
    CHECK(((first ^ second) & 0x40) == 0x40);
    chip.write(0x5555, 0xAA); // lost: the chip is busy
    clock.us += 20;
    CHECK(!chip.busy());
    CHECK_EQ(chip.read(0x300), 0x35);
    // The lost cycle did not start a sequence: a program now needs all four.
    sendSst(chip, clock, {{0x2AAA, 0x55}, {0x5555, 0xA0}, {0x301, 0x00}});
    CHECK_EQ(memory[0x301], 0xFF);
}

TEST_CASE("SST39SF0x0 erases one 4 KiB sector or the chip, busy meanwhile") {
    FakeClock clock;
    // Starting from 0x00, each erased byte stands out as 0xFF.
    std::vector<uint8_t> memory(256 * 1024, 0x00);
    FlashChip chip(memory, clock, EraseTiming{}, sstFlash(memory.size()));
    // Any address in the sector selects it: 0x23456 erases 0x23000 to 0x23FFF.
    sendSst(chip, clock, sstErase(0x23456, 0x30));
    CHECK(chip.erasing());
    CHECK(chip.read(0x23000) != 0xFF);
    clock.now += 18;
    CHECK(!chip.busy());
    for (uint32_t at = 0; at < memory.size(); ++at)
        if (memory[at] != (at >= 0x23000 && at < 0x24000 ? 0xFF : 0x00)) {
            // One failure is reported and the loop ends, since a wrong erase could otherwise
            // report thousands of bytes.
            CHECK_ROW("sector erase reached past its sector", false);
            break;
        }
    sendSst(chip, clock, sstErase(0x5555, 0x10));
    // The chip erase is still running after 69 and finished after 70, which pins its length from
    // both sides.
    clock.now += 69;
    CHECK(chip.erasing());
    clock.now += 1;
    CHECK_EQ(chip.read(0), 0xFF);
    CHECK(memory == std::vector<uint8_t>(256 * 1024, 0xFF));
}

} // namespace

CHECK_MAIN
