// Homebrew boards with a self-flashable SST39SF0x0 in place of the PRG ROM (UNROM 512,
// GTROM) and the Action 53 multicart CPLD. Their CPU writes to $8000-$FFFF reach the flash
// chip's /WE where the board wires it so, as on the real boards: the chip's command
// protection ignores the ordinary writes.

#include "families.h"

namespace {

// Mapper 30, UNROM 512: latch [N CC PPPPP]; $C000-$FFFF fixed to the last 16 KiB; 32 KiB of
// CHR RAM in four pages. Submapper 2 and submapper 0 without the battery bit are the
// non-flashable wiring (latch at $8000-$FFFF, bus conflicts); the others decode the latch at
// $C000-$FFFF only and send $8000-$BFFF writes to the flash (and submapper 4's LEDs).
class Unrom512Board final : public Board {
public:
    using Board::Board;

protected:
    bool flashable() const {
        return submapper() == 1 || submapper() == 3 || submapper() == 4 ||
               (submapper() == 0 && hasSaveRam());
    }
    void resetRegisters() override {
        reg_ = undefinedValue();
        leds_ = undefinedValue();
    }
    bool hasBusConflicts() const override { return !flashable(); }
    void writeRegister(uint16_t address, uint8_t value) override {
        if (!flashable() || address >= 0xC000) {
            reg_ = value;
            return;
        }
        if (submapper() == 4)
            leds_ = value;
        cpuWriteFlash(address, value);
    }
    // The battery bit names the wiring; the board has no RAM at $6000.
    bool saveRamEnabled() const override { return false; }
    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t last = prgSize() / (16 * KIB) - 1;
        return window(address < 0xC000 ? reg_ & 0x1F : last, 16 * KIB, address);
    }
    uint32_t chrRamOffset(uint16_t address) const override {
        return window((reg_ >> 5) & 3, 8 * KIB, address);
    }
    Mirroring mirroring() const override {
        if (submapper() == 3)
            return (reg_ & 0x80) ? Mirroring::Vertical : Mirroring::Horizontal;
        return headerMirroring_;
    }
    // Four-screen pads: the last 8 KiB of CHR RAM hold PPU $2000-$3EFF.
    bool readNametable(uint16_t address, uint8_t& value) override {
        if (mirroring() != Mirroring::FourScreen)
            return false;
        value = chrRamMemory()[fourScreenOffset(address)];
        return true;
    }
    bool writeNametable(uint16_t address, uint8_t value) override {
        if (mirroring() != Mirroring::FourScreen)
            return false;
        chrRamMemory()[fourScreenOffset(address)] = value;
        return true;
    }

private:
    uint32_t fourScreenOffset(uint16_t address) const {
        return uint32_t(chrRamMemory().size() - 8 * KIB + (address & 0x1FFF));
    }

    uint8_t reg_ = 0;
    uint8_t leds_ = 0;
};

// Mapper 111, GTROM: one latch at $5000-$5FFF and $7000-$7FFF, clocked by reads too (a read
// loads whatever is on the bus); a 32 KiB PRG window; 32 KiB board RAM as two CHR pages and
// two four-screen nametable pages covering PPU $2000-$3EFF.
class GtromBoard final : public Board {
public:
    using Board::Board;

protected:
    static bool latchAt(uint16_t address) { return (address & 0xD000) == 0x5000; }
    void resetRegisters() override { reg_ = undefinedValue(); }
    bool writeLow(uint16_t address, uint8_t value) override {
        if (!latchAt(address))
            return false;
        reg_ = value;
        return true;
    }
    bool readLow(uint16_t address, uint8_t& value) override {
        if (!latchAt(address))
            return false;
        value = openBus(address);
        reg_ = value;
        return true;
    }
    void writeRegister(uint16_t address, uint8_t value) override { cpuWriteFlash(address, value); }
    bool saveRamEnabled() const override { return false; }
    uint32_t prgOffset(uint16_t address) const override {
        return window(reg_ & 0x0F, 32 * KIB, address);
    }
    uint32_t chrRamOffset(uint16_t address) const override {
        return window((reg_ >> 4) & 1, 8 * KIB, address);
    }
    bool readNametable(uint16_t address, uint8_t& value) override {
        value = chrRamMemory()[nametableOffset(address)];
        return true;
    }
    bool writeNametable(uint16_t address, uint8_t value) override {
        chrRamMemory()[nametableOffset(address)] = value;
        return true;
    }

private:
    uint32_t nametableOffset(uint16_t address) const {
        return uint32_t(16 * KIB + window((reg_ >> 5) & 1, 8 * KIB, address & 0x1FFF));
    }

    uint8_t reg_ = 0;
};

// Mapper 28, Action 53: a register select at $5000-$5FFF ($00 CHR, $01 inner bank, $80 mode,
// $81 outer bank), the value written anywhere in $8000-$FFFF. State survives a reset; at
// power-on only the last 16 KiB at $C000 is known.
class Action53Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        select_ = undefinedValue();
        chr_ = undefinedValue();
        inner_ = undefinedValue();
        mode_ = uint8_t((undefinedValue() & 0x33) | 0x0C); // fixed half at $C000
        outer_ = 0xFF;
    }
    bool writeLow(uint16_t address, uint8_t value) override {
        if ((address & 0xF000) != 0x5000)
            return false;
        select_ = value;
        return true;
    }
    void writeRegister(uint16_t, uint8_t value) override {
        switch (select_ & 0x81) {
        case 0x00:
            chr_ = value;
            singleScreenBit(value);
            break;
        case 0x01:
            inner_ = value;
            singleScreenBit(value);
            break;
        case 0x80:
            mode_ = value;
            break;
        default:
            outer_ = value;
            break;
        }
    }
    uint32_t prgOffset(uint16_t address) const override {
        const bool high = address >= 0xC000;
        const unsigned size = (mode_ >> 4) & 3;
        const uint32_t outer16 = uint32_t(outer_) << 1;
        // 16 KiB bank with its low bits (A14 and `size` more) from the inner bank.
        const uint32_t innerMask = (2u << size) - 1;
        const uint32_t switched = (outer16 & ~innerMask) | (inner_ & innerMask);
        uint32_t bank;
        switch ((mode_ >> 2) & 3) {
        case 2:
            bank = high ? switched : outer16;
            break;
        case 3:
            bank = high ? outer16 | 1 : switched;
            break;
        default: {
            // 32 KiB modes: A14 from the CPU, `size` bits above it from the inner bank.
            const uint32_t mask32 = (1u << size) - 1;
            const uint32_t bank32 = (uint32_t(outer_) & ~mask32) | (inner_ & mask32);
            bank = bank32 << 1 | (high ? 1 : 0);
            break;
        }
        }
        return window(bank, 16 * KIB, address);
    }
    uint32_t chrRamOffset(uint16_t address) const override {
        return window(chr_ & 3, 8 * KIB, address);
    }
    Mirroring mirroring() const override {
        static const Mirroring modes[4] = {Mirroring::SingleLow, Mirroring::SingleHigh,
                                           Mirroring::Vertical, Mirroring::Horizontal};
        return modes[mode_ & 3];
    }

private:
    void singleScreenBit(uint8_t value) {
        if (!(mode_ & 2))
            mode_ = uint8_t((mode_ & ~1) | ((value >> 4) & 1));
    }

    uint8_t select_ = 0, chr_ = 0, inner_ = 0, mode_ = 0, outer_ = 0;
};

} // namespace

void addHomebrewFlashBoards(std::vector<BoardType>& table) {
    // 30 and 111 have their 32 KiB of RAM even under an image that brings CHR ROM: their
    // nametables live in it.
    table.push_back({28, "Action 53", makeBoard<Action53Board>, 0, 32 * KIB, 0, {}});
    table.push_back({30,
                     "UNROM 512",
                     makeBoard<Unrom512Board>,
                     0,
                     32 * KIB,
                     32 * KIB,
                     {{"noconflicts", 1}, {"conflicts", 2}, {"hv", 3}, {"led", 4}},
                     true});
    table.push_back({111, "GTROM", makeBoard<GtromBoard>, 0, 32 * KIB, 32 * KIB, {}, true});
}
