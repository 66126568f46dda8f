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

const std::vector<Cycle> CHIP_ERASE = {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x80},
                                       {0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0x10}};

std::vector<Cycle> program(uint32_t address, uint8_t value) {
    return {{0x555, 0xAA}, {0x2AA, 0x55}, {0x555, 0xA0}, {address, value}};
}

TEST_CASE("programming only clears bits") {
    FakeClock clock;
    std::vector<uint8_t> memory(32 * 1024, 0xFF);
    memory[0x100] = 0xF0;
    FlashChip chip(memory, clock, EraseTiming{});
    send(chip, program(0x100, 0x3C));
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
        std::vector<uint8_t> memory(32 * 1024, 0xA5);
        FlashChip chip(memory, clock, EraseTiming{});
        send(chip, c.second);
        CHECK_ROW(c.first, !chip.erasing());
        CHECK_ROW(c.first, memory == std::vector<uint8_t>(32 * 1024, 0xA5));
        // Back in read mode: the next correct sequence works at once.
        send(chip, program(0x20, 0x05));
        CHECK_ROW(c.first, chip.read(0x20) == 0x05);
    }
}

TEST_CASE("chip erase takes its time and shows a toggling status meanwhile") {
    FakeClock clock;
    std::vector<uint8_t> memory(32 * 1024, 0x00);
    FlashChip chip(memory, clock, EraseTiming{2000, false});
    clock.now = 100;
    send(chip, CHIP_ERASE);
    CHECK(chip.erasing());
    uint8_t previous = chip.read(0);
    for (int64_t t : {100, 101, 1000, 2099}) {
        clock.now = t;
        const uint8_t status = chip.read(0x1234);
        CHECK(status != 0xFF);
        CHECK((status ^ previous) & 0x40); // DQ6 toggles on every read
        previous = status;
    }
    send(chip, program(0x10, 0x00)); // ignored while busy
    clock.now = 2100;
    CHECK(!chip.erasing());
    CHECK_EQ(chip.read(0x10), 0xFF);
    CHECK(memory == std::vector<uint8_t>(32 * 1024, 0xFF));
}

TEST_CASE("a stuck erase never finishes") {
    FakeClock clock;
    std::vector<uint8_t> memory(8 * 1024, 0x00);
    FlashChip chip(memory, clock, EraseTiming{10, true});
    send(chip, CHIP_ERASE);
    clock.now = int64_t(1) << 40;
    CHECK(chip.erasing());
    CHECK(chip.read(0) != 0xFF);
}

} // namespace

CHECK_MAIN
