// Sunsoft's ASICs (Sunsoft-3 = mapper 67, Sunsoft-4 = 68, FME-7/5A/5B = 69) and Tengen's
// RAMBO-1 (64).

#include "families.h"

namespace {

// Sunsoft-3: registers at $x800 (mask $F800): 2 KiB CHR at $8800-$B800, mirroring $E800,
// 16 KiB PRG $F800; the last 16 KiB fixed at $C000.
class Sunsoft3Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        for (uint8_t& c : chr_)
            c = undefinedValue();
        prg_ = undefinedValue();
        mirroring_ = undefinedValue();
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        if (!(address & 0x0800))
            return; // IRQ acknowledge
        switch (address & 0xF000) {
        case 0x8000:
        case 0x9000:
        case 0xA000:
        case 0xB000:
            chr_[(address >> 12) & 3] = value & 0x3F;
            break;
        case 0xE000:
            mirroring_ = value;
            break;
        case 0xF000:
            prg_ = value & 0x0F;
            break;
        default:
            break; // IRQ counter and enable
        }
    }

    uint32_t prgOffset(uint16_t address) const override {
        return window(address < 0xC000 ? prg_ : prgSize() / (16 * KIB) - 1, 16 * KIB, address);
    }

    uint32_t chrOffset(uint16_t address) const override {
        return window(chr_[address >> 11], 2 * KIB, address);
    }

    Mirroring mirroring() const override { return fourWay(mirroring_); }

private:
    uint8_t chr_[4] = {};
    uint8_t prg_ = 0, mirroring_ = 0;
};

// Sunsoft-4 (mask $F000): 2 KiB CHR at $8000-$B000, nametable pages $C000/$D000, control
// $E000, $F000 bits 3-0 16 KiB PRG and bit 4 the battery RAM's enable.
class Sunsoft4Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        for (uint8_t& c : chr_)
            c = undefinedValue();
        prg_ = undefinedValue() & 0x0F;
        control_ = undefinedValue();
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        switch (address & 0xF000) {
        case 0x8000:
        case 0x9000:
        case 0xA000:
        case 0xB000:
            chr_[(address >> 12) & 3] = value;
            break;
        case 0xE000:
            control_ = value;
            break;
        case 0xF000:
            prg_ = value;
            break;
        default:
            break; // nametable pages from CHR ROM: no part of a dump
        }
    }

    uint32_t prgOffset(uint16_t address) const override {
        return window(address < 0xC000 ? (prg_ & 0x0F) : prgSize() / (16 * KIB) - 1, 16 * KIB,
                      address);
    }

    uint32_t chrOffset(uint16_t address) const override {
        return window(chr_[address >> 11], 2 * KIB, address);
    }

    Mirroring mirroring() const override { return fourWay(control_); }
    bool saveRamEnabled() const override { return prg_ & 0x10; }

private:
    uint8_t chr_[4] = {};
    uint8_t prg_ = 0, control_ = 0;
};

// FME-7: a command number at $8000-$9FFF, its parameter at $A000-$BFFF. Commands 0-7 CHR
// 1 KiB banks, 8 the $6000 window (bit 7 on, bit 6 RAM instead of ROM, low bits the bank),
// 9-B PRG 8 KiB banks at $8000-$C000, C mirroring.
class Fme7Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        for (uint8_t& r : regs_)
            r = undefinedValue();
        command_ = undefinedValue() & 0x0F;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        if (address < 0xA000)
            command_ = value & 0x0F;
        else if (address < 0xC000)
            regs_[command_] = value;
    }

    bool readLow(uint16_t address, uint8_t& value) override {
        if (address < 0x6000 || (regs_[8] & 0x40))
            return false; // RAM: the base's window (open bus while switched off)
        value = prg()[window(regs_[8] & 0x3F, 8 * KIB, address) % prgSize()];
        return true;
    }

    uint32_t prgOffset(uint16_t address) const override {
        const int slot = (address - 0x8000) >> 13;
        const uint32_t bank = slot == 3 ? prgSize() / (8 * KIB) - 1 : (regs_[9 + slot] & 0x3F);
        return window(bank, 8 * KIB, address);
    }

    uint32_t chrOffset(uint16_t address) const override {
        return window(regs_[address >> 10], KIB, address);
    }

    Mirroring mirroring() const override { return fourWay(regs_[12]); }
    bool saveRamEnabled() const override { return (regs_[8] & 0xC0) == 0xC0; }

private:
    uint8_t regs_[16] = {};
    uint8_t command_ = 0;
};

// RAMBO-1 (mask $E001): $8000 bank select (bit 7 CHR A12 inversion, bit 6 PRG mode, bit 5
// 1 KiB CHR mode, bits 3-0 the register), $8001 data; PRG mode 0: R6, R7, RF at $8000, $A000,
// $C000. PRG mode 1 rotates them (RF, R6, R7).
class Rambo1Board final : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        for (uint8_t& r : regs_)
            r = undefinedValue();
        select_ = undefinedValue();
        mirroring_ = undefinedValue();
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        switch (address & 0xE001) {
        case 0x8000:
            select_ = value;
            break;
        case 0x8001:
            regs_[select_ & 0x0F] = value;
            break;
        case 0xA000:
            mirroring_ = value;
            break;
        default:
            break; // IRQ
        }
    }

    uint32_t prgOffset(uint16_t address) const override {
        static const int mode0[3] = {6, 7, 15}, mode1[3] = {15, 6, 7};
        const int slot = (address - 0x8000) >> 13;
        if (slot == 3)
            return window(prgSize() / (8 * KIB) - 1, 8 * KIB, address);
        const int reg = (select_ & 0x40) ? mode1[slot] : mode0[slot];
        return window(regs_[reg], 8 * KIB, address);
    }

    uint32_t chrOffset(uint16_t address) const override {
        const uint16_t a = (select_ & 0x80) ? (address ^ 0x1000) : address;
        const int slot = a >> 10;
        if (slot >= 4)
            return window(regs_[slot - 2], KIB, a);
        if (select_ & 0x20) {
            static const int full[4] = {0, 8, 1, 9};
            return window(regs_[full[slot]], KIB, a);
        }
        return window(regs_[slot >> 1] & 0xFE, KIB, a) + (a & 0x0400);
    }

    Mirroring mirroring() const override {
        return (mirroring_ & 1) ? Mirroring::Horizontal : Mirroring::Vertical;
    }

private:
    uint8_t regs_[16] = {};
    uint8_t select_ = 0, mirroring_ = 0;
};

} // namespace

void addSunsoftTengenBoards(std::vector<BoardType>& table) {
    table.push_back({64, "Tengen RAMBO-1", makeBoard<Rambo1Board>, 0, 0, 0, {}});
    table.push_back({67, "Sunsoft-3", makeBoard<Sunsoft3Board>, 0, 0, 0, {}});
    table.push_back({68, "Sunsoft-4", makeBoard<Sunsoft4Board>, 0, 0, 0, {}});
    table.push_back({69, "Sunsoft FME-7", makeBoard<Fme7Board>, 0, 0, 0, {}});
}
