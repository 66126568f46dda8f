#pragma once
// Shared by the simulator's unit tests: a clock the test moves, and synthetic cartridges.

#include "board.h"
#include "cartridge.h"
#include "flash_chip.h"

#include <memory>

class FakeClock final : public Clock {
public:
    int64_t nowMs() const override { return now; }
    int64_t nowUs() const override { return now * 1000 + us; }
    int64_t now = 0; // ms
    int64_t us = 0;  // on top of `now`
};

// Without bus conflicts, so that a table of register writes reads as the register values.
inline Cartridge makeCart(int mapper, uint32_t prgKib, uint32_t chrKib, bool battery = false,
                          bool flash = false, Mirroring mirroring = Mirroring::Horizontal) {
    Cartridge cart = synthesizeCartridge(mapper, prgKib * 1024, chrKib * 1024);
    cart.busConflicts = false;
    cart.battery = battery;
    cart.flash = flash;
    cart.mirroring = mirroring;
    return cart;
}

// KiB index of the PRG tag the CPU sees at `address` (a KiB boundary), -1 when none.
inline int prgKibAt(Board& board, uint16_t address) {
    uint8_t tag[TAG_SIZE];
    for (size_t i = 0; i < TAG_SIZE; ++i)
        tag[i] = board.cpuRead(uint16_t(address + i));
    return tagKib(tag, "PRG");
}

inline int chrKibAt(Board& board, uint16_t address) {
    uint8_t tag[TAG_SIZE];
    for (size_t i = 0; i < TAG_SIZE; ++i)
        tag[i] = board.ppuRead(uint16_t(address + i));
    return tagKib(tag, "CHR");
}
