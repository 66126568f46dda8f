// Taito's TC0190 (mapper 33), TC0690 (48), X1-005 (80, 207) and X1-017 (82): 8 KiB PRG banks
// with the last 8 KiB fixed at $E000, 2 KiB and 1 KiB CHR banks. The X1 chips keep their
// registers and a battery-backed RAM at $7Exx-$7Fxx (X1-005) or $6000-$73FF (X1-017).

#include "families.h"

namespace {

// TC0190 (mask $A003) and TC0690 (mask $E003): $8000/$8001 PRG at $8000/$A000 (TC0190: bit 6
// of $8000 is the mirroring), $8002/$8003 2 KiB CHR counted in 2 KiB, $A000-$A003 1 KiB CHR;
// the TC0690 has its mirroring in $E000 bit 6. $C000 holds the second-last bank.
class Tc0190Board final : public Board {
public:
    using Board::Board;

protected:
    bool tc0690() const { return mapper() == 48; }

    void resetRegisters() override {
        for (uint8_t& r : regs_)
            r = undefinedValue();
        mirroring_ = undefinedValue();
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        const uint16_t masked = address & (tc0690() ? 0xE003 : 0xA003);
        if (masked >= 0x8000 && masked <= 0xA003 && (masked & 0x1FFC) == 0) {
            regs_[((masked >> 13) & 1) * 4 + (masked & 3)] = value;
            if (!tc0690() && masked == 0x8000)
                mirroring_ = value;
        } else if (tc0690() && masked == 0xE000) {
            mirroring_ = value;
        }
    }

    uint32_t prgOffset(uint16_t address) const override {
        const uint32_t banks = prgSize() / (8 * KIB);
        switch ((address >> 13) & 3) {
        case 0:
            return window(regs_[0] & 0x3F, 8 * KIB, address);
        case 1:
            return window(regs_[1] & 0x3F, 8 * KIB, address);
        case 2:
            return window(banks - 2, 8 * KIB, address);
        default:
            return window(banks - 1, 8 * KIB, address);
        }
    }

    uint32_t chrOffset(uint16_t address) const override {
        if (address < 0x1000)
            return window(regs_[2 + (address >> 11)], 2 * KIB, address);
        return window(regs_[4 + ((address >> 10) & 3)], KIB, address);
    }

    Mirroring mirroring() const override {
        return (mirroring_ & 0x40) ? Mirroring::Horizontal : Mirroring::Vertical;
    }

private:
    uint8_t regs_[8] = {};
    uint8_t mirroring_ = 0;
};

// X1-005 (80) and its mapper-207 wiring (CHR A17 drives CIRAM A10: CHR limited to 128 KiB,
// $7EF6 unused). Registers $7EF0-$7EFF, from $7EF6 up each on an even/odd pair; 128 bytes of
// RAM at $7F00-$7F7F (mirrored to $7FFF) while $7EF8 holds $A3.
class X1005Board final : public Board {
public:
    X1005Board(const Cartridge& cart, const Clock& clock, EraseTiming timing)
        : Board(cart, clock, timing) {
        if (hasSaveRam())
            saveRam().resize(128); // inside the chip, whatever the image says
    }

protected:
    static constexpr uint8_t RAM_KEY = 0xA3;

    void resetRegisters() override {
        for (uint8_t& r : regs_)
            r = undefinedValue();
        regs_[8] = 0;
    }

    bool writeLow(uint16_t address, uint8_t value) override {
        if (address >= 0x7EF0 && address <= 0x7EFF) {
            const int reg = address - 0x7EF0;
            regs_[reg < 6 ? reg : 6 + ((reg - 6) >> 1)] = value;
            return true;
        }
        if (address >= 0x7F00 && ramOn() && hasSaveRam())
            saveRam()[address & 0x7F] = value;
        return address >= 0x6000;
    }

    bool readLow(uint16_t address, uint8_t& value) override {
        if (address < 0x6000)
            return false;
        value = (address >= 0x7F00 && ramOn() && hasSaveRam()) ? saveRam()[address & 0x7F]
                                                               : openBus(address);
        return true;
    }

    bool ramOn() const { return regs_[7] == RAM_KEY; }
    uint8_t chrMask() const { return mapper() == 207 ? 0x7F : 0xFF; }

    uint32_t prgOffset(uint16_t address) const override {
        const int slot = (address - 0x8000) >> 13;
        const uint32_t bank = slot == 3 ? prgSize() / (8 * KIB) - 1 : regs_[8 + slot];
        return window(bank, 8 * KIB, address);
    }

    uint32_t chrOffset(uint16_t address) const override {
        if (address < 0x1000)
            return window(regs_[address >> 11] & chrMask() & 0xFE, KIB, address & 0x07FF) +
                   (address & 0x0400);
        return window(regs_[2 + ((address >> 10) & 3)] & chrMask(), KIB, address);
    }

    Mirroring mirroring() const override {
        if (mapper() == 207)
            return headerMirroring_;
        return (regs_[6] & 1) ? Mirroring::Vertical : Mirroring::Horizontal;
    }

private:
    // 0-5 CHR, 6 mirroring, 7 RAM key, 8-10 PRG at $8000, $A000, $C000.
    uint8_t regs_[11] = {};
};

// X1-017 (82, the older bank order): $7EFA-$7EFC bits 5-2 the 8 KiB PRG bank (128 KiB), $7EF6
// bit 1 CHR A12 inversion; 5 KiB of RAM in three parts, each opened by its own key; every
// undriven read returns $00.
class X1017Board final : public Board {
public:
    X1017Board(const Cartridge& cart, const Clock& clock, EraseTiming timing)
        : Board(cart, clock, timing) {
        if (hasSaveRam())
            saveRam().resize(5 * KIB);
    }

protected:
    void resetRegisters() override {
        for (uint8_t& r : regs_)
            r = undefinedValue();
        keys_[0] = keys_[1] = keys_[2] = 0;
    }

    // The part of the RAM at `address` when its key is in, or -1.
    int ramIndex(uint16_t address) const {
        static const uint8_t wanted[3] = {0xCA, 0x69, 0x84};
        int part;
        if (address < 0x6800)
            part = 0;
        else if (address < 0x7000)
            part = 1;
        else if (address < 0x7400)
            part = 2;
        else
            return -1;
        return keys_[part] == wanted[part] && hasSaveRam() ? address - 0x6000 : -1;
    }

    bool writeLow(uint16_t address, uint8_t value) override {
        if (address >= 0x7EF0 && address <= 0x7EF6)
            regs_[address - 0x7EF0] = value;
        else if (address >= 0x7EF7 && address <= 0x7EF9)
            keys_[address - 0x7EF7] = value;
        else if (address >= 0x7EFA && address <= 0x7EFC)
            prg_[address - 0x7EFA] = value;
        else if (int at = ramIndex(address); at >= 0)
            saveRam()[at] = value;
        return address >= 0x6000;
    }

    bool readLow(uint16_t address, uint8_t& value) override {
        if (address < 0x6000)
            return false;
        const int at = ramIndex(address);
        value = at >= 0 ? saveRam()[at] : 0;
        return true;
    }

    uint32_t prgOffset(uint16_t address) const override {
        const int slot = (address - 0x8000) >> 13;
        const uint32_t bank = slot == 3 ? prgSize() / (8 * KIB) - 1 : (prg_[slot] >> 2) & 0x0F;
        return window(bank, 8 * KIB, address);
    }

    uint32_t chrOffset(uint16_t address) const override {
        const uint16_t a = (regs_[6] & 2) ? (address ^ 0x1000) : address;
        if (a < 0x1000)
            return window(regs_[a >> 11] & 0xFE, KIB, a & 0x07FF) + (a & 0x0400);
        return window(regs_[2 + ((a >> 10) & 3)], KIB, a);
    }

    Mirroring mirroring() const override {
        return (regs_[6] & 1) ? Mirroring::Vertical : Mirroring::Horizontal;
    }

private:
    uint8_t regs_[7] = {};
    uint8_t keys_[3] = {};
    uint8_t prg_[3] = {};
};

} // namespace

void addTaitoBoards(std::vector<BoardType>& table) {
    table.push_back({33, "Taito TC0190", makeBoard<Tc0190Board>, 0, 0, 0, {}});
    table.push_back({48, "Taito TC0690", makeBoard<Tc0190Board>, 0, 0, 0, {}});
    table.push_back({80, "Taito X1-005", makeBoard<X1005Board>, 128, 0, 0, {}});
    table.push_back({82, "Taito X1-017", makeBoard<X1017Board>, 5 * KIB, 0, 0, {}});
    table.push_back({207, "Taito X1-005 (207)", makeBoard<X1005Board>, 128, 0, 0, {}});
}
