#pragma once
// The MMC1's serial port, registers, CHR banking and mirroring, shared by the boards built on
// it (MMC1 itself, MMC1A, NES-EVENT); each adds its own PRG wiring.

#include "families.h"

class Mmc1Core : public Board {
public:
    using Board::Board;

protected:
    void resetRegisters() override {
        shift_ = 0;
        count_ = 0;
        control_ = 0x0C; // PRG mode 3: the last bank sits fixed at $C000
        chr0_ = undefinedValue() & 0x1F;
        chr1_ = undefinedValue() & 0x1F;
        prg_ = undefinedValue() & 0x1F;
    }

    void writeRegister(uint16_t address, uint8_t value) override {
        if (value & 0x80) {
            shift_ = 0;
            count_ = 0;
            control_ |= 0x0C;
            return;
        }
        shift_ |= uint8_t((value & 1) << count_);
        if (++count_ < 5)
            return;
        uint8_t* const targets[4] = {&control_, &chr0_, &chr1_, &prg_};
        *targets[(address >> 13) & 3] = shift_;
        shift_ = 0;
        count_ = 0;
        onRegister((address >> 13) & 3);
    }
    virtual void onRegister(int index) { (void)index; }

    // 16 KiB bank for the window of `address` from the MMC1's own PRG logic, 4 bits (the
    // fixed last bank is 15).
    uint32_t mmc1PrgBank(uint16_t address) const {
        const uint32_t bank = prg_ & 0x0F;
        switch ((control_ >> 2) & 3) {
        case 0:
        case 1:
            return (bank & 0x0E) | (address >= 0xC000 ? 1 : 0);
        case 2:
            return address < 0xC000 ? 0 : bank;
        default:
            return address < 0xC000 ? bank : 0x0F;
        }
    }

    uint32_t chrOffset(uint16_t address) const override {
        if (control_ & 0x10)
            return (address < 0x1000 ? chr0_ : chr1_) * 4 * KIB + (address & 0x0FFF);
        return (chr0_ & 0x1E) * 4 * KIB + (address & 0x1FFF);
    }

    // SNROM wiring (8 KiB CHR RAM, 8 KiB RAM, PRG up to 256 KiB): CHR bit 4 = 1 switches the
    // RAM off.
    bool snromRamOff() const {
        return prgSize() <= 256 * KIB && chrIsRam() && saveRam().size() <= 8 * KIB &&
               (chr0_ & 0x10);
    }

    Mirroring mirroring() const override {
        static const Mirroring modes[4] = {Mirroring::SingleLow, Mirroring::SingleHigh,
                                           Mirroring::Vertical, Mirroring::Horizontal};
        return modes[control_ & 3];
    }

    uint8_t shift_ = 0, count_ = 0;
    uint8_t control_ = 0x0C, chr0_ = 0, chr1_ = 0, prg_ = 0;
};
