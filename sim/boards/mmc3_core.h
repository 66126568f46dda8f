#pragma once
// The MMC3's registers, banking, mirroring and RAM control, shared by the MMC3 board and the
// boards that rewire its outputs (TxSROM, TQROM, the multicarts).

#include "families.h"

// Bank numbers come out as the MMC3's own PRG A13-A18 / CHR A10-A17; "last" is all lines high,
// so a board that masks lines gets the last bank of its window.
class Mmc3Core : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        for (uint8_t& r : regs_)
            r = undefinedValue();
        select_ = undefinedValue();
        ramControl_ = undefinedValue();
        mirror_ = undefinedValue() & 1;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        const bool odd = address & 1;
        switch (address & 0xE000) {
        case 0x8000:
            (odd ? regs_[select_ & 7] : select_) = value;
            break;
        case 0xA000:
            (odd ? ramControl_ : mirror_) = odd ? value : (value & 1);
            break;
        default:
            break; // the IRQ
        }
    }

    // The fixed banks are all PRG lines high but A13 (`secondLast`) and all high (`last`);
    // clones with more PRG lines pass more register bits (`lines`).
    uint32_t mmc3PrgBank(uint16_t address, uint32_t secondLast = 0x3E, uint32_t last = 0x3F,
                         uint32_t lines = 0x3F) const {
        const bool swapped = select_ & 0x40;
        switch ((address >> 13) & 3) {
        case 0:
            return swapped ? secondLast : (regs_[6] & lines);
        case 1:
            return regs_[7] & lines;
        case 2:
            return swapped ? (regs_[6] & lines) : secondLast;
        default:
            return last;
        }
    }

    uint32_t mmc3ChrBank(uint16_t address) const {
        const uint16_t a = (select_ & 0x80) ? (address ^ 0x1000) : address;
        if (a < 0x1000)
            return (regs_[a >> 11] & 0xFE) | ((a >> 10) & 1);
        return regs_[2 + ((a - 0x1000) >> 10)];
    }

    uint32_t prgOffset(uint16_t address) const override {
        return mmc3PrgBank(address) * 8 * KIB + (address & 0x1FFF);
    }
    uint32_t chrOffset(uint16_t address) const override {
        return mmc3ChrBank(address) * KIB + (address & 0x03FF);
    }

    Mirroring mirroring() const override {
        if (headerMirroring_ == Mirroring::FourScreen)
            return headerMirroring_;
        return mirror_ ? Mirroring::Horizontal : Mirroring::Vertical;
    }

    bool ramOn() const { return ramControl_ & 0x80; }
    bool ramWritable() const { return ramOn() && !(ramControl_ & 0x40); }
    bool saveRamEnabled() const override { return ramOn(); }
    bool saveRamWritable() const override { return ramWritable(); }

    uint8_t regs_[8] = {};
    uint8_t select_ = 0, ramControl_ = 0, mirror_ = 0;
};
